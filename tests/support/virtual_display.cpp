/*
 * Checks for the display tools, runs a script under the wrapper with a time limit, and reads back
 * its log.
 */
#include "support/virtual_display.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace miltea::testing {
namespace {

int Shell(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

bool HaveVirtualDisplay() {
  return !std::string(MILTEA_X11_PROBE).empty() && Shell("command -v Xvfb >/dev/null") == 0;
}

int RunOnVirtualDisplay(const std::string& size, const std::string& script, const std::string& log) {
  // The script goes inside single quotes: it must hold none of its own.
  if (script.find('\'') != std::string::npos) return -1;
  // After 120 seconds the run is told to stop, and killed 5 seconds later if it has not. The
  // redirection stands outside the quotes, so the log also catches the wrapper's own messages.
  return Shell("timeout -k 5 120 " + std::string(MILTEA_WITH_XVFB) + " " + size + " sh -c '" + script + "' >" + log +
               " 2>&1");
}

std::string ReadLog(const std::string& log) {
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace miltea::testing
