// The save menu: where it shows, its cursor with the every-second-tick latch,
// the confirm keys, "やめる", the file it writes, and a save that fails.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/colors.h"
#include "app/simulator.h"
#include "save/read_save_file.h"
#include "save/save_file.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"

namespace miltea {
namespace {

using testing::DataDir;
using testing::TraceSounds;
using Sound = std::vector<std::string>;

bool SameBlock(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
  return true;
}

int Count(const Picture& p, int x1, int y1, int x2, int y2, Pixel colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += p.At(x, y) == colour;
  return n;
}

class SaveMenuTest : public ::testing::Test {
 protected:
  // Boots (tick 1), puts the hero somewhere in the world and opens the menu
  // as touching a save point does; the keys run from tick 2 on.
  void Open(const std::string& keys, std::int32_t save_slot, std::int32_t hero_y = 96) {
    sim_ = std::make_unique<Simulator>(KeyScript::Parse("seed 1\n" + keys), 1);
    sim_->Tick();
    Game& g = game();
    g.RoomX = 3, g.RoomY = 5, g.HeroX = 416, g.HeroY = hero_y, g.StoryStage = 9, g.MusicNo = 1;
    g.SwordNo = 2, g.HeroHP = 7;
    g.Items = {1, 0, 1, 0, 0, 2};
    // Two registered cells in room (2, 3): a closed door and a bell.
    g.SpecialTiles[0] = {2, 3, 5, 4};
    g.TileLayer.Set(2, 3, 5, 4, 225);
    g.SpecialTiles[1] = {2, 3, 7, 8};
    g.SpawnLayer.Set(2, 3, 7, 8, 79);
    g.SpecialState[0] = 2, g.SpecialState[1] = 6;
    g.SaveSlot = save_slot;
    // Something on the play area to see under the menu.
    g.Form1.Image1.BrushColor = clRed;
    g.Form1.Image1.FillRect(0, 0, 512, 320);
    g.Form1.Image1.BrushColor = clYellow;
    g.Form1.Image1.FillRect(100, 100, 140, 140);
    g.GameMode = gmPlay;
    boot_presents_ = sim_->platform().presents();
    g.OpenSaveMenu();
  }
  Game& game() { return sim_->game(); }
  int PanelY() { return game().HeroY < 160 ? 181 : 16; }
  // The cursor on the screen at menu line `line`.
  bool CursorOn(int line) {
    return SameBlock(game().Form1.Image1.picture, 43 + 8, PanelY() + 28 + 20 * line, game().Form2.Image4.picture,
                     402, 231, 16, 16);
  }
  int CursorLine() {
    int found = -1;
    for (int line = 0; line < 4; ++line)
      if (CursorOn(line)) found = found == -1 ? line : 99;
    return found;
  }
  // The panel's interior on the tile sheet is all olive.
  bool PanelClear() {
    const Picture& sheet = game().Form2.Image4.picture;
    return Count(sheet, 4, 259, 422, 374, clOlive) == (422 - 4) * (374 - 259);
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
  int boot_presents_ = 0;
};

TEST_F(SaveMenuTest, OpensOverTheFrozenPlayAreaBelowOrAboveTheHero) {
  for (std::int32_t hero_y : {159, 160}) {
    SCOPED_TRACE(hero_y);
    Open("", 4, hero_y);
    Game& g = game();
    EXPECT_EQ(g.GameMode, gmSaveMenu);
    EXPECT_EQ(g.Step, 0);  // no file in use yet: "ファイル１"
    EXPECT_EQ(g.Cursor, 0);
    EXPECT_EQ(sim_->platform().presents(), boot_presents_ + 1);
    const Picture& screen = g.Form1.Image1.picture;
    // The play area was saved before the panel went over it.
    EXPECT_EQ(g.Form2.Image1.picture.At(120, 120), clYellow);
    EXPECT_EQ(Count(g.Form2.Image1.picture, 0, 0, 512, 320, clYellow), 40 * 40);
    int y = hero_y < 160 ? 181 : 16;
    EXPECT_TRUE(SameBlock(screen, 43, y, g.Form2.Image4.picture, 0, 256, 426, 123));
    EXPECT_EQ(screen.At(43 + 200, (hero_y < 160 ? 16 : 181) + 60), clRed);  // the other place is play area
    // The question in aqua, the four lines in white, and no cursor yet.
    EXPECT_GT(Count(screen, 43 + 6, y + 6, 43 + 300, y + 22, clAqua), 50);
    for (int line = 0; line < 4; ++line)
      EXPECT_GT(Count(screen, 43 + 26, y + 26 + 20 * line, 43 + 120, y + 42 + 20 * line, clWhite), 20) << line;
    EXPECT_EQ(CursorLine(), -1);
    // The first step draws it.
    sim_->Tick();
    EXPECT_EQ(CursorLine(), 0);
    EXPECT_EQ(sim_->platform().presents(), boot_presents_ + 2);
  }
}

TEST_F(SaveMenuTest, HeldCursorKeysMoveEverySecondTickAndStopAtTheEnds) {
  // Down held from "ファイル１" down to "やめる", then Up held back to the top.
  Open("2 DOWN\n9 UP\n", 4);
  struct Expect {
    int step;
    Sound sound;
  };
  const Sound kMove{"oto1 Play"};
  const Expect ticks[] = {
      {1, kMove}, {1, {}}, {2, kMove}, {2, {}}, {3, kMove}, {3, {}}, {3, {}},  // ticks 2..8
      {2, kMove}, {2, {}}, {1, kMove}, {1, {}}, {0, kMove}, {0, {}}, {0, {}},  // ticks 9..15
  };
  for (const Expect& e : ticks) {
    Sound sound = TraceSounds(sim_->Tick());
    EXPECT_EQ(game().Step, e.step) << "tick " << sim_->tick();
    EXPECT_EQ(sound, e.sound) << "tick " << sim_->tick();
    EXPECT_EQ(CursorLine(), e.step) << "tick " << sim_->tick();
    EXPECT_EQ(game().GameMode, gmSaveMenu);
  }

  // The joystick's stick moves it too.
  Open("2 J1\n3 J0\n", 4);
  sim_->Tick();
  EXPECT_EQ(game().Step, 1);
  sim_->Tick();  // the latch
  sim_->Tick();
  EXPECT_EQ(game().Step, 0);
}

TEST_F(SaveMenuTest, StartsOnTheFileInUseAndTheTouchingUpKeyMovesIt) {
  // The Up that touched the save point is still held on the first step.
  Open("1 UP\n", 2);
  EXPECT_EQ(game().Step, 2);
  EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{"oto1 Play"});
  EXPECT_EQ(game().Step, 1);
  // Already on the first line: nothing, not even a sound.
  Open("1 UP\n", 0);
  EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{});
  EXPECT_EQ(game().Step, 0);
  EXPECT_EQ(CursorLine(), 0);
}

TEST_F(SaveMenuTest, StopWritesNothing) {
  Open("2 DOWN\n4 DOWN\n6 DOWN\n8 Z\n", 4);
  for (int t = 2; t <= 7; ++t) sim_->Tick();
  ASSERT_EQ(game().Step, 3);
  int presents = sim_->platform().presents();
  EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{"oto2 Play"});
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(game().SaveSlot, 4);
  EXPECT_EQ(sim_->platform().presents(), presents);  // the next play tick repaints
  EXPECT_TRUE(PanelClear());
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(std::filesystem::exists("wbn" + std::to_string(n) + ".usr")) << n;
}

