// The game measures the sound effects and tunes our tools build as we meant
// them: every effect 0.1 to 0.7 s, every tune 30 to 90 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shared/media_length.h"

namespace miltea {
namespace {

TEST(AudioFilesTest, EffectsAndTunesHaveTheirPlayingTimes) {
  struct Case {
    std::string file;
    int min_ms, max_ms;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 6; ++n) cases.push_back({"oto" + std::to_string(n) + ".wav", 100, 700});
  for (char c : std::string("abcd")) cases.push_back({std::string("music_") + c + ".mid", 30000, 90000});
  for (const Case& c : cases) {
    auto bytes = ReadWholeFile(std::string(MILTEA_DATA_DIR) + "/" + c.file);
    ASSERT_TRUE(bytes.has_value()) << c.file;
    std::string why;
    auto ms = c.file.ends_with(".wav") ? WavLengthMs(*bytes, &why) : MidiLengthMs(*bytes, &why);
    ASSERT_TRUE(ms.has_value()) << c.file << ": " << why;
    EXPECT_GE(*ms, c.min_ms) << c.file;
    EXPECT_LE(*ms, c.max_ms) << c.file;
  }
}

}  // namespace
}  // namespace miltea
