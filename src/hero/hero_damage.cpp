// Hits between the hero and the creatures: a creature's projectile or its body
// hurts the hero, his shots and his sword strike the creature. After a hurt
// the hero cannot be hurt again for the next nine ticks. The hit points show
// as sixteen segments in the status strip.
#include "creatures/kinds.h"
#include "hero/play_steps.h"
#include "pictures/sheet_cells.h"

namespace miltea::hero {

namespace {

bool Between(std::int32_t low, std::int32_t v, std::int32_t high) { return low < v && v < high; }

int ProjectileDamage(std::int32_t shot_kind) {
  switch (shot_kind) {
    case 3: return 5;
    case 4: return 4;
    case 5: return 2;
    case 6: return 3;
    case 7: return 5;
    default: return 1;
  }
}

void Hurt(Game& g, int damage) {
  g.Form1.oto3->Stop();
  g.Form1.oto6->Play();
  g.HeroHP -= damage;
  g.HurtTimer = 10;
}

void Strike(Game& g, int slot) {
  g.Cur = slot;
  g.HitCreature();
}

// The region is read afresh for every test: a hit may have moved the slot on
// (a boss that gives way to a character), and the tests go on with the row
// the slot's kind chose at the start.
void BodyContact(Game& g, int slot, const HitRegions& r) {
  const CreatureSlot& c = g.Creatures[slot];
  if (Between(c.Y + r.body_y0, g.HeroY, c.Y + r.body_y1) && Between(c.X + r.body_x0, g.HeroX, c.X + r.body_x1) &&
      g.HurtTimer == 0)
    Hurt(g, 1);
}

void ShotHits(Game& g, int slot, const HitRegions& r) {
  for (HeroShot& shot : g.HeroShots) {
    const CreatureSlot& c = g.Creatures[slot];
    if (shot.Dir > 0 && Between(c.Y + r.shot_y0, shot.Y, c.Y + r.shot_y1) &&
        Between(c.X + r.shot_x0, shot.X, c.X + r.shot_x1)) {
      shot.Dir = 0;
      Strike(g, slot);
    }
  }
}

// The blade reaches 44 pixels ahead of the hero; a creature exactly at HeroX
// is struck facing either way.
void SwordHit(Game& g, int slot, const HitRegions& r) {
  const CreatureSlot& c = g.Creatures[slot];
  if (g.SwordSwing != 1 || !Between(c.Y + r.sword_y0, g.HeroY, c.Y + r.sword_y1)) return;
  const bool reaches = (g.Facing == 1 && g.HeroX - 44 < c.X && c.X <= g.HeroX) ||
                       (g.Facing == 0 && c.X >= g.HeroX && c.X < g.HeroX + 44);
  if (reaches) Strike(g, slot);
}

}  // namespace

void TestHits(Game& g, int slot) {
  CreatureSlot& c = g.Creatures[slot];
  // Any slot's projectile, even one whose creature is gone. A creature whose
  // projectile hits is spared the hero's blows in this tick.
  if (g.HurtTimer == 0 && c.ShotKind > 0 && Between(g.HeroY - 8, c.ShotY, g.HeroY + 40) &&
      Between(g.HeroX - 8, c.ShotX, g.HeroX + 40)) {
    Hurt(g, ProjectileDamage(c.ShotKind));
    c.ShotKind = 0;
    return;
  }
  const HitRegions* regions = kinds::Of(c.Kind).regions;
  if (regions == nullptr) return;
  if (regions->body_first) {
    BodyContact(g, slot, *regions);
    ShotHits(g, slot, *regions);
    SwordHit(g, slot, *regions);
  } else {
    ShotHits(g, slot, *regions);
    SwordHit(g, slot, *regions);
    BodyContact(g, slot, *regions);
  }
}

}  // namespace miltea::hero

namespace miltea {

// The full bar in its frame, then the lost hit points in red from the right.
void Game::DrawHitPointBar() {
  if (HeroHP < 1) HeroHP = 0;
  constexpr SheetCell full = character_cells::kGaugeFull, red = character_cells::kGaugeLost;
  BitBlt(Form1.Image1.picture, 397, 334, full.w, full.h, Form2.Image3.picture, full.x, full.y, SRCCOPY);
  const int lost = 6 * (kFullHeroHP - HeroHP);
  if (lost > 0)
    BitBlt(Form1.Image1.picture, 399 + 6 * HeroHP, 336, lost, red.h, Form2.Image3.picture, red.x, red.y, SRCCOPY);
}

}  // namespace miltea
