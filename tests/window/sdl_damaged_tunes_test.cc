// Damaged tunes and soundfonts never hang the game: a tune FluidSynth could
// not play at its length (it used to spin in the audio thread for ever,
// holding the lock every mixer call of the game waits on) is refused with one
// line and stays silent while its clock runs, and a soundfont that is not a
// regular file (a FIFO would block the first open for ever) is never opened.
// Each case runs in a child process of its own with a deadline, so a hang
// fails the test instead of stopping the suite.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/media_player.h"
#include "platform/sdl/sdl_audio.h"

namespace miltea {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Outcome {
  bool hung = false;
  int status = -1;     // the child's exit status
  std::string said;    // the start of what it wrote on stderr
};

// Runs BODY in a child process with stderr captured; a child still running
// after SECONDS is killed and reported as hung.
Outcome RunWithin(int seconds, const std::function<int()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    dup2(pipe_ends[1], STDERR_FILENO);
    _exit(body());
  }
  close(pipe_ends[1]);
  Outcome out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool open = true;
  while (open && std::chrono::steady_clock::now() < deadline) {
    pollfd p{pipe_ends[0], POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char buffer[4096];
      const ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
      if (n <= 0) open = false;
      else if (out.said.size() < 16384) out.said.append(buffer, static_cast<std::size_t>(n));
    }
  }
  int raw = 0;
  if (open) {
    kill(child, SIGKILL);
    out.hung = true;
  }
  waitpid(child, &raw, 0);
  close(pipe_ends[0]);
  if (!out.hung) out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return out;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/miltea-tunes-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
    return path_ + "/" + name;
  }
  std::string Fifo(const std::string& name) const {
    mkfifo((path_ + "/" + name).c_str(), 0600);
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

std::string Chunk(const char* id, const std::string& body) {
  std::string c = id;
  for (int shift = 24; shift >= 0; shift -= 8) c += static_cast<char>((body.size() >> shift) & 0xFF);
  return c + body;
}

std::string Midi(int division, const std::string& track) {
  const std::string header{0, 1, 0, 1, static_cast<char>(division >> 8), static_cast<char>(division & 0xFF)};
  return Chunk("MThd", header) + Chunk("MTrk", track);
}

// A one-track tune at 96 ticks a quarter (0.625 s at the default tempo):
// EVENTS, then a note of a quarter and the track's end.
std::string TuneWith(const std::string& events) {
  return Midi(96, events + std::string("\x00\x90\x3C\x40\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12));
}

// Opens audio with SOUNDFONT, then plays TUNE for three seconds of game ticks
// as the main loop does (its end handler playing it again), and closes
// everything: 0 when all of it returned, 3 when the tune was refused at Open.
int PlayFor3Seconds(const std::string& soundfont, const std::string& tune) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0 || !OpenAudio(soundfont)) return 2;
  {
    std::unique_ptr<MediaPlayer> player = CreateSdlMediaPlayer("bgm2");
    player->FileName = tune;
    player->OnNotify = [&] { player->Play(); };
    try {
      player->Open();
    } catch (const MediaError&) {
      return 3;
    }
    player->Play();
    for (int tick = 0; tick < 30; ++tick) {
      SetMusicVolume(tick % 2 ? 80 : 100);  // takes the audio lock, as the game's volume keys do
      AdvanceTunes(100);
      SDL_Delay(20);
    }
    player->Stop();
  }
  CloseAudio();
  SDL_Quit();
  return 0;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SdlDamagedTunesTest, ATuneTheSynthesiserCannotPlayAtItsLengthIsRefusedInOneLineAndTheGamePlaysOn) {
  if (!fs::exists(kSoundfont)) GTEST_SKIP() << kSoundfont << " is not installed";
  auto tracks = [](int n, const std::string& track) {
    std::string f = Chunk("MThd", std::string{0, 1, static_cast<char>(n >> 8), static_cast<char>(n & 0xFF), 0, 96});
    for (int i = 0; i < n; ++i) f += Chunk("MTrk", track);
    return f;
  };
  const std::string note = std::string("\x00\x90\x3C\x40\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
  std::string at_tick_0;
  for (int i = 0; i < 1'000'000; ++i) at_tick_0 += i == 0 ? std::string("\x00\x90\x3C\x40", 4) : std::string("\x00\x3C\x40", 3);
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;  // after "not played: "; "" for a tune that plays
  } cases[] = {
      {"a zero-length tune", std::string("MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0", 26), "it lasts no time"},
      {"no tracks", Chunk("MThd", std::string{0, 1, 0, 0, 0, 96}), "it has no tracks"},
      {"20,000 empty tracks", tracks(20000, std::string("\x00\xFF\x2F\x00", 4)),
       "it has 20000 tracks, more than the synthesiser takes (127)"},
      {"128 tracks of a note each", tracks(128, note), "it has 128 tracks, more than the synthesiser takes (127)"},
      {"a million events at tick 0", Midi(96, at_tick_0 + std::string("\x00\xFF\x2F\x00", 4)),
       "it holds 1000001 events, more than a tune needs (500000)"},
      {"SMPTE time", Midi(0xE728, note), "it is timed in SMPTE frames, which the synthesiser does not play"},
      {"a tempo change of 2 bytes", TuneWith(std::string("\x00\xFF\x51\x02\x07\xA1", 6)),
       "it has a tempo change of 2 bytes, not 3, which the synthesiser does not load"},
      {"127 tracks of a note each", tracks(127, note), ""},
      {"one note", TuneWith(""), ""},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tune = folder.Write("music_b.mid", c.bytes);
    const Outcome out = RunWithin(30, [&] { return PlayFor3Seconds(kSoundfont, tune); });
    ASSERT_FALSE(out.hung) << "the game hung; it said:\n" << out.said.substr(0, 500);
    EXPECT_EQ(out.status, 0) << out.said.substr(0, 500);
    if (c.why.empty()) {
      EXPECT_EQ(out.said.find("not played"), std::string::npos) << out.said.substr(0, 500);
    } else {
      EXPECT_NE(out.said.find("music_b.mid\": not played: " + c.why + "\n"), std::string::npos) << out.said.substr(0, 500);
      EXPECT_EQ(Count(out.said, "music_b.mid"), 1u) << "one line, once: " << out.said.substr(0, 500);
      EXPECT_EQ(out.said.find("fluidsynth"), std::string::npos) << "the synthesiser never runs";
    }
  }
}

TEST(SdlDamagedTunesTest, ASoundfontThatIsNoRegularFileIsNeverOpened) {
  if (!fs::exists(kSoundfont)) GTEST_SKIP() << kSoundfont << " is not installed";
  ScratchFolder folder;
  const std::string fifo = folder.Fifo("font.sf2");
  const std::string tune = folder.Write("music_b.mid", TuneWith(""));  // no rendering: played live
  struct Case {
    const char* what;
    std::string setting, env;  // env "-" for none
    std::string said;
  } cases[] = {
      {"a FIFO as the setting", fifo, "-", "miltea: the soundfont \"" + fifo + "\": it is a pipe, not a file; using the default"},
      {"a folder as the setting", folder.path(), "-", "it is a folder, not a file; using the default"},
      {"a FIFO in SDL_SOUNDFONTS", "", fifo, "miltea: SDL_SOUNDFONTS: \"" + fifo + "\": it is a pipe, not a file; left out"},
      {"a FIFO beside a soundfont in SDL_SOUNDFONTS", "", fifo + ":" + kSoundfont + ";/dev/zero",
       "miltea: SDL_SOUNDFONTS: \"/dev/zero\": it is a device, not a file; left out"},
      {"a FIFO after a ':' in the setting", std::string(kSoundfont) + ":" + fifo, "-",
       "it is a pipe, not a file; left out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome out = RunWithin(30, [&] {
      if (c.env == "-") unsetenv("SDL_SOUNDFONTS");
      else setenv("SDL_SOUNDFONTS", c.env.c_str(), 1);
      return PlayFor3Seconds(c.setting, tune);
    });
    ASSERT_FALSE(out.hung) << "the game hung; it said:\n" << out.said.substr(0, 500);
    EXPECT_EQ(out.status, 0) << out.said.substr(0, 500);
    EXPECT_NE(out.said.find(c.said + "\n"), std::string::npos) << out.said;
  }
}

