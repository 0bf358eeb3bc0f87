// The ending: a fixed script run one tick at a time after the cloud girl has
// fallen. TileCol counts its ticks and jumps at the scene changes; six
// messages interrupt it (each dismissed message hands back to this mode), the
// ending's tune starts with the first scene change, and after the last walk
// the final screen stays until the player leaves (a key or the window closed
// ends the program: endings/ending.h). The script never waits
// on a tune: without sound it runs exactly the same.
#include "endings/ending.h"

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"
#include "story/message_numbers.h"

namespace miltea {

namespace {

// The ticks at which the script moves on by itself.
constexpr std::int32_t kFirstSceneChange = 25;  // the tune starts; from here on the hero has no sword
constexpr std::int32_t kLastScene = 230;        // TileCol stops here; the tune stops looping
constexpr std::int32_t kHeroTextX = 256;        // the words appear once the hero has passed it
constexpr std::int32_t kOffLeftEdge = -64;

void Place(Game& g, int slot, std::int32_t kind, std::int32_t x, std::int32_t y) {
  CreatureSlot& c = g.Creatures[slot];
  c.Kind = kind;
  c.X = x;
  c.Y = y;
}

void NewScene(Game& g, std::int32_t room_x, std::int32_t room_y) {
  g.RoomX = room_x;
  g.RoomY = room_y;
  g.EnterRoom();
}

// The room where the journey began, with the two small ones beside the hero.
void HomeScene(Game& g) {
  NewScene(g, 0, 0);
  Place(g, 0, 22, 352, 256);
  Place(g, 1, 15, 384, 256);
  g.HeroX = 288;
  g.HeroY = 256;
}

// The girl in slot 2 walks left, one step and one picture a tick.
void GirlWalks(Game& g) {
  CreatureSlot& girl = g.Creatures[2];
  girl.Frame = 1 - girl.Frame;
  girl.Kind = girl.Frame + 3;
  girl.X -= 4;
}

void ShowMessage(Game& g, std::int32_t message) {
  g.MsgNo = message;
  g.Step = 0;
  g.Cur = 0;
  g.ShowDialogue();
}

// The last walk: the hero and the girl leave to the left; once he has passed
// the middle, "THE END" and our credit stand in the strip.
void FinalWalk(Game& g) {
  CreatureSlot& girl = g.Creatures[0];
  if (girl.X <= kOffLeftEdge) return;
  g.WalkFrame = 1 - g.WalkFrame;
  g.HeroX -= 4;
  girl.X -= 4;
  girl.Frame = 1 - girl.Frame;
  girl.Kind = girl.Frame + 3;
  if (g.HeroX >= kHeroTextX) return;
  g.Form1.bgm4->Notify(false);
  Canvas& screen = g.Form1.Image1;
  screen.font.color = clFuchsia;
  screen.font.size = 24;
  screen.TextOut(80, 340, Sjis(g.words().the_end));
  screen.font.color = clWhite;
  screen.font.size = 14;
  screen.TextOut(290, 350, Sjis(g.words().credit));
}

// The room, the figures and the hero: with his sword until the first scene
// change, without it after. The finished play area is kept as the picture
// for the next message.
void DrawEndingFrame(Game& g) {
  Picture& screen = g.Form1.Image1.picture;
  BitBlt(screen, 0, 0, 512, 320, g.Form2.Image2.picture, 0, 0, SRCCOPY);
  for (int slot = 0; slot < kCreatureSlots; ++slot) {
    if (g.Creatures[slot].Kind <= 0) continue;
    g.Cur = slot;
    g.DrawCreature();
  }
  using namespace character_cells;
  const int facing_step = kHeroWalkLeft0.x - kHeroWalkRight0.x, frame_step = kHeroWalkRight1.x - kHeroWalkRight0.x;
  const int f = facing_step * g.Facing + frame_step * g.WalkFrame;
  const bool with_sword = g.TileCol <= kFirstSceneChange;
  const SheetCell& first = with_sword ? kHeroSwordRight0 : kHeroWalkRight0;
  const int mask_x = first.mask_x + f;
  const int colour_x = first.x + f;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, g.HeroX, g.HeroY, first.w, first.h, sheet, mask_x, first.mask_y, SRCAND);
  BitBlt(screen, g.HeroX, g.HeroY, first.w, first.h, sheet, colour_x, first.y, SRCPAINT);
  BitBlt(g.Form2.Image1.picture, 0, 0, 512, 320, screen, 0, 0, SRCCOPY);
  g.PresentFrame();
}

}  // namespace

