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

// The joy numbers are bit positions in the joystick set, the same numbers KeyNames writes after
// the J, so {5} reads as "J5".
HeldKeys Keys(std::vector<int> vks, std::vector<int> joy = {}) {
  HeldKeys k;
  k.virtual_keys = std::move(vks);
  for (int j : joy) k.joystick.set(j);
  return k;
}

TEST(KeyRecordingTest, TheFileReadsBackAsTheKeysOfEveryTick) {
  testing::DataDir dir;
  // Element t holds the keys of tick t + 1. The list has unchanged ticks, a key added to a held
  // one, one released while another stays, and pad buttons with and without keys.
  const std::vector<HeldKeys> ticks = {
      Keys({}), Keys({}), Keys({VK_Z}), Keys({VK_Z, VK_RIGHT}), Keys({VK_RIGHT}, {5}), Keys({}, {0, 9}),
      Keys({VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE}), Keys({}),
  };
  KeyRecorder recorder;
  std::string why;
  ASSERT_TRUE(recorder.Open(dir.path() + "/session.keys", &why)) << why;
  recorder.Seed(12345);
  for (std::size_t t = 0; t < ticks.size(); ++t) recorder.Tick(static_cast<std::int64_t>(t + 1), ticks[t]);
  // This simulator never ticks; it only supplies a game whose state Finish can write into the end
  // line.
  Simulator sim(KeyScript{}, 1);
  ASSERT_TRUE(recorder.Finish(static_cast<std::int64_t>(ticks.size()), sim.game()));

  // The recorder is still in scope, so the text must already be in the file when Finish returns.
  std::ifstream in(dir.path() + "/session.keys");
  std::stringstream text;
  text << in.rdbuf();
  KeyScript script = KeyScript::Parse(text.str());
  EXPECT_EQ(script.seed, 12345u);
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    EXPECT_EQ(KeyNames(script.At(static_cast<std::int64_t>(t + 1))), KeyNames(ticks[t])) << "tick " << t + 1;
  }
  EXPECT_NE(text.str().find(EndOfRecording(8, StateDigest(sim.game()))), std::string::npos);
  // Fixed spellings, because the loop above compares KeyNames with itself and would pass even if
  // every set of keys had the same name.
  EXPECT_EQ(KeyNames(ticks[0]), "-");
  EXPECT_EQ(KeyNames(ticks[4]), "RIGHT+J5");
}

TEST(KeyRecordingTest, TheStateDigestSeesEveryField) {
  testing::DataDir dir;
  Simulator sim(KeyScript{}, 1);
  const std::uint64_t before = StateDigest(sim.game());
  EXPECT_EQ(StateDigest(sim.game()), before);
  sim.game().SpecialState[200] = 1;
  EXPECT_NE(StateDigest(sim.game()), before);
  // Put back to 0 so that the last comparison can differ only through ShotDY.
  sim.game().SpecialState[200] = 0;
  sim.game().Creatures[10].ShotDY = 3;
  EXPECT_NE(StateDigest(sim.game()), before);
}

TEST(OlderSaveFileTest, OfferedFromTheOldFolderAndCopiedWhenLoaded) {
  testing::DataDir data;  // the old working folder, holding the data and an old save
  Simulator writer(KeyScript{}, 1);
  // A value to recognise: reading 9 after LoadGame shows that it came from this file.
  writer.game().HeroHP = 9;
  std::string why;
  ASSERT_TRUE(WriteSaveFile(writer.game(), 1, &why)) << why;
  const std::string old_save = data.path() + "/wbn1.usr";
  ASSERT_TRUE(fs::exists(old_save));

  // Nothing here creates this folder, so loading the old save has to make it before the copy can
  // be put there.
  const std::string folder = data.path() + "/home/miltea";
  {
    Simulator sim(KeyScript::Parse("2 Z\n3 -\n"), 1,
                  GameFolders{.data = "", .saves = folder, .older_saves = {data.path()}});
    sim.Tick();  // the boot step looks for the saves
    // Only slot 1 is offered, matching wbn1.usr, the one file in the old folder.
    EXPECT_EQ(sim.game().SaveExists, (std::array<std::uint8_t, 3>{0, 1, 0}));
    EXPECT_FALSE(fs::exists(folder + "/wbn1.usr")) << "offering a file does not copy it";

    // LoadGame takes the slot from Cursor, so this picks the save offered above.
    sim.game().Cursor = 1;
    sim.game().LoadGame();
    EXPECT_EQ(sim.game().HeroHP, 9);
    EXPECT_EQ(fs::file_size(folder + "/wbn1.usr"), 239u);
    EXPECT_TRUE(fs::exists(old_save)) << "the old save stays";

    // Slot 2 has no file in either folder yet, so the checks below show where a new save goes.
    sim.game().HeroHP = 5;
    ASSERT_TRUE(WriteSaveFile(sim.game(), 2, &why)) << why;
    EXPECT_TRUE(fs::exists(folder + "/wbn2.usr"));
    EXPECT_FALSE(fs::exists(data.path() + "/wbn2.usr")) << "new saves go to the new folder only";
  }
}

}  // namespace
}  // namespace miltea
