// Each creature slot's one projectile: moved, aged and drawn once per tick,
// right after the slot's creature, and put away when its time is up or it has
// left its area. It belongs to the slot, so it flies on after its creature is
// gone. Projectiles pass through tiles, creatures and the hero's shots; the
// play tick settles hits on the hero afterwards.
#include "shell/game.h"

namespace miltea {

namespace {

void Move(CreatureSlot& c) {
  c.ShotX += c.ShotDX;
  c.ShotY += c.ShotDY;
}

// The shot's picture through its mask, at ShotX, ShotY.
void Draw(Game& g, const CreatureSlot& c, int w, int h, int cell_x, int cell_y, int mask_x,
          int mask_y) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, c.ShotX, c.ShotY, w, h, sheet, mask_x, mask_y, SRCAND);
  BitBlt(screen, c.ShotX, c.ShotY, w, h, sheet, cell_x, cell_y, SRCPAINT);
}

void DrawPellet(Game& g, const CreatureSlot& c) { Draw(g, c, 8, 8, 355, 51, 771, 51); }

// Put away, parked off the play area.
void End(CreatureSlot& c, std::int32_t park) {
  c.ShotKind = 0;
  c.ShotX = park;
  c.ShotY = park;
}

}  // namespace

void Game::UpdateShot() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  CreatureSlot& c = Creatures[Cur];
  switch (c.ShotKind) {
    case 1:  // pellet: straight or aimed, for ShotLife ticks; lost below the floor
      Move(c);
      DrawPellet(*this, c);
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -10);
      if (c.ShotY > 300) c.ShotKind = 0;
      break;
    case 2:  // the sniper's and the boss-room birds' pellet: flies until off the screen
      Move(c);
      DrawPellet(*this, c);
      if (c.ShotY > 300 || c.ShotX < 0 || c.ShotX > 512 || c.ShotY < 0) End(c, -10);
      break;
    case 3:  // the giant fish's bullet: always to the left
      c.ShotX -= 16;
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -30);
      else Draw(*this, c, 22, 10, 327, 49, 742, 49);
      break;
    case 4:  // the witches' flame
      Move(c);
      Draw(*this, c, 17, 12, 362, 399, 776, 404);
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -10);
      break;
    case 5:  // the witches' gem, bending towards the hero's height
      Move(c);
      if (c.ShotY < 296) Draw(*this, c, 22, 22, 380, 394, 794, 399);
      if (c.ShotY > HeroY) c.ShotDY -= 4;
      else if (c.ShotY < HeroY) c.ShotDY += 4;
      if (c.ShotX < -22 || c.ShotX > 512 || c.ShotY < -22 || c.ShotY > 290) c.ShotKind = 0;
      break;
    case 6:  // the cloud girl's ball; it shares the gem's mask
      Move(c);
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -10);
      else Draw(*this, c, 22, 22, 248, 471, 794, 399);
      break;
    case 7:  // the cloud girl's lightning: ShotLife is the picture, her facing at the throw
      Move(c);
      if (c.ShotY > 250) End(c, -30);
      Draw(*this, c, 23, 26, 137 + 25 * c.ShotLife, 472, 552 + 25 * c.ShotLife, 472);
      break;
    default:
      break;
  }
}

}  // namespace miltea
