// The assists through key files: a recording names the switches in force,
// the simulator and a replay take them from the file, so a session played
// with assists replays to the very state it ended in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/assist_names.h"
#include "app/key_recorder.h"
#include "app/simulator.h"
#include "support/data_dir.h"
#include "support/sim_runs.h"

namespace miltea {
namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FullPlaythroughKeys() { return Read(std::string(MILTEA_SOURCE_DIR) + "/tests/playthrough/full.keys"); }

// The game's own data, the saves in the scratch folder.
GameFolders RealData(const testing::DataDir& scratch) {
  return GameFolders{.data = MILTEA_DATA_DIR, .saves = scratch.path(), .older_saves = {}};
}

TEST(AssistNamesTest, TheKeyFilesNamesAreTheGamesSwitchesInOrder) {
  const Assists all{.forgiving_doorways = true, .pickup_notices = true, .boss_health = true, .game_speed = 60};
  const std::vector<std::string> names = AssistNames(all);
  EXPECT_EQ(names, std::vector<std::string>(KeyScript::kAssistNames.begin(), KeyScript::kAssistNames.end()));
  for (const std::string& name : names) {
    Assists one;
    ASSERT_TRUE(SwitchOnAssist(name, &one)) << name;
    EXPECT_EQ(AssistNames(one), std::vector<std::string>{name}) << "one name, one switch";
  }
  Assists none;
  EXPECT_FALSE(SwitchOnAssist("game_speed", &none)) << "the pace is no tick's";
  EXPECT_TRUE(AssistNames(Assists{.game_speed = 60}).empty());
}

// The session: the first 2,000 ticks of the full playthrough, played with
// the pick-up notices on, which send the game another way from the first
// item on; its keys are recorded as the window records them.
TEST(AssistReplayTest, ARecordingMadeWithAssistsReplaysToTheStateItEndedIn) {
  testing::DataDir data;
  const std::int64_t ticks = 2000;
  const Assists assists{.forgiving_doorways = true, .pickup_notices = true};
  KeyScript keys = KeyScript::Parse(FullPlaythroughKeys());
  keys.assists = AssistNames(assists);
  Simulator session(std::move(keys), 1, RealData(data));
  ASSERT_EQ(session.game().PlayerAssists, assists);
  KeyRecorder recorder;
  std::string why;
  ASSERT_TRUE(recorder.Open(data.path() + "/session.keys", &why)) << why;
  recorder.Seed(1);
  recorder.AssistsInForce(session.game().PlayerAssists);
  for (std::int64_t t = 1; t <= ticks; ++t) {
    if (t > 1) session.platform().BetweenTicks(100);
    session.platform().BeginTick(t);
    recorder.Tick(t, KeysHeld(session.platform()));
    session.game().Timer1Timer();
  }
  ASSERT_TRUE(recorder.Finish(ticks, session.game(), &why)) << why;

  const std::string text = Read(data.path() + "/session.keys");
  EXPECT_NE(text.find("seed 1\nassist forgiving_doorways\nassist pickup_notices\n1 "), std::string::npos) << text.substr(0, 200);
  const auto end = FindEndOfRecording(text);
  ASSERT_TRUE(end.has_value());

  auto replay_digest = [&](const std::string& file_text) {
    testing::DataDir saves;
    Simulator replay(KeyScript::Parse(file_text), 1, RealData(saves));
    for (std::int64_t t = 1; t <= ticks; ++t) replay.Advance();
    return StateDigest(replay.game());
  };
  EXPECT_EQ(replay_digest(text), end->digest) << "replayed with the switches the file names";
  std::string without = text;
  without.erase(without.find("assist pickup_notices\n"), 22);
  EXPECT_NE(replay_digest(without), end->digest) << "the switch changes the game, so the file must carry it";
}

// The simulator as a program (run through the shell: POSIX only).
#ifndef _WIN32
// A trace is megabytes: compared by a digest, so a failure says little but
// prints little.
std::size_t Digest(const std::string& text) { return std::hash<std::string>{}(text); }

// miltea-sim: --assist over the key file's assists, the same game as the
// file's line; an unknown name refused; and with none the original game.
TEST(AssistReplayTest, TheSimulatorTakesAssistsFromTheFileAndFromItsOptions) {
  testing::DataDir data;
  data.Write("plain.keys", FullPlaythroughKeys());
  data.Write("notices.keys", "assist pickup_notices\n" + FullPlaythroughKeys());
  for (const char* run : {"--keys plain.keys --trace plain.jsonl", "--keys notices.keys --trace file.jsonl",
                          "--keys plain.keys --assist pickup_notices --trace option.jsonl",
                          "--keys notices.keys --assist pickup_notices --trace both.jsonl"}) {
    std::filesystem::remove_all("saves");
    std::filesystem::create_directory("saves");
    testing::SimRun r = testing::Sim(std::string("--data ") + MILTEA_DATA_DIR + " --saves saves --ticks 2000 " + run);
    ASSERT_EQ(r.status, 0) << run << ": " << r.err;
  }
  EXPECT_NE(Digest(Read("plain.jsonl")), Digest(Read("file.jsonl"))) << "the notices change the game";
  EXPECT_EQ(Digest(Read("file.jsonl")), Digest(Read("option.jsonl")));
  EXPECT_EQ(Digest(Read("file.jsonl")), Digest(Read("both.jsonl")));
  EXPECT_EQ(Read("plain.jsonl").find("ssist"), std::string::npos) << "no trace names the assists";

  testing::SimRun bad = testing::Sim("--ticks 3 --assist game_speed");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--assist needs one of forgiving_doorways pickup_notices boss_health, not \"game_speed\""),
            std::string::npos)
      << bad.err;
  ASSERT_EQ(testing::Sim("--help > help.txt").status, 0);
  const std::string help = Read("help.txt");
  EXPECT_NE(help.find("--assist NAME"), std::string::npos);
  EXPECT_NE(help.find("assist NAME"), help.rfind("--assist NAME")) << "the key file's line is told too";
}
#endif

}  // namespace
}  // namespace miltea
