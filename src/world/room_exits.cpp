// ChangeRoom: Up in a doorway. The game's one table of connections that are
// not grid neighbours: by room, and where a room has two doorways by the
// hero's position; some rows look at the story stage or the carried item.
#include "world/room_exits.h"

#include "shell/game.h"
#include "shell/items.h"
#include "story/stages.h"

namespace miltea {

namespace {

// Rows are tried from the top and the first fit wins, so where a room has both a conditional and
// an unconditional row, the conditional one must stand first. In (4, 2) the bell row comes before
// the plain way back to (3, 2); swapped, the plain row would catch the hero with the bell too, and
// neither the heal nor the story step would happen. The same holds for (6, 0), (3, 1), (2, 9) and
// (2, 10).
constexpr RoomExit kExits[] = {
    {.room_x = 1, .room_y = 0, .to_x = 1, .to_y = 1, .hero_x = 40, .hero_y = 256, .tune = 1},
    {.room_x = 1, .room_y = 1, .to_x = 1, .to_y = 0, .hero_x = 120, .hero_y = 256, .tune = 1},
    {.room_x = 2, .room_y = 0, .to_x = 2, .to_y = 1, .hero_x = 40, .hero_y = 256, .tune = 1},
    {.room_x = 2, .room_y = 1, .to_x = 2, .to_y = 0, .hero_x = 280, .hero_y = 256, .tune = 1},
    {.room_x = 4, .room_y = 0, .when = [](const Game& g) { return g.HeroX < 256; }, .to_x = 1, .to_y = 5, .hero_x = 40, .hero_y = 256, .tune = 0},
    {.room_x = 1, .room_y = 5, .to_x = 4, .to_y = 0, .hero_x = 152, .hero_y = 256, .tune = 1, .heal = true},
    {.room_x = 3, .room_y = 2, .to_x = 4, .to_y = 2, .hero_x = 40, .hero_y = 256, .tune = 0, .boss_tune = [](const Game& g) { return g.StoryStage < stages::kWizardBeaten; }},
    // Leaving the wizard's room with the bell takes the hero back to the village.
    {.room_x = 4, .room_y = 2, .when = [](const Game& g) { return g.Items[items::kCarried] == items::kBell; }, .to_x = 4, .to_y = 0, .hero_x = 152, .hero_y = 256, .tune = 1, .heal = true, .story_stage = stages::kBellCarriedOut},
    {.room_x = 4, .room_y = 2, .to_x = 3, .to_y = 2, .hero_x = 440, .hero_y = 256, .tune = 0},
    {.room_x = 3, .room_y = 0, .when = [](const Game& g) { return g.StoryStage > stages::kBellCarriedOut; }, .to_x = 5, .to_y = 5, .hero_x = 72, .hero_y = 256, .tune = 0},
    {.room_x = 5, .room_y = 5, .to_x = 3, .to_y = 0, .hero_x = 344, .hero_y = 256, .tune = 1, .heal = true},
    {.room_x = 6, .room_y = 1, .to_x = 6, .to_y = 0, .hero_x = 40, .hero_y = 256, .tune = 0, .boss_tune = [](const Game& g) { return g.StoryStage == stages::kWingedCatFight; }},
    {.room_x = 6, .room_y = 0, .when = [](const Game& g) { return g.HeroY > 200; }, .to_x = 6, .to_y = 1, .hero_x = 40, .hero_y = 96, .tune = 0},
    {.room_x = 6, .room_y = 0, .to_x = 3, .to_y = 1, .hero_x = 40, .hero_y = 256, .tune = 1, .heal = true},
    {.room_x = 3, .room_y = 1, .when = [](const Game& g) { return g.Items[items::kCarried] == items::kHerb; }, .to_x = 3, .to_y = 0, .hero_x = 344, .hero_y = 256, .tune = 1},
    {.room_x = 3, .room_y = 1, .to_x = 6, .to_y = 0, .hero_x = 248, .hero_y = 64, .tune = 0},
    {.room_x = 4, .room_y = 1, .when = [](const Game& g) { return g.StoryStage > stages::kWingedCatBeaten; }, .to_x = 6, .to_y = 6, .hero_x = 40, .hero_y = 32, .tune = 0},
    {.room_x = 6, .room_y = 6, .to_x = 4, .to_y = 1, .hero_x = 248, .hero_y = 160, .tune = 1, .heal = true},
    {.room_x = 3, .room_y = 9, .to_x = 2, .to_y = 10, .hero_x = 40, .hero_y = 32, .tune = 0, .boss_tune = [](const Game& g) { return g.StoryStage == stages::kGiantFishFight; }},
    {.room_x = 2, .room_y = 10, .when = [](const Game& g) { return g.HeroX < 256; }, .to_x = 3, .to_y = 9, .hero_x = 40, .hero_y = 256, .tune = 0},
    {.room_x = 2, .room_y = 10, .to_x = 2, .to_y = 9, .hero_x = 40, .hero_y = 256, .tune = 0},
    // Leaving with the herb takes the hero back to the village.
    {.room_x = 2, .room_y = 9, .when = [](const Game& g) { return g.Items[items::kCarried] == items::kHerb; }, .to_x = 4, .to_y = 1, .hero_x = 248, .hero_y = 160, .tune = 1, .heal = true, .story_stage = stages::kHerbCarriedOut},
    {.room_x = 2, .room_y = 9, .to_x = 2, .to_y = 10, .hero_x = 440, .hero_y = 32, .tune = 0},
    {.room_x = 4, .room_y = 0, .when = [](const Game& g) { return g.HeroX > 256; }, .to_x = 5, .to_y = 7, .hero_x = 408, .hero_y = 256, .tune = 0},
    {.room_x = 5, .room_y = 7, .to_x = 4, .to_y = 0, .hero_x = 376, .hero_y = 256, .tune = 1, .heal = true},
    {.room_x = 0, .room_y = 3, .to_x = 0, .to_y = 2, .hero_x = 40, .hero_y = 256, .tune = 0, .boss_tune = [](const Game& g) { return g.StoryStage == stages::kWitchFight; }},
    {.room_x = 0, .room_y = 2, .when = [](const Game& g) { return g.HeroX < 256; }, .to_x = 0, .to_y = 3, .hero_x = 40, .hero_y = 32, .tune = 0},
    {.room_x = 0, .room_y = 2, .when = [](const Game& g) { return g.HeroX > 256; }, .to_x = 0, .to_y = 12, .hero_x = 40, .hero_y = 256, .tune = 1, .heal = true},
    {.room_x = 0, .room_y = 12, .to_x = 0, .to_y = 2, .hero_x = 440, .hero_y = 256, .tune = 0},
    {.room_x = 1, .room_y = 12, .to_x = 3, .to_y = 12, .hero_x = 40, .hero_y = 256, .tune = 0},
    {.room_x = 3, .room_y = 12, .to_x = 1, .to_y = 12, .hero_x = 440, .hero_y = 160, .tune = 1, .heal = true},
    {.room_x = 1, .room_y = 8, .to_x = 2, .to_y = 8, .hero_x = 40, .hero_y = 192, .tune = 2},
    {.room_x = 2, .room_y = 8, .to_x = 1, .to_y = 8, .hero_x = 440, .hero_y = 192, .tune = 0},
};

// Changes the numbers of the game state and nothing else: the tiles and creatures of the new room
// come from EnterRoom, the sound from ChangeRoom. With no row it returns before touching anything.
void TakeExit(Game& g) {
  const RoomExit* e = FindRoomExit(g);
  if (e == nullptr) return;
  // Asked before the stage is written below, so the condition sees the stage the hero arrived
  // with. From (3, 2) to (4, 2) the row's tune is 0, but while the stage is below kWizardBeaten
  // the result is 2.
  g.MusicNo = e->boss_tune != nullptr && e->boss_tune(g) ? 2 : e->tune;
  g.RoomX = e->to_x;
  g.RoomY = e->to_y;
  g.HeroX = e->hero_x;
  g.HeroY = e->hero_y;
  if (e->heal) g.HeroHP = kFullHeroHP;
  // Most rows leave the story alone, marked by kKeepStage (-1). A real value overwrites the stage
  // outright, without comparing it to the old one.
  if (e->story_stage != kKeepStage) g.StoryStage = e->story_stage;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it.
const RoomExit* FindRoomExit(const Game& g) {
  // In (2, 9) with the herb carried, the row to (4, 1) fits first; with anything else its
  // condition fails and the next row leads to (2, 10).
  for (const RoomExit& e : kExits)
    if (e.room_x == g.RoomX && e.room_y == g.RoomY && (e.when == nullptr || e.when(g))) return &e;
  // Reached in (3, 0) until the stage passes kBellCarriedOut, and in (4, 0) or (0, 2) with HeroX
  // exactly 256, since their rows ask for less or more than that.
  return nullptr;
}

// Step serves here as a scratch copy of the old tune number, because TakeExit overwrites MusicNo.
// The comparison has to be finished before EnterRoom, whose spawning sets Step back to 0 and
// counts with it.
void Game::ChangeRoom() {
  Step = MusicNo;
  TakeExit(*this);
  // Equal numbers let the tune play on unbroken, as between (1, 0) and (1, 1), both 1. It also
  // covers the case with no row, where MusicNo was not touched.
  if (MusicNo != Step) {
    StopFieldTune(FieldTune(Step));
    // Set just for a change to tune 0: going from 1 to 0 sets it, going from 0 to 1 leaves it as
    // it was.
    if (MusicNo == 0) MusicSwitched = 1;
    StartFieldTune(FieldTune(MusicNo));
  }
  // Also when no row matched: the room is entered afresh where the hero stands.
  EnterRoom();
}

}  // namespace miltea
