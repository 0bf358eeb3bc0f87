// The message file reader: any bytes as kaiwa.ptx, read as at start-up, then
// one message, chosen by the input's first byte, shown page by page through
// the dialogue display.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/simulator.h"
#include "scratch_data.h"

using namespace miltea;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game& g = fuzz::ScratchSimulator().game();
  fuzz::WriteFile("kaiwa.ptx", data, size);
  for (auto& message : g.Messages) message.fill("");
  try {
    g.ReadMessages();
  } catch (const StartupError&) {
    return 0;
  }
  g.MsgNo = size > 0 ? data[0] % (kMessages + 2) - 1 : 0;  // -1 and 51 as well: outside the table
  g.Cur = 0;
  g.HeroY = size > 1 && (data[1] & 1) ? 100 : 200;
  g.ShowDialogue();
  for (int page = 0; page < 60 && g.TileRow == 1; ++page) {
    g.ClearPanel();
    g.ShowDialogue();
  }
  fuzz::ForgetSounds();
  return 0;
}
