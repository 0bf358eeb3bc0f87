// The automatic player: runs the real game tick by tick, chooses each tick's
// keys from what it sees, and keeps them as a key file that the simulator
// replays exactly.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/lookahead.h"
#include "autoplay/pad.h"
#include "autoplay/planner.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::autoplay {

// The route cannot be followed: where and why.
class RouteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  explicit Player(std::uint64_t seed);

  // ---- the route's steps ---------------------------------------------------
  // Through the intro and the title menu into a new game.
  void NewGame();
  // To stand at (x, y) in room (room_x, room_y).
  void GoTo(int room_x, int room_y, int x, int y);
  // Into room (room_x, room_y), anywhere.
  void GoToRoom(int room_x, int room_y);
  // To the character in this slot of the room, talking and reading to the end.
  void Talk(int slot);
  // Onto the doorway at (col, row) of this room, and through it.
  void Doorway(int col, int row);
  // Onto the item in this slot.
  void Get(int slot);
  // Onto a story trigger cell of this room (in column `col`, or any when -1),
  // reading its message.
  void Trigger(int col = -1);
  // The boss in slot 0 fought until the story stage moves on (or the ending starts).
  void Fight();
  // Saves into file 1..3 at the save point in this slot.
  void Save(int slot, int file);
  // Stands still until the hit points are gone, then continues from the save.
  void LoseAndContinue();
  // The ending played to its last walk.
  void WatchEnding();
  // Waits a number of ticks, holding nothing.
  void Wait(int ticks);
  // Fails unless the story stage is `stage`.
  void ExpectStage(int stage);

  // ---- results -------------------------------------------------------------
  std::int64_t tick() const { return tick_; }
  const Game& game() const { return game_; }
  // The key file of everything played so far, with its seed line.
  std::string KeyFile() const;

 private:
  void Tick(Pad pad);
  // Reads messages and item notices to their end, back to play or the ending.
  void ReadToEnd();
  // Follows plans to the goal, replanning whenever the game did something
  // the plan did not expect (a message, a fall from a hit...).
  void Walk(const std::function<bool(const HeroPlace&)>& goal, const std::string& what);
  // The sword, swung at any enemy close in front.
  bool EnemyInReach() const;
  [[noreturn]] void Fail(const std::string& why) const;

  std::uint64_t seed_;
  HeadlessPlatform platform_;
  Game game_;
  Planner planner_;
  Lookahead lookahead_;
  std::int64_t tick_ = 0;
  Pad last_pad_;
  bool advance_held_ = false;
  std::vector<std::pair<std::int64_t, std::string>> lines_;
};

}  // namespace miltea::autoplay
