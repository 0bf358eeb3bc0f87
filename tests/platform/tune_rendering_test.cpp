#include "platform/tune_rendering.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "platform/media_length.h"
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
      {"the same file", midi, note, "OggS rest", 1500, ""},
      {"a replaced file of the same size", std::string(midi).replace(30, 1, "\x7f"), note, "OggS", 1500,
       "made from another tune.mid"},
      {"a longer file", midi + "x", note, "OggS", 1500, "made from another tune.mid"},
      {"a note for another file name", midi, std::string(note).replace(note.find("tune.mid"), 4, "song"), "OggS",
       1500, "made from another"},
      {"another length", midi, note, "OggS", 1499, "not as long"},
      {"no note", midi, "", "OggS", 1500, "no rendering"},
      {"no rendering beside the note", midi, note, "", 1500, "cannot be read"},
      {"a rendering that is not Ogg", midi, note, "RIFF", 1500, "not an Ogg file"},
  };
  for (const Case& c : cases) {
    dir.Write("tune.mid", c.midi_bytes);
    if (c.note.empty()) dir.Remove("tune.ogg.source");
    else dir.Write("tune.ogg.source", c.note);
    if (c.ogg.empty()) dir.Remove("tune.ogg");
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
