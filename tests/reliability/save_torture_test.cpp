// A real save of the test world, damaged in every way a save file can be:
// cut at every length, one byte too long, every single bit flipped, a folder,
// a pipe, a file nobody may open, a file of 100 MB. Each is refused with one
// line that says why, or holds a game that passes every check and then loads
// and plays.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "save/read_save_file.h"
#include "save/write_save_file.h"
#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::TestWorld;

bool OneLine(const std::string& s) {
  if (s.empty() || s.size() > 300) return false;
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class SaveTortureTest : public testing::WorldTest {
 protected:
  // A game in play on the test world, with a key taken and a door opened,
  // saved to file 0 by the game's own writer.
  void SetUp() override {
    Game& g = Start(TestWorld());
    sim_->Tick();
    g.NewGame();
    g.Items[2] = 1;
    g.SpecialState[0] = 0;
    g.SwordNo = 2;
    ASSERT_TRUE(WriteSaveFile(g, 0, nullptr));
    real_ = Slurp("wbn0.usr");
    ASSERT_EQ(real_.size(), 239u);
  }

  SaveFileState Read(std::string* why) {
    SaveRecord record{};
    return ReadSaveFile(game(), 0, &record, why);
  }

  // Writes `bytes` as file 0 and reads it: a refusal must say why in one
  // line; a file that passes must load and play.
  void Expect(const std::string& bytes, const std::string& what) {
    { std::ofstream(data_.path() + "/wbn0.usr", std::ios::binary) << bytes; }
    std::string why;
    SaveFileState state = Read(&why);
    if (state != SaveFileState::kSound) {
      ++refused_;
      EXPECT_EQ(state, SaveFileState::kRefused) << what;
      EXPECT_TRUE(OneLine(why)) << what << ": " << why;
      return;
    }
    ++loaded_;
    Game& g = game();
    g.GameMode = gmPlay;
    g.Cursor = 0;
    g.LoadGame();
    ASSERT_EQ(g.GameMode, gmPlay) << what;
    SaveRecord loaded = EncodeSaveRecord(g);
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), bytes.substr(0, 239)) << what;
    for (int t = 0; t < 3; ++t) sim_->Tick();
  }

  std::string real_;
  int refused_ = 0, loaded_ = 0;
};

TEST_F(SaveTortureTest, EveryCutOneByteMoreAndEverySingleBitFlip) {
  for (std::size_t n = 0; n < 239; ++n) Expect(real_.substr(0, n), "cut to " + std::to_string(n));
  EXPECT_EQ(refused_, 239);
  Expect(real_ + "x", "one byte too long");
  EXPECT_EQ(loaded_, 1);

  for (int bit = 0; bit < 239 * 8; ++bit) {
    std::string flipped = real_;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    Expect(flipped, "bit " + std::to_string(bit));
  }
  EXPECT_EQ(refused_ + loaded_, 239 + 1 + 1912);
  // Between them: a flip in a key slot, a position or a door's state may
  // still be a game someone could have saved.
  EXPECT_GT(loaded_, 1);
  EXPECT_GT(refused_, 239);
}

TEST_F(SaveTortureTest, AFolderOrPipeInTheFilesPlaceIsRefused) {
  struct Case {
    bool (*make)(const char*);
    const char* said;
  } cases[] = {
      {[](const char* p) { return std::filesystem::create_directory(p); }, "it is a folder, not a file"},
#ifndef _WIN32
      {[](const char* p) { return ::mkfifo(p, 0644) == 0; }, "it is a pipe, not a file"},
#endif
  };
  for (const Case& c : cases) {
    std::filesystem::remove("wbn0.usr");
    ASSERT_TRUE(c.make("wbn0.usr"));
    std::string why;
    EXPECT_EQ(Read(&why), SaveFileState::kRefused);
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
    EXPECT_TRUE(OneLine(why)) << why;
    std::filesystem::remove("wbn0.usr");
  }
}

// File modes, root and "nobody" are a POSIX system's.
#ifndef _WIN32
TEST_F(SaveTortureTest, AFileNobodyMayOpenIsRefused) {
  ASSERT_EQ(::chmod("wbn0.usr", 0), 0);
  if (::geteuid() != 0) {
    std::string why;
    EXPECT_EQ(Read(&why), SaveFileState::kRefused);
    EXPECT_NE(why.find("Permission denied"), std::string::npos) << why;
    return;
  }
  // Root opens any file: read it as the unprivileged user "nobody" instead,
  // in a child process, and hand the answer back through the exit status.
  ASSERT_EQ(::chmod(data_.path().c_str(), 0777), 0);
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    std::string why;
    bool refused = Read(&why) == SaveFileState::kRefused && why.find("Permission denied") != std::string::npos;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 3: could not become nobody";
}
#endif  // _WIN32

TEST_F(SaveTortureTest, AHundredMegabyteFileIsReadNoFurtherThanTheRecord) {
  std::filesystem::resize_file("wbn0.usr", 100 << 20);  // the real save, then 100 MB of zeros
  std::string why;
  EXPECT_EQ(Read(&why), SaveFileState::kSound) << why;
  game().GameMode = gmPlay;
  game().Cursor = 0;
  game().LoadGame();
  EXPECT_EQ(game().SwordNo, 2);
}

}  // namespace
}  // namespace miltea
