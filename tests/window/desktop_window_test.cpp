// The game as a player and a packager meet it: without a display, with a key
// file recorded in the window and played back in the simulator, and
// installed under a prefix and started from another folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/key_recorder.h"
#include "app/simulator.h"
#include "platform/keys.h"
#include "support/virtual_display.h"

namespace miltea {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& cmd) {
  int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch folder that also stands for the player's home, so no test reads
// or writes the real settings, saves or pictures.
class ScratchHome {
 public:
  ScratchHome() {
    char pattern[] = "/tmp/miltea-home-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchHome() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string Env() const {
    return "HOME=" + path_ + " XDG_CONFIG_HOME=" + path_ + "/config XDG_DATA_HOME=" + path_ +
           "/data SDL_AUDIODRIVER=dummy ";
  }

 private:
  std::string path_;
};

bool HaveXvfb() { return testing::HaveVirtualDisplay(); }

// Starts COMMAND under a virtual X display, waits for the 512x384 game
// window, lets it run SECONDS more and closes it as the title bar's button
// does; the game's status, or 11 (no window), 13 (did not close), 124.
int RunInWindow(const std::string& command, int seconds, const std::string& log) {
  std::string probe = MILTEA_X11_PROBE;
  std::string script = command + " & game=$!; " + probe + " wait 512 384 30 || { kill -9 $game; exit 11; }; sleep " +
                       std::to_string(seconds) + "; for i in $(seq 40); do " + probe +
                       " close 2; sleep 0.5; kill -0 $game 2>/dev/null || break; done; "
                       "kill -0 $game 2>/dev/null && { kill -9 $game; exit 13; }; wait $game; exit $?";
  return testing::RunOnVirtualDisplay("1024x768", script, log);
}

TEST(DesktopTest, WithoutADisplayTheGameSaysSoAndEnds) {
  ScratchHome home;
  const std::string err = home.path() + "/err";
  auto start = std::chrono::steady_clock::now();
  int status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + home.Env() + "timeout 10 " +
                     MILTEA_GAME + " 2>" + err);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(status, 1);
  EXPECT_NE(Read(err).find("no display"), std::string::npos) << Read(err);
  RecordProperty("seconds_to_exit", std::to_string(seconds));
  std::cerr << "without a display the game ended after " << seconds << " s\n";

  // A bad option is refused before anything else, display or not.
  status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + home.Env() + MILTEA_GAME + " --colour blue 2>" + err);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Read(err), "miltea: unknown option \"--colour\" (see miltea --help)\n");
  // So is a key file that cannot be made: no display is needed to hear why.
  const std::string keys = home.path() + "/gone/a.keys";
  status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + home.Env() + MILTEA_GAME + " --record " + keys + " 2>" + err);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Read(err), "miltea: cannot create the key file \"" + keys + "\": there is no such folder\n");
  // Nor does a recording take the place of a save.
  const std::string save = home.path() + "/wbn0.usr", save_bytes(239, '\x03');
  std::ofstream(save, std::ios::binary) << save_bytes;
  status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + home.Env() + MILTEA_GAME + " --record " + save + " 2>" + err);
  EXPECT_EQ(status, 2);
  const std::string said = Read(err);
  EXPECT_EQ(said.rfind("miltea: cannot create the key file \"" + save + "\": it is not a key file (line 1: ", 0), 0u)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(Read(save), save_bytes);
  // A recording whose end no game reaches would never give the keyboard back.
  const std::string endless = home.path() + "/endless.keys";
  std::ofstream(endless) << "seed 1\n1 -\n# ended after tick 999999999999999999, state 0000000000000000\n";
  status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + home.Env() + MILTEA_GAME + " --play " + endless + " 2>" + err);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Read(err), "miltea: " + endless + ": line 3: the recording ends after tick 999999999999999999, past the "
                       "last tick a key file can name (2147483647)\n");
  EXPECT_EQ(Shell(std::string(MILTEA_GAME) + " --help >/dev/null"), 0);
  EXPECT_EQ(Shell(std::string(MILTEA_SIM) + " --help | grep -q SpecialState"), 0);
}

