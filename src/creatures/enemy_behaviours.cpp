// The ordinary enemies of the forest, one tick each, and the rules they share.
// Every chance is a draw of Random made exactly when the rule comes to it:
// a rule that is not reached draws nothing, so the order of the tests below
// is the order of the game's random numbers.
#include "creatures/kinds.h"
#include "creatures/enemy_behaviours.h"

#include "creatures/aim_shot.h"
#include "world/tile_codes.h"

namespace miltea::creatures {

CreatureSlot& Slot(Game& g) { return g.Creatures[g.Cur]; }

// Walkers also turn at the whole sheet row of the doors: its doors, the
// doorway and the two codes after it.
bool Blocking(int code) { return IsSolidCode(code) || TileSheetY(code) == TileSheetY(kDoorway); }

bool Floor(int code) { return IsSolidCode(code) || IsLadderCode(code); }

int ColumnAhead(Game& g) { return Slot(g).Dir == 0 ? g.TileCol - 1 : g.TileCol + 1; }

bool MustTurn(Game& g) {
  int c = ColumnAhead(g);
  return Blocking(TileAt(g, c, g.TileRow)) || !Floor(TileAt(g, c, g.TileRow + 1));
}

void EdgeTurn(Game& g) {
  if (MustTurn(g)) Slot(g).Dir = 1 - Slot(g).Dir;
}

void StepBy(Game& g, int n) {
  CreatureSlot& c = Slot(g);
  if (c.Dir == 0) c.X -= n;
  else if (c.Dir == 1) c.X += n;
}

namespace {

bool Aligned(const Game& g) { return g.ScratchA == 0; }

// The pellet both kinds of shot start with: from the creature's middle, nine ticks.
void LaunchPellet(CreatureSlot& c) {
  c.ShotKind = 1;
  c.ShotLife = 9;
  c.ShotX = c.X + 13;
  c.ShotY = c.Y + 13;
}

// Flying kinds wait off-screen, above the play area's right edge.
void Park(CreatureSlot& c) {
  c.X = 512;
  c.Y = -70;
}

// Phase 0 of the kinds that come and go: parked off-screen, each tick a
// 1-in-`odds` draw launches the creature (phase 1) and `launch` places it.
// False once it is under way, for the caller's own steps.
template <typename Launch>
bool ParkedUntilLaunched(Game& g, int odds, Launch launch) {
  CreatureSlot& c = Slot(g);
  if (c.Phase != 0) return false;
  Park(c);
  if (g.Random(odds) == 0) {
    c.Phase = 1;
    launch(c);
  }
  return true;
}

// A flyer enters at the side away from the hero: the left edge when he is in
// the right half, else the right edge.
void EnterAwayFromHero(Game& g) {
  CreatureSlot& c = Slot(g);
  if (g.HeroX > 255) {
    c.Dir = 1;
    c.X = -32;
  } else {
    c.Dir = 0;
    c.X = 512;
  }
}

// Sideways flight at 8 px; past either edge the flyer waits again.
void FlyAcross(CreatureSlot& c) {
  if (c.Dir == 1) {
    c.X += 8;
    if (c.X > 512) c.Phase = 0;
  } else {
    c.X -= 8;
    if (c.X < 0) c.Phase = 0;
  }
}

}  // namespace

void StraightShot(Game& g, int n) {
  CreatureSlot& c = Slot(g);
  if (c.ShotKind != 0) return;
  if (g.Random(n) != 0) return;
  LaunchPellet(c);
  c.ShotDX = c.Dir == 0 ? -16 : 16;
  c.ShotDY = 0;
}

bool AimedShot(Game& g, int n) {
  CreatureSlot& c = Slot(g);
  if (c.ShotKind != 0) return false;
  if (g.Random(n) != 0) return false;
  LaunchPellet(c);
  // Aimed from the creature's corner, not from the pellet's.
  ShotVelocity v = AimShot(c.X, c.Y, g.HeroX, g.HeroY);
  c.ShotDX = v.dx;
  c.ShotDY = v.dy;
  return true;
}

// Paces a ledge or a corridor; looks ahead only when on a column. The fast
// ones take two steps of 4 and may shoot between them.
void Walker(Game& g) {
  std::int32_t kind = Slot(g).Kind;
  if (Aligned(g)) EdgeTurn(g);
  if (kind == kinds::kRedSkull || kind == kinds::kYellowMouse) StraightShot(g, 20);
  if (kind == kinds::kCyanSkull || kind == kinds::kBrownMouse) {
    StepBy(g, 4);
    StraightShot(g, 10);
  }
  StepBy(g, 4);
}

// Turns only at solid tiles: floors, doors and the room's border do not stop
// a fish. The teal one fires only on a column.
void Swimmer(Game& g) {
  CreatureSlot& c = Slot(g);
  if (Aligned(g)) {
    if (IsSolidCode(TileAt(g, ColumnAhead(g), g.TileRow))) c.Dir = 1 - c.Dir;
    if (c.Kind == kinds::kTealFish) StraightShot(g, 15);
  }
  StepBy(g, 4);
}

void Crawler(Game& g) {
  if (Aligned(g)) EdgeTurn(g);
  AimedShot(g, 15);
  StepBy(g, 2);
}

// Every 8th (red) or 11th (magenta) tick a coin toss may turn the crab round,
// after its step, so an edge turn has already brought it back inside.
void Wanderer(Game& g) {
  CreatureSlot& c = Slot(g);
  const bool red = c.Kind == kinds::kRedCrab;
  if (Aligned(g)) EdgeTurn(g);
  StepBy(g, red ? 4 : 8);
  if (c.Phase == 0) {
    c.Phase = red ? 8 : 11;
    if (g.Random(2) == 0) c.Dir = 1 - c.Dir;
  }
  c.Phase -= 1;
  AimedShot(g, 15);
}

// Phase 0 waits; 1..20 is the wave, which goes up 31 px, down 62 and up 31
// again over 20 ticks. The launch tick already takes the first wave step.
void WaveFlyer(Game& g) {
  static constexpr int kWave[21] = {0,  -16, -8, -4, -2, -1, 1,  2,  4,  8, 16,
                                    16, 8,   4,  2,  1,  -1, -2, -4, -8, -16};
  CreatureSlot& c = Slot(g);
  const bool waiting = ParkedUntilLaunched(g, 30, [&](CreatureSlot& launched) {
    EnterAwayFromHero(g);
    launched.Y = 32 + 4 * g.Random(56);
  });
  if (!waiting) FlyAcross(c);
  if (c.Phase >= 1 && c.Phase <= 20) c.Y += kWave[c.Phase];
  if (c.Phase > 0) {
    c.Phase += 1;
    if (c.Phase == 21) c.Phase = 1;
  }
  if (c.Kind == kinds::kBlueGhost && c.Phase > 0) AimedShot(g, 15);
}

// Phase 0 waits off-screen; 1 flies across at 8 px, following the hero's
// height at 4. The blue and green birds turn back once they are 64 px past
// him. The launch tick only places the bird.
void Swooper(Game& g) {
  CreatureSlot& c = Slot(g);
  const bool waiting = ParkedUntilLaunched(g, 30, [&](CreatureSlot& launched) {
    EnterAwayFromHero(g);
    launched.Y = 4 * g.Random(72);
  });
  if (!waiting) {
    if (c.Kind == kinds::kBlueBird || c.Kind == kinds::kGreenBird) {
      if ((c.Dir == 0 && c.X + 64 < g.HeroX) || (c.Dir == 1 && c.X - 64 > g.HeroX)) c.Dir = 1 - c.Dir;
    }
    FlyAcross(c);
    if (c.Y < g.HeroY) c.Y += 4;
    else if (c.Y > g.HeroY) c.Y -= 4;
  }
  if (c.Phase >= 1 && c.Kind == kinds::kGreenBird) {
    // In the winged cat's room its pellets fly on until they leave the play area.
    if (AimedShot(g, 15) && g.Creatures[0].Kind == kinds::kWingedCat) c.ShotKind = 2;
  }
}

// Phase 0 on the ground, crouching: may shoot, may take off (turning first
// at a wall or a drop). In the air a jump of 8 ticks, 30 px up and down, one
// tile across.
void Hopper(Game& g) {
  CreatureSlot& c = Slot(g);
  if (c.Phase == 0) {
    c.Frame = 1 - c.Dir;
    StraightShot(g, 5);
    if (g.Random(10) == 0) {
      c.Phase = 1;
      EdgeTurn(g);
    }
    return;
  }
  c.Phase += 1;
  c.Frame = c.Dir;
  switch (c.Phase) {
    case 2: c.Y -= 16; break;
    case 3: c.Y -= 8; break;
    case 4: c.Y -= 4; break;
    case 5: c.Y -= 2; break;
    case 6: c.Y += 2; break;
    case 7: c.Y += 4; break;
    case 8: c.Y += 8; break;
    case 9:
      c.Y += 16;
      c.Phase = 0;  // landed
      break;
    default: break;
  }
  StepBy(g, 4);
}

// Walks like a walker until, on a column, the hero stands exactly at its
// height: then it faces him and rushes. A rush that meets a wall or a drop
// stops dead instead of turning. Phase 1 while charging.
void Charger(Game& g) {
  enum { kWalk = 0, kWalkTurned = 1, kCharge = 2, kBlocked = 3 };
  CreatureSlot& c = Slot(g);
  int m = c.Phase == 1 ? kCharge : kWalk;
  if (Aligned(g)) {
    if (c.Y == g.HeroY && c.X < g.HeroX) {
      m = kCharge;
      c.Dir = 1;
      c.Phase = 1;
    } else if (c.Y == g.HeroY && c.X > g.HeroX) {
      m = kCharge;
      c.Dir = 0;
      c.Phase = 1;
    } else {
      c.Phase = 0;
    }
    if (MustTurn(g)) {
      if (m == kCharge) {
        m = kBlocked;
      } else {
        c.Dir = 1 - c.Dir;
        m = kWalkTurned;
      }
    }
  }
  if (m < kCharge) StepBy(g, 4);
  if (m == kCharge) StepBy(g, c.Kind == kinds::kCyanBlobMan ? 8 : 16);
}

// Phase 0 waits; then it crosses the play area from the end away from the
// hero at 4 px, drifting sideways, with a new drift every 4 ticks. Frame is
// the drift (0 left, 1 right), Dir the way it goes (1 down, 0 up).
void Drifter(Game& g) {
  const bool waiting = ParkedUntilLaunched(g, 20, [&](CreatureSlot& launched) {
    if (g.HeroY > 160) {
      launched.Dir = 1;
      launched.Y = -32;
    } else {
      launched.Dir = 0;
      launched.Y = 288;
    }
    launched.X = 4 * g.Random(120);
  });
  if (waiting) return;
  CreatureSlot& c = Slot(g);
  if (c.Phase == 1) c.Frame = g.Random(2);
  c.Phase += 1;
  if (c.Phase == 5) c.Phase = 1;
  if (c.Frame == 0 && c.X > 0) c.X -= 4;
  else if (c.Frame == 1 && c.X < 480) c.X += 4;
  if (c.Dir == 1) {
    c.Y += 4;
    if (c.Y > 284) c.Phase = 0;
  } else {
    c.Y -= 4;
    if (c.Y < 0) c.Phase = 0;
  }
}

// Frame is the heading, 0 up and clockwise to 7 up-left; a new one every 8
// ticks. Tiles mean nothing to it; it keeps within 0..480 by 0..288.
void EightWayWanderer(Game& g) {
  CreatureSlot& c = Slot(g);
  if (c.Phase == 0) {
    c.Frame = g.Random(8);
    c.Phase = 8;
  }
  int h = c.Frame;
  if ((h == 0 || h == 1 || h == 7) && c.Y > 0) c.Y -= 8;
  if ((h == 3 || h == 4 || h == 5) && c.Y < 288) c.Y += 8;
  if ((h == 1 || h == 2 || h == 3) && c.X < 480) c.X += 8;
  if ((h == 5 || h == 6 || h == 7) && c.X > 0) c.X -= 8;
  c.Phase -= 1;
}

// Waits, then falls straight through everything from above the play area to
// its bottom, and waits again.
void Faller(Game& g) {
  const bool waiting = ParkedUntilLaunched(g, 20, [&](CreatureSlot& launched) {
    launched.Y = -32;
    launched.X = 4 * g.Random(120);
  });
  if (waiting) return;
  CreatureSlot& c = Slot(g);
  c.Y += 8;
  if (c.Y > 280) c.Phase = 0;
}

void Turret(Game& g) { AimedShot(g, 5); }

}  // namespace miltea::creatures
