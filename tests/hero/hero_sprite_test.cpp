// The hero's picture for each state: which cell of the sheet, and where.
#include "hero/play_fixture.h"
#include "hero/play_steps.h"

namespace miltea::testing {
namespace {

using HeroSpriteTest = PlayFixture;

// Each expected pixel is rebuilt as the ground ANDed with the mask, then ORed with the cell. The
// mask lies 416 pixels right of its cell, so the cell at 32 has its mask at 448.
TEST_F(HeroSpriteTest, PictureByStateIsDrawnThroughItsMask) {
  // A walking cell is 64 * facing + 32 * walk_frame, plus 128 with any sword: left, frame 1, sword
  // 3 gives 224. Climbing starts at 256 and ignores the sword; a thrust ignores the walk frame.
  // The left thrust is 46 wide and shifted by -14, so its right edge stays at HeroX + 32.
  struct Case {
    const char* what;
    int swing, facing, sword, walk_frame;
    int cell_x, width, at_dx;
  } cases[] = {
      {"thrust right", 1, 0, 2, 1, 320, 46, 0},
      {"thrust left", 1, 1, 1, 0, 366, 46, -14},
      {"climbing", 0, 2, 3, 1, 288, 32, 0},
      {"climbing, no sword", 0, 2, 0, 0, 256, 32, 0},
      {"walking right", 0, 0, 0, 1, 32, 32, 0},
      {"walking left", 0, 1, 0, 0, 64, 32, 0},
      {"walking right with a sword", 0, 0, 1, 0, 128, 32, 0},
      {"walking left with a sword", 0, 1, 3, 1, 224, 32, 0},
  };
  constexpr Pixel kGround = 0x00336699;
  for (const Case& c : cases) {
    Start();
    Game& g = game();
    g.HeroX = 200;
    g.HeroY = 100;
    g.SwordSwing = c.swing;
    g.Facing = c.facing;
    g.SwordNo = c.sword;
    g.WalkFrame = c.walk_frame;
    Picture& screen = g.Form1.Image1.picture;
    screen.FillRect(0, 0, 512, 320, kGround);
    hero::DrawHero(g);
    const Picture& sheet = g.Form2.Image3.picture;
    // Mismatches are counted so that a bad picture gives one failure per case, not one per pixel.
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < c.width; ++x) {
        Pixel mask = sheet.At(c.cell_x + 416 + x, y);
        Pixel want = (kGround & mask) | sheet.At(c.cell_x + x, y);
        wrong += screen.At(200 + c.at_dx + x, 100 + y) != want;
      }
    EXPECT_EQ(wrong, 0) << c.what;
    // Nothing beside the cell.
    EXPECT_EQ(screen.At(200 + c.at_dx - 1, 110), kGround) << c.what;
    EXPECT_EQ(screen.At(200 + c.at_dx + c.width, 110), kGround) << c.what;
  }
}

}  // namespace
}  // namespace miltea::testing
