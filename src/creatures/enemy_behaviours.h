// What an enemy does in its tick, for UpdateCreature and the boss fights: the
// shared rules (turning at walls and drops, stepping, launching a projectile)
// and the behaviour of each family of ordinary enemies. All work on slot Cur,
// with TileCol, TileRow and ScratchA as UpdateCreature set them for this tick.
#pragma once

#include "shell/game.h"
#include "world/room_tiles.h"

namespace miltea::creatures {

// The slot being updated.
CreatureSlot& Slot(Game& g);

// Walls and closed passages: solid tiles, locked doors and doorways.
bool Blocking(int code);
// What a creature can stand on: solid tiles and ladders.
bool Floor(int code);

// The column ahead of the creature: one left facing left, one right facing right.
int ColumnAhead(Game& g);
// A wall ahead, or no floor under the column ahead.
bool MustTurn(Game& g);
// Turns round when MustTurn says so.
void EdgeTurn(Game& g);
// n pixels in the facing direction.
void StepBy(Game& g, int n);

// With chance 1/n, while the slot has no projectile in flight: a pellet from
// the creature's middle, level in its direction.
void StraightShot(Game& g, int n);
// With chance 1/n, while the slot has no projectile in flight: a pellet from
// the creature's middle, aimed at the hero. True when it was launched.
bool AimedShot(Game& g, int n);

// The families of ordinary enemies, one tick each.
void Walker(Game& g);         // 33..35 skulls, 39..41 mice
void Swimmer(Game& g);        // 36, 37 fish
void Crawler(Game& g);        // 42, 43 snails
void Wanderer(Game& g);       // 44, 47 crabs
void WaveFlyer(Game& g);      // 45, 46 ghosts
void Swooper(Game& g);        // 48..50 birds
void Hopper(Game& g);         // 51..53 frogs
void Charger(Game& g);        // 54..56 blob men
void Drifter(Game& g);        // 57 dandelion puff
void EightWayWanderer(Game& g);  // 58 petal face
void Faller(Game& g);         // 59 stone block
void Turret(Game& g);         // 60 scarecrow

}  // namespace miltea::creatures
