// The game in a real window: the splash for three seconds, then the titled
// game window; one main-timer tick every 100 ms, sleeping in between.
#include "platform/sdl/sdl_game.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"
#include "shell/game.h"

namespace miltea {

namespace {

constexpr int kGameWidth = 512, kGameHeight = 384;

class SdlPlatform : public Platform {
 public:
  ~SdlPlatform() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  // The borderless splash, centred.
  bool OpenSplash(int width, int height) {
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
  void ShowWindow() { SDL_ShowWindow(window_); }
  SDL_Window* window() const { return window_; }

  bool KeyDown(int virtual_key) override {
    SDL_PumpEvents();
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    switch (virtual_key) {
      case 32: code = SDL_SCANCODE_SPACE; break;
      case 37: code = SDL_SCANCODE_LEFT; break;
      case 38: code = SDL_SCANCODE_UP; break;
      case 39: code = SDL_SCANCODE_RIGHT; break;
      case 40: code = SDL_SCANCODE_DOWN; break;
      case 88: code = SDL_GetScancodeFromKey(SDLK_x); break;
      case 90: code = SDL_GetScancodeFromKey(SDLK_z); break;
      default: return false;
    }
    return code != SDL_SCANCODE_UNKNOWN && keys[code] != 0;
  }

  std::uint8_t JoyState(int input) override { return joystick_ ? joystick_->GetState(input) : 0; }
  // The joystick component, created and started with the game.
  void StartJoystick() { joystick_ = std::make_unique<SdlJoystick>(); }
  // Polls the joystick when its timer is due; milliseconds to the next poll, or -1.
  int PollJoystick(std::uint64_t now) { return joystick_ ? joystick_->PollIfDue(now) : -1; }

  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override {
    return CreateSdlMediaPlayer(name);
  }

  void ShowGameWindow() override {
    SDL_HideWindow(window_);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_SetWindowSize(window_, kGameWidth, kGameHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    MakeTexture(kGameWidth, kGameHeight);
    SDL_ShowWindow(window_);
  }

  void Present(const Picture& back_buffer) override { shown_ = &back_buffer; }

  std::uint64_t ClockSeed() override {
    return static_cast<std::uint64_t>(std::time(nullptr)) ^ std::random_device{}();
  }

  const TextRenderer& Text() override {
    if (!text_) text_ = std::make_unique<TextRenderer>();
    return *text_;
  }

  // Uploads the picture last presented and shows it; once per tick at most.
  void Render(const Picture* fallback) {
    const Picture* picture = shown_ != nullptr ? shown_ : fallback;
    if (picture == nullptr || picture->Width() != texture_width_ || picture->Height() != texture_height_) return;
    SDL_UpdateTexture(texture_, nullptr, picture->Pixels().data(), picture->Width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    shown_ = nullptr;
  }

 private:
  bool MakeTexture(int width, int height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    texture_width_ = width;
    texture_height_ = height;
    SDL_RenderSetLogicalSize(renderer_, width, height);
    return texture_ != nullptr;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  const Picture* shown_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlJoystick> joystick_;
};

void ErrorBox(SDL_Window* parent, const std::string& text) {
  std::cerr << "miltea: " << text << "\n";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ミルテア", text.c_str(), parent);
}

// Runs until the window closes. Deadlines move on by whole intervals so the
// ticks do not drift; after a stall the loop catches up a few ticks at most
// and then starts counting afresh.
int MainLoop(Game& game, SdlPlatform& platform) {
  int generation = game.Form1.Timer1.Generation;
  std::uint64_t deadline = SDL_GetTicks64() + game.Form1.Timer1.Interval;
  platform.Render(&game.Form1.Image1.picture);
  for (;;) {
    std::uint64_t now = SDL_GetTicks64();
    int wait = deadline > now ? static_cast<int>(deadline - now) : 0;
    // The joystick is polled on its own timer, between ticks.
    int joy_wait = platform.PollJoystick(now);
    if (joy_wait >= 0 && joy_wait < wait) wait = joy_wait;
    SDL_Event event;
    bool got = wait > 0 ? SDL_WaitEventTimeout(&event, wait) != 0 : SDL_PollEvent(&event) != 0;
    while (got) {
      if (event.type == SDL_QUIT) return 0;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return 0;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        platform.Render(&game.Form1.Image1.picture);
      if (event.type == PlaybackEndedEvent()) DeliverPlaybackEnded(event.user.data1, event.user.code);
      got = SDL_PollEvent(&event) != 0;
    }
    PollSilentPlayers();

    now = SDL_GetTicks64();
    if (now < deadline || !game.Form1.Timer1.Enabled) {
      if (!game.Form1.Timer1.Enabled) deadline = now + 10;
      continue;
    }
    for (int caught_up = 0; now >= deadline && caught_up < 3; ++caught_up) {
      game.Timer1Timer();
      if (game.Form1.Timer1.Generation != generation) {
        // The timer was set anew inside the tick: count its interval from now.
        generation = game.Form1.Timer1.Generation;
        deadline = SDL_GetTicks64() + game.Form1.Timer1.Interval;
        break;
      }
      deadline += game.Form1.Timer1.Interval;
    }
    if (now >= deadline) deadline = now + game.Form1.Timer1.Interval;
    platform.Render(nullptr);
  }
}

}  // namespace

int RunGameWindow() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A 512x384 picture ten times a second is nothing for the CPU; drawing it
  // without a GL context keeps a machine without a graphics card (a software
  // GL rasteriser) from spending more on showing the frame than on the game.
  // SDL_RENDER_DRIVER in the environment still chooses otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::cerr << "miltea: cannot start the display: " << SDL_GetError() << "\n";
    return 1;
  }
  // The joystick is polled whether or not the window has the focus, like the
  // keyboard; without a joystick subsystem the game plays from the keyboard.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    std::cerr << "miltea: no joystick support (" << SDL_GetError() << ")\n";
  OpenAudio();
  int status = 0;
  {
    SdlPlatform platform;
    std::unique_ptr<Game> game;
    try {
      if (!platform.OpenSplash(400, 150)) throw StartupError(std::string("cannot open the window: ") + SDL_GetError());
      game = std::make_unique<Game>(platform);
      game->Start();
      platform.StartJoystick();
    } catch (const std::exception& e) {
      ErrorBox(platform.window(), e.what());
      game.reset();
      CloseAudio();
      SDL_Quit();
      return 1;
    }
    platform.ShowWindow();
    status = MainLoop(*game, platform);
    game.reset();
  }
  CloseAudio();
  SDL_Quit();
  return status;
}

}  // namespace miltea
