#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>

#include "gfx/freetype_text.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/window_scale.h"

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

}  // namespace

SdlSession::SdlSession(const std::string& soundfont) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A 512x384 picture ten times a second is nothing for the CPU; drawing it
  // without a GL context keeps a machine without a graphics card (a software
  // GL rasteriser) from spending more on showing the frame than on the game.
  // SDL_RENDER_DRIVER in the environment still chooses otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Pixel art: every game pixel a square of whole screen pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
  // The joystick is polled whether or not the window has the focus, like the
  // keyboard; without a joystick subsystem the game plays from the keyboard.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    std::cerr << "miltea: no joystick support (" << SDL_GetError() << ")\n";
  else if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "miltea: pads are read as plain joysticks (" << SDL_GetError() << ")\n";
  OpenAudio(soundfont);
}

SdlSession::~SdlSession() {
  if (!video_) return;
  if (started_) CloseAudio();
  SDL_Quit();
}

std::string SdlSession::Error() { return SDL_GetError(); }

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  joystick_.reset();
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

int SdlPlatform::WindowScale() const {
  if (!game_window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return FitPicture(w, h).scale;
}

void SdlPlatform::SetTitleNote(const std::string& note) {
  std::string title = note.empty() ? kTitle : std::string(kTitle) + " — " + note;
  SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlPlatform::KeyDown(int virtual_key) {
  if (scripted_ != nullptr) return scripted_->Holds(virtual_key);
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
  switch (virtual_key) {
    case VK_SPACE: code = SDL_SCANCODE_SPACE; break;
    case VK_LEFT: code = SDL_SCANCODE_LEFT; break;
    case VK_UP: code = SDL_SCANCODE_UP; break;
    case VK_RIGHT: code = SDL_SCANCODE_RIGHT; break;
    case VK_DOWN: code = SDL_SCANCODE_DOWN; break;
    case VK_X: code = SDL_GetScancodeFromKey(SDLK_x); break;
    case VK_Z: code = SDL_GetScancodeFromKey(SDLK_z); break;
    default: return false;
  }
  if (code != SDL_SCANCODE_UNKNOWN && keys[code] != 0) return true;
  // A pad's Start is Space: pause and resume, confirm in the menus.
  return joystick_ && joystick_->HoldsKey(virtual_key);
}

std::uint8_t SdlPlatform::JoyState(int input) {
  if (scripted_ != nullptr) return input >= 0 && input < kJoyInputs && scripted_->joystick.test(input) ? 1 : 0;
  return joystick_ ? joystick_->GetState(input) : 0;
}

void SdlPlatform::StartJoystick() { joystick_ = std::make_unique<SdlJoystick>(); }

bool SdlPlatform::FastForwardHeld() const { return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_TAB] != 0; }

std::unique_ptr<MediaPlayer> SdlPlatform::CreateMediaPlayer(const std::string& name) {
  return CreateSdlMediaPlayer(name);
}

void SdlPlatform::ShowGameWindow() {
  SDL_HideWindow(window_);
  SDL_SetWindowBordered(window_, SDL_TRUE);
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
  if (!text_) text_ = std::make_unique<FreeTypeText>(FindGameFonts());
  return *text_;
}

std::uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

void SdlPlatform::PumpEvents() {
  // The tunes keep the game's time, as in the simulator: 100 ms a tick.
  AdvanceTunes(100);
  SDL_PumpEvents();
}

bool SdlPlatform::HandleEvents(int wait_ms, const Picture* fallback, WindowRequests* requests) {
  // The joystick is polled on its own timer, between ticks.
  int joy_wait = joystick_ ? joystick_->PollIfDue(NowMs()) : -1;
  if (joy_wait >= 0 && joy_wait < wait_ms) wait_ms = joy_wait;
  SDL_Event event;
  bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&event, wait_ms) != 0 : SDL_PollEvent(&event) != 0;
  while (got) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: return false;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: Render(fallback); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: requests->focus_lost = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: requests->focus_gained = true; break;
          default: break;
        }
        break;
      case SDL_KEYDOWN: {
        if (event.key.repeat != 0) break;
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        const int step = (event.key.keysym.mod & KMOD_SHIFT) != 0 ? 1 : -1;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) requests->toggle_fullscreen = true;
        else if (key == SDLK_F9) requests->music_steps += step;
        else if (key == SDLK_F10) requests->effect_steps += step;
        else if (key == SDLK_F12) requests->screenshot = true;
        break;
      }
      case SDL_JOYDEVICEADDED:
      case SDL_CONTROLLERDEVICEADDED:
        if (joystick_) joystick_->DeviceAdded();
        break;
      default:
        if (event.type == PlaybackEndedEvent()) DeliverPlaybackEnded(event.user.data1, event.user.code);
        break;
    }
    got = SDL_PollEvent(&event) != 0;
  }
  PollSilentPlayers();
  return true;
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
  auto same_row = [&](int y) { return std::memcmp(pixels + std::size_t(y) * w, &on_screen_[std::size_t(y) * w], row_bytes) == 0; };
  int first = 0, last = h - 1;
  if (texture_current_) {
    while (first < h && same_row(first)) ++first;
    if (first == h) return false;
    while (last > first && same_row(last)) --last;
  } else {
    on_screen_.resize(static_cast<std::size_t>(w) * h);
  }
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
  const PictureRect r = FitPicture(w, h, texture_width_, texture_height_);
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
  SDL_RenderCopy(renderer_, texture_, nullptr, &where);
  SDL_RenderPresent(renderer_);
}

bool SdlPlatform::MakeTexture(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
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
