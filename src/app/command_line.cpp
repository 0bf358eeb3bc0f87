/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * and version texts. Each option either fills a field of the options, ends the reading at once
 * (help, version) or ends it with a refusal and its one-line problem. If nothing does so, the
 * action keeps its default, kRun.
 */
#include "app/command_line.h"
#include "platform/shared/excerpt.h"

#include <charconv>

#ifndef MILTEA_VERSION
// Used when the build defines no version; the version line then reads "miltea 0".
#define MILTEA_VERSION "0"
#endif

namespace miltea {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // Returns a copy of the result, so the caller can return it directly and the first problem found
  // is the one reported. Options read before it stay filled in.
  auto refuse = [&line](std::string problem) {
    line.action = CommandLine::Action::kRefuse;
    line.problem = std::move(problem);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> joined;
    // Splits at the first equals sign only: "--data-dir=a=b" gives the option "--data-dir" and the
    // value "a=b". Short options such as -h are not split.
    if (arg.rfind("--", 0) == 0) {
      if (std::size_t eq = arg.find('='); eq != std::string::npos) {
        joined = arg.substr(eq + 1);
        arg.resize(eq);
      }
    }
    // A joined value wins; otherwise the next argument is consumed by moving i on, so the loop
    // does not read it again as an option. An empty value counts as missing: "--save-dir=" is
    // refused.
    auto takes_value = [&](std::string* out) -> bool {
      if (joined) {
        *out = *joined;
      } else if (i + 1 < args.size()) {
        *out = args[++i];
      } else {
        return false;
      }
      return !out->empty();
    };
    auto no_value = [&]() { return !joined.has_value(); };

    GameOptions& o = line.options;
    if (arg == "--help" || arg == "-h") {
      if (!no_value()) return refuse(arg + " takes no value");
      // Returns at once, so arguments after it are not checked, while a mistake before it has
      // already been refused.
      line.action = CommandLine::Action::kHelp;
      return line;
    } else if (arg == "--version") {
      if (!no_value()) return refuse(arg + " takes no value");
      line.action = CommandLine::Action::kVersion;
      return line;
    } else if (arg == "--data-dir" || arg == "--save-dir" || arg == "--record" || arg == "--play") {
      std::string value;
      if (!takes_value(&value)) return refuse(arg + " needs a " + (arg == "--data-dir" || arg == "--save-dir" ? "folder" : "file"));
      if (arg == "--data-dir") o.data_dir = value;
      else if (arg == "--save-dir") o.save_dir = value;
      else if (arg == "--record") o.record_file = value;
      else o.play_file = value;
    } else if (arg == "--scale") {
      std::string value;
      int n = 0;
      bool read = takes_value(&value);
      // from_chars stops at the first character that is no digit, so the end check refuses "3x". A
      // missing value leaves an empty range, which is an error too, and the message then leaves
      // out the "not ..." part.
      auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (!read || err != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxScale)
        return refuse("--scale needs a whole number from 1 to " + std::to_string(kMaxScale) +
                      (read ? ", not " + Quoted(value, 64) : ""));
      o.scale = n;
    } else if (arg == "--lang") {
      std::string value;
      bool read = takes_value(&value);
      o.language = LanguageFromCode(value);
      if (!o.language)
        return refuse("--lang needs one of " + LanguageCodes() + (read ? ", not " + Quoted(value, 64) : ""));
    } else if (arg == "--fullscreen" || arg == "--window") {
      if (!no_value()) return refuse(arg + " takes no value");
      // The last of the two given wins; with neither, the field stays empty, which differs from
      // false.
      o.fullscreen = arg == "--fullscreen";
    } else if (!arg.empty() && arg[0] == '-') {
      // Quotes args[i] because arg has already lost any "=value" part; no value was taken on this
      // path, so i still points at the option itself.
      return refuse("unknown option " + Quoted(args[i], 64) + " (see miltea --help)");
    } else {
      return refuse("unexpected " + Quoted(arg, 64) + ": miltea takes options only (see miltea --help)");
    }
  }
  // Checked after the loop because the two options may come in either order. The names are
  // compared as text, and the empty test keeps two absent options from matching.
  if (!line.options.play_file.empty() && line.options.play_file == line.options.record_file)
    return refuse("--record and --play name the same file");
  return line;
}

std::string GameVersion() { return std::string("miltea ") + MILTEA_VERSION; }

// The scale range in this text is typed by hand, so it has to change together with kMaxScale.
std::string GameHelp() {
  return R"(Usage: miltea [OPTION]...
ミルテア: a small side-view action-adventure. Closing the window ends the game.

Options:
  --data-dir DIR   read the game's data (map.mpr, kaiwa.ptx, sounds, tunes)
                   from DIR only; without it the game looks beside the program
                   (../share/miltea when installed, data/ in the build folder),
                   then in the working folder
  --save-dir DIR   keep the three save files in DIR (default:
                   $XDG_DATA_HOME/miltea, or ~/.local/share/miltea)
  --scale N        open the window at N times 512x384 (1 to 16; default: the
                   largest that fits in about 80% of the desktop)
  --fullscreen     start in borderless fullscreen
  --window         start in a window
  --lang ja|en     the game's language: Japanese (日本語) or English; without
                   it, the language line of the settings, else the desktop's
                   (Japanese for a Japanese locale, English otherwise)
  --record FILE    write the keys of this session to FILE, in the key-file
                   format of miltea-sim (with its seed line)
  --play FILE      play a key file back in the window; at its end the
                   keyboard and pad take over
  --help           show this help and exit
  --version        show the version and exit

Keys: arrows move, Z jumps and confirms, X swings the sword and goes back,
Space pauses; Esc asks whether to end the game, Ctrl+Q ends it; F9 music
volume, F10 effect volume (Shift: up instead of down), F11 or Alt+Enter
fullscreen, F12 screenshot, Tab (held) four times as fast. A pad: south jumps
and confirms, east and west swing and go back, Start pauses, Back asks.

Settings (scale, fullscreen, scaling, volumes, soundfont, pause when the
window loses the focus, language, the keys and pad buttons) are kept in
$XDG_CONFIG_HOME/miltea/settings.conf (or
~/.config/miltea/settings.conf). Screenshots go to $XDG_PICTURES_DIR (or
~/Pictures).
)";
}

}  // namespace miltea
