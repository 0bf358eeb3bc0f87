// The machine's edge in a browser page: the keyboard and the pads through
// emscripten's html5.h, the picture on the page's canvas, the sound through
// WebAudio (web_audio.h), the page's clock and its focus. The page around it
// (web/index.html, web/page.js) scales the canvas and shows the notes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "joy/joy.h"
#include "platform/desktop_platform.h"
#include "platform/key_bindings.h"
#include "platform/web/page/web_audio.h"

struct EmscriptenKeyboardEvent;

namespace miltea {

// The first pad the browser knows of, read by the standard mapping's
// positions (platform/gamepad_mapping.h), or by its first axes and buttons.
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

  void UseBindings(const KeyBindings& bindings);
  void SetSeed(std::uint64_t seed) { fixed_seed_ = seed; }
  // Only whole scales, instead of filling the page.
  void UseWholeScalesOnly(bool whole);
  void AdvanceClock(std::uint64_t ms) { replay_clock_ms_ += ms; }
  // A replay draws its last picture only when asked: drawing every tick
  // would cost more than the ticks.
  void DrawReplayPicture();
  // The media commands made since the last call (a replay's trace).
  std::vector<std::string> TakeSoundLog() { return audio_.TakeCommands(); }
  // A tune's rendering has arrived (web_audio.h).
  void RenderingArrived(int id) { audio_.RenderingArrived(id); }

  bool KeyDown(int virtual_key) override;
  std::uint8_t JoyState(int input) override;
  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override;
  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }
  std::uint64_t ClockSeed() override;
  const TextRenderer& Text() override;

  std::uint64_t NowMs() override;
  bool HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) override;
  void LatchKeys() override;
  void ForgetPresses() override;
  void UseScriptedKeys(const HeldKeys* keys) override { scripted_ = keys; }
  bool FastForwardHeld() const override { return !replay_ && fast_forward_held_; }
  void Render(const Picture* fallback) override;
  void SetTitleNote(const std::string& note) override;
  void SetFullscreen(bool fullscreen) override;
  bool Fullscreen() const override;
  void SetVolumes(int music, int effects) override { audio_.SetVolumes(music, effects); }

  // html5.h's callbacks; true when the page should not act on the key too.
  bool OnKey(bool down, const EmscriptenKeyboardEvent& event);
  void OnFocus(bool gained);
  // The page's on-screen button for a game key went down or up.
  void OnTouch(GameKey key, bool down);

 private:
  bool AnswerKey(bool down, const EmscriptenKeyboardEvent& event);
  void PollPad();

  bool replay_;
  std::uint64_t replay_clock_ms_ = 0;
  double started_ms_ = 0;
  KeyBindings bindings_ = KeyBindings::Defaults();
  // The keys held now, by their place ("KeyZ"), with the game keys each stands for.
  std::map<std::string, std::array<bool, kGameKeyCount>> held_;
  // Went down since the last latch; what the last latch fixed.
  std::array<bool, kGameKeyCount> pressed_{}, latched_{};
  bool fast_forward_held_ = false;
  WindowRequests pending_;
  const Picture* shown_ = nullptr;
  const Picture* replay_picture_ = nullptr;
  std::vector<std::uint32_t> on_screen_;  // the canvas's pixels, RGBA
  int on_screen_width_ = 0, on_screen_height_ = 0;
  const HeldKeys* scripted_ = nullptr;
  std::optional<std::uint64_t> fixed_seed_;
  std::unique_ptr<TextRenderer> text_;
  WebAudio audio_;
  WebPadDevice pad_;
  std::unique_ptr<TJoystick> joystick_;
  std::uint64_t pad_due_ms_ = 0;
};

}  // namespace miltea
