// The named colours the game paints with, as 0x00RRGGBB pixels.
#pragma once

#include "gfx/picture.h"

namespace miltea {

inline constexpr Pixel clBlack = 0x000000;
inline constexpr Pixel clWhite = 0xFFFFFF;
inline constexpr Pixel clOlive = 0x808000;
inline constexpr Pixel clGray = 0x808080;
inline constexpr Pixel clAqua = 0x00FFFF;
inline constexpr Pixel clLime = 0x00FF00;
inline constexpr Pixel clYellow = 0xFFFF00;
inline constexpr Pixel clRed = 0xFF0000;
inline constexpr Pixel clFuchsia = 0xFF00FF;
inline constexpr Pixel clBtnFace = 0xF0F0F0;

}  // namespace miltea
