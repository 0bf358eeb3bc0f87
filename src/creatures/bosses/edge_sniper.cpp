#include "creatures/bosses/edge_sniper.h"

#include "creatures/aim_shot.h"

namespace miltea::bosses {

// No chance test: it fires on every tick its pellet is gone, aimed from the
// pellet's own start.
void EdgeSniper(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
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

}  // namespace miltea::bosses
