// One tick of an enemy or boss slot (and of an empty one): where the creature
// stands on the tile grid, then what its kind does, then its picture.
#include "creatures/kinds.h"
#include "creatures/bosses/cloud_girl.h"
#include "creatures/bosses/edge_sniper.h"
#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/bosses/wizard.h"
#include "creatures/enemy_behaviours.h"

namespace miltea {

namespace {

using namespace creatures;

// The behaviour of each kind, as its row in the table of kinds names it.
// Kinds without one stand still (kind 38, 63..68 and 71..99 are invisible and
// never move, yet can still be touched and hit).
void RunBehaviour(Game& g) {
  using kinds::Behaviour;
  switch (kinds::Of(Slot(g).Kind).behaviour) {
    case Behaviour::Walker: Walker(g); break;
    case Behaviour::Swimmer: Swimmer(g); break;
    case Behaviour::Crawler: Crawler(g); break;
    case Behaviour::Wanderer: Wanderer(g); break;
    case Behaviour::WaveFlyer: WaveFlyer(g); break;
    case Behaviour::Swooper: Swooper(g); break;
    case Behaviour::Hopper: Hopper(g); break;
    case Behaviour::Charger: Charger(g); break;
    case Behaviour::Drifter: Drifter(g); break;
    case Behaviour::EightWayWanderer: EightWayWanderer(g); break;
    case Behaviour::Faller: Faller(g); break;
    case Behaviour::Turret: Turret(g); break;
    case Behaviour::Teleporter: bosses::Teleporter(g); break;
    case Behaviour::EightWayFlyer: bosses::EightWayFlyer(g); break;
    case Behaviour::Gunner: bosses::Gunner(g); break;
    case Behaviour::DiagonalBouncer: bosses::DiagonalBouncer(g); break;
    case Behaviour::CloudRider: bosses::CloudRider(g); break;
    case Behaviour::EdgeSniper: bosses::EdgeSniper(g); break;
    case Behaviour::Crosser: bosses::Crosser(g); break;
    case Behaviour::Roller: bosses::Roller(g); break;
    case Behaviour::None:  // empty slot, or a kind without behaviour
    case Behaviour::Character:
    case Behaviour::Item:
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
