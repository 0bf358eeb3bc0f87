// What the game works out before a window opens: the window's scale, the
// command line, the data folder, the settings file and the player's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/screenshot.h"
#include "app/settings.h"
#include "app/user_folders.h"
#include "gfx/picture.h"
#include "platform/posix/xdg_folders.h"
#include "platform/shared/window_scale.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

namespace fs = std::filesystem;

// The picture is 512x384 at scale 1. The start scale has to fit in four fifths of the desktop, the
// largest in all of it. For 1024x768 four fifths are about 819x614, which holds the picture once,
// while the full desktop holds it exactly twice: 1 and 2. For 3840x2160 the height decides both:
// 1728 / 384 gives 4 and 2160 / 384 gives 5.
TEST(WindowScaleTest, TheLargestWholeScaleInFourFifthsOfTheDesktop) {
  struct Case {
    int width, height, start, largest;
  } cases[] = {
      {800, 600, 1, 1},     {1024, 768, 1, 2},    {1366, 768, 1, 2},  {1920, 1080, 2, 2},
      {2560, 1440, 3, 3},   {3840, 2160, 4, 5},   {320, 200, 1, 1},
  };
  // The 320x200 desktop is smaller than the picture itself and still has to give 1, so neither
  // function may return 0.
  for (const Case& c : cases) {
    EXPECT_EQ(StartScale(c.width, c.height), c.start) << c.width << "x" << c.height;
    EXPECT_EQ(LargestScale(c.width, c.height), c.largest) << c.width << "x" << c.height;
  }
}

// The scale is the smaller of the two whole quotients, and the bars are half of what is left. For
// 1920x1080 that is min(3, 2) = 2, so x = (1920 - 1024) / 2 = 448 and y = (1080 - 768) / 2 = 156.
// At 400x300 the scale stays 1 and the same sum gives x = (400 - 512) / 2 = -56.
TEST(WindowScaleTest, ThePictureSitsCentredWithBlackBarsAtAWholeScale) {
  struct Case {
    int width, height;
    PictureRect want;
  } cases[] = {
      {512, 384, {1, 0, 0, 512, 384}},
      {1920, 1080, {2, 448, 156, 1024, 768}},   // fullscreen on 1080p: bars on all sides
      {1100, 1200, {2, 38, 216, 1024, 768}},    // too narrow for 3 although tall enough
      {2560, 1440, {3, 512, 144, 1536, 1152}},
      {400, 300, {1, -56, -42, 512, 384}},      // smaller than the picture: cropped evenly
  };
  for (const Case& c : cases) {
    PictureRect r = FitPicture(c.width, c.height);
    EXPECT_EQ(r.scale, c.want.scale) << c.width << "x" << c.height;
    EXPECT_EQ(r.x, c.want.x) << c.width << "x" << c.height;
    EXPECT_EQ(r.y, c.want.y) << c.width << "x" << c.height;
    EXPECT_EQ(r.width, c.want.width);
    EXPECT_EQ(r.height, c.want.height);
  }
  // The last two arguments stand in for the 512x384 picture size: 1200 / 400 and 450 / 150 are
  // both 3.
  PictureRect splash = FitPicture(1200, 450, 400, 150);
  EXPECT_EQ(splash.scale, 3);
}

// Here the size follows the tighter side exactly and the scale is that ratio rounded up. For
// 1920x1080 the height gives 1080 / 384 = 2.8125, so the width is 512 * 2.8125 = 1440, x is 240
// and the scale 3. For 1280x1024 the width is tighter at 2.5, which leaves 64 rows, 32 above and
// 32 below.
TEST(WindowScaleTest, SharpScalingFillsTheHeightOrWidthFromTheNextWholeScaleUp) {
  struct Case {
    int width, height;
    PictureRect want;  // scale: the whole enlargement smoothed down from
  } cases[] = {
      {1920, 1080, {3, 240, 0, 1440, 1080}},   // fullscreen on 1080p: the whole height
      {1024, 768, {2, 0, 0, 1024, 768}},       // a whole scale: nothing to smooth
      {1280, 1024, {3, 0, 32, 1280, 960}},     // the width runs out first
      {2560, 1440, {4, 320, 0, 1920, 1440}},
      {400, 300, {1, 0, 0, 400, 300}},         // smaller than the picture: smoothed down
  };
  for (const Case& c : cases) {
    PictureRect r = FillPicture(c.width, c.height);
    EXPECT_EQ(r.scale, c.want.scale) << c.width << "x" << c.height;
    EXPECT_EQ(r.x, c.want.x) << c.width << "x" << c.height;
    EXPECT_EQ(r.y, c.want.y) << c.width << "x" << c.height;
    EXPECT_EQ(r.width, c.want.width) << c.width << "x" << c.height;
    EXPECT_EQ(r.height, c.want.height) << c.width << "x" << c.height;
  }
}

