// Which language the player gets: the codes of --lang and settings.conf, and
// the desktop's language from its locale variables.
#include <gtest/gtest.h>

#include "language/language.h"

namespace miltea {
namespace {

// The list of languages is written out by hand, so a new language is checked here only once it is
// added to the loop.
TEST(LanguageTest, CodesNameTheLanguagesBothWays) {
  for (Language language : {Language::kJapanese, Language::kEnglish})
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  EXPECT_EQ(LanguageFromCode("en"), Language::kEnglish);
  EXPECT_EQ(LanguageFromCode("ja"), Language::kJapanese);
  // Codes match whole and exactly: case, a leading space or a region suffix each give nullopt, not
  // a default language.
  for (const char* bad : {"", "EN", "english", "jp", "en_US", " ja"})
    EXPECT_EQ(LanguageFromCode(bad), std::nullopt) << bad;
  EXPECT_EQ(LanguageCodes(), "ja, en");
}

TEST(LanguageTest, JapaneseLocalesGiveJapaneseAndEveryOtherEnglish) {
  struct Case {
    const char* locale;
    Language language;
  };
  // "ja" must be the whole language part: "ja_JP@cjknarrow" passes, while "japanese" fails
  // although it begins with the same two letters.
  const Case cases[] = {
      {"ja_JP.UTF-8", Language::kJapanese}, {"ja_JP.eucJP", Language::kJapanese},
      {"ja", Language::kJapanese},          {"ja_JP@cjknarrow", Language::kJapanese},
      {"en_US.UTF-8", Language::kEnglish},  {"de_DE", Language::kEnglish},
      {"C", Language::kEnglish},            {"POSIX", Language::kEnglish},
      {"C.UTF-8", Language::kEnglish},      {"jv_ID", Language::kEnglish},
      {"japanese", Language::kEnglish},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageTest, LcAllOverLcMessagesOverLang) {
  EXPECT_EQ(DesktopLanguage("ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8"), Language::kJapanese);
  // The first variable that is set decides alone, so en_GB gives English though both later ones
  // are Japanese.
  EXPECT_EQ(DesktopLanguage("en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8"), Language::kEnglish);
  EXPECT_EQ(DesktopLanguage(nullptr, "ja_JP.UTF-8", "en_US.UTF-8"), Language::kJapanese);
  // An empty value counts as unset, like null; otherwise the search would stop before reaching
  // ja_JP.
  EXPECT_EQ(DesktopLanguage("", "", "ja_JP.UTF-8"), Language::kJapanese);
  EXPECT_EQ(DesktopLanguage(nullptr, nullptr, nullptr), Language::kEnglish);
}

}  // namespace
}  // namespace miltea
