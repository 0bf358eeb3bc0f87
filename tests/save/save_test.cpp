// Save files: the record's layout, the writer, the checks on reading, and
// LoadGame with what it restores and what it starts afresh.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/simulator.h"
#include "platform/files.h"
#include "save/save_file.h"
#include "save/write_save_file.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

using testing::DataDir;

// A save record packed by hand, field by field.
struct Fields {
  std::int32_t RoomX = 3, RoomY = 5, HeroX = 416, HeroY = 96, StoryStage = 9, MusicNo = 0,
               SwordNo = 2, HeroHP = 7;
  std::array<std::uint8_t, 6> Items{1, 0, 1, 0, 0, 2};
  std::array<std::uint8_t, 201> SpecialState{};
};

std::string Pack(const Fields& f) {
  std::string out;
  for (std::int32_t v : {f.RoomX, f.RoomY, f.HeroX, f.HeroY, f.StoryStage, f.MusicNo, f.SwordNo, f.HeroHP})
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  for (std::uint8_t b : f.Items) out += static_cast<char>(b);
  for (std::uint8_t b : f.SpecialState) out += static_cast<char>(b);
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool SameBlock(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
  return true;
}

class SaveTest : public ::testing::Test {
 protected:
  // A booted game whose world registers a few special cells: an orange door
  // (entry 0), a bell (entry 1) and a blue door (entry 2), all in room (2, 3).
  void Boot(const std::string& keys = "") {
    sim_ = std::make_unique<Simulator>(KeyScript::Parse("seed 1\n" + keys), 1);
    Game& g = game();
    g.SpecialTiles[0] = {2, 3, 5, 4};
    g.TileLayer.Set(2, 3, 5, 4, 225);
    g.SpecialTiles[1] = {2, 3, 7, 8};
    g.SpawnLayer.Set(2, 3, 7, 8, 79);
    g.SpecialTiles[2] = {2, 3, 9, 4};
    g.TileLayer.Set(2, 3, 9, 4, 224);
    g.SpecialState[0] = 2;
    g.SpecialState[1] = 6;
    g.SpecialState[2] = 1;
    sim_->Tick();
  }
  Game& game() { return sim_->game(); }
  // Runs the boot step again, which looks at the save files afresh.
  std::array<std::uint8_t, 3> BootAgain() {
    game().GameMode = gmBoot;
    sim_->Tick();
    return game().SaveExists;
  }
  void Put(const Fields& f) {
    Game& g = game();
    g.RoomX = f.RoomX, g.RoomY = f.RoomY, g.HeroX = f.HeroX, g.HeroY = f.HeroY;
    g.StoryStage = f.StoryStage, g.MusicNo = f.MusicNo, g.SwordNo = f.SwordNo, g.HeroHP = f.HeroHP;
    g.Items = f.Items;
    g.SpecialState = f.SpecialState;
  }
  static Fields Sound() {
    Fields f;
    f.SpecialState[0] = 0;  // the orange door opened
    f.SpecialState[1] = 6;  // the bell not yet taken
    f.SpecialState[2] = 1;  // the blue door still closed
    return f;
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

TEST_F(SaveTest, WriterLaysOutTheRecordAndReplacesTheFileWhole) {
  Boot();
  Fields first = Sound();
  Put(first);
  game().SpecialState[200] = 0x5A;  // the last byte of the record, whatever it holds
  first.SpecialState[200] = 0x5A;
  std::string why;
  ASSERT_TRUE(WriteSaveFile(game(), 1, &why)) << why;
  std::string bytes = ReadFile("wbn1.usr");
  ASSERT_EQ(bytes.size(), 239u);
  EXPECT_EQ(bytes, Pack(first));
  EXPECT_EQ(bytes.substr(8, 4), std::string("\xA0\x01\x00\x00", 4));  // HeroX 416, little-endian

  // A longer file from elsewhere is replaced, not overwritten in place.
  data_.Write("wbn2.usr", std::string(300, 'x'));
  Fields second = Sound();
  second.HeroHP = 16;
  second.RoomX = -2;  // the writer writes what the game holds
  Put(second);
  ASSERT_TRUE(WriteSaveFile(game(), 2, &why)) << why;
  ASSERT_TRUE(WriteSaveFile(game(), 2, &why)) << why;
  EXPECT_EQ(ReadFile("wbn2.usr"), Pack(second));
  EXPECT_FALSE(std::filesystem::exists("wbn2.usr.tmp"));
  EXPECT_FALSE(WriteSaveFile(game(), 3, &why));
}

TEST_F(SaveTest, FailedSaveLeavesTheOldFileAsItWas) {
  Boot();
  Put(Sound());
  std::string why;
  ASSERT_TRUE(WriteSaveFile(game(), 0, &why)) << why;
  const std::string before = ReadFile("wbn0.usr");
  // Something that is not a file of this game at the temporary file's name
  // is never written through, nor removed.
  const std::string temp = TemporaryFileFor("wbn0.usr");
  data_.Write("elsewhere", "the player's own file");
  const struct {
    const char* what;
    std::function<void()> make;
    const char* said;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(temp); }, "it is a folder, not a file"},
#ifndef _WIN32
      {"a link", [&] { std::filesystem::create_symlink("elsewhere", temp); }, "it is a symbolic link"},
      {"a dangling link", [&] { std::filesystem::create_symlink("nowhere", temp); }, "it is a symbolic link"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); }, "it is a pipe, not a file"},
#endif
  };
  for (const auto& c : cases) {
    c.make();
    game().HeroHP = 1;
    EXPECT_FALSE(WriteSaveFile(game(), 0, &why)) << c.what;
    EXPECT_NE(why.find(temp + "\" is in the way: " + c.said), std::string::npos) << why;
    EXPECT_EQ(ReadFile("wbn0.usr"), before) << c.what;
    EXPECT_EQ(ReadFile("elsewhere"), "the player's own file") << c.what;
    EXPECT_FALSE(std::filesystem::exists("nowhere")) << c.what;
    std::filesystem::remove(temp);
  }
  // A file of this game's own at that name was left by a crash: it goes.
  data_.Write(temp, "half a save");
  ASSERT_TRUE(WriteSaveFile(game(), 0, &why)) << why;
  EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(SaveTest, LoadGameRestoresTheSavedFieldsAndStartsTheRestAfresh) {
  Boot();
  Put(Sound());
  std::string why;
  ASSERT_TRUE(WriteSaveFile(game(), 1, &why)) << why;

  // Play went on: everything changed, a shot in the air, facing left, jumping.
  Game& g = game();
  g.GameMode = gmGameOver;
  g.RoomX = 6, g.RoomY = 0, g.HeroX = 0, g.HeroY = 0, g.StoryStage = 12, g.MusicNo = 2;
  g.SwordNo = 3, g.HeroHP = 0;
  g.Items = {0, 1, 0, 1, 1, 1};
  g.SpecialState = {};
  g.Facing = 1, g.JumpState = 4, g.WalkFrame = 1, g.SwordSwing = 1, g.HurtTimer = 5, g.NextShot = 7;
  g.HeroShots[3] = {100, 100, 4, 1};
  g.MsgNo = 17;
  sim_->platform().TakeSoundLog();

  g.Cursor = 1;
  g.LoadGame();
  EXPECT_EQ(g.GameMode, gmPlay);
  EXPECT_EQ(g.Cursor, 1);
  EXPECT_EQ(g.SaveSlot, 1);
  const Fields want = Sound();
  EXPECT_EQ((std::array<int, 8>{g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.StoryStage, g.MusicNo, g.SwordNo, g.HeroHP}),
            (std::array<int, 8>{3, 5, 416, 96, 9, 0, 2, 7}));
  EXPECT_EQ(g.Items, want.Items);
  EXPECT_EQ(g.SpecialState, want.SpecialState);
  EXPECT_EQ((std::array<int, 6>{g.Facing, g.JumpState, g.WalkFrame, g.SwordSwing, g.HurtTimer, g.NextShot}),
            (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(g.HeroShots[3].X, 0);
  EXPECT_EQ(g.HeroShots[3].Age, 0);
  EXPECT_EQ(g.MsgNo, 17);  // not part of a save

  // The strip: the Fire sword, keys in slots 0 and 2, the herb.
  const Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  EXPECT_TRUE(SameBlock(screen, 16, 328, sheet, 256, 32, 32, 32));
  EXPECT_TRUE(SameBlock(screen, 112, 328, sheet, 128, 32, 32, 32));
  EXPECT_FALSE(SameBlock(screen, 144, 328, sheet, 128, 32, 32, 32));
  EXPECT_TRUE(SameBlock(screen, 176, 328, sheet, 128, 32, 32, 32));
  EXPECT_TRUE(SameBlock(screen, 288, 328, sheet, 192, 32, 32, 32));
  EXPECT_EQ(sim_->platform().TakeSoundLog(),
            (std::vector<std::string>{"bgm1 Rewind", "bgm1 Play", "bgm1 Notify true"}));
}

TEST_F(SaveTest, TheSavedTuneIsStartedAndTheBossTuneIsNot) {
  const struct {
    int music_no;
    std::vector<std::string> sounds;
  } cases[] = {
      {0, {"bgm1 Rewind", "bgm1 Play", "bgm1 Notify true"}},
      {1, {"bgm2 Rewind", "bgm2 Play", "bgm2 Notify true"}},
      {2, {}},
  };
  for (const auto& c : cases) {
    Fields f = Sound();
    f.MusicNo = c.music_no;
    data_.Write("wbn2.usr", Pack(f));
    Boot();
    game().Cursor = 2;
    game().LoadGame();
    EXPECT_EQ(game().MusicNo, c.music_no);
    EXPECT_EQ(sim_->platform().TakeSoundLog(), c.sounds) << c.music_no;
  }
}

TEST_F(SaveTest, EveryFieldOutsideWhatAGameSavesMakesTheFileCountAsMissing) {
  Boot();
  auto with = [](auto change) {
    Fields f = Sound();
    change(f);
    return Pack(f);
  };
  const struct {
    const char* what;
    std::string bytes;
    bool sound;
  } cases[] = {
      {"sound", Pack(Sound()), true},
      {"longer than a save", Pack(Sound()) + "tail", true},
      {"one byte short", Pack(Sound()).substr(0, 238), false},
      {"empty", "", false},
      {"RoomX 6, RoomY 12", with([](Fields& f) { f.RoomX = 6, f.RoomY = 12; }), true},
      {"RoomX 7", with([](Fields& f) { f.RoomX = 7; }), false},
      {"RoomX -1", with([](Fields& f) { f.RoomX = -1; }), false},
      {"RoomY 13", with([](Fields& f) { f.RoomY = 13; }), false},
      {"HeroX 0, HeroY 288", with([](Fields& f) { f.HeroX = 0, f.HeroY = 288; }), true},
      {"HeroX 480", with([](Fields& f) { f.HeroX = 480; }), true},
      {"HeroX 481", with([](Fields& f) { f.HeroX = 481; }), false},
      {"HeroX -4", with([](Fields& f) { f.HeroX = -4; }), false},
      {"HeroY 289", with([](Fields& f) { f.HeroY = 289; }), false},
      {"HeroY huge", with([](Fields& f) { f.HeroY = 0x7FFFFFFF; }), false},
      {"StoryStage 17", with([](Fields& f) { f.StoryStage = 17; }), true},
      {"StoryStage 18", with([](Fields& f) { f.StoryStage = 18; }), false},
      {"MusicNo 2", with([](Fields& f) { f.MusicNo = 2; }), true},
      {"MusicNo 3", with([](Fields& f) { f.MusicNo = 3; }), false},
      {"SwordNo 3", with([](Fields& f) { f.SwordNo = 3; }), true},
      {"SwordNo 4", with([](Fields& f) { f.SwordNo = 4; }), false},
      {"HeroHP 1", with([](Fields& f) { f.HeroHP = 1; }), true},
      {"HeroHP 16", with([](Fields& f) { f.HeroHP = 16; }), true},
      {"HeroHP 0", with([](Fields& f) { f.HeroHP = 0; }), false},
      {"HeroHP 17", with([](Fields& f) { f.HeroHP = 17; }), false},
      {"a key slot holding 2", with([](Fields& f) { f.Items[4] = 2; }), false},
      {"carried item 3", with([](Fields& f) { f.Items[5] = 3; }), false},
      {"orange door closed", with([](Fields& f) { f.SpecialState[0] = 2; }), true},
      {"orange door with the blue code", with([](Fields& f) { f.SpecialState[0] = 1; }), false},
      {"orange door marked an item", with([](Fields& f) { f.SpecialState[0] = 6; }), false},
      {"bell taken", with([](Fields& f) { f.SpecialState[1] = 0; }), true},
      {"bell marked a door", with([](Fields& f) { f.SpecialState[1] = 2; }), false},
      {"an entry not in use", with([](Fields& f) { f.SpecialState[3] = 1; }), false},
      {"the last entry", with([](Fields& f) { f.SpecialState[200] = 6; }), false},
  };
  for (const auto& c : cases) {
    data_.Write("wbn1.usr", c.bytes);
    EXPECT_EQ(BootAgain()[1], c.sound ? 1 : 0) << c.what;
  }
  // A folder where a file should be cannot be opened for writing either.
  data_.Remove("wbn1.usr");
  std::filesystem::create_directory("wbn1.usr");
  EXPECT_EQ(BootAgain(), (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST_F(SaveTest, DoorsOpenedSinceTheMapWasLoadedStillKnowTheirColour) {
  // Play opened the blue door, then the hero fell: the save he reloads still
  // has it closed, and the door's cell now holds the tile it left behind.
  Boot();
  Fields f = Sound();
  data_.Write("wbn0.usr", Pack(f));
  game().TileLayer.Set(2, 3, 9, 4, 1);
  game().SpecialState[2] = 0;
  EXPECT_EQ(BootAgain()[0], 1);
  f.SpecialState[2] = 2;  // but not as another colour
  data_.Write("wbn0.usr", Pack(f));
  EXPECT_EQ(BootAgain()[0], 0);
}

TEST_F(SaveTest, AGameOverWithAnUnusableFileGoesBackToTheTitle) {
  for (const char* damage : {"short", "missing", "HeroHP 0"}) {
    Boot("2 Z\n");
    Fields f = Sound();
    if (std::string(damage) == "HeroHP 0") f.HeroHP = 0;
    std::string bytes = Pack(f);
    if (std::string(damage) == "short") bytes.resize(100);
    if (std::string(damage) == "missing") data_.Remove("wbn2.usr");
    else data_.Write("wbn2.usr", bytes);
    game().GameMode = gmGameOver;
    game().Step = 9;
    game().SaveSlot = 2;  // saved to file 3 in this run
    game().HeroHP = 0;
    sim_->Tick();
    EXPECT_EQ(game().GameMode, gmBoot) << damage;
    sim_->Tick();
    EXPECT_EQ(game().GameMode, gmIntro) << damage;
    EXPECT_EQ(game().SaveSlot, 4) << damage;
    EXPECT_EQ(game().SaveExists[2], 0) << damage;
  }
}

TEST_F(SaveTest, AFileDamagedAfterTheTitleCameUpIsRefusedInTheFileMenu) {
  data_.Write("wbn0.usr", Pack(Sound()));
  Boot("2 Z\n3 -\n4 DOWN\n5 Z\n6 -\n7 Z\n");
  EXPECT_EQ(game().SaveExists[0], 1);
  for (int tick = 2; tick <= 6; ++tick) sim_->Tick();  // into the file menu
  ASSERT_EQ(game().Step, 189);
  data_.Write("wbn0.usr", "damaged");
  std::string line = sim_->Tick();
  EXPECT_NE(line.find("\"Sound\":[\"oto2 Play\"]"), std::string::npos);
  EXPECT_EQ(game().GameMode, gmIntro);
  EXPECT_EQ(game().Step, 189);
  EXPECT_EQ(game().Cursor, 0);
  EXPECT_EQ(game().SaveSlot, 4);
  EXPECT_EQ(game().SaveExists[0], 0);
}

// A read-only folder and the XDG folders are a POSIX system's.
#ifndef _WIN32
TEST(SaveFolderTest, TheSavesStayInTheFolderTheGameWasGivenEvenWhenItIsReadOnly) {
  // The saves' folder is the data folder unless another is given, whatever
  // the environment says: a save that cannot go there fails and goes nowhere else.
  DataDir data;
  char pattern[] = "/tmp/miltea-xdg-XXXXXX";
  std::string xdg = mkdtemp(pattern);
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string previous = old != nullptr ? old : "";
  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  ::chmod(data.path().c_str(), 0555);
  const bool read_only = ::access(".", W_OK) != 0;
  {
    Simulator sim(KeyScript{}, 1, GameFolders{.data = data.path(), .saves = "", .older_saves = {}});
    EXPECT_EQ(SaveFilePath(sim.game(), 1), data.path() + "/wbn1.usr");
    sim.game().HeroHP = 16;
    std::string why;
    EXPECT_EQ(WriteSaveFile(sim.game(), 1, &why), !read_only) << why;
    sim.Tick();
    EXPECT_EQ(sim.game().SaveExists, (std::array<std::uint8_t, 3>{0, static_cast<std::uint8_t>(read_only ? 0 : 1), 0}));
  }
  EXPECT_TRUE(std::filesystem::is_empty(xdg)) << "nothing went to the player's own folder";
  if (old != nullptr) ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  ::chmod(data.path().c_str(), 0755);
  std::filesystem::remove_all(xdg);
  if (!read_only) GTEST_SKIP() << "the folder stays writable for this user (root): only the first half was seen";
}
#endif  // _WIN32

}  // namespace
}  // namespace miltea
