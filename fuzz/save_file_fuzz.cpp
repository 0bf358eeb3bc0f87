// The save file reader with its checks, then a load and about 100 ticks of
// play over the test world. The first 239 bytes are the save; each byte after
// them is the keys of one tick (bit 0 Left, 1 Right, 2 Up, 3 Down, 4 Z, 5 X,
// 6 Space), and a fixed walk-and-jump when there are none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/simulator.h"
#include "platform/keys.h"
#include "save/read_save_file.h"
#include "scratch_data.h"

using namespace miltea;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Simulator& sim = fuzz::ScratchSimulator(MILTEA_TEST_WORLD);
  Game& g = sim.game();
  HeadlessPlatform& platform = sim.platform();
  fuzz::WriteFile("wbn0.usr", data, size);

  // Doors closed and items back, whatever the last input did: the world as
  // the map reader made it, kept from the first input rather than read again
  // (reading the map each time would be half of every run).
  struct World {
    WorldLayer tiles, spawns;
    std::array<std::uint8_t, kSpecialTiles> state;
    std::array<SpecialTile, kSpecialTiles> special;
  };
  static const World world = [&g] {
    g.GameMode = gmGameOver;
    g.LoadMap();
    return World{g.TileLayer, g.SpawnLayer, g.SpecialState, g.SpecialTiles};
  }();
  g.TileLayer = world.tiles;
  g.SpawnLayer = world.spawns;
  g.SpecialState = world.state;
  g.SpecialTiles = world.special;
  SaveRecord record{};
  const bool sound = ReadSaveFile(g, 0, &record, nullptr) == SaveFileState::kSound;
  g.GameMode = sound ? gmPlay : gmIntro;  // a refused file is turned gray in the file menu
  g.Cursor = 0;
  g.LoadGame();
  if (!sound) return 0;

  static const int kBits[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE};
  const std::size_t extra = size > kSaveRecordBytes ? size - kSaveRecordBytes : 0;
  for (int tick = 0; tick < 100; ++tick) {
    std::uint8_t bits = extra > 0 ? data[kSaveRecordBytes + tick % extra] : (tick % 7 == 0 ? 0x12 : 0x02);
    HeldKeys keys;
    for (int b = 0; b < 7; ++b)
      if (bits & (1 << b)) keys.virtual_keys.push_back(kBits[b]);
    platform.BetweenTicks(100);
    platform.BeginTick(keys);
    g.Timer1Timer();
    platform.TakeSoundLog();
  }
  return 0;
}
