// The table of kinds, one row per kind in the order of their numbers: what
// each does in its tick, its hit points when the map spawns it, where it
// touches and is struck, whether it can be hurt, whether it comes back when
// beaten, and its first cell on the character sheet, by its manifest name.
// The kinds 38, 63..68 and 71..99 have no creature: nothing is seen of them
// and they never move, yet they touch and can be struck like any enemy.
#include <array>

#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/kinds.h"
#include "pictures/sheet_cells.h"

namespace miltea::kinds {

namespace {

// Rows hold only what differs from the defaults in KindInfo, so a field left out means no
// behaviour, one hit point, no regions, can be hurt, does not come back, and no picture. Row 38
// names just its number and regions: it does nothing and Drawn() is false, yet one blow takes its
// single hit point and HitCreature empties the slot. Named fields must keep the order in which
// KindInfo declares them. The size, kBread + 1, gives 101 rows, 0..100, so a kind numbered above
// the bread needs a larger bound here and in Of.
constexpr std::array<KindInfo, kBread + 1> kKinds{{
    {.kind = 0},  // the empty slot
    {.kind = 1, .behaviour = Behaviour::Character, .cell = character_cells::kGirlGreen0},
    {.kind = 2, .behaviour = Behaviour::Character, .cell = character_cells::kGirlGreen1},
    {.kind = 3, .behaviour = Behaviour::Character, .cell = character_cells::kGirlGreen2},
    {.kind = 4, .behaviour = Behaviour::Character, .cell = character_cells::kGirlGreen3},
    {.kind = kPinkHairedGirl, .behaviour = Behaviour::Character, .cell = character_cells::kGirlPink0},
    {.kind = 6, .behaviour = Behaviour::Character, .cell = character_cells::kGirlPink1},
    {.kind = 7, .behaviour = Behaviour::Character, .cell = character_cells::kGirlPink2},
    {.kind = kPinkHairedGirlRight, .behaviour = Behaviour::Character, .cell = character_cells::kGirlPink3},
    {.kind = kSavePoint, .behaviour = Behaviour::Character, .cell = character_cells::kSaveSign},
    {.kind = 10, .behaviour = Behaviour::Character, .cell = character_cells::kCatYellow},
    {.kind = 11, .behaviour = Behaviour::Character, .cell = character_cells::kCatOlive},
    {.kind = 12, .behaviour = Behaviour::Character, .cell = character_cells::kOldMan},
    {.kind = 13, .behaviour = Behaviour::Character, .cell = character_cells::kCatBrown},
    {.kind = kStatue, .behaviour = Behaviour::Character, .cell = character_cells::kStoneStatue},
    {.kind = 15, .behaviour = Behaviour::Character, .cell = character_cells::kCatChildBlue},
    {.kind = 16, .behaviour = Behaviour::Character, .cell = character_cells::kCatBlue},
    {.kind = 17, .behaviour = Behaviour::Character, .cell = character_cells::kCatKing},
    {.kind = 18, .behaviour = Behaviour::Character, .cell = character_cells::kCatPink},
    {.kind = 19, .behaviour = Behaviour::Character, .cell = character_cells::kCatGreen},
    {.kind = 20, .behaviour = Behaviour::Character, .cell = character_cells::kLongEared},
    {.kind = 21, .behaviour = Behaviour::Character, .cell = character_cells::kCatChildBrown0},
    {.kind = 22, .behaviour = Behaviour::Character, .cell = character_cells::kCatChildBrown1},
    {.kind = kHoodedFigureLeft, .behaviour = Behaviour::Character, .cell = character_cells::kHoodedLeft},
    {.kind = kHoodedFigureRight, .behaviour = Behaviour::Character, .cell = character_cells::kHoodedRight},
    {.kind = kKey, .behaviour = Behaviour::Item, .cell = character_cells::kItemKey},
    {.kind = kBell, .behaviour = Behaviour::Item, .cell = character_cells::kItemBell},
    {.kind = kHerb, .behaviour = Behaviour::Item, .cell = character_cells::kItemHerb},
    {.kind = kWizard, .behaviour = Behaviour::Teleporter, .regions = &kEnemyRegions, .cell = character_cells::kHoodedLeft},  // in the hooded figure's cells
    {.kind = kWingedCat, .behaviour = Behaviour::EightWayFlyer, .regions = &bosses::kWingedCatRegions, .cell = character_cells::kWcatRight0},
    {.kind = kGiantFish, .behaviour = Behaviour::Gunner, .regions = &bosses::kGiantFishRegions, .cell = character_cells::kGiantFish},
    {.kind = kBlueWitch, .behaviour = Behaviour::DiagonalBouncer, .regions = &bosses::kWitchRegions, .cell = character_cells::kWitchBlueLeft},
    {.kind = kRedWitch, .behaviour = Behaviour::DiagonalBouncer, .regions = &bosses::kWitchRegions, .cell = character_cells::kWitchRedLeft},
    {.kind = kGreenSkull, .behaviour = Behaviour::Walker, .spawn_hp = 2, .regions = &kEnemyRegions, .cell = character_cells::kSkullGreenLeft0},
    {.kind = kRedSkull, .behaviour = Behaviour::Walker, .spawn_hp = 2, .regions = &kEnemyRegions, .cell = character_cells::kSkullRedLeft0},
    {.kind = kCyanSkull, .behaviour = Behaviour::Walker, .spawn_hp = 3, .regions = &kEnemyRegions, .cell = character_cells::kSkullCyanLeft0},
    {.kind = kOliveFish, .behaviour = Behaviour::Swimmer, .regions = &kEnemyRegions, .cell = character_cells::kFishOliveLeft0},
    {.kind = kTealFish, .behaviour = Behaviour::Swimmer, .regions = &kEnemyRegions, .cell = character_cells::kFishTealLeft0},
    {.kind = kNothing, .regions = &kEnemyRegions},  // no creature stands in its place in the row
    {.kind = kGreenMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .cell = character_cells::kMouseGreenLeft0},
    {.kind = kYellowMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .cell = character_cells::kMouseYellowLeft0},
    {.kind = kBrownMouse, .behaviour = Behaviour::Walker, .regions = &kEnemyRegions, .cell = character_cells::kMouseBrownLeft0},
    {.kind = kTanSnail, .behaviour = Behaviour::Crawler, .spawn_hp = 5, .regions = &kEnemyRegions, .cell = character_cells::kSnailTanLeft0},
    {.kind = kYellowSnail, .behaviour = Behaviour::Crawler, .spawn_hp = 10, .regions = &kEnemyRegions, .cell = character_cells::kSnailYellowLeft0},
    {.kind = kRedCrab, .behaviour = Behaviour::Wanderer, .regions = &kEnemyRegions, .cell = character_cells::kCrabRedLeft0},
    {.kind = kGreyGhost, .behaviour = Behaviour::WaveFlyer, .regions = &kEnemyRegions, .can_be_hurt = false, .cell = character_cells::kGhostGreyLeft0},
    {.kind = kBlueGhost, .behaviour = Behaviour::WaveFlyer, .regions = &kEnemyRegions, .can_be_hurt = false, .cell = character_cells::kGhostBlueLeft0},
    {.kind = kMagentaCrab, .behaviour = Behaviour::Wanderer, .regions = &kEnemyRegions, .cell = character_cells::kCrabMagentaLeft0},
    {.kind = kGreyBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .cell = character_cells::kBirdGreyLeft0},
    {.kind = kBlueBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .cell = character_cells::kBirdBlueLeft0},
    {.kind = kGreenBird, .behaviour = Behaviour::Swooper, .regions = &kEnemyRegions, .comes_back = true, .cell = character_cells::kBirdGreenLeft0},
    {.kind = kGreenFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .cell = character_cells::kFrogGreenCrouchLeft},
    {.kind = kOliveFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .cell = character_cells::kFrogOliveCrouchLeft},
    {.kind = kOrangeFrog, .behaviour = Behaviour::Hopper, .regions = &kEnemyRegions, .cell = character_cells::kFrogOrangeCrouchLeft},
    {.kind = kCyanBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .cell = character_cells::kBlobCyanLeft0},
    {.kind = kBlueBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .cell = character_cells::kBlobBlueLeft0},
    {.kind = kDarkBlueBlobMan, .behaviour = Behaviour::Charger, .regions = &kEnemyRegions, .cell = character_cells::kBlobDarkblueLeft0},
    {.kind = kDandelionPuff, .behaviour = Behaviour::Drifter, .regions = &kEnemyRegions, .comes_back = true, .cell = character_cells::kPuff},
    {.kind = kPetalFace, .behaviour = Behaviour::EightWayWanderer, .regions = &kEnemyRegions, .cell = character_cells::kPetalFace},
    {.kind = kStoneBlock, .behaviour = Behaviour::Faller, .regions = &kEnemyRegions, .can_be_hurt = false, .cell = character_cells::kStoneBlock},
    {.kind = kScarecrow, .behaviour = Behaviour::Turret, .regions = &kEnemyRegions, .cell = character_cells::kScarecrow},
    {.kind = kEdgeSniper, .behaviour = Behaviour::EdgeSniper, .regions = &kEnemyRegions},  // never drawn
    {.kind = kFlyingFish, .behaviour = Behaviour::Crosser, .regions = &kEnemyRegions, .comes_back = true, .cell = character_cells::kFishTealLeft0},  // the teal fish's cells
    {.kind = 63, .regions = &kEnemyRegions},
    {.kind = 64, .regions = &kEnemyRegions},
    {.kind = 65, .regions = &kEnemyRegions},
    {.kind = 66, .regions = &kEnemyRegions},
    {.kind = 67, .regions = &kEnemyRegions},
    {.kind = 68, .regions = &kEnemyRegions},
    {.kind = kSpikyBall, .behaviour = Behaviour::Roller, .regions = &kEnemyRegions, .can_be_hurt = false, .cell = character_cells::kSpikyBall},
    {.kind = kCloudGirl, .behaviour = Behaviour::CloudRider, .regions = &kEnemyRegions, .cell = character_cells::kCloud},  // her cloud; she rides it in her own cells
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
    {.kind = kBread, .behaviour = Behaviour::Item, .cell = character_cells::kItemBread},
}};

// Of finds a row by position alone and never looks at its kind field, so a row out of place would
// quietly give one creature the facts of another. This compares each position with the number
// written there. Were row 63 deleted, position 63 would hold 64 and the answer would be false; two
// rows swapped or one entered twice fail the same way.
constexpr bool RowsInOrder() {
  // The loop runs over the array's full size, not over the rows written out. A list that is too
  // short still compiles, its tail filled with rows of kind 0, and those are caught here: with the
  // bread's row missing, position 100 would hold 0.
  for (std::size_t k = 0; k < kKinds.size(); ++k)
    if (kKinds[k].kind != static_cast<std::int32_t>(k)) return false;
  // Reached only when every position matched, which also means that no number is missing or used
  // twice.
  return true;
}
// Checked while compiling, so a misplaced row stops the build and Of needs no check of its own
// when the game runs. It has to stand below both the table and the function, since a constant
// expression can only use what is already defined.
static_assert(RowsInOrder(), "every kind has its row, at its own number");

// The play tick hands a slot to the characters' or the items' drawing by the
// kind's number range, and everything else to UpdateCreature, which runs the
// row's behaviour: the two must agree. Whatever acts in its tick can be struck.
constexpr bool ClassesAgree() {
  // Each row is judged by the number it carries, not by its position; the check above has already
  // made the two the same.
  for (const KindInfo& k : kKinds) {
    // Comparing the two answers with != tests both directions at once: a Character row outside
    // 1..24 fails, and so does a row inside 1..24 with another behaviour. If kLastCharacter were
    // raised to 25, the key's row would fail here, as its behaviour is Item while its number would
    // count as a character's.
    if ((k.behaviour == Behaviour::Character) != IsCharacter(k.kind)) return false;
    // The items are not one run of numbers: 25..27 and then the bread at 100, which IsItem names
    // separately. The wizard at 28 is false on both sides and passes.
    if ((k.behaviour == Behaviour::Item) != IsItem(k.kind)) return false;
    // Acting is defined by the three behaviours that do not act, so a new entry in Behaviour
    // counts as acting, and needs regions, unless it is added to this test.
    const bool acts = k.behaviour != Behaviour::None && k.behaviour != Behaviour::Character &&
                      k.behaviour != Behaviour::Item;
    // The rule runs one way only. A row that acts must have regions, but one with regions need not
    // act, as 38, 63..68 and 71..99 show. The pointer stays null for 0..27 and for the bread, so
    // code that follows it must test it first.
    if (acts && k.regions == nullptr) return false;
  }
  // Cells are not compared, so the edge sniper passes with a behaviour and regions but no picture.
  return true;
}
// Game::DrawEnemy relies on this agreement too: it turns characters and items away by number, so a
// Walker row numbered 20 would never be drawn there.
static_assert(ClassesAgree(), "characters and items by their numbers, creatures by their behaviour");

// A value that no spawn code or story placement makes.
constexpr KindInfo kNoKind{.kind = -1};

}  // namespace

// Hands out a reference to a constant row that lives as long as the program, so a caller may keep
// it. It stays with the kind asked for: when a slot's Kind changes, as when HitCreature turns a
// beaten enemy into bread, the new row has to be asked for again.
const KindInfo& Of(std::int32_t k) {
  // Both -1 and 101 get the one spare row, whose kind of -1 tells it apart from the empty slot's
  // 0. It has no behaviour, regions or picture, but can_be_hurt keeps its default of true, so only
  // the null regions mark it as never struck.
  if (k < 0 || k > kBread) return kNoKind;
  // The cast is sound only after the range test, because a negative kind would turn into a huge
  // index and operator[] does not check bounds. Of(100) reads the last row, the bread.
  return kKinds[static_cast<std::size_t>(k)];
}

}  // namespace miltea::kinds
