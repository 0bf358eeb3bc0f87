// The world map reader with the registry it builds: any bytes as map.mpr,
// read at start-up and again as after a game over, then each room entered
// and every registry entry's type code looked up.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/simulator.h"
#include "save/save_record.h"
#include "scratch_data.h"

using namespace miltea;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<Simulator> sim = [] {
    fuzz::EnterScratchDataFolder();
    fuzz::SilenceWarnings();
    return std::make_unique<Simulator>(KeyScript{}, 1);
  }();
  Game& g = sim->game();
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
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 7; ++x) {
      g.RoomX = x;
      g.RoomY = y;
      g.EnterRoom();
    }
  return 0;
}
