// The two menus of the title screen, drawn in the status strip below the
// intro's backdrop. The intro step shows them while Step is 179 (the title
// menu) or 190 (the file menu) and then puts Step back to 178 or 189.
#pragma once

namespace miltea {

class Game;

// "はじめから" / "つづきから": Cursor and TileCol hold the line; the cursor
// keys act on every tick they are held.
void ShowTitleMenu(Game& g);

// "ファイル１からはじめる" ... with gray lines for the missing files: Cursor
// holds the line, Cur makes a held cursor key move on every second tick.
void ShowFileMenu(Game& g);

}  // namespace miltea
