// How the hero moves through the tiles: one direction key a tick, then gravity,
// water and the jump. There is no velocity: every move is 8 or 16 pixels, and
// a move into a wall is simply taken back in the same tick.
#include <utility>

#include "creatures/kinds.h"
#include "hero/play_steps.h"

namespace miltea::hero {

namespace {

constexpr int kRightmostX = 480;  // the hero's cell is 32 wide in a 512 play area
constexpr int kLowestY = 288;     // and 32 high in a 320 one

// Leaves the room through an edge: the neighbouring room becomes the current
// one with the hero at the given place, and the tick is over. The world is 7
// rooms wide and 13 high; at its rim there is no room to go to, and the
// caller keeps the hero in this one (false; see doc/FIDELITY.md).
bool HasRoom(const Game& g, int room_dx, int room_dy) {
  const std::int32_t room_x = g.RoomX + room_dx;
  const std::int32_t room_y = g.RoomY + room_dy;
  return room_x >= 0 && room_x < WorldLayer::kRoomsX && room_y >= 0 && room_y < WorldLayer::kRoomsY;
}

bool CrossEdge(Game& g, int room_dx, int room_dy, std::int32_t hero_x, std::int32_t hero_y) {
  if (!HasRoom(g, room_dx, room_dy)) return false;
  g.RoomX += room_dx;
  g.RoomY += room_dy;
  g.HeroX = hero_x;
  g.HeroY = hero_y;
  g.EnterRoom();
  return true;
}

void FlipWalkFrame(Game& g) { g.WalkFrame ^= 1; }

// Left and Right: the door test looks at the column the hero's leading edge
// was in before the step (his own column going left, the next one going
// right); the wall test only when he stood aligned.
bool WalkSideways(Game& g, int dx) {
  const bool left = dx < 0;
  g.HeroX += dx;
  g.Facing = left ? 1 : 0;
  FlipWalkFrame(g);
  if (left ? g.HeroX < 0 : g.HeroX > kRightmostX) {
    if (CrossEdge(g, left ? -1 : 1, 0, left ? kRightmostX : 0, g.HeroY)) return true;
    g.HeroX -= dx;  // the rim of the world stops him like a wall
    FlipWalkFrame(g);
    return false;
  }
  const int ahead = left ? g.Step : g.Step + 1;
  if (IsDoorCode(TileAt(g, ahead, g.Cursor))) {
    g.HeroX -= dx;
    FlipWalkFrame(g);
    SpendKeyOnDoor(g);
    return false;
  }
  const int wall = left ? g.Step - 1 : g.Step + 1;
  if (g.ScratchA == 0 && (Solid(g, wall, g.Cursor) || (g.ScratchB == 1 && Solid(g, wall, g.Cursor + 1)))) {
    g.HeroX -= dx;
    FlipWalkFrame(g);
  }
  return false;
}

// The first character (kinds 1..24) standing at the hero's height and within
// 24 pixels of him, or -1.
int CharacterBeside(const Game& g) {
  for (int slot = 0; slot < kCreatureSlots; ++slot) {
    const CreatureSlot& c = g.Creatures[slot];
    if (kinds::IsCharacter(c.Kind) && c.Y == g.HeroY && c.X > g.HeroX - 24 && c.X < g.HeroX + 24)
      return slot;
  }
  return -1;
}

bool DoorwayAt(const Game& g, int col) { return TileAt(g, col, g.Cursor) == kDoorway; }
bool LadderAt(const Game& g, int col) {
  return Ladder(g, col, g.Cursor) || (g.ScratchB == 1 && Ladder(g, col, g.Cursor + 1));
}

// The forgiving doorways assist: walking goes 8 pixels a tick, so a hero
// reaching a doorway or a ladder mostly stops straddling its column, where
// the game's Up does nothing. With the assist on, a column he overlaps by at
// least half that `fits` takes him: he is set on it, and Up then goes on as
// if he had stood there. At exactly half of each, the column he faces comes
// first. He only leaves cells he was already in, so no wall can be crossed
// (see doc/FIDELITY.md).
bool StepOntoColumn(Game& g, bool (*fits)(const Game&, int)) {
  if (g.ScratchA == 0 || !g.PlayerAssists.forgiving_doorways) return false;
  const int overlap_right = g.HeroX % 32;  // 8, 16 or 24 pixels into column Step + 1
  int candidates[2] = {-1, -1};
  if (overlap_right <= 16) candidates[0] = g.Step;
  if (overlap_right >= 16) candidates[1] = g.Step + 1;
  if (g.Facing == 0) std::swap(candidates[0], candidates[1]);
  for (int col : candidates) {
    if (col < 0 || !fits(g, col)) continue;
    g.HeroX = col * 32;
    TakeHeroSnapshot(g);
    return true;
  }
  return false;
}

// Up: a doorway first, then a character to talk to, then a ladder.
bool PressUp(Game& g) {
  StepOntoColumn(g, DoorwayAt);
  if (g.ScratchA == 0 && DoorwayAt(g, g.Step)) {
    g.ChangeRoom();
    return true;
  }
  if (int slot = CharacterBeside(g); slot >= 0) {
    g.MsgNo = 1;
    g.Cur = slot;
    g.TouchCreature();
    return true;
  }
  StepOntoColumn(g, LadderAt);
  if (g.ScratchA != 0) return false;
  if (!LadderAt(g, g.Step)) return false;
  g.HeroY -= 8;
  g.Facing = 2;
  FlipWalkFrame(g);
  if (g.HeroY < 0) {
    if (CrossEdge(g, 0, -1, g.HeroX, kLowestY)) return true;
    g.HeroY += 8;
    FlipWalkFrame(g);
    return false;
  }
  if (g.ScratchB == 0 && Solid(g, g.Step, g.Cursor - 1)) {
    g.HeroY += 8;
    FlipWalkFrame(g);
  }
  return false;
}

// Down: on a ladder, above one, or half-way below the top of one.
bool PressDown(Game& g) {
  if (g.ScratchA != 0) return false;
  if (!Ladder(g, g.Step, g.Cursor) && !Ladder(g, g.Step, g.Cursor + 1) &&
      !(g.ScratchB == 1 && Ladder(g, g.Step, g.Cursor - 1)))
    return false;
  g.HeroY += 8;
  g.Facing = 2;
  FlipWalkFrame(g);
  if (g.HeroY > kLowestY) {
    if (CrossEdge(g, 0, 1, g.HeroX, 0)) return true;
    g.HeroY -= 8;
    FlipWalkFrame(g);
    return false;
  }
  if (g.ScratchB == 0 && Solid(g, g.Step, g.Cursor + 1)) {
    g.HeroY -= 8;
    FlipWalkFrame(g);
  }
  return false;
}

// A cell the hero stands on: solid ground or a ladder.
bool Bears(const Game& g, int col, int row) {
  const int code = TileAt(g, col, row);
  return IsSolidCode(code) || IsLadderCode(code);
}

// Gravity: a hero with nothing under him and no ladder in his own cells falls
// 16 pixels, and lands on the grid when the fall takes him 8 pixels into
// ground or a ladder.
void FallUnlessSupported(Game& g) {
  const bool straddles = g.ScratchA == 1;
  const bool supported = Bears(g, g.Step, g.Cursor + 1) || (straddles && Bears(g, g.Step + 1, g.Cursor + 1)) ||
                         Ladder(g, g.Step, g.Cursor) || (straddles && Ladder(g, g.Step + 1, g.Cursor));
  if (supported) {
    if (g.JumpState == 1) g.JumpState = 0;
    return;
  }
  if (g.JumpState >= 2) return;  // the jump carries him
  g.JumpState = 1;
  g.HeroY += 16;
  const int below = g.HeroY / 32 + 1;
  if (g.HeroY % 32 > 0 && (Bears(g, g.Step, below) || (straddles && Bears(g, g.Step + 1, below)))) {
    g.HeroY -= 8;
    g.JumpState = 10;
  }
}

// In water the fall becomes a sink of 8, Up swims, and a jump is cut short.
void Swim(Game& g) {
  const bool straddles = g.ScratchA == 1;
  if (!IsWaterCode(TileAt(g, g.Step, g.Cursor)) || (straddles && TileAt(g, g.Step + 1, g.Cursor) < 197)) return;
  if (g.JumpState >= 1 && g.JumpState <= 9) g.HeroY -= 8;
  if (controls::Up(g) && g.JumpState != 2) {
    g.HeroY -= 16;
    if (Solid(g, g.Step, g.Cursor) || (straddles && Solid(g, g.Step + 1, g.Cursor))) g.HeroY += 16;
  }
  g.JumpState = 0;
}

// Rise 16, rise 16, hang three ticks, then fall. The head is tested only
// before the first rise.
bool Jump(Game& g) {
  if (g.JumpState == 2 && (Solid(g, g.Step, g.Cursor - 1) || (g.ScratchA == 1 && Solid(g, g.Step + 1, g.Cursor - 1))))
    g.JumpState = 1;
  if (g.JumpState == 2 || g.JumpState == 3) {
    g.HeroY -= 16;
    g.JumpState += 1;
    if (g.HeroY < 0) {
      if (!HasRoom(g, 0, -1)) {
        g.HeroY = 0;  // the top of the world is a ceiling
        return false;
      }
      g.JumpState = 0;
      return CrossEdge(g, 0, -1, g.HeroX, kLowestY);
    }
  } else if (g.JumpState == 4 || g.JumpState == 5) {
    g.JumpState += 1;
  } else if (g.JumpState == 6) {
    g.JumpState = 1;
  }
  return false;
}

}  // namespace

void TakeHeroSnapshot(Game& g) {
  g.Step = g.HeroX / 32;
  g.Cursor = g.HeroY / 32;
  g.ScratchA = g.HeroX % 32 != 0 ? 1 : 0;
  g.ScratchB = g.HeroY % 32 != 0 ? 1 : 0;
}

bool MoveByDirectionKey(Game& g) {
  if (controls::Left(g)) return WalkSideways(g, -8);
  if (controls::Right(g)) return WalkSideways(g, 8);
  if (controls::Up(g)) return PressUp(g);
  if (controls::Down(g)) return PressDown(g);
  return false;
}

bool MoveVertically(Game& g) {
  FallUnlessSupported(g);

  if (Solid(g, g.Step, g.Cursor) || (g.ScratchA == 1 && Solid(g, g.Step + 1, g.Cursor))) g.HeroY += 16;

  // Only the tile: whether he straddles stays as it was before the fall.
  g.Step = g.HeroX / 32;
  g.Cursor = g.HeroY / 32;

  Swim(g);

  if (g.JumpState == 10) g.JumpState = 1;

  if (g.HeroY < 0) {
    if (CrossEdge(g, 0, -1, g.HeroX, kLowestY)) return true;
    g.HeroY = 0;
  } else if (g.HeroY > kLowestY) {
    if (CrossEdge(g, 0, 1, g.HeroX, 0)) return true;
    g.HeroY = kLowestY;
  }

  return Jump(g);
}

bool MoveHero(Game& g) {
  TakeHeroSnapshot(g);
  if (g.JumpState == 0 && controls::Jump(g)) g.JumpState = 2;
  if (MoveByDirectionKey(g)) return true;
  TakeHeroSnapshot(g);
  return MoveVertically(g);
}

}  // namespace miltea::hero
