// The world map reader with the registry it builds: any bytes as map.mpr,
// read at start-up (and, when refused there, as after a game over), every
// registry entry's type code looked up, a save record of it checked, and a
// room the input picks entered.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/simulator.h"
#include "save/save_record.h"
#include "scratch_data.h"

using namespace miltea;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game& g = fuzz::ScratchSimulator().game();
  fuzz::WriteFile("map.mpr", data, size);
  // The world as a fresh game has it, so an input does the same whatever
  // came before it (a short map leaves the cells after its end as they were).
  g.TileLayer.Clear();
  g.SpawnLayer.Clear();
  g.GameMode = gmBoot;
  try {
    g.LoadMap();
  } catch (const StartupError&) {
    // Refused at start-up, as it should be. The reload after a game over
    // keeps what it can of the same bytes; a map the start took would only
    // be read the same way again.
    g.GameMode = gmGameOver;
    g.LoadMap();
  }
  for (int i = 0; i < kSpecialTiles; ++i) (void)RegisteredTypeCode(g, i);
  SaveRecord record = EncodeSaveRecord(g);
  (void)CheckSaveRecord(g, record, nullptr);
  // One room, chosen by the input: entering all 91 every time would make
  // each run a hundred times slower for little more reach.
  std::uint32_t pick = 2166136261u;
  for (std::size_t i = 0; i < size; i += 97) pick = (pick ^ data[i]) * 16777619u;
  g.RoomX = static_cast<int>(pick % 91) % 7;
  g.RoomY = static_cast<int>(pick % 91) / 7;
  g.EnterRoom();
  fuzz::ForgetSounds();
  return 0;
}
