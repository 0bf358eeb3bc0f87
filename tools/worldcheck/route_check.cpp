/*
 * Plays the story forward one stage at a time. Run gives each stage's story state and starting
 * spots to a StageSearch, judges what it finds, and takes the state and the starts of the next
 * stage from the outcomes that move the story on. What each stage found is copied into vectors
 * indexed by stage, because Keys and Afterwards compare stages with each other once the loop is
 * over. The searches share one Game and overwrite it, so nothing may be kept in it from one search
 * to the next. CheckRoute drives it all, and Seen has to be called after Run.
 */
#include "worldcheck/route_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "creatures/kinds.h"
#include "worldcheck/stage_search.h"
#include "worldcheck/story_hints.h"
#include "worldcheck/story_steps.h"
#include "worldcheck/sword_reach.h"
#include "world/tile_codes.h"

namespace miltea::worldcheck {

namespace {

// Items[0] to Items[4] are the key slots and Items[5] is the item carried in the hand. The number
// also serves as an index: keys[kKeySlots] is the sixth key.
constexpr int kKeySlots = 5;

std::string Place(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
std::string Place(const Room& r) { return Place(r.first, r.second); }

std::string Rooms(const std::set<Room>& rooms) {
  std::string out;
  for (const Room& r : rooms) out += (out.empty() ? "" : ", ") + Place(r);
  return out;
}

const char* ItemName(int item) { return item == 1 ? "the bell" : item == 2 ? "the herb" : "an item"; }

// The carried item belongs to the spot because StageSearch puts Items[5] back from the spot, not
// from the story state, before each tick.
Spot SpotOf(const Game& g) { return {g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.JumpState, g.Items[5]}; }

// Takes from the game what a StageSearch has to restore for a stage. Where the hero stands is not
// part of it; that travels separately as spots.
StoryState StoryOf(const Game& g) {
  StoryState s;
  s.stage = g.StoryStage;
  s.sword = g.SwordNo;
  s.items = g.Items;
  s.special = g.SpecialState;
  s.tiles = g.TileLayer;
  return s;
}

using Cell = std::tuple<int, int, int, int>;  // room x, room y, col, row

// Run records at most one of these for a stage. The sword is the one held when the stage begins, 0
// for none.
struct Fight {
  Room room;
  int stage;
  bool on_entry;  // started by walking in, not by a story cell inside
  int kind, sword;
};

// One object serves one Run: the vectors are only appended to, and their index is the stage
// number.
class RouteCheck {
 public:
  // The map is copied before Run starts a new game and before the doors are opened, so it still
  // tells the locked code of each door when the game's own layer has changed.
  RouteCheck(Game& g, HeadlessPlatform& p) : g_(g), p_(p), map_(g.TileLayer) {
    for (int x = 0; x < WorldLayer::kRoomsX; ++x)
      for (int y = 0; y < WorldLayer::kRoomsY; ++y)
        for (int r = 0; r < WorldLayer::kRows; ++r)
          for (int c = 0; c < WorldLayer::kCols; ++c)
            if (IsDoorCode(map_.At(x, y, c, r))) doors_.push_back({x, y, c, r});
  }

  std::vector<Finding> Run();
  RouteSeen Seen() const;
  MessagesRead read;

 private:
  // The fourth field of a finding is the cell; the rules here speak of a stage or a room, so it
  // stays empty.
  void Fault(std::string rule, std::optional<int> stage, std::optional<Room> room, std::string text) {
    found_.push_back({std::move(rule), stage, room, std::nullopt, std::move(text)});
  }
  // The story's state with every locked door open.
  WorldLayer Opened(WorldLayer tiles) const {
    // The opened code is worked out from the untouched map, not from the tiles given, so a door
    // that is already open there gets the same code again.
    for (const auto& [x, y, c, r] : doors_) tiles.Set(x, y, c, r, static_cast<std::uint8_t>(OpenedDoorCode(map_.At(x, y, c, r))));
    return tiles;
  }
  std::string WhyNot(int s, StageSearch& st);
  void Traps(int s, StageSearch& st, const std::set<int>& good_from);
  void Keys();
  void Afterwards();

  Game& g_;
  HeadlessPlatform& p_;
  const WorldLayer map_;
  std::vector<Cell> doors_;
  std::vector<Finding> found_;

  // What each stage found, for the rules over the whole story.
  std::vector<StoryState> story_at_;
  std::vector<std::vector<Spot>> starts_at_;
  std::vector<std::set<Room>> reached_at_;
  std::vector<std::map<int, Spot>> picked_at_;
  std::vector<std::set<Cell>> doors_passed_at_;
  // These are indexes into the game's SpecialTiles registry, one for each key taken, so the same
  // key met at two stages counts as one.
  std::vector<std::set<int>> keys_at_;
  std::set<Room> saves_first_stage_;
  std::vector<std::set<Room>> saves_by_;  // save points reached by each stage
  std::set<std::pair<Room, Room>> entries_;
  std::set<std::pair<Room, Room>> leaks_told_;
  std::vector<Fight> fights_;
  // Rooms where a fight of a later stage was set off early. Afterwards does not complain that such
  // a room can be entered too soon.
  std::set<Room> early_fight_rooms_;
  std::map<Room, std::set<int>> swordless_;  // fight room -> stages it starts at without a sword
  std::map<int, int> item_needed_from_;  // carried item -> first stage whose step needs it
  bool route_broken_ = false;
};

// Asks from the outside in and stops at the first thing that fails: is the room reached, does the
// slot hold a character, can the hero stand beside it. A negative slot means the step needs no
// character, which leaves only the last sentence.
std::string RouteCheck::WhyNot(int s, StageSearch& st) {
  const StoryStep& step = kStorySteps[s];
  const Room room{step.room_x, step.room_y};
  const std::set<Room> reached = st.RoomsReached();
  std::string text = "cannot " + std::string(step.what) + ": ";
  if (!reached.contains(room))
    return text + "that room is never reached at this stage (the hero gets to " + std::to_string(reached.size()) +
           " rooms: " + Rooms(reached) + ")";
  if (step.slot >= 0) {
    const CreatureSlot& c = st.CreaturesOf(room)[step.slot];
    if (!kinds::IsCharacter(c.Kind))
      return text + "slot " + std::to_string(step.slot) + " of the room holds no character (kind " +
             std::to_string(c.Kind) + "); slots follow the spawn cells in reading order";
    return text + "no place beside the character at " + Place(c.X, c.Y) +
           " can be reached (the hero must stand at its height, less than 24 pixels away)";
  }
  return text + "the room is reached, but the story does not move on there";
}

// Walks the search's moves backwards from the spots that move the story on; a spot never met that
// way is lost. With moves 0 to 1 and 1 to 2 and only 1 in good_from, 0 is marked through 1, while
// 2 stays lost.
void RouteCheck::Traps(int s, StageSearch& st, const std::set<int>& good_from) {
  const auto& next = st.next();
  std::vector<std::vector<int>> before(next.size());
  for (std::size_t i = 0; i < next.size(); ++i)
    for (int j : next[i]) before[j].push_back(static_cast<int>(i));
  std::vector<bool> good(next.size(), false);
  std::vector<int> todo(good_from.begin(), good_from.end());
  for (int i : todo) good[i] = true;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    // A spot is marked as it is queued, so it enters the list once and the loop ends even where
    // moves run in circles.
    for (int p : before[i])
      if (!good[p]) good[p] = true, todo.push_back(p);
  }
  std::map<Room, std::vector<Spot>> lost;
  for (std::size_t i = 0; i < good.size(); ++i)
    if (!good[i]) lost[st.spots()[i].room()].push_back(st.spots()[i]);
  if (lost.empty()) return;
  // One finding covers the whole stage: it is placed in the room with the most lost spots, the
  // first in room order on a tie, and only names the others.
  auto most = std::max_element(lost.begin(), lost.end(),
                               [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
  // A spot in the middle of a jump is hard to find again in play, so spots with jump 0 are
  // preferred; the others serve only when the room has none.
  std::vector<Spot> settled;
  for (const Spot& sp : most->second)
    if (sp.jump == 0) settled.push_back(sp);
  if (settled.empty()) settled = most->second;
  // Smallest y first, then smallest x: of (64, 96) and (32, 128) the first is named. The choice
  // does not depend on the order of the search.
  const Spot at = *std::min_element(settled.begin(), settled.end(), [](const Spot& a, const Spot& b) {
    return std::pair{a.y, a.x} < std::pair{b.y, b.x};
  });
  std::set<Room> others;
  for (const auto& [room, _] : lost)
    if (room != most->first) others.insert(room);
  std::string more = others.empty() ? "" : " (and in " + std::to_string(others.size()) + " more room(s): " + Rooms(others) + ")";
  Fault("trap", s, most->first,
        "the hero can get to " + Place(at.x, at.y) + " and from there never " + std::string(kStorySteps[s].what) + more);
}

std::vector<Finding> RouteCheck::Run() {
  g_.NewGame();
  StoryState story = StoryOf(g_);
  // The doors are opened once. Later stages inherit open doors, since their tiles come from
  // outcomes of searches that began with them open.
  story.tiles = Opened(story.tiles);
  std::vector<Spot> starts{SpotOf(g_)};
  std::set<Room> saves;
  for (int s = 0; s <= kLastStage; ++s) {
    StageSearch st(g_, p_, story, false);
    st.Run(starts);
    story_at_.push_back(story);
    starts_at_.push_back(starts);
    reached_at_.push_back(st.RoomsReached());
    picked_at_.push_back(st.items_picked());
    keys_at_.push_back(st.keys());
    saves.insert(st.save_points().begin(), st.save_points().end());
    // The set keeps growing through the loop, so entry s holds the save points of stages 0 to s,
    // not those of stage s alone.
    saves_by_.push_back(saves);
    if (s == 0) saves_first_stage_ = st.save_points();
    entries_.insert(st.entries().begin(), st.entries().end());
    // An entry already there is left alone, so each message keeps the first stage it can be read
    // at.
    for (const auto& r : st.read()) read.try_emplace(r, s);
    for (const auto& [rooms, crossing] : st.leaks()) {
      // A pair of rooms is reported at the first stage that shows the leak and not again; the way
      // back is a pair of its own.
      if (!leaks_told_.insert(rooms).second) continue;
      const auto& [from, to] = crossing;
      Fault("leak", s, rooms.first,
            "the hero can leave this room at " + Place(from.x, from.y) + " and come into room " + Place(rooms.second) +
                " at " + Place(to.x, to.y) + ", inside its wall: the two rooms must be closed to each other there, "
                "or open on both sides");
    }
    std::set<Cell> passed;
    // Touching counts as passing: the hero's 32-pixel square has to overlap the door's cell. For a
    // door in column 5, at x 160, that is x from 129 to 191; at 128 he only stands against it.
    for (const Spot& sp : st.spots())
      for (const auto& [x, y, c, r] : doors_)
        if (sp.room_x == x && sp.room_y == y && std::abs(sp.x - 32 * c) < 32 && std::abs(sp.y - 32 * r) < 32)
          passed.insert({x, y, c, r});
    doors_passed_at_.push_back(passed);

    // Goals are indexes into the search's spots from which the story moves on, for Traps; after
    // holds where the hero then stands, the starts of the next stage.
    std::set<int> goals;
    std::vector<Spot> after;
    std::optional<StoryState> next;
    std::set<Room> held_checked;
    for (const Outcome& o : st.outcomes()) {
      const int from = st.IndexOf(o.from);
      if (o.story.stage == s + 1) {
        goals.insert(from);
        after.push_back(o.after);
        // The first outcome's state stands for the whole stage; the other outcomes add only their
        // spots.
        if (!next) next = o.story;
        if (o.from.item != 0 && !item_needed_from_.contains(o.from.item)) item_needed_from_[o.from.item] = s;
      } else if (o.fight && o.story.stage > s) {
        // A fight that starts before its time is a way the story may go, as
        // long as the fight's room holds the hero until the fight decides.
        goals.insert(from);
        // The spot counts as a goal, so Traps does not call it lost, but next is left unset: if
        // nothing else moves the stage on, the route still breaks below.
        early_fight_rooms_.insert(o.from.room());
        if (o.story.sword == 0) swordless_[o.from.room()].insert(s);
        if (o.story.sword == 0 && held_checked.insert(o.from.room()).second) {
          // Plays on from the moment the fight has started, in the state it left, to see which
          // rooms can be reached. It overwrites the shared game, but the outer search has finished
          // and keeps its results itself. Once for each room and stage is enough.
          StageSearch held(g_, p_, o.story, false);
          held.Run({o.after});
          std::set<Room> out = held.RoomsReached();
          out.erase(o.from.room());
          if (!out.empty())
            Fault("trap", s, o.from.room(),
                  "the fight of stage " + std::to_string(o.story.stage) + " can start here at stage " +
                      std::to_string(s) + ", before the hero holds a sword, and he can then leave the room (to " +
                      Place(*out.begin()) + "): the story would be stuck at stage " +
                      std::to_string(o.story.stage) + " without a sword; the room must hold him until the fight ends");
        }
      } else {
        // What remains is a jump without a fight, or a step back. From stage 3, a move to 5 with
        // no boss in the room ends here, and its spot is not a goal.
        Fault("early", s, o.from.room(),
              o.what + " moves the story from stage " + std::to_string(s) + " to stage " +
                  std::to_string(o.story.stage));
      }
    }

    // A fight at this stage: the hero in the room of a boss. The game's own
    // blow beats it, and the story goes on from wherever he stood there.
    bool the_end = false;
    for (const Room& room : st.RoomsReached()) {
      // This has to be a copy: the game's creatures are overwritten below, while the kinds are
      // still read from here.
      const auto creatures = st.CreaturesOf(room);
      if (std::none_of(creatures.begin(), creatures.end(), [](const CreatureSlot& c) { return IsBossKind(c.Kind); }))
        continue;
      if (story.sword == 0)
        Fault("fights", s, room, "the fight in this room comes at stage " + std::to_string(s) +
                                     ", and the hero holds no sword");
      // If a start of this stage lies in the room, the hero was already inside when the stage
      // began, so he did not set the fight off by walking in.
      const bool on_entry = std::none_of(starts.begin(), starts.end(), [&](const Spot& sp) { return sp.room() == room; });
      const auto boss = std::find_if(creatures.begin(), creatures.end(), [](const CreatureSlot& c) { return IsBossKind(c.Kind); });
      fights_.push_back({room, s, on_entry, boss->Kind, story.sword});
      std::vector<Spot> inside;
      // The boss can be beaten from any spot in its room, so all of them are goals and all are
      // starts of the next stage.
      for (std::size_t i = 0; i < st.spots().size(); ++i)
        if (st.spots()[i].room() == room)
          goals.insert(static_cast<int>(i)), after.push_back(st.spots()[i]), inside.push_back(st.spots()[i]);
      if (auto reach = CheckSwordReach(g_, p_, s, room, story, st.stage_tiles(), creatures, inside))
        found_.push_back(*reach);
      // The search leaves the game as its last tick made it, so the state of the fight is set up
      // by hand before the blow.
      g_.GameMode = gmPlay;
      g_.RoomX = room.first;
      g_.RoomY = room.second;
      g_.StoryStage = s;
      g_.SwordNo = story.sword;
      g_.Items = story.items;
      g_.SpecialState = story.special;
      g_.TileLayer = st.stage_tiles();
      g_.Creatures = creatures;
      // With one point of health left, a single HitCreature runs the game's own handling of a
      // beaten boss, and the stage that follows is read from the game instead of being assumed
      // here.
      for (CreatureSlot& c : g_.Creatures)
        if (IsBossKind(c.Kind)) c.HP = 1;
      for (int i = 0; i < kCreatureSlots; ++i)
        if (IsBossKind(creatures[i].Kind)) g_.Cur = i, g_.HitCreature();
      if (g_.GameMode == gmEnding) the_end = true;
      else next = StoryOf(g_);
      // Only the first reached room with a boss, in room order, is played as the fight of this
      // stage.
      break;
    }
    // Without a goal there is no state to go on from, so the later stages are not played.
    if (goals.empty()) {
      Fault("route", s, Room{kStorySteps[s].room_x, kStorySteps[s].room_y}, WhyNot(s, st));
      route_broken_ = true;
      break;
    }
    Traps(s, st, goals);
    if (the_end || s == kLastStage) break;
    if (!next) {
      // Only a fight started before its time was within reach: that is a way
      // the story may go, not the step this stage needs.
      Fault("route", s, Room{kStorySteps[s].room_x, kStorySteps[s].room_y}, WhyNot(s, st));
      route_broken_ = true;
      break;
    }
    story = *next;
    // Only a fight can fail this test: outcomes of the search were taken into next only when they
    // led to stage s + 1.
    if (story.stage != s + 1) {
      Fault("route", s, Room{kStorySteps[s].room_x, kStorySteps[s].room_y},
            "the step of this stage moves the story to stage " + std::to_string(story.stage));
      route_broken_ = true;
      break;
    }
    // Sorting brings equal spots together, which unique needs, as it drops only neighbours.
    std::sort(after.begin(), after.end(), [](const Spot& a, const Spot& b) { return a.Key() < b.Key(); });
    after.erase(std::unique(after.begin(), after.end()), after.end());
    // The next stage has a single story state, so every start has to carry the item of that state,
    // whichever outcome it came from.
    for (Spot& sp : after) sp.item = story.items[5];
    starts = after;
  }
  // Keys is left out after a broken route or a trap; Afterwards runs in any case, over the stages
  // that were played.
  if (!route_broken_ && std::none_of(found_.begin(), found_.end(), [](const Finding& f) { return f.rule == "trap"; }))
    Keys();
  Afterwards();
  return found_;
}

void RouteCheck::Keys() {
  std::vector<Room> keys;
  for (int y = 0; y < WorldLayer::kRoomsY; ++y)
    for (int x = 0; x < WorldLayer::kRoomsX; ++x)
      for (int r = 0; r < WorldLayer::kRows; ++r)
        for (int c = 0; c < WorldLayer::kCols; ++c)
          if (KindOfSpawnCode(g_.SpawnLayer.At(x, y, c, r)) == kinds::kKey) keys.push_back({x, y});
  if (keys.size() > kKeySlots)
    Fault("keys", std::nullopt, keys[kKeySlots],
          "the world holds " + std::to_string(keys.size()) +
              " keys; the hero keeps five, and a sixth picked up while he holds five is lost");
  std::set<Cell> old_doors;
  std::set<int> old_keys;
  // Goes through the stages again, carrying along the doors and keys of earlier ones, and looks
  // closer only where a door is touched for the first time.
  for (std::size_t s = 0; s < story_at_.size(); ++s) {
    std::set<Cell> fresh;
    for (const Cell& d : doors_passed_at_[s])
      if (!old_doors.contains(d)) fresh.insert(d);
    if (!fresh.empty()) {
      StoryState shut = story_at_[s];
      // Doors of earlier stages stay open; all the others get their locked code back from the map.
      for (const auto& [x, y, c, r] : doors_)
        if (!old_doors.contains({x, y, c, r})) shut.tiles.Set(x, y, c, r, map_.At(x, y, c, r));
      StageSearch closed(g_, p_, shut, true);
      closed.Run(starts_at_[s]);
      int new_keys = 0;
      // Two fresh doors with keys 7 and 9 in reach, 7 being old, give one new key, which is too
      // few, so the stage is reported.
      for (int k : closed.keys()) new_keys += !old_keys.contains(k);
      if (new_keys < static_cast<int>(fresh.size())) {
        std::string names;
        for (const auto& [x, y, c, r] : fresh)
          names += (names.empty() ? "" : ", ") + std::string("the door ") + Place(c, r) + " in room " + Place(x, y);
        const auto& [x, y, c, r] = *fresh.begin();
        Fault("keys", static_cast<int>(s), Room{x, y},
              std::to_string(fresh.size()) + " locked door(s) come within reach here (" + names + "), but only " +
                  std::to_string(new_keys) + " new key(s) can be picked up before opening any of them: a hero "
                  "who opens the wrong door first is left without a key");
      }
      old_keys.insert(closed.keys().begin(), closed.keys().end());
    }
    old_doors.insert(doors_passed_at_[s].begin(), doors_passed_at_[s].end());
    // Keys found behind this stage's own doors become old too, so they are not counted as new for
    // the doors of a later stage.
    old_keys.insert(keys_at_[s].begin(), keys_at_[s].end());
  }
}

void RouteCheck::Afterwards() {
  // A player who has not been told where to go is lost even where the way is open.
  for (int s = 0; s < static_cast<int>(story_at_.size()); ++s) {
    std::string names;
    bool told = false;
    // A stage may have several pointers and one readable message is enough, in whatever room it is
    // read. Negative numbers are empty entries, and a stage with nothing else is not judged.
    for (const Pointer& p : kStoryPointers[s]) {
      if (p.message < 0) continue;
      names += (names.empty() ? "message " : " or ") + std::to_string(p.message);
      for (const auto& [where, first] : read)
        told = told || (where.second == p.message && first <= s);
    }
    if (!names.empty() && !told)
      Fault("hints", s, Room{kStorySteps[s].room_x, kStorySteps[s].room_y},
            names + ", which points to the next step (" + std::string(kStorySteps[s].what) +
                "), cannot be read by stage " + std::to_string(s));
  }
  for (const Fight& f : fights_) {
    // A fight of stage 6 that starts on entry needs its room shut through stage 5. One started by
    // a cell inside needs it shut only through stage 4, since the hero must get in at stage 5 to
    // set it off.
    const int open_from = f.on_entry ? f.stage : f.stage - 1;
    if (early_fight_rooms_.contains(f.room)) continue;
    for (int t = 0; t < open_from && t < static_cast<int>(reached_at_.size()); ++t)
      if (reached_at_[t].contains(f.room)) {
        Fault("early", t, f.room, "the room of the fight at stage " + std::to_string(f.stage) +
                                      " can be entered at stage " + std::to_string(t) +
                                      "; the story needs it shut until stage " + std::to_string(open_from));
        break;
      }
  }
  for (std::size_t t = 0; t < picked_at_.size(); ++t)
    for (const auto& [item, at] : picked_at_[t]) {
      const auto needed = item_needed_from_.find(item);
      // An item that no step was made with has no stage to wait for, so picking it up is never too
      // early.
      if (needed == item_needed_from_.end() || static_cast<int>(t) >= needed->second) continue;
      Fault("early", static_cast<int>(t), at.room(),
            std::string(ItemName(item)) + " can be picked up at stage " + std::to_string(t) + " (standing at " +
                Place(at.x, at.y) + "); it must wait for stage " + std::to_string(needed->second));
    }
  if (saves_first_stage_.empty())
    Fault("save-points", 0, std::nullopt, "no save point can be reached at the first stage of the story");
  for (const Fight& f : fights_) {
    std::set<Room> ways_in;
    for (const auto& [from, to] : entries_)
      if (to == f.room && from != f.room) ways_in.insert(from);
    const std::set<Room>& saves = saves_by_[std::min<std::size_t>(f.stage, saves_by_.size() - 1)];
    // One neighbouring room with a save point is enough. A fight room never seen entered from
    // another room has no way in to judge.
    if (ways_in.empty() || std::any_of(ways_in.begin(), ways_in.end(), [&](const Room& r) { return saves.contains(r); }))
      continue;
    Fault("save-points", std::nullopt, *ways_in.begin(),
          "no save point the hero can reach here, on the way into the fight of room " + Place(f.room));
  }
}

// The number of stages includes the one at which a broken route stopped, since its search was run
// and stored.
RouteSeen RouteCheck::Seen() const {
  RouteSeen seen;
  seen.stages = static_cast<int>(story_at_.size());
  seen.saves_by = saves_by_;
  for (const Fight& f : fights_) {
    FightSeen& out = seen.fights.emplace_back();
    out.room = f.room;
    out.stage = f.stage;
    out.kind = f.kind;
    out.sword = f.sword;
    if (const auto early = swordless_.find(f.room); early != swordless_.end()) out.swordless = early->second;
    for (const auto& [from, to] : entries_)
      if (to == f.room && from != f.room) out.ways_in.insert(from);
  }
  return seen;
}

}  // namespace

// The game is used as a workbench and is left in whatever state the last search or fight put it,
// so a caller that wants to play on has to set it up again.
std::vector<Finding> CheckRoute(Game& game, HeadlessPlatform& platform, MessagesRead* read, RouteSeen* seen) {
  RouteCheck check(game, platform);
  std::vector<Finding> found = check.Run();
  if (read != nullptr) *read = check.read;
  if (seen != nullptr) *seen = check.Seen();
  return found;
}

}  // namespace miltea::worldcheck
