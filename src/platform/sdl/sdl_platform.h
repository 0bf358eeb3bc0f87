// The machine's edge in a real window: the display, the keyboard, the
// joystick, the clock and the window's events, behind the platform interface.
// Nothing outside this folder sees SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace miltea {

class SdlJoystick;

// Video, events, the joystick subsystem and audio, started together and shut
// down in reverse when the session ends.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  // False when the display could not be started; Error() says why.
  bool Started() const { return started_; }
  static std::string Error();

 private:
  bool started_ = false;
};

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The borderless splash, centred, still hidden.
  bool OpenSplash(int width, int height);
  void ShowWindow();
  // The start-up error: on stderr and in a box over the window.
  void ErrorBox(const std::string& text);

  // The keyboard as the last PumpEvents left it: the game tests keys many
  // times a tick, and one refresh per tick is all it needs.
  bool KeyDown(int virtual_key) override;
  std::uint8_t JoyState(int input) override;
  // The joystick component, created and started with the game.
  void StartJoystick();

  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override;
  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }
  std::uint64_t ClockSeed() override;
  const TextRenderer& Text() override;

  // Milliseconds since the session started.
  static std::uint64_t NowMs();
  // Refreshes the keyboard state the next tick reads.
  static void PumpEvents();
  // Waits up to `wait_ms` for the window's events (the joystick is polled on
  // its own timer meanwhile) and handles them: a repaint shows `fallback`,
  // a tune's end goes to its player. False once the window is closed.
  bool HandleEvents(int wait_ms, const Picture* fallback);
  // Uploads the picture last presented (or `fallback`) and shows it.
  void Render(const Picture* fallback);

 private:
  bool MakeTexture(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  const Picture* shown_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlJoystick> joystick_;
};

}  // namespace miltea
