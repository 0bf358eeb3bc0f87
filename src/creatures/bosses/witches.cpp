#include "creatures/bosses/witches.h"

#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/fight_end.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "story/stages.h"

namespace miltea::bosses {

void PlaceWitchFight(Game& g) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kBlueWitch;
  c[0].X = 96;
  c[0].Y = 96;
  c[0].HP = kWitchHP;
  c[0].Frame = 2;
  c[1].Kind = kinds::kRedWitch;
  c[1].X = 360;
  c[1].Y = 96;
  c[1].HP = kWitchHP;
  c[1].Frame = 0;
}

// Frame is the heading: 0 up-left, 1 up-right, 2 down-right, 3 down-left. The
// sides bounce first, then the top and bottom turn whatever heading the side
// left, so a corner sends the witch back the way it came. A bounce shows in
// the next move.
void DiagonalBouncer(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  const int h = c.Frame;
  switch (h) {
    case 0: c.Dir = 0; c.X -= 16; c.Y -= 8; break;
    case 1: c.Dir = 1; c.X += 16; c.Y -= 8; break;
    case 2: c.Dir = 1; c.X += 16; c.Y += 8; break;
    case 3: c.Dir = 0; c.X -= 16; c.Y += 8; break;
    default: break;
  }
  if (c.X < 32) c.Frame = h == 3 ? 2 : 1;
  else if (c.X > 424) c.Frame = h == 1 ? 0 : 3;
  if (c.Y < 32) c.Frame = c.Frame == 0 ? 3 : 2;
  else if (c.Y > 248) c.Frame = c.Frame == 2 ? 1 : 0;
  if (c.ShotKind == 0 && g.Random(10) == 0) {
    c.ShotKind = 4 + g.Random(2);  // a flame or a gem
    c.ShotDX = c.Dir == 0 ? -16 : 16;
    c.ShotDY = 0;
    c.ShotLife = 10;
    c.ShotX = c.X + 18;
    c.ShotY = c.Y + 14;
  }
}

// The two witches' cells lie apart by different steps for their facing.
void DrawWitch(Game& g, const CreatureSlot& c) {
  using namespace character_cells;
  const int facing_step =
      c.Kind == kinds::kBlueWitch ? kWitchBlueRight.x - kWitchBlueLeft.x : kWitchRedRight.x - kWitchRedLeft.x;
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(c.Kind), facing_step * c.Dir);
}

// A witch slot struck again in the tick of its defeat drops below 0, so
// "beaten" is 0 or less rather than exactly 0 (see doc/FIDELITY.md).
void WitchBeaten(Game& g, CreatureSlot& witch) {
  witch.Kind = kinds::kEmpty;
  if (g.Creatures[0].HP > 0 || g.Creatures[1].HP > 0) return;
  g.StoryStage = stages::kWitchesBeaten;
  EmptySlots(g, 0);
  OpenDoorway(g, 14, 8);
  BackToFieldMusic(g);
}

}  // namespace miltea::bosses
