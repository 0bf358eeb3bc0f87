// Story events: the hero steps onto a trigger cell, and the room and the story
// stage decide whether something happens there. An event moves the stage on,
// so standing on the cell afterwards (it is looked at on every such tick)
// does nothing more. Two events start a fight: the wizard's in his room and
// the cloud girl's in the last room; the fight begins once the message has
// been read and play goes on.
#include <array>
#include <cstdint>

#include "creatures/bosses/cloud_girl.h"
#include "creatures/bosses/wizard.h"
#include "creatures/kinds.h"
#include "shell/game.h"
#include "story/stages.h"

namespace miltea {

namespace {

constexpr std::int32_t kAnyColumn = -1;

enum class When : std::uint8_t { Exactly, Below };

enum class Fight : std::uint8_t { None, Wizard, CloudGirl };

struct StoryEvent {
  When when;
  std::int32_t stage;
  std::int32_t room_x, room_y;
  std::int32_t column;  // the hero's column (Step), or kAnyColumn
  std::int32_t new_stage;
  Fight fight;
  std::int32_t message;
};

// First matching row wins; at most one fires per call.
constexpr std::array<StoryEvent, 6> kStoryEvents{{
    // The hooded man on the forest path, once at each of his two cells.
    {When::Exactly, stages::kEarthSwordGiven, 3, 4, 12, stages::kMetHoodedManFirst, Fight::None, 8},
    {When::Exactly, stages::kMetHoodedManFirst, 3, 4, 13, stages::kMetHoodedManAgain, Fight::None, 9},
    // The shrine gives the Light sword when its message ends.
    {When::Exactly, stages::kHerbHandedOver, 3, 0, kAnyColumn, stages::kLightSwordGiven, Fight::None, 29},
    // The wizard in town sends the hero on to the witches.
    {When::Exactly, stages::kLightSwordGiven, 4, 0, kAnyColumn, stages::kWitchFight, Fight::None, 31},
    {When::Exactly, stages::kWitchesBeaten, 3, 8, kAnyColumn, stages::kCloudGirlFight, Fight::CloudGirl, 35},
    // Walking into the wizard's room early starts his fight, with or without a sword.
    {When::Below, stages::kWizardFight, 4, 2, kAnyColumn, stages::kWizardFight, Fight::Wizard, 10},
}};

bool Holds(const StoryEvent& e, const Game& g) {
  const bool stage_ok = e.when == When::Exactly ? g.StoryStage == e.stage : g.StoryStage < e.stage;
  return stage_ok && g.RoomX == e.room_x && g.RoomY == e.room_y && (e.column == kAnyColumn || g.Step == e.column);
}

// The columns a fight start does not name keep what the room gave them.
void StartFight(Game& g, Fight fight) {
  if (fight == Fight::Wizard) {
    bosses::PlaceWizardFight(g);
  } else if (fight == Fight::CloudGirl) {
    // Here the balls first roll out towards the walls; a room entered at this
    // stage sends them the other way.
    bosses::PlaceCloudGirlFight(g, 1, 0);
  }
}

}  // namespace

void Game::CheckStoryEvent() {
  // The frame just shown becomes the picture under the message, event or not.
  BitBlt(Form2.Image1.picture, 0, 0, 512, 320, Form1.Image1.picture, 0, 0, SRCCOPY);
  for (const StoryEvent& e : kStoryEvents) {
    if (!Holds(e, *this)) continue;
    StoryStage = e.new_stage;
    StartFight(*this, e.fight);
    MsgNo = e.message;
    Cur = 0;
    Step = 0;
    ShowDialogue();
    return;
  }
}

}  // namespace miltea
