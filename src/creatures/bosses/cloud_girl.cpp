#include "creatures/bosses/cloud_girl.h"

#include "creatures/aim_shot.h"
#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/fight_end.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"

namespace miltea::bosses {

void PlaceCloudGirlFight(Game& g, std::int32_t left_ball_dir, std::int32_t right_ball_dir) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kCloudGirl;
  c[0].HP = kCloudGirlHP;
  c[1].Kind = kinds::kSpikyBall;
  c[1].Y = 192;
  c[2].Kind = kinds::kSpikyBall;
  c[2].Y = 192;
  c[1].X = 64;
  c[1].Dir = left_ball_dir;
  c[2].X = 416;
  c[2].Dir = right_ball_dir;
}

// Up to height 64, where she follows the hero and throws lightning down at
// him; down to 192, where she rolls balls along the floor; and up again. On
// the way between the two heights she throws nothing, yet the chance is drawn
// all the same.
void CloudRider(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  const int x = c.X;
  if (c.Phase == 0) {
    if (c.Y > 64) c.Y -= 8;
    else c.Phase = 1;
  } else if (c.Phase <= 99) {
    c.Phase += 1;
    if (x < g.HeroX) c.X += 4;
    else if (x > g.HeroX) c.X -= 4;
  } else if (c.Phase == 100) {
    if (c.Y < 192) c.Y += 8;
    else c.Phase = 101;
  } else if (c.Phase <= 129) {
    c.Phase += 1;
  } else {
    c.Phase = 0;
  }
  c.Dir = c.X < g.HeroX ? 1 : 0;
  if (c.ShotKind != 0 || g.Random(15) != 0) return;
  if (c.Y == 192) {  // a ball along the floor
    c.ShotKind = 6;
    c.ShotX = c.X + 13;
    c.ShotY = c.Y + 13;
    c.ShotDY = 0;
    c.ShotLife = 10;
    c.ShotDX = c.Dir == 0 ? -16 : 16;
  } else if (c.Y == 64) {  // lightning; its picture follows her facing
    c.ShotKind = 7;
    c.ShotLife = c.Dir;
    c.ShotX = c.X + 13;
    c.ShotY = c.Y + 13;
    ShotVelocity v = AimShot(c.X, c.Y, g.HeroX, g.HeroY);
    c.ShotDX = v.dx;
    c.ShotDY = v.dy;
  }
}

// She rides in her own cells as a character, facing left or right.
void DrawCloudGirl(Game& g, const CreatureSlot& c) {
  using namespace character_cells;
  creatures::KindSprite(g, c.X - 16, c.Y + 22, kinds::Of(kinds::kCloudGirl));
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(kinds::kPinkHairedGirl), (kGirlPink3.x - kGirlPink0.x) * c.Dir);
}

// Along its row at 16 px between 0 and 480, through tiles. Unlike the other
// kinds, Dir 0 rolls right.
void Roller(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  if (c.Dir == 0) {
    c.X += 16;
    if (c.X >= 480) c.Dir = 1;
  } else {
    c.X -= 16;
    if (c.X <= 0) c.Dir = 0;
  }
}

// She stands on the floor, the hero faces her, and the first field tune waits
// at its start.
void CloudGirlBeaten(Game& g) {
  EmptySlots(g, 0);
  CreatureSlot& girl = g.Creatures[0];
  girl.Kind = kinds::kPinkHairedGirl;
  girl.X = 384;
  girl.Y = 192;
  g.MusicSwitched = 1;
  g.MusicNo = 0;
  g.Facing = 0;
  g.WalkFrame = 0;
  g.HeroX = 320;
  g.HeroY = 192;
  g.Form1.bgm3->Notify(false);
  g.Form1.bgm3->Stop();
  g.Form1.bgm1->Rewind();
  g.TileCol = 0;  // the ending's frame counter
  g.GameMode = gmEnding;
}

}  // namespace miltea::bosses
