// The pieces of one tick of play that live in the hero's folder: the tile
// classes the hero collides with, and the steps that the play tick runs in its
// order. The keys he answers to are the controls of shell/controls.h.
#pragma once

#include <cstdint>

#include "shell/controls.h"
#include "shell/game.h"
#include "world/room_tiles.h"
#include "world/tile_codes.h"

namespace miltea::hero {

// ---- tiles of the current room ---------------------------------------------
inline bool Solid(const Game& g, int col, int row) { return IsSolidCode(TileAt(g, col, row)); }
inline bool Ladder(const Game& g, int col, int row) { return IsLadderCode(TileAt(g, col, row)); }

// ---- the steps of the tick (hero movement, sword, damage, pick-ups) -------
// Each step that can end the tick returns true when it has.

// The hero's tile (Step, Cursor) and whether he straddles the next column
// (ScratchA) or row (ScratchB).
void TakeHeroSnapshot(Game& g);
// The first direction key held, in the order Left, Right, Up, Down.
bool MoveByDirectionKey(Game& g);
// Support and falling, the ceiling, water, landing, vertical exits, the jump.
bool MoveVertically(Game& g);
// The hero's part of the tick: the jump key, one direction, then gravity,
// water and the jump. True when it ended the tick (a room left, a talk).
bool MoveHero(Game& g);
// The hero's sprite at (HeroX, HeroY).
void DrawHero(Game& g);
// The story's test at the end of the tick, on the hero's tile as his move left
// it: a story cell (spawn code 255) under him, not straddling two columns,
// starts the event of the room and stage.
void TestStoryCell(Game& g, std::int32_t col, std::int32_t row, std::int32_t straddles_columns);

// The swing of the sword and the flight of the hero's shots.
void SwingSwordAndFlyShots(Game& g);
// Projectile and body contact against the hero, shot and sword hits on the
// creature in this slot.
void TestHits(Game& g, int slot);

// Keys, the bell, the herb and bread collected by touching: the kind of
// the item picked up from the slot, or kinds::kEmpty.
std::int32_t PickUp(Game& g, int slot);
// The highest key slot holding a key is spent on the door the hero walked into.
void SpendKeyOnDoor(Game& g);

}  // namespace miltea::hero
