#include "app/game_icon.h"

#include "pictures/sheet_cells.h"
#include "pictures/sheets.h"

namespace miltea {

namespace {
// The hero walking right, frame 0, and its mask to the right of it.
constexpr SheetCell kHero = character_cells::kHeroWalkRight0;
constexpr int kCellX = kHero.x, kCellY = kHero.y, kMaskX = kHero.mask_x, kCell = kHero.w;
}  // namespace

Picture MakeGameIcon(int size) { return MakeGameIcon(MakeCharacterSheet(), size); }

Picture MakeGameIcon(const Picture& sheet, int size) {
  Picture icon(size, size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int cx = x * kCell / size, cy = y * kCell / size;
      bool opaque = (sheet.At(kMaskX + cx, kCellY + cy) & 0xFFFFFFu) == 0;
      if (opaque) icon.Set(x, y, 0xFF000000u | (sheet.At(kCellX + cx, kCellY + cy) & 0xFFFFFFu));
    }
  }
  return icon;
}

}  // namespace miltea
