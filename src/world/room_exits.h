// The game's table of connections that are not grid neighbours, taken with Up
// in a doorway (Game::ChangeRoom). The world checker (tools/worldcheck/)
// takes them through the game itself.
#pragma once

#include <cstdint>

namespace miltea {

class Game;

using ExitCondition = bool (*)(const Game&);

// A row names the room to go to, where the hero arrives and the field tune of
// the new room, sometimes with a full heal or a story step.
inline constexpr std::int32_t kKeepStage = -1;

struct RoomExit {
  int room_x, room_y;
  ExitCondition when = nullptr;  // nullptr: always
  int to_x, to_y;
  int hero_x, hero_y;
  std::int32_t tune;
  ExitCondition boss_tune = nullptr;  // when it holds, the tune is the boss rooms' (2) instead
  bool heal = false;
  std::int32_t story_stage = kKeepStage;  // kKeepStage: the stage stays
};

// The first row for the current room whose condition holds, by the room, the
// hero's place, the story stage and the carried item; nullptr when none does.
const RoomExit* FindRoomExit(const Game& g);

}  // namespace miltea
