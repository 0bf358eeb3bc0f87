// Saving never destroys the save before it: a saving process killed at any
// moment leaves the complete old record or the complete new one, and a save
// into a full or read-only folder leaves the old file as it was and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/settings.h"
#include "app/png_writer.h"
#include "platform/files.h"
#include "save/old_and_new_save.h"
#include "save/save_record.h"
#include "save/write_save_file.h"

namespace miltea {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class CrashSafeSaveTest : public testing::OldAndNewSaveTest {
 protected:
  // Runs `save` in a child process and returns its exit status and stderr.
  std::pair<int, std::string> InChild(const std::function<bool()>& save) {
    int err[2];
    EXPECT_EQ(::pipe(err), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(err[1], 2);
      ::_exit(save() ? 0 : 1);
    }
    ::close(err[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
  }
};

TEST_F(CrashSafeSaveTest, AThousandKillsWhileSavingLeaveAWholeSaveEveryTime) {
  Game& g = game();
  std::mt19937 random(14);
  int old_seen = 0, new_seen = 0;
  for (int kill = 0; kill < 1000; ++kill) {
    // Each round starts from a complete save; the child saves the other one,
    // over and over, until it is killed.
    const bool from_old = kill % 2 == 0;
    {
      std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << (from_old ? old_ : new_);
    }
    SaveRecord next{};
    const std::string& other = from_old ? new_ : old_;
    std::copy(other.begin(), other.end(), next.begin());
    DecodeSaveRecord(next, g);
    pid_t child = ::fork();
    if (child == 0) {
      for (;;) WriteSaveFile(g, 0, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string after = Slurp(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(after == old_ || after == new_) << "kill " << kill << ": " << after.size() << " bytes";
    (after == old_ ? old_seen : new_seen) += 1;
  }
  // Killed both before and after its first rename, many times each.
  EXPECT_GT(old_seen, 50);
  EXPECT_GT(new_seen, 50);
  // The next start clears what the killed saves left behind.
  RemoveStaleSaveTemporaries(g);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(CrashSafeSaveTest, TwoGamesSavingTheSameFileNeverLeaveItEmptyOrTorn) {
  // Two processes save their own game into file 0 over and over; a third
  // reads the file as often as it can; both savers are killed at random
  // moments, round after round. Every read and the file each round leaves
  // are one whole record or the other.
  Game& g = game();
  std::mt19937 random(20);
  int reads = 0, torn = 0;
  std::set<std::string> seen;
  for (int round = 0; round < 40; ++round) {
    std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << old_;
    pid_t savers[2];
    for (int i = 0; i < 2; ++i) {
      SaveRecord record{};
      const std::string& mine = i == 0 ? old_ : new_;
      std::copy(mine.begin(), mine.end(), record.begin());
      savers[i] = ::fork();
      if (savers[i] == 0) {
        ::close(2);
        DecodeSaveRecord(record, g);
        // As fast as a player could never save, with a breath between saves
        // in which the other game may take its turn.
        for (;;) {
          WriteSaveFile(g, 0, nullptr);
          ::usleep(1000);
        }
      }
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(10000 + random() % 40000);
    while (std::chrono::steady_clock::now() < until) {
      std::string now = Slurp(data_.path() + "/wbn0.usr");
      ++reads;
      if (now != old_ && now != new_) ++torn;
      seen.insert(now);
    }
    ::kill(savers[0], SIGKILL);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(savers[1], SIGKILL);
    for (pid_t saver : savers) ::waitpid(saver, nullptr, 0);
    std::string after = Slurp(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(after == old_ || after == new_) << "round " << round << ": " << after.size() << " bytes";
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(seen, (std::set<std::string>{old_, new_})) << "both savers' records were seen";
  RemoveStaleSaveTemporaries(g);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(CrashSafeSaveTest, StopSignalsWhileSavingLeaveAWholeSaveAndNoTemporaryFile) {
  // As the game and the simulator do, the child guards its writes from stop
  // signals; it saves, writes the settings and a screenshot over and over
  // until SIGTERM, SIGINT or SIGHUP comes at a random moment. Nothing is
  // cleared between the rounds: no temporary file may be left at all.
  Game& g = game();
  const std::string config = data_.path() + "/config", pictures = data_.path() + "/pictures";
  std::filesystem::create_directory(config);
  std::filesystem::create_directory(pictures);
  const Picture screen(512, 384);
  std::mt19937 random(15);
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  int kept = 0, saved = 0;
  for (int round = 0; round < 300; ++round) {
    const bool from_old = round % 2 == 0;
    std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << (from_old ? old_ : new_);
    SaveRecord next{};
    const std::string& other = from_old ? new_ : old_;
    std::copy(other.begin(), other.end(), next.begin());
    DecodeSaveRecord(next, g);
    const int signal_number = signals[round % 3];
    pid_t child = ::fork();
    if (child == 0) {
      ::close(2);
      GuardWritesFromStopSignals();
      Settings settings;
      for (;;) {
        WriteSaveFile(g, 0, nullptr);
        settings.scale = (settings.scale + 1) % 4;
        SaveSettings(config, Settings{}, settings, nullptr);
        WritePng(pictures + "/shot.png", screen, nullptr);
      }
    }
    // One round in four signals at once, before the child's first save even
    // on a fast machine; the others at a random moment of its writing.
    const auto delay = std::chrono::microseconds(round % 4 == 0 ? 0 : random() % 20000);
    std::this_thread::sleep_for(delay);
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "round " << round << ": " << status;
    std::string after = Slurp(data_.path() + "/wbn0.usr");
    ASSERT_TRUE(after == old_ || after == new_) << "round " << round << ": " << after.size() << " bytes";
    (after == other ? saved : kept) += 1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data_.path()))
      ASSERT_NE(entry.path().extension(), ".tmp") << "round " << round << ": " << entry.path();
  }
  // Signals came both before the first save of a round and after it.
  EXPECT_GT(kept, 20);
  EXPECT_GT(saved, 20);
}

TEST_F(CrashSafeSaveTest, ASaveThatCannotBeWrittenWholeLeavesTheOldFile) {
  std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << old_;
  // A disk that fills up after 100 bytes: the file-size limit cuts the
  // temporary file's write short, as a full disk would.
  auto [status, err] = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteSaveFile(game(), 0, nullptr);
  });
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("the game was not saved: \"wbn0.usr\" cannot be written: File too large"), std::string::npos)
      << err;
  EXPECT_EQ(Slurp(data_.path() + "/wbn0.usr"), old_);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_F(CrashSafeSaveTest, ASaveIntoAFullFolderLeavesTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a small full file system needs root";
  std::string folder = data_.path() + "/full";
  std::filesystem::create_directory(folder);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "this machine does not let even root mount a tmpfs";
  std::ofstream(folder + "/wbn0.usr", std::ios::binary) << old_;
  {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    std::string block(512, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
  }
  std::filesystem::current_path(folder);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteSaveFile(game(), 0, nullptr));
  std::string err = ::testing::internal::GetCapturedStderr();
  std::filesystem::current_path(data_.path());
  EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
  EXPECT_EQ(Slurp(folder + "/wbn0.usr"), old_);
  EXPECT_EQ(::umount(folder.c_str()), 0);
}

TEST_F(CrashSafeSaveTest, ASaveIntoAReadOnlyFolderLeavesTheOldFile) {
  std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << old_;
  ASSERT_EQ(::chmod(data_.path().c_str(), 0555), 0);
  // Root writes anywhere: save as the unprivileged user "nobody" instead.
  auto [status, err] = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return true;
    return WriteSaveFile(game(), 0, nullptr);
  });
  ::chmod(data_.path().c_str(), 0755);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("the game was not saved: the save folder cannot be locked: \"saves.lock\" cannot be opened: "
                     "Permission denied"),
            std::string::npos)
      << err;
  EXPECT_EQ(Slurp(data_.path() + "/wbn0.usr"), old_);
}

}  // namespace
}  // namespace miltea
