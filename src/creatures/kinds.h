// The creature kinds: their names (the numbers the creature table, the map's
// spawn codes and the story's placements all use), which kind a spawn code of
// the map makes, and the table of what each kind is (kinds::Of). Ranges say
// what a kind is (character, item, enemy); single names are the kinds the code
// picks out.
#pragma once

#include <cstdint>

#include "creatures/hit_regions.h"
#include "pictures/sheet_cell.h"

namespace miltea::kinds {

inline constexpr std::int32_t kEmpty = 0;

// Characters stand still and talk.
inline constexpr std::int32_t kFirstCharacter = 1, kLastCharacter = 24;
inline constexpr std::int32_t kBrownHairedGirlThirdPose = 3;  // as she stands at the shrine
inline constexpr std::int32_t kPinkHairedGirl = 5;          // her first pose
inline constexpr std::int32_t kPinkHairedGirlRight = 8;     // her last pose, facing right
inline constexpr std::int32_t kSavePoint = 9;
inline constexpr std::int32_t kStatue = 14;
inline constexpr std::int32_t kHoodedFigureLeft = 23;       // the wizard as a character
inline constexpr std::int32_t kHoodedFigureRight = 24;

// Items lie on the floor until touched.
inline constexpr std::int32_t kKey = 25;
inline constexpr std::int32_t kBell = 26;
inline constexpr std::int32_t kHerb = 27;
inline constexpr std::int32_t kBread = 100;  // dropped by a beaten enemy

// The five bosses.
inline constexpr std::int32_t kWizard = 28;
inline constexpr std::int32_t kWingedCat = 29;
inline constexpr std::int32_t kGiantFish = 30;
inline constexpr std::int32_t kBlueWitch = 31;
inline constexpr std::int32_t kRedWitch = 32;
inline constexpr std::int32_t kCloudGirl = 70;

// The ordinary enemies.
inline constexpr std::int32_t kFirstEnemy = 33, kLastEnemy = 60;
inline constexpr std::int32_t kGreenSkull = 33, kRedSkull = 34, kCyanSkull = 35;
inline constexpr std::int32_t kOliveFish = 36, kTealFish = 37;
inline constexpr std::int32_t kNothing = 38;  // invisible, stands still
inline constexpr std::int32_t kGreenMouse = 39, kYellowMouse = 40, kBrownMouse = 41;
inline constexpr std::int32_t kTanSnail = 42, kYellowSnail = 43;
inline constexpr std::int32_t kRedCrab = 44, kMagentaCrab = 47;
inline constexpr std::int32_t kGreyGhost = 45, kBlueGhost = 46;
inline constexpr std::int32_t kGreyBird = 48, kBlueBird = 49, kGreenBird = 50;
inline constexpr std::int32_t kGreenFrog = 51, kOliveFrog = 52, kOrangeFrog = 53;
inline constexpr std::int32_t kCyanBlobMan = 54, kBlueBlobMan = 55, kDarkBlueBlobMan = 56;
inline constexpr std::int32_t kDandelionPuff = 57;
inline constexpr std::int32_t kPetalFace = 58;
inline constexpr std::int32_t kStoneBlock = 59;
inline constexpr std::int32_t kScarecrow = 60;

// The creatures of the boss fights.
inline constexpr std::int32_t kEdgeSniper = 61;   // invisible, fires from the room's edges
inline constexpr std::int32_t kFlyingFish = 62;
inline constexpr std::int32_t kSpikyBall = 69;

// The last kind a slot's operation runs for; above it only the bread.
inline constexpr std::int32_t kLastCreature = 99;

inline constexpr bool IsCharacter(std::int32_t k) { return k >= kFirstCharacter && k <= kLastCharacter; }
inline constexpr bool IsItem(std::int32_t k) { return (k >= kKey && k <= kHerb) || k == kBread; }

// What a kind does in its tick. Characters and items have no tick: they are
// drawn, talked to and picked up.
enum class Behaviour : std::uint8_t {
  None,  // stands still, unseen: the empty slot and the kinds with no creature
  Character,
  Item,
  // the ordinary enemies
  Walker, Swimmer, Crawler, Wanderer, WaveFlyer, Swooper, Hopper, Charger,
  Drifter, EightWayWanderer, Faller, Turret,
  // the bosses and the creatures of their fights
  Teleporter, EightWayFlyer, Gunner, DiagonalBouncer, CloudRider, EdgeSniper, Crosser, Roller,
};

// The cell of a kind that is never drawn.
inline constexpr SheetCell kNoCell{-1, -1, 0, 0, -1, -1};

// One kind: everything about it that is a fact rather than a rule. A kind's
// cell on the character sheet is its first one (facing left, frame 0, for
// most); the drawing adds the offsets of facing and frame.
struct KindInfo {
  std::int32_t kind;                    // its own number, which indexes the table
  Behaviour behaviour = Behaviour::None;
  std::int32_t spawn_hp = 1;            // made by the map's spawn layer; a fight gives its boss its own
  const HitRegions* regions = nullptr;  // none: never touches the hero, never struck
  bool can_be_hurt = true;
  bool comes_back = false;              // beaten, it only goes back to wait and comes again
  SheetCell cell = kNoCell;             // its colour cell and the mask drawn under it
  constexpr bool Drawn() const { return cell.x >= 0; }
};

// The row of kind k: kinds 0..100. Any other value, which no spawn code or
// story placement makes, reads as a kind that does nothing and is never hit.
const KindInfo& Of(std::int32_t k);

}  // namespace miltea::kinds

namespace miltea {

// Kind made by spawn code u (1..199) when a room is entered; 0 for codes
// between the kind ranges, which still use up a creature slot.
std::int32_t KindOfSpawnCode(int u);

// Spawn codes 78..80 are the key, the bell and the herb: collectable items
// that the map's registry of special tiles remembers once taken.
inline constexpr bool IsItemSpawnCode(int u) { return u >= 78 && u <= 80; }

}  // namespace miltea