// The options mix the two spellings, value as the next argument and value after an equals sign,
// since both must reach the same field.
TEST(CommandLineTest, GoodOptions) {
  CommandLine line = ParseCommandLine({"--data-dir", "d", "--save-dir=s", "--scale", "3", "--fullscreen",
                                       "--record", "out.keys", "--play=in.keys", "--lang", "en"});
  // ASSERT stops here on a refusal and prints the parser's own reason; the field checks below
  // would mean nothing then.
  ASSERT_EQ(line.action, CommandLine::Action::kRun) << line.problem;
  EXPECT_EQ(line.options.data_dir, "d");
  EXPECT_EQ(line.options.save_dir, "s");
  EXPECT_EQ(line.options.scale, 3);
  EXPECT_EQ(line.options.fullscreen, true);
  EXPECT_EQ(line.options.record_file, "out.keys");
  EXPECT_EQ(line.options.play_file, "in.keys");
  EXPECT_EQ(line.options.language, Language::kEnglish);
  EXPECT_EQ(ParseCommandLine({"--lang=ja"}).options.language, Language::kJapanese);
  EXPECT_FALSE(ParseCommandLine({}).options.language.has_value()) << "the settings or the desktop decide";

  EXPECT_EQ(ParseCommandLine({"--fullscreen", "--window"}).options.fullscreen, false) << "the last one wins";
  // An option not given must stay distinguishable from one given as false or as a number, so the
  // fields are optionals and not plain defaults.
  EXPECT_FALSE(ParseCommandLine({}).options.fullscreen.has_value());
  EXPECT_FALSE(ParseCommandLine({}).options.scale.has_value());
}

// Parsing ends at the help option, so the unknown option after it is not complained about.
TEST(CommandLineTest, HelpAndVersionWinOverWhatFollows) {
  EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"-h", "--nonsense"}).action, CommandLine::Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, CommandLine::Action::kVersion);
  EXPECT_NE(GameHelp().find("--save-dir DIR"), std::string::npos);
  // Calling rfind with position 0 looks at the start of the text alone, so this is a test for a
  // prefix.
  EXPECT_EQ(GameVersion().rfind("miltea ", 0), 0u);
}

// The list covers unknown names, stray words, missing and empty values, a value given to an option
// that takes none, scales of 0 and 17, and a number with letters behind it. Language names are
// matched by exact case, so "EN" fails. Recording to the file being played is refused although
// each option is good by itself.
TEST(CommandLineTest, BadOptionsAreRefusedInOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"-x"},                {"stray"},           {"--scale"},
      {"--scale", "0"},     {"--scale", "17"},     {"--scale", "2x"},   {"--scale="},
      {"--data-dir"},       {"--save-dir="},       {"--record"},        {"--fullscreen=yes"},
      {"--help=1"},         {"--record", "a", "--play", "a"},
      {"--lang"},           {"--lang", "fr"},      {"--lang="},         {"--lang", "EN"},
  };
  for (const auto& args : bad) {
    CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, CommandLine::Action::kRefuse) << args[0];
    EXPECT_FALSE(line.problem.empty()) << args[0];
    // The problem is meant for a single line of output, so the text may not contain a newline of
    // its own.
    EXPECT_EQ(line.problem.find('\n'), std::string::npos) << line.problem;
  }
}

// Googletest builds a new fixture object for each test, so every test gets an empty folder of its
// own and none sees another's files.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's in place, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/miltea-desktop-XXXXXX";
    root_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root_); }
  // One byte in each file is enough, because the folder search asks whether the two files can be
  // opened and not whether their contents make sense.
  void MakeData(const std::string& folder) {
    fs::create_directories(folder);
    std::ofstream(folder + "/map.mpr") << "x";
    std::ofstream(folder + "/kaiwa.ptx") << "x";
  }
  std::string root_;
};

