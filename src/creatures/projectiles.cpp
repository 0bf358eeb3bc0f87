// Each creature slot's one projectile: moved, aged and drawn once per tick,
// right after the slot's creature, and put away when its time is up or it has
// left its area. It belongs to the slot, so it flies on after its creature is
// gone. Projectiles pass through tiles, creatures and the hero's shots; the
// play tick settles hits on the hero afterwards.
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"

namespace miltea {

namespace {

void Move(CreatureSlot& c) {
  c.ShotX += c.ShotDX;
  c.ShotY += c.ShotDY;
}

// The shot's picture through its mask, at ShotX, ShotY.
void Draw(Game& g, const CreatureSlot& c, const SheetCell& cell, int dx = 0) {
  creatures::Sprite(g, c.ShotX, c.ShotY, cell, dx);
}

void DrawPellet(Game& g, const CreatureSlot& c) { Draw(g, c, character_cells::kShotPellet); }

// ShotLife picks the bolt: 0 thrown facing left, 1 facing right.
void DrawBolt(Game& g, const CreatureSlot& c) {
  constexpr SheetCell left = character_cells::kShotLightningLeft, right = character_cells::kShotLightningRight;
  Draw(g, c, left, (right.x - left.x) * c.ShotLife);
}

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
      else Draw(*this, c, character_cells::kShotBullet);
      break;
    case 4:  // the witches' flame
      Move(c);
      Draw(*this, c, character_cells::kShotFlame);
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -10);
      break;
    case 5:  // the witches' gem, bending towards the hero's height
      Move(c);
      if (c.ShotY < 296) Draw(*this, c, character_cells::kShotGem);
      if (c.ShotY > HeroY) c.ShotDY -= 4;
      else if (c.ShotY < HeroY) c.ShotDY += 4;
      if (c.ShotX < -22 || c.ShotX > 512 || c.ShotY < -22 || c.ShotY > 290) c.ShotKind = 0;
      break;
    case 6:  // the cloud girl's ball; it shares the gem's mask
      Move(c);
      c.ShotLife -= 1;
      if (c.ShotLife < 1) End(c, -10);
      else Draw(*this, c, character_cells::kShotBall);
      break;
    case 7:  // the cloud girl's lightning: ShotLife is the picture, her facing at the throw
      Move(c);
      if (c.ShotY > 250) End(c, -30);
      DrawBolt(*this, c);
      break;
    default:
      break;
  }
}

}  // namespace miltea
