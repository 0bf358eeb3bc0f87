// The machine's edge as the desktop loop sees it: the game's platform plus
// the window around the picture (its events, its caption, fullscreen, the
// volumes) and the clock the ticks keep to. The SDL window is one; a browser
// page can be another. No SDL here.
#pragma once

#include <cstdint>
#include <string>

#include <optional>

#include "platform/shared/key_bindings.h"
#include "platform/shared/key_script.h"
#include "platform/platform.h"

namespace miltea {

// What the player asked of the window (not of the game) since the last look.
struct WindowRequests {
  bool toggle_fullscreen = false;  // F11, Alt+Enter
  int music_steps = 0;             // F9: -1 a press, +1 with Shift
  int effect_steps = 0;            // F10: the same
  bool toggle_mute = false;        // the page's mute button
  bool screenshot = false;         // F12
  bool focus_lost = false, focus_gained = false;
  bool escape = false;    // Esc, the pad's Back: the quit question, or away with it
  bool quit_now = false;  // Ctrl+Q
  // Fresh presses of a key that confirms (the jump and pause keys, Enter, the
  // pad's south button and Start) or goes back (the sword key, the pad's east
  // button), for what the window asks outside the game.
  bool confirm = false, back = false;
  // Fresh presses of the keys that walk and climb (the pad's cross too), for
  // moving about the player's menu.
  bool up = false, down = false, left = false, right = false;
  // The device of the last of these presses: the hints name its keys.
  enum class Device { kNone, kKeyboard, kPad } device = Device::kNone;
  // The family of the pad last pressed, whose buttons' names the hints use
  // and whose convention decides which of south and east confirms.
  enum class PadFamily { kXbox, kPlayStation, kNintendo } pad_family = PadFamily::kXbox;
  // The key or pad button last pressed, for choosing one in the controls:
  // the key's name as the settings file writes it ("" for none, or a key one
  // may not bind), the button's position.
  std::string key_pressed;
  std::optional<PadButton> button_pressed;

  bool operator==(const WindowRequests&) const = default;
};

class DesktopPlatform : public Platform {
 public:
  // Milliseconds on the window's clock.
  virtual std::uint64_t NowMs() = 0;
  // Waits up to `wait_ms` for the window's events (0: only those already
  // there) and handles them: a repaint or a new size shows `fallback` again,
  // a tune's end goes to its player, the window's own keys go to *requests.
  // False once the window is closed.
  virtual bool HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) = 0;
  // Fixes the keys the next tick reads: those held now, and those pressed
  // since the last latch even when already let go (a short tap counts).
  virtual void LatchKeys() = 0;
  // The presses so far were not for the game (they answered the window):
  // the next latch sees only the keys held then.
  virtual void ForgetPresses() = 0;
  // Keys from a key file for the next tick (nullptr: the keyboard and pad again).
  virtual void UseScriptedKeys(const HeldKeys* keys) = 0;
  // Tab held: the player wants the ticks four times as fast.
  virtual bool FastForwardHeld() const = 0;
  // Shows the picture last presented (or `fallback` when none was).
  virtual void Render(const Picture* fallback) = 0;

  // The caption: the game's name, with a few words after it ("" for none).
  virtual void SetTitleNote(const std::string& note) = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool Fullscreen() const = 0;
  // Volumes in percent.
  virtual void SetVolumes(int music, int effects) = 0;
  // Whether the player muted the game (its volumes are then 0), for a
  // window that shows it, as the page's mute button does.
  virtual void ShowMuted(bool muted) { (void)muted; }
  // The window `scale` times the picture (0: the largest that fits), and
  // whether only whole scales are shown; a window that has none ignores them.
  virtual void SetWindowScale(int /*scale*/) {}
  virtual void UseWholeScalesOnly(bool /*whole*/) {}
  // The keys and pad buttons the player chose for the game's keys.
  virtual void UseBindings(const KeyBindings& /*bindings*/) {}
};

}  // namespace miltea
