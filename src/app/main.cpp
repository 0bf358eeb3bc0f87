// ミルテア: the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_window.h"
#include "platform/program_start.h"

int main(int argc, char** argv) {
  miltea::CommandLine line = miltea::ParseCommandLine(miltea::StartProgram(argc, argv));
  switch (line.action) {
    case miltea::CommandLine::Action::kHelp:
      std::cout << miltea::GameHelp();
      return 0;
    case miltea::CommandLine::Action::kVersion:
      std::cout << miltea::GameVersion() << "\n";
      return 0;
    case miltea::CommandLine::Action::kRefuse:
      std::cerr << "miltea: " << line.problem << "\n";
      // The same status RunGameWindow returns for key files it refuses; its 1 means that starting
      // up failed.
      return 2;
    case miltea::CommandLine::Action::kRun:
      // Only this action leaves the switch and goes on to open the window; the others have
      // returned by now.
      break;
  }
  return miltea::RunGameWindow(line.options);
}
