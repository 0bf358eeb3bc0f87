// What the game asks of the machine it runs on. Two implementations: the SDL
// window with sound (platform/sdl) and the headless simulator
// (platform/headless). Game code sees only this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media_player.h"
#include "gfx/picture.h"
#include "gfx/text_renderer.h"

namespace miltea {

class Platform {
 public:
  virtual ~Platform() = default;

  // Is the key with this virtual-key code held at this moment?
  virtual bool KeyDown(int virtual_key) = 0;
  // The joystick component's state of input 0..9 (1 = on).
  virtual std::uint8_t JoyState(int input) = 0;

  virtual std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) = 0;

  // The splash gives way to the titled game window showing the back buffer.
  virtual void ShowGameWindow() = 0;
  // The finished back buffer is to be shown.
  virtual void Present(const Picture& back_buffer) = 0;

  // Seed of the random generator at start-up.
  virtual std::uint64_t ClockSeed() = 0;

  virtual const TextRenderer& Text() = 0;
};

}  // namespace miltea
