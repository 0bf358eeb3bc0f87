#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>

#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/shared/window_scale.h"

namespace miltea {

namespace {

constexpr const char* kTitle = "ミルテア";

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// The video drivers that draw nowhere anyone can see.
bool Headless(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string NoDisplay(const std::string& detail) {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return "cannot open the display: " + detail;
}

// The sound libraries talk on stderr while they look for a device (ALSA names
// every card it cannot find, eight lines on a machine without one). What they
// say is kept aside; when the game falls back to silence, its own one line is
// all the player reads. When sound works, whatever they said is passed on.
void OpenAudioSayingOneLine(const std::string& soundfont) {
  std::fflush(stderr);
  std::FILE* aside = std::tmpfile();
  const int saved = aside != nullptr ? ::dup(STDERR_FILENO) : -1;
  if (saved < 0 || ::dup2(::fileno(aside), STDERR_FILENO) < 0) {
    if (aside != nullptr) std::fclose(aside);
    if (saved >= 0) ::close(saved);
    OpenAudio(soundfont);
    return;
  }
  const bool opened = OpenAudio(soundfont);
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::rewind(aside);
  std::string said;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, aside)) > 0;) said.append(buffer, n);
  std::fclose(aside);
  if (!opened) {
    // Only the game's own lines.
    std::string ours;
    for (std::size_t at = 0; at < said.size();) {
      std::size_t end = said.find('\n', at);
      end = end == std::string::npos ? said.size() : end + 1;
      if (said.compare(at, 8, "miltea: ") == 0) ours += said.substr(at, end - at);
      at = end;
    }
    said = ours;
  }
  std::cerr << said;
}

}  // namespace

SdlSession::SdlSession(const std::string& soundfont) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A 512x384 picture ten times a second is nothing for the CPU; drawing it
  // without a GL context keeps a machine without a graphics card (a software
  // GL rasteriser) from spending more on showing the frame than on the game.
  // SDL_RENDER_DRIVER in the environment still chooses otherwise (see
  // doc/FIDELITY.md).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Pixel art: every game pixel a square of whole screen pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The game reads keys, never text, so X's table of compose sequences (the
  // thousands of lines X parses for a text input method when SDL starts, a
  // third of the work before the first window) is left empty. A player's own
  // XCOMPOSEFILE is kept.
  SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    problem_ = NoDisplay(SDL_GetError());
    return;
  }
  video_ = true;
  // Without a display SDL would fall back to drawing off-screen, and the game
  // would run unseen. Only when the environment asks for such a driver.
  if (Headless(SDL_GetCurrentVideoDriver()) && !Set("SDL_VIDEODRIVER")) {
    problem_ = NoDisplay(std::string("only the \"") + SDL_GetCurrentVideoDriver() + "\" video driver started");
    return;
  }
  started_ = true;
  OpenAudioSayingOneLine(soundfont);
}

SdlSession::~SdlSession() {
  if (!video_) return;
  if (started_) CloseAudio();
  SDL_Quit();
}

std::string SdlSession::Error() { return SDL_GetError(); }

SdlPlatform::SdlPlatform() { UseBindings(KeyBindings::Defaults()); }

void SdlPlatform::UseBindings(const KeyBindings& bindings) {
  bindings_ = bindings;
  for (int i = 0; i < kGameKeyCount; ++i) {
    scancodes_[i].clear();
    for (const std::string& name : bindings.keys[i]) {
      const KeyboardKey* key = FindKeyboardKey(name);
      if (key == nullptr) continue;
      // Letters and digits where the layout puts them; the others where they sit.
      const SDL_Scancode code = key->label != 0 ? SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(key->label))
                                                : static_cast<SDL_Scancode>(key->usage);
      if (code != SDL_SCANCODE_UNKNOWN) scancodes_[i].push_back(code);
    }
  }
  if (joystick_) joystick_->device().UseBindings(bindings);
}

