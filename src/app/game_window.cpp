// The game in a real window: the splash for three seconds, then the titled
// game window; one main-timer tick every 100 ms, sleeping in between.
#include "app/game_window.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"

namespace miltea {

namespace {

// Runs until the window closes. Deadlines move on by whole intervals so the
// ticks do not drift; after a stall the loop catches up a few ticks at most
// and then starts counting afresh.
int MainLoop(Game& game, SdlPlatform& platform) {
  const Picture* back_buffer = &game.Form1.Image1.picture;
  int generation = game.Form1.Timer1.Generation;
  std::uint64_t deadline = SdlPlatform::NowMs() + game.Form1.Timer1.Interval;
  platform.Render(back_buffer);
  for (;;) {
    std::uint64_t now = SdlPlatform::NowMs();
    int wait = deadline > now ? static_cast<int>(deadline - now) : 0;
    if (!platform.HandleEvents(wait, back_buffer)) return 0;

    now = SdlPlatform::NowMs();
    if (now < deadline || !game.Form1.Timer1.Enabled) {
      if (!game.Form1.Timer1.Enabled) deadline = now + 10;
      continue;
    }
    for (int caught_up = 0; now >= deadline && caught_up < 3; ++caught_up) {
      SdlPlatform::PumpEvents();
      game.Timer1Timer();
      if (game.Form1.Timer1.Generation != generation) {
        // The timer was set anew inside the tick: count its interval from now.
        generation = game.Form1.Timer1.Generation;
        deadline = SdlPlatform::NowMs() + game.Form1.Timer1.Interval;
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
  SdlSession session;
  if (!session.Started()) {
    std::cerr << "miltea: cannot start the display: " << SdlSession::Error() << "\n";
    return 1;
  }
  SdlPlatform platform;
  std::unique_ptr<Game> game;
  try {
    if (!platform.OpenSplash(400, 150))
      throw StartupError("cannot open the window: " + SdlSession::Error());
    game = std::make_unique<Game>(platform);
    game->Start();
    platform.StartJoystick();
  } catch (const std::exception& e) {
    platform.ErrorBox(e.what());
    return 1;
  }
  platform.ShowWindow();
  const int status = MainLoop(*game, platform);
  game.reset();
  return status;
}

}  // namespace miltea
