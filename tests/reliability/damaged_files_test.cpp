// Files a player can replace or damage, in each form that once hurt the game:
// a folder, a pipe or an endless device in place of a data file, a sound or
// tune that never ends, a file of binary junk. Each is refused with one short
// line that names the file, or read within its bounds; none blocks, none
// fills the memory, none reads past its bytes.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/simulator.h"
#include "platform/shared/excerpt.h"
#include "platform/shared/media_length.h"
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

// What can stand in a data file's place: a folder anywhere; a FIFO and a
// link to a device that never ends only where there are such things.
#ifndef _WIN32
constexpr Odd kOddFiles[] = {Odd::kFolder, Odd::kPipe, Odd::kEndless};
#else
constexpr Odd kOddFiles[] = {Odd::kFolder};
#endif

// Puts a folder, a FIFO, or a link to /dev/zero where the file `name` was.
void PutOdd(const DataDir& data, const std::string& name, Odd odd) {
  data.Remove(name);
  std::string path = data.path() + "/" + name;
#ifndef _WIN32
  int made = odd == Odd::kFolder ? ::mkdir(path.c_str(), 0755)
             : odd == Odd::kPipe ? ::mkfifo(path.c_str(), 0644)
                                 : ::symlink("/dev/zero", path.c_str());
  ASSERT_EQ(made, 0) << path;
#else
  ASSERT_EQ(odd, Odd::kFolder);
  ASSERT_TRUE(std::filesystem::create_directory(path)) << path;
#endif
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
    for (Odd odd : kOddFiles) {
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

TEST(DamagedFilesTest, NamesAndValuesFromOutsideAreQuotedAsPlainTextThatKeepsTheirLetters) {
  struct Case {
    std::string given, shown;
  } cases[] = {
      {"/home/mimo/saves", "\"/home/mimo/saves\""},
      {"C:\\Users\\ミモ\\ゲーム", "\"C:\\Users\\ミモ\\ゲーム\""},  // letters and Windows' separators stay
      {"a\x1b[2J\x07z", "\"a\\x1B[2J\\x07z\""},                     // escape sequences and bells do not
      {"line\nbreak\r\t", "\"line\\x0Abreak\\x0D\\x09\""},
      {"\xc2\x9b" "31m", "\"\\xC2\\x9B31m\""},                      // C1 CSI, in UTF-8
      {"\xe2\x80\xae" "gpj.exe", "\"\\xE2\\x80\\xAEgpj.exe\""},     // right-to-left override
      {"\x82\xa0\xff\xc0\xaf", "\"\\x82\\xA0\\xFF\\xC0\\xAF\""},   // Shift-JIS, a stray byte, an overlong '/'
      {"\xe3\x81", "\"\\xE3\\x81\""},                               // a letter cut short
      {"\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},                      // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Quoted(c.given), c.shown) << c.shown;
  EXPECT_EQ(Quoted("ミルテア", 7), "\"ミル...\"") << "a letter that does not fit is left out whole";
  EXPECT_EQ(Quoted(std::string(100, 'z'), 64), "\"" + std::string(64, 'z') + "...\"");
}

// Every program that echoes what it was given (an option, a path, a
// setting) says it in one line of text, never handing the terminal the
// control bytes inside it.
#ifndef _WIN32
TEST(DamagedFilesTest, OptionsPathsAndSettingsReachTheTerminalWithoutTheirControlBytes) {
  const std::string home = testing::MakeScratchFolder("miltea-controls-");
  const std::string esc = "'\x1b[2J\x1b]0;owned\x07'";
  std::filesystem::create_directories(home + "/config/miltea");
  std::ofstream(home + "/config/miltea/settings.conf") << "soundfont = /tmp/a\x1b[2Jb.sf2\nscale = \x1b[5m\n";
  const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + home + " XDG_CONFIG_HOME=" + home +
                          "/config XDG_DATA_HOME=" + home + "/data SDL_AUDIODRIVER=dummy ";
  const std::string game = std::string(MILTEA_GAME), sim = std::string(MILTEA_SIM) + " --data " + MILTEA_DATA_DIR;
  const std::string runs[] = {
      game + " --scale " + esc,       game + " --lang " + esc,           game + " --" + esc,
      game + " " + esc,               game + " --play /tmp/" + esc,      game + " --record /nowhere/" + esc,
      sim + " --ticks " + esc,        sim + " --ticks 1 --lang " + esc,  sim + " --ticks 1 --" + esc,
      sim + " --ticks 1 --keys " + esc, sim + " --ticks 1 --saves " + esc,
      "SDL_VIDEODRIVER=dummy timeout 5 " + game + " --data-dir " + MILTEA_DATA_DIR,  // the settings' lines
  };
  for (const std::string& run : runs) {
    const std::string err = home + "/err";
    std::system((env + run + " >/dev/null 2>" + err).c_str());
    std::ifstream in(err);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
      ++lines;
      for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << run << "\n" << line;
    }
    EXPECT_GT(lines, 0) << run << " said nothing";
  }
  std::filesystem::remove_all(home);
}
#endif

// The simulator as a program, with a FIFO and POSIX devices.
#ifndef _WIN32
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
#endif  // _WIN32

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

// A WAV file of one format, all its fields given.
std::string WavOf(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t byte_rate,
                  std::uint32_t block_align, std::uint32_t bits, std::uint32_t fmt_size = 16) {
  auto le = [](std::uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  std::string fmt = le(tag, 2) + le(channels, 2) + le(rate, 4) + le(byte_rate, 4) + le(block_align, 2) + le(bits, 2);
  std::string w = "WAVEfmt " + le(fmt_size, 4) + fmt + "data" + le(64, 4) + std::string(64, '\0');
  return "RIFF" + le(static_cast<std::uint32_t>(w.size()), 4) + w;
}

TEST(DamagedFilesTest, AMessageFileNamingNoMessagesSaysSo) {
  DataDir data;
  for (const char* first : {"-1", "-2147483648"}) {
    data.Write("kaiwa.ptx", std::string(first) + "\r\nこんにちは\r\n*\r\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartupFailure(), "") << first;
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("kaiwa.ptx: line 1 names ") + first + " as the last message, so no message is read"),
              std::string::npos)
        << said;
  }
}

TEST(DamagedFilesTest, OneRuleForTheWavFilesTheSimulatorAndTheGamePlay) {
  // The game's SDL_mixer refuses the first of these at start; the simulator
  // times a sound by the same check the game makes first, so both refuse
  // them, with the same line.
  struct Case {
    const char* what;
    std::string bytes;
    const char* why;  // "" for a sound both play
  } cases[] = {
      {"block align 0", WavOf(1, 1, 8000, 0, 0, 16), "the block align 0 does not fit 1 channels of 16 bits"},
      {"0 bits", WavOf(1, 1, 8000, 0, 0, 0), "0-bit PCM is not played (8, 16, 24 or 32 bits)"},
      {"7 bits", WavOf(1, 1, 8000, 8000, 1, 7), "7-bit PCM is not played (8, 16, 24 or 32 bits)"},
      {"64 bits", WavOf(1, 1, 8000, 64000, 8, 64), "64-bit PCM is not played (8, 16, 24 or 32 bits)"},
      {"64-bit float", WavOf(3, 1, 8000, 64000, 8, 64), "64-bit float is not played (32 bits)"},
      {"0 channels", WavOf(1, 0, 8000, 0, 0, 16), "0 channels are not played (1 to 8)"},
      {"255 channels", WavOf(1, 255, 8000, 8000 * 510, 510, 16), "255 channels are not played (1 to 8)"},
      {"rate 0", WavOf(1, 1, 0, 0, 2, 16), "a sample rate of 0 is not played (1000 to 384000)"},
      {"format 2 (ADPCM)", WavOf(2, 1, 8000, 4096, 256, 4), "sound format 2 is not played (only PCM, 1, and float, 3)"},
      {"format 0x55 (MP3)", WavOf(0x55, 1, 8000, 4000, 1, 0), "sound format 85 is not played (only PCM, 1, and float, 3)"},
      {"a byte rate that disagrees", WavOf(1, 1, 8000, 1, 2, 16),
       "the byte rate 1 does not fit the sample rate 8000 and block align 2"},
      {"a huge fmt chunk", WavOf(1, 1, 8000, 16000, 2, 16, 0xFFFFFF00),
       "the fmt chunk claims 4294967040 bytes, more than the file holds"},
      {"16-bit mono", WavOf(1, 1, 8000, 16000, 2, 16), ""},
      {"8-bit stereo", WavOf(1, 2, 22050, 44100, 2, 8), ""},
      {"32-bit float, 8 channels", WavOf(3, 8, 48000, 48000 * 32, 32, 32), ""},
  };
  DataDir data;
  for (const Case& c : cases) {
    std::string why;
    auto ms = WavLengthMs(c.bytes, &why);
    EXPECT_EQ(why, c.why) << c.what;
    EXPECT_EQ(ms.has_value(), std::string(c.why).empty()) << c.what;
    data.Write("oto3.wav", c.bytes);
    EXPECT_EQ(StartupFailure(), std::string(c.why).empty() ? "" : std::string("\"oto3.wav\" cannot be opened: ") + c.why)
        << c.what;
  }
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
      {"a day and a quarter of sound at one byte a second", Wav(1, 110'000), false,
       "a sample rate of 1 is not played (1000 to 384000)"},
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

// A tune the reader times but a synthesiser could not play at that length
// still starts the game, which counts its time as the simulator does; only
// its live synthesis is refused, with the reason.
TEST(DamagedFilesTest, TunesNoSynthesiserCanPlayAreTimedAndRefusedOnlyForLivePlay) {
  const std::string end = std::string("\x00\xFF\x2F\x00", 4);
  const std::string note = std::string("\x00\x90\x3C\x40\x83\x60\x80\x3C\x00", 9) + end;  // 480 ticks
  auto tracks = [](int n, const std::string& track) {
    std::string m = Midi(480, track);
    m[10] = static_cast<char>(n >> 8);
    m[11] = static_cast<char>(n & 0xFF);
    const std::string chunk = m.substr(14);
    for (int i = 1; i < n; ++i) m += chunk;
    return m;
  };
  // The largest file the reader takes, nothing but tempo changes a tick
  // apart (each a millisecond long): read in one pass and a few bytes of
  // memory an event.
  std::string tempos;
  while (tempos.size() + 16 < kMaxMediaFileBytes - 64) tempos += std::string("\x01\xFF\x51\x03\x07\x53\x00", 7);
  struct Case {
    const char* what;
    std::string bytes;
    int length_ms;
    std::string why;  // "" for a tune synthesised live
  } cases[] = {
      {"one note", Midi(480, note), 500, ""},
      {"the zero-length tune", Midi(96, end), 0, "it lasts no time"},
      {"a note at no time", Midi(480, std::string("\x00\x90\x3C\x40\x00\x80\x3C\x00", 8) + end), 0,
       "it lasts no time"},
      {"no tracks", Midi(480, "").substr(0, 14).replace(11, 1, std::string(1, '\0')), 0, "it has no tracks"},
      {"a second of rests", Midi(480, std::string("\x87\x40\xFF\x2F\x00", 5)), 1000, "it plays no note"},
      {"only a note-on of velocity 0", Midi(480, std::string("\x87\x40\x90\x3C\x00", 5) + end), 1000,
       "it plays no note"},
      {"20,000 empty tracks", tracks(20000, end), 0, "it has 20000 tracks, more than the synthesiser takes (127)"},
      {"SMPTE time", Midi(0xE728, note), 480, "it is timed in SMPTE frames, which the synthesiser does not play"},
      {"a header of 8 bytes", Midi(480, note).replace(4, 4, std::string("\0\0\0\x08", 4)).insert(14, 2, '\0'), 500,
       "its header is 8 bytes long, not 6, which the synthesiser does not load"},
      {"format 3", Midi(480, note).replace(9, 1, "\x03"), 500,
       "it is of MIDI format 3, which the synthesiser does not load"},
      {"a time signature of 3 bytes", Midi(480, std::string("\x00\xFF\x58\x03\x04\x02\x18", 7) + note), 500,
       "it has a time signature of 3 bytes, not 4, which the synthesiser does not load"},
      {"a track end of 1 byte", Midi(480, std::string("\x00\x90\x3C\x40\x83\x60\x80\x3C\x00\x00\xFF\x2F\x01\x00", 14)),
       500, "it has a track end of 1 bytes, not 0, which the synthesiser does not load"},
      {"a system message", Midi(480, std::string("\x00\xF1\x00\x00", 4) + note), 500,
       "it has a system message (status F1) in a track, which the synthesiser does not load"},
      {"running status after a meta event",
       Midi(480, std::string("\x00\x90\x3C\x40\x00\xFF\x01\x00\x83\x60\x3C\x00", 12) + end), 500,
       "it has a data byte after a meta or sysex event, which the synthesiser does not load"},
      {"a file of tempo changes", Midi(480, tempos + note), static_cast<int>(tempos.size() / 7 + 480), ""},
  };
  cases[std::size(cases) - 1].why = "it holds " + std::to_string(tempos.size() / 7 + 3) +
                                    " events, more than a tune needs (500000)";
  DataDir data;
  for (const Case& c : cases) {
    Exact bytes(c.bytes);
    std::string why;
    auto tune = ReadMidiTune(bytes.view(), &why);
    ASSERT_TRUE(tune) << c.what << ": " << why;
    EXPECT_EQ(tune->length_ms, c.length_ms) << c.what;
    EXPECT_EQ(MidiLengthMs(bytes.view(), nullptr), c.length_ms) << c.what;
    EXPECT_EQ(WhyNotSynthesisedLive(*tune), c.why) << c.what;
    if (c.bytes.size() < 1'000'000) {
      data.Write("music_a.mid", c.bytes);
      EXPECT_EQ(StartupFailure(), "") << c.what;
    }
  }
}

}  // namespace
}  // namespace miltea