// The order is the shared folder relative to the program, then "data" beside the program, then the
// working folder. Paths are tidied before they are listed: "/usr/bin" with "../share/miltea"
// becomes "/usr/share/miltea".
TEST_F(FolderTest, DataIsLookedForBesideTheProgramThenInTheWorkingFolder) {
  EXPECT_EQ(DataFolderCandidates("", "/usr/bin", "../share/miltea", "/home/mimo"),
            (std::vector<std::string>{"/usr/share/miltea", "/usr/bin/data", "/home/mimo"}));
  // With the program's own folder unknown, both places derived from it drop out and the working
  // folder remains.
  EXPECT_EQ(DataFolderCandidates("", "", "../share/miltea", "/home/mimo"), (std::vector<std::string>{"/home/mimo"}));
  // Here "data" beside the program and the working folder are the same path, "/w/build/data",
  // which is listed at its first place.
  EXPECT_EQ(DataFolderCandidates("", "/w/build", "../share/miltea", "/w/build/data"),
            (std::vector<std::string>{"/w/share/miltea", "/w/build/data"}))
      << "a folder is tried once";
  // A relative name is taken from the working folder and not from the program's.
  EXPECT_EQ(DataFolderCandidates("mine", "/usr/bin", "../share/miltea", "/home/mimo"),
            (std::vector<std::string>{"/home/mimo/mine"}))
      << "a named folder is the only one";
  // An absolute name is kept as it is, apart from the slash at its end.
  EXPECT_EQ(DataFolderCandidates("/opt/m/", "/usr/bin", "../share/miltea", "/home/mimo"),
            (std::vector<std::string>{"/opt/m"}));
}

// The candidates are prefix/share/miltea, prefix/bin/data and work, in that order. At first just
// the last one exists, so the search has to pass over two missing folders.
TEST_F(FolderTest, TheFirstFolderHoldingTheDataWinsAndEveryFolderTriedIsNamed) {
  const std::string bin = root_ + "/prefix/bin", installed = root_ + "/prefix/share/miltea";
  const std::string work = root_ + "/work";
  fs::create_directories(bin);
  MakeData(work);
  auto candidates = DataFolderCandidates("", bin, "../share/miltea", work);

  DataFolderSearch search = FindDataFolder(candidates);
  EXPECT_EQ(search.found, work);
  // The folders passed over are recorded even when the search succeeds, and the one found counts
  // among them.
  EXPECT_EQ(search.tried.size(), 3u);

  // The shared folder stands before the working folder in the list, so it wins as soon as it holds
  // the data. The same list can be searched again because the disk is looked at afresh each time.
  MakeData(installed);
  EXPECT_EQ(FindDataFolder(candidates).found, installed);

  fs::remove(installed + "/kaiwa.ptx");  // half a data folder does not count
  fs::remove(work + "/map.mpr");
  // Now the shared folder has just map.mpr and the working folder just kaiwa.ptx. Two halves in
  // different folders must not add up to one whole.
  DataFolderSearch none = FindDataFolder(candidates);
  EXPECT_EQ(none.found, "");
  std::string message = NoDataFolderMessage(none);
  // A player has to see every place that was looked in, so each candidate must appear in the
  // message.
  for (const std::string& folder : candidates) EXPECT_NE(message.find(folder), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

// A data folder that holds the files, but one of them as something the game
// cannot read: the game names that file and why, in the words the simulator
// uses for the same folder.
TEST_F(FolderTest, ADataFileTheGameCannotReadIsNamedAsTheSimulatorNamesIt) {
  const std::string data = root_ + "/data";
  fs::create_directories(data);
  // The cases below remove files and change their modes, so they work on a copy and leave the real
  // data folder untouched.
  for (const fs::directory_entry& file : fs::directory_iterator(MILTEA_DATA_DIR))
    if (file.is_regular_file()) fs::copy_file(file.path(), data / file.path().filename());
  // Each case has the file to damage, the damage done to its path, and the reason expected at the
  // end of the message.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> spoil;
    const char* reason;
  } cases[] = {
      {"map.mpr", [](const std::string& p) { fs::remove(p), mkfifo(p.c_str(), 0600); }, "it is a pipe, not a file"},
      {"map.mpr", [](const std::string& p) { fs::remove(p), fs::create_directory(p); }, "it is a folder, not a file"},
      {"kaiwa.ptx", [](const std::string& p) { fs::remove(p); }, "the file is missing"},
      {"kaiwa.ptx", [](const std::string& p) { chmod(p.c_str(), 0); }, "Permission denied"},
  };
  for (const Case& c : cases) {
    const std::string file = data + "/" + c.name;
    const std::string keep = root_ + "/kept";
    // The copy is taken before the damage, so it keeps the readable mode. copy_file fails if the
    // target exists, which is why the end of the loop moves the kept file back instead of copying
    // it.
    fs::copy_file(file, keep);
    c.spoil(file);
    // Permission bits do not stop root, so a mode of 0 would still be readable and the case could
    // not fail as expected.
    if (std::string(c.reason) == "Permission denied" && geteuid() == 0) {
      std::cerr << "(as root every file is readable: the unreadable case is left out)\n";
    } else {
      const std::string said = NoDataFolderMessage(FindDataFolder({data}));
      EXPECT_EQ(said, "the game's data cannot be read from \"" + data + "\": \"" + c.name + "\" cannot be opened: " +
                          c.reason);
      const std::string err = root_ + "/err";
      // The simulator runs as a program of its own: it has to end with a status other than 0, and
      // its error output goes to a file for the comparison below.
      ASSERT_EQ(std::system((std::string(MILTEA_SIM) + " --data " + data + " --saves " + root_ +
                             " --ticks 3 2>" + err).c_str()) != 0, true);
      std::ifstream in(err);
      std::string line;
      std::getline(in, line);
      // The game's message opens with the folder and a colon. Cutting after the first ": " leaves
      // the part from the file name on, which must be the simulator's first line once its own name
      // is put in front.
      EXPECT_EQ("miltea-sim: " + said.substr(said.find(": ") + 2), line) << "one wording for both programs";
    }
    // The name may now be a pipe, a folder, an unreadable file or nothing at all. remove_all
    // handles each of these and does not mind a missing path, so the rename finds the place free.
    fs::remove_all(file);
    fs::rename(keep, file);
  }
}

TEST(SettingsTest, WrittenTextReadsBackTheSame) {
  Settings s;
  s.scale = 3;
  s.fullscreen = true;
  s.whole_scales_only = true;
  s.music_volume = 40;
  s.effect_volume = 0;
  s.muted = true;
  s.soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  s.pause_on_focus_loss = true;
  s.language = Language::kEnglish;
  s.bindings.keys[static_cast<int>(GameKey::kJump)] = {"C", "Space"};
  s.bindings.keys[static_cast<int>(GameKey::kLeft)] = {"A", "Left", "Keypad4"};
  s.bindings.pad[static_cast<int>(PadRole::kJump)] = {PadButton::kEast};
  // A pad role may have no button: the empty list has to come back empty and without a complaint.
  // A key line with no key is treated differently and keeps the defaults.
  s.bindings.pad[static_cast<int>(PadRole::kSword)] = {};
  s.assists = {.forgiving_doorways = true, .pickup_notices = true, .boss_health = true, .game_speed = 60};
  std::vector<std::string> problems;
  // Equality alone would not show a value that was written in a form the reader grumbles about, so
  // the list of problems must stay empty as well.
  EXPECT_EQ(ParseSettings(FormatSettings(s), &problems), s);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ParseSettings(FormatSettings(Settings{}), &problems), Settings{});
  EXPECT_FALSE(Settings{}.pause_on_focus_loss) << "the game never paused by itself";
}

