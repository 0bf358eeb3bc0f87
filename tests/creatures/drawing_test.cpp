// The pictures of the creatures: for each kind the cells of the character
// sheet that are copied and where, checked by comparing the whole back buffer
// with one made by the expected copies; the frames the enemies flap, the
// winged cat's blinks, and the kinds that are never drawn.
#include <string>
#include <vector>

#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

constexpr Pixel kGround = 0x00336699;

// One copy from the sheet: w x h from (sx, sy) to (dx, dy).
struct Blit {
  int dx, dy, w, h, sx, sy;
  RasterOp op;
};

// A sprite through its mask: AND the mask cell, then OR the colour cell.
std::vector<Blit> Masked(int dx, int dy, int w, int h, int cx, int cy, int mx, int my) {
  return {{dx, dy, w, h, mx, my, SRCAND}, {dx, dy, w, h, cx, cy, SRCPAINT}};
}

class DrawingTest : public PlayFixture {
 protected:
  void SetUp() override { Start(); }

  // Blank ground over the play area, slot 3 holding the kind.
  CreatureSlot& Prepare(int kind, int x, int y, int dir, int frame) {
    game().Form1.Image1.picture.FillRect(0, 0, 512, 384, kGround);
    game().Cur = 3;
    CreatureSlot& c = Put(3, kind, x, y);
    c.Dir = dir;
    c.Frame = frame;
    return c;
  }

  // Whether the back buffer holds exactly the ground with these copies made on it.
  ::testing::AssertionResult Shows(const std::vector<Blit>& blits) {
    Picture want(512, 384, 0);
    want.FillRect(0, 0, 512, 384, kGround);
    const Picture& sheet = game().Form2.Image3.picture;
    for (const Blit& b : blits) BitBlt(want, b.dx, b.dy, b.w, b.h, sheet, b.sx, b.sy, b.op);
    const Picture& got = game().Form1.Image1.picture;
    int wrong = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x)
        if (got.At(x, y) != want.At(x, y)) {
          if (wrong++ == 0) first_x = x, first_y = y;
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " pixels differ, the first at (" << first_x << ", " << first_y << ")";
  }
  // Whether anything at all was drawn.
  bool Untouched() { return Shows({}); }
};

TEST_F(DrawingTest, CharactersAndItemsAreTheirCells) {
  struct Case {
    int kind, cell_x, cell_y, mask_x;
  } cases[] = {
      {1, 0, 64, 415},     {4, 96, 64, 511},    {5, 128, 64, 543},  {9, 256, 64, 671},
      {12, 352, 64, 767},  {13, 0, 96, 416},    {14, 32, 96, 448},  {20, 224, 96, 640},
      {23, 320, 96, 736},  {24, 352, 96, 768},  {25, 0, 32, 416},   {26, 32, 32, 448},
      {27, 64, 32, 480},   {100, 96, 32, 512},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("kind " + std::to_string(k.kind));
    CreatureSlot& c = Prepare(k.kind, 160, 224, 1, 1);
    if (k.kind <= 24) game().DrawCreature();
    else game().DrawCreatureExtra();
    EXPECT_TRUE(Shows(Masked(160, 224, 32, 32, k.cell_x, k.cell_y, k.mask_x, k.cell_y)));
    EXPECT_EQ(c.Frame, 1);  // characters and items keep their columns
    EXPECT_EQ(c.X, 160);
  }
}

TEST_F(DrawingTest, CharacterAndItemStepsDrawOnlyTheirOwnKinds) {
  // The ending may hand DrawCreature any figure; past the characters it draws nothing.
  for (int kind : {0, 25, 33, 70, 100}) {
    SCOPED_TRACE("DrawCreature, kind " + std::to_string(kind));
    Prepare(kind, 160, 224, 0, 0);
    game().DrawCreature();
    EXPECT_TRUE(Untouched());
  }
  for (int kind : {0, 1, 24, 28, 99}) {
    SCOPED_TRACE("DrawCreatureExtra, kind " + std::to_string(kind));
    Prepare(kind, 160, 224, 0, 0);
    game().DrawCreatureExtra();
    EXPECT_TRUE(Untouched());
  }
}

