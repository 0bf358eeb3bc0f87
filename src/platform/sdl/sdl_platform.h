// The machine's edge in a real window: the display, the keyboard, the
// joystick, the clock and the window's events, behind the platform interface.
// Nothing outside this folder sees SDL.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_platform.h"
#include "platform/game_fonts.h"
#include "platform/shared/key_bindings.h"
#include "platform/shared/key_latch.h"
#include "platform/shared/window_scale.h"

union SDL_Event;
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

class SdlPlatform : public DesktopPlatform {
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
  void SetFullscreen(bool fullscreen) override;
  bool Fullscreen() const override;
  // The whole scale the game window shows now when it is not fullscreen;
  // 0 while it is fullscreen or not yet open.
  int WindowScale() const;
  // Only whole scales, with black around the picture, instead of filling
  // the window or the screen sharply.
  void UseWholeScalesOnly(bool whole) override;
  void SetWindowScale(int scale) override;
  // The caption: "ミルテア", with a few words after it ("" for none).
  void SetTitleNote(const std::string& note) override;
  void SetVolumes(int music, int effects) override;

  // The keys as the last LatchKeys fixed them (platform/shared/key_latch.h); while
  // a key file plays, its keys instead.
  bool KeyDown(int virtual_key) override { return keys_.KeyDown(virtual_key); }
  std::uint8_t JoyState(int input) override { return keys_.JoyState(input); }
  // The joystick subsystem and component, started once the window shows.
  void StartJoystick();
  // The keys and pad buttons the player chose for the game's keys.
  void UseBindings(const KeyBindings& bindings) override;
  // Keys from a key file for the next tick (nullptr: the keyboard and pad again).
  void UseScriptedKeys(const HeldKeys* keys) override { keys_.UseScriptedKeys(keys); }
  // Tab held: the player wants the ticks four times as fast.
  bool FastForwardHeld() const override;

  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override;
  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }
  // The clock's seed, or the one given by SetSeed; SeedUsed() says which.
  std::uint64_t ClockSeed() override;
  void SetSeed(std::uint64_t seed) { fixed_seed_ = seed; }
  std::uint64_t SeedUsed() const { return seed_used_; }
  const TextRenderer& Text() override;
  // The fonts being looked for meanwhile (FindGameFonts on another thread):
  // Text() waits for them, and its error is the search's.
  void UseFontsBeingFound(std::future<GameFonts> fonts) { fonts_being_found_ = std::move(fonts); }

  // Milliseconds since the session started.
  std::uint64_t NowMs() override;
  // Called once before every tick: the tunes move on by a tick (one that
  // reaches its end reports it now, as in the simulator), and the keys the
  // tick reads are fixed from the events HandleEvents read.
  void LatchKeys() override;
  void ForgetPresses() override { keys_.ForgetPresses(); }
  // The one place the window's events are read: the game's keys go to the
  // latch, the window's own to *requests. The joystick is polled on its own
  // timer while the events are awaited.
  bool HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) override;
  // Uploads the picture last presented (or `fallback`) and shows it as
  // large as the window allows (platform/shared/window_scale.h), black around it.
  void Render(const Picture* fallback) override;

 private:
  bool MakeTexture(int width, int height);
  // Uploads the rows that differ from the picture on screen; false when none do.
  bool UploadChanges(const Picture& picture);
  void Draw();
  // The picture enlarged `scale` times, for smoothing down to a size between
  // whole scales; nullptr when it cannot be made (then the picture is
  // stretched as it is).
  SDL_Texture* Enlarged(int scale);
  // One event of the window: what it asks goes to pending_.
  void Handle(const SDL_Event& event);
  void ShowPointerWhenWanted();

  // The scancodes that stand for each game key (platform/shared/key_bindings.h).
  std::array<std::vector<int>, kGameKeyCount> scancodes_;
  KeyBindings bindings_ = KeyBindings::Defaults();
  KeyLatch keys_;
  WindowRequests pending_;
  // When the pad's Start went down (0: it is up), and whether holding it has
  // opened the menu yet.
  std::uint64_t start_held_since_ = 0;
  bool start_opened_menu_ = false;
  static constexpr std::uint64_t kStartHeldMs = 700;
  bool closed_ = false, repaint_ = false;
  std::uint64_t pointer_moved_at_ = 0;
  bool pointer_shown_ = true;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  int enlarged_scale_ = 0;
  bool whole_scales_only_ = false;
  int texture_width_ = 0, texture_height_ = 0;
  std::vector<Pixel> on_screen_;   // what the texture holds
  bool texture_current_ = false;   // on_screen_ is in the texture
  std::uint64_t on_screen_identity_ = 0;  // the picture on_screen_ was taken from
  bool keeps_frame_ = false;       // the renderer's frame survives a present
  int output_width_ = 0, output_height_ = 0;
  PictureRect drawn_{};             // where the picture went last time
  int scale_ = 1;
  bool game_window_ = false;
  bool fullscreen_ = false;
  const Picture* shown_ = nullptr;
  std::optional<std::uint64_t> fixed_seed_;
  std::uint64_t seed_used_ = 0;
  std::future<GameFonts> fonts_being_found_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlJoystick> joystick_;
};

}  // namespace miltea
