// Collecting keys, the bell, the herb and bread, and spending keys on doors.
#include "hero/play_fixture.h"
#include "hero/play_steps.h"

namespace miltea::testing {
namespace {

using PickUpTest = PlayFixture;

// The lists are compared whole, so the three Stops must come before the Play and in this order.
const std::vector<std::string> kPickUpSound = {"oto6 Stop", "oto5 Stop", "oto3 Stop", "oto4 Play"};
const std::vector<std::string> kKeySound = {"oto6 Stop", "oto5 Stop", "oto3 Stop", "oto2 Play"};

// Is the 32x32 cell at (x, 328) of the strip the sheet's icon at (icon_x, 32)?
bool ShowsIcon(const Game& g, int x, int icon_x) {
  // Every pixel must match, so a partly drawn or shifted icon counts as not shown.
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx)
      if (g.Form1.Image1.picture.At(x + dx, 328 + dy) != g.Form2.Image3.picture.At(icon_x + dx, 32 + dy))
        return false;
  return true;
}

bool IsBlack(const Game& g, int x) {
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx)
      if (g.Form1.Image1.picture.At(x + dx, 328 + dy) != 0) return false;
  return true;
}

// Items[0] to Items[4] hold keys and Items[5] the carried item, which a key must leave alone, as
// the 2 in the second case shows. The third case fills the gap at slot 1 although slot 2 is taken.
// With all five slots full the key still vanishes and sounds, but no slot or icon changes.
TEST_F(PickUpTest, KeysGoIntoTheLowestFreeSlot) {
  using Slots = std::array<std::uint8_t, 6>;
  struct Case {
    Slots before, after;
    int icon_slot;  // -1: no icon drawn
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0},
      {{1, 1, 0, 0, 0, 2}, {1, 1, 1, 0, 0, 2}, 2},
      {{1, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, 1},
      {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, -1},
  };
  for (const Case& c : cases) {
    Start();
    Game& g = game();
    g.Items = c.before;
    Put(0, 25, 224, 256);
    // The strip is blackened first, so an icon found afterwards was drawn by this pick-up.
    g.Form1.Image1.picture.FillRect(0, 320, 512, 384, 0);
    hero::PickUp(g, 0);
    EXPECT_EQ(g.Items, c.after);
    EXPECT_EQ(g.Creatures[0].Kind, 0) << "the key is gone for good";
    EXPECT_EQ(TakeSounds(), kPickUpSound);
    // Key slots sit 32 pixels apart from x 112, so slot 2 is at 176. With icon_slot -1 no k
    // matches, and every slot must be without the icon.
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(ShowsIcon(g, 112 + 32 * k, 128), k == c.icon_slot) << "key slot " << k;
  }
}

// The limit is exclusive: with the hero at (224, 256), an offset of 16 on both axes is a touch,
// while 24 on one axis is a miss even when the other is 0.
TEST_F(PickUpTest, TouchMeansWithin24PixelsBothWays) {
  struct Case {
    int dx, dy;
    bool taken;
  } cases[] = {{16, 16, true}, {-16, -16, true}, {16, -16, true}, {24, 0, false},
               {-24, 0, false}, {0, 24, false},  {0, -24, false}};
  for (const Case& c : cases) {
    Start();
    Put(6, 100, 224 + c.dx, 256 + c.dy);
    // Below full hit points, so that the bread's two points show whether it was taken.
    game().HeroHP = 10;
    hero::PickUp(game(), 6);
    EXPECT_EQ(game().HeroHP, c.taken ? 12 : 10) << c.dx << "," << c.dy;
    EXPECT_EQ(game().Creatures[6].Kind, c.taken ? 0 : 100) << c.dx << "," << c.dy;
  }
}

// From 15 only one point is gained, because 16 is the cap. At 16 nothing is gained, but the
// pick-up sound still plays.
TEST_F(PickUpTest, BreadHealsTwoUpToSixteen) {
  for (auto [before, after] : {std::pair{10, 12}, {14, 16}, {15, 16}, {16, 16}}) {
    Start();
    Put(0, 100, 224, 256);
    game().HeroHP = before;
    hero::PickUp(game(), 0);
    EXPECT_EQ(game().HeroHP, after) << before;
    EXPECT_EQ(TakeSounds(), kPickUpSound);
  }
}

// Items[5] holds 1 for the bell and 2 for the herb. Both are drawn at x 288, so the later one
// replaces the earlier in the slot and on the strip.
TEST_F(PickUpTest, BellAndHerbShareTheCarriedSlot) {
  Start();
  Game& g = game();
  Put(0, 26, 224, 256);
  hero::PickUp(g, 0);
  EXPECT_EQ(g.Items[5], 1);
  EXPECT_TRUE(ShowsIcon(g, 288, 160));
  Put(1, 27, 224, 256);
  hero::PickUp(g, 1);
  EXPECT_EQ(g.Items[5], 2);
  EXPECT_TRUE(ShowsIcon(g, 288, 192)) << "the herb over the bell";
}