// The recording's last line names its last tick and the state after it; the
// simulator, given the same file, must reach the same state.
void ExpectTheSimulatorReachesTheRecordedState(const std::string& recording) {
  std::string text = Read(recording);
  std::smatch end;
  ASSERT_TRUE(std::regex_search(text, end, std::regex("# ended after tick ([0-9]+), state ([0-9a-f]+)"))) << text;
  const std::int64_t ticks = std::stoll(end[1]);
  ASSERT_GT(ticks, 10) << "the session was too short to show anything";
  KeyScript keys = KeyScript::Parse(text);
  ASSERT_TRUE(keys.seed.has_value()) << "a recording carries its seed";
  std::string previous = fs::current_path();
  fs::current_path(MILTEA_DATA_DIR);  // the data the game found beside itself
  Simulator sim(keys, *keys.seed);
  for (std::int64_t t = 0; t < ticks; ++t) sim.Advance();
  fs::current_path(previous);
  EXPECT_EQ(EndOfRecording(ticks, StateDigest(sim.game())), end[0].str());
}

TEST(DesktopTest, ASessionRecordedInTheWindowReplaysInTheSimulator) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  ScratchHome home;
  const std::string dir = home.path();
  // Played keys: through the intro and the title into the first room.
  std::ofstream(dir + "/play.keys") << "seed 7\n1 -\n4 Z\n5 -\n8 Z\n9 -\n12 Z\n13 -\n16 SPACE\n17 -\n"
                                       "20 Z\n21 RIGHT\n30 RIGHT+Z\n32 LEFT\n40 -\n";
  int status = RunInWindow(home.Env() + MILTEA_GAME + " --play " + dir + "/play.keys --record " + dir + "/a.keys",
                           4, dir + "/a.log");
  ASSERT_EQ(status, 0) << Read(dir + "/a.log");
  ExpectTheSimulatorReachesTheRecordedState(dir + "/a.keys");
  // What was played is what was recorded.
  KeyScript played = KeyScript::Parse(Read(dir + "/play.keys"));
  KeyScript recorded = KeyScript::Parse(Read(dir + "/a.keys"));
  EXPECT_EQ(recorded.seed, 7u);
  for (std::int64_t t = 1; t <= 40; ++t) EXPECT_EQ(KeyNames(recorded.At(t)), KeyNames(played.At(t))) << t;

  // From the keyboard (nothing pressed) with the clock's seed: the seed line
  // is what makes the replay the same.
  status = RunInWindow(home.Env() + MILTEA_GAME + " --record b.keys", 3, dir + "/b.log");
  ASSERT_EQ(status, 0) << Read(dir + "/b.log");
  ExpectTheSimulatorReachesTheRecordedState(fs::current_path().string() + "/b.keys");
  fs::remove("b.keys");
}

// Short taps, as a player taps: each one pressed and let go between two ticks
// must reach the game, and the recording holds what the game saw.
TEST(DesktopTest, EveryShortTapArrivesTheTitleShowsNotesAndEscThenCtrlQEnd) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  if (Shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed (./run installs it)";
  ScratchHome home;
  const std::string dir = home.path();
  std::string taps;
  const int kTaps = 20;
  for (int i = 0; i < kTaps; ++i)  // 20 to 40 ms down, 250 ms apart
    taps += " keydown x sleep 0.0" + std::to_string(2 + i % 3) + " keyup x sleep 0.25";
  const std::string probe = MILTEA_X11_PROBE;
  const std::string script =
      home.Env() + MILTEA_GAME + " --lang ja --record " + dir + "/taps.keys & game=$!; "
      "win=$(" + probe + " wait 512 384 30 | cut -d\" \" -f2) || { kill -9 $game; exit 11; }; "
      "xdotool mousemove --window $win 256 192 windowfocus $win; sleep 0.5; "
      "xdotool" + taps + "; "
      "xdotool key F9; sleep 0.3; " + probe + " title >" + dir + "/title; "
      "xdotool key Escape; sleep 0.5; xdotool key x; sleep 0.3; kill -0 $game || exit 14; "
      "xdotool key ctrl+q; for i in $(seq 20); do sleep 0.25; kill -0 $game 2>/dev/null || break; done; "
      "kill -0 $game 2>/dev/null && { kill -9 $game; exit 13; }; wait $game; exit $?";
  const int status = testing::RunOnVirtualDisplay("1024x768", script, dir + "/log");
  ASSERT_EQ(status, 0) << "14: Esc then X ended the game; 13: Ctrl+Q did not\n" << Read(dir + "/log");
  EXPECT_EQ(Read(dir + "/title"), "ミルテア — 音楽 80%\n") << "the note reaches the window manager";

  const std::string recording = Read(dir + "/taps.keys");
  KeyScript keys = KeyScript::Parse(recording);
  int presses = 0;
  bool was_down = false;
  std::int64_t ticks = 0;
  std::smatch end;
  ASSERT_TRUE(std::regex_search(recording, end, std::regex("# ended after tick ([0-9]+)")));
  ticks = std::stoll(end[1]);
  for (std::int64_t t = 1; t <= ticks; ++t) {
    const bool down = keys.At(t).Holds(VK_X);
    presses += down && !was_down;
    was_down = down;
  }
  EXPECT_EQ(presses, kTaps) << "every tap arrives, and the X that answered the question is not the game's\n"
                            << recording;
  ExpectTheSimulatorReachesTheRecordedState(dir + "/taps.keys");
}

