/*
 * Fills the creature slots for the fight, moves and draws its fish, and clears the room once the
 * boss is beaten. Each behaviour works on slot Cur and keeps its state there: Dir is the way a
 * fish is going, and Phase tells Crosser when to begin its lane again.
 */
#include "creatures/bosses/giant_fish.h"

#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/fight_end.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "story/stages.h"

namespace miltea::bosses {

void PlaceGiantFishFight(Game& g) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kGiantFish;
  c[0].X = 416;
  c[0].Y = 128;
  c[0].HP = kGiantFishHP;
  for (int s = 1; s <= 6; ++s) {
    c[s].Kind = kinds::kFlyingFish;
    c[s].Y = 32 * s + 64;
    c[s].Dir = s % 2;
    c[s].X = 0;
  }
  for (int s = 7; s <= 10; ++s) c[s].Kind = kinds::kEdgeSniper;
}

// Between heights 104 and 232.
void Gunner(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  if (c.Dir == 0) {
    c.Y += 8;
    // Tested after the move, so the turn comes one step past the limit, at 232, and shows in the
    // next tick.
    if (c.Y > 224) c.Dir = 1;
  } else {
    c.Y -= 8;
    if (c.Y < 112) c.Dir = 0;
  }
  // The chance is drawn only while no bullet is out; swapping the tests would use up extra random
  // numbers.
  if (c.ShotKind == 0 && g.Random(20) == 0) {
    c.ShotKind = 3;
    c.ShotX = c.X;
    c.ShotY = c.Y + 24;
    c.ShotLife = 12;
  }
}

void DrawGiantFish(Game& g, const CreatureSlot& c) {
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(kinds::kGiantFish));
}

// Phase 0 puts it at its starting edge without moving it that tick.
void Crosser(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  // A round takes 70 ticks: one to place it, then 69 moves of 8 from 512 to -40.
  if (c.Phase == 0) {
    c.X = c.Dir == 0 ? 512 : -32;
    c.Phase = 1;
  } else if (c.Dir == 0) {
    c.X -= 8;
    if (c.X < -32) c.Phase = 0;
  } else {
    c.X += 8;
    if (c.X > 512) c.Phase = 0;
  }
}

// In the teal fish's cells; its Frame stays 0.
void DrawFlyingFish(Game& g, const CreatureSlot& c) {
  using namespace character_cells;
  const int facing_step = kFishTealRight0.x - kFishTealLeft0.x;
  const int frame_step = kFishTealLeft1.x - kFishTealLeft0.x;
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(kinds::kFlyingFish), facing_step * c.Dir + frame_step * c.Frame);
}

// The music turns before the doorway opens, unlike the other fights.
void GiantFishBeaten(Game& g) {
  g.StoryStage = stages::kGiantFishBeaten;
  EmptySlots(g, 0);
  BackToFieldMusic(g);
  OpenDoorway(g, 14, 1);
}

}  // namespace miltea::bosses
