// miltea-sim: the game without a window or sound, driven by a key file, one
// main-timer tick after another with no waiting. See doc/BUILDING.md for the options.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/assist_names.h"
#include "app/sim_help.h"
#include "app/simulator.h"
#include "app/png_writer.h"
#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/program_start.h"

namespace {

struct Options {
  std::int64_t ticks = -1;
  std::string keys_file, trace_file, frames_dir, data_dir, saves_dir;
  std::optional<std::uint64_t> seed;
  std::int64_t frame_every = 0;
  std::set<std::int64_t> frame_at;
  miltea::Language language = miltea::Language::kJapanese;
  std::vector<std::string> assists;  // --assist, over the key file's
};

// Exit status 2 is for bad options and input. Since it never returns, callers can go on as if the
// check had passed.
[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "miltea-sim: " << problem << "\n";
  std::exit(2);
}

template <typename Int>
Int Number(const std::string& option, const std::string& text, Int min, Int max) {
  Int v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || v < min || v > max)
    Usage(option + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
          ", not " + miltea::Quoted(text, 64));
  return v;
}

std::int64_t Count(const std::string& option, const std::string& text, std::int64_t min) {
  return Number<std::int64_t>(option, text, min, INT64_MAX);
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) Usage(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << miltea::SimHelp();
      std::exit(0);
    }
    if (arg == "--ticks") o.ticks = Count(arg, value(), 0);
    else if (arg == "--keys") o.keys_file = value();
    else if (arg == "--seed") o.seed = Number<std::uint64_t>(arg, value(), 0, UINT64_MAX);
    else if (arg == "--trace") o.trace_file = value();
    else if (arg == "--frames") o.frames_dir = value();
    else if (arg == "--frame-every") o.frame_every = Count(arg, value(), 1);
    else if (arg == "--frame-at") {
      std::istringstream list(value());
      std::string item;
      while (std::getline(list, item, ',')) o.frame_at.insert(Count(arg, item, 1));
    } else if (arg == "--data") o.data_dir = value();
    else if (arg == "--saves") o.saves_dir = value();
    else if (arg == "--lang") {
      std::string code = value();
      auto language = miltea::LanguageFromCode(code);
      if (!language) Usage("--lang needs one of " + miltea::LanguageCodes() + ", not " + miltea::Quoted(code, 64));
      o.language = *language;
    }
    else if (arg == "--assist") {
      std::string name = value();
      miltea::Assists known;
      if (!miltea::SwitchOnAssist(name, &known))
        Usage("--assist needs one of " + miltea::AssistNameList() + ", not " + miltea::Quoted(name, 64));
      o.assists.push_back(name);
    }
    else Usage("unknown option " + miltea::Quoted(arg, 64));
  }
  if (o.ticks < 0) Usage("--ticks N is required");
  if ((o.frame_every || !o.frame_at.empty()) && o.frames_dir.empty())
    Usage("--frame-every and --frame-at need --frames DIR");
  if (!o.trace_file.empty() && o.trace_file != "-" && !o.keys_file.empty() &&
      miltea::SameFile(o.trace_file, o.keys_file))
    Usage("--trace and --keys name the same file");
  return o;
}

