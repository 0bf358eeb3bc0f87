// The ending run in the simulator from the moment the cloud girl falls, with
// the advance key held so that every message is closed on the tick after it
// appears: the messages at their ticks, the scenes, the ending's tune, the
// final walk and the words that close the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "gfx/colors.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"

namespace miltea::testing {
namespace {

constexpr Pixel kFuchsia = 0xFF00FF;

struct EndingTick {
  int tile_col_before;
  int tile_col_after;
  int mode_after;
  int msg_no;
  std::vector<std::string> sounds;
  bool the_end_written;  // fuchsia in the strip
  int hero_x, hero_y;
  int room_x, room_y;
  int kinds[3];  // slots 0..2
};

class EndingTest : public ::testing::Test {
 protected:
  // The last room as the cloud girl's defeat leaves it, then `ticks` ticks.
  void Run(int ticks) {
    sim_ = std::make_unique<Simulator>(KeyScript::Parse("seed 1\n1 Z\n"), 1);
    sim_->Tick();  // the boot step
    Game& g = sim_->game();
    g.RoomX = 3;
    g.RoomY = 8;
    g.StoryStage = 17;
    g.EnterRoom();
    g.Creatures.fill(CreatureSlot{});
    g.Creatures[0].Kind = 5;
    g.Creatures[0].X = 384;
    g.Creatures[0].Y = 192;
    g.HeroX = 320;
    g.HeroY = 192;
    g.Facing = 0;
    g.WalkFrame = 0;
    g.MusicSwitched = 1;
    g.MusicNo = 0;
    g.Form1.bgm1->Rewind();
    g.TileCol = 0;
    g.GameMode = gmEnding;
    sim_->platform().TakeSoundLog();
    for (int t = 0; t < ticks; ++t) {
      EndingTick e;
      e.tile_col_before = g.TileCol;
      e.sounds = TraceSounds(sim_->Tick());
      e.tile_col_after = g.TileCol;
      e.mode_after = g.GameMode;
      e.msg_no = g.MsgNo;
      e.hero_x = g.HeroX;
      e.hero_y = g.HeroY;
      e.room_x = g.RoomX;
      e.room_y = g.RoomY;
      for (int s = 0; s < 3; ++s) e.kinds[s] = g.Creatures[s].Kind;
      e.the_end_written = false;
      for (int y = 320; y < 384 && !e.the_end_written; ++y)
        for (int x = 0; x < 512; ++x)
          if (g.Form1.Image1.picture.At(x, y) == kFuchsia) e.the_end_written = true;
      run_.push_back(e);
    }
  }
  Game& game() { return sim_->game(); }
  int Count(const std::vector<std::string>& sounds, const std::string& call) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), call));
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
  std::vector<EndingTick> run_;
};

TEST_F(EndingTest, TheScriptRunsToTheEndWithEachMessageAtItsTick) {
  Run(420);
  std::map<int, int> shown;  // message -> TileCol at the start of its tick
  for (const EndingTick& e : run_)
    if (e.mode_after == gmDialogue) shown[e.msg_no] = e.tile_col_before;
  EXPECT_EQ(shown, (std::map<int, int>{{36, 13}, {37, 35}, {38, 55}, {39, 75}, {40, 126}, {41, 215}}));
  for (std::size_t t = 0; t + 1 < run_.size(); ++t) {
    if (run_[t].mode_after != gmDialogue) continue;
    EXPECT_EQ(run_[t + 1].mode_after, gmEnding) << "closed at once, tick " << t;
    EXPECT_EQ(run_[t + 1].sounds, std::vector<std::string>{"oto1 Play"}) << "tick " << t;
    EXPECT_EQ(run_[t + 1].tile_col_after, run_[t].tile_col_after) << "the closing tick is not counted";
  }

  // The words appear first on the tick in which the hero reaches x 252, 65
  // ticks into the last walk, and stay.
  auto first = std::find_if(run_.begin(), run_.end(), [](const EndingTick& e) { return e.the_end_written; });
  ASSERT_NE(first, run_.end());
  EXPECT_EQ(first->hero_x, 252);
  EXPECT_EQ(first->tile_col_after, 230);
  auto walk = std::find_if(run_.begin(), run_.end(), [](const EndingTick& e) { return e.tile_col_before == 230; });
  EXPECT_EQ(first - walk, 64);
  EXPECT_TRUE(std::all_of(first, run_.end(), [](const EndingTick& e) { return e.the_end_written; }));

  // The girl leaves the room 48 pixels behind the hero; after that nothing
  // moves and the game stays in the ending.
  const Game& g = game();
  EXPECT_EQ(g.Creatures[0].X, -64);
  EXPECT_EQ(g.HeroX, -112);
  EXPECT_EQ(g.TileCol, 230);
  EXPECT_EQ(g.GameMode, gmEnding);
  const Picture last = g.Form1.Image1.picture;
  sim_->Tick();
  EXPECT_EQ(g.HeroX, -112);
  EXPECT_TRUE(std::ranges::equal(last.Pixels(), g.Form1.Image1.picture.Pixels()));
}

