// The machine's edge in a real window: the display, the keyboard, the
// joystick, the clock and the window's events, behind the platform interface.
// Nothing outside this folder sees SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/platform.h"
#include "platform/window_scale.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace miltea {

class SdlJoystick;

// Video, events, the joystick and game-controller subsystems and audio,
// started together and shut down in reverse when the session ends.
class SdlSession {
 public:
  // `soundfont` ("" for the system's) plays the tunes.
  explicit SdlSession(const std::string& soundfont = "");
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  // False when there is no display to open a window on; Problem() says why.
  bool Started() const { return started_; }
  const std::string& Problem() const { return problem_; }
  static std::string Error();

 private:
  bool started_ = false;
  bool video_ = false;
  std::string problem_;
};

// What the player asked of the window (not of the game) since the last look.
struct WindowRequests {
  bool toggle_fullscreen = false;  // F11, Alt+Enter
  int music_steps = 0;             // F9: -1 a press, +1 with Shift
  int effect_steps = 0;            // F10: the same
  bool screenshot = false;         // F12
  bool focus_lost = false, focus_gained = false;
};

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The size of the desktop the window opens on.
  void DesktopSize(int* width, int* height) const;
  // The borderless splash, `scale` times its picture, centred, still hidden.
  // The game window will open at the same scale.
  bool OpenSplash(int width, int height, int scale);
  // The picture (0xAARRGGBB) the window manager shows for the window.
  void SetIcon(const Picture& icon);
  void ShowWindow();
  // The start-up error: on stderr, and in a box over the window when there
  // is a display to show one on (a signal still ends the program meanwhile).
  void ErrorBox(const std::string& text);

  // Borderless fullscreen over the whole desktop (no change of video mode),
  // or back to the window; before the game window opens, how it will open.
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;
  // The whole scale the game window shows now when it is not fullscreen;
  // 0 while it is fullscreen or not yet open.
  int WindowScale() const;
  // The caption: "ミルテア", with a few words after it ("" for none).
  void SetTitleNote(const std::string& note);

  // The keyboard as the last PumpEvents left it: the game tests keys many
  // times a tick, and one refresh per tick is all it needs. While a key
  // file plays, its keys instead.
  bool KeyDown(int virtual_key) override;
  std::uint8_t JoyState(int input) override;
  // The joystick component, created and started with the game.
  void StartJoystick();
  // Keys from a key file for the next tick (nullptr: the keyboard and pad again).
  void UseScriptedKeys(const HeldKeys* keys) { scripted_ = keys; }
  // Tab held: the player wants the ticks four times as fast.
  bool FastForwardHeld() const;

  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override;
  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }
  // The clock's seed, or the one given by SetSeed; SeedUsed() says which.
  std::uint64_t ClockSeed() override;
  void SetSeed(std::uint64_t seed) { fixed_seed_ = seed; }
  std::uint64_t SeedUsed() const { return seed_used_; }
  const TextRenderer& Text() override;

  // Milliseconds since the session started.
  static std::uint64_t NowMs();
  // Called once before every tick: the tunes move on by a tick (one that
  // reaches its end reports it now, as in the simulator), and the keyboard
  // state the tick reads is refreshed.
  static void PumpEvents();
  // Waits up to `wait_ms` for the window's events (the joystick is polled on
  // its own timer meanwhile) and handles them: a repaint or a new size shows
  // `fallback` again, a tune's end goes to its player, the window's own keys
  // go to *requests. False once the window is closed.
  bool HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests);
  // Uploads the picture last presented (or `fallback`) and shows it at the
  // largest whole scale that fits, black around it.
  void Render(const Picture* fallback);

 private:
  bool MakeTexture(int width, int height);
  // Uploads the rows that differ from the picture on screen; false when none do.
  bool UploadChanges(const Picture& picture);
  void Draw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  std::vector<Pixel> on_screen_;   // what the texture holds
  bool texture_current_ = false;   // on_screen_ is in the texture
  bool keeps_frame_ = false;       // the renderer's frame survives a present
  int output_width_ = 0, output_height_ = 0;
  PictureRect drawn_{};             // where the picture went last time
  int scale_ = 1;
  bool game_window_ = false;
  bool fullscreen_ = false;
  const Picture* shown_ = nullptr;
  const HeldKeys* scripted_ = nullptr;
  std::optional<std::uint64_t> fixed_seed_;
  std::uint64_t seed_used_ = 0;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlJoystick> joystick_;
};

}  // namespace miltea
