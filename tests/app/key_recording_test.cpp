// A recording of keys reads back as the same keys on every tick, and a save
// file left by an older version in its working folder is offered and adopted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/key_recorder.h"
#include "app/simulator.h"
#include "save/write_save_file.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as they are on disk, so two reads compare equal only if the
// file is unchanged. A file that cannot be opened reads as an empty string, the same as an empty
// file.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Joystick buttons go by their index from 0: Keys({VK_RIGHT}, {5}) is the state that KeyNames
// spells "RIGHT+J5".
HeldKeys Keys(std::vector<int> vks, std::vector<int> joy = {}) {
  HeldKeys k;
  k.virtual_keys = std::move(vks);
  for (int j : joy) k.joystick.set(j);
  return k;
}

TEST(KeyRecordingTest, TheFileReadsBackAsTheKeysOfEveryTick) {
  testing::DataDir dir;
  // The list mixes a state held over two ticks, single keys, chords, joystick buttons with and
  // without a key, and a release of everything at the end.
  const std::vector<HeldKeys> ticks = {
      Keys({}), Keys({}), Keys({VK_Z}), Keys({VK_Z, VK_RIGHT}), Keys({VK_RIGHT}, {5}), Keys({}, {0, 9}),
      Keys({VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE}), Keys({}),
  };
  KeyRecorder recorder;
  std::string why;
  ASSERT_TRUE(recorder.Open(dir.path() + "/session.keys", &why)) << why;
  recorder.Seed(12345);
  // Ticks count from 1 while the list counts from 0, so ticks[0] is recorded as tick 1 and
  // ticks[7] as tick 8. The reading loop below makes the same shift.
  for (std::size_t t = 0; t < ticks.size(); ++t) recorder.Tick(static_cast<std::int64_t>(t + 1), ticks[t]);
  Simulator sim(KeyScript{}, 1);
  // The simulator is never advanced, so the digest taken further down is of the same state that
  // Finish is given here.
  ASSERT_TRUE(recorder.Finish(static_cast<std::int64_t>(ticks.size()), sim.game()));

  std::ifstream in(dir.path() + "/session.keys");
  std::stringstream text;
  text << in.rdbuf();
  KeyScript script = KeyScript::Parse(text.str());
  EXPECT_EQ(script.seed, 12345u);
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    EXPECT_EQ(KeyNames(script.At(static_cast<std::int64_t>(t + 1))), KeyNames(ticks[t])) << "tick " << t + 1;
  }
  // The 8 is the length of the list above and has to change with it.
  EXPECT_NE(text.str().find(EndOfRecording(8, StateDigest(sim.game()))), std::string::npos);
  EXPECT_EQ(KeyNames(ticks[0]), "-");
  EXPECT_EQ(KeyNames(ticks[4]), "RIGHT+J5");
}

