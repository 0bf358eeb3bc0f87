/*
 * Plays the game tick by tick and turns route steps such as walking, talking or fighting into the
 * keys held in each tick. Once the game has started, Tick is what moves it on, and it also records
 * key changes for KeyFile. Steps that need a place hand Walk a test for it; Walk plays the
 * planner's steps and plans again when the hero ends up elsewhere, while Fight takes its keys from
 * the lookahead. Each step starts from the state the last one left, and one that cannot be done
 * throws through Fail.
 */
#include "autoplay/player.h"

#include <cstdlib>
#include <sstream>

#include "creatures/kinds.h"

namespace miltea::autoplay {

namespace {

// Far more than any part of the route needs: a step that takes longer is lost.
constexpr std::int64_t kMostTicksPerStep = 20'000;

bool IsEnemy(std::int32_t k) { return k >= kinds::kWizard && k <= kinds::kLastCreature; }

}  // namespace

// game_ and planner_ are built in the order the header declares them, so platform_ has to stay
// declared before game_, which takes it.
Player::Player(std::uint64_t seed)
    : seed_(seed), platform_(KeyScript{}, seed), game_(platform_), planner_(seed), lookahead_(seed) {
  game_.Start();
  platform_.TakeSoundLog();
}

void Player::Tick(Pad pad) {
  if (tick_ > 0) platform_.BetweenTicks(100);
  ++tick_;
  platform_.BeginTick(pad.Held());
  game_.Timer1Timer();
  platform_.TakeSoundLog();
  // The first tick gets a line even with no keys, which would otherwise equal the empty last_pad_.
  // Later only changes are written: LEFT held on ticks 5 to 9 and then let go gives "5 LEFT" and
  // "10 -".
  if (tick_ == 1 || !(pad == last_pad_)) lines_.emplace_back(tick_, pad.Names());
  last_pad_ = pad;
}

std::string Player::KeyFile() const {
  std::ostringstream out;
  out << "seed " << seed_ << "\n";
  for (const auto& [tick, names] : lines_) out << tick << " " << names << "\n";
  return out.str();
}

// Throws, so callers may go on as if the failed condition held; Walk, for one, dereferences its
// plan right after.
void Player::Fail(const std::string& why) const {
  std::ostringstream out;
  out << "tick " << tick_ << ", room (" << game_.RoomX << ", " << game_.RoomY << "), hero at (" << game_.HeroX
      << ", " << game_.HeroY << "), stage " << game_.StoryStage << ", mode " << game_.GameMode
      << ", hit points " << game_.HeroHP << ": " << why;
  throw RouteError(out.str());
}

void Player::NewGame() {
  // Z pressed and let go by turns skips the intro and takes the title menu's
  // first choice, a new game.
  for (std::int64_t start = tick_; game_.GameMode != gmPlay; ) {
    if (tick_ - start > 2000) Fail("the title menu never led into play");
    // tick_ is read before Tick raises it, so from a fresh start Z is held on ticks 1, 3, 5 and
    // free on 2, 4, 6.
    Tick({.z = (tick_ % 2) == 0});
  }
}

void Player::ReadToEnd() {
  for (std::int64_t start = tick_; game_.GameMode == gmDialogue;) {
    if (tick_ - start > 2000) Fail("a message that does not end");
    // Kept in a member, so the next message begins with the opposite of what the last one ended
    // on.
    advance_held_ = !advance_held_;
    Tick({.z = advance_held_});
  }
}

bool Player::EnemyInReach() const {
  const Game& g = game_;
  if (g.SwordNo == 0 || g.Facing == 2) return false;
  for (const CreatureSlot& c : g.Creatures) {
    if (!IsEnemy(c.Kind)) continue;
    // Distance along the facing, negative behind the hero. With sword 1, facing 0 and the hero at
    // x 100, enemies at x 92 to 147 count; from sword 2 on, up to 211.
    const int ahead = g.Facing == 0 ? c.X - g.HeroX : g.HeroX - c.X;
    if (c.Y - 40 < g.HeroY && g.HeroY < c.Y + 40 && ahead >= -8 && ahead < (g.SwordNo >= 2 ? 112 : 48))
      return true;
  }
  return false;
}

void Player::Walk(const std::function<bool(const HeroPlace&)>& goal, const std::string& what) {
  const std::int64_t start = tick_;
  for (;;) {
    if (tick_ - start > kMostTicksPerStep) Fail("still on the way " + what);
    if (game_.GameMode == gmDialogue) ReadToEnd();
    if (game_.GameMode != gmPlay) Fail("play stopped on the way " + what);
    if (goal(HeroPlace::Of(game_))) return;
    auto plan = planner_.Plan(game_, goal);
    // Doors are tried only when no way exists without them, so no key is spent needlessly. Such a
    // plan may end at the opened door, and the next round plans on from there.
    if (!plan) plan = planner_.Plan(game_, goal, true);
    if (!plan) Fail("no way " + what + "; the rooms within reach: " + planner_.ReachedRooms());
    for (const PlanStep& step : *plan) {
      Pad pad = step.pad;
      pad.x = EnemyInReach();
      Tick(pad);
      // A hit, a message or a room change makes the remaining steps worthless, as each was worked
      // out from the place before it.
      if (game_.GameMode != gmPlay || !(HeroPlace::Of(game_) == step.after)) break;
    }
  }
}

void Player::GoTo(int room_x, int room_y, int x, int y) {
  std::ostringstream what;
  what << "to (" << x << ", " << y << ") in room (" << room_x << ", " << room_y << ")";
  Walk([=](const HeroPlace& p) {
    // Standing rules out merely passing through the point in the middle of a jump.
    return p.room_x == room_x && p.room_y == room_y && p.x == x && p.y == y && p.Standing();
  }, what.str());
}

void Player::GoToRoom(int room_x, int room_y) {
  std::ostringstream what;
  what << "into room (" << room_x << ", " << room_y << ")";
  Walk([=](const HeroPlace& p) { return p.room_x == room_x && p.room_y == room_y; }, what.str());
}

void Player::Talk(int slot) {
  if (slot < 0 || slot >= kCreatureSlots || !kinds::IsCharacter(game_.Creatures[slot].Kind))
    Fail("nobody to talk to in slot " + std::to_string(slot));
  // A copy, so the goal stays put whatever happens to the slot during the walk.
  const CreatureSlot c = game_.Creatures[slot];
  const int room_x = game_.RoomX, room_y = game_.RoomY;
  const WorldLayer& tiles = game_.TileLayer;
  // Beside the character at its height, not on a doorway (Up would go through).
  Walk([&](const HeroPlace& p) {
    return p.room_x == room_x && p.room_y == room_y && p.y == c.Y && c.X > p.x - 24 && c.X < p.x + 24 &&
           p.Standing() && !(p.x % 32 == 0 && tiles.At(room_x, room_y, p.x / 32, p.y / 32) == 229);
  }, "to the character in slot " + std::to_string(slot));
  Tick({.up = true});
  // A save point opens its menu instead of a message; Save relies on getting it back still open.
  if (game_.GameMode == gmSaveMenu) return;
  if (game_.GameMode != gmDialogue) Fail("the character in slot " + std::to_string(slot) + " said nothing");
  ReadToEnd();
}

void Player::Doorway(int col, int row) {
  const int room_x = game_.RoomX, room_y = game_.RoomY;
  Walk([=](const HeroPlace& p) {
    // x must match exactly, y only by row: column 5, row 3 means x 160 and y 96 to 127.
    return p.room_x == room_x && p.room_y == room_y && p.x == col * 32 && p.y / 32 == row && p.Standing();
  }, "to the doorway at (" + std::to_string(col) + ", " + std::to_string(row) + ")");
  Tick({.up = true});
  if (game_.RoomX == room_x && game_.RoomY == room_y) Fail("the doorway led nowhere");
}

void Player::Get(int slot) {
  if (slot < 0 || slot >= kCreatureSlots || !kinds::IsItem(game_.Creatures[slot].Kind))
    Fail("no item in slot " + std::to_string(slot));
  const CreatureSlot c = game_.Creatures[slot];
  const int room_x = game_.RoomX, room_y = game_.RoomY;
  Walk([=](const HeroPlace& p) {
    return p.room_x == room_x && p.room_y == room_y && p.x - 24 < c.X && c.X < p.x + 24 && p.y - 24 < c.Y &&
           c.Y < p.y + 24;
  }, "to the item in slot " + std::to_string(slot));
  // The walk may end before the item is taken, so the game gets one more tick to change the slot.
  if (game_.Creatures[slot].Kind == c.Kind) Tick({});
  if (game_.Creatures[slot].Kind == c.Kind) Fail("the item in slot " + std::to_string(slot) + " stayed");
}

void Player::Trigger(int col) {
  const int room_x = game_.RoomX, room_y = game_.RoomY;
  // Read before the walk, because the event can fire during it and the check at the end needs the
  // old stage.
  const std::int32_t stage = game_.StoryStage;
  const WorldLayer& spawns = game_.SpawnLayer;
  Walk([&](const HeroPlace& p) {
    return p.room_x == room_x && p.room_y == room_y && p.x % 32 == 0 && (col < 0 || p.x / 32 == col) &&
           spawns.At(room_x, room_y, p.x / 32, p.y / 32) == 255;
  }, "to the story's cell");
  // The event fires in the tick that reaches the cell; its message is read by
  // the walk, or here when the walk ended on that very tick.
  ReadToEnd();
  if (game_.StoryStage == stage) Fail("the story's cell did nothing");
}

void Player::Fight() {
  const std::int32_t stage = game_.StoryStage;
  const std::int64_t start = tick_;
  const int room_x = game_.RoomX, room_y = game_.RoomY;
  while (game_.StoryStage == stage && game_.GameMode != gmEnding) {
    if (tick_ - start > kMostTicksPerStep) Fail("the fight goes on and on");
    if (game_.RoomX != room_x || game_.RoomY != room_y) Fail("the fight was left");
    if (game_.GameMode == gmDialogue) {
      ReadToEnd();
      continue;
    }
    if (game_.GameMode != gmPlay) Fail("play stopped in the fight");
    Tick(lookahead_.Best(game_));
  }
  // The stage can move on while a message is still open, which ends the loop before it is read.
  ReadToEnd();
}

void Player::Save(int slot, int file) {
  Talk(slot);
  if (game_.GameMode != gmSaveMenu) Fail("no save menu");
  // The cursor starts on the first file; Down moves it on every second tick.
  for (int moved = 1; moved < file; ++moved) {
    Tick({.down = true});
    Tick({});
  }
  Tick({.z = true});
  Tick({});
  for (std::int64_t start = tick_; game_.GameMode != gmPlay;) {
    if (tick_ - start > 200) Fail("the save menu did not close");
    Tick({.z = (tick_ % 2) == 0});
  }
}

void Player::LoseAndContinue() {
  for (std::int64_t start = tick_; game_.GameMode != gmGameOver;) {
    if (tick_ - start > kMostTicksPerStep) Fail("the hero would not lose");
    if (game_.GameMode == gmDialogue) ReadToEnd();
    Tick({});
  }
  for (std::int64_t start = tick_; game_.GameMode != gmPlay;) {
    if (tick_ - start > 2000) Fail("no way back from the game over");
    Tick({.z = (tick_ % 2) == 0});
  }
}

void Player::WatchEnding() {
  for (std::int64_t start = tick_;; ) {
    if (tick_ - start > kMostTicksPerStep) Fail("the ending does not end");
    if (game_.GameMode == gmDialogue) {
      ReadToEnd();
      continue;
    }
    // The ending must already be running when this is called, or be behind an open message.
    if (game_.GameMode != gmEnding) Fail("the ending was left");
    if (game_.TileCol >= 230 && game_.Creatures[0].X <= -64) return;
    Tick({});
  }
}

void Player::Wait(int ticks) {
  for (int i = 0; i < ticks; ++i) Tick({});
}

void Player::ExpectStage(int stage) {
  if (game_.StoryStage != stage) Fail("the story should be at stage " + std::to_string(stage));
}

}  // namespace miltea::autoplay
