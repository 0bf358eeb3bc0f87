// The player's menu, opened with Esc (or the pad's Back) over the paused
// picture, on the title and in play: Resume, Options, Controls and Quit, the
// quit question among them. It only answers keys and changes the player's
// settings; the loop around it keeps the game from ticking while it is open
// and does what an answer asks of the window. Drawing it is menu_overlay.h's.
#pragma once

#include <optional>
#include <string>

#include "app/settings.h"
#include "platform/desktop_platform.h"

namespace miltea {

enum class MenuScreen { kMain, kOptions, kControls, kQuit };

// The main screen's choices, in their order.
enum class MenuChoice { kResume, kOptions, kControls, kQuit };
inline constexpr int kMenuChoices = 4;

// The options, in their order on the screen.
enum class MenuOption { kScale, kScaling, kFullscreen, kMusic, kEffects, kMute, kLanguage, kRestoreDefaults };
inline constexpr int kMenuOptions = 8;

// The controls screen's columns: the first and second key, the pad's button.
inline constexpr int kControlColumns = 3;
inline constexpr int kPadColumn = 2;

// The fresh presses the menu answers.
struct MenuKeys {
  bool up = false, down = false, left = false, right = false;
  bool confirm = false, back = false, escape = false;
  std::string key_pressed;                 // a key one may bind, by name
  std::optional<PadButton> button_pressed;
};

// The presses among what the player asked of the window.
MenuKeys MenuKeysOf(const WindowRequests& requests);

enum class MenuAnswer {
  kNothing,           // it stays open as it was, or moved its cursor
  kClosed,            // back to the game
  kQuit,              // the quit question was confirmed
  kSettingsChanged,   // an option changed *settings: the window follows it
};

class PlayerMenu {
 public:
  // Opens on its main screen, the cursor on Resume.
  void Open();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  MenuScreen screen() const { return screen_; }
  int cursor() const { return cursor_; }
  // On the controls screen: the column chosen, and whether the menu waits
  // for the key or button to put there (Esc gives up waiting).
  int column() const { return column_; }
  bool waiting() const { return waiting_; }
  // The rows of the screen shown.
  int Rows() const;

  // One look's presses; the options change `settings`. `shown` is the
  // language the game speaks now, which the language option turns to the other.
  MenuAnswer Answer(const MenuKeys& keys, Settings* settings, Language shown);

  // The steps of the volumes in the menu, in points.
  static constexpr int kVolumeStep = 10;

 private:
  MenuAnswer AnswerMain(const MenuKeys& keys);
  MenuAnswer AnswerOptions(const MenuKeys& keys, Settings* settings, Language shown);
  MenuAnswer AnswerControls(const MenuKeys& keys, Settings* settings);
  void Show(MenuScreen screen, int cursor);

  bool open_ = false;
  MenuScreen screen_ = MenuScreen::kMain;
  int cursor_ = 0;
  int column_ = 0;
  bool waiting_ = false;
};

// The pad's role an action's row sets; nothing for the directions, which are
// the stick and the d-pad.
std::optional<PadRole> PadRoleOf(GameKey key);

}  // namespace miltea
