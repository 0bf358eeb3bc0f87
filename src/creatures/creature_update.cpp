// One tick of an enemy or boss slot (and of an empty one): where the creature
// stands on the tile grid, then what its kind does, then its picture.
#include "creatures/kinds.h"
#include "creatures/boss_behaviours.h"
#include "creatures/enemy_behaviours.h"

namespace miltea {

namespace {

using namespace creatures;

// The behaviour of each kind. Kinds without one stand still (kind 38, 63..68
// and 71..99 are invisible and never move, yet can still be touched and hit).
void RunBehaviour(Game& g) {
  switch (Slot(g).Kind) {
    case kinds::kGreenSkull: case kinds::kRedSkull: case kinds::kCyanSkull:
    case kinds::kGreenMouse: case kinds::kYellowMouse: case kinds::kBrownMouse:
      Walker(g);
      break;
    case kinds::kOliveFish: case kinds::kTealFish:
      Swimmer(g);
      break;
    case kinds::kTanSnail: case kinds::kYellowSnail:
      Crawler(g);
      break;
    case kinds::kRedCrab: case kinds::kMagentaCrab:
      Wanderer(g);
      break;
    case kinds::kGreyGhost: case kinds::kBlueGhost:
      WaveFlyer(g);
      break;
    case kinds::kGreyBird: case kinds::kBlueBird: case kinds::kGreenBird:
      Swooper(g);
      break;
    case kinds::kGreenFrog: case kinds::kOliveFrog: case kinds::kOrangeFrog:
      Hopper(g);
      break;
    case kinds::kCyanBlobMan: case kinds::kBlueBlobMan: case kinds::kDarkBlueBlobMan:
      Charger(g);
      break;
    case kinds::kDandelionPuff:
      Drifter(g);
      break;
    case kinds::kPetalFace:
      EightWayWanderer(g);
      break;
    case kinds::kStoneBlock:
      Faller(g);
      break;
    case kinds::kScarecrow:
      Turret(g);
      break;
    case kinds::kWizard:
      Teleporter(g);
      break;
    case kinds::kWingedCat:
      EightWayFlyer(g);
      break;
    case kinds::kGiantFish:
      Gunner(g);
      break;
    case kinds::kBlueWitch: case kinds::kRedWitch:
      DiagonalBouncer(g);
      break;
    case kinds::kCloudGirl:
      CloudRider(g);
      break;
    case kinds::kEdgeSniper:
      EdgeSniper(g);
      break;
    case kinds::kFlyingFish:
      Crosser(g);
      break;
    case kinds::kSpikyBall:
      Roller(g);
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
  // between two columns (only a creature on a column looks ahead) or two rows.
  TileCol = c.X / 32;
  TileRow = c.Y / 32;
  ScratchA = c.X % 32 != 0 ? 1 : 0;
  ScratchB = c.Y % 32 != 0 ? 1 : 0;
  RunBehaviour(*this);
  DrawEnemy();
}

}  // namespace miltea
