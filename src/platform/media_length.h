// Playing time of the game's sound files, read from their headers and events,
// so that a player knows where the end is without an audio device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// Both return the length in milliseconds, or nothing when the bytes are not a
// well-formed file of that kind (the reason goes to *why).
std::optional<int> WavLengthMs(std::string_view bytes, std::string* why);
std::optional<int> MidiLengthMs(std::string_view bytes, std::string* why);

// Reads a whole file; nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace miltea
