#include "story/pickup_notice.h"

#include "creatures/kinds.h"
#include "gfx/shift_jis.h"

namespace miltea::story {

namespace {

int NameIndex(std::int32_t kind) {
  switch (kind) {
    case kinds::kKey: return 0;
    case kinds::kBell: return 1;
    case kinds::kHerb: return 2;
    case kinds::kBread: return 3;
    default: return -1;
  }
}

}  // namespace

void ShowPickUpNotice(Game& g, std::int32_t kind) {
  const int name = NameIndex(kind);
  if (name < 0) return;
  // The notice's panel goes over the frame this tick drew, which the
  // dialogue keeps under its panels.
  BitBlt(g.Form2.Image1.picture, 0, 0, 512, 320, g.Form1.Image1.picture, 0, 0, SRCCOPY);
  g.ClearPanel();
  g.LineBuffer = Sjis(g.words().pickup_names[name]);
  g.GameMode = gmDialogue;
  // The key that walked or jumped him onto the item may still be down: it
  // must be let go before it dismisses the notice.
  g.Step = 1;
  g.ShowItemGet();
}

}  // namespace miltea::story
