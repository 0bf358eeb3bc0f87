// The language the player's desktop speaks, as the system the game runs on
// tells it (src/platform/<os>/player_language.cpp): the game speaks it when
// neither --lang nor the settings choose one.
#pragma once

#include "language/language.h"

namespace miltea {

Language PlayerLanguage();

}  // namespace miltea
