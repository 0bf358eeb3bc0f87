// Up beside a character: the save point opens the save menu, the statue heals,
// and everyone else answers from the conversation table below, chosen by the
// room, the creature slot (Cur) and the story stage. Some answers move the
// story on at once, before the message is shown, so that talking again gives
// the row of the new stage.
#include "pictures/sheet_cells.h"
#include "story/stages.h"
#include "creatures/kinds.h"
#include <array>
#include <cstdint>

#include "gfx/colors.h"
#include "shell/game.h"
#include "shell/items.h"

namespace miltea {

namespace {

constexpr int kAnySlot = -1;

enum class When : std::uint8_t { Any, AtLeast, Exactly, Below };

enum class Then : std::uint8_t {
  Nothing,
  ToGiantFishFight,  // シロ has his voice back
  OpenBarrier,     // the wizard, beaten, lifts the barrier of his room
  BellHandedOver,  // the old man takes the bell (stage 8)
  HerbHandedOver,  // the old man takes the herb (stage 13)
};

struct Conversation {
  std::int8_t room_x, room_y;
  std::int8_t slot;  // kAnySlot: whoever is spoken to
  When when;
  std::int8_t stage;
  std::int8_t message;
  Then then;
};

// First matching row wins: within a room the later stages come first. With
// When::Any the stage is not looked at.
namespace S = stages;
constexpr std::array<Conversation, 34> kConversations{{
    // The cat family's house.
    {1, 1, 0, When::AtLeast, S::kHerbHandedOver, 33, Then::Nothing},
    {1, 1, 1, When::AtLeast, S::kHerbHandedOver, 27, Then::Nothing},
    {1, 1, 2, When::AtLeast, S::kHerbHandedOver, 25, Then::Nothing},
    {1, 1, 3, When::AtLeast, S::kHerbHandedOver, 26, Then::Nothing},
    {1, 1, kAnySlot, When::AtLeast, S::kBellCarriedOut, 13, Then::Nothing},
    {1, 1, 0, When::Any, S::kNewGame, 6, Then::Nothing},
    {1, 1, 1, When::Any, S::kNewGame, 5, Then::Nothing},
    {1, 1, 2, When::Any, S::kNewGame, 3, Then::Nothing},
    {1, 1, 3, When::Any, S::kNewGame, 4, Then::Nothing},
    // The cat statue at the far end of the world.
    {0, 12, 0, When::Any, S::kNewGame, 34, Then::Nothing},
    // サナ and シロ.
    {3, 1, 0, When::AtLeast, S::kHerbCarriedOut, 21, Then::Nothing},
    {3, 1, 1, When::AtLeast, S::kHerbCarriedOut, 20, Then::Nothing},
    {3, 1, 0, When::Any, S::kNewGame, 17, Then::Nothing},
    {3, 1, 1, When::Exactly, S::kWingedCatBeaten, 18, Then::ToGiantFishFight},
    {3, 1, 1, When::AtLeast, S::kGiantFishFight, 19, Then::Nothing},
    // The wizard in town, once he has opened the way to the witches.
    {4, 0, 0, When::AtLeast, S::kWitchFight, 32, Then::Nothing},
    // The shrine.
    {3, 0, 1, When::AtLeast, S::kLightSwordGiven, 30, Then::Nothing},
    {3, 0, 0, When::AtLeast, S::kHerbHandedOver, 28, Then::Nothing},
    {3, 0, 0, When::Below, S::kBellCarriedOut, 16, Then::Nothing},
    {3, 0, kAnySlot, When::AtLeast, S::kBellCarriedOut, 13, Then::Nothing},
    // The wizard's room.
    {4, 2, 0, When::Exactly, S::kWizardBeaten, 11, Then::OpenBarrier},
    {4, 2, 0, When::AtLeast, S::kFireSwordGiven, 12, Then::Nothing},
    // The hooded man of the forest.
    {3, 4, 5, When::Any, S::kNewGame, 9, Then::Nothing},
    // The castle: the king, the knight and the old man who knows everything.
    {2, 1, 0, When::AtLeast, S::kHerbHandedOver, 2, Then::Nothing},
    {2, 1, 2, When::AtLeast, S::kHerbHandedOver, 24, Then::Nothing},
    {2, 1, 3, When::AtLeast, S::kHerbHandedOver, 23, Then::Nothing},
    {2, 1, 3, When::Exactly, S::kHerbCarriedOut, 22, Then::HerbHandedOver},
    {2, 1, 3, When::Exactly, S::kBellCarriedOut, 14, Then::BellHandedOver},
    {2, 1, 3, When::AtLeast, S::kWingedCatFight, 15, Then::Nothing},
    {2, 1, kAnySlot, When::AtLeast, S::kBellCarriedOut, 13, Then::Nothing},
    {2, 1, 0, When::Any, S::kNewGame, 2, Then::Nothing},
    {2, 1, 2, When::Exactly, S::kNewGame, 0, Then::Nothing},
    {2, 1, 2, When::Any, S::kNewGame, 7, Then::Nothing},
    {2, 1, 3, When::Any, S::kNewGame, 1, Then::Nothing},
}};

bool Holds(const Conversation& row, const Game& g) {
  if (row.room_x != g.RoomX || row.room_y != g.RoomY) return false;
  if (row.slot != kAnySlot && row.slot != g.Cur) return false;
  switch (row.when) {
    case When::Any: return true;
    case When::AtLeast: return g.StoryStage >= row.stage;
    case When::Exactly: return g.StoryStage == row.stage;
    case When::Below: return g.StoryStage < row.stage;
  }
  return false;
}

// The carried item leaves the hero: its icon in the status strip goes too.
void HandOverCarriedItem(Game& g, std::int32_t stage) {
  g.StoryStage = stage;
  g.Items[items::kCarried] = items::kNothingCarried;
  g.Form1.Image1.PenColor = clBlack;
  g.Form1.Image1.BrushColor = clBlack;
  g.Form1.Image1.Rectangle(288, 328, 320, 360);
}

void Apply(Game& g, Then then) {
  switch (then) {
    case Then::Nothing: break;
    case Then::ToGiantFishFight: g.StoryStage = stages::kGiantFishFight; break;
    case Then::OpenBarrier:
      g.TileLayer.Set(g.RoomX, g.RoomY, 13, 8, 1);
      BitBlt(g.Form2.Image2.picture, 416, 256, 32, 32, g.Form2.Image4.picture, tile_cells::kT001Woods.x,
             tile_cells::kT001Woods.y, SRCCOPY);
      break;
    case Then::BellHandedOver: HandOverCarriedItem(g, stages::kWingedCatFight); break;
    case Then::HerbHandedOver: HandOverCarriedItem(g, stages::kHerbHandedOver); break;
  }
}

}  // namespace

void Game::TouchCreature() {
  const std::int32_t kind = Cur >= 0 && Cur < kCreatureSlots ? Creatures[Cur].Kind : 0;
  if (kind == kinds::kSavePoint) {
    OpenSaveMenu();
    return;
  }
  if (kind == kinds::kStatue) {
    Form1.oto4->Play();
    HeroHP = kFullHeroHP;
  }
  if (MsgNo != 1) return;
  // MsgNo 0 until a row is found; message 0 itself is a real answer (the
  // knight's), so whether a row was found is kept apart.
  MsgNo = 0;
  bool chosen = false;
  for (const Conversation& row : kConversations) {
    if (!Holds(row, *this)) continue;
    Apply(*this, row.then);
    MsgNo = row.message;
    chosen = true;
    break;
  }
  if (!chosen) return;
  Cur = 0;
  Step = 0;
  BitBlt(Form2.Image1.picture, 0, 0, 512, 320, Form1.Image1.picture, 0, 0, SRCCOPY);
  ShowDialogue();
}

}  // namespace miltea
