// Windows keeps the language of its menus and dialogs for each user (the
// display language in Settings); the locale's variables of a POSIX system do
// not exist there. Japanese for a Japanese display language, English for any
// other, as on the other systems.
#include "platform/player_language.h"

#include "platform/windows/windows_api.h"

namespace miltea {

Language PlayerLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::kJapanese : Language::kEnglish;
}

}  // namespace miltea
