// The word on the save points' signboard. The character sheet's board says
// "セーブ"; a language may letter its own word over the board's face.
#pragma once

#include "gfx/picture.h"

namespace miltea {

// The board's face inside the signboard's cell of the character sheet.
inline constexpr int kSaveSignFaceWidth = 24, kSaveSignFaceHeight = 10;

// Letters `rows` over the face: '#' in the ink of the board's own letters,
// anything else the board's colour. Rows beyond kSaveSignFaceWidth are cut.
void LetterSaveSign(Picture& character_sheet, const char* const (&rows)[kSaveSignFaceHeight]);

}  // namespace miltea
