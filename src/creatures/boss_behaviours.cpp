// The five bosses and the creatures that only their fights bring. The fights
// themselves are placed by the story and ended by HitCreature; here is only
// what each does in one tick.
#include "creatures/boss_behaviours.h"

#include "creatures/aim_shot.h"
#include "creatures/enemy_behaviours.h"

namespace miltea::creatures {

// Never walks, never shoots: it jumps to a random spot on its row every 16
// ticks, facing the hero. A jump that lands within 64 px of him is shown for
// one tick and tried again.
void Teleporter(Game& g) {
  CreatureSlot& c = Slot(g);
  c.Dir = c.X > g.HeroX ? 0 : 1;
  if (c.Phase == 0) {
    c.X = 64 + 8 * g.Random(41);
    c.Phase = 15;
    if (g.HeroX - 64 < c.X && c.X < g.HeroX + 64) c.Phase = 0;
  } else {
    c.Phase -= 1;
  }
}

// Flaps through three wing frames and flies 8 px per tick on one of eight
// headings (0 up, clockwise to 7 up-left), a new one every 8 ticks, kept in
// ShotY since the cat never shoots. Each axis stops at its own bound.
void EightWayFlyer(Game& g) {
  CreatureSlot& c = Slot(g);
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

// Patrols up and down the right side between heights 104 and 232 and now and
// then fires a bullet straight to the left.
void Gunner(Game& g) {
  CreatureSlot& c = Slot(g);
  if (c.Dir == 0) {
    c.Y += 8;
    if (c.Y > 224) c.Dir = 1;
  } else {
    c.Y -= 8;
    if (c.Y < 112) c.Dir = 0;
  }
  if (c.ShotKind == 0 && g.Random(20) == 0) {
    c.ShotKind = 3;
    c.ShotX = c.X;
    c.ShotY = c.Y + 24;
    c.ShotLife = 12;
  }
}

// Frame is the heading: 0 up-left, 1 up-right, 2 down-right, 3 down-left. The
// sides bounce first, then the top and bottom turn whatever heading the side
// left, so a corner sends the witch back the way it came. A bounce shows in
// the next move.
void DiagonalBouncer(Game& g) {
  CreatureSlot& c = Slot(g);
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

// A cycle of 163 ticks: up to height 64, where she follows the hero and throws
// lightning down at him; down to 192, where she rolls balls along the floor;
// and up again. On the way between the two heights she throws nothing, yet
// the chance is drawn all the same.
void CloudRider(Game& g) {
  CreatureSlot& c = Slot(g);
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

// Invisible and still; whenever its pellet is gone it fires another at the
// hero, from a random spot above the play area or from the side away from
// him, aimed from the pellet's own start.
void EdgeSniper(Game& g) {
  CreatureSlot& c = Slot(g);
  if (c.ShotKind != 0) return;
  c.ShotKind = 2;
  c.ShotLife = 9;
  if (g.Random(2) == 0) {
    c.ShotY = -8;
    c.ShotX = g.Random(512);
  } else {
    c.ShotY = g.Random(300);
    c.ShotX = g.HeroX > 256 ? -8 : 512;
  }
  ShotVelocity v = AimShot(c.ShotX, c.ShotY, g.HeroX, g.HeroY + 16);
  c.ShotDX = v.dx;
  c.ShotDY = v.dy;
}

// Keeps its lane and its direction: out at one edge, in again at the other.
// Phase 0 puts it at its starting edge without moving it that tick.
void Crosser(Game& g) {
  CreatureSlot& c = Slot(g);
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

// Rolls along its row at 16 px between 0 and 480, through tiles. Unlike the
// other kinds, Dir 0 rolls right.
void Roller(Game& g) {
  CreatureSlot& c = Slot(g);
  if (c.Dir == 0) {
    c.X += 16;
    if (c.X >= 480) c.Dir = 1;
  } else {
    c.X -= 16;
    if (c.X <= 0) c.Dir = 0;
  }
}

}  // namespace miltea::creatures
