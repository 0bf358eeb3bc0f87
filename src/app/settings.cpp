/*
 * Reads the player's settings from lines of "name = value" and writes changes back without
 * disturbing the rest of the file. Loading starts from the defaults and lets ParseSettings replace
 * what it can read. Saving reads the file again, compares the settings before and after through
 * SettingLines, and has ChangeSettingsText edit just the lines whose values differ; FormatSettings
 * supplies the whole text when the file is missing. A setting's name is therefore spelled in
 * ParseSettings, SettingLines and FormatSettings, and the three must agree.
 */
#include "app/settings.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace miltea {

namespace {

// The '\r' is in the set so that a file with Windows line endings reads like any other: getline
// takes off the '\n' only.
std::string Trim(const std::string& s) {
  std::size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  std::size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// The whole text must be the number: "80%" fails because from_chars stops at the '%', and a number
// too large for an int fails through `err`. *out is written only on success, which is what lets
// ParseSettings say that a value stays as it was.
bool ReadInt(const std::string& text, int min, int max, int* out) {
  int v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
  *out = v;
  return true;
}

// The match is exact, so "Yes" is refused. The comma expressions store the value and then return
// true for having read it, even when the value itself is false.
bool ReadYesNo(const std::string& text, bool* out) {
  if (text == "yes" || text == "true" || text == "on" || text == "1") return *out = true, true;
  if (text == "no" || text == "false" || text == "off" || text == "0") return *out = false, true;
  return false;
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }

// A language code, or nothing for the desktop's language.
bool ReadLanguage(const std::string& text, std::optional<Language>* out) {
  // Empty is a proper value here, not an error: "language =" after "language = en" takes the
  // earlier choice away again.
  if (text.empty()) return *out = std::nullopt, true;
  std::optional<Language> language = LanguageFromCode(text);
  if (language) *out = language;
  return language.has_value();
}

// A key_* or pad_* line: true when `name` is one (with *ok saying whether
// the value could be read, and *why why not).
bool ReadBinding(const std::string& name, const std::string& value, KeyBindings* bindings, bool* ok,
                 std::string* why) {
  // The comma drops the reader's own result into *ok and returns true for the name alone.
  // Returning the reader's result instead would have ParseSettings call a known key with a bad
  // value an unknown setting.
  for (GameKey key : kGameKeys)
    if (name == SettingName(key)) return *ok = ReadKeyNames(value, &bindings->keys[static_cast<int>(key)], why), true;
  for (int role = 0; role < kPadRoleCount; ++role)
    if (name == SettingName(static_cast<PadRole>(role))) return *ok = ReadPadButtons(value, &bindings->pad[role], why), true;
  return false;
}

// The game speed assist: the pace in per cent, one of the three offered.
bool ReadGameSpeed(const std::string& text, int* out) {
  // Read into a local first: 70 passes the range check but is not offered, and must not reach
  // *out.
  int v = 0;
  if (!ReadInt(text, 1, 100, &v) || (v != 100 && v != 80 && v != 60)) return false;
  *out = v;
  return true;
}

bool ReadScaling(const std::string& text, bool* whole_scales_only) {
  if (text != "sharp" && text != "whole") return false;
  *whole_scales_only = text == "whole";
  return true;
}

// Every setting's name and value as its line in the file writes them.
std::vector<std::pair<std::string, std::string>> SettingLines(const Settings& s) {
  // ChangeSettingsText pairs two of these lists by position, so every entry is present whatever
  // the settings hold, an unset one with an empty value. Leaving an entry out under some condition
  // would compare one setting with another. Each value also has to be text that ParseSettings
  // reads back.
  std::vector<std::pair<std::string, std::string>> lines = {
      {"scale", std::to_string(s.scale)},
      {"fullscreen", YesNo(s.fullscreen)},
      {"scaling", s.whole_scales_only ? "whole" : "sharp"},
      {"music_volume", std::to_string(s.music_volume)},
      {"effect_volume", std::to_string(s.effect_volume)},
      {"mute", YesNo(s.muted)},
      {"soundfont", s.soundfont},
      {"pause_on_focus_loss", YesNo(s.pause_on_focus_loss)},
      {"language", s.language ? LanguageCode(*s.language) : ""},
      {"assist_forgiving_doorways", YesNo(s.assists.forgiving_doorways)},
      {"assist_pickup_notices", YesNo(s.assists.pickup_notices)},
      {"assist_boss_health", YesNo(s.assists.boss_health)},
      {"game_speed", std::to_string(s.assists.game_speed)},
  };
  for (GameKey key : kGameKeys) lines.emplace_back(SettingName(key), KeyNamesText(s.bindings.keys[static_cast<int>(key)]));
  for (int role = 0; role < kPadRoleCount; ++role)
    lines.emplace_back(SettingName(static_cast<PadRole>(role)), PadButtonsText(s.bindings.pad[role]));
  return lines;
}

// The name a line of the file sets, as ParseSettings reads it ("" for none);
// *value_end is where the value ends, before any spaces and comment.
std::string SettingNameOf(const std::string& line, std::size_t* equals, std::size_t* value_end) {
  // Without a '#', find gives npos, the largest size_t, and min turns that into the line's length.
  const std::size_t content = std::min(line.find('#'), line.size());
  *equals = line.find('=');
  // An '=' inside the comment does not count, so "# mute = yes" sets nothing and is never edited
  // as if it did. *value_end is left unset in this case.
  if (*equals == std::string::npos || *equals >= content) return "";
  // In "scale = 2  # big" the '=' is at 6 and the '#' at 11; the end moves back over two spaces to
  // 9, just after the 2. It stops right behind the '=' when the value is empty.
  std::size_t end = content;
  while (end > *equals + 1 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
  *value_end = end;
  return Trim(line.substr(0, *equals));
}

constexpr const char* kFileName = "settings.conf";
// The file the game writes is a few hundred bytes; a player's notes in it
// may make it longer, but never this long.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

}  // namespace

// Never fails as a whole: a bad line is reported, if `problems` is given, and the next one read. A
// later line overrides an earlier one only if its value can be read, so "music_volume = 40"
// followed by "music_volume = 400" leaves 40.
Settings ParseSettings(const std::string& text, std::vector<std::string>* problems) {
  Settings s;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    auto problem = [&](const std::string& what) {
      if (problems != nullptr) problems->push_back("line " + std::to_string(number) + ": " + what);
    };
    // The comment goes before the '=' is looked for, so a commented-out setting becomes an empty
    // line and is skipped without a complaint.
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    line = Trim(line);
    if (line.empty()) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      problem("\"" + Excerpt(line) + "\" is not of the form name = value");
      continue;
    }
    // Split at the first '=', as SettingNameOf does, so a soundfont path may contain another one.
    std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    bool ok = true;
    std::string why;
    // `ok` starts true because soundfont takes any text. ReadBinding comes last since its false
    // return is what marks a name as unknown.
    if (name == "scale") ok = ReadInt(value, 0, kMaxScale, &s.scale);
    else if (name == "fullscreen") ok = ReadYesNo(value, &s.fullscreen);
    else if (name == "scaling") ok = ReadScaling(value, &s.whole_scales_only);
    else if (name == "music_volume") ok = ReadInt(value, 0, 100, &s.music_volume);
    else if (name == "effect_volume") ok = ReadInt(value, 0, 100, &s.effect_volume);
    else if (name == "mute") ok = ReadYesNo(value, &s.muted);
    else if (name == "soundfont") s.soundfont = value;
    else if (name == "pause_on_focus_loss") ok = ReadYesNo(value, &s.pause_on_focus_loss);
    else if (name == "language") ok = ReadLanguage(value, &s.language);
    else if (name == "assist_forgiving_doorways") ok = ReadYesNo(value, &s.assists.forgiving_doorways);
    else if (name == "assist_pickup_notices") ok = ReadYesNo(value, &s.assists.pickup_notices);
    else if (name == "assist_boss_health") ok = ReadYesNo(value, &s.assists.boss_health);
    else if (name == "game_speed") ok = ReadGameSpeed(value, &s.assists.game_speed);
    else if (ReadBinding(name, value, &s.bindings, &ok, &why)) {
      if (!ok) {
        // Bindings bring a reason of their own; the `continue` keeps the general message below
        // from reporting the same line twice.
        problem(name + ": " + why + "; it stays as it was");
        continue;
      }
    } else {
      problem("unknown setting \"" + Excerpt(name) + "\"");
      continue;
    }
    if (!ok) problem("\"" + Excerpt(value) + "\" is not a value " + name + " can take; it stays as it was");
  }
  return s;
}

