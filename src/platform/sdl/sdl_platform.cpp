#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

#include "platform/keys.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"

namespace miltea {

namespace {
constexpr int kGameWidth = 512, kGameHeight = 384;
}  // namespace

SdlSession::SdlSession() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A 512x384 picture ten times a second is nothing for the CPU; drawing it
  // without a GL context keeps a machine without a graphics card (a software
  // GL rasteriser) from spending more on showing the frame than on the game.
  // SDL_RENDER_DRIVER in the environment still chooses otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return;
  started_ = true;
  // The joystick is polled whether or not the window has the focus, like the
  // keyboard; without a joystick subsystem the game plays from the keyboard.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    std::cerr << "miltea: no joystick support (" << SDL_GetError() << ")\n";
  OpenAudio();
}

SdlSession::~SdlSession() {
  if (!started_) return;
  CloseAudio();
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

bool SdlPlatform::OpenSplash(int width, int height) {
  window_ = SDL_CreateWindow("ミルテア", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return false;
  if (std::getenv("MILTEA_DEBUG_RENDERER") != nullptr) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    std::cerr << "miltea: renderer " << info.name << "\n";
  }
  return MakeTexture(width, height);
}

void SdlPlatform::ShowWindow() { SDL_ShowWindow(window_); }

void SdlPlatform::ErrorBox(const std::string& text) {
  std::cerr << "miltea: " << text << "\n";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ミルテア", text.c_str(), window_);
}

bool SdlPlatform::KeyDown(int virtual_key) {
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
  return code != SDL_SCANCODE_UNKNOWN && keys[code] != 0;
}

std::uint8_t SdlPlatform::JoyState(int input) { return joystick_ ? joystick_->GetState(input) : 0; }

void SdlPlatform::StartJoystick() { joystick_ = std::make_unique<SdlJoystick>(); }

std::unique_ptr<MediaPlayer> SdlPlatform::CreateMediaPlayer(const std::string& name) {
  return CreateSdlMediaPlayer(name);
}

void SdlPlatform::ShowGameWindow() {
  SDL_HideWindow(window_);
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowResizable(window_, SDL_FALSE);
  SDL_SetWindowSize(window_, kGameWidth, kGameHeight);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  MakeTexture(kGameWidth, kGameHeight);
  SDL_ShowWindow(window_);
}

std::uint64_t SdlPlatform::ClockSeed() {
  return static_cast<std::uint64_t>(std::time(nullptr)) ^ std::random_device{}();
}

const TextRenderer& SdlPlatform::Text() {
  if (!text_) text_ = std::make_unique<TextRenderer>();
  return *text_;
}

std::uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

void SdlPlatform::PumpEvents() { SDL_PumpEvents(); }

bool SdlPlatform::HandleEvents(int wait_ms, const Picture* fallback) {
  // The joystick is polled on its own timer, between ticks.
  int joy_wait = joystick_ ? joystick_->PollIfDue(NowMs()) : -1;
  if (joy_wait >= 0 && joy_wait < wait_ms) wait_ms = joy_wait;
  SDL_Event event;
  bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&event, wait_ms) != 0 : SDL_PollEvent(&event) != 0;
  while (got) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Render(fallback);
    if (event.type == PlaybackEndedEvent()) DeliverPlaybackEnded(event.user.data1, event.user.code);
    got = SDL_PollEvent(&event) != 0;
  }
  PollSilentPlayers();
  return true;
}

void SdlPlatform::Render(const Picture* fallback) {
  const Picture* picture = shown_ != nullptr ? shown_ : fallback;
  if (picture == nullptr || picture->Width() != texture_width_ || picture->Height() != texture_height_) return;
  SDL_UpdateTexture(texture_, nullptr, picture->Pixels().data(), picture->Width() * 4);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shown_ = nullptr;
}

bool SdlPlatform::MakeTexture(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_width_ = width;
  texture_height_ = height;
  SDL_RenderSetLogicalSize(renderer_, width, height);
  return texture_ != nullptr;
}

}  // namespace miltea
