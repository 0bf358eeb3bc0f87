// The acceptance test: key files made by the automatic player, replayed from
// tick 1, play a new game through every story stage in order and every boss
// fight to the ending's last walk with "THE END" on the screen. Only keys:
// the replay knows nothing of the route.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "creatures/kinds.h"
#include "pictures/sheet_cells.h"
#include "gfx/colors.h"
#include "support/sim_runs.h"

namespace miltea {
namespace {

struct PlaythroughRun {
  std::vector<std::int32_t> stages;  // each stage as it was first reached
  std::vector<std::int32_t> game_overs_at_stage;
  bool the_end = false;
  std::int64_t ticks = 0;
};

// The game plays in a fresh copy of the data folder, as the automatic player
// did when it made the keys: no save file of another run is there, and the
// run's own saves stay out of the way.
class FreshDataCopy {
 public:
  FreshDataCopy() {
    namespace fs = std::filesystem;
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "miltea-playthrough-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(MILTEA_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && !name.starts_with("wbn")) fs::copy_file(entry.path(), path_ / name);
    }
    fs::current_path(path_);
  }
  ~FreshDataCopy() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  FreshDataCopy(const FreshDataCopy&) = delete;
  FreshDataCopy& operator=(const FreshDataCopy&) = delete;

 private:
  std::filesystem::path path_, previous_;
};

KeyScript ReadKeys(const std::string& name) {
  std::ifstream in(std::string(MILTEA_SOURCE_DIR) + "/tests/playthrough/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return KeyScript::Parse(text.str());
}

// "THE END" is written in fuchsia below the play area; nothing else in the
// ending is drawn in that colour.
bool TheEndWritten(const Picture& screen) {
  for (int y = 330; y < 384; ++y)
    for (int x = 80; x < 200; ++x)
      if ((screen.At(x, y) & 0xFFFFFF) == (clFuchsia & 0xFFFFFF)) return true;
  return false;
}

PlaythroughRun Play(const std::string& name, std::int64_t most_ticks, Language language = Language::kJapanese) {
  KeyScript keys = ReadKeys(name);
  const std::uint64_t seed = keys.seed.value_or(1);
  Simulator sim(std::move(keys), seed, {}, language);
  PlaythroughRun run;
  std::int32_t stage = -1;
  std::int32_t mode = -1;
  while (sim.tick() < most_ticks) {
    sim.Advance();
    const Game& g = sim.game();
    if (g.GameMode == gmPlay && g.StoryStage != stage) {
      stage = g.StoryStage;
      run.stages.push_back(stage);
    }
    if (g.GameMode == gmGameOver && mode != gmGameOver) run.game_overs_at_stage.push_back(g.StoryStage);
    mode = g.GameMode;
    if (g.GameMode == gmEnding && g.TileCol >= 230 && g.Creatures[0].X <= -64) {
      run.the_end = TheEndWritten(g.Form1.Image1.picture);
      break;
    }
  }
  run.ticks = sim.tick();
  return run;
}

std::vector<std::int32_t> EveryStage() {
  std::vector<std::int32_t> stages;
  for (std::int32_t s = 0; s <= 17; ++s) stages.push_back(s);
  return stages;
}

TEST(PlaythroughTest, NewGameToTheEndWithKeysOnly) {
  FreshDataCopy data;
  const PlaythroughRun run = Play("full.keys", 200'000);
  EXPECT_EQ(run.stages, EveryStage());
  EXPECT_TRUE(run.game_overs_at_stage.empty());
  EXPECT_TRUE(run.the_end) << "after " << run.ticks << " ticks";
}

// In English the same keys play the same game: every message has as many
// pages as in Japanese, so the same presses read it to its end.
TEST(PlaythroughTest, InEnglishTheSameKeysReachTheEnd) {
  FreshDataCopy data;
  const PlaythroughRun run = Play("full.keys", 200'000, Language::kEnglish);
  EXPECT_EQ(run.stages, EveryStage());
  EXPECT_TRUE(run.game_overs_at_stage.empty());
  EXPECT_TRUE(run.the_end) << "after " << run.ticks << " ticks";
}

// A game over takes the hero back to his last save, so the longest stretch
// of the road without a save point in sight is what a death can cost. The
// keys' player is quick and never lost: a minute of its play is about two
// of a person's who plays the road for the first time. The stretch counts
// from the last tick a save point stood in the hero's room, so a boss's room
// counts with the room before it.
std::int64_t LongestStretchWithoutASavePoint(const std::string& name, std::int64_t* ends_at) {
  KeyScript keys = ReadKeys(name);
  const std::uint64_t seed = keys.seed.value_or(1);
  Simulator sim(std::move(keys), seed, {});
  std::int64_t last_seen = 0, longest = 0;
  while (sim.tick() < 200'000) {
    sim.Advance();
    const Game& g = sim.game();
    if (g.GameMode == gmEnding) break;
    if (g.GameMode != gmPlay) continue;
    bool save_point_here = false;
    for (const CreatureSlot& c : g.Creatures) save_point_here |= c.Kind == kinds::kSavePoint;
    if (save_point_here || last_seen == 0) {
      last_seen = sim.tick();
    } else if (sim.tick() - last_seen > longest) {
      longest = sim.tick() - last_seen;
      *ends_at = sim.tick();
    }
  }
  return longest;
}

TEST(PlaythroughTest, NoStretchOfTheRoadGoesLongWithoutASavePoint) {
  FreshDataCopy data;
  std::int64_t ends_at = 0;
  EXPECT_LE(LongestStretchWithoutASavePoint("full.keys", &ends_at), 600) << "ending at tick " << ends_at;
}

// The wizard in town speaks from the square as the hero comes to him; the
// panel of his message goes above the hero standing low and below him
// standing high, and either way must leave the wizard in sight.
TEST(PlaythroughTest, TheWizardInTownIsInSightOverHisMessage) {
  FreshDataCopy data;
  KeyScript keys = ReadKeys("full.keys");
  const std::uint64_t seed = keys.seed.value_or(1);
  Simulator sim(std::move(keys), seed, {});
  constexpr int kWizardsMessage = 31;
  while (sim.tick() < 200'000 && !(sim.game().GameMode == gmDialogue && sim.game().MsgNo == kWizardsMessage))
    sim.Advance();
  const Game& g = sim.game();
  ASSERT_EQ(g.MsgNo, kWizardsMessage) << "the playthrough never met the wizard in town";
  const CreatureSlot& wizard = g.Creatures[0];
  ASSERT_EQ(wizard.Kind, kinds::kHoodedFigureLeft);
  const int panel_top = g.HeroY >= 160 ? 16 : 181;
  const int panel_bottom = panel_top + tile_cells::kMessagePanel.h;
  EXPECT_TRUE(wizard.Y + 32 <= panel_top || wizard.Y >= panel_bottom)
      << "the wizard at y " << wizard.Y << " is under the panel from y " << panel_top << " to " << panel_bottom;
}

// The same road, saving at a save point, losing every hit point once and
// going on from the save.
TEST(PlaythroughTest, SavedLostAndContinuedToTheEnd) {
  FreshDataCopy data;
  const PlaythroughRun run = Play("saved.keys", 200'000);
  ASSERT_EQ(run.game_overs_at_stage.size(), 1u);
  EXPECT_TRUE(run.the_end) << "after " << run.ticks << " ticks";
}

// The whole game replayed twice from the same keys, each time in a fresh
// data folder, by the simulator as a program: the two traces (every tick's
// state, its sounds and the hash of its frame) are the same byte for byte.
TEST(PlaythroughTest, TwoReplaysWriteByteIdenticalTraces) {
  const std::string keys = std::string(MILTEA_SOURCE_DIR) + "/tests/playthrough/full.keys";
  std::string traces[2];
  for (std::string& trace : traces) {
    FreshDataCopy data;
    const testing::SimRun run = testing::Sim("--ticks 4800 --keys " + keys + " --trace trace.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in("trace.jsonl", std::ios::binary);
    trace.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_NE(traces[0].find("{\"tick\":4800,"), std::string::npos) << "the trace stops early";
  // Not EXPECT_EQ: a failure would print megabytes of trace.
  EXPECT_TRUE(traces[0] == traces[1]) << "the two traces differ";
}

}  // namespace
}  // namespace miltea
