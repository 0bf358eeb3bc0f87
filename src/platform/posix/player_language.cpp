// On a POSIX desktop the language is the locale's, from its variables.
#include "platform/player_language.h"

#include <cstdlib>

namespace miltea {

Language PlayerLanguage() {
  return DesktopLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace miltea