TEST_F(SaveMenuTest, ConfirmWritesTheFileAndTheNextOpeningStartsOnIt) {
  struct Case {
    const char* keys;
    int file;
  };
  // Z, Space, joystick inputs 5 and 6 confirm, on any line.
  const Case cases[] = {{"2 Z\n", 0}, {"2 DOWN\n3 -\n4 SPACE\n", 1}, {"2 DOWN\n4 DOWN\n6 J5\n", 2}, {"2 J6\n", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::filesystem::remove("wbn" + std::to_string(c.file) + ".usr");
    Open(c.keys, 4);
    Sound sound;
    while (game().GameMode == gmSaveMenu && sim_->tick() < 10) sound = TraceSounds(sim_->Tick());
    ASSERT_EQ(game().GameMode, gmPlay);
    EXPECT_EQ(sound, Sound{"oto4 Play"});
    EXPECT_EQ(game().SaveSlot, c.file);
    EXPECT_TRUE(PanelClear());
    EXPECT_EQ(std::filesystem::file_size("wbn" + std::to_string(c.file) + ".usr"), 239u);

    SaveRecord record;
    std::string why;
    ASSERT_EQ(ReadSaveFile(game(), c.file, &record, &why), SaveFileState::kSound) << why;
    // What was written comes back through LoadGame.
    Game& g = game();
    g.RoomX = 0, g.RoomY = 0, g.HeroX = 0, g.StoryStage = 0, g.Items = {}, g.SpecialState = {};
    g.Cursor = c.file;
    g.LoadGame();
    EXPECT_EQ(g.RoomX, 3);
    EXPECT_EQ(g.RoomY, 5);
    EXPECT_EQ(g.HeroX, 416);
    EXPECT_EQ(g.HeroY, 96);
    EXPECT_EQ(g.StoryStage, 9);
    EXPECT_EQ(g.MusicNo, 1);
    EXPECT_EQ(g.SwordNo, 2);
    EXPECT_EQ(g.HeroHP, 7);
    EXPECT_EQ(g.Items, (std::array<std::uint8_t, 6>{1, 0, 1, 0, 0, 2}));
    EXPECT_EQ(g.SpecialState[0], 2);
    EXPECT_EQ(g.SpecialState[1], 6);
    EXPECT_EQ(g.SaveSlot, c.file);

    // The next save point opens on the file just saved.
    g.OpenSaveMenu();
    EXPECT_EQ(g.Step, c.file);
  }
}

TEST_F(SaveMenuTest, OtherKeysDoNothing) {
  // X, the joystick's first button, its buttons 4..6, and left or right.
  Open("2 X\n3 J4\n4 J7\n5 J8\n6 J9\n7 LEFT+RIGHT\n", 1);
  for (int t = 2; t <= 8; ++t) {
    EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{}) << t;
    EXPECT_EQ(game().GameMode, gmSaveMenu) << t;
    EXPECT_EQ(game().Step, 1) << t;
  }
}