// A window manager that resizes the window (a tiling one laying it out, a
// maximise) makes no choice of the player's: the next start opens at the
// scale the settings name, not at the size the manager gave this window.
TEST(DesktopTest, AWindowResizedByTheWindowManagerLeavesTheSettingsScale) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  if (Shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed (./run installs it)";
  ScratchHome home;
  const std::string dir = home.path();
  fs::create_directories(dir + "/config/miltea");
  const std::string kSettings = "# the player's own lines\nscale = 1\n";
  std::ofstream(dir + "/config/miltea/settings.conf") << kSettings;
  const std::string probe = MILTEA_X11_PROBE;
  const std::string script =
      home.Env() + MILTEA_GAME + " & game=$!; "
      "win=$(" + probe + " wait 512 384 30 | cut -d\" \" -f2) || { kill -9 $game; exit 11; }; "
      "xdotool windowsize $win 1024 768; " + probe + " wait 1024 768 10 >/dev/null || { kill -9 $game; exit 12; }; "
      "sleep 1; for i in $(seq 40); do " + probe + " close 2; sleep 0.5; kill -0 $game 2>/dev/null || break; done; "
      "kill -0 $game 2>/dev/null && { kill -9 $game; exit 13; }; wait $game; exit $?";
  const int status = testing::RunOnVirtualDisplay("1024x768", script, dir + "/log");
  ASSERT_EQ(status, 0) << "12: the window was not resized; 13: it did not close\n" << Read(dir + "/log");
  EXPECT_EQ(Read(dir + "/config/miltea/settings.conf"), kSettings);
}

// A tune that lasts no time in the data folder and FIFOs as the soundfont of
// the settings and in SDL_SOUNDFONTS used to freeze the game before its
// window or at the first tune, deaf to SIGTERM. Now it starts, plays a new
// game on for seconds with that tune silent, and ends on SIGTERM.
TEST(DesktopTest, ATuneThatLastsNoTimeAndFifoSoundfontsNeitherStopNorHangTheGame) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (!fs::exists(kSoundfont)) GTEST_SKIP() << kSoundfont << " is not installed";
  ScratchHome home;
  const std::string dir = home.path();
  fs::copy(MILTEA_DATA_DIR, dir + "/data");
  std::ofstream(dir + "/data/music_b.mid", std::ios::binary)
      << std::string("MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0", 26);
  ASSERT_EQ(mkfifo((dir + "/font.sf2").c_str(), 0600), 0);
  fs::create_directories(dir + "/config/miltea");
  std::ofstream(dir + "/config/miltea/settings.conf") << "soundfont = " << dir << "/font.sf2\n";
  const std::string probe = MILTEA_X11_PROBE;
  // The keys of the playthrough start a new game, whose tune is music_b.
  const std::string script =
      home.Env() + "SDL_SOUNDFONTS=" + dir + "/font.sf2:" + kSoundfont + " timeout -s KILL 60 " + MILTEA_GAME +
      " --data-dir " + dir + "/data --play " MILTEA_SOURCE_DIR "/tests/playthrough/full.keys 2>" + dir +
      "/err & game=$!; " + probe + " wait 512 384 30 || { kill -9 $game; exit 11; }; sleep 4; "
      "kill -0 $game || exit 14; kill -TERM $game; "
      "for i in $(seq 40); do sleep 0.25; kill -0 $game 2>/dev/null || break; done; "
      "kill -0 $game 2>/dev/null && { kill -9 $game; exit 13; }; wait $game; exit $?";
  const int status = testing::RunOnVirtualDisplay("1024x768", script, dir + "/log");
  const std::string said = Read(dir + "/err");
  EXPECT_EQ(status, 0) << "11: no window; 14: it ended by itself; 13: SIGTERM did not end it\n"
                       << Read(dir + "/log") << said.substr(0, 2000);
  EXPECT_NE(said.find("miltea: the soundfont \"" + dir + "/font.sf2\": it is a pipe, not a file; using the default\n"),
            std::string::npos)
      << said.substr(0, 2000);
  EXPECT_NE(said.find("miltea: SDL_SOUNDFONTS: \"" + dir + "/font.sf2\": it is a pipe, not a file; left out\n"),
            std::string::npos)
      << said.substr(0, 2000);
  EXPECT_NE(said.find("music_b.mid\": not played: it lasts no time\n"), std::string::npos) << said.substr(0, 2000);
  EXPECT_LT(said.size(), 4000u) << "a few lines, never a flood";
}

