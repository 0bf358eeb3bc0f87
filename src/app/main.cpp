// ミルテア: the game.
#include "app/game_window.h"

int main() { return miltea::RunGameWindow(); }