TEST_F(DrawingTest, FourCellEnemiesFlapTheirFramesFacingEitherWay) {
  struct Case {
    int kind, dir, frame_before;
    int cell_x, cell_y;  // after the frame has flipped
    int group, row;      // TileCol, TileRow
  } cases[] = {
      {33, 0, 1, 0, 128, 0, 0},    {33, 1, 0, 96, 128, 0, 0},   {34, 0, 0, 160, 128, 1, 0},
      {35, 1, 1, 320, 128, 2, 0},  {36, 1, 0, 96, 160, 0, 1},   {37, 0, 1, 128, 160, 1, 1},
      {41, 1, 0, 352, 192, 2, 2},  {42, 0, 0, 32, 224, 0, 3},   {44, 1, 1, 320, 224, 2, 3},
      {45, 0, 1, 0, 256, 0, 0},    {47, 1, 0, 352, 256, 2, 0},  {50, 0, 0, 288, 288, 2, 1},
      {53, 1, 1, 320, 320, 2, 2},  {54, 0, 0, 32, 352, 0, 3},   {56, 1, 0, 352, 352, 2, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("kind " + std::to_string(k.kind) + " dir " + std::to_string(k.dir));
    CreatureSlot& c = Prepare(k.kind, 96, 160, k.dir, k.frame_before);
    game().DrawEnemy();
    EXPECT_EQ(c.Frame, 1 - k.frame_before);
    EXPECT_EQ(game().TileCol, k.group);
    EXPECT_EQ(game().TileRow, k.row);
    EXPECT_TRUE(Shows(Masked(96, 160, 32, 32, k.cell_x, k.cell_y, k.cell_x + 416, k.cell_y)));
  }
}

TEST_F(DrawingTest, FrogsCrouchOnTheGroundAndLeapInTheAir) {
  // The hop sets Frame 1 - Dir on the ground and Dir in the air before the flip.
  struct Case {
    int dir;
    bool air;
    int cell_x;
  } cases[] = {{0, false, 128}, {1, false, 224}, {0, true, 160}, {1, true, 192}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.air ? "air" : "ground") + " dir " + std::to_string(k.dir));
    Prepare(52, 64, 64, k.dir, k.air ? k.dir : 1 - k.dir);
    game().DrawEnemy();
    EXPECT_TRUE(Shows(Masked(64, 64, 32, 32, k.cell_x, 320, k.cell_x + 416, 320)));
  }
}