TEST(DesktopTest, TheInstalledGameHasItsFilesPassesTheValidatorsAndStartsFromAnywhere) {
  ScratchHome home;
  const std::string prefix = home.path() + "/prefix";
  ASSERT_EQ(Shell("cmake --install " MILTEA_BUILD_DIR " --strip --prefix " + prefix + " >" + home.path() +
                  "/install.log 2>&1"),
            0)
      << Read(home.path() + "/install.log");
  // Stripped, the program is a small part of what the build folder holds
  // (not under AddressSanitizer, whose checks more than double its code).
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(fs::file_size(prefix + "/bin/miltea"), 3u << 20);
#endif
  EXPECT_EQ(Shell("grep -q miltea-sim " + prefix + "/share/man/man6/miltea.6"), 1) << "the man page names what is installed";
  EXPECT_NE(Read(prefix + "/share/metainfo/io.github.miltea.miltea.metainfo.xml").find("MIT AND CC-BY-4.0"),
            std::string::npos);
  for (const char* file :
       {"bin/miltea", "share/miltea/map.mpr", "share/miltea/kaiwa.ptx", "share/miltea/oto1.wav",
        "share/miltea/oto6.wav", "share/miltea/music_a.mid", "share/miltea/music_d.mid",
        "share/applications/io.github.miltea.miltea.desktop", "share/metainfo/io.github.miltea.miltea.metainfo.xml",
        "share/icons/hicolor/48x48/apps/io.github.miltea.miltea.png",
        "share/icons/hicolor/256x256/apps/io.github.miltea.miltea.png",
        "share/man/man6/miltea.6", "share/doc/miltea/COPYING", "share/doc/miltea/LICENSES/MIT.txt",
        "share/doc/miltea/LICENSES/CC-BY-4.0.txt", "share/doc/miltea/LICENSES/GPL-2.0-only.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
  }
  EXPECT_FALSE(fs::exists(prefix + "/share/miltea/wbn0.usr")) << "no save of the build folder is installed";
  // One version: the program's, the newest release of the metainfo, the man page's.
  const std::string metainfo = Read(prefix + "/share/metainfo/io.github.miltea.miltea.metainfo.xml");
  std::smatch newest;
  ASSERT_TRUE(std::regex_search(metainfo, newest, std::regex("<release version=\"([0-9.]+)\" date=\"[0-9-]+\">")));
  EXPECT_EQ(Shell(prefix + "/bin/miltea --version | grep -qx 'miltea " + std::string(newest[1]) + "'"), 0) << newest[1];
  EXPECT_NE(Read(prefix + "/share/man/man6/miltea.6").find("\"miltea " + std::string(newest[1]) + "\""),
            std::string::npos);
  // The desktop entry, its icon and the metainfo go by one id.
  EXPECT_NE(Read(prefix + "/share/applications/io.github.miltea.miltea.desktop").find("\nIcon=io.github.miltea.miltea\n"),
            std::string::npos);

  if (Shell("command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null") != 0) {
    ADD_FAILURE() << "desktop-file-validate or appstreamcli is missing (./run installs them)";
  } else {
    EXPECT_EQ(Shell("desktop-file-validate " + prefix + "/share/applications/io.github.miltea.miltea.desktop"), 0);
    // Pedantic, and not even a hint left.
    const std::string said = home.path() + "/appstream.txt";
    EXPECT_EQ(Shell("appstreamcli validate --pedantic --no-net " + prefix +
                    "/share/metainfo/io.github.miltea.miltea.metainfo.xml >" + said + " 2>&1"),
              0);
    EXPECT_EQ(Read(said), "\u2714 Validation was successful.\n");
  }

  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  // Started from a folder that holds nothing of the game.
  int status = RunInWindow("cd " + home.path() + " && " + home.Env() + prefix + "/bin/miltea", 1,
                           home.path() + "/game.log");
  EXPECT_EQ(status, 0) << Read(home.path() + "/game.log");
}

// The game as its Debian packages install it (tools/release/check_package.sh
// installs them, points MILTEA_INSTALLED_GAME at /usr/games/miltea and
// removes them again): it finds its data in /usr/share/games/miltea and the
// system's fonts, and plays the playthrough's keys in its window from a
// folder that holds nothing of the game.
TEST(DesktopTest, TheGameTheDebianPackagesInstalledPlays) {
  const char* installed = std::getenv("MILTEA_INSTALLED_GAME");
  if (installed == nullptr || *installed == '\0') GTEST_SKIP() << "no installed package (MILTEA_INSTALLED_GAME)";
  const std::string game = installed;
  const fs::path usr = fs::path(game).parent_path().parent_path();
  for (const char* file :
       {"share/games/miltea/map.mpr", "share/games/miltea/kaiwa_en.ptx", "share/games/miltea/music_d.ogg",
        "share/applications/io.github.miltea.miltea.desktop", "share/metainfo/io.github.miltea.miltea.metainfo.xml",
        "share/icons/hicolor/256x256/apps/io.github.miltea.miltea.png", "share/man/man6/miltea.6.gz"}) {
    EXPECT_TRUE(fs::is_regular_file(usr / file)) << usr / file;
  }
  ScratchHome home;
  EXPECT_EQ(Shell(game + " --version | grep -qx 'miltea [0-9.]*'"), 0);
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  const std::string err = home.path() + "/err";
  const int status = RunInWindow("cd " + home.path() + " && " + home.Env() + game + " --lang en --play " +
                                     MILTEA_SOURCE_DIR "/tests/playthrough/full.keys 2>" + err,
                                 4, home.path() + "/game.log");
  EXPECT_EQ(status, 0) << Read(home.path() + "/game.log") << Read(err);
  EXPECT_EQ(Read(err), "") << "no missing data, font or tune";
}

// A Japanese player's desktop: fontconfig then names every face by its
// Japanese family first ("IPA Pゴシック"), and finds it whether the machine
// has the locale's definition or not. Every program that draws the game's
// text must still find its fonts and start.
TEST(DesktopTest, UnderAJapaneseLocaleEveryProgramThatDrawsTheGamesTextStarts) {
  ScratchHome home;
  const std::string dir = home.path();
  const std::string build = MILTEA_BUILD_DIR;
  const std::string data = MILTEA_DATA_DIR;
  const std::string programs[] = {
      std::string(MILTEA_SIM) + " --data " + data + " --saves " + dir + " --ticks 60 --trace " + dir + "/t.jsonl",
      build + "/miltea-message-frames " + data,
      build + "/miltea-soak --data " + data + " --ticks 300",
      build + "/miltea-screenshots " + data + " " + MILTEA_SOURCE_DIR + "/tests/playthrough/full.keys " + dir +
          "/shots",
      build + "/miltea-autoplay --data " + data + " --fights " + MILTEA_SOURCE_DIR +
          "/tests/playthrough/full.keys --seeds 1 --fight wizard",
  };
  for (const char* locale : {"LANG=ja_JP.UTF-8", "LC_ALL=ja_JP.UTF-8", "LANG=ja_JP.eucJP"}) {
    for (const std::string& program : programs) {
      EXPECT_EQ(Shell("env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + std::string(locale) + " " + home.Env() +
                      "timeout 120 " + program + " >/dev/null 2>" + dir + "/err"),
                0)
          << locale << " " << program << "\n"
          << Read(dir + "/err");
    }
  }
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  const int status = RunInWindow("env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=ja_JP.UTF-8 " + home.Env() +
                                     MILTEA_GAME,
                                 1, dir + "/game.log");
  EXPECT_EQ(status, 0) << Read(dir + "/game.log");
}

}  // namespace
}  // namespace miltea