// A mistyped --record must not turn a save or a note into a key file: only
// a missing name or an earlier key file is taken.
TEST(KeyRecordingTest, ARecordingReplacesOnlyAKeyFile) {
  testing::DataDir dir;
  {
    Simulator writer(KeyScript{}, 1);
    std::string why;
    ASSERT_TRUE(WriteSaveFile(writer.game(), 0, &why)) << why;
  }
  dir.Write("old.keys", "# keys recorded by miltea\nseed 4\n1 -\n7 Z\n# ended after tick 9, state 0000000000000001\n");
  dir.Write("notes.txt", "music_volume = 0\n");
  dir.Write("empty.keys", "");
  // A relative name: the loop looks for it under dir.path(), so this relies on the scratch folder
  // being the working folder.
  fs::create_directory("folder");
  struct Case {
    const char* name;
    const char* refused;  // "" when the recording may take the name
  } cases[] = {
      {"new.keys", ""},
      {"old.keys", ""},
      {"empty.keys", ""},
      {"wbn0.usr", "it is not a key file (line 1: "},
      {"notes.txt", "it is not a key file (line 1: "},
      {"folder", "it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.path() + "/" + c.name;
    const bool existed = fs::exists(path);
    const std::string before = existed && fs::is_regular_file(path) ? Read(path) : "";
    // rfind with position 0 asks whether the text starts with c.refused. Every text starts with
    // "", so for the names that may be taken it is the check on Open that decides.
    EXPECT_EQ(NotAKeyFileToReplace(path).rfind(c.refused, 0), 0u) << NotAKeyFileToReplace(path);
    KeyRecorder recorder;
    std::string why;
    const bool opened = recorder.Open(path, &why);
    EXPECT_EQ(opened, *c.refused == '\0') << why;
    if (opened) {
      Simulator sim(KeyScript{}, 1);
      recorder.Seed(1);
      // Finish comes before the file is read back, while the recorder is still alive, so the whole
      // recording must be on disk once it returns.
      ASSERT_TRUE(recorder.Finish(1, sim.game()));
      EXPECT_NO_THROW(KeyScript::Parse(Read(path)));
    } else {
      EXPECT_EQ(why, "cannot create the key file \"" + path + "\": " + NotAKeyFileToReplace(path));
      // A refusal neither creates nor removes anything under the name.
      EXPECT_EQ(fs::exists(path), existed);
      // The folder has no text to compare, so only regular files are read again.
      if (fs::is_regular_file(path)) {
        EXPECT_EQ(Read(path), before) << "left as it was";
      }
    }
  }
}

TEST(KeyRecordingTest, TheStateDigestSeesEveryField) {
  testing::DataDir dir;
  Simulator sim(KeyScript{}, 1);
  const std::uint64_t before = StateDigest(sim.game());
  EXPECT_EQ(StateDigest(sim.game()), before);
  sim.game().SpecialState[200] = 1;
  EXPECT_NE(StateDigest(sim.game()), before);
  // Put back first, so that the next difference comes from ShotDY alone.
  sim.game().SpecialState[200] = 0;
  sim.game().Creatures[10].ShotDY = 3;
  EXPECT_NE(StateDigest(sim.game()), before);
}

TEST(OlderSaveFileTest, OfferedFromTheOldFolderAndCopiedWhenLoaded) {
  testing::DataDir data;  // the old working folder, holding the data and an old save
  Simulator writer(KeyScript{}, 1);
  // A marker value: finding 9 again after LoadGame shows that the state came from this save.
  writer.game().HeroHP = 9;
  std::string why;
  ASSERT_TRUE(WriteSaveFile(writer.game(), 1, &why)) << why;
  const std::string old_save = data.path() + "/wbn1.usr";
  ASSERT_TRUE(fs::exists(old_save));

  const std::string folder = data.path() + "/home/miltea";
  {
    Simulator sim(KeyScript::Parse("2 Z\n3 -\n"), 1,
                  GameFolders{.data = "", .saves = folder, .older_saves = {data.path()}});
    sim.Tick();  // the boot step looks for the saves
    // One entry for each slot; only slot 1, written above as wbn1.usr, is found.
    EXPECT_EQ(sim.game().SaveExists, (std::array<std::uint8_t, 3>{0, 1, 0}));
    EXPECT_FALSE(fs::exists(folder + "/wbn1.usr")) << "offering a file does not copy it";

    // The cursor picks the slot that LoadGame reads, so it must be set first.
    sim.game().Cursor = 1;
    sim.game().LoadGame();
    EXPECT_EQ(sim.game().HeroHP, 9);
    EXPECT_EQ(fs::file_size(folder + "/wbn1.usr"), 239u);
    EXPECT_TRUE(fs::exists(old_save)) << "the old save stays";

    sim.game().HeroHP = 5;
    // Slot 2 has had no file in either folder, so a wbn2.usr found afterwards can only come from
    // this write.
    ASSERT_TRUE(WriteSaveFile(sim.game(), 2, &why)) << why;
    EXPECT_TRUE(fs::exists(folder + "/wbn2.usr"));
    EXPECT_FALSE(fs::exists(data.path() + "/wbn2.usr")) << "new saves go to the new folder only";
  }
}

}  // namespace
}  // namespace miltea
