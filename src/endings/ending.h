// What the window may ask of the ending from outside a tick.
#pragma once

namespace miltea {

class Game;

// The ending's last walk is over: only "THE END" and the credit stand, and
// nothing moves any more until the program ends.
bool EndingIsOver(const Game& game);

}  // namespace miltea