// Damaged lines stand between good ones, so a reader that gave up at the first bad line would miss
// the effect volume and the language after it.
TEST(SettingsTest, ADamagedLineCostsOnlyThatLine) {
  std::vector<std::string> problems;
  Settings s = ParseSettings(
      "scale = 2\n"
      "fullscreen = perhaps\n"
      "music_volume = 250\n"
      "effect_volume = 60   # quieter\n"
      "colour = blue\n"
      "garbage without an equals sign\n"
      "\xff\xfe binary = \x01\n"
      "language = ja\n"
      "language = klingon\n",
      &problems);
  EXPECT_EQ(s.scale, 2);
  // Two lines name the language. The later one would win if it were good; being bad, it must not
  // reset the value to unset either.
  EXPECT_EQ(s.language, Language::kJapanese) << "a bad language leaves the one before";
  EXPECT_FALSE(s.fullscreen);
  EXPECT_EQ(s.music_volume, 100);
  EXPECT_EQ(s.effect_volume, 60);
  ASSERT_EQ(problems.size(), 6u);
  EXPECT_EQ(problems[5], "line 9: \"klingon\" is not a value language can take; it stays as it was");
  EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u) << problems[0];
}

// Speeds of 60 and 80 are taken but 70 is not, so the game speed is a choice among fixed steps and
// not a range. A refused value leaves the default, which is why those rows expect an untouched
// Assists. Yes, on and 1 all switch an assist on.
TEST(SettingsTest, TheAssistsAreReadByLineAndAllOffIsTheOriginal) {
  EXPECT_TRUE(Settings{}.assists.AllOff());
  struct Case {
    const char* line;
    Assists read;  // over the defaults
    const char* problem;  // "" for none
  } cases[] = {
      {"assist_forgiving_doorways = yes", {.forgiving_doorways = true}, ""},
      {"assist_pickup_notices = on", {.pickup_notices = true}, ""},
      {"assist_boss_health = 1", {.boss_health = true}, ""},
      {"game_speed = 80", {.game_speed = 80}, ""},
      {"game_speed = 60", {.game_speed = 60}, ""},
      {"game_speed = 70", {}, "line 1: \"70\" is not a value game_speed can take; it stays as it was"},
      {"game_speed = 0", {}, "line 1: \"0\" is not a value game_speed can take; it stays as it was"},
      {"game_speed = 150", {}, "line 1: \"150\" is not a value game_speed can take; it stays as it was"},
      {"assist_boss_health = maybe", {},
       "line 1: \"maybe\" is not a value assist_boss_health can take; it stays as it was"},
      {"assist_slow_bosses = yes", {}, "line 1: unknown setting \"assist_slow_bosses\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_EQ(ParseSettings(c.line, &problems).assists, c.read) << c.line;
    // An empty string stands for a line without complaint, so one comparison covers both the good
    // and the bad rows.
    EXPECT_EQ(problems.empty() ? "" : problems[0], std::string(c.problem)) << c.line;
  }
  // Each line of the written file says what it does.
  const std::string text = FormatSettings(Settings{});
  // The last text looked for is no setting but part of the explanation written into the file
  // beside the assists.
  for (const char* line : {"assist_forgiving_doorways = no\n", "assist_pickup_notices = no\n",
                           "assist_boss_health = no\n", "game_speed = 100\n", "the game is the original"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(FolderTest, SettingsSavedAreLoadedAgainAndAMissingFileIsTheDefaults) {
  const std::string folder = root_ + "/config/miltea";
  // Nothing exists at this path yet, and a first start without a settings file is no error.
  EXPECT_EQ(LoadSettings(folder), Settings{});
  Settings s;
  s.music_volume = 20;
  s.scale = 4;
  std::string why;
  // Saving takes the settings as they were read and as they are now, and writes the difference.
  // The folder is missing at this point, so saving also has to create it.
  ASSERT_TRUE(SaveSettings(folder, Settings{}, s, &why)) << why;
  EXPECT_EQ(LoadSettings(folder), s);
  // No temporary file may be left beside the settings after a successful save.
  EXPECT_FALSE(fs::exists(folder + "/settings.conf.tmp"));

  // No folder can be created below a regular file, not even by root, so this failure is the same
  // for whoever runs the test.
  std::ofstream(root_ + "/file") << "x";  // a file where the folder should be
  EXPECT_FALSE(SaveSettings(root_ + "/file/miltea", Settings{}, s, &why));
  EXPECT_FALSE(why.empty());
}

// Opening a pipe to read normally waits until someone writes to it, so the loader must recognise
// the pipe without such a wait or the test would hang. The long file starts with a good "scale =
// 3": getting the plain defaults shows that no part of it was used.
TEST_F(FolderTest, ASettingsFileThatIsNoFileOrFarTooLongIsTheDefaultsWithOneLine) {
  const std::string folder = root_ + "/config/miltea", path = folder + "/settings.conf";
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(path); }, "it is a folder, not a file"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "it is a pipe, not a file"},
      {"a megabyte of settings",
       [&] { std::ofstream(path) << "scale = 3\n" << std::string(1 << 20, '#'); },
       "longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left a folder or a pipe under the settings name, so each case
    // starts from an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    ::testing::internal::CaptureStderr();
    // Starts as true so that the check below proves LoadSettings cleared it.
    bool may_write = true;
    EXPECT_EQ(LoadSettings(folder, &may_write), Settings{});
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("the defaults are used and the file is left as it is"), std::string::npos) << said;
    // Counting newlines makes sure that the whole complaint is one line, however many settings the
    // file would have held.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(may_write) << "the player's settings may be in it";
    // Nor is it written over by a write read afresh.
    Settings changed;
    changed.music_volume = 0;
    std::string why;
    // file_size is an error for a folder or a pipe, so those count as 0. The size is taken before
    // the save and compared after it, to show that a refused save left the file alone.
    const auto size = fs::is_regular_file(path) ? fs::file_size(path) : 0;
    // Saving looks at the file itself again and refuses for the same reason, so the file is
    // protected even when a caller ignores may_write.
    EXPECT_FALSE(SaveSettings(folder, Settings{}, changed, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(fs::is_regular_file(path) ? fs::file_size(path) : 0, size);
  }
}

// A write changes the lines of the settings that changed and keeps every
// other byte the player wrote: comments, typos, order, line ends.
TEST(SettingsTest, AWriteChangesOnlyTheLinesOfTheSettingsThatChanged) {
  // Each case gives the text as the player left it, one change to the settings and the exact bytes
  // expected. Where a name occurs twice, reading takes the last line, so that is the one to
  // change: altering "effect_volume = 20" above it would have no effect. A line added at the end
  // takes the line ending used in the file, and a last line without a newline gets one first.
  struct Case {
    const char* what;
    std::string text;
    std::function<void(Settings&)> change;
    std::string written;
  } cases[] = {
      {"a comment after the value and a typo stay",
       "# mine\nmusci_volume = 10\nmusic_volume = 100   # loud\n\nscale = 2\n",
       [](Settings& s) { s.music_volume = 40; },
       "# mine\nmusci_volume = 10\nmusic_volume = 40   # loud\n\nscale = 2\n"},
      {"the last line of a name is the one changed", "effect_volume = 20\neffect_volume = 100\n",
       [](Settings& s) { s.effect_volume = 60; }, "effect_volume = 20\neffect_volume = 60\n"},
      {"a setting with no line gets one at the end, after a last line with no newline", "scale = 0",
       [](Settings& s) { s.fullscreen = true; }, "scale = 0\nfullscreen = yes\n"},
      {"CR LF stays", "language = en\r\nscale = 1\r\n", [](Settings& s) { s.pause_on_focus_loss = true; },
       "language = en\r\nscale = 1\r\npause_on_focus_loss = yes\r\n"},
      {"an empty value", "language=ja # mine\n", [](Settings& s) { s.language.reset(); }, "language= # mine\n"},
      {"a key binding", "key_jump = Z\n",
       [](Settings& s) { s.bindings.keys[static_cast<int>(GameKey::kJump)] = {"C", "Space"}; },
       "key_jump = C Space\n"},
      {"an assist and the game speed", "# mine\nassist_boss_health = no # for now\n",
       [](Settings& s) { s.assists.boss_health = true, s.assists.game_speed = 80; },
       "# mine\nassist_boss_health = yes # for now\ngame_speed = 80\n"},
      {"nothing changed: nothing moves", "  music_volume=100#x\ngarbage\n", [](Settings&) {},
       "  music_volume=100#x\ngarbage\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No list is passed for the problems, because typos and garbage are part of these texts on
    // purpose.
    const Settings before = ParseSettings(c.text, nullptr);
    // Starting from a copy, the two differ in what the case changed and nothing else, and that
    // difference decides which lines are touched.
    Settings after = before;
    c.change(after);
    EXPECT_EQ(ChangeSettingsText(c.text, before, after), c.written);
    // The expected text is read back too, so a case whose bytes and settings do not agree cannot
    // pass.
    EXPECT_EQ(ParseSettings(c.written, nullptr), after);
  }
}

// Two games sharing a config folder each write the setting they changed,
// on the file as the other left it.
TEST_F(FolderTest, TwoGamesSharingTheSettingsKeepEachOthersChanges) {
  const std::string folder = root_ + "/config", path = folder + "/settings.conf";
  fs::create_directories(folder);
  const std::string mine = "# the player's own\nmusic_volume = 100\neffect_volume = 100\ncolour = blue\n";
  std::ofstream(path) << mine;
  ::testing::internal::CaptureStderr();
  // Both games read before either writes, so each holds a copy that is out of date once the other
  // has saved. The capture around this keeps the complaint about the unknown "colour" out of the
  // test output.
  const Settings a_read = LoadSettings(folder), b_read = LoadSettings(folder);
  ::testing::internal::GetCapturedStderr();
  Settings a = a_read, b = b_read;
  a.music_volume = 0;
  std::string why;
  ASSERT_TRUE(SaveSettings(folder, a_read, a, &why)) << why;
  b.effect_volume = 0;
  // The second game still believes the music is at 100. Since its own change is the effect volume
  // alone, the 0 written by the first game must survive; writing all its settings would bring the
  // 100 back.
  ASSERT_TRUE(SaveSettings(folder, b_read, b, &why)) << why;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "# the player's own\nmusic_volume = 0\neffect_volume = 0\ncolour = blue\n");
  // A set back to what it read: written too, as this run last wrote it.
  Settings again = a;
  again.music_volume = 100;
  // The comparison is with a, the state last written, where the music is 0, so 100 counts as a
  // change. Compared with a_read, which also has 100, there would be no difference and nothing
  // would be written.
  ASSERT_TRUE(SaveSettings(folder, a, again, &why)) << why;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSettings(folder).music_volume, 100);
  // The other game's change is still in the file after the third save.
  EXPECT_EQ(LoadSettings(folder).effect_volume, 0);
  ::testing::internal::GetCapturedStderr();
}

// Names may be separated by commas or spaces and typed in any case; they are stored in the game's
// own spelling, so "lshift  x" becomes LShift and X.
TEST(SettingsTest, KeysAndPadButtonsAreReadByNameAndABadNameCostsOnlyItsLine) {
  std::vector<std::string> problems;
  Settings s = ParseSettings(
      "key_jump = c, Return\n"
      "key_sword = lshift  x\n"
      "key_pause = Escape\n"        // the window's own key
      "key_left = F11\n"            // the same
      "key_right =\n"               // no key at all
      "key_up = Shift\n"            // not a name the game knows
      "pad_jump = east\n"
      "pad_sword = south, west\n"
      "pad_pause = select\n",
      &problems);
  // The refused lines are compared with the defaults and not with empty lists: a bad line must not
  // leave a control without its keys.
  const KeyBindings defaults = KeyBindings::Defaults();
  EXPECT_EQ(s.bindings.keys[static_cast<int>(GameKey::kJump)], (std::vector<std::string>{"C", "Return"}));
  EXPECT_EQ(s.bindings.keys[static_cast<int>(GameKey::kSword)], (std::vector<std::string>{"LShift", "X"}));
  for (GameKey k : {GameKey::kPause, GameKey::kLeft, GameKey::kRight, GameKey::kUp})
    EXPECT_EQ(s.bindings.keys[static_cast<int>(k)], defaults.keys[static_cast<int>(k)]) << SettingName(k);
  EXPECT_EQ(s.bindings.pad[static_cast<int>(PadRole::kJump)], std::vector<PadButton>{PadButton::kEast});
  EXPECT_EQ(s.bindings.pad[static_cast<int>(PadRole::kSword)],
            (std::vector<PadButton>{PadButton::kSouth, PadButton::kWest}));
  EXPECT_EQ(s.bindings.pad[static_cast<int>(PadRole::kPause)], defaults.pad[static_cast<int>(PadRole::kPause)]);
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_NE(problems[0].find("line 3: key_pause: \"Escape\" is not a key one can set"), std::string::npos) << problems[0];
  EXPECT_NE(problems[4].find("line 9: pad_pause: \"select\" is not a pad button"), std::string::npos) << problems[4];
}

TEST(SettingsTest, TheDefaultsAreTheKeysAsTheyAlwaysWereAndTheCommonPadLayout) {
  const KeyBindings b = Settings{}.bindings;
  // Enter and keypad Enter beside Space: the keys that confirm as they pause.
  const std::vector<std::string> keys[] = {{"Left"}, {"Right"}, {"Up"}, {"Down"}, {"Z"}, {"X"},
                                           {"Space", "Return", "KeypadEnter"}};
  // The expected lists are found by the number of the GameKey, so their order above has to follow
  // the enum; a key inserted in the middle shifts all that come after it.
  for (GameKey k : kGameKeys) EXPECT_EQ(b.keys[static_cast<int>(k)], keys[static_cast<int>(k)]) << SettingName(k);
  EXPECT_EQ(b.pad[static_cast<int>(PadRole::kJump)], std::vector<PadButton>{PadButton::kSouth});
  EXPECT_EQ(b.pad[static_cast<int>(PadRole::kSword)], (std::vector<PadButton>{PadButton::kEast, PadButton::kWest}));
  EXPECT_EQ(b.pad[static_cast<int>(PadRole::kPause)], std::vector<PadButton>{PadButton::kStart});
  // These are the key codes of Z and Space. The pause key has three names by default, and its code
  // is that of the first, Space.
  EXPECT_EQ(VirtualKeyOf(GameKey::kJump), 90);
  EXPECT_EQ(VirtualKeyOf(GameKey::kPause), 32);
}

// A step goes to the next multiple of 20 in its direction and not by a fixed 20: 50 goes down to
// 40, 55 goes up to 60 and 90 up to 100. At 0 and 100 the volume stays put and does not wrap
// round.
TEST(SettingsTest, VolumeStepsGoInFifthsAndStopAtBothEnds) {
  struct Case {
    int from;
    bool up;
    int to;
  } cases[] = {{100, false, 80}, {80, false, 60}, {20, false, 0}, {0, false, 0},   {50, false, 40},
               {0, true, 20},    {90, true, 100}, {100, true, 100}, {55, true, 60}};
  for (const Case& c : cases) EXPECT_EQ(StepVolume(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

TEST(UserFoldersTest, SavesConfigAndPicturesFollowTheXdgConventions) {
  // A value that is not an absolute path is ignored, HOME's included.
  EXPECT_EQ(XdgSaveFolder("/x/data", "/home/mimo"), "/x/data/miltea");
  EXPECT_EQ(XdgSaveFolder("relative", "/home/mimo"), "/home/mimo/.local/share/miltea");
  EXPECT_EQ(XdgSaveFolder("", "/home/mimo"), "/home/mimo/.local/share/miltea");
  // An empty result means that there is no folder. A relative HOME is not used either, since the
  // folder would then depend on where the game was started.
  EXPECT_EQ(XdgSaveFolder(nullptr, "home/mimo"), "");
  EXPECT_EQ(XdgSaveFolder(nullptr, nullptr), "");
  EXPECT_EQ(XdgConfigFolder("/x/config", "/home/mimo"), "/x/config/miltea");
  EXPECT_EQ(XdgConfigFolder("relative", "/home/mimo"), "/home/mimo/.config/miltea");
  EXPECT_EQ(XdgConfigFolder(nullptr, "."), "");
  EXPECT_EQ(XdgConfigFolder(nullptr, nullptr), "");

  // The configuration text is passed in as a string, so the test does not depend on the user's own
  // files.
  const std::string user_dirs = "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(XdgPicturesFolder("/shots", user_dirs, "/home/mimo"), "/shots");
  EXPECT_EQ(XdgPicturesFolder("shots", user_dirs, "/home/mimo"), "/home/mimo/Bilder");
  EXPECT_EQ(XdgPicturesFolder(nullptr, user_dirs, "/home/mimo"), "/home/mimo/Bilder");
  // The line in the text needs $HOME, and a relative HOME cannot fill it in, so no folder is left.
  EXPECT_EQ(XdgPicturesFolder(nullptr, user_dirs, "mimo"), "");
  EXPECT_EQ(XdgPicturesFolder(nullptr, "XDG_PICTURES_DIR=\"/srv/pics\"\n", "/home/mimo"), "/srv/pics");
  // A pictures folder that is just the home folder does not count, and the usual "Pictures" below
  // it is used instead.
  EXPECT_EQ(XdgPicturesFolder(nullptr, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/mimo"), "/home/mimo/Pictures");
  EXPECT_EQ(XdgPicturesFolder(nullptr, "", "/home/mimo"), "/home/mimo/Pictures");
  EXPECT_EQ(XdgPicturesFolder(nullptr, "", nullptr), "");

  // What is said when there is no folder: each value that was of no use.
  EXPECT_EQ(XdgNoFolderWhy("XDG_CONFIG_HOME", nullptr, nullptr), "$HOME is not set (and $XDG_CONFIG_HOME is not set)");
  EXPECT_EQ(XdgNoFolderWhy("XDG_DATA_HOME", "", ""), "$HOME is empty (and $XDG_DATA_HOME is empty)");
  // The escape byte must come out as the visible text \x1B, so that a value from the environment
  // cannot send control sequences to the terminal.
  EXPECT_EQ(XdgNoFolderWhy("XDG_DATA_HOME", "data", "\x1b[2Jhome"),
            "$HOME is \"\\x1B[2Jhome\", not an absolute path (and $XDG_DATA_HOME is \"data\", not an absolute path)");
  // Without a variable name the part in brackets is left out and the message is about HOME alone.
  EXPECT_EQ(XdgNoFolderWhy(nullptr, nullptr, "."), "$HOME is \".\", not an absolute path");
  // One usable value is enough: with an absolute XDG path there is a folder and nothing to
  // explain, whatever HOME holds.
  EXPECT_EQ(XdgNoFolderWhy("XDG_DATA_HOME", "/x", "rel"), "");

  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 give 2024-05. The small day, hour,
  // minute and second show that each is padded to two digits.
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 4;
  t.tm_mday = 1;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 7;
  EXPECT_EQ(ScreenshotName(t), "miltea-2024-05-01-090307.png");
}

// Screenshots taken within one second each get a name of their own in a
// folder made for them, and the name handed back is the file's.
TEST(ScreenshotTest, ShotsInOneSecondKeepApartInAFolderMadeForThem) {
  testing::DataDir scratch;
  const std::string folder = scratch.path() + "/Pictures/new";
  Picture frame(8, 4, 0x336699);
  std::vector<std::string> names;
  // The shots follow one another without a pause, so they will usually fall within the same
  // second, where the time alone cannot tell the names apart.
  for (int shot = 0; shot < 3; ++shot) names.push_back(TakeScreenshot(frame, folder, ""));
  for (const std::string& name : names) {
    ASSERT_TRUE(IsScreenshotName(name)) << name;
    std::ifstream file(folder + "/" + name, std::ios::binary);
    std::string head(4, '\0');
    file.read(head.data(), 4);
    // A PNG file starts with the byte 0x89 and the letters PNG, so this shows that a picture was
    // written under the returned name and not just an empty file.
    EXPECT_EQ(head, "\x89PNG") << name;
  }
  std::sort(names.begin(), names.end());
  // std::unique notices equal neighbours, hence the sort first. Getting the end back means that it
  // found no duplicate.
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace miltea