// SaveSettings uses this only where there is no file yet, so these explanations are not put back
// into a file whose player deleted them. What it writes must read back through ParseSettings to
// the same settings.
std::string FormatSettings(const Settings& s) {
  std::ostringstream out;
  out << "# ミルテア: settings, written by the game when they change.\n"
         "# Lines \"name = value\"; '#' starts a comment. A line the game does not\n"
         "# understand is skipped (and named on stderr); a missing file is the defaults.\n"
         "\n"
         "# Window scale: 0 for the largest that fits in about 80% of the desktop,\n"
         "# else 1 to " << kMaxScale << " times 512x384.\n"
         "scale = " << s.scale << "\n"
         "\n"
         "# Start in borderless fullscreen (F11 or Alt+Enter switch): yes or no.\n"
         "fullscreen = " << YesNo(s.fullscreen) << "\n"
         "\n"
         "# How the picture fills a screen or window that is not a whole number of\n"
         "# times its size: sharp (as large as fits, enlarged by whole numbers and\n"
         "# smoothed down) or whole (whole scales only, black around the picture).\n"
         "scaling = " << (s.whole_scales_only ? "whole" : "sharp") << "\n"
         "\n"
         "# Volumes in percent, 0 to 100 (F9 steps the music, F10 the effects).\n"
         "music_volume = " << s.music_volume << "\n"
         "effect_volume = " << s.effect_volume << "\n"
         "# No sound at all, the volumes above kept for later (the menu's Mute,\n"
         "# the page's mute button): yes or no. A step of either volume ends it.\n"
         "mute = " << YesNo(s.muted) << "\n"
         "\n"
         "# A SoundFont (.sf2) for the tunes; empty for the system's own.\n"
         "soundfont = " << s.soundfont << "\n"
         "\n"
         "# Pause when the window loses the focus: yes or no.\n"
         "pause_on_focus_loss = " << YesNo(s.pause_on_focus_loss) << "\n"
         "\n"
         "# The game's language: ja (日本語) or en (English); empty for the\n"
         "# desktop's (Japanese for a Japanese locale, English otherwise).\n"
         "language =" << (s.language ? std::string(" ") + LanguageCode(*s.language) : "") << "\n"
         "\n"
         "# Assists: changes to play for a younger or a first-time player. With\n"
         "# all of them off (no, and game_speed 100) the game is the original.\n"
         "# Up on a doorway or a ladder the hero overlaps by at least half takes\n"
         "# him onto it, where the original answers only on its exact column.\n"
         "assist_forgiving_doorways = " << YesNo(s.assists.forgiving_doorways) << "\n"
         "# Keys, the bell, the herb and bread picked up each give a short line,\n"
         "# as the swords do.\n"
         "assist_pickup_notices = " << YesNo(s.assists.pickup_notices) << "\n"
         "# A bar of the boss's hit points in the status strip during a boss fight.\n"
         "assist_boss_health = " << YesNo(s.assists.boss_health) << "\n"
         "# The pace of the game in percent: 100, 80 or 60 (the same game, slower).\n"
         "game_speed = " << s.assists.game_speed << "\n"
         "\n"
         "# The keys, one or more each: letters and digits (the keys so labelled in\n"
         "# your layout), Left Right Up Down Space Return Backspace LShift RShift\n"
         "# LCtrl RCtrl LAlt RAlt Insert Delete Home End PageUp PageDown F1..F8\n"
         "# Keypad0..Keypad9 KeypadEnter Minus Equals Comma Period Slash Semicolon\n"
         "# Apostrophe Grave LeftBracket RightBracket Backslash. Jump also confirms\n"
         "# and turns a message's page; sword also goes back; pause also confirms.\n";
  // The loops run over the same keys and roles as SettingLines and ReadBinding, so a new one needs
  // no line of its own here, though the lists of names in the comments are plain text.
  for (GameKey key : kGameKeys)
    out << SettingName(key) << " = " << KeyNamesText(s.bindings.keys[static_cast<int>(key)]) << "\n";
  out << "\n"
         "# A pad's buttons by position (south is A on an Xbox pad): south east west\n"
         "# north back start leftshoulder rightshoulder leftstick rightstick; none or\n"
         "# more each. pad_confirm only confirms, pad_back only goes back (the file\n"
         "# menu). The stick and the d-pad walk; Back asks whether to end the game.\n";
  for (int role = 0; role < kPadRoleCount; ++role)
    out << SettingName(static_cast<PadRole>(role)) << " = " << PadButtonsText(s.bindings.pad[role]) << "\n";
  return out.str();
}