SdlPlatform::~SdlPlatform() {
  joystick_.reset();
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlPlatform::DesktopSize(int* width, int* height) const {
  SDL_DisplayMode mode;
  int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  } else {
    *width = kPictureWidth;
    *height = kPictureHeight;
  }
}

bool SdlPlatform::OpenSplash(int width, int height, int scale) {
  scale_ = scale < 1 ? 1 : scale;
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale_,
                             height * scale_, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    keeps_frame_ = std::strcmp(info.name, "software") == 0;
    if (std::getenv("MILTEA_DEBUG_RENDERER") != nullptr)
      std::cerr << "miltea: renderer " << info.name << ", window pixels "
                << SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window_)) << "\n";
  }
  return MakeTexture(width, height);
}

void SdlPlatform::SetIcon(const Picture& icon) {
  if (window_ == nullptr || icon.Width() == 0) return;
  // The surface only borrows the pixels; SDL copies them into the window's icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32, icon.Width() * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlPlatform::ShowWindow() { SDL_ShowWindow(window_); }

void SdlPlatform::ErrorBox(const std::string& text) {
  std::cerr << "miltea: " << text << "\n";
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || Headless(SDL_GetCurrentVideoDriver())) return;
  // SDL turns SIGINT and SIGTERM into a quit event, which the box never
  // reads: while it is up they end the program as they would any other.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (!game_window_) return;
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Render(nullptr);
}

