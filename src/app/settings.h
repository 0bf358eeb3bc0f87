// What a player set once and expects to find again: the window's scale,
// fullscreen and scaling, the volumes, the soundfont, whether losing the
// focus pauses, the language and the keys. Kept as a commented text file in the player's config folder and
// written whenever something changes. None of it changes how the game plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "language/language.h"
#include "platform/shared/key_bindings.h"
#include "shell/assists.h"

namespace miltea {

struct Settings {
  int scale = 0;  // 0: the largest that fits in about 80% of the desktop
  bool fullscreen = false;
  bool whole_scales_only = false;  // "scaling = whole": black around the picture
  int music_volume = 100;   // percent
  int effect_volume = 100;  // percent
  bool muted = false;       // both silent, the volumes kept for later
  std::string soundfont;    // "" for the system's own
  bool pause_on_focus_loss = false;
  std::optional<Language> language;  // none: the desktop's
  KeyBindings bindings = KeyBindings::Defaults();  // key_* and pad_* lines
  Assists assists;  // the assist_* lines and game_speed; all off by default

  bool operator==(const Settings&) const = default;
};

// Reads the text of a settings file over the defaults. A line that cannot be
// understood is skipped and described in *problems (one line each, naming
// the line number), so a damaged file costs only that line.
Settings ParseSettings(const std::string& text, std::vector<std::string>* problems);
// The file's text, every setting with a comment saying what it does.
std::string FormatSettings(const Settings& settings);

// The file's text with the lines of the settings that differ between
// `before` and `after` given their new values (the last line of each name;
// a name with no line gets one at the end). Every other byte stays:
// comments, lines the game does not understand, the order, the line ends.
std::string ChangeSettingsText(const std::string& text, const Settings& before, const Settings& after);

// settings.conf in `folder`: a missing file gives the defaults; problems are
// printed on stderr. A file that is there but cannot be read gives the
// defaults too, with *may_write false: it holds the player's settings, and
// this run must not write over it.
Settings LoadSettings(const std::string& folder, bool* may_write = nullptr);
// Writes the settings that differ between `before` (what the file held, as
// this run last read or wrote it) and `after` into settings.conf in `folder`,
// read afresh, through a temporary file, so a failed write leaves the old
// settings; a missing file (or folder) is made with every setting. A file
// that cannot be read is never written over. False with *why on failure.
bool SaveSettings(const std::string& folder, const Settings& before, const Settings& after, std::string* why);

// One step of F9/F10: down by 20 points (up when `up`), stopping at 0 and
// at 100: a step past the end never jumps to the other end.
int StepVolume(int percent, bool up);

}  // namespace miltea
