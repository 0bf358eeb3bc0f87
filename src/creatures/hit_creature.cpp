// HitCreature: one blow of the sword or one of the hero's shots on slot Cur.
// It takes a hit point, and when they run out the creature is removed, sent
// back to wait, or, for a boss, the fight ends: the story moves on, the room
// is cleared, a doorway opens and the field music comes back. The slot is not
// checked for a creature: a second blow in the tick of a defeat lands on the
// emptied slot and only lowers its hit points further.
#include "creatures/kinds.h"
#include "shell/game.h"
#include "story/stages.h"
#include "world/tile_codes.h"

namespace miltea {

namespace {

// Slots first..10 emptied, their projectiles put away with them.
void EmptySlots(Game& g, int first) {
  for (int s = first; s < kCreatureSlots; ++s) {
    g.Creatures[s].Kind = kinds::kEmpty;
    g.Creatures[s].ShotKind = 0;
  }
}

// The way on: the doorway tile in the room's layer, and painted into the
// room's background so that it shows from the next frame.
void OpenDoorway(Game& g, int col, int row) {
  g.TileLayer.Set(g.RoomX, g.RoomY, col, row, kDoorway);
  BitBlt(g.Form2.Image2.picture, 32 * col, 32 * row, 32, 32, g.Form2.Image4.picture, TileSheetX(kDoorway),
         TileSheetY(kDoorway), SRCCOPY);
}

// The boss tune stops for good and the first field tune starts and loops.
void BackToFieldMusic(Game& g) {
  g.MusicSwitched = 1;
  g.MusicNo = 0;
  g.StopFieldTune(*g.Form1.bgm3);
  g.StartFieldTune(*g.Form1.bgm1);
}

// The girl falls from her cloud and the ending takes over: she stands on the
// floor, the hero faces her, and the first field tune waits at its start.
void CloudGirlBeaten(Game& g) {
  EmptySlots(g, 0);
  CreatureSlot& girl = g.Creatures[0];
  girl.Kind = kinds::kPinkHairedGirl;
  girl.X = 384;
  girl.Y = 192;
  g.MusicSwitched = 1;
  g.MusicNo = 0;
  g.Facing = 0;
  g.WalkFrame = 0;
  g.HeroX = 320;
  g.HeroY = 192;
  g.Form1.bgm3->Notify(false);
  g.Form1.bgm3->Stop();
  g.Form1.bgm1->Rewind();
  g.TileCol = 0;  // the ending's frame counter
  g.GameMode = gmEnding;
}

// The witches fall one by one; the fight is over when both slots are beaten.
// A witch slot struck again in the tick of its defeat drops below 0, so
// "beaten" is 0 or less rather than exactly 0 (see doc/FIDELITY.md).
void WitchBeaten(Game& g, CreatureSlot& witch) {
  witch.Kind = kinds::kEmpty;
  if (g.Creatures[0].HP > 0 || g.Creatures[1].HP > 0) return;
  g.StoryStage = stages::kWitchesBeaten;
  EmptySlots(g, 0);
  OpenDoorway(g, 14, 8);
  BackToFieldMusic(g);
}

}  // namespace

void Game::HitCreature() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  CreatureSlot& c = Creatures[Cur];
  Step = c.Kind;  // the struck kind, as it was before the blow
  Form1.oto3->Stop();
  if (kinds::Of(c.Kind).can_be_hurt) {
    c.HP -= 1;
    Form1.oto2->Play();
  }
  if (c.HP != 0) return;

  Form1.oto2->Stop();
  Form1.oto5->Play();
  switch (Step) {
    case kinds::kWizard:  // he gives up and stays as the hooded figure; slot 1 keeps what it holds
      StoryStage = stages::kWizardBeaten;
      EmptySlots(*this, 2);
      Creatures[0].Kind = kinds::kHoodedFigureLeft;
      Creatures[0].X = 288;
      Creatures[0].Y = 256;
      BackToFieldMusic(*this);
      break;
    case kinds::kCloudGirl:
      CloudGirlBeaten(*this);
      break;
    case kinds::kBlueWitch:
    case kinds::kRedWitch:
      WitchBeaten(*this, c);
      break;
    case kinds::kWingedCat:
      StoryStage = stages::kWingedCatBeaten;
      EmptySlots(*this, 0);
      OpenDoorway(*this, 8, 2);
      BackToFieldMusic(*this);
      break;
    case kinds::kGiantFish:
      StoryStage = stages::kGiantFishBeaten;
      EmptySlots(*this, 0);
      BackToFieldMusic(*this);
      OpenDoorway(*this, 14, 1);
      break;
    default:
      if (kinds::Of(Step).comes_back) {
        c.HP = 1;
      } else {
        c.Kind = kinds::kEmpty;
        if (Random(10) == 1) c.Kind = kinds::kBread;  // about one in ten leaves a bread
      }
      break;
  }
  c.Phase = 0;
}

}  // namespace miltea