// Changes only what differs between `before` and `after`. With no difference the result is `text`
// byte for byte, which SaveSettings relies on to skip the write.
std::string ChangeSettingsText(const std::string& text, const Settings& before, const Settings& after) {
  // The file's lines, each with its own ending kept.
  std::vector<std::string> lines;
  // Only the '\n' is cut off: "a\r\nb" becomes "a\r" and "b", so each '\r' survives in its line. A
  // final '\n' yields no empty last line, hence the flag below that remembers it.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const bool ends_in_newline = !text.empty() && text.back() == '\n';
  // Used for lines added at the end; existing lines keep what they have, even in a file that mixes
  // both endings.
  const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const auto was = SettingLines(before), now = SettingLines(after);
  std::string added;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto& [name, value] = now[i];
    // Compared with the old settings, not with the file: a value that another game changed there
    // stays, unless this run changed the same setting.
    if (value == was[i].second) continue;
    // The last line of the name is the one that counts when the file is read.
    bool found = false;
    // The test looks at n before lowering it, so the body runs from the last index down to 0 and
    // an empty file is never indexed.
    for (std::size_t n = lines.size(); n-- > 0 && !found;) {
      std::size_t equals = 0, value_end = 0;
      if (SettingNameOf(lines[n], &equals, &value_end) != name) continue;
      // Keeps everything up to the '=' and from the value's end on: with 60 for 40, "music_volume
      // = 40  # quiet" becomes "music_volume = 60  # quiet".
      lines[n] = lines[n].substr(0, equals + 1) + (value.empty() ? "" : " " + value) + lines[n].substr(value_end);
      found = true;
    }
    // A setting with no line to edit is gathered here and goes to the end of the file.
    if (!found) added += name + (value.empty() ? " =" : " = " + value) + newline;
  }
  std::string out;
  for (std::size_t n = 0; n < lines.size(); ++n) out += lines[n] + (n + 1 < lines.size() || ends_in_newline ? "\n" : "");
  // A last line without a line ending would otherwise run together with the first added one, as in
  // "mute = nolanguage = en".
  if (!added.empty() && !out.empty() && out.back() != '\n') out += newline;
  return out + added;
}

