// miltea-message-frames: every line of every message of the shipped message
// files, in each language, drawn as the game draws text (the panel's fixed
// face and the screen's proportional one) and hashed as the trace hashes
// frames. The browser's build must print the same as the native one: the
// same glyphs from the same fonts, through the same CP932 table.
//
//   miltea-message-frames DATA_FOLDER
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <string>

#include "app/simulator.h"
#include "app/trace.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: miltea-message-frames DATA_FOLDER\n");
    return 2;
  }
  using namespace miltea;
  try {
    for (Language language : {Language::kJapanese, Language::kEnglish}) {
      Simulator sim(KeyScript{}, 1, GameFolders{.data = argv[1], .saves = {}, .older_saves = {}}, language);
      const Game& g = sim.game();
      const TextRenderer& text = sim.platform().Text();
      const Font panel = g.Form2.Image4.font;
      const Font screen{.face = FontFace::Proportional, .size = panel.size, .color = panel.color};
      for (int m = 0; m < kMessages; ++m) {
        for (int j = 0; j < kMessageLines && !g.Messages[m][j].empty() && g.Messages[m][j] != "*"; ++j) {
          const std::string& line = g.Messages[m][j];
          std::uint64_t hashes[2];
          int n = 0;
          for (const Font& font : {panel, screen}) {
            Picture picture(512, 32, 0x000000);
            text.Draw(picture, 4, 4, font, 0x202020, line);
            hashes[n++] = FrameHash(picture);
          }
          std::printf("%s %d %d %016" PRIx64 " %016" PRIx64 "\n", LanguageCode(language), m, j, hashes[0], hashes[1]);
        }
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "miltea-message-frames: %s\n", e.what());
    return 1;
  }
  return 0;
}
