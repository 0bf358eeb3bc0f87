// EnterRoom: makes (RoomX, RoomY) the current room. It brings the room's tiles
// up to date with the story and the doors opened so far, paints them once into
// the room background (Form2.Image2), and fills the creature table from the
// spawn layer and the story's boss placements. Nothing reaches the screen
// here: the next play tick copies the background and draws the creatures.
#include "creatures/bosses/cloud_girl.h"
#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/bosses/wizard.h"
#include "creatures/kinds.h"
#include "shell/game.h"
#include "story/stages.h"
#include "world/tile_codes.h"

namespace miltea {

namespace {

// The story's changes to single tiles; the first matching row writes its cell
// for good. The cells of (6, 0), (2, 10) and (0, 2) are where a doorway opens
// when the room's boss is beaten; until then they show plain scenery.
struct TileOverride {
  int room_x, room_y;
  bool (*when)(std::int32_t stage);
  int col, row;
  std::uint8_t code;
};
constexpr TileOverride kTileOverrides[] = {
    {4, 2, [](std::int32_t s) { return s < stages::kFireSwordGiven; }, 13, 8, 9},  // the bramble bars the way
    {4, 2, [](std::int32_t s) { return s >= stages::kFireSwordGiven; }, 13, 8, 1},
    {6, 0, [](std::int32_t s) { return s < stages::kWingedCatBeaten; }, 8, 2, 0},
    {2, 10, [](std::int32_t s) { return s < stages::kGiantFishBeaten; }, 14, 1, 71},
    {4, 0, [](std::int32_t s) { return s >= stages::kLightSwordGiven; }, 12, 8, kDoorway},
    {0, 2, [](std::int32_t s) { return s == stages::kWitchFight; }, 14, 8, 65},
};

void ApplyTileOverride(Game& g) {
  for (const TileOverride& o : kTileOverrides) {
    if (o.room_x != g.RoomX || o.room_y != g.RoomY || !o.when(g.StoryStage)) continue;
    g.TileLayer.Set(g.RoomX, g.RoomY, o.col, o.row, o.code);
    return;
  }
}

bool IsRegisteredAt(const SpecialTile& e, const Game& g, int col, int row) {
  return e.RoomX == g.RoomX && e.RoomY == g.RoomY && e.Col == col && e.Row == row;
}

// Every slot empty, each facing a random way (one draw per slot, in order).
// The projectile's position and speed stay: only ShotKind says one flies.
void ClearCreatures(Game& g) {
  for (CreatureSlot& c : g.Creatures) {
    c.Kind = 0;
    c.X = 0;
    c.Y = 0;
    c.Dir = g.Random(2);
    c.Frame = 0;
    c.Phase = 0;
    c.HP = 1;
    c.ShotKind = 0;
    c.ShotLife = 0;
    c.Spare = 0;
  }
}

// Paints the room into the background picture, first turning the door cells
// whose registry entry says "opened" into what an opened door leaves behind:
// after a reload of the map and a saved game, that is how doors come back open.
void PaintTiles(Game& g) {
  for (int row = 0; row < WorldLayer::kRows; ++row)
    for (int col = 0; col < WorldLayer::kCols; ++col) {
      for (int j = 0; j < kSpecialTiles; ++j) {
        if (!IsRegisteredAt(g.SpecialTiles[j], g, col, row) || g.SpecialState[j] != 0) continue;
        int t = g.TileLayer.At(g.RoomX, g.RoomY, col, row);
        if (IsDoorCode(t)) g.TileLayer.Set(g.RoomX, g.RoomY, col, row, static_cast<std::uint8_t>(OpenedDoorCode(t)));
      }
      int t = g.TileLayer.At(g.RoomX, g.RoomY, col, row);
      BitBlt(g.Form2.Image2.picture, 32 * col, 32 * row, 32, 32, g.Form2.Image4.picture, TileSheetX(t),
             TileSheetY(t), SRCCOPY);
    }
}

// Fills slots 0, 1, 2... in reading order of the room's spawn cells. A taken
// item spawns nothing and uses no slot; a code between the kind ranges uses a
// slot that stays empty. The table has 11 slots: codes beyond the 11th are
// ignored (the map loader has warned about such a room). Step is the next
// free slot.
void SpawnCreatures(Game& g) {
  g.Step = 0;
  for (int row = 0; row < WorldLayer::kRows; ++row)
    for (int col = 0; col < WorldLayer::kCols; ++col) {
      int u = g.SpawnLayer.At(g.RoomX, g.RoomY, col, row);
      for (int j = 0; j < kSpecialTiles; ++j) {
        if (!IsRegisteredAt(g.SpecialTiles[j], g, col, row) || g.SpecialState[j] != 0) continue;
        if (g.Step < kCreatureSlots) g.Creatures[g.Step].Kind = 0;
        u = 0;
      }
      if (u < 1 || u > 199 || g.Step >= kCreatureSlots) continue;
      CreatureSlot& c = g.Creatures[g.Step];
      c.X = 32 * col;
      c.Y = 32 * row;
      c.Kind = KindOfSpawnCode(u);
      c.HP = kinds::Of(c.Kind).spawn_hp;
      g.Step += 1;
    }
}

// The story's placements of bosses, their minions and a few characters; the
// first row for the room and stage applies. Columns a row does not name keep
// what the spawn layer gave them.
void PlaceStoryCreatures(Game& g) {
  auto& c = g.Creatures;
  const std::int32_t stage = g.StoryStage;
  auto in = [&](int x, int y) { return g.RoomX == x && g.RoomY == y; };

  if (in(4, 2) && stage == stages::kWizardFight) {  // the wizard, his snipers and falling stones
    bosses::PlaceWizardFight(g);
  } else if (in(3, 4) && stage > stages::kWizardFight) {
    c[5].Kind = kinds::kEmpty;
  } else if (in(6, 0) && stage == stages::kWingedCatFight) {  // the winged cat and its birds
    bosses::PlaceWingedCatFight(g);
  } else if (in(2, 10) && stage == stages::kGiantFishFight) {  // the giant fish, flying fish in six lanes, snipers
    bosses::PlaceGiantFishFight(g);
  } else if (in(3, 0) && stage > stages::kHerbCarriedOut) {
    c[1].Kind = kinds::kBrownHairedGirlThirdPose;
    c[1].X = 448;
    c[1].Y = 256;
  } else if (in(4, 0) && stage > stages::kHerbCarriedOut) {
    c[0].Kind = kinds::kHoodedFigureLeft;
    c[0].X = 288;
    c[0].Y = 256;
  } else if (in(3, 1) && stage > stages::kHerbCarriedOut) {
    c[0].Kind = kinds::kEmpty;
  } else if (in(4, 2) && stage > stages::kHerbCarriedOut) {
    c[0].Kind = kinds::kEmpty;
  } else if (in(0, 2) && stage == stages::kWitchFight) {  // the two witches
    bosses::PlaceWitchFight(g);
  } else if (in(3, 8) && stage == stages::kCloudGirlFight) {  // the last fight: the girl on her cloud, two spiky balls
    bosses::PlaceCloudGirlFight(g, 0, 1);
  }
}

// A sound map walls the world in. Should a crossing still lead off the 7x13
// grid, it is refused: the hero stays at the edge he tried to cross and the
// room stays as it is.
bool RefuseLeavingTheWorld(Game& g) {
  bool refused = false;
  if (g.RoomX < 0) {
    g.RoomX = 0;
    g.HeroX = 0;
    refused = true;
  } else if (g.RoomX >= WorldLayer::kRoomsX) {
    g.RoomX = WorldLayer::kRoomsX - 1;
    g.HeroX = 480;
    refused = true;
  }
  if (g.RoomY < 0) {
    g.RoomY = 0;
    g.HeroY = 0;
    refused = true;
  } else if (g.RoomY >= WorldLayer::kRoomsY) {
    g.RoomY = WorldLayer::kRoomsY - 1;
    g.HeroY = 288;
    refused = true;
  }
  return refused;
}

}  // namespace

void Game::EnterRoom() {
  if (RefuseLeavingTheWorld(*this)) return;
  PauseLatch = 0;
  ApplyTileOverride(*this);
  ClearCreatures(*this);
  for (HeroShot& s : HeroShots) s.Dir = 0;
  PaintTiles(*this);
  SpawnCreatures(*this);
  PlaceStoryCreatures(*this);
}

}  // namespace miltea
