#include "creatures/bosses/winged_cat.h"

#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/fight_end.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "story/stages.h"

namespace miltea::bosses {

void PlaceWingedCatFight(Game& g) {
  auto& c = g.Creatures;
  for (int s = 1; s <= 2; ++s) c[s].Kind = kinds::kGreyBird;
  for (int s = 3; s <= 5; ++s) c[s].Kind = kinds::kBlueBird;
  for (int s = 6; s <= 10; ++s) c[s].Kind = kinds::kGreenBird;
  c[0].Kind = kinds::kWingedCat;
  c[0].X = 256;
  c[0].Y = 128;
  c[0].HP = kWingedCatHP;
}

// Headings run 0 up, clockwise to 7 up-left, kept in ShotY since the cat never
// shoots. Each axis stops at its own bound.
void EightWayFlyer(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  c.Frame = (c.Frame + 1) % 3;
  c.Dir = c.X > g.HeroX ? 1 : 0;
  if (c.Phase == 0) {
    c.ShotY = g.Random(8);
    c.Phase = 8;
  }
  const int h = c.ShotY;
  const bool up = h == 0 || h == 1 || h == 7;
  const bool down = h == 3 || h == 4 || h == 5;
  const bool right = h == 1 || h == 2 || h == 3;
  const bool left = h == 5 || h == 6 || h == 7;
  if (up && c.Y > 32) c.Y -= 8;
  if (down && c.Y < 256) c.Y += 8;
  if (right && c.X < 448) c.X += 8;
  if (left && c.X > 32) c.X -= 8;
  c.Phase -= 1;
}

// The cat closes its eyes on 3 ticks of every 10: its blink counter runs
// 0..9, and on 0, 1 and 2 an eyelid cell is laid over its eyes.
void DrawWingedCat(Game& g, CreatureSlot& c) {
  c.ShotLife += 1;
  if (c.ShotLife == 10) c.ShotLife = 0;
  using namespace character_cells;
  const int frame_step = kWcatRight1.x - kWcatRight0.x;
  const int facing_step = kWcatLeft0.x - kWcatRight0.x;
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(kinds::kWingedCat), frame_step * c.Frame + facing_step * c.Dir);
  if (c.ShotLife < 0 || c.ShotLife > 2) return;
  const bool shut = c.ShotLife == 1;
  const bool facing_right = c.Dir == 0;
  const SheetCell& lid = facing_right ? (shut ? kWcatLidRightShut : kWcatLidRightHalf)
                                      : (shut ? kWcatLidLeftShut : kWcatLidLeftHalf);
  const int at_x = c.X + (facing_right ? 22 : 11);
  BitBlt(g.Form1.Image1.picture, at_x, c.Y + 8, lid.w, lid.h, g.Form2.Image3.picture, lid.x, lid.y, SRCCOPY);
}

void WingedCatBeaten(Game& g) {
  g.StoryStage = stages::kWingedCatBeaten;
  EmptySlots(g, 0);
  OpenDoorway(g, 8, 2);
  BackToFieldMusic(g);
}

}  // namespace miltea::bosses
