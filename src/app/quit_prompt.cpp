#include "app/quit_prompt.h"

#include <string>

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"

namespace miltea {

namespace {

// The message panel on the tile sheet, its plain inside 4 pixels in from its
// left and right, 3 from its top and 5 from its bottom; the frame around it is
// never written on.
constexpr SheetCell kPanel = tile_cells::kMessagePanel;
constexpr int kPanelX = kPanel.x, kPanelY = kPanel.y, kPanelW = kPanel.w, kPanelH = kPanel.h;
constexpr int kLeft = 4, kTop = 3, kRight = 4, kBottom = 5;
constexpr int kWidth = 300, kHeight = 64;

// A panel of kWidth x kHeight at (x, y) with the message panel's own frame.
void DrawPanel(Picture& to, int x, int y, const Picture& sheet) {
  to.FillRect(x, y, x + kWidth, y + kHeight, clOlive);
  const int inner_h = kHeight - kTop - kBottom;
  BitBlt(to, x, y, kWidth - kRight, kTop, sheet, kPanelX, kPanelY, SRCCOPY);
  BitBlt(to, x + kWidth - kRight, y, kRight, kTop, sheet, kPanelX + kPanelW - kRight, kPanelY, SRCCOPY);
  const int bottom = kPanelY + kPanelH - kBottom;
  BitBlt(to, x, y + kHeight - kBottom, kWidth - kRight, kBottom, sheet, kPanelX, bottom, SRCCOPY);
  BitBlt(to, x + kWidth - kRight, y + kHeight - kBottom, kRight, kBottom, sheet, kPanelX + kPanelW - kRight, bottom,
         SRCCOPY);
  BitBlt(to, x, y + kTop, kLeft, inner_h, sheet, kPanelX, kPanelY + kTop, SRCCOPY);
  BitBlt(to, x + kWidth - kRight, y + kTop, kRight, inner_h, sheet, kPanelX + kPanelW - kRight, kPanelY + kTop,
         SRCCOPY);
}

// `text` with "{confirm}" and "{back}" replaced by the keys' names.
std::string WithKeys(std::string text, const std::string& confirm_key, const std::string& back_key) {
  auto put = [&text](const std::string& mark, const std::string& name) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), name);
  };
  put("{confirm}", confirm_key);
  put("{back}", back_key);
  return text;
}

}  // namespace

void QuitPrompt::Open(const std::string& confirm_key, const std::string& back_key) {
  open_ = true;
  confirm_key_ = confirm_key;
  back_key_ = back_key;
}

const Picture& QuitPrompt::Over(const Picture& screen, const Picture& tile_sheet, const TextRenderer& text,
                                const Words& words) {
  shown_ = screen;
  const int x = (screen.Width() - kWidth) / 2, y = (screen.Height() - kHeight) / 2;
  DrawPanel(shown_, x, y, tile_sheet);
  const Font question{words.panel_face, 14, clAqua}, choices{words.panel_face, 14, clWhite};
  text.Draw(shown_, x + 10, y + 8, question, clOlive, Sjis(words.quit_question));
  text.Draw(shown_, x + 10, y + 34, choices, clOlive, Sjis(WithKeys(words.quit_keys, confirm_key_, back_key_)));
  return shown_;
}

}  // namespace miltea
