// The table of kinds, one row per kind in the order of their numbers: what
// each does in its tick, its hit points when the map spawns it, where it
// touches and is struck, whether it can be hurt, whether it comes back when
// beaten, and its cells on the character sheet. The kinds 38, 63..68 and
// 71..99 have no creature: nothing is seen of them and they never move, yet
// they touch and can be struck like any enemy.
#include <array>

#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/kinds.h"

namespace miltea::kinds {

namespace {

constexpr std::array<KindInfo, kBread + 1> kKinds{{
    {.kind = 0},  // the empty slot
    {.kind = 1, .behaviour = Behaviour::Character, .picture = {0, 64}, .mask = {415, 64}},
    {.kind = 2, .behaviour = Behaviour::Character, .picture = {32, 64}, .mask = {447, 64}},
    {.kind = 3, .behaviour = Behaviour::Character, .picture = {64, 64}, .mask = {479, 64}},
    {.kind = 4, .behaviour = Behaviour::Character, .picture = {96, 64}, .mask = {511, 64}},
    {.kind = kPinkHairedGirl, .behaviour = Behaviour::Character, .picture = {128, 64}, .mask = {543, 64}},
    {.kind = 6, .behaviour = Behaviour::Character, .picture = {160, 64}, .mask = {575, 64}},
    {.kind = 7, .behaviour = Behaviour::Character, .picture = {192, 64}, .mask = {607, 64}},
    {.kind = kPinkHairedGirlRight, .behaviour = Behaviour::Character, .picture = {224, 64}, .mask = {639, 64}},
    {.kind = kSavePoint, .behaviour = Behaviour::Character, .picture = {256, 64}, .mask = {671, 64}},
    {.kind = 10, .behaviour = Behaviour::Character, .picture = {288, 64}, .mask = {703, 64}},
    {.kind = 11, .behaviour = Behaviour::Character, .picture = {320, 64}, .mask = {735, 64}},
    {.kind = 12, .behaviour = Behaviour::Character, .picture = {352, 64}, .mask = {767, 64}},
    {.kind = 13, .behaviour = Behaviour::Character, .picture = {0, 96}, .mask = {416, 96}},
    {.kind = kStatue, .behaviour = Behaviour::Character, .picture = {32, 96}, .mask = {448, 96}},
    {.kind = 15, .behaviour = Behaviour::Character, .picture = {64, 96}, .mask = {480, 96}},
    {.kind = 16, .behaviour = Behaviour::Character, .picture = {96, 96}, .mask = {512, 96}},
    {.kind = 17, .behaviour = Behaviour::Character, .picture = {128, 96}, .mask = {544, 96}},
    {.kind = 18, .behaviour = Behaviour::Character, .picture = {160, 96}, .mask = {576, 96}},
    {.kind = 19, .behaviour = Behaviour::Character, .picture = {192, 96}, .mask = {608, 96}},
    {.kind = 20, .behaviour = Behaviour::Character, .picture = {224, 96}, .mask = {640, 96}},
    {.kind = 21, .behaviour = Behaviour::Character, .picture = {256, 96}, .mask = {672, 96}},
    {.kind = 22, .behaviour = Behaviour::Character, .picture = {288, 96}, .mask = {704, 96}},
    {.kind = kHoodedFigureLeft, .behaviour = Behaviour::Character, .picture = {320, 96}, .mask = {736, 96}},
    {.kind = kHoodedFigureRight, .behaviour = Behaviour::Character, .picture = {352, 96}, .mask = {768, 96}},
    {.kind = kKey, .behaviour = Behaviour::Item, .picture = {0, 32}, .mask = {416, 32}},
    {.kind = kBell, .behaviour = Behaviour::Item, .picture = {32, 32}, .mask = {448, 32}},
    {.kind = kHerb, .behaviour = Behaviour::Item, .picture = {64, 32}, .mask = {480, 32}},
    {.kind = kWizard, .behaviour = Behaviour::Teleporter, .regions = &kEnemyRegions, .picture = {320, 96}, .mask = {736, 96}},  // in the hooded figure's cells
    {.kind = kWingedCat, .behaviour = Behaviour::EightWayFlyer, .regions = &bosses::kWingedCatRegions, .picture = {0, 384}, .mask = {416, 384}},
    {.kind = kGiantFish, .behaviour = Behaviour::Gunner, .regions = &bosses::kGiantFishRegions, .picture = {0, 458}, .mask = {416, 458}},
    {.kind = kBlueWitch, .behaviour = Behaviour::DiagonalBouncer, .regions = &bosses::kWitchRegions, .picture = {3, 417}, .mask = {419, 417}},
    {.kind = kRedWitch, .behaviour = Behaviour::DiagonalBouncer, .regions = &bosses::kWitchRegions, .picture = {67, 417}, .mask = {483, 417}},
    {.kind = kGreenSkull, .behaviour = Behaviour::Walker, .spawn_hp = 2, .regions = &kEnemyRegions, .picture = {0, 128}, .mask = {416, 128}},
    {.kind = kRedSkull, .behaviour = Behaviour::Walker, .spawn_hp = 2, .regions = &kEnemyRegions, .picture = {128, 128}, .mask = {544, 128}},
    {.kind = kCyanSkull, .behaviour = Behaviour::Walker, .spawn_hp = 3, .regions = &kEnemyRegions, .picture = {256, 128}, .mask = {672, 128}},
    {.kind = kOliveFish, .behaviour = Behaviour::Swimmer, .regions = &kEnemyRegions, .picture = {0, 160}, .mask = {416, 160}},
    {.kind = kTealFish, .behaviour = Behaviour::Swimmer, .regions = &kEnemyRegions, .picture = {128, 160}, .mask = {544, 160}},
    {.kind = kNothing, .regions = &kEnemyRegions},  // no creature stands in its place in the row
    {.kind = kGreenMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .picture = {0, 192}, .mask = {416, 192}},
    {.kind = kYellowMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .picture = {128, 192}, .mask = {544, 192}},
    {.kind = kBrownMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .picture = {256, 192}, .mask = {672, 192}},
    {.kind = kTanSnail, .behaviour = Behaviour::Crawler, .spawn_hp = 5, .regions = &kEnemyRegions, .picture = {0, 224}, .mask = {416, 224}},
    {.kind = kYellowSnail, .behaviour = Behaviour::Crawler, .spawn_hp = 10, .regions = &kEnemyRegions, .picture = {128, 224}, .mask = {544, 224}},
    {.kind = kRedCrab, .behaviour = Behaviour::Wanderer, .regions = &kEnemyRegions, .picture = {256, 224}, .mask = {672, 224}},
    {.kind = kGreyGhost, .behaviour = Behaviour::WaveFlyer, .regions = &kEnemyRegions, .can_be_hurt = false, .picture = {0, 256}, .mask = {416, 256}},
    {.kind = kBlueGhost, .behaviour = Behaviour::WaveFlyer, .regions = &kEnemyRegions, .can_be_hurt = false, .picture = {128, 256}, .mask = {544, 256}},
    {.kind = kMagentaCrab, .behaviour = Behaviour::Wanderer, .regions = &kEnemyRegions, .picture = {256, 256}, .mask = {672, 256}},
    {.kind = kGreyBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .picture = {0, 288}, .mask = {416, 288}},
    {.kind = kBlueBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .picture = {128, 288}, .mask = {544, 288}},
    {.kind = kGreenBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .picture = {256, 288}, .mask = {672, 288}},
    {.kind = kGreenFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .picture = {0, 320}, .mask = {416, 320}},
    {.kind = kOliveFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .picture = {128, 320}, .mask = {544, 320}},
    {.kind = kOrangeFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .picture = {256, 320}, .mask = {672, 320}},
    {.kind = kCyanBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .picture = {0, 352}, .mask = {416, 352}},
    {.kind = kBlueBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .picture = {128, 352}, .mask = {544, 352}},
    {.kind = kDarkBlueBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .picture = {256, 352}, .mask = {672, 352}},
    {.kind = kDandelionPuff, .behaviour = Behaviour::Drifter, .regions = &kEnemyRegions, .comes_back = true, .picture = {256, 160}, .mask = {672, 160}},
    {.kind = kPetalFace, .behaviour = Behaviour::EightWayWanderer, .regions = &kEnemyRegions, .picture = {288, 160}, .mask = {704, 160}},
    {.kind = kStoneBlock, .behaviour = Behaviour::Faller, .regions = &kEnemyRegions, .can_be_hurt = false, .picture = {320, 160}, .mask = {736, 160}},
    {.kind = kScarecrow, .behaviour = Behaviour::Turret, .regions = &kEnemyRegions, .picture = {352, 160}, .mask = {768, 160}},
    {.kind = kEdgeSniper, .behaviour = Behaviour::EdgeSniper, .regions = &kEnemyRegions},  // never drawn
    {.kind = kFlyingFish, .behaviour = Behaviour::Crosser, .regions = &kEnemyRegions, .comes_back = true, .picture = {128, 160}, .mask = {544, 160}},  // the teal fish's cells
    {.kind = 63, .regions = &kEnemyRegions},
    {.kind = 64, .regions = &kEnemyRegions},
    {.kind = 65, .regions = &kEnemyRegions},
    {.kind = 66, .regions = &kEnemyRegions},
    {.kind = 67, .regions = &kEnemyRegions},
    {.kind = 68, .regions = &kEnemyRegions},
    {.kind = kSpikyBall, .behaviour = Behaviour::Roller, .regions = &kEnemyRegions, .can_be_hurt = false, .picture = {205, 465}, .mask = {615, 468}},
    {.kind = kCloudGirl, .behaviour = Behaviour::CloudRider, .regions = &kEnemyRegions, .picture = {71, 469}, .mask = {487, 469}},  // her cloud; she rides it in her own cells
    {.kind = 71, .regions = &kEnemyRegions},
    {.kind = 72, .regions = &kEnemyRegions},
    {.kind = 73, .regions = &kEnemyRegions},
    {.kind = 74, .regions = &kEnemyRegions},
    {.kind = 75, .regions = &kEnemyRegions},
    {.kind = 76, .regions = &kEnemyRegions},
    {.kind = 77, .regions = &kEnemyRegions},
    {.kind = 78, .regions = &kEnemyRegions},
    {.kind = 79, .regions = &kEnemyRegions},
    {.kind = 80, .regions = &kEnemyRegions},
    {.kind = 81, .regions = &kEnemyRegions},
    {.kind = 82, .regions = &kEnemyRegions},
    {.kind = 83, .regions = &kEnemyRegions},
    {.kind = 84, .regions = &kEnemyRegions},
    {.kind = 85, .regions = &kEnemyRegions},
    {.kind = 86, .regions = &kEnemyRegions},
    {.kind = 87, .regions = &kEnemyRegions},
    {.kind = 88, .regions = &kEnemyRegions},
    {.kind = 89, .regions = &kEnemyRegions},
    {.kind = 90, .regions = &kEnemyRegions},
    {.kind = 91, .regions = &kEnemyRegions},
    {.kind = 92, .regions = &kEnemyRegions},
    {.kind = 93, .regions = &kEnemyRegions},
    {.kind = 94, .regions = &kEnemyRegions},
    {.kind = 95, .regions = &kEnemyRegions},
    {.kind = 96, .regions = &kEnemyRegions},
    {.kind = 97, .regions = &kEnemyRegions},
    {.kind = 98, .regions = &kEnemyRegions},
    {.kind = 99, .regions = &kEnemyRegions},
    {.kind = kBread, .behaviour = Behaviour::Item, .picture = {96, 32}, .mask = {512, 32}},
}};

constexpr bool RowsInOrder() {
  for (std::size_t k = 0; k < kKinds.size(); ++k)
    if (kKinds[k].kind != static_cast<std::int32_t>(k)) return false;
  return true;
}
static_assert(RowsInOrder(), "every kind has its row, at its own number");

// The play tick hands a slot to the characters' or the items' drawing by the
// kind's number range, and everything else to UpdateCreature, which runs the
// row's behaviour: the two must agree. Whatever acts in its tick can be struck.
constexpr bool ClassesAgree() {
  for (const KindInfo& k : kKinds) {
    if ((k.behaviour == Behaviour::Character) != IsCharacter(k.kind)) return false;
    if ((k.behaviour == Behaviour::Item) != IsItem(k.kind)) return false;
    const bool acts = k.behaviour != Behaviour::None && k.behaviour != Behaviour::Character &&
                      k.behaviour != Behaviour::Item;
    if (acts && k.regions == nullptr) return false;
  }
  return true;
}
static_assert(ClassesAgree(), "characters and items by their numbers, creatures by their behaviour");

// A value that no spawn code or story placement makes.
constexpr KindInfo kNoKind{.kind = -1};

}  // namespace

const KindInfo& Of(std::int32_t k) {
  if (k < 0 || k > kBread) return kNoKind;
  return kKinds[static_cast<std::size_t>(k)];
}

}  // namespace miltea::kinds
