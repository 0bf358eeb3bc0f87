// The panels the window draws over the game's picture (the player's menu,
// the notices), framed like the game's own message panel.
#pragma once

#include <string>

#include "gfx/picture.h"

namespace miltea {

// A panel of `width` x `height` at (x, y): the message panel's olive with its
// frame, taken from the tile sheet's message panel and repeated along the
// edges of a panel larger than it.
void DrawMenuPanel(Picture& to, int x, int y, int width, int height, const Picture& tile_sheet);

// `text` with "{confirm}" and "{back}" replaced by the keys' names.
std::string WithKeys(std::string text, const std::string& confirm_key, const std::string& back_key);

}  // namespace miltea
