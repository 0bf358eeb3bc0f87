/*
 * Lays the player's menu and a notice over a copy of the game's picture. Over makes the copy in
 * shown_, then lets DrawMenu and DrawNotice work on it through a Writer, which holds the target,
 * the renderer and the words for one call. Both measure their text first, size a panel to it, have
 * DrawMenuPanel fill and frame it, and write on top. Nothing here changes the menu or the
 * settings; they are read afresh at each call.
 */
#include "app/menu/menu_overlay.h"

#include <algorithm>

#include "app/menu/menu_panel.h"
#include "gfx/colors.h"
#include "gfx/shift_jis.h"

namespace miltea {

namespace {

constexpr int kRow = 18;         // from one row to the next
constexpr int kPad = 10;         // the text's margin inside a panel
constexpr int kFootRoom = 28;    // the keys' line under the rows
constexpr Pixel kChosen = clYellow;
// The controls screen's columns: the first key, the second, the pad's button.
constexpr int kControlsX[kControlColumns] = {120, 220, 320};

// Put and Width use the same face, size and Shift-JIS conversion, so a width measured here is the
// width the text takes when drawn. The olive handed to Draw is the colour the panels are filled
// with.
struct Writer {
  Picture& to;
  const TextRenderer& text;
  const Words& words;
  void Put(int x, int y, Pixel color, const std::string& utf8) const {
    text.Draw(to, x, y, Font{words.panel_face, 14, color}, clOlive, Sjis(utf8));
  }
  int Width(const std::string& utf8) const { return text.Measure(Font{words.panel_face, 14, clWhite}, Sjis(utf8)).width; }
};

std::string OptionValue(MenuOption option, const Settings& s, const Words& w) {
  auto on_off = [&w](bool b) { return std::string(b ? w.on : w.off); };
  switch (option) {
    // Scale 0 is the automatic one; 2 shows as "x2".
    case MenuOption::kScale: return s.scale == 0 ? w.scale_auto : "x" + std::to_string(s.scale);
    case MenuOption::kScaling: return s.whole_scales_only ? w.scaling_whole : w.scaling_fill;
    case MenuOption::kFullscreen: return on_off(s.fullscreen);
    case MenuOption::kMusic: return std::to_string(s.music_volume) + "%";
    case MenuOption::kEffects: return std::to_string(s.effect_volume) + "%";
    case MenuOption::kMute: return on_off(s.muted);
    // Compares addresses, not contents: the words must be the kEnglishWords object itself, as a
    // copy of it would be labelled Japanese. The language named is the one on screen, not the one
    // stored in the settings.
    case MenuOption::kLanguage: return &w == &kEnglishWords ? "English" : "日本語";
    case MenuOption::kRestoreDefaults: return "";
  }
  return "";
}

// The rows of the screen shown, the chosen one in yellow behind a marker.
void DrawMenu(const Writer& out, const Picture& sheet, const MenuView& view) {
  // Over has checked that the menu and the settings are not null.
  const PlayerMenu& menu = *view.menu;
  const Words& w = out.words;
  const Settings& s = *view.settings;
  const bool changes = menu.screen() == MenuScreen::kOptions || menu.screen() == MenuScreen::kControls;
  std::string foot = WithKeys(changes ? w.option_keys : w.menu_keys, view.confirm_key, view.back_key);
  const int rows = menu.Rows();
  int width = 0, height = 0;
  switch (menu.screen()) {
    case MenuScreen::kMain: width = 220; break;
    case MenuScreen::kOptions: width = 340; break;
    case MenuScreen::kControls: width = 420; break;
    case MenuScreen::kQuit:
      width = 300;
      foot = WithKeys(w.quit_keys, view.confirm_key, view.back_key);
      break;
  }
  // A long line of keys widens the panel beyond its screen's usual width; the columns keep their
  // distance from the left edge.
  width = std::max(width, out.Width(foot) + 2 * kPad);
  // The controls' columns are named above them.
  const int head = menu.screen() == MenuScreen::kControls ? kRow : 0;
  // The options' eight rows give 10 + 0 + 8 * 18 + 28 = 182 pixels. The quit question has no rows,
  // so its height is fixed.
  height = menu.screen() == MenuScreen::kQuit ? 64 : 10 + head + rows * kRow + kFootRoom;
  const int x = (out.to.Width() - width) / 2, y = (out.to.Height() - height) / 2;
  DrawMenuPanel(out.to, x, y, width, height, sheet);
  if (menu.screen() == MenuScreen::kQuit) {
    out.Put(x + kPad, y + 8, clAqua, w.quit_question);
    out.Put(x + kPad, y + 34, clWhite, foot);
    return;
  }
  if (head != 0)
    for (int column = 0; column < kControlColumns; ++column)
      out.Put(x + kControlsX[column], y + 8, clAqua, w.controls_columns[column]);
  for (int row = 0; row < rows; ++row) {
    const int top = y + 8 + head + row * kRow;
    const bool chosen = row == menu.cursor();
    const Pixel color = chosen ? kChosen : clWhite;
    // A square of 5 pixels in the indent: it starts at x + 10, the text at x + 20.
    if (chosen) out.to.FillRect(x + kPad, top + 5, x + kPad + 5, top + 10, kChosen);
    const int left = x + kPad + 10;
    switch (menu.screen()) {
      case MenuScreen::kMain: out.Put(left, top, color, w.menu_choices[row]); break;
      case MenuScreen::kOptions: {
        const auto option = static_cast<MenuOption>(row);
        out.Put(left, top, color, w.option_names[row]);
        const std::string value = OptionValue(option, s, w);
        if (!value.empty()) out.Put(x + 200, top, color, value);
        break;
      }
      case MenuScreen::kControls: {
        // The last row is Reset. It has to be dealt with before the lines below, since the view's
        // keys and pad arrays hold only kGameKeyCount entries.
        if (row == kGameKeyCount) {
          out.Put(left, top, color, w.controls_reset);
          break;
        }
        out.Put(left, top, color, w.action_names[row]);
        const std::string cells[kControlColumns] = {view.keys[row][0], view.keys[row][1], view.pad[row]};
        for (int column = 0; column < kControlColumns; ++column) {
          // The action's name is yellow across the whole chosen row, but only the cell in the
          // chosen column is; while the menu waits, that cell shows the prompt instead of its
          // binding.
          const bool here = chosen && column == menu.column();
          std::string cell = cells[column].empty() ? "-" : cells[column];
          if (here && menu.waiting()) cell = column == kPadColumn ? w.controls_press_button : w.controls_press_key;
          out.Put(x + kControlsX[column], top, here ? kChosen : clWhite, cell);
        }
        break;
      }
      case MenuScreen::kQuit: break;
    }
  }
  out.Put(x + kPad, y + height - kFootRoom + 4, clAqua, foot);
}

// A notice in a small panel at the top of the picture, clear of the status
// strip at its foot; one too long for a line goes on in a second, broken
// after its last blank that fits (a file's folder, a failed save's reason).
void DrawNotice(const Writer& out, const Picture& sheet, const std::string& notice) {
  // Leaves 4 pixels free on each side of the panel and the margin inside it: a picture 640 wide
  // has room for 612.
  const int room = out.to.Width() - 8 - 2 * kPad;
  std::string first = notice, second;
  const std::size_t reason = notice.find(": ");
  // Splits at the first ": " only if both parts fit a line. The colon stays on the first line and
  // the blank after it is dropped.
  if (out.Width(notice) > room && reason != std::string::npos && out.Width(notice.substr(0, reason + 1)) <= room &&
      out.Width(notice.substr(reason + 2)) <= room) {
    // A failed save's reason has the second line to itself.
    first = notice.substr(0, reason + 1);
    second = notice.substr(reason + 2);
  } else if (out.Width(notice) > room) {
    std::size_t cut = notice.size();
    while (cut > 0 && out.Width(notice.substr(0, cut)) > room) {
      // Searching from cut - 1 makes each pass shorter, so the loop ends. Blank and slash are
      // single bytes that never occur inside a longer UTF-8 character, so no character is split.
      const std::size_t blank = notice.find_last_of(" /", cut - 1);
      cut = blank == std::string::npos || blank == 0 ? 0 : blank;
    }
    if (cut == 0) cut = notice.size();  // no place to break: the edge cuts it
    // A slash stays at the end of the first line, while a blank goes over to the second and is
    // erased there: "in /shots/a.png" cut at its last slash gives "in /shots/" and "a.png". With
    // no cut made, notice[cut] reads the string's closing null, which is allowed.
    first = notice.substr(0, cut + (notice[cut] == '/' ? 1 : 0));
    second = notice.substr(first.size());
    if (!second.empty() && second.front() == ' ') second.erase(0, 1);
  }
  const int width = std::min(out.to.Width() - 8, std::max(out.Width(first), out.Width(second)) + 2 * kPad);
  const int height = second.empty() ? 26 : 26 + kRow, x = (out.to.Width() - width) / 2, y = 8;
  DrawMenuPanel(out.to, x, y, width, height, sheet);
  out.Put(x + kPad, y + 5, clWhite, first);
  if (!second.empty()) out.Put(x + kPad, y + 5 + kRow, clWhite, second);
}

}  // namespace

// The result refers to shown_, so it lasts as long as the overlay and is drawn anew by the next
// call. The notice comes last and covers the menu where they meet; it is drawn with the menu
// closed too.
const Picture& MenuOverlay::Over(const Picture& screen, const Picture& tile_sheet, const TextRenderer& text,
                                 const Words& words, const MenuView& view) {
  shown_ = screen;
  const Writer out{shown_, text, words};
  if (view.menu != nullptr && view.menu->IsOpen() && view.settings != nullptr) DrawMenu(out, tile_sheet, view);
  if (!view.notice.empty()) DrawNotice(out, tile_sheet, view.notice);
  return shown_;
}

}  // namespace miltea
