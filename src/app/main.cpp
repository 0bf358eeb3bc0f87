// ミルテア: the game.
#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_window.h"

namespace {

// The window's caption is Japanese: X11 hands it to the window manager
// through the C library's character conversion, which knows only ASCII until
// a locale is chosen. The player's own, or C.UTF-8 when theirs is not UTF-8.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int main(int argc, char** argv) {
  UseUtf8Characters();
  miltea::CommandLine line = miltea::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case miltea::CommandLine::Action::kHelp:
      std::cout << miltea::GameHelp();
      return 0;
    case miltea::CommandLine::Action::kVersion:
      std::cout << miltea::GameVersion() << "\n";
      return 0;
    case miltea::CommandLine::Action::kRefuse:
      std::cerr << "miltea: " << line.problem << "\n";
      return 2;
    case miltea::CommandLine::Action::kRun:
      break;
  }
  return miltea::RunGameWindow(line.options);
}