bool SdlPlatform::Fullscreen() const {
  // The window manager may have made the window fullscreen itself.
  return game_window_ ? (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 : fullscreen_;
}

void SdlPlatform::UseWholeScalesOnly(bool whole) {
  whole_scales_only_ = whole;
  if (game_window_) Render(nullptr);
}

// 0 is the largest whole scale that fits the desktop; the window stays where
// it is unless it would leave the screen.
void SdlPlatform::SetWindowScale(int scale) {
  int desktop_width = 0, desktop_height = 0;
  DesktopSize(&desktop_width, &desktop_height);
  const int largest = LargestScale(desktop_width, desktop_height);
  scale_ = scale <= 0 ? StartScale(desktop_width, desktop_height) : std::min(scale, largest);
  if (scale_ < 1) scale_ = 1;
  if (!game_window_ || Fullscreen()) return;
  SDL_SetWindowSize(window_, kPictureWidth * scale_, kPictureHeight * scale_);
  repaint_ = true;
}

int SdlPlatform::WindowScale() const {
  if (!game_window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return FitPicture(w, h).scale;
}

void SdlPlatform::SetVolumes(int music, int effects) {
  SetMusicVolume(music);
  SetEffectVolume(effects);
}

void SdlPlatform::SetTitleNote(const std::string& note) {
  std::string title = note.empty() ? kTitle : std::string(kTitle) + " — " + note;
  SDL_SetWindowTitle(window_, title.c_str());
}

void SdlPlatform::LatchKeys() {
  // The tunes keep the game's time, as in the simulator: 100 ms a tick.
  AdvanceTunes(100);
  keys_.Latch([this](GameKey key) { return joystick_ && joystick_->HoldsKey(VirtualKeyOf(key)); });
}

void SdlPlatform::StartJoystick() {
  // The joystick is polled whether or not the window has the focus, like the
  // keyboard; without a joystick subsystem the game plays from the keyboard.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    std::cerr << "miltea: no joystick support (" << SDL_GetError() << ")\n";
  else if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "miltea: pads are read as plain joysticks (" << SDL_GetError() << ")\n";
  joystick_ = std::make_unique<SdlJoystick>();
  joystick_->device().UseBindings(bindings_);
  keys_.UsePad(&joystick_->component());
}

bool SdlPlatform::FastForwardHeld() const { return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_TAB] != 0; }

std::unique_ptr<MediaPlayer> SdlPlatform::CreateMediaPlayer(const std::string& name) {
  return CreateSdlMediaPlayer(name);
}

void SdlPlatform::ShowGameWindow() {
  SDL_HideWindow(window_);
  SDL_SetWindowBordered(window_, SDL_TRUE);
  // The game's window was fixed; this one takes any size and shows the
  // picture at a whole scale in it (see doc/FIDELITY.md).
  SDL_SetWindowResizable(window_, SDL_TRUE);
  SDL_SetWindowMinimumSize(window_, kPictureWidth, kPictureHeight);
  SDL_SetWindowSize(window_, kPictureWidth * scale_, kPictureHeight * scale_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  MakeTexture(kPictureWidth, kPictureHeight);
  game_window_ = true;
  if (fullscreen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window_);
}

std::uint64_t SdlPlatform::ClockSeed() {
  seed_used_ = fixed_seed_ ? *fixed_seed_ : static_cast<std::uint64_t>(std::time(nullptr)) ^ std::random_device{}();
  return seed_used_;
}

const TextRenderer& SdlPlatform::Text() {
  if (!text_)
    text_ = std::make_unique<FreeTypeText>(fonts_being_found_.valid() ? fonts_being_found_.get() : FindGameFonts());
  return *text_;
}

std::uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

bool SdlPlatform::HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) {
  // The joystick is polled on its own timer, between ticks. A poll that falls
  // due before the wakeup the next tick makes anyway waits for it (and so
  // reads the pad just before that tick) rather than waking the game once
  // more: it is never more than one poll interval late.
  const int joy_wait = joystick_ ? joystick_->PollIfDue(NowMs()) : -1;
  if (joy_wait >= 0 && joy_wait + joystick_->PollIntervalMs() < wait_ms) wait_ms = joy_wait;
  SDL_Event event;
  bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&event, wait_ms) != 0 : SDL_PollEvent(&event) != 0;
  while (got) {
    Handle(event);
    got = SDL_PollEvent(&event) != 0;
  }
  if (joystick_) joystick_->PollIfDue(NowMs());
  // The pad's Start held opens the menu, as Esc does (a press pauses).
  if (start_held_since_ != 0 && !start_opened_menu_ && NowMs() - start_held_since_ >= kStartHeldMs) {
    start_opened_menu_ = true;
    pending_.escape = true;
  }
  if (repaint_) {
    repaint_ = false;
    Render(fallback);
  }
  ShowPointerWhenWanted();
  PollSilentPlayers();
  *requests = pending_;
  pending_ = WindowRequests{};
  return !closed_;
}

// The pointer is only in the way of the picture: hidden in fullscreen, and in
// a window once it has been still for a moment; it comes back when moved.
void SdlPlatform::ShowPointerWhenWanted() {
  constexpr std::uint64_t kStillMs = 2000;
  const bool wanted = game_window_ && !Fullscreen() && NowMs() - pointer_moved_at_ < kStillMs;
  if (wanted == pointer_shown_) return;
  pointer_shown_ = wanted;
  SDL_ShowCursor(wanted ? SDL_ENABLE : SDL_DISABLE);
}

namespace {

WindowRequests::PadFamily FamilyOf(SDL_GameController* pad) {
  switch (pad == nullptr ? SDL_CONTROLLER_TYPE_UNKNOWN : SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return WindowRequests::PadFamily::kPlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return WindowRequests::PadFamily::kNintendo;
    default: return WindowRequests::PadFamily::kXbox;
  }
}

}  // namespace

