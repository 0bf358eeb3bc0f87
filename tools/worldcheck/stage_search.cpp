#include "worldcheck/stage_search.h"

#include <deque>
#include <iterator>
#include <tuple>

#include "autoplay/pad.h"
#include "creatures/kinds.h"
#include "hero/play_steps.h"
#include "world/tile_codes.h"

namespace miltea::worldcheck {

namespace {

// Every combination of keys that moves the hero differently: one direction at
// most (the game acts on the first held), with or without the jump.
const autoplay::Pad kMoves[] = {
    {}, {.left = true}, {.right = true}, {.up = true}, {.down = true},
    {.z = true}, {.left = true, .z = true}, {.right = true, .z = true},
};

// Far more ticks than any message of the game takes to read.
constexpr int kMostDialogueTicks = 4000;

bool Talkable(std::int32_t kind) { return kinds::IsCharacter(kind) || kinds::IsItem(kind); }

Spot SpotOf(const Game& g) { return {g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.JumpState, g.Items[5]}; }

StoryState StoryOf(const Game& g) {
  StoryState s;
  s.stage = g.StoryStage;
  s.sword = g.SwordNo;
  s.items = g.Items;
  s.special = g.SpecialState;
  s.tiles = g.TileLayer;
  return s;
}

std::string RoomName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

bool IsBossKind(std::int32_t k) {
  return k == kinds::kWizard || k == kinds::kWingedCat || k == kinds::kGiantFish || k == kinds::kBlueWitch ||
         k == kinds::kRedWitch || k == kinds::kCloudGirl;
}

bool StageSearch::BossInRoom() const {
  for (const CreatureSlot& c : g_.Creatures)
    if (IsBossKind(c.Kind)) return true;
  return false;
}

StageSearch::StageSearch(Game& game, HeadlessPlatform& platform, const StoryState& story, bool doors_shut)
    : g_(game), platform_(platform), story_(story), doors_shut_(doors_shut) {
  g_.TileLayer = story_.tiles;
  // Every room entered once at this stage: the story's changes to their
  // tiles are made as the hero would find them, whichever way he comes.
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) CreaturesOf({x, y});
  stage_tiles_ = g_.TileLayer;
}

int StageSearch::IndexOf(const Spot& s) const {
  const auto it = index_.find(s.Key());
  return it == index_.end() ? -1 : it->second;
}

int StageSearch::Add(const Spot& s) {
  const auto [it, added] = index_.emplace(s.Key(), static_cast<int>(spots_.size()));
  if (added) {
    spots_.push_back(s);
    next_.emplace_back();
  }
  return it->second;
}

std::set<Room> StageSearch::RoomsReached() const {
  std::set<Room> rooms;
  for (const Spot& s : spots_) rooms.insert(s.room());
  return rooms;
}

const std::array<CreatureSlot, kCreatureSlots>& StageSearch::CreaturesOf(const Room& room) {
  auto it = creatures_.find(room);
  if (it != creatures_.end()) return it->second;
  g_.StoryStage = story_.stage;
  g_.SpecialState = story_.special;
  g_.RoomX = room.first;
  g_.RoomY = room.second;
  g_.EnterRoom();
  return creatures_.emplace(room, g_.Creatures).first->second;
}

void StageSearch::Prepare(const Spot& from) {
  const auto& creatures = CreaturesOf(from.room());
  Game& g = g_;
  g.GameMode = gmPlay;
  g.RoomX = from.room_x;
  g.RoomY = from.room_y;
  g.HeroX = from.x;
  g.HeroY = from.y;
  g.JumpState = from.jump;
  g.Facing = 0;
  g.HeroHP = 16;
  g.HurtTimer = 0;
  g.StoryStage = story_.stage;
  g.SwordNo = story_.sword;
  g.Items = story_.items;
  // With the doors shut every key slot is full, so that walking into a door
  // opens it and shows: the search notes the door and keeps it shut.
  if (doors_shut_)
    for (int k = 0; k < 5; ++k) g.Items[k] = 1;
  g.Items[5] = static_cast<std::uint8_t>(from.item);
  g.SpecialState = story_.special;
  // The item he carries was taken from its place: it does not lie there again.
  if (const auto taken = item_entries_.find(from.item); taken != item_entries_.end())
    g.SpecialState[taken->second.first] = taken->second.second;
  for (int i = 0; i < kCreatureSlots; ++i) {
    g.Creatures[i] = {};
    if (Talkable(creatures[i].Kind)) g.Creatures[i] = creatures[i];
  }
}

void StageSearch::ReadToEnd() {
  bool held = false;
  for (int t = 0; t < kMostDialogueTicks && g_.GameMode != gmPlay; ++t) {
    if (g_.GameMode == gmEnding || g_.GameMode == gmGameOver || g_.GameMode == gmSaveMenu) return;
    held = !held;
    platform_.BetweenTicks(100);
    platform_.BeginTick(autoplay::Pad{.z = held}.Held());
    g_.Timer1Timer();
  }
}

StageSearch::Result StageSearch::Tick(const Spot& from, int move, Spot* to, Outcome* outcome) {
  Prepare(from);
  Game& g = g_;
  platform_.BeginTick(kMoves[move].Held());
  const bool ended = hero::MoveHero(g);
  platform_.BetweenTicks(0);
  if (ended) {
    if (g.GameMode == gmSaveMenu) {
      save_points_.insert(from.room());
      return Result::Blocked;
    }
    const bool left_room = g.RoomX != from.room_x || g.RoomY != from.room_y;
    if (left_room) {
      creatures_.try_emplace({g.RoomX, g.RoomY}, g.Creatures);
      entries_.insert({from.room(), {g.RoomX, g.RoomY}});
      const bool doorway = kMoves[move].up && from.x % 32 == 0 &&
                           g.TileLayer.At(from.room_x, from.room_y, from.x / 32, from.y / 32) == kDoorway;
      if (!doorway && IntoAWall(from, SpotOf(g))) leaks_.try_emplace({from.room(), {g.RoomX, g.RoomY}}, from, SpotOf(g));
    }
    if (g.GameMode != gmDialogue && !left_room) return Result::Blocked;
  } else {
    const std::int32_t col = g.Step, row = g.Cursor, straddles = g.ScratchA;
    for (int i = 0; i < kCreatureSlots; ++i) hero::PickUp(g, i);
    hero::TestStoryCell(g, col, row, straddles);
  }
  // Registry entries the tick changed: a key or an item taken, a door opened.
  bool door = false;
  for (int j = 0; j < kSpecialTiles; ++j) {
    if (g.SpecialState[j] == story_.special[j]) continue;
    const SpecialTile& e = g.SpecialTiles[j];
    if (IsDoorCode(story_.tiles.At(e.RoomX, e.RoomY, e.Col, e.Row))) {
      doors_.insert(j);
      g.TileLayer.Set(e.RoomX, e.RoomY, e.Col, e.Row, story_.tiles.At(e.RoomX, e.RoomY, e.Col, e.Row));
      door = true;
    } else if (KindOfSpawnCode(g.SpawnLayer.At(e.RoomX, e.RoomY, e.Col, e.Row)) == kinds::kKey) {
      keys_.insert(j);
    } else if (g.Items[5] != from.item) {
      item_entries_.try_emplace(g.Items[5], j, g.SpecialState[j]);
    }
  }
  if (door && doors_shut_) return Result::Blocked;
  *to = SpotOf(g);
  if (to->item != from.item && to->item != 0) items_picked_.try_emplace(to->item, *to);

  if (g.GameMode == gmDialogue) {
    const Room room = from.room();
    const int message = g.MsgNo;
    read_.insert({room, message});
    ReadToEnd();
    const bool moved = g.StoryStage != story_.stage;
    if (moved) {
      *outcome = {from, SpotOf(g), StoryOf(g), "", BossInRoom()};
      outcome->what = (ended ? "talking in room " : "the story cell under the hero in room ") +
                      RoomName(room.first, room.second) + " (message " + std::to_string(message) + ")";
    }
    g.TileLayer = stage_tiles_;
    return moved ? Result::StoryMoved : Result::Blocked;
  }
  if (g.GameMode != gmPlay) return Result::Blocked;
  if (g.StoryStage != story_.stage) {
    *outcome = {from, *to, StoryOf(g), "the doorway of room " + RoomName(from.room_x, from.room_y), BossInRoom()};
    g.TileLayer = stage_tiles_;
    return Result::StoryMoved;
  }
  return Result::Moved;
}

// The cells the hero covers where he comes in, against those he covered
// where he left, mirrored across the edge: where both rooms have the wall, as
// in water under a ceiling, it pushes him out in either.
bool StageSearch::IntoAWall(const Spot& from, const Spot& to) const {
  const bool across = to.room_x != from.room_x;
  const WorldLayer& tiles = g_.TileLayer;
  for (int c = to.x / 32; c <= (to.x + 31) / 32 && c < WorldLayer::kCols; ++c)
    for (int r = to.y / 32; r <= (to.y + 31) / 32 && r < WorldLayer::kRows; ++r) {
      if (!IsSolidCode(tiles.At(to.room_x, to.room_y, c, r))) continue;
      const int mc = across ? WorldLayer::kCols - 1 - c : c, mr = across ? r : WorldLayer::kRows - 1 - r;
      if (!IsSolidCode(tiles.At(from.room_x, from.room_y, mc, mr))) return true;
    }
  return false;
}

void StageSearch::Run(const std::vector<Spot>& starts) {
  std::deque<int> queue;
  for (const Spot& s : starts) {
    const std::size_t known = spots_.size();
    const int i = Add(s);
    if (spots_.size() > known) queue.push_back(i);
  }
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop_front();
    const Spot from = spots_[here];
    for (int move = 0; move < static_cast<int>(std::size(kMoves)); ++move) {
      if (kMoves[move].z && from.jump != 0) continue;  // a jump starts only from the ground
      Spot to;
      Outcome outcome;
      const Result result = Tick(from, move, &to, &outcome);
      if (result == Result::StoryMoved) {
        outcomes_.push_back(std::move(outcome));
        continue;
      }
      if (result != Result::Moved) continue;
      const std::size_t known = spots_.size();
      const int there = Add(to);
      next_[here].push_back(there);
      if (spots_.size() > known) queue.push_back(there);
    }
  }
}

}  // namespace miltea::worldcheck
