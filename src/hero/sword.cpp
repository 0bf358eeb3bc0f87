// The sword: one swing per tick at most, and with a held key every second
// tick. The Fire and the Light sword throw a shot with each swing; shots take
// the 17 slots of HeroShots in turn.
#include "hero/play_steps.h"
#include "pictures/sheet_cells.h"

namespace miltea::hero {

namespace {

void Swing(Game& g) {
  if (g.Facing == 2 || g.SwordNo <= 0 || g.SwordSwing != 0 || !controls::Sword(g)) {
    g.SwordSwing = 0;
    return;
  }
  g.Form1.oto3->Play();
  g.SwordSwing = 1;
  if (g.SwordNo <= 1) return;
  HeroShot& shot = g.HeroShots[g.NextShot];
  shot.Dir = g.Facing + 1;
  shot.Y = g.HeroY + 17 - 3 * (g.SwordNo - 2);  // the light ring is larger than the fire ball
  shot.Age = 0;
  shot.X = g.Facing == 1 ? g.HeroX - 14 : g.HeroX + 39;
  g.NextShot += 1;
  if (g.NextShot == kHeroShotSlots) g.NextShot = 0;
}

// A shot is drawn where it is and then moved on, so the hits of this tick
// find it 16 pixels further. A fire ball burns out after 8 pictures; a light
// ring flies to the edge of the play area.
void Fly(Game& g, HeroShot& shot) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  if (g.SwordNo == 2) {
    constexpr SheetCell fire = character_cells::kHeroShotFire;
    BitBlt(screen, shot.X, shot.Y, fire.w, fire.h, sheet, fire.mask_x, fire.mask_y, SRCAND);
    BitBlt(screen, shot.X, shot.Y, fire.w, fire.h, sheet, fire.x, fire.y, SRCPAINT);
    shot.Age += 1;
    if (shot.Age == 8) shot.Dir = 0;
  } else if (g.SwordNo == 3) {
    constexpr SheetCell ring = character_cells::kHeroShotLight;
    BitBlt(screen, shot.X, shot.Y, ring.w, ring.h, sheet, ring.mask_x, ring.mask_y, SRCAND);
    BitBlt(screen, shot.X, shot.Y, ring.w, ring.h, sheet, ring.x, ring.y, SRCPAINT);
  }
  if (shot.Dir == 2) {
    shot.X -= 16;
    if (shot.X < 0) shot.Dir = 0;
  } else {
    shot.X += 16;
    if (shot.X > 512) shot.Dir = 0;
  }
}

}  // namespace

void SwingSwordAndFlyShots(Game& g) {
  Swing(g);
  for (HeroShot& shot : g.HeroShots)
    if (shot.Dir > 0) Fly(g, shot);
}

}  // namespace miltea::hero