void Game::PlayEnding() {
  const std::int32_t c = TileCol;
  auto& slots = Creatures;

  if (c == 13) {
    TileCol = 14;
    ShowMessage(*this, messages::kFirstEnding);
    return;
  } else if (c == kFirstSceneChange) {
    HomeScene(*this);
    TileCol = 26;
    Form1.bgm4->Play();
    Form1.bgm4->Notify(true);
    ClearStrip();
  } else if (c == 35) {
    TileCol = 36;
    ShowMessage(*this, 37);
    return;
  } else if (c == 45) {  // サナ and シロ; the hero stands below the room, out of sight
    NewScene(*this, 3, 1);
    Place(*this, 0, 1, 256, 224);
    Place(*this, 1, 20, 352, 224);
    slots[2].Kind = 0;
    HeroX = 288;
    HeroY = 512;
    TileCol = 46;
  } else if (c == 55) {
    TileCol = 56;
    ShowMessage(*this, 38);
    return;
  } else if (c == 65) {
    HomeScene(*this);
    TileCol = 66;
  } else if (c == 75) {  // the girl comes in from the right
    CreatureSlot& girl = slots[2];
    girl.Kind = 2;
    girl.X = 512;
    girl.Y = 256;
    girl.Frame = 0;
    TileCol = 76;
    ShowMessage(*this, 39);
    return;
  } else if (c >= 76 && c <= 120) {
    TileCol = c + 1;
    GirlWalks(*this);
  } else if (c == 126) {
    TileCol = 127;
    ShowMessage(*this, 40);
    return;
  } else if (c >= 131 && c <= 150) {  // both walk left
    GirlWalks(*this);
    WalkFrame = 1 - WalkFrame;
    HeroX -= 4;
    Facing = 1;
    TileCol = c + 1;
  } else if (c >= 151 && c <= 161) {  // and up, out of the room
    GirlWalks(*this);
    HeroY -= 4;
    TileCol = c + 1;
  } else if (c >= 162 && c <= 183) {
    TileCol = c + 1;
    HeroY -= 4;
    slots[2].Y -= 4;
  } else if (c >= 184 && c <= 193) {  // the hero waits beyond the right edge
    TileCol = c + 1;
    slots[2].Y -= 4;
    HeroX = 512;
    HeroY = 256;
  } else if (c >= 194 && c <= 203) {
    TileCol = c + 1;
    slots[2].Kind = 0;
  } else if (c == 204) {  // the castle
    NewScene(*this, 2, 1);
    Place(*this, 0, 17, 416, 160);
    Place(*this, 1, 13, 320, 192);
    TileCol = 205;
  } else if (c == 215) {
    TileCol = 216;
    ShowMessage(*this, 41);
    return;
  } else if (c == 225) {  // the last walk begins off the right edge
    NewScene(*this, 0, 1);
    TileCol = 226;
    Place(*this, 0, 3, 560, 256);
    slots[1].Kind = 0;
    slots[2].Kind = 0;
  } else if (c >= kLastScene) {
    TileCol = kLastScene;
    FinalWalk(*this);
  } else {
    TileCol = c + 1;  // the quiet ticks between the scenes
  }
  DrawEndingFrame(*this);
}

bool EndingIsOver(const Game& g) {
  return g.GameMode == gmEnding && g.TileCol >= kLastScene && g.Creatures[0].X <= kOffLeftEdge;
}

}  // namespace miltea