// A rendering of gigabytes (a real one's start, then zeros) kept
// libvorbisfile reading for a page for a quarter of an hour; it is refused
// unread, and the tune is synthesised instead.
TEST(SdlDamagedTunesTest, ARenderingOfGigabytesIsRefusedBeforeTheDecoderSeesIt) {
  if (!fs::exists(kSoundfont) || !fs::exists("music_b.ogg")) GTEST_SKIP() << "the build rendered no tunes";
  ScratchFolder folder;
  for (const char* file : {"music_b.mid", "music_b.ogg.source"}) fs::copy_file(file, folder.path() + "/" + file);
  std::string start(200'000, '\0');
  std::ifstream("music_b.ogg", std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
  const std::string ogg = folder.Write("music_b.ogg", start);
  fs::resize_file(ogg, std::uintmax_t{2} << 30);  // sparse: the zeros take no room
  const Outcome out = RunWithin(60, [&] {
    unsetenv("SDL_SOUNDFONTS");
    return PlayFor3Seconds("", folder.path() + "/music_b.mid");
  });
  ASSERT_FALSE(out.hung) << "the game hung; it said:\n" << out.said.substr(0, 500);
  EXPECT_EQ(out.status, 0) << out.said.substr(0, 500);
  EXPECT_NE(out.said.find("music_b.mid\": synthesised live: the rendering cannot be read"), std::string::npos)
      << out.said.substr(0, 500);
}

}  // namespace
}  // namespace miltea
