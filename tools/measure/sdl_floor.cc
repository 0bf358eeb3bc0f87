// The least a program showing a 512x384 picture through SDL costs, to measure
// the game against: SDL's software renderer, like the game's window.
//   sdl-floor texture SCALE SECONDS   a picture changing every frame, uploaded
//                                     and shown SCALE times over, 10 frames a second
//   sdl-floor clear SECONDS           only clear and present, 10 times a second
//   sdl-floor argb SCALE SECONDS      as texture, the picture in ARGB8888 (the
//                                     window's pixels are XRGB8888 on X11)
//   sdl-floor double SCALE SECONDS    as texture, the picture scaled by the
//                                     program itself into a window-sized texture
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  const bool argb = argc == 4 && std::strcmp(argv[1], "argb") == 0;
  const bool twice = argc == 4 && std::strcmp(argv[1], "double") == 0;
  const bool texture = argc == 4 && (std::strcmp(argv[1], "texture") == 0 || argb || twice);
  if (!texture && !(argc == 3 && std::strcmp(argv[1], "clear") == 0)) {
    SDL_Log("usage: sdl-floor texture|argb|double SCALE SECONDS | clear SECONDS");
    return 2;
  }
  const int scale = texture ? std::atoi(argv[2]) : 2;
  const double seconds = std::atof(argv[texture ? 3 : 2]);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  constexpr int W = 512, H = 384;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, W * scale,
                                        H * scale, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  const int tw = twice ? W * scale : W, th = twice ? H * scale : H;
  SDL_Texture* picture = SDL_CreateTexture(renderer, argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, tw, th);
  std::vector<std::uint32_t> pixels(W * H, 0x336699);
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(tw) * th);
  const std::uint64_t end = SDL_GetTicks64() + static_cast<std::uint64_t>(seconds * 1000);
  std::uint64_t next = SDL_GetTicks64();
  for (std::uint32_t frame = 0; SDL_GetTicks64() < end; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return 0;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      pixels[(frame * 7919) % pixels.size()] = frame;
      if (twice) {
        for (int y = 0; y < H; ++y) {
          std::uint32_t* row = &scaled[static_cast<std::size_t>(y) * scale * tw];
          for (int x = 0; x < W; ++x)
            for (int k = 0; k < scale; ++k) row[x * scale + k] = pixels[y * W + x];
          for (int k = 1; k < scale; ++k) std::memcpy(row + k * tw, row, tw * 4);
        }
        SDL_UpdateTexture(picture, nullptr, scaled.data(), tw * 4);
      } else {
        SDL_UpdateTexture(picture, nullptr, pixels.data(), W * 4);
      }
      const SDL_Rect where{0, 0, W * scale, H * scale};
      SDL_RenderCopy(renderer, picture, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
    next += 100;
    const std::uint64_t now = SDL_GetTicks64();
    if (next > now) SDL_Delay(static_cast<Uint32>(next - now));
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
