// miltea-soak: the game on the built data for many ticks of random keys (a
// fixed seed; the keys change every few ticks and include Space, X, Z and the
// arrows, so play, messages, the pause, the save menu, game overs and reloads
// all come round), in a scratch copy of the data folder that starts with one
// save beside a save point. It reports how often
// each mode ran and the resident memory of its own allocations after the
// first 10,000 ticks and at the end, and fails when that grew by more than
// the allowed amount (1 MiB unless told).
//
//   miltea-soak --data DIR [--ticks N] [--seed N] [--max-growth-kib K]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "app/simulator.h"
#include "platform/keys.h"
#include "save/write_save_file.h"

namespace {

using namespace miltea;

// splitmix64: the same keys on every machine and every compiler.
struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

HeldKeys RandomKeys(Random& random, bool paused) {
  HeldKeys keys;
  // Paused, Space comes sooner: a soak spent mostly in the pause tells little.
  if (paused && random.Below(3) == 0) keys.virtual_keys.push_back(VK_SPACE);
  // Walking one way for a while takes the hero through rooms; the others
  // come and go on top.
  switch (random.Below(6)) {
    case 0: case 1: keys.virtual_keys.push_back(VK_RIGHT); break;
    case 2: case 3: keys.virtual_keys.push_back(VK_LEFT); break;
    case 4: keys.virtual_keys.push_back(random.Below(2) ? VK_UP : VK_DOWN); break;
    default: break;
  }
  if (random.Below(3) == 0) keys.virtual_keys.push_back(VK_Z);
  if (random.Below(4) == 0) keys.virtual_keys.push_back(VK_X);
  if (random.Below(5) == 0) keys.virtual_keys.push_back(VK_UP);
  if (random.Below(40) == 0) keys.virtual_keys.push_back(VK_SPACE);
  if (random.Below(50) == 0) keys.joystick.set(random.Below(kJoyInputs));
  return keys;
}

// Resident memory of the process's own allocations (RssAnon): the pages of
// the font files that FreeType maps in as new characters are first drawn are
// resident too (RssFile), but they belong to the files, not to a leak.
struct Resident {
  long anon_kib = -1, file_kib = -1;
};

Resident ResidentNow() {
  Resident r;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return r;
  char line[256];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    std::sscanf(line, "RssAnon: %ld", &r.anon_kib);
    std::sscanf(line, "RssFile: %ld", &r.file_kib);
  }
  std::fclose(f);
  return r;
}

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "miltea-soak: " << problem << "\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = ".";
  std::int64_t ticks = 1'000'000, max_growth_kib = 1024;
  std::uint64_t seed = 14;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) Usage(arg + " needs a value");
    std::string value = argv[++i];
    if (arg == "--data") data = value;
    else if (arg == "--ticks") ticks = std::stoll(value);
    else if (arg == "--seed") seed = std::stoull(value);
    else if (arg == "--max-growth-kib") max_growth_kib = std::stoll(value);
    else Usage("unknown option \"" + arg + "\"");
  }

  namespace fs = std::filesystem;
  char pattern[] = "/tmp/miltea-soak-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Usage("cannot make a scratch folder");
  for (const fs::directory_entry& e : fs::directory_iterator(data))
    if (e.is_regular_file() && e.path().extension() != ".usr") fs::copy_file(e.path(), fs::path(pattern) / e.path().filename());
  fs::current_path(pattern);

  // File 1 holds a game beside the save point at the top of the tower stairs
  // (room (0, 3)): "つづきから" and every game over after it lead there, and
  // random presses of Up open the save menu.
  {
    Simulator sim(KeyScript{}, seed);
    Game& g = sim.game();
    g.RoomX = 0, g.RoomY = 3, g.HeroX = 224, g.HeroY = 32, g.MusicNo = 1, g.HeroHP = 16;
    if (!WriteSaveFile(g, 0, nullptr)) Usage("cannot write the save beside the save point");
  }
  std::map<int, std::int64_t> ticks_in_mode;
  std::int64_t entered_save_menu = 0, game_overs = 0, reloads = 0, new_games = 0;
  Resident rss_after_warm_up, rss_end;
  int exit_status = 0;
  {
    Simulator sim(KeyScript{}, seed);
    Game& g = sim.game();
    HeadlessPlatform& platform = sim.platform();
    Random random{seed};
    HeldKeys keys;
    int keys_left = 0;
    std::int32_t last_mode = g.GameMode;
    for (std::int64_t tick = 1; tick <= ticks; ++tick) {
      if (keys_left-- <= 0) {
        keys = RandomKeys(random, g.GameMode == gmPaused);
        keys_left = 1 + random.Below(8);
      }
      if (tick > 1) platform.BetweenTicks(100);
      platform.BeginTick(keys);
      g.Timer1Timer();
      platform.TakeSoundLog();
      ++ticks_in_mode[g.GameMode];
      if (g.GameMode != last_mode) {
        entered_save_menu += g.GameMode == gmSaveMenu;
        game_overs += g.GameMode == gmGameOver;
        reloads += last_mode == gmGameOver && g.GameMode == gmPlay;
        new_games += last_mode == gmIntro && g.GameMode == gmPlay;
      }
      last_mode = g.GameMode;
      if (tick == 10'000) rss_after_warm_up = ResidentNow();
    }
    rss_end = ResidentNow();
  }
  std::cout << "ticks " << ticks << ", seed " << seed << "\n";
  for (auto [mode, n] : ticks_in_mode) std::cout << "  GameMode " << mode << ": " << n << " ticks\n";
  std::cout << "  new games " << new_games << ", save menus " << entered_save_menu << ", game overs "
            << game_overs << ", reloads after a game over " << reloads << "\n";
  if (rss_after_warm_up.anon_kib >= 0) {
    long growth = rss_end.anon_kib - rss_after_warm_up.anon_kib;
    std::cout << "resident memory of its own: " << rss_after_warm_up.anon_kib << " KiB after 10,000 ticks, "
              << rss_end.anon_kib << " KiB at the end (" << growth << " KiB more); of files (the fonts): "
              << rss_after_warm_up.file_kib << " KiB, then " << rss_end.file_kib << " KiB\n";
    if (growth > max_growth_kib) {
      std::cout << "FAIL: grew by more than " << max_growth_kib << " KiB\n";
      exit_status = 1;
    }
  }
  std::error_code ignored;
  fs::current_path("/");
  fs::remove_all(pattern, ignored);
  return exit_status;
}
