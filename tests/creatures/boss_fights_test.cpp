// The five boss fights, each placed by entering its room at its story stage
// in a small world of its own, watched for a few hundred ticks with a fixed
// seed, then won by sword blows through the play tick: the story stage, the
// table emptied, the doorway in the room's layer and on screen, and the music
// calls of the tick of the defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"
#include "world/world_fixture.h"

namespace miltea::testing {
namespace {

using Sounds = std::vector<std::string>;

constexpr int kWall = 9;
constexpr int kWatchTicks = 300;

const Sounds kBackToFieldMusic = {"oto2 Stop",  "oto5 Play", "bgm3 Notify false", "bgm3 Stop",
                                  "bgm1 Rewind", "bgm1 Play", "bgm1 Notify true"};

bool Contains(const Sounds& all, const Sounds& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

struct Fight {
  const char* name;
  int room_x, room_y, stage;
  int spawn_col, spawn_row, spawn_code;  // the character whose place the boss takes (code 0: none)
};

class FightTest : public ::testing::Test {
 protected:
  // Play in the fight's room at its stage, entered the way the story places
  // the fight: a floor of walls under open sky, the boss tune playing, the
  // hero with the first sword on the floor at the left. The sword is held
  // down from the first tick after the watch.
  void Start(const Fight& f, std::uint64_t seed) {
    MapBytes map;
    for (int col = 0; col < 16; ++col) map.Tile(f.room_x, f.room_y, col, 9, kWall);
    if (f.spawn_code != 0) map.Spawn(f.room_x, f.room_y, f.spawn_col, f.spawn_row, f.spawn_code);
    data_.Write("map.mpr", map.bytes());
    std::string script = "seed " + std::to_string(seed) + "\n1 -\n" + std::to_string(kWatchTicks + 2) + " X\n";
    sim_ = std::make_unique<Simulator>(KeyScript::Parse(script), seed);
    sim_->Tick();  // the boot step
    Game& g = game();
    g.GameMode = gmPlay;
    g.RoomX = f.room_x;
    g.RoomY = f.room_y;
    g.StoryStage = f.stage;
    g.HeroX = 0;
    g.HeroY = 256;
    g.HeroHP = 16;
    g.SwordNo = 1;
    g.Facing = 0;
    g.JumpState = 0;
    g.MusicNo = 2;
    g.StartFieldTune(*g.Form1.bgm3);
    g.EnterRoom();
    sim_->platform().TakeSoundLog();
  }

  Game& game() { return sim_->game(); }

  // Watches the fight: the hero cannot be hurt, and each tick the check sees
  // the state it left.
  void Watch(const std::function<void(const Game&, int)>& check) {
    for (int t = 0; t < kWatchTicks; ++t) {
      game().HurtTimer = 5;
      game().HeroHP = 16;
      sim_->Tick();
      check(game(), t);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // Blows until the fight is over: before each tick the hero is put beside
  // slot `target()` (16 px to its left, at its height, hanging in a jump), so
  // that the blade reaches it wherever its own tick takes it. Returns the
  // trace line of the tick of the defeat.
  std::string WinBySword(const std::function<int(const Game&)>& target, const std::function<bool(const Game&)>& over) {
    for (int t = 0; t < 600; ++t) {
      Game& g = game();
      const CreatureSlot& boss = g.Creatures[target(g)];
      g.HeroX = std::max(0, boss.X - 16);
      g.HeroY = boss.Y;
      g.Facing = 0;
      g.JumpState = 4;
      g.HurtTimer = 5;
      g.HeroHP = 16;
      std::string line = sim_->Tick();
      if (over(game())) return line;
    }
    ADD_FAILURE() << "the fight did not end";
    return "";
  }

  // Every slot empty and every projectile put away.
  static void ExpectEmptied(const Game& g, int from_slot) {
    for (int s = from_slot; s < kCreatureSlots; ++s) {
      EXPECT_EQ(g.Creatures[s].Kind, 0) << "slot " << s;
      EXPECT_EQ(g.Creatures[s].ShotKind, 0) << "slot " << s;
    }
  }

  // The doorway is in the room's layer and its background at once, and on
  // screen from the next frame (the hero moved out of the way).
  void ExpectDoorway(int col, int row) {
    Game& g = game();
    EXPECT_EQ(g.TileLayer.At(g.RoomX, g.RoomY, col, row), 229);
    EXPECT_TRUE(SameCell(g.Form2.Image2.picture, col, row)) << "room background";
    g.HeroX = 0;
    g.HeroY = 0;
    g.JumpState = 4;
    sim_->Tick();
    EXPECT_TRUE(SameCell(g.Form1.Image1.picture, col, row)) << "screen";
  }
  bool SameCell(const Picture& p, int col, int row) {
    const Picture& sheet = game().Form2.Image4.picture;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (p.At(32 * col + x, 32 * row + y) != sheet.At(160 + x, 224 + y)) return false;
    return true;
  }

  static void ExpectFieldMusic(const Game& g, const std::string& line) {
    EXPECT_TRUE(Contains(TraceSounds(line), kBackToFieldMusic)) << line.substr(line.find("\"Sound\""));
    EXPECT_EQ(g.MusicNo, 0);
    EXPECT_EQ(g.MusicSwitched, 1);
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

int Slot0(const Game&) { return 0; }

TEST_F(FightTest, Wizard) {
  Start({"wizard", 4, 2, 4, 9, 8, 56}, 11);  // in the hooded figure's place
  ASSERT_EQ(game().Creatures[0].Kind, 28);
  EXPECT_EQ(game().Creatures[0].HP, 20);
  std::set<int> xs;
  int pellets = 0, stones_falling = 0;
  Watch([&](const Game& g, int t) {
    const CreatureSlot& w = g.Creatures[0];
    ASSERT_EQ(w.Y, 256);
    ASSERT_TRUE(w.X >= 64 && w.X <= 384 && w.X % 8 == 0) << "tick " << t << ": " << w.X;
    xs.insert(w.X);
    for (int s = 2; s <= 5; ++s) pellets += g.Creatures[s].ShotKind == 2;
    for (int s = 6; s <= 10; ++s) stones_falling += g.Creatures[s].Phase == 1;
  });
  EXPECT_GE(xs.size(), 10u) << "he jumps about";
  EXPECT_GT(pellets, kWatchTicks) << "the snipers keep firing";
  EXPECT_GT(stones_falling, 0);

  std::string line = WinBySword(Slot0, [](const Game& g) { return g.StoryStage != 4; });
  const Game& g = game();
  EXPECT_EQ(g.StoryStage, 5);
  EXPECT_EQ(g.Creatures[0].Kind, 23) << "he stays as the hooded figure";
  EXPECT_EQ(g.Creatures[0].X, 288);
  EXPECT_EQ(g.Creatures[0].Y, 256);
  ExpectEmptied(g, 2);
  ExpectFieldMusic(g, line);
}

TEST_F(FightTest, WingedCat) {
  Start({"winged cat", 6, 0, 8, 0, 0, 0}, 12);
  ASSERT_EQ(game().Creatures[0].Kind, 29);
  std::set<int> headings;
  int pellets = 0, birds_flying = 0;
  Watch([&](const Game& g, int t) {
    const CreatureSlot& cat = g.Creatures[0];
    ASSERT_TRUE(cat.X >= 32 && cat.X <= 448 && cat.Y >= 32 && cat.Y <= 256) << "tick " << t;
    ASSERT_TRUE(cat.ShotLife >= 0 && cat.ShotLife <= 9) << "blink counter";
    headings.insert(cat.ShotY);
    for (int s = 1; s <= 10; ++s) birds_flying += g.Creatures[s].Phase == 1;
    for (int s = 6; s <= 10; ++s) {
      ASSERT_NE(g.Creatures[s].ShotKind, 1) << "in the cat's room the green birds' pellets fly on";
      pellets += g.Creatures[s].ShotKind == 2;
    }
  });
  EXPECT_EQ(headings.size(), 8u);
  EXPECT_GT(birds_flying, 0);
  EXPECT_GT(pellets, 0);

  std::string line = WinBySword(Slot0, [](const Game& g) { return g.StoryStage != 8; });
  EXPECT_EQ(game().StoryStage, 9);
  ExpectEmptied(game(), 0);
  ExpectFieldMusic(game(), line);
  ExpectDoorway(8, 2);
}

TEST_F(FightTest, GiantFish) {
  Start({"giant fish", 2, 10, 10, 0, 0, 0}, 13);
  ASSERT_EQ(game().Creatures[0].Kind, 30);
  int bullets = 0;
  Watch([&](const Game& g, int t) {
    const CreatureSlot& fish = g.Creatures[0];
    ASSERT_EQ(fish.X, 416);
    ASSERT_TRUE(fish.Y >= 104 && fish.Y <= 232) << "tick " << t;
    bullets += fish.ShotKind == 3;
    for (int s = 1; s <= 6; ++s) {
      ASSERT_EQ(g.Creatures[s].Y, 64 + 32 * s) << "each flying fish keeps its lane";
      ASSERT_EQ(g.Creatures[s].Dir, s % 2);
      ASSERT_TRUE(g.Creatures[s].X >= -40 && g.Creatures[s].X <= 520);
    }
  });
  EXPECT_GT(bullets, 0);

  std::string line = WinBySword(Slot0, [](const Game& g) { return g.StoryStage != 10; });
  EXPECT_EQ(game().StoryStage, 11);
  ExpectEmptied(game(), 0);
  ExpectFieldMusic(game(), line);
  ExpectDoorway(14, 1);
}

TEST_F(FightTest, Witches) {
  Start({"witches", 0, 2, 15, 0, 0, 0}, 14);
  ASSERT_EQ(game().Creatures[0].Kind, 31);
  ASSERT_EQ(game().Creatures[1].Kind, 32);
  std::set<int> thrown;
  Watch([&](const Game& g, int t) {
    for (int s = 0; s <= 1; ++s) {
      const CreatureSlot& w = g.Creatures[s];
      ASSERT_TRUE(w.X >= 16 && w.X <= 440 && w.Y >= 24 && w.Y <= 256) << "slot " << s << " tick " << t;
      ASSERT_TRUE(w.Frame >= 0 && w.Frame <= 3);
      thrown.insert(w.ShotKind);
    }
  });
  EXPECT_TRUE(thrown.count(4) && thrown.count(5)) << "flames and gems";

  // The blue witch first, then the red one; beating one leaves the other.
  auto witch = [](const Game& g) { return g.Creatures[0].Kind == 31 ? 0 : 1; };
  WinBySword(witch, [](const Game& g) { return g.Creatures[0].Kind != 31; });
  EXPECT_EQ(game().StoryStage, 15);
  EXPECT_EQ(game().Creatures[1].Kind, 32);
  std::string line = WinBySword(witch, [](const Game& g) { return g.StoryStage != 15; });
  EXPECT_EQ(game().StoryStage, 16);
  ExpectEmptied(game(), 0);
  ExpectFieldMusic(game(), line);
  ExpectDoorway(14, 8);
}

TEST_F(FightTest, CloudGirl) {
  Start({"cloud girl", 3, 8, 17, 12, 4, 18}, 15);  // in the girl's place
  ASSERT_EQ(game().Creatures[0].Kind, 70);
  EXPECT_EQ(game().Creatures[0].X, 384);
  EXPECT_EQ(game().Creatures[1].Dir, 0);
  EXPECT_EQ(game().Creatures[2].Dir, 1);
  std::set<int> thrown;
  Watch([&](const Game& g, int t) {
    const CreatureSlot& girl = g.Creatures[0];
    ASSERT_TRUE(girl.Y >= 64 && girl.Y <= 192) << "tick " << t;
    thrown.insert(girl.ShotKind);
    for (int s = 1; s <= 2; ++s) {
      ASSERT_EQ(g.Creatures[s].Y, 192);
      ASSERT_TRUE(g.Creatures[s].X >= 0 && g.Creatures[s].X <= 480);
    }
  });
  EXPECT_TRUE(thrown.count(6) && thrown.count(7)) << "balls and lightning";

  std::string line = WinBySword(Slot0, [](const Game& g) { return g.GameMode == gmEnding; });
  const Game& g = game();
  EXPECT_EQ(g.StoryStage, 17);
  EXPECT_EQ(g.Creatures[0].Kind, 5);
  EXPECT_EQ(g.Creatures[0].X, 384);
  EXPECT_EQ(g.Creatures[0].Y, 192);
  EXPECT_EQ(g.Creatures[0].ShotKind, 0);
  ExpectEmptied(g, 1);
  EXPECT_EQ(g.HeroX, 320);
  EXPECT_EQ(g.HeroY, 192);
  EXPECT_EQ(g.Facing, 0);
  EXPECT_EQ(g.WalkFrame, 0);
  EXPECT_EQ(g.TileCol, 0);
  EXPECT_EQ(g.MusicNo, 0);
  EXPECT_EQ(g.MusicSwitched, 1);
  const Sounds sounds = TraceSounds(line);
  EXPECT_TRUE(Contains(sounds, {"oto2 Stop", "oto5 Play", "bgm3 Notify false", "bgm3 Stop", "bgm1 Rewind"}));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bgm1 Play"), 0) << "the tune waits for the ending";
}

}  // namespace
}  // namespace miltea::testing
