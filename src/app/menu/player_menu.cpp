/*
 * Runs the player's menu as a small state machine, fed one look's presses at a time. Answer moves
 * the cursor, then passes the presses to the screen shown, which may change the settings in place,
 * switch screens through Show or close the menu. The caller learns from the MenuAnswer what is
 * left to do. The controls screen has a second state, waiting_, in which the next key or button is
 * taken as a binding instead of a command.
 */
#include "app/menu/player_menu.h"

#include <algorithm>

#include "app/command_line.h"
#include "app/menu/rebinding.h"

namespace miltea {

MenuKeys MenuKeysOf(const WindowRequests& r) {
  MenuKeys keys;
  keys.up = r.up, keys.down = r.down, keys.left = r.left, keys.right = r.right;
  keys.confirm = r.confirm, keys.back = r.back, keys.escape = r.escape;
  keys.key_pressed = r.key_pressed;
  keys.button_pressed = r.button_pressed;
  return keys;
}

// AnswerControls uses this twice: to refuse waiting for a button on a direction's row, and to find
// the role to bind.
std::optional<PadRole> PadRoleOf(GameKey key) {
  switch (key) {
    case GameKey::kJump: return PadRole::kJump;
    case GameKey::kSword: return PadRole::kSword;
    case GameKey::kPause: return PadRole::kPause;
    default: return std::nullopt;
  }
}

void PlayerMenu::Open() {
  open_ = true;
  Show(MenuScreen::kMain, 0);
}

// Switching screens always clears the column and the waiting state. Open comes through here too,
// so nothing is left over from a menu closed halfway.
void PlayerMenu::Show(MenuScreen screen, int cursor) {
  screen_ = screen;
  cursor_ = cursor;
  column_ = 0;
  waiting_ = false;
}

// The cursor is cast to MenuChoice or MenuOption, so these counts must match the enums and their
// order.
int PlayerMenu::Rows() const {
  switch (screen_) {
    case MenuScreen::kMain: return kMenuChoices;
    case MenuScreen::kOptions: return kMenuOptions;
    case MenuScreen::kControls: return kGameKeyCount + 1;  // and Reset
    case MenuScreen::kQuit: return 0;
  }
  return 0;
}

MenuAnswer PlayerMenu::Answer(const MenuKeys& keys, Settings* settings, Language shown) {
  if (!open_) return MenuAnswer::kNothing;
  // Before the cursor moves: while waiting, an arrow key is a key to bind, not a step to another
  // row.
  if (waiting_) return AnswerControls(keys, settings);
  // The cursor wraps: from the top row up is the bottom one.
  if (const int rows = Rows(); rows > 0) {
    // Adding rows - 1 avoids a negative remainder: from row 0 of 4, (0 + 3) % 4 is 3. The test
    // above also keeps the quit screen's 0 rows out of the division.
    if (keys.up) cursor_ = (cursor_ + rows - 1) % rows;
    if (keys.down) cursor_ = (cursor_ + 1) % rows;
  }
  switch (screen_) {
    case MenuScreen::kMain: return AnswerMain(keys);
    case MenuScreen::kOptions: return AnswerOptions(keys, settings, shown);
    case MenuScreen::kControls: return AnswerControls(keys, settings);
    case MenuScreen::kQuit:
      // The menu stays open after this answer; leaving is up to the caller. Going back puts the
      // cursor on the Quit row again.
      if (keys.confirm) return MenuAnswer::kQuit;
      if (keys.back || keys.escape) Show(MenuScreen::kMain, static_cast<int>(MenuChoice::kQuit));
      return MenuAnswer::kNothing;
  }
  return MenuAnswer::kNothing;
}

MenuAnswer PlayerMenu::AnswerMain(const MenuKeys& keys) {
  // Back wins over a confirm in the same look.
  if (keys.back || keys.escape) {
    open_ = false;
    return MenuAnswer::kClosed;
  }
  if (!keys.confirm) return MenuAnswer::kNothing;
  switch (static_cast<MenuChoice>(cursor_)) {
    case MenuChoice::kResume: open_ = false; return MenuAnswer::kClosed;
    case MenuChoice::kOptions: Show(MenuScreen::kOptions, 0); break;
    case MenuChoice::kControls: Show(MenuScreen::kControls, 0); break;
    case MenuChoice::kQuit: Show(MenuScreen::kQuit, 0); break;
  }
  return MenuAnswer::kNothing;
}

MenuAnswer PlayerMenu::AnswerOptions(const MenuKeys& keys, Settings* s, Language shown) {
  if (keys.back || keys.escape) {
    Show(MenuScreen::kMain, static_cast<int>(MenuChoice::kOptions));
    return MenuAnswer::kNothing;
  }
  // Left and right step a value; confirming steps it on, as right does.
  const int step = keys.left ? -1 : keys.right || keys.confirm ? 1 : 0;
  if (step == 0) return MenuAnswer::kNothing;
  // Kept to tell whether anything really changed: a volume at 100 stepped up stays at 100, and the
  // answer is then kNothing.
  const Settings before = *s;
  // Clamped after the step, so an odd value still reaches the ends: 95 goes to 100, and from there
  // down to 90.
  auto volume = [step](int v) { return std::clamp(v + step * kVolumeStep, 0, 100); };
  switch (static_cast<MenuOption>(cursor_)) {
    case MenuOption::kScale: s->scale = std::clamp(s->scale + step, 0, kMaxScale); break;
    case MenuOption::kScaling: s->whole_scales_only = !s->whole_scales_only; break;
    case MenuOption::kFullscreen: s->fullscreen = !s->fullscreen; break;
    case MenuOption::kMusic: s->music_volume = volume(s->music_volume); break;
    case MenuOption::kEffects: s->effect_volume = volume(s->effect_volume); break;
    case MenuOption::kMute: s->muted = !s->muted; break;
    case MenuOption::kLanguage:
      // Turns from the language shown, not the stored one, so a press always picks the other
      // language; left and right do the same.
      s->language = shown == Language::kJapanese ? Language::kEnglish : Language::kJapanese;
      break;
    case MenuOption::kRestoreDefaults:
      // Only a confirmation restores: a stray left or right does not.
      if (!keys.confirm) return MenuAnswer::kNothing;
      {
        // The keys are the Controls screen's; the language stays the one shown.
        const Settings defaults;
        // Copied one by one to spare the bindings and the language; a setting missing from this
        // list is not restored.
        s->scale = defaults.scale;
        s->fullscreen = defaults.fullscreen;
        s->whole_scales_only = defaults.whole_scales_only;
        s->music_volume = defaults.music_volume;
        s->effect_volume = defaults.effect_volume;
        s->muted = defaults.muted;
      }
      break;
  }
  return *s == before ? MenuAnswer::kNothing : MenuAnswer::kSettingsChanged;
}

MenuAnswer PlayerMenu::AnswerControls(const MenuKeys& keys, Settings* s) {
  if (waiting_) {
    // Only Esc gives up. keys.back is not looked at, so a key that means back elsewhere can be
    // bound.
    if (keys.escape) {
      waiting_ = false;
      return MenuAnswer::kNothing;
    }
    const Settings before = *s;
    const GameKey key = kGameKeys[cursor_];
    if (column_ == kPadColumn) {
      if (!keys.button_pressed) return MenuAnswer::kNothing;
      // The role is there: waiting on the pad's column starts only after PadRoleOf has found one.
      // The Reset row never starts waiting, so cursor_ is also a valid index into kGameKeys.
      BindPadButton(s->bindings, *PadRoleOf(key), *keys.button_pressed);
    } else {
      if (keys.key_pressed.empty()) return MenuAnswer::kNothing;
      // A key that would leave another action with none is refused.
      BindKey(s->bindings, key, column_, keys.key_pressed);
    }
    // The wait ends even when BindKey refuses; the bindings are then unchanged and the answer is
    // kNothing.
    waiting_ = false;
    return *s == before ? MenuAnswer::kNothing : MenuAnswer::kSettingsChanged;
  }
  if (keys.back || keys.escape) {
    Show(MenuScreen::kMain, static_cast<int>(MenuChoice::kControls));
    return MenuAnswer::kNothing;
  }
  // Wraps like the rows: left from column 0 gives (0 + 2) % 3, the pad's column.
  if (keys.left) column_ = (column_ + kControlColumns - 1) % kControlColumns;
  if (keys.right) column_ = (column_ + 1) % kControlColumns;
  if (!keys.confirm) return MenuAnswer::kNothing;
  if (cursor_ == kGameKeyCount) {  // Reset
    const KeyBindings defaults = KeyBindings::Defaults();
    if (s->bindings == defaults) return MenuAnswer::kNothing;
    s->bindings = defaults;
    return MenuAnswer::kSettingsChanged;
  }
  // The directions are the stick's and the d-pad's on a pad.
  if (column_ == kPadColumn && !PadRoleOf(kGameKeys[cursor_])) return MenuAnswer::kNothing;
  // The press that confirmed is not bound itself, as bindings are read from the next call on.
  waiting_ = true;
  return MenuAnswer::kNothing;
}

}  // namespace miltea
