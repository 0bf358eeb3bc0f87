// One page of a message in the panel of the tile sheet, shown over the play
// area as it was when the conversation began. Cur is the next line of message
// MsgNo to read and runs on from page to page; TileRow tells the dialogue wait
// how the page ended (1: "@", more pages; 2: "*", the message is over).
#include "gfx/colors.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"

namespace miltea {

namespace {

constexpr SheetCell kPanel = tile_cells::kMessagePanel;
constexpr int kPanelX = kPanel.x, kPanelY = kPanel.y, kPanelW = kPanel.w, kPanelH = kPanel.h;
constexpr int kMarkerX = 204, kMarkerY = 363;
constexpr int kMarkerW = tile_cells::kMarkerMore.w, kMarkerH = tile_cells::kMarkerMore.h;
constexpr int kMoreMarkerX = tile_cells::kMarkerMore.x, kEndMarkerX = tile_cells::kMarkerEnd.x;
constexpr int kMarkerSheetY = tile_cells::kMarkerMore.y;
constexpr int kPageLines = 5;

void PutMarker(Game& g, int sheet_x) {
  BitBlt(g.Form2.Image4.picture, kMarkerX, kMarkerY, kMarkerW, kMarkerH, g.Form2.Image4.picture, sheet_x,
         kMarkerSheetY, SRCCOPY);
}

// The saved play area, the panel above the hero when he stands low in the
// room and below him otherwise, and the finished frame on screen.
void ShowPanel(Game& g) {
  BitBlt(g.Form1.Image1.picture, 0, 0, 512, 320, g.Form2.Image1.picture, 0, 0, SRCCOPY);
  const int y = g.HeroY >= 160 ? 16 : 181;
  BitBlt(g.Form1.Image1.picture, 43, y, kPanelW, kPanelH, g.Form2.Image4.picture, kPanelX, kPanelY, SRCCOPY);
  g.PresentFrame();
}

// Nothing left of the message from line `from` on: a message the file did
// not hold (all its lines empty), or one cut off before its "*".
bool NothingLeft(const Game& g, int from) {
  for (int line = from; line < kMessageLines; ++line)
    if (!g.Messages[g.MsgNo][line].empty()) return false;
  return true;
}

}  // namespace

// A page that fills all five places with text and meets no end line goes on
// like a page ended by "@": the next press shows the rest from the sixth
// line, so such a message can always be read to its end. A message that runs
// out of lines without its "*", a message the file lacks, or a message number
// outside the table ends there, as if the "*" had been met: the story never
// waits on a page that cannot be left (see doc/FIDELITY.md).
void Game::ShowDialogue() {
  Form1.oto1->Play();
  TileRow = 0;
  GameMode = gmDialogue;
  Canvas& panel = Form2.Image4;
  panel.font.size = 14;
  const bool known = MsgNo >= 0 && MsgNo < kMessages;
  for (int I = 0; I < kPageLines; ++I) {
    if (!known || Cur < 0 || Cur >= kMessageLines || NothingLeft(*this, Cur)) {
      TileRow = 2;
      PutMarker(*this, kEndMarkerX);
      break;
    }
    LineBuffer = Messages[MsgNo][Cur];
    panel.font.color = clWhite;
    if (!LineBuffer.empty() && LineBuffer[0] == '+') {
      const char colour = LineBuffer.size() > 1 ? LineBuffer[1] : '\0';
      if (colour == '1') panel.font.color = clYellow;
      if (colour == '2') panel.font.color = clAqua;
      if (colour == '3') panel.font.color = clRed;
      LineBuffer.erase(0, 2);
    } else if (!LineBuffer.empty() && LineBuffer[0] == '*') {
      TileRow = 2;
      PutMarker(*this, kEndMarkerX);
      Cur += 1;
      break;
    } else if (!LineBuffer.empty() && LineBuffer[0] == '@') {
      TileRow = 1;
      PutMarker(*this, kMoreMarkerX);
      Cur += 1;
      break;
    }
    panel.TextOut(6, 262 + 20 * I, LineBuffer);
    Cur += 1;
  }
  if (TileRow == 0) {
    TileRow = 1;
    PutMarker(*this, kMoreMarkerX);
  }
  ShowPanel(*this);
}

}  // namespace miltea
