// miltea-sim as a program: its options, its trace and its frames.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "app/simulator.h"
#include "save/write_save_file.h"
#include "support/data_dir.h"
#include "support/sim_runs.h"

namespace miltea {
namespace {

using testing::DataDir;
using testing::Sim;
using testing::SimRun;

// Runs the simulator program on a scratch data folder and judges it from outside: by its exit
// status, its one-line error text and the trace and frame files it leaves. A DataDir comes first
// in each test and makes its folder the current one, so the relative names given to Sim, Lines and
// ReadAll meet there. Lines splits a trace into ticks, while ReadAll keeps its bytes for exact
// comparison. A bad option or an unusable output or folder gives status 2, a data file that cannot
// be opened gives status 1.
std::vector<std::string> Lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(SimCliTest, TraceHasOneLineOfEveryFieldPerTick) {
  DataDir data;
  SimRun r = Sim("--ticks 3 --trace trace.jsonl --seed 5");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines("trace.jsonl");
  // This must be an ASSERT: Lines gives an empty vector for a file that is missing, and lines[0]
  // below would then read past its end.
  ASSERT_EQ(lines.size(), 3u);
  const std::string& l = lines[0];
  // A reverse search limited to position 0 can match only at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(l.rfind("{\"tick\":1,\"GameMode\":1,", 0), 0u) << l;
  // Each value must be a whole integer, closed by a comma or a brace; a quoted or fractional value
  // fails.
  for (const char* key : {"RoomX", "RoomY", "HeroX", "HeroY", "Facing", "WalkFrame", "JumpState", "SwordNo",
                          "SwordSwing", "NextShot", "HeroHP", "HurtTimer", "StoryStage", "MusicNo",
                          "MusicSwitched", "SaveSlot", "PauseLatch", "MsgNo", "Step", "Cursor", "ScratchA",
                          "ScratchB", "TileCol", "TileRow", "Cur"})
    EXPECT_TRUE(std::regex_search(l, std::regex(std::string("\"") + key + "\":-?[0-9]+[,}]"))) << key;
  // The counted group is the elements followed by a comma and one more closes the list, so {5}
  // means 6 items. In the same way {200} below means 201 entries, {10} 11 creatures and {16} 17
  // hero shots.
  EXPECT_TRUE(std::regex_search(l, std::regex("\"Items\":\\[([0-9]+,){5}[0-9]+\\]")));
  EXPECT_TRUE(std::regex_search(l, std::regex("\"SaveExists\":\\[[01],[01],[01]\\]")));
  EXPECT_TRUE(std::regex_search(l, std::regex("\"SpecialState\":\\[([0-9]+,){200}[0-9]+\\]")));
  std::string creature = "\\{\"Kind\":-?\\d+,\"X\":-?\\d+,\"Y\":-?\\d+,\"Dir\":-?\\d+,\"Frame\":-?\\d+,"
                         "\"Phase\":-?\\d+,\"HP\":-?\\d+,\"ShotKind\":-?\\d+,\"ShotLife\":-?\\d+,"
                         "\"Spare\":-?\\d+,\"ShotX\":-?\\d+,\"ShotY\":-?\\d+,\"ShotDX\":-?\\d+,\"ShotDY\":-?\\d+\\}";
  EXPECT_TRUE(std::regex_search(l, std::regex("\"Creatures\":\\[(" + creature + ",){10}" + creature + "\\]")));
  std::string shot = "\\{\"X\":-?\\d+,\"Y\":-?\\d+,\"Age\":-?\\d+,\"Dir\":-?\\d+\\}";
  EXPECT_TRUE(std::regex_search(l, std::regex("\"HeroShots\":\\[(" + shot + ",){16}" + shot + "\\]")));
  // The "$" makes Sound and Frame the last two fields of the line. The first tick plays nothing,
  // and Frame is 16 lowercase hex digits.
  EXPECT_TRUE(std::regex_search(l, std::regex("\"Sound\":\\[\\],\"Frame\":\"[0-9a-f]{16}\"\\}$"))) << l;
}

TEST(SimCliTest, SameSeedAndKeysGiveTheSameTrace) {
  DataDir data;
  // The key file carries the seed itself; the second run repeats the same 9 as an option, which
  // must change nothing.
  data.Write("keys.txt", "seed 9\n1 -\n2 Z\n4 DOWN+J3\n");
  ASSERT_EQ(Sim("--ticks 6 --keys keys.txt --trace a.jsonl").status, 0);
  ASSERT_EQ(Sim("--ticks 6 --keys keys.txt --trace b.jsonl --seed 9").status, 0);
  EXPECT_EQ(Lines("a.jsonl"), Lines("b.jsonl"));
}

TEST(SimCliTest, DataFolderAndFramesAreTakenWhereAsked) {
  DataDir data;
  std::filesystem::create_directory("out");
  std::string dir = data.path();
  // From the root folder no relative name leads to the data, so only --data can find it.
  std::filesystem::current_path("/");
  SimRun r = Sim("--data " + dir + " --ticks 4 --frames " + dir + "/out --frame-at 1,3");
  // Go back before the ASSERT, which leaves the test when it fails; the relative names below also
  // need this folder.
  std::filesystem::current_path(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists("out/000001.png"));
  EXPECT_FALSE(std::filesystem::exists("out/000002.png"));
  EXPECT_TRUE(std::filesystem::exists("out/000003.png"));
}

TEST(SimCliTest, BadOptionsAndKeyFilesExitWithStatusTwoAndOneLine) {
  DataDir data;
  data.Write("bad.txt", "1 Z\n2 FLY\n");
  // Two cases are less plain than they look. "./bad.txt" and "bad.txt" are spelled differently but
  // are one file, and that is reported rather than the bad key inside it. 18446744073709551616 is
  // 2^64, one more than the largest 64-bit seed, so it must be refused and not wrap round to 0.
  struct Case {
    const char* args;
    const char* expected;
  } cases[] = {
      {"", "--ticks N is required"},
      {"--ticks -3", "--ticks needs a whole number"},
      {"--ticks 3 --bogus", "unknown option \"--bogus\""},
      {"--ticks 3 --keys bad.txt", "bad.txt: line 2: unknown key \"FLY\""},
      {"--ticks 3 --keys missing.txt", "cannot read the key file"},
      {"--ticks 3 --seed", "--seed needs a value"},
      {"--ticks 3 --frame-every 2", "need --frames DIR"},
      {"--ticks 3 --data /no/such/folder", "the data folder \"/no/such/folder\" cannot be used: there is no such folder"},
      {"--ticks 3 --saves bad.txt", "the save folder \"bad.txt\" cannot be used: it is not a folder"},
      {"--ticks 3 --keys bad.txt --trace ./bad.txt", "--trace and --keys name the same file"},
      {"--ticks 3 --seed 18446744073709551616", "--seed needs a whole number from 0 to 18446744073709551615"},
      {"--ticks 3 --lang fr", "--lang needs one of ja, en, not \"fr\""},
  };
  for (const Case& c : cases) {
    SimRun r = Sim(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << " -> " << r.err;
    // One newline exactly: the message stands alone, with no usage text after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A trace to a stream goes by as it is written; the name keeps what it was.
TEST(SimCliTest, ATraceToAStreamIsWrittenThroughAndTheStreamStaysWhatItWas) {
  DataDir data;
  // The trace written to an ordinary file is the reference that the streams below must match byte
  // for byte.
  ASSERT_EQ(Sim("--ticks 4 --trace file.jsonl").status, 0);
  const std::string trace = ReadAll("file.jsonl");
  ASSERT_EQ(std::count(trace.begin(), trace.end(), '\n'), 4);

  SimRun r = Sim("--ticks 4 --trace - >dash.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadAll("dash.txt"), trace);
  // On Linux /dev/stdout is itself a symbolic link, yet it is accepted, unlike the link to a file
  // in the next test. A shell normally gives a pipeline the status of its last command, here cat,
  // so it is the text comparison that judges the simulator.
  r = Sim("--ticks 4 --trace /dev/stdout | cat >piped.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadAll("piped.txt"), trace) << r.err;

  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  std::string from_fifo;
  // Opening a FIFO blocks until the other end is opened too, so the reader needs its own thread,
  // started before the simulator runs.
  std::thread reader([&] { from_fifo = ReadAll("fifo"); });
  r = Sim("--ticks 4 --trace fifo");
  // The thread writes from_fifo, so the string may be read only after the join.
  reader.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(from_fifo, trace);
  struct stat st;
  // lstat looks at the name itself and follows no link; had the trace been renamed over the pipe,
  // a regular file would show here.
  ASSERT_EQ(::lstat("fifo", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is still a pipe";

  // A device node of this folder's own where root may make one (replacing
  // it harms nothing), else the machine's /dev/null.
  std::string null_device = data.path() + "/null";
  // Device 1, 3 is the null device on Linux. Making a node needs privileges, so an ordinary user
  // takes the fallback.
  if (::mknod(null_device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) null_device = "/dev/null";
  r = Sim("--ticks 2 --trace " + null_device);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(::lstat(null_device.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << null_device << " is still a device";
}

// A link or anything but a file at the trace's name, or at the frames' folder
// or a frame's name, is refused before anything runs: a run never puts a
// file in the place of a link or of another thing.
TEST(SimCliTest, ALinkOrAnythingButAFileAtAnOutputsNameIsRefusedAndStays) {
  DataDir data;
  data.Write("kept.txt", "the player's own\n");
  std::filesystem::create_symlink("kept.txt", "link.jsonl");
  std::filesystem::create_directory("folder.jsonl");
  std::filesystem::create_directory("frames");
  std::filesystem::create_directory_symlink("frames", "frames-link");
  std::filesystem::create_directory("shots");
  // A link's target is resolved from the folder that holds the link, so "../kept.txt" is the
  // kept.txt above. The name is that of tick 2's frame, which a run of 3 ticks reaches.
  std::filesystem::create_symlink("../kept.txt", "shots/000002.png");
  // The trailing slash in "frames-link/" matters: a path lookup then follows the link and finds a
  // real folder, and the link must be refused all the same.
  struct Case {
    const char* args;
    const char* said;
  } cases[] = {
      {"--trace link.jsonl",
       "cannot write the trace file \"link.jsonl\": it is a symbolic link, not a file (--trace - writes it to stdout)"},
      {"--trace folder.jsonl", "cannot write the trace file \"folder.jsonl\": it is a folder, not a file"},
      {"--frames frames-link", "the frames folder \"frames-link\" cannot be used: it is a symbolic link, not a folder"},
      {"--frames frames-link/", "the frames folder \"frames-link/\" cannot be used: it is a symbolic link"},
      {"--frames kept.txt", "cannot make the frames folder"},
      {"--frames shots --trace t.jsonl", "cannot write shots/000002.png: it is a symbolic link, not a file"},
  };
  // The cases share one folder, so everything is checked again after each of them and the case
  // that did damage is the one named.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    SimRun r = Sim(std::string("--ticks 3 ") + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(std::filesystem::is_symlink("link.jsonl"));
    EXPECT_TRUE(std::filesystem::is_symlink("frames-link"));
    EXPECT_TRUE(std::filesystem::is_symlink("shots/000002.png"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.jsonl"));
    // Both file links lead to kept.txt, so writing through either would change this text.
    EXPECT_EQ(ReadAll("kept.txt"), "the player's own\n");
    EXPECT_TRUE(std::filesystem::is_empty("frames"));
    EXPECT_FALSE(std::filesystem::exists("t.jsonl")) << "the trace of a run cut short is dropped";
  }
}

// The check of a build against another must compare real traces: one that
// writes none, or too few lines, fails it.
TEST(SimCliTest, TheDeterminismCheckComparesWholeTracesAndFailsOnAnEmptyOne) {
  DataDir data;
  data.Write("play.keys", "1 -\n3 Z\n");
  // Claims success but writes no trace at all.
  data.Write("silent-sim", "#!/bin/sh\nexit 0\n");
  // Runs the real simulator with the same arguments, then walks through them with p holding the
  // previous one, and empties the file named after --trace. It ends with status 0, so only the
  // trace's content gives it away.
  data.Write("short-sim", "#!/bin/sh\n\"" + std::string(MILTEA_SIM) +
                              "\" \"$@\"\nfor a; do [ \"$p\" = --trace ] && : >\"$a\"; p=$a; done\n");
  ::chmod("silent-sim", 0755);
  ::chmod("short-sim", 0755);
  const std::string script = std::string("bash ") + MILTEA_SOURCE_DIR + "/tests/reliability/determinism.sh " +
                             data.path() + " play.keys 5 ";
  auto run = [&](const std::string& sims) {
    // A script ended by a signal gives -1, which counts as a failure in the checks below.
    int raw = std::system((script + sims + " >check.txt 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(run(std::string(MILTEA_SIM) + " " + MILTEA_SIM), 0) << ReadAll("check.txt");
  EXPECT_NE(ReadAll("check.txt").find("all 3 traces identical"), std::string::npos) << ReadAll("check.txt");
  EXPECT_NE(run(data.path() + "/silent-sim"), 0) << ReadAll("check.txt");
  EXPECT_NE(run(std::string(MILTEA_SIM) + " " + data.path() + "/short-sim"), 0) << ReadAll("check.txt");
}

TEST(SimCliTest, TheSavesStayInTheDataFolderOrTheOneNamed) {
  DataDir data;
  {
    // The block ends the writer before the program runs. Slot 0 is the first entry of SaveExists,
    // hence [1,0,0] below.
    Simulator writer(KeyScript{}, 1);
    writer.game().HeroHP = 16;
    ASSERT_TRUE(WriteSaveFile(writer.game(), 0, nullptr));
  }
  std::filesystem::create_directory("saves");
  SimRun r = Sim("--ticks 1 --trace t.jsonl");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Lines("t.jsonl").back().find("\"SaveExists\":[1,0,0]"), std::string::npos);
  r = Sim("--ticks 1 --saves saves --trace t.jsonl");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Lines("t.jsonl").back().find("\"SaveExists\":[0,0,0]"), std::string::npos)
      << "the data folder's save is not looked at when --saves names another folder";
  // Permission bits do not hold root back, so the rest would fail for root; the checks above have
  // already run.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  ::chmod(data.path().c_str(), 0555);
  // With no --saves the data folder must take the saves, so the run is refused even though it
  // makes none. The mode is put back before any check.
  r = Sim("--ticks 2");
  ::chmod(data.path().c_str(), 0755);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot be used: this user may not write into it (name a folder for the saves with --saves DIR)"),
            std::string::npos)
      << r.err;
}

TEST(SimCliTest, AStopSignalLeavesNoTemporaryFile) {
  // The simulator writing a frame every tick and its trace, stopped at a
  // random moment: the frames written are whole, the trace is dropped, and
  // no temporary file is left anywhere.
  DataDir data;
  // The fixed seed repeats the same delays in every run of the test, though the tick they hit
  // still depends on the machine.
  std::mt19937 random(16);
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  for (int round = 0; round < 12; ++round) {
    // Without this the wait below would find the last round's 000002.png and send the signal
    // during the start.
    std::filesystem::remove_all("out");
    const int signal_number = signals[round % 3];
    // The child becomes the simulator, with far more ticks than it can finish before the signal.
    // If execl fails, _exit ends the child without running the test program's own exit handlers.
    pid_t child = ::fork();
    if (child == 0) {
      ::close(2);
      ::execl(MILTEA_SIM, MILTEA_SIM, "--ticks", "1000000", "--frames", "out", "--trace", "trace.jsonl",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Past the start (under the sanitizers it takes a while), into the ticks.
    for (int waited = 0; waited < 20000 && !std::filesystem::exists("out/000002.png"); ++waited)
      ::usleep(1000);
    ::usleep(random() % 30000);
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The process must die of the signal itself; cleaning up and then calling exit would fail
    // here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "round " << round << ": " << status;
    int frames = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
      ASSERT_NE(entry.path().extension(), ".tmp") << "round " << round << ": " << entry.path();
      if (entry.path().extension() == ".png") {
        std::ifstream png(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        // A PNG ends with an empty IEND chunk of 12 bytes: length, type and checksum, 4 each. The
        // type therefore starts 8 bytes from the end, at 92 in a file of 100. The size check also
        // keeps the subtraction from wrapping.
        ASSERT_GT(bytes.size(), 12u);
        EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND") << entry.path() << " is whole";
        ++frames;
      }
    }
    // The wait ended on frame 2, so at least frames 1 and 2 must be there; a wait that ran out of
    // time shows up here.
    EXPECT_GE(frames, 2);
    EXPECT_FALSE(std::filesystem::exists("trace.jsonl"));
  }
}

TEST(SimCliTest, MissingDataFileStopsWithANonZeroStatus) {
  DataDir data;
  data.Remove("kaiwa.ptx");
  SimRun r = Sim("--ticks 3");
  // Status 1, not the 2 of a bad option: the command line was fine and the start failed.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("kaiwa.ptx"), std::string::npos);
}

// English reads its own message file, and only that one.
TEST(SimCliTest, EachLanguageNeedsItsOwnMessageFile) {
  DataDir data;
  SimRun r = Sim("--ticks 3 --lang en");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\"kaiwa_en.ptx\" cannot be opened"), std::string::npos) << r.err;
  // The first line is the number of the last message, so 0 announces a single one.
  data.Write("kaiwa_en.ptx", "0\r\nHello\r\n*\r\n");
  // With the Japanese file gone, success shows that English does not need it.
  data.Remove("kaiwa.ptx");
  r = Sim("--ticks 3 --lang en");
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace miltea
