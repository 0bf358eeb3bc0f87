// The keys one tick reads. The game tests a key many times a tick, as it
// asked the keyboard whenever it looked; here the answers are fixed once per
// tick from what the window's events said since the last one: the keys held
// then, and the keys pressed meanwhile even when already let go, so that a
// tap between two ticks is held for the next. A key file's keys, while one
// plays, stand instead of the keyboard and the pad. The window and the page
// fill it from their events; the headless simulator only hands it scripted
// keys. No SDL, no browser here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "joy/joy.h"
#include "platform/shared/key_script.h"
#include "platform/shared/key_bindings.h"

namespace miltea {

using GameKeySet = std::array<bool, kGameKeyCount>;

class KeyLatch {
 public:
  // A key of the keyboard (or of the page's buttons) went down or up.
  // `source` names it in its own device's terms, so two keys bound to one
  // game key each hold it; `keys` are the game keys it stands for, found
  // once, when it went down.
  void KeyEvent(const std::string& source, const GameKeySet& keys, bool down);
  // A pad's button standing for a game key went down: a press, held no longer
  // than the pad itself says at the latch.
  void Press(GameKey key) { pressed_[static_cast<int>(key)] = true; }
  // The window lost the keyboard: whatever was held was let go unseen.
  void ReleaseAll() { held_.clear(); }

  // Fixes the keys of the tick about to run: pressed since the last latch,
  // held now, or held on the pad (`pad_holds` is asked only for a key that
  // is not already down, when the pad is read).
  void Latch(const std::function<bool(GameKey)>& pad_holds);
  // The presses so far answered the window: the next latch sees only the
  // keys held then.
  void ForgetPresses() { pressed_.fill(false); }

  // Keys from a key file for the ticks to come (nullptr: the keyboard and
  // pad again).
  void UseScriptedKeys(const HeldKeys* keys) { scripted_ = keys; }
  // The joystick component whose state the game reads (nullptr: none).
  void UsePad(const TJoystick* pad) { pad_ = pad; }

  // What the game asks: the key file's keys while one plays, else the latch.
  bool KeyDown(int virtual_key) const;
  std::uint8_t JoyState(int input) const;

 private:
  std::map<std::string, GameKeySet> held_;
  // Went down since the last latch; what the last latch fixed.
  GameKeySet pressed_{}, latched_{};
  const HeldKeys* scripted_ = nullptr;
  const TJoystick* pad_ = nullptr;
};

}  // namespace miltea
