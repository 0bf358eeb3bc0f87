// What the window shows over the game's picture: the player's menu and the
// notices (volumes, mute, a screenshot, a replay's end). Drawn into a copy of
// the picture, never into the game's own frame, so the frames the game makes
// stay its own.
#pragma once

#include <string>

#include "app/menu/player_menu.h"
#include "app/settings.h"
#include "gfx/picture.h"
#include "gfx/text_renderer.h"
#include "language/words.h"

namespace miltea {

struct MenuView {
  const PlayerMenu* menu = nullptr;  // nullptr or closed: no menu
  const Settings* settings = nullptr;
  // The names of the keys or buttons that confirm and go back, on the device
  // the player used last.
  std::string confirm_key, back_key;
  // Each game key's first and second key and its pad button, as the
  // controls list shows them ("Z", "" for none, "A").
  std::string keys[kGameKeyCount][2], pad[kGameKeyCount];
  std::string notice;  // "" for none
};

class MenuOverlay {
 public:
  // `screen` with the view over it; the panels' frame from `tile_sheet`.
  const Picture& Over(const Picture& screen, const Picture& tile_sheet, const TextRenderer& text,
                      const Words& words, const MenuView& view);

 private:
  Picture shown_;
};

}  // namespace miltea
