// What an Ogg Vorbis file's own pages say of it, read from its first page and
// its last alone, without decoding: a rendering the game is about to hand to
// the decoder is checked this way first. (Given a damaged file, a cut-off one
// or one of gigabytes, libvorbisfile reads through all of it looking for a
// page, on the game's thread, for minutes.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// The number of frames the stream plays: the granule position of its last
// page. Nothing, with the reason, unless the file begins with a whole first
// page of a Vorbis stream and ends with a whole last page of the same stream,
// each with its checksum right.
std::optional<std::int64_t> OggVorbisFrames(std::string_view bytes, std::string* why);

}  // namespace miltea
