// ミルテア: the game.
#include "platform/sdl/sdl_game.h"

int main() { return miltea::RunGameWindow(); }
