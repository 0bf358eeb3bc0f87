// Saving on Windows never destroys the save before it: a saving game ended
// by TerminateProcess at any moment leaves the complete old record or the
// complete new one, two games saving one file never tear it, and a save file
// another program holds open stays as it was.
//
// The saving games are this test program started again, each running
// DISABLED_SavesUntilEnded alone (windows/child_test.h).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "platform/files.h"
#include "save/old_and_new_save.h"
#include "save/save_record.h"
#include "save/write_save_file.h"
#include "windows/child_test.h"

namespace miltea {
namespace {

using testing::ChildTest;

std::string ReadSave(const std::string& path) {
  // As the game reads a save: sharing deletion, so a save may replace the
  // file while it is being read.
  std::string why;
  return ReadBoundedFile(path, 4096, &why).value_or("(unreadable: " + why + ")");
}

// A game saving into `folder` in a process of its own, until it is ended.
std::unique_ptr<ChildTest> StartSaving(const std::string& folder, const std::string& records) {
  auto saver = std::make_unique<ChildTest>("CrashSafeSaveTest.DISABLED_SavesUntilEnded", folder + "|" + records);
  EXPECT_TRUE(saver->Began()) << "a saving game did not begin to save";
  return saver;
}

class CrashSafeSaveTest : public testing::OldAndNewSaveTest {
 protected:
  void Put(const std::string& record) const { data_.Write("wbn0.usr", record); }
};

// The saving game. Its orders: "FOLDER|RECORDS", RECORDS being "old" or
// "new" (that record over and over, a breath between saves, as two games
// taking turns) or "both" (the one and the other by turns, flat out).
TEST_F(CrashSafeSaveTest, DISABLED_SavesUntilEnded) {
  const std::optional<std::string> orders = testing::ChildTestOrders();
  if (!orders) GTEST_SKIP() << "a saving game for the tests below, started by them";
  const std::size_t bar = orders->find('|');
  ASSERT_NE(bar, std::string::npos) << *orders;
  const std::string records = orders->substr(bar + 1);
  // The game saves into its working folder: the tests' folder, not its own,
  // which goes now (an ended saver cannot clear it up).
  std::filesystem::current_path(orders->substr(0, bar));
  std::filesystem::remove_all(data_.path());
  SaveRecord saves[2]{};
  std::copy(old_.begin(), old_.end(), saves[0].begin());
  std::copy(new_.begin(), new_.end(), saves[1].begin());
  const bool both = records == "both";
  int next = records == "new" ? 1 : 0;
  testing::ChildTestBegan();
  for (;;) {
    DecodeSaveRecord(saves[next], game());
    WriteSaveFile(game(), 0, nullptr);
    if (both) next ^= 1;
    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST_F(CrashSafeSaveTest, AHundredGamesEndedWhileSavingLeaveAWholeSaveEveryTime) {
  // Starting a process takes wine a good part of a second, so the moment of the
  // end cannot be aimed at the first save: the saver saves the old and the
  // new record by turns, and every moment is somewhere in a save.
  std::mt19937 random(24);
  int old_seen = 0, new_seen = 0, ended_saving = 0, cut_short = 0;
  for (int round = 0; round < 100; ++round) {
    Put(round % 2 == 0 ? old_ : new_);
    auto saver = StartSaving(data_.path(), "both");
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ended_saving += saver->End();
    const std::string after = ReadSave(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(after == old_ || after == new_) << "round " << round << ": " << after.size() << " bytes";
    (after == old_ ? old_seen : new_seen) += 1;
    // A game ended in the middle of writing leaves its temporary file, which
    // the next start clears.
    if (!TemporaryFiles().empty()) {
      ++cut_short;
      RemoveStaleSaveTemporaries(game());
      ASSERT_EQ(TemporaryFiles(), std::vector<std::string>{}) << "round " << round;
    }
  }
  EXPECT_EQ(ended_saving, 100) << "every saver was still saving when it was ended";
  EXPECT_GT(old_seen, 10);
  EXPECT_GT(new_seen, 10);
  EXPECT_GT(cut_short, 10);
}

TEST_F(CrashSafeSaveTest, TwoGamesSavingTheSameFileNeverLeaveItEmptyOrTorn) {
  // Two games save their own record into file 0 over and over, this one
  // reads it as often as it can as the game loads a save, and both are ended
  // at random moments, round after round.
  std::mt19937 random(25);
  int reads = 0, torn = 0;
  std::set<std::string> seen;
  for (int round = 0; round < 10; ++round) {
    Put(old_);
    auto first = StartSaving(data_.path(), "old"), second = StartSaving(data_.path(), "new");
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20000 + random() % 40000);
    while (std::chrono::steady_clock::now() < until) {
      const std::string now = ReadSave(data_.path() + "/wbn0.usr");
      ++reads;
      if (now != old_ && now != new_) ++torn;
      seen.insert(now);
    }
    first->End();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    second->End();
    const std::string after = ReadSave(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(after == old_ || after == new_) << "round " << round << ": " << after.size() << " bytes";
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(seen, (std::set<std::string>{old_, new_})) << "both savers' records were seen";
  RemoveStaleSaveTemporaries(game());
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(CrashSafeSaveTest, ASaveFileAnotherProgramHoldsOpenStaysAsItWas) {
  // A backup tool or an editor that opens the save without sharing its
  // deletion keeps Windows from replacing it: the save fails, says why, and
  // leaves the old file and no temporary one.
  Put(old_);
  std::string why, said;
  {
    testing::FileHeldOpen held(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(held.Open());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSaveFile(game(), 0, &why));
    said = ::testing::internal::GetCapturedStderr();
  }
  EXPECT_NE(why.find("cannot take the place of \"wbn0.usr\""), std::string::npos) << why;
  EXPECT_NE(said.find("the game was not saved: "), std::string::npos) << said;
  EXPECT_EQ(ReadSave(data_.path() + "/wbn0.usr"), old_);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  // Let go, the file is saved as ever.
  ASSERT_TRUE(WriteSaveFile(game(), 0, &why)) << why;
  EXPECT_EQ(ReadSave(data_.path() + "/wbn0.usr"), new_);
}

}  // namespace
}  // namespace miltea
