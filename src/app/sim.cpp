// miltea-sim: the game without a window or sound, driven by a key file, one
// main-timer tick after another with no waiting. See README.md for the options.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "gfx/png_writer.h"
#include "app/sim_help.h"
#include "app/simulator.h"

namespace {

struct Options {
  std::int64_t ticks = -1;
  std::string keys_file, trace_file, frames_dir, data_dir;
  std::optional<std::uint64_t> seed;
  std::int64_t frame_every = 0;
  std::set<std::int64_t> frame_at;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "miltea-sim: " << problem << "\n";
  std::exit(2);
}

std::int64_t Number(const std::string& option, const std::string& text, std::int64_t min) {
  std::int64_t v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || v < min)
    Usage(option + " needs a whole number of at least " + std::to_string(min) + ", not \"" + text + "\"");
  return v;
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << miltea::SimHelp();
      std::exit(0);
    }
    if (arg == "--ticks") o.ticks = Number(arg, value(), 0);
    else if (arg == "--keys") o.keys_file = value();
    else if (arg == "--seed") o.seed = static_cast<std::uint64_t>(Number(arg, value(), 0));
    else if (arg == "--trace") o.trace_file = value();
    else if (arg == "--frames") o.frames_dir = value();
    else if (arg == "--frame-every") o.frame_every = Number(arg, value(), 1);
    else if (arg == "--frame-at") {
      std::istringstream list(value());
      std::string item;
      while (std::getline(list, item, ',')) o.frame_at.insert(Number(arg, item, 1));
    } else if (arg == "--data") o.data_dir = value();
    else Usage("unknown option \"" + arg + "\"");
  }
  if (o.ticks < 0) Usage("--ticks N is required");
  if ((o.frame_every || !o.frame_at.empty()) && o.frames_dir.empty())
    Usage("--frame-every and --frame-at need --frames DIR");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);

  miltea::KeyScript keys;
  if (!options.keys_file.empty()) {
    try {
      keys = miltea::KeyScript::Load(options.keys_file);
    } catch (const miltea::KeyScriptError& e) {
      Usage(e.what());
    }
  }
  // Output paths are taken relative to where the simulator was started.
  auto absolute = [](std::string& path) {
    if (!path.empty() && path[0] != '/') {
      char cwd[4096];
      if (getcwd(cwd, sizeof cwd) != nullptr) path = std::string(cwd) + "/" + path;
    }
  };
  absolute(options.trace_file);
  absolute(options.frames_dir);
  if (!options.data_dir.empty() && chdir(options.data_dir.c_str()) != 0)
    Usage("cannot change into the data folder \"" + options.data_dir + "\"");

  if (!options.frames_dir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.frames_dir, error);
    if (error) Usage("cannot make the frames folder \"" + options.frames_dir + "\": " + error.message());
  }

  std::ofstream trace;
  if (!options.trace_file.empty()) {
    trace.open(options.trace_file);
    if (!trace) Usage("cannot write the trace file \"" + options.trace_file + "\"");
  }

  std::uint64_t seed = options.seed.value_or(keys.seed.value_or(1));
  try {
    miltea::Simulator sim(std::move(keys), seed);
    for (std::int64_t t = 1; t <= options.ticks; ++t) {
      sim.Advance();
      if (trace.is_open()) trace << sim.TraceLine() << '\n';
      bool frame = !options.frames_dir.empty() &&
                   ((options.frame_every == 0 && options.frame_at.empty()) ||
                    (options.frame_every > 0 && t % options.frame_every == 0) || options.frame_at.count(t));
      if (frame) {
        char name[32];
        std::snprintf(name, sizeof name, "/%06lld.png", static_cast<long long>(t));
        std::string why;
        if (!miltea::WritePng(options.frames_dir + name, sim.game().Form1.Image1.picture, &why)) {
          std::cerr << "miltea-sim: cannot write " << options.frames_dir << name << ": " << why << "\n";
          return 1;
        }
      }
    }
  } catch (const miltea::StartupError& e) {
    std::cerr << "miltea-sim: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "miltea-sim: " << e.what() << "\n";
    return 1;
  }
  if (trace.is_open() && !trace.flush()) {
    std::cerr << "miltea-sim: writing the trace failed\n";
    return 1;
  }
  return 0;
}