// Always gives usable settings. *may_write turns false only for a file that is there but cannot be
// read; a missing file, which is no error, leaves it true.
Settings LoadSettings(const std::string& folder, bool* may_write) {
  if (may_write != nullptr) *may_write = true;
  if (folder.empty()) return Settings{};
  // A write cut short by a crash left its temporary file: this run owns the file now.
  RemoveStaleTemporaryFiles(folder, [](std::string_view name) { return name == kFileName; });
  std::string path = InFolder(folder, kFileName);
  std::string why;
  // Only the game writes this file: a link in its place is not followed, so
  // the game never shows another file's lines in its complaints.
  std::optional<std::string> text = ReadBoundedFile(path, kMaxSettingsBytes, &why, ReadRules{.refuse_links = true});
  if (!text) {
    if (why != kFileIsMissing) {
      // The player's keys and volumes may be in it: a change in this run must
      // not put the defaults in their place.
      std::cerr << "miltea: " << Quoted(path) << " cannot be read: " << why
                << "; the defaults are used and the file is left as it is\n";
      if (may_write != nullptr) *may_write = false;
    }
    return Settings{};
  }
  std::vector<std::string> problems;
  // Lines that were not understood do not forbid writing, as a later save leaves them where they
  // are unless their setting changes.
  Settings s = ParseSettings(*text, &problems);
  for (const std::string& p : problems) std::cerr << "miltea: " << Quoted(path) << ", " << p << "\n";
  return s;
}

// `before` is what this run last took the file to hold, and only the step from it to `after` is
// written. True also covers having nothing to write; each false comes with a reason in *why when
// that is given.
bool SaveSettings(const std::string& folder, const Settings& before, const Settings& after, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (folder.empty()) return fail("there is no config folder");
  std::string path = InFolder(folder, kFileName);
  if (std::string odd = NotAFileToReplace(path); !odd.empty())
    return fail(Quoted(path) + " is left as it is: " + odd);
  std::string reason;
  if (!MakeFolders(folder, &reason)) return fail(reason);
  // Read afresh: another game sharing the folder may have changed a line
  // since, and the player's comments and lines stay as they wrote them.
  std::optional<std::string> text = ReadBoundedFile(path, kMaxSettingsBytes, &reason, ReadRules{.refuse_links = true});
  std::string changed;
  if (text) {
    changed = ChangeSettingsText(*text, before, after);
    // The file may already hold the new value, and then it is not touched at all.
    if (changed == *text) return true;
  } else if (reason == kFileIsMissing) {
    // With no lines to edit, the file gets all of `after`, not just the differences.
    changed = FormatSettings(after);
  } else {
    // Replacing a file that could not be read would lose the lines in it.
    return fail(Quoted(path) + " cannot be read, so it is left as it is: " + reason);
  }
  if (!ReplaceFile(path, changed, &reason)) return fail(reason);
  return true;
}

// Mute is applied here and the stored volume left alone, so a volume of 60 is heard as 0 while
// muted and as 60 afterwards.
int HeardMusicVolume(const Settings& settings) { return settings.muted ? 0 : settings.music_volume; }
int HeardEffectVolume(const Settings& settings) { return settings.muted ? 0 : settings.effect_volume; }

// Moves to the next multiple of 20, also from a value between two: 50 goes up to 60 or down to 40.
// The - 1 makes an exact multiple step down, 60 giving 59 / 20 * 20 = 40. At the ends, 100 up
// computes 120 and is held to 100, and 0 down stays 0.
int StepVolume(int percent, bool up) {
  if (up) return std::min(100, (std::max(0, percent) / 20 + 1) * 20);
  return std::max(0, (std::min(100, percent) - 1) / 20 * 20);
}

}  // namespace miltea
