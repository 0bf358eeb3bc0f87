// Files a player can replace or damage, in each form that once hurt the game:
// a folder, a pipe or an endless device in place of a data file, a sound or
// tune that never ends, a file of binary junk. Each is refused with one short
// line that names the file, or read within its bounds; none blocks, none
// fills the memory, none reads past its bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/simulator.h"
#include "platform/excerpt.h"
#include "platform/media_length.h"
#include "platform/files.h"
#include "support/data_dir.h"
#include "support/sim_runs.h"

namespace miltea {
namespace {

using testing::DataDir;
using testing::Sim;
using testing::SimRun;
using testing::StartupFailure;

enum class Odd { kFolder, kPipe, kEndless };

// Puts a folder, a FIFO, or a link to /dev/zero where the file `name` was.
void PutOdd(const DataDir& data, const std::string& name, Odd odd) {
  data.Remove(name);
  std::string path = data.path() + "/" + name;
  int made = odd == Odd::kFolder ? ::mkdir(path.c_str(), 0755)
             : odd == Odd::kPipe ? ::mkfifo(path.c_str(), 0644)
                                 : ::symlink("/dev/zero", path.c_str());
  ASSERT_EQ(made, 0) << path;
}

const char* Said(Odd odd) {
  return odd == Odd::kFolder ? "it is a folder, not a file"
         : odd == Odd::kPipe ? "it is a pipe, not a file"
                             : "it is a device, not a file";
}

bool OneShortPlainLine(const std::string& s) {
  if (s.empty() || s.size() > 300) return false;
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return false;  // no line end, no escape
  return true;
}

TEST(DamagedFilesTest, AFolderPipeOrDeviceInPlaceOfADataFileStopsTheStartWithOneLine) {
  for (const char* file : {"map.mpr", "kaiwa.ptx", "oto4.wav", "music_b.mid"})
    for (Odd odd : {Odd::kFolder, Odd::kPipe, Odd::kEndless}) {
      DataDir data;
      PutOdd(data, file, odd);
      std::string failure = StartupFailure();
      EXPECT_EQ(failure, std::string("\"") + file + "\" cannot be opened: " + Said(odd));
      EXPECT_TRUE(OneShortPlainLine(failure)) << failure;
    }
}

TEST(DamagedFilesTest, AWholeFileReadStopsAtItsBound) {
  DataDir data;
  data.Write("ten", "0123456789");
  std::string why;
  EXPECT_EQ(ReadBoundedFile("ten", 10, &why), "0123456789");
  EXPECT_FALSE(ReadBoundedFile("ten", 9, &why).has_value());
  EXPECT_EQ(why, "it is longer than 9 bytes, far more than such a file holds");
  EXPECT_EQ(ReadFileStart("ten", 4, &why), "0123");
  EXPECT_FALSE(ReadBoundedFile("none", 10, &why).has_value());
  EXPECT_EQ(why, "the file is missing");
  // A message file of megabytes is refused unread.
  data.Write("kaiwa.ptx", "1\r\n" + std::string(5 << 20, 'a'));
  EXPECT_EQ(StartupFailure(), "\"kaiwa.ptx\" cannot be opened: it is longer than 4194304 bytes, far more than such a file holds");
}

TEST(DamagedFilesTest, ErrorLinesShowAnExcerptOfABadFileNeverItsRawBytes) {
  EXPECT_EQ(Excerpt("forty-one"), "forty-one");
  EXPECT_EQ(Excerpt("\x1b[2J\\\x82\xA0"), "\\x1B[2J\\x5C\\x82\\xA0");
  EXPECT_EQ(Excerpt(std::string(100, 'z')), std::string(32, 'z') + "...");

  DataDir data;
  std::string junk = "\x1b[31m" + std::string(5000, '\x07') + "\r\n0\r\n*\r\n";
  data.Write("kaiwa.ptx", junk);
  std::string failure = StartupFailure();
  EXPECT_NE(failure.find("line 1 (\"\\x1B[31m\\x07"), std::string::npos) << failure;
  EXPECT_TRUE(OneShortPlainLine(failure)) << failure;

  try {
    KeyScript::Parse("1 Z\n2 \x1b]0;owned\x07+Z\n");
    ADD_FAILURE() << "a key name of escape codes was taken";
  } catch (const KeyScriptError& e) {
    EXPECT_TRUE(OneShortPlainLine(e.what())) << e.what();
    EXPECT_NE(std::string(e.what()).find("unknown key \"\\x1B]0;owned\\x07\""), std::string::npos) << e.what();
  }
}

TEST(DamagedFilesTest, AKeyFileThatIsNoFileIsRefusedNotPlayedAsNoKeys) {
  DataDir data;
  ::mkdir("folder.keys", 0755);
  ::mkfifo("pipe.keys", 0644);
  struct Case {
    const char* file;
    const char* said;
  } cases[] = {
      {"folder.keys", "it is a folder, not a file"},
      {"pipe.keys", "it is a pipe, not a file"},
      {"/dev/null", "it is a device, not a file"},
      {"/dev/zero", "it is a device, not a file"},
  };
  for (const Case& c : cases) {
    SimRun r = Sim(std::string("--ticks 3 --keys ") + c.file);
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.err, std::string("miltea-sim: cannot read the key file \"") + c.file + "\": " + c.said + "\n");
  }
}

// The bytes in a heap block of their own size, so a read one byte past the
// end is caught by AddressSanitizer (a std::string keeps a zero there).
class Exact {
 public:
  explicit Exact(const std::string& bytes) : size_(bytes.size()), data_(new char[bytes.size()]) {
    bytes.copy(data_.get(), size_);
  }
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  std::size_t size_;
  std::unique_ptr<char[]> data_;
};

std::string Midi(std::uint16_t division, const std::string& track) {
  std::string m = std::string("MThd\0\0\0\6\0\0\0\1", 12);
  m += static_cast<char>(division >> 8);
  m += static_cast<char>(division & 0xFF);
  std::uint32_t n = static_cast<std::uint32_t>(track.size());
  m += "MTrk";
  for (int s = 24; s >= 0; s -= 8) m += static_cast<char>((n >> s) & 0xFF);
  return m + track;
}

std::string Wav(std::uint32_t byte_rate, std::uint32_t data_bytes) {
  auto le = [](std::uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  std::string w = "RIFF" + le(36 + data_bytes) + "WAVEfmt " + le(16) + std::string("\1\0\1\0", 4) +
                  le(byte_rate) + le(byte_rate) + std::string("\1\0\x08\0", 4) + "data" + le(data_bytes);
  return w + std::string(data_bytes, '\x80');
}

TEST(DamagedFilesTest, SoundsAndTunesThatEndBadlyOrNeverAreRefused) {
  const std::string forever = "plays for longer than a day: a damaged length";
  struct Case {
    const char* what;
    std::string bytes;
    bool midi;
    std::string why;  // "" for a length that is read
  } cases[] = {
      {"a track that ends after a delta time", Midi(480, std::string("\x00", 1)), true,
       "a track ends after a delta time, before its event"},
      {"a longer cut after the delta", Midi(480, std::string("\x00\x90\x3C\x40\x83\x60", 6)), true,
       "a track ends after a delta time, before its event"},
      {"a century at the slowest tempo",
       Midi(1, std::string("\x00\xFF\x51\x03\xFF\xFF\xFF\xFF\xFF\xFF\x7F\xFF\x2F\x00", 14)), true, forever},
      {"four months in SMPTE time", Midi(0xE701, std::string("\xFF\xFF\xFF\x7F\xFF\x2F\x00", 7)), true,
       forever},
      {"a day and a quarter of sound at one byte a second", Wav(1, 110'000), false, forever},
      {"a second at 8000 bytes a second", Wav(8000, 8000), false, ""},
  };
  for (const Case& c : cases) {
    Exact bytes(c.bytes);
    std::string why;
    auto ms = c.midi ? MidiLengthMs(bytes.view(), &why) : WavLengthMs(bytes.view(), &why);
    EXPECT_EQ(why, c.why) << c.what;
    EXPECT_EQ(ms.has_value(), c.why.empty()) << c.what;
    EXPECT_LE(ms.value_or(0), kLongestMediaMs) << c.what;
  }
  // Each refusal stops the start and names the tune.
  DataDir data;
  data.Write("music_c.mid", cases[2].bytes);
  EXPECT_EQ(StartupFailure(), "\"music_c.mid\" cannot be opened: " + forever);
}

}  // namespace
}  // namespace miltea