void SdlPlatform::Handle(const SDL_Event& event) {
  WindowRequests& r = pending_;
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: repaint_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: r.focus_lost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: r.focus_gained = true; break;
        default: break;
      }
      break;
    case SDL_KEYUP:
      keys_.KeyEvent(std::to_string(event.key.keysym.scancode), {}, false);
      break;
    case SDL_KEYDOWN: {
      if (event.key.repeat != 0) break;
      const SDL_Scancode code = event.key.keysym.scancode;
      const SDL_Keycode key = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
      const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
      GameKeySet game_key{};
      for (int i = 0; i < kGameKeyCount; ++i)
        for (int c : scancodes_[i])
          if (c == code) game_key[i] = true;
      // Alt+Enter is the window's (fullscreen), never the game's Enter.
      if (alt && enter) game_key = {};
      keys_.KeyEvent(std::to_string(code), game_key, true);
      auto is = [&game_key](GameKey k) { return game_key[static_cast<int>(k)]; };
      const int step = (event.key.keysym.mod & KMOD_SHIFT) != 0 ? 1 : -1;
      if (key == SDLK_F11 || (alt && enter)) r.toggle_fullscreen = true;
      else if (key == SDLK_F9) r.music_steps += step;
      else if (key == SDLK_F10) r.effect_steps += step;
      else if (key == SDLK_F12) r.screenshot = true;
      else if (key == SDLK_ESCAPE) r.escape = true;
      else if (ctrl && key == SDLK_q) r.quit_now = true;
      else if (enter || is(GameKey::kJump) || is(GameKey::kPause)) r.confirm = true;
      else if (is(GameKey::kSword)) r.back = true;
      r.up |= is(GameKey::kUp), r.down |= is(GameKey::kDown), r.left |= is(GameKey::kLeft), r.right |= is(GameKey::kRight);
      if (key != SDLK_F9 && key != SDLK_F10 && key != SDLK_F11 && key != SDLK_F12) r.device = WindowRequests::Device::kKeyboard;
      if (const KeyboardKey* pressed = KeyboardKeyPressed(code, key)) r.key_pressed = pressed->name;
      break;
    }
    case SDL_MOUSEMOTION:
      pointer_moved_at_ = NowMs();
      break;
    case SDL_CONTROLLERBUTTONDOWN: {
      if (joystick_) joystick_->device().Tapped(event.cbutton.button);
      r.device = WindowRequests::Device::kPad;
      r.pad_family = FamilyOf(SDL_GameControllerFromInstanceID(event.cbutton.which));
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: r.up = true; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: r.down = true; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: r.left = true; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: r.right = true; break;
        default: break;
      }
      const std::optional<PadButton> button = SdlJoystickDevice::ButtonOf(event.cbutton.button);
      if (!button) break;
      auto in = [this, &button](PadRole role) {
        const auto& buttons = bindings_.pad[static_cast<int>(role)];
        return std::find(buttons.begin(), buttons.end(), *button) != buttons.end();
      };
      if (in(PadRole::kPause)) keys_.Press(GameKey::kPause);
      r.button_pressed = button;
      if (*button == PadButton::kStart) start_held_since_ = NowMs(), start_opened_menu_ = false;
      // SDL names a Nintendo pad's buttons by their labels, so its A (east)
      // is SDL's A and confirms, its B goes back, as on the system itself.
      if (*button == PadButton::kBack) r.escape = true;
      else if (in(PadRole::kJump) || in(PadRole::kConfirm)) r.confirm = true;
      else if (in(PadRole::kSword) || in(PadRole::kBack)) r.back = true;
      break;
    }
    case SDL_CONTROLLERBUTTONUP:
      if (SdlJoystickDevice::ButtonOf(event.cbutton.button) == PadButton::kStart) start_held_since_ = 0;
      break;
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      if (joystick_) joystick_->DeviceAdded();
      break;
    default:
      if (event.type == PlaybackEndedEvent()) DeliverPlaybackEnded(event.user.data1, event.user.code);
      break;
  }
}

void SdlPlatform::Render(const Picture* fallback) {
  const bool repaint = fallback != nullptr;  // the window needs its picture again
  const Picture* picture = shown_ != nullptr ? shown_ : fallback;
  shown_ = nullptr;
  if (picture == nullptr || picture->Width() != texture_width_ || picture->Height() != texture_height_) return;
  // A frame the same as the one on screen is neither uploaded nor shown again.
  if (UploadChanges(*picture) || repaint) Draw();
}

