// A POSIX system hands the command line over as the bytes typed, UTF-8 on any
// system set up in this century.
#include "platform/program_start.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace miltea {

std::vector<std::string> StartProgram(int argc, char** argv) {
  // The window's caption is Japanese: X11 hands it to the window manager
  // through the C library's character conversion, which knows only ASCII
  // until a locale is chosen. The player's own, or C.UTF-8 when theirs is not
  // UTF-8.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace miltea