TEST_F(EndingTest, ScenesPlaceTheRoomTheFiguresAndTheHero) {
  Run(240);
  constexpr int kWalking = -1;  // the girl's two walking pictures, kinds 3 and 4
  struct Scene {
    int tile_col_after;
    int room_x, room_y;
    int hero_x, hero_y;
    int kinds[3];
  } scenes[] = {
      {13, 3, 8, 320, 192, {5, 0, 0}},           {26, 0, 0, 288, 256, {22, 15, 0}},
      {46, 3, 1, 288, 512, {1, 20, 0}},          {66, 0, 0, 288, 256, {22, 15, 0}},
      {76, 0, 0, 288, 256, {22, 15, 2}},         {132, 0, 0, 284, 256, {22, 15, kWalking}},
      {185, 0, 0, 512, 256, {22, 15, kWalking}}, {195, 0, 0, 512, 256, {22, 15, 0}},
      {205, 2, 1, 512, 256, {17, 13, 0}},        {226, 0, 1, 512, 256, {kWalking, 0, 0}},
  };
  // Each scene as the tick that first shows its TileCol leaves it.
  for (const Scene& s : scenes) {
    auto at = std::find_if(run_.begin(), run_.end(),
                           [&](const EndingTick& e) { return e.tile_col_after == s.tile_col_after; });
    ASSERT_NE(at, run_.end()) << s.tile_col_after;
    EXPECT_EQ(at->room_x, s.room_x) << s.tile_col_after;
    EXPECT_EQ(at->room_y, s.room_y) << s.tile_col_after;
    EXPECT_EQ(at->hero_x, s.hero_x) << s.tile_col_after;
    EXPECT_EQ(at->hero_y, s.hero_y) << s.tile_col_after;
    for (int slot = 0; slot < 3; ++slot) {
      if (s.kinds[slot] == kWalking) EXPECT_TRUE(at->kinds[slot] == 3 || at->kinds[slot] == 4) << s.tile_col_after;
      else EXPECT_EQ(at->kinds[slot], s.kinds[slot]) << s.tile_col_after << " slot " << slot;
    }
  }
}

// The hero is drawn with his sword in the last room and without it from the
// first scene change on.
TEST_F(EndingTest, TheHeroCarriesHisSwordOnlyUntilTheFirstSceneChange) {
  auto hero_drawn_from = [&](int mask_x, int colour_x) {
    const Game& g = game();
    Picture expected = g.Form2.Image2.picture;
    BitBlt(expected, g.HeroX, g.HeroY, 32, 32, g.Form2.Image3.picture, mask_x, 0, SRCAND);
    BitBlt(expected, g.HeroX, g.HeroY, 32, 32, g.Form2.Image3.picture, colour_x, 0, SRCPAINT);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (expected.At(g.HeroX + x, g.HeroY + y) != g.Form1.Image1.picture.At(g.HeroX + x, g.HeroY + y))
          return false;
    return true;
  };
  Run(12);
  ASSERT_EQ(game().TileCol, 12);
  EXPECT_TRUE(hero_drawn_from(544, 128)) << "with the sword, facing right";
  EXPECT_FALSE(hero_drawn_from(416, 0));
  while (game().TileCol < 26) sim_->Tick();
  EXPECT_TRUE(hero_drawn_from(416, 0)) << "without it";
  EXPECT_FALSE(hero_drawn_from(544, 128));
}

// The ending's tune starts with the first scene change, its notification
// plays it again while TileCol is below 230, and from the last scene on it
// plays out once and stays silent.
TEST_F(EndingTest, TheEndingsTuneLoopsUntilTheLastSceneThenFallsSilent) {
  Run(420);
  int plays_before = 0, plays_after = 0, started_at = -1;
  bool reached_last_scene = false;
  for (const EndingTick& e : run_) {
    const int plays = Count(e.sounds, "bgm4 Play");
    if (plays > 0 && started_at < 0) {
      started_at = e.tile_col_before;
      EXPECT_EQ(e.sounds, (std::vector<std::string>{"bgm4 Play", "bgm4 Notify true"}));
    }
    if (reached_last_scene) plays_after += plays;
    else plays_before += plays;
    if (e.tile_col_after == 230) reached_last_scene = true;
  }
  EXPECT_EQ(started_at, 25);
  // A one-second tune over some 210 ticks: about twenty times.
  EXPECT_GE(plays_before, 19);
  EXPECT_EQ(plays_after, 0);
  EXPECT_FALSE(game().Form1.bgm4->Playing());
  // Its notification is switched off on every step of the walk once the
  // words are written.
  for (std::size_t t = 1; t < run_.size(); ++t) {
    const EndingTick& e = run_[t];
    const bool walked = e.hero_x != run_[t - 1].hero_x;
    const bool walking_after_the_words = e.the_end_written && e.tile_col_before == 230 && walked;
    EXPECT_EQ(Count(e.sounds, "bgm4 Notify false"), walking_after_the_words ? 1 : 0) << e.hero_x;
  }
  for (const EndingTick& e : run_)
    for (const std::string& s : e.sounds)
      EXPECT_TRUE(s.rfind("bgm4", 0) == 0 || s == "oto1 Play") << s << " at TileCol " << e.tile_col_before;
}

}  // namespace
}  // namespace miltea::testing
