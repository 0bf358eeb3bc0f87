/*
 * Gathers key events between ticks and fixes them at each Latch into one answer per game key,
 * which KeyDown repeats until the next.
 */
#include "platform/shared/key_latch.h"

#include "platform/keys.h"

namespace miltea {

void KeyLatch::KeyEvent(const std::string& source, const GameKeySet& keys, bool down) {
  if (!down) {
    held_.erase(source);
    return;
  }
  held_[source] = keys;
  for (int i = 0; i < kGameKeyCount; ++i) pressed_[i] = pressed_[i] || keys[i];
}

void KeyLatch::Latch(const std::function<bool(GameKey)>& pad_holds) {
  for (int i = 0; i < kGameKeyCount; ++i) {
    // A key that went down and up since the last latch is gone from held_ but still set in
    // pressed_, so it counts for this one tick.
    bool held = pressed_[i];
    for (const auto& [source, keys] : held_) held = held || keys[i];
    // A pad's Start is Space: pause and resume, confirm in the menus.
    latched_[i] = held || (pad_holds && pad_holds(kGameKeys[i]));
    pressed_[i] = false;
  }
}

bool KeyLatch::KeyDown(int virtual_key) const {
  if (scripted_ != nullptr) return scripted_->Holds(virtual_key);
  for (GameKey key : kGameKeys)
    if (VirtualKeyOf(key) == virtual_key) return latched_[static_cast<int>(key)];
  return false;
}

std::uint8_t KeyLatch::JoyState(int input) const {
  // The range is checked first because bitset::test throws on a position past its end.
  if (scripted_ != nullptr) return input >= 0 && input < kJoyInputs && scripted_->joystick.test(input) ? 1 : 0;
  return pad_ != nullptr ? pad_->GetState(input) : 0;
}

}  // namespace miltea