bool SdlPlatform::UploadChanges(const Picture& picture) {
  const int w = picture.Width(), h = picture.Height();
  const Pixel* pixels = picture.Pixels().data();
  const std::size_t row_bytes = static_cast<std::size_t>(w) * sizeof(Pixel);
  // Only a row written since the last upload can differ from the screen's:
  // those alone are compared (on the title, the logo's and the menu's).
  const std::span<const std::uint8_t> written = picture.WrittenRows();
  const bool same_picture = texture_current_ && picture.Identity() == on_screen_identity_;
  auto same_row = [&](int y) {
    return written[std::size_t(y)] == 0 ||
           std::memcmp(pixels + std::size_t(y) * w, &on_screen_[std::size_t(y) * w], row_bytes) == 0;
  };
  int first = 0, last = h - 1;
  if (same_picture) {
    while (first < h && same_row(first)) ++first;
    while (last > first && same_row(last)) --last;
  } else {
    on_screen_.resize(static_cast<std::size_t>(w) * h);
  }
  picture.ForgetWrittenRows();
  on_screen_identity_ = picture.Identity();
  if (first == h) return false;
  // Only the rows from the first to the last that changed go up.
  const SDL_Rect rows{0, first, w, last - first + 1};
  const Pixel* from = pixels + std::size_t(first) * w;
  SDL_UpdateTexture(texture_, &rows, from, static_cast<int>(row_bytes));
  std::memcpy(&on_screen_[std::size_t(first) * w], from, row_bytes * rows.h);
  texture_current_ = true;
  return true;
}

void SdlPlatform::Draw() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  const PictureRect r = whole_scales_only_ || !game_window_ ? FitPicture(w, h, texture_width_, texture_height_)
                                                            : FillPicture(w, h, texture_width_, texture_height_);
  const SDL_Rect where{r.x, r.y, r.width, r.height};
  // The software renderer draws into the window's own pixels, which stay as
  // they were: the black around the picture is drawn only when it moves.
  // Other renderers leave the frame after a present undefined.
  const bool same_place = keeps_frame_ && w == output_width_ && h == output_height_ && r.x == drawn_.x &&
                          r.y == drawn_.y && r.width == drawn_.width && r.height == drawn_.height;
  if (!same_place) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    output_width_ = w;
    output_height_ = h;
    drawn_ = r;
  }
  SDL_Texture* shown = texture_;
  if (r.width != texture_width_ * r.scale || r.height != texture_height_ * r.scale) {
    // Sharp scaling: whole squares first, then smoothed down to the size.
    if (SDL_Texture* big = Enlarged(r.scale)) {
      SDL_SetRenderTarget(renderer_, big);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      shown = big;
    }
  }
  SDL_RenderCopy(renderer_, shown, nullptr, &where);
  SDL_RenderPresent(renderer_);
}

SDL_Texture* SdlPlatform::Enlarged(int scale) {
  // Beyond this the smoothing step costs more than it shows.
  constexpr int kLargest = 4096;
  while (scale > 1 && texture_width_ * scale > kLargest) --scale;
  if (enlarged_ != nullptr && enlarged_scale_ == scale) return enlarged_;
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                texture_width_ * scale, texture_height_ * scale);
  enlarged_scale_ = scale;
  if (enlarged_ != nullptr) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  return enlarged_;
}

bool SdlPlatform::MakeTexture(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  enlarged_ = nullptr;
  // The back buffer's own layout (0x00RRGGBB), which is the window's on X11:
  // uploads copy it as it is, and the scaling copy needs no conversion or
  // blending.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_width_ = width;
  texture_height_ = height;
  texture_current_ = false;
  output_width_ = output_height_ = 0;
  if (texture_ == nullptr) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

}  // namespace miltea