TEST_F(DrawingTest, SingleCellEnemiesAndBosses) {
  struct Case {
    const char* what;
    int kind, dir, frame;
    std::vector<Blit> blits;  // drawn at (200, 100)
  } cases[] = {
      {"puff", 57, 1, 0, Masked(200, 100, 32, 32, 256, 160, 672, 160)},
      {"scarecrow", 60, 0, 0, Masked(200, 100, 32, 32, 352, 160, 768, 160)},
      {"wizard left", 28, 0, 0, Masked(200, 100, 32, 32, 320, 96, 736, 96)},
      {"wizard right", 28, 1, 0, Masked(200, 100, 32, 32, 352, 96, 768, 96)},
      {"giant fish", 30, 1, 1, Masked(200, 100, 64, 48, 0, 458, 416, 458)},
      {"blue witch, dir 0", 31, 0, 0, Masked(200, 100, 57, 41, 3, 417, 419, 417)},
      {"blue witch, dir 1", 31, 1, 0, Masked(200, 100, 57, 41, 196, 417, 612, 417)},
      {"red witch, dir 0", 32, 0, 0, Masked(200, 100, 57, 41, 67, 417, 483, 417)},
      {"red witch, dir 1", 32, 1, 0, Masked(200, 100, 57, 41, 132, 417, 548, 417)},
      {"flying fish left", 62, 0, 0, Masked(200, 100, 32, 32, 128, 160, 544, 160)},
      {"flying fish right", 62, 1, 0, Masked(200, 100, 32, 32, 192, 160, 608, 160)},
      {"spiky ball", 69, 0, 0, Masked(200, 100, 32, 32, 205, 465, 615, 468)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureSlot& c = Prepare(k.kind, 200, 100, k.dir, k.frame);
    game().DrawEnemy();
    EXPECT_TRUE(Shows(k.blits));
    EXPECT_EQ(c.Frame, k.frame);
  }
}

TEST_F(DrawingTest, CloudGirlRidesHerCloud) {
  for (int dir : {0, 1}) {
    SCOPED_TRACE("dir " + std::to_string(dir));
    Prepare(70, 300, 80, dir, 0);
    game().DrawEnemy();
    std::vector<Blit> want = Masked(284, 102, 63, 33, 71, 469, 487, 469);
    for (const Blit& b : Masked(300, 80, 32, 32, 128 + 96 * dir, 64, 543 + 96 * dir, 64))
      want.push_back(b);
    EXPECT_TRUE(Shows(want));
  }
}

TEST_F(DrawingTest, WingedCatFlapsAndBlinksThreeTicksInTen) {
  struct Case {
    int dir, frame, counter_before, counter_after;
    int lid_x, lid_dx;  // lid_x 0: eyes open
  } cases[] = {
      {0, 0, 9, 0, 294, 22}, {0, 1, 0, 1, 308, 22}, {0, 2, 1, 2, 294, 22},
      {0, 2, 2, 3, 0, 0},    {1, 0, 9, 0, 336, 11}, {1, 1, 0, 1, 322, 11},
      {1, 2, 1, 2, 336, 11}, {1, 0, 5, 6, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("dir " + std::to_string(k.dir) + " counter " + std::to_string(k.counter_before));
    CreatureSlot& c = Prepare(29, 240, 120, k.dir, k.frame);
    c.ShotLife = k.counter_before;
    game().DrawEnemy();
    EXPECT_EQ(c.ShotLife, k.counter_after);
    const int cell_x = 48 * k.frame + 147 * k.dir;
    std::vector<Blit> want = Masked(240, 120, 48, 33, cell_x, 384, cell_x + 416, 384);
    if (k.lid_x != 0) want.push_back({240 + k.lid_dx, 128, 12, 7, k.lid_x, 392, SRCCOPY});
    EXPECT_TRUE(Shows(want));
  }
}

TEST_F(DrawingTest, KindsWithoutAPictureLeaveNoTrace) {
  for (int kind : {0, 38, 61, 63, 68, 71, 99}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    Prepare(kind, 128, 128, 1, 0);
    game().DrawEnemy();
    EXPECT_TRUE(Untouched());
  }
}

TEST_F(DrawingTest, PicturesHangingOffTheEdgesAreClipped) {
  // A swooper coming in from the left, a stone block above the top, a witch
  // past the right edge, and a bird parked at (512, -70).
  struct Case {
    int kind, x, y;
    std::vector<Blit> blits;
  } cases[] = {
      {48, -20, 40, Masked(-20, 40, 32, 32, 32, 288, 448, 288)},
      {59, 64, -24, Masked(64, -24, 32, 32, 320, 160, 736, 160)},
      {31, 480, 300, Masked(480, 300, 57, 41, 3, 417, 419, 417)},
      {48, 512, -70, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("kind " + std::to_string(k.kind) + " at " + std::to_string(k.x));
    Prepare(k.kind, k.x, k.y, 0, 0);
    game().DrawEnemy();
    EXPECT_TRUE(Shows(k.blits));
  }
}

// In play: each character and item is drawn after the background, slot by
// slot, so a later slot covers an earlier one.
TEST_F(DrawingTest, PlayTickDrawsSlotsInOrder) {
  Game& g = game();
  g.Form2.Image2.picture.FillRect(0, 0, 512, 320, kGround);
  Put(0, 13, 64, 224);
  Put(1, 100, 80, 224);  // overlaps the character
  Put(5, 8, 384, 224);
  Tick();
  Picture want(512, 384, 0);
  want.FillRect(0, 0, 512, 320, kGround);
  const Picture& sheet = g.Form2.Image3.picture;
  std::vector<Blit> blits = Masked(64, 224, 32, 32, 0, 96, 416, 96);
  for (const Blit& b : Masked(80, 224, 32, 32, 96, 32, 512, 32)) blits.push_back(b);
  for (const Blit& b : Masked(384, 224, 32, 32, 224, 64, 639, 64)) blits.push_back(b);
  for (const Blit& b : blits) BitBlt(want, b.dx, b.dy, b.w, b.h, sheet, b.sx, b.sy, b.op);
  const Picture& got = g.Form1.Image1.picture;
  int wrong = 0;
  for (int y = 160; y < 256; ++y)
    for (int x = 32; x < 448; ++x)
      if (x < 192 || x >= 352) wrong += got.At(x, y) != want.At(x, y);  // not where the hero is
  EXPECT_EQ(wrong, 0);
}

// In play an enemy is drawn at the end of its own tick, where its behaviour
// left it, and flaps its frame on every tick.
TEST_F(DrawingTest, EnemyIsDrawnWhereItsTickLeftIt) {
  Game& g = game();
  g.Form2.Image2.picture.FillRect(0, 0, 512, 320, kGround);
  CreatureSlot& c = Put(0, 33, 64, 256);
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE("tick " + std::to_string(t));
    Tick();
    EXPECT_EQ(c.Frame, t % 2);
    Picture want(512, 384, 0);
    want.FillRect(0, 0, 512, 320, kGround);
    const int cell_x = 64 * c.Dir + 32 * c.Frame;
    const Picture& sheet = g.Form2.Image3.picture;
    BitBlt(want, c.X, c.Y, 32, 32, sheet, cell_x + 416, 128, SRCAND);
    BitBlt(want, c.X, c.Y, 32, 32, sheet, cell_x, 128, SRCPAINT);
    int wrong = 0;
    for (int y = 192; y < 288; ++y)
      for (int x = 0; x < 160; ++x) wrong += g.Form1.Image1.picture.At(x, y) != want.At(x, y);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace miltea::testing
