// The three pictures held in the program: the splash, the character sheet and
// the tile sheet (with the message panel, the menu cells and the title logo).
#pragma once

#include "gfx/picture.h"

namespace miltea {

inline constexpr int kSplashWidth = 400, kSplashHeight = 150;
inline constexpr int kCharacterSheetWidth = 830, kCharacterSheetHeight = 507;
inline constexpr int kTileSheetWidth = 426, kTileSheetHeight = 640;

Picture MakeSplashPicture();
Picture MakeCharacterSheet();
Picture MakeTileSheet();

}  // namespace miltea
