// Writing the files a player keeps: a fresh temporary file that takes the
// target's name whole, never a link followed, what a killed writer left
// cleared on the next start; and the writers that use it (settings, PNG).
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings.h"
#include "app/png_writer.h"
#include "platform/files.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { root_ = testing::MakeScratchFolder("miltea-files-"); }
  void TearDown() override { fs::remove_all(root_); }
  std::string At(const std::string& name) const { return root_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(At(name), std::ios::binary) << bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string root_;
};

TEST_F(FilesTest, AReplacementTakesTheNameWholeOrLeavesTheOldFile) {
  Put("f", std::string(1000, 'o'));
  std::string why;
  ASSERT_TRUE(ReplaceFile(At("f"), "new", &why)) << why;
  EXPECT_EQ(Slurp(At("f")), "new");
  {
    FileReplacement unfinished;
    ASSERT_TRUE(unfinished.Begin(At("f"), &why)) << why;
    ASSERT_TRUE(unfinished.Write(std::string(200000, 'x'), &why)) << why;  // past what is kept in memory
    EXPECT_EQ(Names(), (std::vector<std::string>{"f", fs::path(TemporaryFileFor(At("f"))).filename().string()}));
  }
  EXPECT_EQ(Slurp(At("f")), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"f"});
  // A folder at the target's name cannot be replaced: the reason, no leftovers.
  fs::create_directory(At("d"));
  EXPECT_FALSE(ReplaceFile(At("d"), "x", &why));
  EXPECT_NE(why.find("cannot take the place of"), std::string::npos) << why;
  EXPECT_EQ(Names(), (std::vector<std::string>{"d", "f"}));
}

TEST_F(FilesTest, AGrowingFileIsInPlaceFromTheStart) {
  Put("rec", "an older recording, much longer than the new one");
  FileReplacement rec;
  std::string why;
  ASSERT_TRUE(rec.Begin(At("rec"), &why) && rec.Write("one\n", &why) && rec.PutInPlace(&why)) << why;
  ASSERT_TRUE(rec.Write("two\n", &why) && rec.Flush(&why)) << why;
  EXPECT_EQ(Slurp(At("rec")), "one\ntwo\n") << "a session that ends now keeps both lines";
  ASSERT_TRUE(rec.Write("three\n", &why) && rec.Finish(&why)) << why;
  EXPECT_EQ(Slurp(At("rec")), "one\ntwo\nthree\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"rec"});
}

TEST_F(FilesTest, SameFileComparesFilesNotSpellings) {
  Put("k.keys", "1 Z\n");
  Put("other.keys", "1 Z\n");
  fs::create_directory(At("sub"));
  EXPECT_TRUE(SameFile(At("k.keys"), root_ + "/./sub/../k.keys"));
#ifndef _WIN32
  fs::create_symlink(At("k.keys"), At("link.keys"));
  EXPECT_TRUE(SameFile(At("link.keys"), At("k.keys")));
#endif
  EXPECT_FALSE(SameFile(At("k.keys"), At("other.keys")));
  EXPECT_FALSE(SameFile(At("k.keys"), At("missing.keys")));
}

TEST_F(FilesTest, SettingsComplaintsShowOnlyAShortPlainExcerpt) {
  Put("settings.conf", "\x1b[2J\x07" + std::string(65000, 'a') + "\nscale = \x1b[31mred\n");
  ::testing::internal::CaptureStderr();
  LoadSettings(root_);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said.substr(0, 200);
  EXPECT_LT(said.size(), 400u);
  EXPECT_NE(said.find("\\x1B[2J\\x07aaaa"), std::string::npos) << said;
  EXPECT_NE(said.find("\\x1B[31mred"), std::string::npos) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos);
}

// Links, process numbers of the system's own, a file-size limit and stop
// signals: what only a POSIX system has. (Windows' ended writers are tested
// in tests/windows.)
#ifndef _WIN32

