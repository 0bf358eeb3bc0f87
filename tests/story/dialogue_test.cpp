// Message pages in the panel: layout, colours, markers, where the panel goes,
// paging through the dialogue wait, and the notice of a sword handed over.
#include <string>
#include <vector>

#include "hero/play_fixture.h"
#include "gfx/colors.h"
#include "gfx/shift_jis.h"

namespace miltea::testing {
namespace {

class DialogueTest : public PlayFixture {
 protected:
  static constexpr Pixel kSaved = 0x204060;  // the saved play area, so its copy can be told apart

  // A game in play with message `no` set to `lines` (UTF-8) and the saved
  // play area filled with one colour, as a conversation leaves it.
  void StartWith(int no, const std::vector<std::string>& lines, const std::vector<std::string>& keys = {}) {
    Start(keys);
    Game& g = game();
    for (auto& line : g.Messages[no]) line.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) g.Messages[no][i] = Sjis(lines[i]);
    g.Form2.Image1.picture.FillRect(0, 0, 512, 384, kSaved);
    g.MsgNo = no;
    g.Cur = 0;
    g.Step = 0;
  }

  // Pixels of `colour` in the panel's text place for line position i.
  int LinePixels(int i, Pixel colour) {
    return Count(game().Form2.Image4.picture, 4, 262 + 20 * i, 422, 282 + 20 * i, colour);
  }
  static int Count(const Picture& p, int x1, int y1, int x2, int y2, Pixel colour) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += p.At(x, y) == colour;
    return n;
  }
  static bool SameBlock(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
    return true;
  }
  // Which marker the panel shows: 'M' more, 'E' end, '-' neither.
  char Marker() {
    const Picture& sheet = game().Form2.Image4.picture;
    if (SameBlock(sheet, 204, 363, sheet, 390, 247, 18, 9)) return 'M';
    if (SameBlock(sheet, 204, 363, sheet, 408, 247, 18, 9)) return 'E';
    return '-';
  }
};

TEST_F(DialogueTest, FourLinesAndAPageEndMakeOnePageWithTheMoreMarker) {
  StartWith(20, {"いちばん", "+2にばんめ", "にばんめ", "+3", "@", "つぎ", "*"});
  game().ShowDialogue();
  Game& g = game();
  EXPECT_EQ(g.GameMode, gmDialogue);
  EXPECT_EQ(g.TileRow, 1);
  EXPECT_EQ(g.Cur, 5);
  EXPECT_EQ(Marker(), 'M');
  EXPECT_GT(LinePixels(0, clWhite), 0);
  // "+2": aqua, and without its two characters: as many pixels as the same
  // words in white on the line below, which is white again.
  EXPECT_GT(LinePixels(1, clAqua), 0);
  EXPECT_EQ(LinePixels(1, clWhite), 0);
  EXPECT_EQ(LinePixels(1, clAqua), LinePixels(2, clWhite));
  EXPECT_EQ(LinePixels(2, clAqua), 0);
  // "+3" alone: an empty red line, nothing drawn; and no fifth line.
  EXPECT_EQ(Count(g.Form2.Image4.picture, 4, 322, 422, 362, clOlive), 418 * 40);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"oto1 Play"});
}

TEST_F(DialogueTest, ColourPrefixes) {
  StartWith(20, {"+1あ", "+2あ", "+3あ", "+9あ", "+", "*"});
  game().ShowDialogue();
  const Pixel colours[] = {clYellow, clAqua, clRed, clWhite};
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(LinePixels(i, colours[i]), 0) << i;
    EXPECT_EQ(LinePixels(i, colours[i]), LinePixels(0, clYellow)) << i << ": prefix removed";
  }
  EXPECT_EQ(LinePixels(4, clWhite), 0);  // "+" alone is an empty white line
}

TEST_F(DialogueTest, EndLinesShowTheEndMarker) {
  for (const char* end : {"*", "*まだ"}) {
    StartWith(20, {end, "のこり"});
    game().ShowDialogue();
    EXPECT_EQ(game().TileRow, 2) << end;
    EXPECT_EQ(game().Cur, 1) << end;
    EXPECT_EQ(Marker(), 'E') << end;
    EXPECT_EQ(Count(game().Form2.Image4.picture, 4, 259, 422, 362, clOlive), 418 * 103) << end;
  }
}

TEST_F(DialogueTest, PanelGoesAboveTheHeroWhenHeStandsLow) {
  for (int hero_y : {128, 159, 160, 256}) {
    StartWith(20, {"ことば", "*"});
    game().HeroY = hero_y;
    const int panel_y = hero_y >= 160 ? 16 : 181;
    const int shown = Presents();
    game().ShowDialogue();
    const Picture& screen = game().Form1.Image1.picture;
    EXPECT_EQ(Presents(), shown + 1);
    EXPECT_TRUE(SameBlock(screen, 43, panel_y, game().Form2.Image4.picture, 0, 256, 426, 123)) << hero_y;
    // Everything else of the play area is the saved one.
    EXPECT_EQ(Count(screen, 0, 0, 512, 320, kSaved), 512 * 320 - 426 * 123) << hero_y;
  }
}

