// The game's command line: what a player may ask for when starting miltea.
// Nothing here changes how the game plays; it says where things are, how
// the window looks and which language the game speaks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "language/language.h"

namespace miltea {

struct GameOptions {
  std::string data_dir;     // --data-dir: the only folder the data is looked for in
  std::string save_dir;     // --save-dir: the save files' folder for this run
  std::string record_file;  // --record: the session's keys are written here
  std::string play_file;    // --play: the keys come from here instead of the keyboard
  std::optional<int> scale;        // --scale: the window's starting scale
  std::optional<bool> fullscreen;  // --fullscreen / --window
  std::optional<Language> language;  // --lang: the words and the messages of the game
};

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  GameOptions options;
  std::string problem;  // one line saying what is wrong, for kRefuse
};

inline constexpr int kMaxScale = 16;

// Reads the arguments after the program's name. Values follow their option
// ("--scale 3") or are joined to it ("--scale=3").
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text and the --version line.
std::string GameHelp();
std::string GameVersion();

}  // namespace miltea
