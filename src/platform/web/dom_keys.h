// A browser names a key twice: by its place on the keyboard (KeyboardEvent's
// `code`, "KeyZ", "ArrowLeft") and by what it types in the player's layout
// (`key`, "z"). The game's keys are bound as on the desktop: letters and
// digits where the layout puts them, every other key by its place.
#pragma once

#include <array>
#include <string_view>

#include "platform/shared/key_bindings.h"

namespace miltea {

// The USB HID usage number of the key in this place ("KeyA" is 4,
// "ArrowLeft" 80), as platform/shared/key_bindings.h numbers the keys; 0 for a
// place no binding can name.
int UsageOfDomCode(std::string_view code);

// Which of the game's keys a key of the browser stands for under these
// bindings: one whose `key` is a single letter or digit matches the bindings
// by that label; any other by its place.
std::array<bool, kGameKeyCount> GameKeysOfDomKey(const KeyBindings& bindings, std::string_view code,
                                                 std::string_view key);

}  // namespace miltea
