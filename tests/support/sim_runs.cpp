/*
 * Runs the simulator through the shell, keeping its stderr in a file in the current folder, or
 * constructs it in-process to catch its startup error.
 */
#include "support/sim_runs.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/simulator.h"

namespace miltea::testing {

#ifndef _WIN32
SimRun Sim(const std::string& args) {
  std::string cmd = std::string(MILTEA_SIM) + " " + args + " 2>sim-stderr.txt";
  // This is a wait status, from which the exit code must be unpacked.
  int raw = std::system(cmd.c_str());
  std::ifstream in("sim-stderr.txt");
  std::stringstream err;
  err << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}
#endif

std::string StartupFailure() {
  try {
    Simulator sim(KeyScript{}, 1);
  } catch (const StartupError& e) {
    return e.what();
  }
  return "";
}

}  // namespace miltea::testing
