// The MIDI length reader (and what it reads for live play) over any bytes, each input in a block of its own size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/shared/media_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  auto ms = miltea::MidiLengthMs({reinterpret_cast<const char*>(data), size}, &why);
  if (ms && (*ms < 0 || *ms > miltea::kLongestMediaMs)) __builtin_trap();
  if (!ms && why.empty()) __builtin_trap();
  // What it reads for live play agrees with the length, and every tune it
  // times is either synthesised or refused with a reason.
  auto tune = miltea::ReadMidiTune({reinterpret_cast<const char*>(data), size}, nullptr);
  if (tune.has_value() != ms.has_value() || (tune && tune->length_ms != *ms)) __builtin_trap();
  if (tune && tune->notes > tune->events) __builtin_trap();
  if (tune && WhyNotSynthesisedLive(*tune).empty() && (tune->length_ms == 0 || tune->tracks == 0)) __builtin_trap();
  // The build's tools read the same events through a visitor: one call an
  // event counted, each inside the file, the reading itself unchanged.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::uint64_t seen = 0;
  auto walked = miltea::ReadMidiTune(bytes, nullptr, [&](const miltea::MidiEvent& e) {
    ++seen;
    if (e.data.data() < bytes.data() || e.data.data() + e.data.size() > bytes.data() + bytes.size()) __builtin_trap();
    if (e.track < 0 || (tune && e.track >= tune->tracks)) __builtin_trap();
  });
  if (walked.has_value() != tune.has_value() || (walked && (walked->length_ms != tune->length_ms || seen != tune->events)))
    __builtin_trap();
  if (tune && tune->unread_bytes > size) __builtin_trap();
  return 0;
}