// The number of a process that has ended.
pid_t DeadProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FilesTest, OnlyTheOwnTemporaryFilesOfDeadWritersAreCleared) {
  const std::string dead = std::to_string(DeadProcess()), self = std::to_string(::getpid());
  Put("elsewhere", "the player's");
  Put("wbn0.usr." + dead + ".tmp", "half a save");     // ours, its writer gone: cleared
  Put("wbn1.usr.1.tmp", "half a save");                // its writer (pid 1) lives on
  Put("wbn2.usr." + self + ".tmp", "being written");   // this process's own
  Put("notes.txt." + dead + ".tmp", "not ours");       // a file the game does not write
  fs::create_symlink(At("elsewhere"), At("wbn2.usr." + dead + ".tmp"));  // a link, not a file of ours
  RemoveStaleTemporaryFiles(root_, [](std::string_view name) { return name.starts_with("wbn"); });
  std::vector<std::string> kept = {"elsewhere", "notes.txt." + dead + ".tmp", "wbn1.usr.1.tmp",
                                   "wbn2.usr." + dead + ".tmp", "wbn2.usr." + self + ".tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(Slurp(At("elsewhere")), "the player's");
}

TEST_F(FilesTest, ASettingsFileThatIsALinkIsNeitherReadNorWrittenThrough) {
  const std::string config = At("config");
  fs::create_directory(config);
  Put("secret", "\x1b]0;owned\x07 scale = 3\nroot-only line\n");
  fs::create_symlink(At("secret"), config + "/settings.conf");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSettings(config), Settings{});
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("it is a symbolic link"), std::string::npos) << said;
  EXPECT_EQ(said.find("root-only"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  std::string why;
  EXPECT_FALSE(SaveSettings(config, Settings{}, Settings{}, &why));
  EXPECT_NE(why.find("is left as it is: it is a symbolic link"), std::string::npos) << why;
  EXPECT_EQ(Slurp(At("secret")), "\x1b]0;owned\x07 scale = 3\nroot-only line\n");
  EXPECT_TRUE(fs::is_symlink(config + "/settings.conf"));
}

TEST_F(FilesTest, AFailedPictureLeavesNoFileAndSaysWhy) {
  Picture picture(64, 48);
  std::string why;
  ASSERT_TRUE(WritePng(At("ok.png"), picture, &why)) << why;
  EXPECT_EQ(Slurp(At("ok.png")).substr(1, 3), "PNG");
  // A disk that fills up after 40 bytes, as the file-size limit makes it.
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{40, 40};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason;
    bool written = WritePng(At("full.png"), picture, &reason);
    ::_exit(!written && reason.find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"ok.png"});
}

volatile sig_atomic_t handled = 0;

// A signal handler of a program's own; it puts itself back each time, as
// SDL's does.
void CountingHandler(int signal_number) {
  handled = handled + 1;
  ::signal(signal_number, CountingHandler);
}

// A stop signal raised in the middle of a write, in a child process whose
// writes are guarded: how far the child got, what ended it, and what the
// target holds after.
TEST_F(FilesTest, AStopSignalFinishesAShortWriteAndDropsALongOneLeavingNoTemporaryFile) {
  using OnStop = FileReplacement::OnStop;
  enum Before { kDefault, kIgnored, kOwnHandler };
  struct Case {
    const char* what;
    OnStop on_stop;
    bool in_place;             // a recording: in place before the signals
    Before before;             // what SIGINT and SIGHUP did before the guard
    std::vector<int> signals;  // raised while the file is being written
    std::string reached;       // "r": went on after the signals; "f": finished the write
    int ended_by;              // the signal that ended the child; 0: it exited
    std::string after;         // the target's bytes at the end
  };
  const Case cases[] = {
      {"a save: finished, then the signal ends it", OnStop::kFinishFirst, false, kDefault, {SIGTERM}, "r", SIGTERM,
       "new"},
      {"a save, a second signal: ends at once", OnStop::kFinishFirst, false, kDefault, {SIGHUP, SIGTERM}, "",
       SIGTERM, "old"},
      {"a trace: dropped at once", OnStop::kDrop, false, kDefault, {SIGINT}, "", SIGINT, "old"},
      {"a recording in place: keeps what it wrote", OnStop::kDrop, true, kDefault, {SIGHUP}, "", SIGHUP, "new"},
      {"an ignored signal stays ignored", OnStop::kFinishFirst, false, kIgnored, {SIGHUP}, "rf", 0, "new"},
      {"a handler of the program's own (as SDL's) takes the signal, twice", OnStop::kFinishFirst, false,
       kOwnHandler, {SIGINT, SIGINT}, "rf", 0, "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("f", "old");
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      for (int s : {SIGINT, SIGHUP}) {
        if (c.before == kIgnored) ::signal(s, SIG_IGN);
        if (c.before == kOwnHandler) ::signal(s, CountingHandler);
      }
      GuardWritesFromStopSignals();
      FileReplacement file;
      std::string why;
      if (!file.Begin(At("f"), &why, c.on_stop) || !file.Write("new", &why)) ::_exit(100);
      if (c.in_place && !file.PutInPlace(&why)) ::_exit(101);
      for (int s : c.signals) ::raise(s);
      (void)!::write(report[1], "r", 1);
      if (!file.Finish(&why)) ::_exit(102);
      (void)!::write(report[1], "f", 1);
      ::_exit(c.before == kOwnHandler ? handled : 0);
    }
    ::close(report[1]);
    std::string reached;
    char buffer[8];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) reached.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(reached, c.reached);
    if (c.ended_by != 0) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.ended_by) << "status " << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
      EXPECT_EQ(WEXITSTATUS(status), c.before == kOwnHandler ? 2 : 0) << "the program's own handler's calls";
    }
    EXPECT_EQ(Slurp(At("f")), c.after);
    EXPECT_EQ(Names(), std::vector<std::string>{"f"}) << "no temporary file left";
  }
}

#endif  // _WIN32

}  // namespace
}  // namespace miltea
