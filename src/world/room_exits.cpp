// ChangeRoom: Up in a doorway. The game's one table of connections that are
// not grid neighbours: by room, and where a room has two doorways by the
// hero's position; some rows look at the story stage or the carried item.
#include "world/room_exits.h"

#include "shell/game.h"
#include "story/stages.h"

namespace miltea {

namespace {

constexpr std::int32_t kKeep = kKeepStage;

constexpr RoomExit kExits[] = {
    {1, 0, nullptr, 1, 1, 40, 256, 1, nullptr, false, kKeep},
    {1, 1, nullptr, 1, 0, 120, 256, 1, nullptr, false, kKeep},
    {2, 0, nullptr, 2, 1, 40, 256, 1, nullptr, false, kKeep},
    {2, 1, nullptr, 2, 0, 280, 256, 1, nullptr, false, kKeep},
    {4, 0, [](const Game& g) { return g.HeroX < 256; }, 1, 5, 40, 256, 0, nullptr, false, kKeep},
    {1, 5, nullptr, 4, 0, 152, 256, 1, nullptr, true, kKeep},
    {3, 2, nullptr, 4, 2, 40, 256, 0, [](const Game& g) { return g.StoryStage < stages::kWizardBeaten; }, false, kKeep},
    // Leaving the wizard's room with the bell takes the hero back to the village.
    {4, 2, [](const Game& g) { return g.Items[5] == 1; }, 4, 0, 152, 256, 1, nullptr, true, 7},
    {4, 2, nullptr, 3, 2, 440, 256, 0, nullptr, false, kKeep},
    {3, 0, [](const Game& g) { return g.StoryStage > stages::kBellCarriedOut; }, 5, 5, 72, 256, 0, nullptr, false, kKeep},
    {5, 5, nullptr, 3, 0, 344, 256, 1, nullptr, true, kKeep},
    {6, 1, nullptr, 6, 0, 40, 256, 0, [](const Game& g) { return g.StoryStage == stages::kWingedCatFight; }, false, kKeep},
    {6, 0, [](const Game& g) { return g.HeroY > 200; }, 6, 1, 40, 96, 0, nullptr, false, kKeep},
    {6, 0, nullptr, 3, 1, 40, 256, 1, nullptr, true, kKeep},
    {3, 1, [](const Game& g) { return g.Items[5] == 2; }, 3, 0, 344, 256, 1, nullptr, false, kKeep},
    {3, 1, nullptr, 6, 0, 248, 64, 0, nullptr, false, kKeep},
    {4, 1, [](const Game& g) { return g.StoryStage > stages::kWingedCatBeaten; }, 6, 6, 40, 32, 0, nullptr, false, kKeep},
    {6, 6, nullptr, 4, 1, 248, 160, 1, nullptr, true, kKeep},
    {3, 9, nullptr, 2, 10, 40, 32, 0, [](const Game& g) { return g.StoryStage == stages::kGiantFishFight; }, false, kKeep},
    {2, 10, [](const Game& g) { return g.HeroX < 256; }, 3, 9, 40, 256, 0, nullptr, false, kKeep},
    {2, 10, nullptr, 2, 9, 40, 256, 0, nullptr, false, kKeep},
    // Leaving with the herb takes the hero back to the village.
    {2, 9, [](const Game& g) { return g.Items[5] == 2; }, 4, 1, 248, 160, 1, nullptr, true, 12},
    {2, 9, nullptr, 2, 10, 440, 32, 0, nullptr, false, kKeep},
    {4, 0, [](const Game& g) { return g.HeroX > 256; }, 5, 7, 408, 256, 0, nullptr, false, kKeep},
    {5, 7, nullptr, 4, 0, 376, 256, 1, nullptr, true, kKeep},
    {0, 3, nullptr, 0, 2, 40, 256, 0, [](const Game& g) { return g.StoryStage == stages::kWitchFight; }, false, kKeep},
    {0, 2, [](const Game& g) { return g.HeroX < 256; }, 0, 3, 40, 32, 0, nullptr, false, kKeep},
    {0, 2, [](const Game& g) { return g.HeroX > 256; }, 0, 12, 40, 256, 1, nullptr, true, kKeep},
    {0, 12, nullptr, 0, 2, 440, 256, 0, nullptr, false, kKeep},
    {1, 12, nullptr, 3, 12, 40, 256, 0, nullptr, false, kKeep},
    {3, 12, nullptr, 1, 12, 440, 160, 1, nullptr, true, kKeep},
    {1, 8, nullptr, 2, 8, 40, 192, 2, nullptr, false, kKeep},
    {2, 8, nullptr, 1, 8, 440, 192, 0, nullptr, false, kKeep},
};

void TakeExit(Game& g) {
  const RoomExit* e = FindRoomExit(g);
  if (e == nullptr) return;
  g.MusicNo = e->boss_tune != nullptr && e->boss_tune(g) ? 2 : e->tune;
  g.RoomX = e->to_x;
  g.RoomY = e->to_y;
  g.HeroX = e->hero_x;
  g.HeroY = e->hero_y;
  if (e->heal) g.HeroHP = 16;
  if (e->story_stage != kKeep) g.StoryStage = e->story_stage;
}

}  // namespace

const RoomExit* FindRoomExit(const Game& g) {
  for (const RoomExit& e : kExits)
    if (e.room_x == g.RoomX && e.room_y == g.RoomY && (e.when == nullptr || e.when(g))) return &e;
  return nullptr;
}

void Game::ChangeRoom() {
  Step = MusicNo;
  TakeExit(*this);
  if (MusicNo != Step) {
    StopFieldTune(FieldTune(Step));
    if (MusicNo == 0) MusicSwitched = 1;
    StartFieldTune(FieldTune(MusicNo));
  }
  // Also when no row matched: the room is entered afresh where the hero stands.
  EnterRoom();
}

}  // namespace miltea
