#include "pictures/save_sign.h"

#include <cstring>

namespace miltea {

namespace {

// The signboard's cell (kind 9) and its face within it; the inner frame ring,
// one pixel in from the edge, is drawn in the letters' ink.
constexpr int kCellX = 256, kCellY = 64;
constexpr int kFaceX = kCellX + 4, kFaceY = kCellY + 5;
constexpr int kInkX = kCellX + 1, kInkY = kCellY + 3;

}  // namespace

void LetterSaveSign(Picture& sheet, const char* const (&rows)[kSaveSignFaceHeight]) {
  if (!sheet.Contains(kFaceX + kSaveSignFaceWidth - 1, kFaceY + kSaveSignFaceHeight - 1)) return;
  const Pixel ink = sheet.At(kInkX, kInkY);
  const Pixel board = sheet.At(kFaceX, kFaceY);
  for (int y = 0; y < kSaveSignFaceHeight; ++y) {
    const char* row = rows[y] != nullptr ? rows[y] : "";
    const int length = static_cast<int>(std::strlen(row));
    for (int x = 0; x < kSaveSignFaceWidth; ++x)
      sheet.Set(kFaceX + x, kFaceY + y, x < length && row[x] == '#' ? ink : board);
  }
}

}  // namespace miltea