// A page of five text lines has no end line in its reach: it goes on like a
// page end, and the sixth line starts the next page.
TEST_F(DialogueTest, FiveTextLinesGoOnToTheNextPage) {
  StartWith(20, {"1", "2", "3", "4", "5", "6", "*"});
  game().ShowDialogue();
  EXPECT_EQ(game().TileRow, 1);
  EXPECT_EQ(game().Cur, 5);
  EXPECT_EQ(Marker(), 'M');
  EXPECT_GT(LinePixels(4, clWhite), 0);
  game().ClearPanel();
  game().ShowDialogue();
  EXPECT_EQ(game().TileRow, 2);
  EXPECT_EQ(game().Cur, 7);
  EXPECT_GT(LinePixels(0, clWhite), 0);
  EXPECT_EQ(LinePixels(1, clWhite), 0);
}

// A message with no "*" among its lines, or a number outside the table,
// ends instead of reading on.
TEST_F(DialogueTest, AMessageWithoutItsEndStopsAtTheLastLine) {
  StartWith(20, std::vector<std::string>(kMessageLines, "ことば"));
  int pages = 1;
  for (game().ShowDialogue(); game().TileRow == 1 && pages < 100; ++pages) game().ShowDialogue();
  EXPECT_EQ(game().TileRow, 2);
  EXPECT_EQ(pages, 11);  // 51 lines, five to a page, then the end
  EXPECT_EQ(Marker(), 'E');
  for (int no : {-1, kMessages}) {
    StartWith(20, {"*"});
    game().MsgNo = no;
    game().ShowDialogue();
    EXPECT_EQ(game().TileRow, 2) << no;
  }
}

// A message the file lacks is an empty page that ends the message; one cut
// off before its "*" ends after its last line. Either is left with one press.
TEST_F(DialogueTest, AMessageTheFileLacksOrCutShortEndsWhereItsLinesEnd) {
  struct Case {
    std::vector<std::string> lines;
    int cur_after;
    bool text;
  } cases[] = {{{}, 0, false}, {{"ことば"}, 1, true}, {{"いち", "@", "に"}, 3, true}};
  for (const Case& c : cases) {
    StartWith(20, c.lines, {"Z"});
    if (c.lines.size() == 3) {  // the first page ends with "@"
      game().ShowDialogue();
      game().ClearPanel();
    }
    game().ShowDialogue();
    EXPECT_EQ(game().TileRow, 2) << c.lines.size();
    EXPECT_EQ(game().Cur, c.cur_after) << c.lines.size();
    EXPECT_EQ(Marker(), 'E') << c.lines.size();
    EXPECT_EQ(LinePixels(0, clWhite) > 0, c.text) << c.lines.size();
    Tick();
    EXPECT_EQ(game().GameMode, gmPlay) << c.lines.size();
  }
}

// Z turns the page once per press; the end of an ordinary message goes back
// to play with the button sound.
TEST_F(DialogueTest, TheAdvanceKeyTurnsPagesAndEndsTheMessage) {
  StartWith(20, {"いち", "@", "に", "*"}, {"Z", "Z", "-", "X"});
  game().ShowDialogue();
  Tick();  // Z: the second page
  EXPECT_EQ(game().TileRow, 2);
  EXPECT_EQ(game().Cur, 4);
  Tick();  // Z still held: nothing
  EXPECT_EQ(game().GameMode, gmDialogue);
  Tick();
  TakeSounds();
  std::string line = Tick();  // X: back to play
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(Sounds(line), std::vector<std::string>{"oto1 Play"});
  EXPECT_EQ(Count(game().Form2.Image4.picture, 4, 259, 422, 374, clOlive), 418 * 115) << "panel cleared";
}

TEST_F(DialogueTest, TheEndOfTheKnightsMessageShowsTheEarthSwordNotice) {
  StartWith(0, {"けんを あげよう", "*"}, {"Z", "-", "Z"});
  game().ShowDialogue();
  TakeSounds();
  std::string line = Tick();
  Game& g = game();
  EXPECT_EQ(g.GameMode, gmDialogue);
  EXPECT_EQ(g.MsgNo, 8);
  EXPECT_EQ(g.TileRow, 2);
  EXPECT_EQ(g.SwordNo, 1);
  EXPECT_EQ(g.StoryStage, 1);
  EXPECT_EQ(g.Cur, 2) << "the notice leaves Cur alone";
  EXPECT_EQ(Marker(), 'E');
  EXPECT_EQ(Sounds(line), (std::vector<std::string>{"oto1 Stop", "oto4 Play"}));
  // The notice is one white line: the sword's name and "を手に入れた。".
  Picture expected = g.Form2.Image4.picture;
  expected.FillRect(4, 259, 422, 374, clOlive);
  Canvas sample(expected, &sim_->platform().Text());
  sample.BrushColor = clOlive;
  sample.font = Font{FontFace::Fixed, 14, clWhite};
  sample.TextOut(6, 262, Sjis("大地の剣を手に入れた。"));
  BitBlt(sample.picture, 204, 363, 18, 9, sample.picture, 408, 247, SRCCOPY);
  EXPECT_TRUE(SameBlock(g.Form2.Image4.picture, 0, 256, sample.picture, 0, 256, 426, 123));
  EXPECT_TRUE(SameBlock(g.Form1.Image1.picture, 43, 16, g.Form2.Image4.picture, 0, 256, 426, 123));
  Tick();
  Tick();  // one press more: back to play
  EXPECT_EQ(g.GameMode, gmPlay);
}

}  // namespace
}  // namespace miltea::testing
