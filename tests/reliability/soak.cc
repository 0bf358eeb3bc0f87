// miltea-soak: the game on the built data for many ticks of random keys (a
// fixed seed; the keys change every few ticks and include Space, X, Z and the
// arrows, so play, messages, the pause, the save menu, game overs and reloads
// all come round), in a scratch copy of the data folder. It reports how often
// each mode ran and the resident memory after the first 10,000 ticks and at
// the end, and fails when that grew by more than the allowed amount.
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

HeldKeys RandomKeys(Random& random) {
  HeldKeys keys;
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

long ResidentKiB() {
  long pages_total = 0, pages_resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return -1;
  if (std::fscanf(f, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = -1;
  std::fclose(f);
  return pages_resident < 0 ? -1 : pages_resident * (::sysconf(_SC_PAGESIZE) / 1024);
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

  std::map<int, std::int64_t> ticks_in_mode;
  std::int64_t entered_save_menu = 0, game_overs = 0, reloads = 0, new_games = 0;
  long rss_after_warm_up = -1, rss_end = -1;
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
        keys = RandomKeys(random);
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
      if (tick == 10'000) rss_after_warm_up = ResidentKiB();
    }
    rss_end = ResidentKiB();
  }
  std::cout << "ticks " << ticks << ", seed " << seed << "\n";
  for (auto [mode, n] : ticks_in_mode) std::cout << "  GameMode " << mode << ": " << n << " ticks\n";
  std::cout << "  new games " << new_games << ", save menus " << entered_save_menu << ", game overs "
            << game_overs << ", reloads after a game over " << reloads << "\n";
  if (rss_after_warm_up >= 0) {
    std::cout << "resident memory: " << rss_after_warm_up << " KiB after 10,000 ticks, " << rss_end
              << " KiB at the end (" << (rss_end - rss_after_warm_up) << " KiB more)\n";
    if (rss_end - rss_after_warm_up > max_growth_kib) {
      std::cout << "FAIL: grew by more than " << max_growth_kib << " KiB\n";
      exit_status = 1;
    }
  }
  std::error_code ignored;
  fs::current_path("/");
  fs::remove_all(pattern, ignored);
  return exit_status;
}
