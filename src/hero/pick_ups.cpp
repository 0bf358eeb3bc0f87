// Items are collected by touching them: keys go into the lowest free of the
// five key slots, the bell and the herb into the one carried-item slot, bread
// gives two hit points back. A key is spent, from the highest slot holding
// one, on the first push against a locked door.
#include "creatures/kinds.h"
#include "hero/play_steps.h"
#include "pictures/sheet_cells.h"
#include "shell/items.h"

namespace miltea::hero {

namespace {

using items::kCarried;
using items::kKeySlots;

void StopEffects(Game& g) {
  g.Form1.oto6->Stop();
  g.Form1.oto5->Stop();
  g.Form1.oto3->Stop();
}

// The strip's icons are opaque 32x32 cells of the character sheet.
void DrawIcon(Game& g, const SheetCell& icon, int x) {
  BitBlt(g.Form1.Image1.picture, x, 328, icon.w, icon.h, g.Form2.Image3.picture, icon.x, icon.y, SRCCOPY);
}

int KeyIconX(int key_slot) { return 112 + 32 * key_slot; }

// The first registry entry at this room and the item's cell is marked taken,
// so that room entry does not place the item again.
void MarkCollected(Game& g, const CreatureSlot& item) {
  const std::int32_t col = item.X / 32;
  const std::int32_t row = item.Y / 32;
  for (int j = 0; j < kSpecialTiles; ++j) {
    const SpecialTile& t = g.SpecialTiles[j];
    if (t.RoomX == g.RoomX && t.RoomY == g.RoomY && t.Col == col && t.Row == row) {
      g.SpecialState[j] = 0;
      return;
    }
  }
}

}  // namespace

std::int32_t PickUp(Game& g, int slot) {
  CreatureSlot& item = g.Creatures[slot];
  if (!(g.HeroX - 24 < item.X && item.X < g.HeroX + 24 && g.HeroY - 24 < item.Y && item.Y < g.HeroY + 24))
    return kinds::kEmpty;
  if (!kinds::IsItem(item.Kind)) return kinds::kEmpty;
  const std::int32_t picked = item.Kind;
  StopEffects(g);
  g.Form1.oto4->Play();
  switch (item.Kind) {
    case kinds::kKey:
      // With all five slots full the key is taken all the same, and lost.
      for (int k = 0; k < kKeySlots; ++k) {
        if (g.Items[k] == items::kNoKey) {
          g.Items[k] = items::kKey;
          DrawIcon(g, character_cells::kIconKey, KeyIconX(k));
          break;
        }
      }
      break;
    case kinds::kBell:
      g.Items[kCarried] = items::kBell;
      DrawIcon(g, character_cells::kIconBell, 288);
      break;
    case kinds::kHerb:
      g.Items[kCarried] = items::kHerb;  // over the bell, if he carried it
      DrawIcon(g, character_cells::kIconHerb, 288);
      break;
    case kinds::kBread:
      g.HeroHP = g.HeroHP + 2 > kFullHeroHP ? kFullHeroHP : g.HeroHP + 2;
      break;
  }
  const bool registered = item.Kind != kinds::kBread;  // bread is dropped by creatures, not placed by the map
  item.Kind = kinds::kEmpty;
  if (registered) MarkCollected(g, item);
  return picked;
}

void SpendKeyOnDoor(Game& g) {
  for (int k = kKeySlots - 1; k >= 0; --k) {
    if (g.Items[k] != items::kKey) continue;
    g.Items[k] = items::kNoKey;
    StopEffects(g);
    g.Form1.oto2->Play();
    g.Form1.Image1.Rectangle(KeyIconX(k), 328, KeyIconX(k) + 32, 360);
    g.TileAction();
    return;
  }
}

}  // namespace miltea::hero
