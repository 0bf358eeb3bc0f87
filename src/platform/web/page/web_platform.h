// The machine's edge in a browser page: the keyboard and the pads through
// emscripten's html5.h, the picture on the page's canvas, the sound through
// WebAudio (web_audio.h), the page's clock and its focus. The page around it
// (web/index.html, web/page.js) scales the canvas and shows the notes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "joy/joy.h"
#include "language/language.h"
#include "platform/desktop_platform.h"
#include "platform/shared/key_bindings.h"
#include "platform/shared/key_latch.h"
#include "platform/web/page/web_audio.h"

struct EmscriptenKeyboardEvent;

namespace miltea {

// The first pad the browser knows of, read by the standard mapping's
// positions (platform/shared/gamepad_mapping.h), or by its first axes and buttons.
class WebPadDevice : public JoyDevice {
 public:
  std::uint32_t GetDevCaps(std::uint32_t id, JoyCaps* caps) override;
  std::uint32_t GetPosEx(std::uint32_t id, JoyInfoEx* info) override;
  // Whether the pad stands for this key now (Start is Space).
  bool HoldsKey(int virtual_key);
  void UseBindings(const KeyBindings& bindings) { bindings_ = bindings; }

 private:
  KeyBindings bindings_ = KeyBindings::Defaults();
  bool was_connected_ = false;
};

class WebPlatform : public DesktopPlatform {
 public:
  // A replay for a check (`replay`) runs on a clock of its own that the
  // driver moves (AdvanceClock), and the keyboard, the pads and the page's
  // focus are not listened to.
  explicit WebPlatform(bool replay);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void UseBindings(const KeyBindings& bindings) override;
  void SetSeed(std::uint64_t seed) { fixed_seed_ = seed; }
  // Only whole scales, instead of filling the page.
  void UseWholeScalesOnly(bool whole) override;
  void AdvanceClock(std::uint64_t ms) { replay_clock_ms_ += ms; }
  // A replay draws its last picture only when asked: drawing every tick
  // would cost more than the ticks.
  void DrawReplayPicture();
  // The media commands made since the last call (a replay's trace).
  std::vector<std::string> TakeSoundLog() { return audio_.TakeCommands(); }
  // A tune's rendering has arrived (web_audio.h).
  void RenderingArrived(int id) { audio_.RenderingArrived(id); }

  bool KeyDown(int virtual_key) override { return keys_.KeyDown(virtual_key); }
  std::uint8_t JoyState(int input) override { return keys_.JoyState(input); }
  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override;
  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }
  std::uint64_t ClockSeed() override;
  const TextRenderer& Text() override;

  std::uint64_t NowMs() override;
  bool HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) override;
  void LatchKeys() override;
  void ForgetPresses() override { keys_.ForgetPresses(); }
  void UseScriptedKeys(const HeldKeys* keys) override { keys_.UseScriptedKeys(keys); }
  bool FastForwardHeld() const override { return !replay_ && fast_forward_held_; }
  void Render(const Picture* fallback) override;
  void SetTitleNote(const std::string& note) override;
  void SetFullscreen(bool fullscreen) override;
  bool Fullscreen() const override;
  void SetVolumes(int music, int effects) override { audio_.SetVolumes(music, effects); }
  void ShowMuted(bool muted) override;
  // The page speaks the game's language.
  void UseLanguage(Language language);

  // html5.h's callbacks; true when the page should not act on the key too.
  bool OnKey(bool down, const EmscriptenKeyboardEvent& event);
  void OnFocus(bool gained);
  // The page's on-screen button for a game key went down or up.
  void OnTouch(GameKey key, bool down);
  // The page's mute button was pressed.
  void ToggleMute() { pending_.toggle_mute = true; }

 private:
  bool AnswerKey(bool down, const EmscriptenKeyboardEvent& event);
  void PollPad();

  bool replay_;
  std::uint64_t replay_clock_ms_ = 0;
  double started_ms_ = 0;
  KeyBindings bindings_ = KeyBindings::Defaults();
  // The keys held, by their place ("KeyZ") or the page's button, and pressed.
  KeyLatch keys_;
  bool fast_forward_held_ = false;
  WindowRequests pending_;
  const Picture* shown_ = nullptr;
  const Picture* replay_picture_ = nullptr;
  std::vector<std::uint32_t> on_screen_;  // the canvas's pixels, RGBA
  int on_screen_width_ = 0, on_screen_height_ = 0;
  std::optional<std::uint64_t> fixed_seed_;
  std::unique_ptr<TextRenderer> text_;
  WebAudio audio_;
  WebPadDevice pad_;
  std::unique_ptr<TJoystick> joystick_;
  std::uint64_t pad_due_ms_ = 0;
};

}  // namespace miltea
