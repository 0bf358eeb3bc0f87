// The first fight: the hooded wizard in his room (4, 2) at the stage of his
// fight. He only jumps about; the edge snipers and the falling stone blocks of
// his fight do the damage. His hit regions are the ordinary enemy's.
#pragma once

#include "shell/game.h"

namespace miltea::bosses {

// The wizard in slot 0 with 20 hit points, his snipers in slots 2..5 and
// stone blocks in 6..10. Columns not named keep what the room's spawn cells
// gave them: he stands where the hooded figure of the room stood.
void PlaceWizardFight(Game& g);

// Never walks, never shoots: a jump to a random spot on his row every 16
// ticks, facing the hero.
void Teleporter(Game& g);

// Drawn in the cells of the hooded figure he becomes.
void DrawWizard(Game& g, const CreatureSlot& c);

// He gives up and stays as the hooded figure; the story moves on.
void WizardBeaten(Game& g);

}  // namespace miltea::bosses
