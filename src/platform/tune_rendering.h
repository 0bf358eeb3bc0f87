// A tune rendered once at build time (tools/audio/render_tune.py): the Ogg
// Vorbis file beside the MIDI file it was made from, and the note beside
// that which names the MIDI file by its size and hash. A tune the player
// replaced no longer matches its rendering and is synthesised live instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// The 64-bit FNV-1a hash the note gives for the MIDI file's bytes.
std::uint64_t Fnv1a64(std::string_view bytes);

// The rendering made from exactly these MIDI bytes, opened as `midi_path`
// and `length_ms` long as the game counts it: "music_a.mid" looks for
// "music_a.ogg" and its note "music_a.ogg.source". Nothing when there is
// none or it was made from another file; *why then says which.
std::optional<std::string> TuneRenderingFor(const std::string& midi_path, std::string_view midi_bytes,
                                            int length_ms, std::string* why);

}  // namespace miltea