TEST_F(SaveMenuTest, AFailedSaveIsToldInThePanelAndTheMenuStaysWithTheFileInUseAsItWas) {
  // A folder where the file should go: the save cannot be written.
  std::filesystem::create_directory("wbn1.usr");
  std::filesystem::create_directory("wbn1.usr/keep");
  Open("2 -\n3 DOWN\n4 -\n5 Z\n6 DOWN\n8 -\n9 Z\n", 0);
  // Each try is told to the window, for its notice.
  std::vector<std::string> told;
  game().OnSaveTried = [&told](int file, bool written, const std::string& why) {
    told.push_back(std::to_string(file) + (written ? " written" : " not written: " + why));
  };
  const Picture question = game().Form2.Image4.picture;
  sim_->Tick();  // the cursor appears on file 1
  sim_->Tick();  // down to file 2
  sim_->Tick();
  ASSERT_EQ(game().Step, 1);
  EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{"oto2 Play"});
  EXPECT_EQ(game().GameMode, gmSaveMenu);
  EXPECT_EQ(game().SaveSlot, 0) << "the file in use is still the one that holds the game";
  EXPECT_EQ(game().Step, 1);
  EXPECT_TRUE(CursorOn(1));
  // The question's line now says the save failed, in the panel's own colour;
  // the four choices are as they were.
  const Picture& panel = game().Form2.Image4.picture;
  EXPECT_FALSE(SameBlock(panel, 4, 259, question, 4, 259, 418, 23));
  EXPECT_GT(Count(panel, 4, 259, 422, 282, clAqua), Count(question, 4, 259, 422, 282, clAqua));
  EXPECT_TRUE(SameBlock(panel, 26, 282, question, 26, 282, 396, 80));
  EXPECT_TRUE(SameBlock(game().Form1.Image1.picture, 43, PanelY(), panel, 0, 256, 426, 123)) << "shown at once";
  EXPECT_TRUE(std::filesystem::is_directory("wbn1.usr"));

  // Down to file 3, which can be written: the menu closes as after any save,
  // the panel clean for the next message.
  sim_->Tick();
  sim_->Tick();
  sim_->Tick();
  ASSERT_EQ(game().Step, 2);
  std::filesystem::remove(SaveFilePath(game(), 2));
  EXPECT_EQ(TraceSounds(sim_->Tick()), Sound{"oto4 Play"});
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(game().SaveSlot, 2);
  EXPECT_TRUE(PanelClear());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].rfind("1 not written: ", 0), 0u) << told[0];
  EXPECT_GT(told[0].size(), std::string("1 not written: ").size()) << "with the reason";
  EXPECT_EQ(told[1], "2 written");
}

}  // namespace
}  // namespace miltea
