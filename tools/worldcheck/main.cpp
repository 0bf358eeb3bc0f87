// miltea-worldcheck: checks the built world map against the game itself.
//
//     miltea-worldcheck --data DIR [--no-route | --report]
//
// DIR holds the game's data as the build makes it (map.mpr, the messages, the
// pictures). The map is read by the game's own loader; the rules of
// own_layouts.h and of the *_check.h files always, and with the route check
// (route_check.h) the story is played from a new game to its end by the
// game's own hero.
// Findings are printed one a line on stderr; exit status 0 fine, 1 the world
// has faults or the data cannot be read, 2 bad use. With --report the way as
// a player meets it is printed on stdout too (way_report.h).
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "worldcheck/characters_check.h"
#include "worldcheck/creatures_check.h"
#include "worldcheck/ending_check.h"
#include "worldcheck/exits_check.h"
#include "worldcheck/own_layouts.h"
#include "worldcheck/scenery_check.h"
#include "worldcheck/story_cells_check.h"
#include "worldcheck/story_probes.h"
#include "worldcheck/route_check.h"
#include "worldcheck/way_report.h"

namespace {

[[noreturn]] void Usage(const std::string& why) {
  std::cerr << "miltea-worldcheck: " << why << "\nusage: miltea-worldcheck --data DIR [--no-route | --report]\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string data_dir;
  bool route = true, report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--no-route") route = false;
    else if (option == "--report") report = true;
    else if (option == "--data" && i + 1 < argc) data_dir = argv[++i];
    else if (option == "--data") Usage("--data needs a folder");
    else if (option == "--help") {
      std::cout << "usage: miltea-worldcheck --data DIR [--no-route | --report]\n"
                   "Checks DIR/map.mpr with the game's own tables and movement; --no-route leaves out\n"
                   "the route check, which plays the story from a new game to its end (and the part\n"
                   "of the characters rule that needs the hero to reach them, the leaks, the hints and\n"
                   "the sword reach); --report also prints the way as a player meets it, stage by stage.\n";
      return 0;
    } else Usage("unknown option " + option);
  }
  if (data_dir.empty()) Usage("--data is required");
  if (report && !route) Usage("--report plays the story: it cannot go with --no-route");

  using namespace miltea;
  HeadlessPlatform platform(KeyScript{}, 1);
  GameFolders folders;
  folders.data = data_dir;
  Game game(platform, folders);
  try {
    game.Start();
  } catch (const std::exception& e) {
    std::cerr << "miltea-worldcheck: " << e.what() << "\n";
    return 1;
  }
  const auto began = std::chrono::steady_clock::now();
  const worldcheck::FreshWorld world = worldcheck::FreshWorld::Of(game);
  std::vector<worldcheck::Finding> findings = worldcheck::CheckOwnLayouts(game.TileLayer);
  auto add = [&](std::vector<worldcheck::Finding> more) {
    findings.insert(findings.end(), more.begin(), more.end());
    game.TileLayer = world.tiles;
    game.SpecialState = world.special;
  };
  worldcheck::MessagesRead read;
  worldcheck::RouteSeen seen;
  if (route) add(worldcheck::CheckRoute(game, platform, &read, &seen));
  add(worldcheck::CheckExits(game));
  add(worldcheck::CheckStoryCells(game));
  add(worldcheck::CheckCharacters(game, world, route ? &read : nullptr));
  add(worldcheck::CheckScenery(game, world));
  add(worldcheck::CheckCreatures(game, world));
  add(worldcheck::CheckEnding(game, platform, world));
  if (report)
    for (const std::string& line : worldcheck::WayReport(game, read, seen, findings)) std::cout << line << "\n";
  for (const worldcheck::Finding& f : findings) std::cerr << f.Line() << "\n";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!findings.empty()) {
    std::cerr << data_dir << "/map.mpr: " << findings.size() << " fault(s); the world breaks the rules above\n";
    return 1;
  }
  std::cerr << data_dir << "/map.mpr: the world keeps every rule (" << seconds << " s)\n";
  return 0;
}
