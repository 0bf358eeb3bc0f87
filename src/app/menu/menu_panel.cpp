#include "app/menu/menu_panel.h"

#include <algorithm>

#include "gfx/colors.h"
#include "pictures/sheet_cells.h"

namespace miltea {

namespace {

// The message panel on the tile sheet, its plain inside 4 pixels in from its
// left and right, 3 from its top and 5 from its bottom; the frame around it is
// never written on.
constexpr SheetCell kPanel = tile_cells::kMessagePanel;
constexpr int kPanelX = kPanel.x, kPanelY = kPanel.y, kPanelW = kPanel.w, kPanelH = kPanel.h;
constexpr int kLeft = 4, kTop = 3, kRight = 4, kBottom = 5;

}  // namespace

void DrawMenuPanel(Picture& to, int x, int y, int width, int height, const Picture& sheet) {
  width = std::max(width, kLeft + kRight);
  height = std::max(height, kTop + kBottom);
  to.FillRect(x, y, x + width, y + height, clOlive);
  const int right = x + width - kRight, sheet_right = kPanelX + kPanelW - kRight;
  const int bottom = kPanelY + kPanelH - kBottom;
  // The top and bottom edges, repeated along a panel wider than the sheet's.
  const int across = kPanelW - kLeft - kRight;
  BitBlt(to, x, y, kLeft, kTop, sheet, kPanelX, kPanelY, SRCCOPY);
  BitBlt(to, x, y + height - kBottom, kLeft, kBottom, sheet, kPanelX, bottom, SRCCOPY);
  for (int column = x + kLeft; column < right; column += across) {
    const int columns = std::min(across, right - column);
    BitBlt(to, column, y, columns, kTop, sheet, kPanelX + kLeft, kPanelY, SRCCOPY);
    BitBlt(to, column, y + height - kBottom, columns, kBottom, sheet, kPanelX + kLeft, bottom, SRCCOPY);
  }
  BitBlt(to, right, y, kRight, kTop, sheet, sheet_right, kPanelY, SRCCOPY);
  BitBlt(to, right, y + height - kBottom, kRight, kBottom, sheet, sheet_right, bottom, SRCCOPY);
  const int sides = kPanelH - kTop - kBottom;
  for (int row = y + kTop; row < y + height - kBottom; row += sides) {
    const int rows = std::min(sides, y + height - kBottom - row);
    BitBlt(to, x, row, kLeft, rows, sheet, kPanelX, kPanelY + kTop, SRCCOPY);
    BitBlt(to, right, row, kRight, rows, sheet, sheet_right, kPanelY + kTop, SRCCOPY);
  }
}

std::string WithKeys(std::string text, const std::string& confirm_key, const std::string& back_key) {
  auto put = [&text](const std::string& mark, const std::string& name) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), name);
  };
  put("{confirm}", confirm_key);
  put("{back}", back_key);
  return text;
}

}  // namespace miltea
