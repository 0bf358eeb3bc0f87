// Putting a game key on another key, or a pad's role on another button, as
// the controls screen does: a key already used elsewhere swaps, so that no
// action is left without a key and no key does two things.
#pragma once

#include <string>

#include "platform/shared/key_bindings.h"

namespace miltea {

// Each game key keeps at most this many keys in the controls screen.
inline constexpr int kKeysPerAction = 2;

// `name` as the `slot`th key (0 or 1) of `key`. Where another action had it,
// that action takes this one's key of that slot instead (or loses it, when
// this slot was empty and it keeps another key). False, and `bindings` as
// they were, when the key is not one to bind or the change would leave an
// action with no key.
bool BindKey(KeyBindings& bindings, GameKey key, int slot, const std::string& name);

// `button` as the first of `role`'s buttons; a role that had it takes the
// button `role` had first (or loses it).
void BindPadButton(KeyBindings& bindings, PadRole role, PadButton button);

}  // namespace miltea
