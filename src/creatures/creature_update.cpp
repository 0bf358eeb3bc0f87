// One tick of an enemy or boss slot (and of an empty one): where the creature
// stands on the tile grid, then what its kind does, then its picture.
#include "creatures/enemy_behaviours.h"

namespace miltea {

namespace {

using namespace creatures;

// The behaviour of each kind. The bosses and the creatures of the boss fights
// have theirs in the fights; kinds without one stand still (kind 38, 63..68
// and 71..99 are invisible and never move, yet can still be touched and hit).
void RunBehaviour(Game& g) {
  switch (Slot(g).Kind) {
    case 33: case 34: case 35:  // skulls
    case 39: case 40: case 41:  // mice
      Walker(g);
      break;
    case 36: case 37:
      Swimmer(g);
      break;
    case 42: case 43:
      Crawler(g);
      break;
    case 44: case 47:
      Wanderer(g);
      break;
    case 45: case 46:
      WaveFlyer(g);
      break;
    case 48: case 49: case 50:
      Swooper(g);
      break;
    case 51: case 52: case 53:
      Hopper(g);
      break;
    case 54: case 55: case 56:
      Charger(g);
      break;
    case 57:
      Drifter(g);
      break;
    case 58:
      EightWayWanderer(g);
      break;
    case 59:
      Faller(g);
      break;
    case 60:
      Turret(g);
      break;
    case 28: case 29: case 30: case 31: case 32:  // the five bosses
    case 61: case 62: case 69: case 70:           // the boss fights' own creatures
      break;
    default:  // empty slot, or a kind without behaviour
      break;
  }
}

}  // namespace

void Game::UpdateCreature() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  // Where it stands: the tile of its top-left corner, and whether it is
  // between two columns (only a creature on a column looks ahead).
  TileCol = c.X / 32;
  TileRow = c.Y / 32;
  ScratchA = c.X % 32 != 0 ? 1 : 0;
  RunBehaviour(*this);
  DrawEnemy();
}

}  // namespace miltea
