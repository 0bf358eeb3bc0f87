// One frame of play: the keys move the hero, every creature slot takes its
// turn, the sword swings, hits and pick-ups are settled, the frame is drawn and
// shown, and then death, story triggers and the pause key are looked at.
// Crossing an edge, a doorway and a talk end the tick at once.
#include "creatures/bosses/boss_health_bar.h"
#include "creatures/kinds.h"
#include "hero/play_steps.h"
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "story/pickup_notice.h"

namespace miltea {

namespace {

// The class operation of each creature slot, then that slot's projectile.
void RunCreatureSlots(Game& g) {
  for (int k = 0; k < kCreatureSlots; ++k) {
    g.Cur = k;
    std::int32_t kind = g.Creatures[k].Kind;
    if (kinds::IsCharacter(kind)) g.DrawCreature();
    else if (kinds::IsItem(kind)) g.DrawCreatureExtra();
    else if (kind >= kinds::kEmpty && kind <= kinds::kLastCreature) g.UpdateCreature();  // empty slots too
    g.UpdateShot();
  }
}

// Space pauses. The strip is saved and "PAUSE" written only on a fresh press:
// with Space held, the pause wait resumes with the latch set, and this tick
// pauses again without touching the strip.
void TestPauseKey(Game& g) {
  if (!controls::Pause(g)) {
    g.PauseLatch = 0;
    return;
  }
  g.Form1.oto1->Play();
  g.GameMode = gmPaused;
  if (g.PauseLatch != 0) return;
  Canvas& screen = g.Form1.Image1;
  BitBlt(g.Form2.Image1.picture, 0, 320, 512, 64, screen.picture, 0, 320, SRCCOPY);
  screen.Rectangle(0, 320, 512, 384);
  screen.font.color = clAqua;
  screen.font.size = 24;
  screen.TextOut(204, 330, Sjis(g.words().pause));
  g.PresentFrame();
  g.PauseLatch = 1;
}

}  // namespace

namespace hero {

void TestStoryCell(Game& g, std::int32_t col, std::int32_t row, std::int32_t straddles_columns) {
  if (g.SpawnLayer.At(g.RoomX, g.RoomY, col, row) != 255 || straddles_columns != 0) return;
  g.Step = col;
  g.Cursor = row;
  g.CheckStoryEvent();
}

}  // namespace hero

void Game::PlayTick() {
  MusicSwitched = 0;
  if (hero::MoveHero(*this)) return;
  // The creature operations and the game over use Step and the scratch
  // values for their own ends; the story trigger test at the end of the tick
  // needs the hero's tile as it stands now.
  const std::int32_t hero_col = Step;
  const std::int32_t hero_row = Cursor;
  const std::int32_t hero_straddles_columns = ScratchA;

  BitBlt(Form1.Image1.picture, 0, 0, 512, 320, Form2.Image2.picture, 0, 0, SRCCOPY);
  RunCreatureSlots(*this);

  hero::SwingSwordAndFlyShots(*this);

  std::int32_t picked = kinds::kEmpty;  // the first item picked up this tick
  for (int i = 0; i < kCreatureSlots; ++i) {
    if (const std::int32_t kind = hero::PickUp(*this, i); picked == kinds::kEmpty) picked = kind;
    hero::TestHits(*this, i);
  }
  if (HurtTimer > 0) HurtTimer -= 1;

  hero::DrawHero(*this);
  DrawHitPointBar();
  if (PlayerAssists.boss_health) bosses::DrawBossHealthBar(*this);
  PresentFrame();

  if (HeroHP == 0) GameOver();

  hero::TestStoryCell(*this, hero_col, hero_row, hero_straddles_columns);

  TestPauseKey(*this);

  // The pick-up notices assist, once the tick is over and only in play: a
  // game over, a story scene or the pause that came in this tick goes first.
  if (PlayerAssists.pickup_notices && picked != kinds::kEmpty && GameMode == gmPlay)
    story::ShowPickUpNotice(*this, picked);
}

}  // namespace miltea
