// The languages the game speaks. Each has one table of the words the game
// draws (words.h) and one message file; adding a language is one more entry
// here, one more table and one more message file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// English is an addition of ours; the Japanese game draws as it always did
// (see doc/FIDELITY.md).
enum class Language { kJapanese, kEnglish };

// The code a player writes after --lang or in settings.conf: "ja", "en".
const char* LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
// "ja, en": the codes there are, for help texts and refusals.
std::string LanguageCodes();

// The language of a POSIX locale name such as "ja_JP.UTF-8" or "en_GB":
// Japanese for a Japanese locale, English for any other (and for "C").
Language LanguageOfLocale(std::string_view locale);

// The desktop's language from the locale variables, in the order POSIX gives
// them weight: LC_ALL, then LC_MESSAGES, then LANG (unset or empty ones are
// passed as null or ""). The caller reads the environment.
Language DesktopLanguage(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace miltea
