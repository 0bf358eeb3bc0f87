// HitCreature: one blow of the sword or one of the hero's shots on slot Cur.
// It takes a hit point, and when they run out the creature is removed, sent
// back to wait, or, for a boss, the fight ends: the story moves on, the room
// is cleared, a doorway opens and the field music comes back. The slot is not
// checked for a creature: a second blow in the tick of a defeat lands on the
// emptied slot and only lowers its hit points further.
#include "creatures/bosses/cloud_girl.h"
#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/bosses/wizard.h"
#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea {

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
    case kinds::kWizard: bosses::WizardBeaten(*this); break;
    case kinds::kCloudGirl: bosses::CloudGirlBeaten(*this); break;
    case kinds::kBlueWitch:
    case kinds::kRedWitch: bosses::WitchBeaten(*this, c); break;
    case kinds::kWingedCat: bosses::WingedCatBeaten(*this); break;
    case kinds::kGiantFish: bosses::GiantFishBeaten(*this); break;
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
