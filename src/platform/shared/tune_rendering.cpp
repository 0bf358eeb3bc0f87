/*
 * Finds the Ogg file beside a MIDI file and accepts it only when its note and its own frame count
 * both agree with the tune. The checks go from cheap to costly: the path, the note, then the Ogg
 * bytes. The first one that fails ends the search and leaves its reason in *why, if the caller
 * gave one.
 */
#include "platform/shared/tune_rendering.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "platform/shared/media_length.h"
#include "platform/files.h"
#include "platform/shared/ogg_pages.h"

namespace miltea {

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ULL;
  return h;
}

std::optional<std::string> TuneRenderingFor(const std::string& midi_path, std::string_view midi_bytes,
                                            int length_ms, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  const std::size_t dot = midi_path.rfind('.');
  const std::size_t slash = midi_path.rfind('/');
  // In "songs.d/tune" the last dot belongs to the folder, so the file has no extension to swap.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fail("no rendering for it");
  const std::string rendering = midi_path.substr(0, dot) + ".ogg";
  const std::string midi_name = slash == std::string::npos ? midi_path : midi_path.substr(slash + 1);
  std::string reason;
  auto note = ReadWholeFile(rendering + ".source", &reason);
  if (!note) return fail("no rendering for it (" + reason + ")");
  if (note->size() > 4096) return fail("the rendering's note is damaged");

  // Both start false, so a note that lacks either line is refused; if a line is repeated, the last
  // one decides.
  bool same_midi = false, same_length = false;
  long long frames = -1;
  std::istringstream lines(*note);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "midi") {
      std::string name, hash;
      std::uint64_t size = 0;
      words >> name >> size >> hash;
      char expected[17];
      std::snprintf(expected, sizeof expected, "%016" PRIx64, Fnv1a64(midi_bytes));
      // The stream tests false once a field is missing or is not a number, so a line cut short
      // does not match.
      same_midi = words && name == midi_name && size == midi_bytes.size() && hash == expected;
    } else if (key == "length") {
      long long ms = -1;
      std::string unit;
      words >> ms >> unit >> frames;
      same_length = words && ms == length_ms;
    }
  }
  if (!same_midi) return fail("the rendering was made from another " + midi_name);
  if (!same_length) return fail("the rendering is not as long as the tune");
  auto ogg = ReadBoundedFile(rendering, kMaxRenderingBytes, &reason);
  if (!ogg) return fail("the rendering cannot be read (" + reason + ")");
  auto played = OggVorbisFrames(*ogg, &reason);
  if (!played) return fail("the rendering is damaged: " + reason);
  // Even with the right MIDI file, an Ogg file whose frame count differs from its note's is
  // refused.
  if (*played != frames) return fail("the rendering is not as long as the tune");
  return rendering;
}

}  // namespace miltea