// The item's pixel position is matched as a cell: (224, 256) / 32 is (7, 8). Entries 3 and 4
// differ in room or row, so the bell clears entry 9. Entry 12 has the same cell but keeps its 1,
// because the search ends at the first match.
TEST_F(PickUpTest, OnlyTheFirstRegistryEntryAtTheItemsCellIsMarked) {
  Start();
  Game& g = game();
  auto entry = [&](int j, int room_x, int room_y, int col, int row) {
    g.SpecialTiles[j] = SpecialTile{static_cast<std::uint8_t>(room_x), static_cast<std::uint8_t>(room_y),
                                    static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
    g.SpecialState[j] = 1;
  };
  entry(3, kRoomX + 1, kRoomY, 7, 8);  // another room
  entry(4, kRoomX, kRoomY, 7, 7);      // another cell
  entry(9, kRoomX, kRoomY, 7, 8);
  entry(12, kRoomX, kRoomY, 7, 8);
  entry(15, kRoomX, kRoomY, 8, 8);
  Put(0, 26, 224, 256);   // the bell at (7, 8)
  Put(1, 100, 256, 256);  // bread at (8, 8): bread has no entry to mark
  hero::PickUp(g, 0);
  hero::PickUp(g, 1);
  for (int j : {3, 4, 12, 15}) EXPECT_EQ(g.SpecialState[j], 1) << j;
  EXPECT_EQ(g.SpecialState[9], 0);
}

TEST_F(PickUpTest, ItemsTouchingTheHeroAreAllCollectedInSlotOrder) {
  // Mid-jump, the bell in slot 1 and the herb in slot 3: the herb is taken last.
  for (bool herb_last : {true, false}) {
    Start({"Z", "Z"});
    // At y 224 the items are 32 pixels above the standing hero, out of touch until the jump lifts
    // him. The item in the higher slot is taken last and so is the one left in Items[5].
    Put(herb_last ? 1 : 3, 26, 224, 224);
    Put(herb_last ? 3 : 1, 27, 224, 224);
    Ticks(2);
    EXPECT_EQ(game().HeroY, 224);
    EXPECT_EQ(game().Creatures[1].Kind, 0);
    EXPECT_EQ(game().Creatures[3].Kind, 0);
    EXPECT_EQ(game().Items[5], herb_last ? 2 : 1);
  }
}

// The hero at x 224 fills column 7, so his first 8-pixel step right would enter the door at column
// 8. That tick spends the key in slot 1, opens the door and leaves him at 224; the next tick takes
// him to 232.
TEST_F(PickUpTest, KeyIsSpentFromTheHighestSlotOnTheFirstPush) {
  Start({"RIGHT", "RIGHT"});
  Game& g = game();
  Tile(8, 8, kBlueDoor);
  g.Items = {1, 1, 0, 0, 0, 0};
  // Setting Items directly draws nothing, so both key icons are copied in by hand for the erasing
  // to be visible.
  BitBlt(g.Form1.Image1.picture, 112, 328, 32, 32, g.Form2.Image3.picture, 128, 32, SRCCOPY);
  BitBlt(g.Form1.Image1.picture, 144, 328, 32, 32, g.Form2.Image3.picture, 128, 32, SRCCOPY);
  g.SpecialTiles[40] = SpecialTile{kRoomX, kRoomY, 8, 8};
  g.SpecialState[40] = 1;
  std::string line = Tick();
  EXPECT_EQ(g.HeroX, 224);
  EXPECT_EQ(g.Items, (std::array<std::uint8_t, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Sounds(line), kKeySound);
  EXPECT_TRUE(ShowsIcon(g, 112, 128));
  EXPECT_TRUE(IsBlack(g, 144)) << "the spent key's icon is erased";
  EXPECT_EQ(g.TileLayer.At(kRoomX, kRoomY, 8, 8), 1) << "the door opened in the same tick";
  EXPECT_EQ(g.SpecialState[40], 0);
  Tick();
  EXPECT_EQ(g.HeroX, 232) << "and he walks on";
  EXPECT_EQ(g.Items[0], 1) << "one key for one door";

  // The next key collected takes the slot that was spent.
  Put(0, 25, 224, 256);
  hero::PickUp(g, 0);
  EXPECT_EQ(g.Items[1], 1);
}

// Going left, the first step to 216 already stands in column 6 (x 192 to 223) and spends nothing.
// The door is noticed on the second step, which is undone to 216 as the key goes. The key is in
// slot 3, so lower slots may be empty.
TEST_F(PickUpTest, WalkingLeftOpensTheDoorInTheColumnHeStandsIn) {
  Start({"LEFT", "LEFT", "LEFT"});
  Tile(6, 8, 227);  // green
  game().Items[3] = 1;
  Tick();  // 8 pixels into the door's column
  EXPECT_EQ(game().Items[3], 1);
  Tick();  // pushed back, the key spent
  EXPECT_EQ(game().HeroX, 216);
  EXPECT_EQ(game().Items[3], 0);
  EXPECT_EQ(game().TileLayer.At(kRoomX, kRoomY, 6, 8), 71);
  Tick();
  EXPECT_EQ(game().HeroX, 208);
}

// The same approach as with a key: he gets to 216 and is held there, with no sound and no change
// to Items.
TEST_F(PickUpTest, WithoutAKeyTheDoorJustBlocks) {
  Start({"LEFT", "LEFT"});
  Tile(6, 8, kBlueDoor);
  Tick();  // into the door's column
  std::string line = Tick();
  EXPECT_EQ(game().HeroX, 216);
  EXPECT_TRUE(Sounds(line).empty());
  EXPECT_EQ(game().Items, (std::array<std::uint8_t, 6>{}));
}

}  // namespace
}  // namespace miltea::testing
