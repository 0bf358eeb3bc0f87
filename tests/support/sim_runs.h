// Starting the simulator the two ways tests need: as a program with options,
// and in-process, to see why a start fails.
#pragma once

#include <string>

namespace miltea::testing {

struct SimRun {
  int status;       // the exit status, -1 when it did not exit
  std::string err;  // what it wrote on stderr
};

// miltea-sim with these options (a shell command line), from the working
// folder. Not under wine, whose tests run the Windows simulator from scripts.
SimRun Sim(const std::string& args);

// Why the game cannot start over the working folder's data files ("" when it can).
std::string StartupFailure();

}  // namespace miltea::testing
