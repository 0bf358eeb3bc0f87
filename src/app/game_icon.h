// The game's icon: the hero walking right, cut from the character sheet with
// his mask, so the window, the desktop menu and the installed icons all show
// the same pixels the game draws.
#pragma once

#include "gfx/picture.h"

namespace miltea {

// A size x size picture of 0xAARRGGBB pixels: the hero's 32x32 cell scaled
// with whole pixels where the size allows (nearest pixel otherwise), clear
// around him.
Picture MakeGameIcon(int size);
// The same, cut from a character sheet already at hand (the game's own).
Picture MakeGameIcon(const Picture& character_sheet, int size);

}  // namespace miltea
