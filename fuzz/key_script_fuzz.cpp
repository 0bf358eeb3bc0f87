// The simulator's key-file parser over any text: parsed, then asked for the
// keys of ticks around every change. A refusal must name its line in one line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/shared/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    miltea::KeyScript script = miltea::KeyScript::Parse(text);
    for (std::int64_t tick : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{2},
                              std::int64_t{1} << 40, INT64_MAX})
      (void)script.At(tick).Holds(miltea::VK_Z);
  } catch (const miltea::KeyScriptError& e) {
    std::string what = e.what();
    if (what.rfind("line ", 0) != 0 || what.find('\n') != std::string::npos) __builtin_trap();
    for (char c : what)
      if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();  // raw bytes echoed
  }
  return 0;
}
