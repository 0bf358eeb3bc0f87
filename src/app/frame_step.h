// The desktop's loop, one pass at a time: the window's events in, the ticks
// that are due run, the frame out. The desktop calls it over and over, letting
// it wait for the next deadline; a browser page calls it without waiting,
// woken by a timer when MsUntilDue says the next tick or note is due. Around
// the game, what a desktop player expects of the window: volumes, screenshots,
// fullscreen, pausing in the background, a recording or a replay of the keys,
// and settings that stay. None of it reaches inside a tick.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/key_recorder.h"
#include "platform/folders.h"
#include "app/menu/menu_overlay.h"
#include "app/menu/player_menu.h"
#include "app/settings.h"
#include "platform/desktop_platform.h"
#include "platform/shared/tick_schedule.h"

namespace miltea {

class Game;

class FrameStep {
 public:
  // The game has started (its Start ran); `settings` are the player's, kept
  // in the player's config folder whenever the window changes one;
  // screenshots go to the pictures folder.
  FrameStep(Game& game, DesktopPlatform& platform, Settings settings, PlayerFolders folders);
  ~FrameStep();
  FrameStep(FrameStep&&) = delete;

  // Keys from a key file instead of the keyboard until its end: the tick of
  // its closing comment when it is a recording (whose state is then compared
  // with the one recorded), else its last line. Then the keyboard and pad.
  void UseScript(const KeyScript* script, std::optional<RecordedEnd> end);
  // A recording of the keys each tick reads (nullptr for none).
  void UseRecorder(KeyRecorder* recorder) { recorder_ = recorder; }

  // One pass. With `may_wait` it first waits for the window's events until the
  // next tick or note is due. False once the game is to end: the window was
  // closed, the player confirmed the menu's quit question or pressed Ctrl+Q,
  // or a key was pressed on the ending's last screen.
  bool Step(bool may_wait);
  // Milliseconds from now until the next tick or note is due (0: due now):
  // how long a loop that is woken rather than waiting may sleep.
  int MsUntilDue() const;

  // Timer ticks run so far; tick 1 is the boot step.
  std::int64_t Ticks() const { return tick_; }
  Settings& settings() { return settings_; }
  const PlayerMenu& menu() const { return menu_; }
  // What the window shows now: the game's picture, with the menu and the
  // notice over it when they are up.
  const Picture* Shown();
  // What the menu and the notice show: the keys named for the device last
  // used, the pad's buttons by its family's names.
  MenuView View() const;
  // Writes the settings that changed into the settings file; a failure is
  // told on stderr (with no config folder, once).
  void Remember();
  // The settings file could not be read at the start (LoadSettings said so):
  // it is never written over in this run.
  void LeaveSettingsFileAlone() { settings_file_left_alone_ = true; }

  static constexpr std::uint64_t kNoteMs = 2000;  // how long a note stays up

 private:
  // `over_picture` when the picture has room for more than the title.
  void Note(const std::string& text, const std::string& over_picture = "");
  // The volumes as the settings say, muted or not, told to the window.
  void UseVolumes();
  void Answer(const WindowRequests& requests);
  // The menu's answer to the window's keys; false to end the game.
  bool AnswerMenu(const WindowRequests& requests);
  // The window and the game follow settings the menu changed from `before`.
  void Follow(const Settings& before);
  int Interval() const;
  void RunDueTicks(std::uint64_t now);
  void EndReplay();

  Game& game_;
  DesktopPlatform& platform_;
  Settings settings_;
  // What the settings file holds as far as this run knows: what it read at
  // the start, then what it last wrote. Only what differs from it is written.
  Settings kept_;
  bool settings_file_left_alone_ = false;
  PlayerFolders folders_;
  bool told_no_config_ = false;
  const KeyScript* script_ = nullptr;
  std::int64_t script_end_ = 0;
  std::optional<RecordedEnd> recorded_end_;
  KeyRecorder* recorder_ = nullptr;
  const Picture* back_buffer_;
  int generation_;
  TickSchedule schedule_;
  std::int64_t tick_ = 0;
  bool paused_by_focus_ = false;
  std::uint64_t note_until_ = 0;
  std::string notice_;  // drawn over the picture until note_until_
  std::string save_note_;  // what the last tick's save says, until it is over
  PlayerMenu menu_;
  MenuOverlay overlay_;
  WindowRequests::Device last_device_ = WindowRequests::Device::kKeyboard;
  WindowRequests::PadFamily pad_family_ = WindowRequests::PadFamily::kXbox;
};

}  // namespace miltea
