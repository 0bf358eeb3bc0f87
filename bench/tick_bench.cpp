// How long one tick takes, frame included. The tick's budget is 100 ms; the
// target for this machine is 100 us, so the game idles almost all the time.
#include <benchmark/benchmark.h>

#include "app/simulator.h"
#include "gfx/shift_jis.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

// A full play frame drawn the way every play tick draws it: the room
// background, eleven creatures and the hero through their masks, the hero's
// shots, the hit-point gauge, a line of status text, then presented.
void ComposePlayFrame(Game& g) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, 0, 0, 512, 320, g.Form2.Image2.picture, 0, 0, SRCCOPY);
  for (int slot = 0; slot < kCreatureSlots + 1; ++slot) {
    int x = 16 + slot * 40, y = 96 + (slot % 3) * 64, cell = 32 * (slot % 4);
    BitBlt(screen, x, y, 32, 32, sheet, 416 + cell, 128, SRCAND);
    BitBlt(screen, x, y, 32, 32, sheet, cell, 128, SRCPAINT);
  }
  for (int shot = 0; shot < 6; ++shot) {
    BitBlt(screen, 40 + shot * 70, 60, 16, 16, sheet, 416 + 352, 32, SRCAND);
    BitBlt(screen, 40 + shot * 70, 60, 16, 16, sheet, 352, 32, SRCPAINT);
  }
  BitBlt(screen, 397, 334, 99, 17, sheet, 310, 482, SRCCOPY);
  BitBlt(screen, 399, 336, 40, 13, sheet, 312, 466, SRCCOPY);
  g.Form1.Image1.font.size = 12;
  g.Form1.Image1.TextOut(404, 360, Sjis("ミモ君（６歳）"));
  g.PresentFrame();
}

void BM_PlayFrameComposition(benchmark::State& state) {
  testing::DataDir data;
  Simulator sim(KeyScript{}, 1);
  sim.Tick();  // the boot step makes the back buffer
  for (auto _ : state) ComposePlayFrame(sim.game());
}
BENCHMARK(BM_PlayFrameComposition)->Unit(benchmark::kMicrosecond);

// One whole tick of the main loop in each mode a player spends time in.
void RunTicks(benchmark::State& state, int mode) {
  testing::DataDir data;
  Simulator sim(KeyScript::Parse("1 -\n3 RIGHT\n"), 1);
  sim.Tick();
  sim.Tick();
  Game& g = sim.game();
  if (mode == gmPlay) g.NewGame();
  g.GameMode = mode;
  sim.platform().BeginTick(3);
  for (auto _ : state) {
    if (mode == gmIntro && g.Step >= 120) g.Step = 40;  // stay inside the intro's text frames
    if (mode == gmPlay && g.GameMode != gmPlay) g.GameMode = gmPlay;
    g.Timer1Timer();
  }
}
void BM_IntroTick(benchmark::State& state) { RunTicks(state, gmIntro); }
void BM_PlayTick(benchmark::State& state) { RunTicks(state, gmPlay); }
BENCHMARK(BM_IntroTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayTick)->Unit(benchmark::kMicrosecond);

// The busiest tick there is: the giant fish's fight with all eleven slots in
// use (the fish, six flying fish, four snipers), a projectile flying from
// every slot, the hero throwing light rings at them, and the frame composed.
// The fish is never beaten and the hero never falls.
void BM_BusiestFightTick(benchmark::State& state) {
  testing::DataDir data;
  Simulator sim(KeyScript::Parse("1 -\n2 X\n"), 1);
  sim.Tick();
  Game& g = sim.game();
  g.NewGame();
  g.RoomX = 2;
  g.RoomY = 10;
  g.StoryStage = 10;
  g.SwordNo = 3;
  for (int col = 0; col < 16; ++col) g.TileLayer.Set(2, 10, col, 9, 9);  // a floor to stand on
  g.HeroX = 64;
  g.HeroY = 256;
  g.EnterRoom();
  g.GameMode = gmPlay;
  sim.platform().BeginTick(3);
  double slots_in_use = 0, projectiles = 0;
  for (auto _ : state) {
    g.Creatures[0].HP = 50;
    for (int s = 1; s <= 6; ++s) {
      CreatureSlot& fish = g.Creatures[s];
      if (fish.ShotKind != 0) continue;
      fish.ShotKind = 1;
      fish.ShotLife = 9;
      fish.ShotX = fish.X + 13;
      fish.ShotY = fish.Y + 13;
      fish.ShotDX = fish.Dir == 0 ? -16 : 16;
      fish.ShotDY = 0;
    }
    g.HeroHP = 16;
    g.GameMode = gmPlay;
    g.Timer1Timer();
    for (const CreatureSlot& c : g.Creatures) {
      slots_in_use += c.Kind != 0;
      projectiles += c.ShotKind != 0;
    }
  }
  // Per tick, after it: how full the table was.
  state.counters["slots"] = benchmark::Counter(slots_in_use, benchmark::Counter::kAvgIterations);
  state.counters["shots"] = benchmark::Counter(projectiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusiestFightTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace miltea