// Matches what main's "%06lld.png" makes: six digits or more, so at least 10 characters.
// "000050.png" fits and so does "1234567.png", but "50.png" does not.
bool IsFrameName(std::string_view name) {
  return name.size() >= 10 && name.ends_with(".png") &&
         name.substr(0, name.size() - 4).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

int main(int argc, char** argv) {
  // Killed while writing a save, a frame or the trace, the simulator leaves
  // no temporary file behind.
  miltea::GuardWritesFromStopSignals();
  // The arguments in UTF-8 on every system: a folder or key file may have any name.
  Options options = ParseOptions(miltea::StartProgram(argc, argv));

  miltea::KeyScript keys;
  if (!options.keys_file.empty()) {
    try {
      keys = miltea::KeyScript::Load(options.keys_file);
    } catch (const miltea::KeyScriptError& e) {
      Usage(e.what());
    }
  }
  // An assist asked for is in force with those the key file names.
  for (const std::string& name : options.assists)
    if (std::find(keys.assists.begin(), keys.assists.end(), name) == keys.assists.end()) keys.assists.push_back(name);
  // The data files are read from the data folder; the saves are kept there
  // too unless --saves names another folder, and never anywhere else: a
  // simulator run never sees the player's own saves.
  miltea::GameFolders folders{.data = options.data_dir, .saves = options.saves_dir, .older_saves = {}};
  if (std::string problem = miltea::FolderProblem(folders.data, false); !problem.empty())
    Usage("the data folder " + miltea::Quoted(folders.data) + " cannot be used: " + problem);
  const std::string& saves = folders.saves.empty() ? folders.data : folders.saves;
  if (std::string problem = miltea::FolderProblem(saves, true); !problem.empty())
    Usage("the save folder " + miltea::Quoted(saves.empty() ? std::string(".") : saves) + " cannot be used: " + problem +
          (folders.saves.empty() ? " (name a folder for the saves with --saves DIR)" : ""));

  if (!options.frames_dir.empty()) {
    std::string why;
    if (!miltea::MakeFolders(options.frames_dir, &why)) Usage("cannot make the frames folder: " + why);
    // The frames go into the folder named, never through a link elsewhere.
    if (std::string odd = miltea::NotAFolderOfItsOwn(options.frames_dir); !odd.empty())
      Usage("the frames folder " + miltea::Quoted(options.frames_dir) + " cannot be used: " + odd);
    miltea::RemoveStaleTemporaryFiles(options.frames_dir, IsFrameName);
  }

  // A trace is a file replaced whole at the end, or a stream (--trace -, a
  // pipe, a terminal, /dev/null) written as it goes. A link, a folder or any
  // other thing at the name is refused: replacing it would put a file in the
  // place of a device for the whole machine, or of whatever a link stands for.
  miltea::FileReplacement trace_file;
  miltea::StreamOutput trace_stream;
  const std::string& trace_name = options.trace_file;
  if (!trace_name.empty()) {
    std::string why;
    if (trace_name == "-" || miltea::IsStream(trace_name)) {
      if (!trace_stream.Open(trace_name, &why)) Usage("cannot write the trace to " + miltea::Quoted(trace_name) + ": " + why);
    } else if (std::string odd = miltea::NotAFileToReplace(trace_name); !odd.empty()) {
      Usage("cannot write the trace file " + miltea::Quoted(trace_name) + ": " + odd + " (--trace - writes it to stdout)");
    } else {
      miltea::RemoveStaleTemporaryFiles(miltea::FolderOfPath(trace_name), [&](std::string_view name) {
        return name == miltea::FileNameOfPath(trace_name);
      });
      if (!trace_file.Begin(trace_name, &why)) Usage("cannot write the trace file: " + why);
    }
  }
  const bool tracing = trace_file.Open() || trace_stream.IsOpen();

  std::uint64_t seed = options.seed.value_or(keys.seed.value_or(1));
  try {
    miltea::Simulator sim(std::move(keys), seed, folders, options.language);
    std::string why;
    for (std::int64_t t = 1; t <= options.ticks; ++t) {
      sim.Advance();
      if (tracing && !(trace_stream.IsOpen() ? trace_stream.Write(sim.TraceLine() + '\n', &why)
                                              : trace_file.Write(sim.TraceLine() + '\n', &why))) {
        std::cerr << "miltea-sim: writing the trace failed: " << why << "\n";
        return 1;
      }
      bool frame = !options.frames_dir.empty() &&
                   ((options.frame_every == 0 && options.frame_at.empty()) ||
                    (options.frame_every > 0 && t % options.frame_every == 0) || options.frame_at.count(t));
      if (frame) {
        char name[32];
        std::snprintf(name, sizeof name, "/%06lld.png", static_cast<long long>(t));
        if (std::string odd = miltea::NotAFileToReplace(options.frames_dir + name); !odd.empty()) {
          std::cerr << "miltea-sim: cannot write " << options.frames_dir << name << ": " << odd << "\n";
          return 2;
        }
        if (!miltea::WritePng(options.frames_dir + name, sim.game().Form1.Image1.picture, &why)) {
          std::cerr << "miltea-sim: cannot write " << options.frames_dir << name << ": " << why << "\n";
          return 1;
        }
      }
    }
    if (tracing && !(trace_stream.IsOpen() ? trace_stream.Finish(&why) : trace_file.Finish(&why))) {
      std::cerr << "miltea-sim: writing the trace failed: " << why << "\n";
      return 1;
    }
  } catch (const miltea::StartupError& e) {
    std::cerr << "miltea-sim: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "miltea-sim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
