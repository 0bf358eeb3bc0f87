#include "platform/shared/tune_rendering.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <algorithm>
#include <filesystem>

#include "platform/shared/media_length.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

// The number of frames an Ogg Vorbis file plays: the granule position of its
// last page.
std::int64_t OggFrames(const std::string& bytes) {
  std::size_t at = bytes.rfind("OggS");
  if (at == std::string::npos || at + 14 > bytes.size()) return -1;
  std::int64_t granule = 0;
  for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<unsigned char>(bytes[at + 6 + i]);
  return granule;
}

// The renderings the build made play exactly as long as the game counts their
// tunes, to the frame at 44100 Hz: the loop closes where the tune ends.
TEST(TuneRenderingTest, TheBuiltRenderingsLastExactlyAsLongAsTheirTunes) {
  const std::string data = MILTEA_DATA_DIR;
  if (!std::filesystem::exists(data + "/music_a.ogg")) GTEST_SKIP() << "the build rendered no tunes";
  for (const char* tune : {"music_a", "music_b", "music_c", "music_d"}) {
    const std::string midi_path = data + "/" + tune + ".mid";
    auto midi = ReadWholeFile(midi_path);
    ASSERT_TRUE(midi) << midi_path;
    auto length = MidiLengthMs(*midi, nullptr);
    ASSERT_TRUE(length);
    std::string why;
    auto rendering = TuneRenderingFor(midi_path, *midi, *length, &why);
    ASSERT_TRUE(rendering) << tune << ": " << why;
    auto ogg = ReadWholeFile(*rendering);
    ASSERT_TRUE(ogg);
    EXPECT_EQ(OggFrames(*ogg), std::int64_t{*length} * 44100 / 1000) << tune;
  }
}

// One Ogg page of stream 7 (its checksum right unless `damage`).
std::string OggPage(int flags, std::uint64_t granule, std::uint32_t sequence, const std::string& body,
                    bool damage = false) {
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(flags);
  for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xFF);
  for (std::uint32_t v : {7u, sequence, 0u})
    for (int i = 0; i < 4; ++i) page += static_cast<char>((v >> (8 * i)) & 0xFF);
  std::string lacing;
  std::size_t left = body.size();
  do {
    const std::size_t n = std::min<std::size_t>(left, 255);
    lacing += static_cast<char>(n);
    left -= n;
    if (n < 255) break;
  } while (true);
  page += static_cast<char>(lacing.size());
  page += lacing + body;
  std::uint32_t crc = 0;
  for (unsigned char c : page) {
    crc ^= std::uint32_t{c} << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  if (damage) crc ^= 1;
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  return page;
}

// The pages a rendering of FRAMES frames begins and ends with, and one between.
std::string OggOf(std::uint64_t frames) {
  return OggPage(0x02, 0, 0, std::string("\x01vorbis", 7) + std::string(23, '\x01')) +
         OggPage(0x00, frames / 2, 1, std::string(3000, 'a')) + OggPage(0x04, frames, 2, std::string(40, 'z'));
}

// A rendering stands in for its tune only while the MIDI file is the one it
// was made from; anything else plays the tune live, with the reason.
TEST(TuneRenderingTest, ARenderingIsTakenOnlyForTheVeryFileItWasMadeFrom) {
  testing::DataDir dir;
  const std::string midi = testing::OneNoteMidi(1500);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, Fnv1a64(midi));
  const std::string note = "# a comment\nmidi tune.mid " + std::to_string(midi.size()) + " " + hash +
                           "\nlength 1500 ms 66150 frames\n";
  struct Case {
    const char* what;
    std::string midi_bytes, note, ogg;
    int length_ms;
    const char* why;  // "" when the rendering is taken
  } cases[] = {
      {"the same file", midi, note, OggOf(66150), 1500, ""},
      {"a replaced file of the same size", std::string(midi).replace(30, 1, "\x7f"), note, "OggS", 1500,
       "made from another tune.mid"},
      {"a longer file", midi + "x", note, "OggS", 1500, "made from another tune.mid"},
      {"a note for another file name", midi, std::string(note).replace(note.find("tune.mid"), 4, "song"), "OggS",
       1500, "made from another"},
      {"another length", midi, note, "OggS", 1499, "not as long"},
      {"no note", midi, "", "OggS", 1500, "no rendering"},
      {"no rendering beside the note", midi, note, "", 1500, "cannot be read"},
      {"a rendering that is not Ogg", midi, note, "RIFF", 1500, "not an Ogg file"},
      // Damaged renderings are refused from their first and last pages, before
      // the decoder would read through all of them.
      {"an empty rendering", midi, note, "", 1500, "not an Ogg file"},
      {"a first page that is not a Vorbis stream's", midi, note,
       OggPage(0x02, 0, 0, "\x80theora") + OggPage(0x04, 66150, 1, "z"), 1500, "does not begin a Vorbis stream"},
      {"a first page with a wrong checksum", midi, note,
       OggPage(0x02, 0, 0, std::string("\x01vorbis", 7), true) + OggPage(0x04, 66150, 1, "z"), 1500,
       "its first page is damaged"},
      {"cut off in its last page", midi, note, OggOf(66150).substr(0, OggOf(66150).size() - 5), 1500, "cut off"},
      {"zeros after its start", midi, note, OggOf(66150).substr(0, 3100) + std::string(200000, '\0'), 1500,
       "cut off"},
      {"a last page with a wrong checksum", midi, note,
       OggOf(66150).substr(0, OggOf(66150).size() - 68) + OggPage(0x04, 66150, 2, std::string(40, 'z'), true), 1500,
       "cut off"},
      {"a last page that does not end the stream", midi, note,
       OggOf(66150).substr(0, OggOf(66150).size() - 68) + OggPage(0x00, 66150, 2, std::string(40, 'z')), 1500,
       "does not end the stream"},
      {"a rendering shorter than its note", midi, note, OggOf(66149), 1500, "not as long"},
      {"a rendering of 8 MiB and a byte", midi, note, OggOf(66150) + std::string((8 << 20) + 1, '\0'), 1500,
       "cannot be read"},
  };
  for (const Case& c : cases) {
    dir.Write("tune.mid", c.midi_bytes);
    if (c.note.empty()) dir.Remove("tune.ogg.source");
    else dir.Write("tune.ogg.source", c.note);
    if (std::string(c.what) == "no rendering beside the note") dir.Remove("tune.ogg");
    else dir.Write("tune.ogg", c.ogg);
    std::string why;
    auto found = TuneRenderingFor("tune.mid", c.midi_bytes, c.length_ms, &why);
    if (std::string(c.why).empty()) {
      EXPECT_EQ(found.value_or("none: " + why), "tune.ogg") << c.what;
    } else {
      EXPECT_FALSE(found) << c.what;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
  }
}

}  // namespace
}  // namespace miltea
