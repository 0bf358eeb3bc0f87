// Takes the metainfo's screenshots from the game itself: plays a key file in
// the simulator and keeps four frames, each shown twice as large (a software
// centre shows them beside other games' 1024-pixel pictures):
//   miltea-screenshots DATA_DIR KEY_FILE OUT_DIR
// The frames are chosen by what the game shows, not by tick numbers, so they
// follow the world and the story as they change: the title menu, the forest a
// little after play starts, the first conversation, the first boss fight.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "app/simulator.h"
#include "creatures/kinds.h"
#include "app/png_writer.h"



namespace miltea {
namespace {

Picture Twice(const Picture& p) {
  Picture big(p.Width() * 2, p.Height() * 2);
  for (int y = 0; y < big.Height(); ++y)
    for (int x = 0; x < big.Width(); ++x) big.Set(x, y, p.At(x / 2, y / 2));
  return big;
}

bool BossInRoom(const Game& g) {
  using namespace kinds;
  for (const CreatureSlot& c : g.Creatures)
    if ((c.Kind >= kWizard && c.Kind <= kRedWitch) || c.Kind == kCloudGirl) return true;
  return false;
}

struct Shot {
  const char* name;
  std::function<bool(const Game&)> shows;
  int ticks_after;  // the frame this many ticks after it first shows
};

int Run(const std::string& data, const std::string& keys, const std::string& out) {
  const std::string out_folder = std::filesystem::absolute(out).string();
  std::filesystem::create_directories(out_folder);
  KeyScript script = KeyScript::Load(keys);
  // Saves made on the way stay in a scratch folder.
  const std::string saves = (std::filesystem::temp_directory_path() / "miltea-screenshots-saves").string();
  std::filesystem::create_directories(saves);
  Simulator sim(script, script.seed.value_or(1), GameFolders{.data = data, .saves = saves, .older_saves = {}});
  const Shot shots[] = {
      {"title", [](const Game& g) { return g.GameMode == gmIntro && g.Step == 178; }, 1},
      {"forest", [](const Game& g) { return g.GameMode == gmPlay; }, 60},
      {"talk", [](const Game& g) { return g.GameMode == gmDialogue; }, 0},
      {"boss", [](const Game& g) { return g.GameMode == gmPlay && BossInRoom(g); }, 25},
  };
  int taken = 0;
  for (const Shot& shot : shots) {
    std::int64_t due = -1;
    for (int n = 0; n < 100000; ++n) {
      sim.Advance();
      if (due < 0 && shot.shows(sim.game())) due = sim.tick() + shot.ticks_after;
      if (due >= 0 && sim.tick() >= due) break;
    }
    if (due < 0) {
      std::fprintf(stderr, "miltea-screenshots: the keys never show \"%s\"\n", shot.name);
      return 1;
    }
    std::string why, path = out_folder + "/" + shot.name + ".png";
    if (!WritePng(path, Twice(sim.game().Form1.Image1.picture), &why)) {
      std::fprintf(stderr, "miltea-screenshots: %s: %s\n", path.c_str(), why.c_str());
      return 1;
    }
    std::printf("%s: tick %lld\n", path.c_str(), static_cast<long long>(sim.tick()));
    ++taken;
  }
  return taken == 4 ? 0 : 1;
}

}  // namespace
}  // namespace miltea

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: miltea-screenshots DATA_DIR KEY_FILE OUT_DIR\n");
    return 2;
  }
  try {
    return miltea::Run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "miltea-screenshots: %s\n", e.what());
    return 1;
  }
}
