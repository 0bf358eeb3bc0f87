// The window tests run the real game on a virtual X display of their own,
// started by tools/with_xvfb.sh so that tests running side by side never
// fight over one display number.
#pragma once

#include <string>

namespace miltea::testing {

// Whether Xvfb and the small X11 client the tests watch windows with are there.
bool HaveVirtualDisplay();

// Runs the shell SCRIPT on a display of SIZE ("1024x768"), its output into
// LOG; gives SCRIPT's status, 124 when it ran past two minutes, 125 when no
// display could be started.
int RunOnVirtualDisplay(const std::string& size, const std::string& script, const std::string& log);

// LOG's text, for a failure message.
std::string ReadLog(const std::string& log);

}  // namespace miltea::testing
