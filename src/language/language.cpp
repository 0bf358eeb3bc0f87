/*
 * Finds a language's code and words, or the language of a code, by scanning one constant table,
 * and settles the desktop's language from the first locale variable that is set.
 */
#include "language/language.h"

#include "language/words.h"

namespace miltea {

namespace {

struct Entry {
  Language language;
  const char* code;
  const Words* words;
};

// The first entry also serves LanguageCode and WordsFor as the fallback for a value not listed, so
// reordering changes that as well as the list LanguageCodes builds.
const Entry kLanguages[] = {
    {Language::kJapanese, "ja", &kJapaneseWords},
    {Language::kEnglish, "en", &kEnglishWords},
};

}  // namespace

const char* LanguageCode(Language language) {
  for (const Entry& e : kLanguages)
    if (e.language == language) return e.code;
  return kLanguages[0].code;
}

const Words& WordsFor(Language language) {
  for (const Entry& e : kLanguages)
    if (e.language == language) return *e.words;
  return *kLanguages[0].words;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const Entry& e : kLanguages)
    if (code == e.code) return e.language;
  return std::nullopt;
}

std::string LanguageCodes() {
  std::string codes;
  for (const Entry& e : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(e.code);
  return codes;
}

Language LanguageOfLocale(std::string_view locale) {
  // "ja", "ja_JP", "ja_JP.UTF-8", "ja_JP.eucJP@...": the language is what
  // comes before '_', '.' or '@'.
  std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  return name == "ja" ? Language::kJapanese : Language::kEnglish;
}

Language DesktopLanguage(const char* lc_all, const char* lc_messages, const char* lang) {
  // The first set variable decides alone: "C" in lc_all gives English even when lang is "ja_JP".
  for (const char* locale : {lc_all, lc_messages, lang})
    if (locale != nullptr && *locale != '\0') return LanguageOfLocale(locale);
  return Language::kEnglish;  // no locale at all is the "C" locale
}

}  // namespace miltea
