// Playing time of the game's sound files, read from their headers and events,
// so that a player knows where the end is without an audio device.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// Longer than this, a sound or tune is damaged: the game's last a few seconds
// to a few minutes. The bound keeps every position a player counts in
// milliseconds far inside an int.
inline constexpr int kLongestMediaMs = 24 * 60 * 60 * 1000;
// A sound or tune file larger than this is refused unread.
inline constexpr std::size_t kMaxMediaFileBytes = std::size_t{32} << 20;

// Both return the length in milliseconds, 0..kLongestMediaMs, or nothing when
// the bytes are not a well-formed file of that kind (the reason goes to *why).
std::optional<int> WavLengthMs(std::string_view bytes, std::string* why);
std::optional<int> MidiLengthMs(std::string_view bytes, std::string* why);

// Reads a whole sound or tune file (a regular file of at most
// kMaxMediaFileBytes); nothing if it cannot be read, with the reason in *why.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* why = nullptr);

}  // namespace miltea
