// A tune rendered once at build time (tools/audio/render_tune.py): the Ogg
// Vorbis file beside the MIDI file it was made from, and the note beside
// that which names the MIDI file by its size and hash. A tune the player
// replaced no longer matches its rendering and is synthesised live instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// A rendering larger than this is refused unread. The largest the build
// makes (music_d.ogg, at Vorbis quality 4) is 1.2 MB; the longest tune the
// game's checks allow, 90 s, would stay under it even at quality 10
// (about 500 kbit/s, 5.6 MB).
inline constexpr std::size_t kMaxRenderingBytes = std::size_t{8} << 20;

// The 64-bit FNV-1a hash the note gives for the MIDI file's bytes.
std::uint64_t Fnv1a64(std::string_view bytes);

// The rendering made from exactly these MIDI bytes, opened as `midi_path`
// and `length_ms` long as the game counts it: "music_a.mid" looks for
// "music_a.ogg" and its note "music_a.ogg.source". Nothing when there is
// none, it was made from another file, or it is not whole (its first and
// last pages are read, and it is at most kMaxRenderingBytes); *why then says
// which.
std::optional<std::string> TuneRenderingFor(const std::string& midi_path, std::string_view midi_bytes,
                                            int length_ms, std::string* why);

}  // namespace miltea
