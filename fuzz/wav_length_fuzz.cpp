// The WAV length reader over any bytes, each input in a block of its own size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/shared/media_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  auto ms = miltea::WavLengthMs({reinterpret_cast<const char*>(data), size}, &why);
  if (ms && (*ms < 0 || *ms > miltea::kLongestMediaMs)) __builtin_trap();
  if (!ms && why.empty()) __builtin_trap();
  return 0;
}
