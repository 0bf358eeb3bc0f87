// The world map reader with the registry it builds: any bytes as map.mpr,
// read at start-up and again as after a game over, every registry entry's
// type code looked up, a save record of it checked, and a room the input picks entered.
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
  for (std::int32_t mode : {gmBoot, gmGameOver}) {
    g.GameMode = mode;
    try {
      g.LoadMap();
    } catch (const StartupError&) {
      // refused at start-up, as it should be; the reload still runs
    }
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
  return 0;
}
