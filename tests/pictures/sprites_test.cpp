// The pictures held in the program against their text sources: every sprite of
// both sheets drawn the game's way (mask AND, colour OR) over a patterned
// ground keeps the ground outside its silhouette and shows its own colours
// inside; opaque pictures and the splash hold exactly their sources.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/sheets.h"
#include "gfx/colors.h"
#include "gfx/picture.h"

namespace miltea {
namespace {

const std::string kPictures = std::string(MILTEA_SOURCE_DIR) + "/assets/pictures/";

struct Row {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  std::optional<int> mask_x, mask_y;
  std::vector<std::string> keys;  // h rows of w palette keys; '.' transparent
};

std::map<char, Pixel> ReadPalette() {
  std::map<char, Pixel> palette;
  std::ifstream in(kPictures + "palette.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, colour;
    if (!(words >> key >> colour) || key.size() != 1 || key[0] == '#') continue;
    if (colour.size() == 7 && colour[0] == '#')
      palette[key[0]] = static_cast<Pixel>(std::stoul(colour.substr(1), nullptr, 16));
  }
  return palette;
}

std::vector<std::string> ReadKeys(const std::string& path) {
  std::vector<std::string> keys;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    keys.push_back(line);
  }
  return keys;
}

std::vector<Row> ReadManifest(const std::string& sheet) {
  std::vector<Row> rows;
  std::ifstream in(kPictures + sheet + ".manifest");
  EXPECT_TRUE(in) << sheet << ".manifest";
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Row row;
    std::string mx, my;
    if (!(words >> row.name >> row.x >> row.y >> row.w >> row.h >> mx >> my)) continue;
    if (mx != "-") {
      row.mask_x = std::stoi(mx);
      row.mask_y = std::stoi(my);
    }
    row.keys = ReadKeys(kPictures + sheet + "/" + row.name + ".txt");
    rows.push_back(row);
  }
  return rows;
}

// A ground no sprite colour could be mistaken for: every pixel differs from
// its neighbours and none is black or white.
Picture Ground(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.Set(x, y, ((0x1F3A5Bu + 0x9E37u * static_cast<Pixel>(x) + 0x7F4A7Cu * static_cast<Pixel>(y)) &
                   0x7F7F7Fu) | 0x010101u);
  return p;
}

void CheckSheet(const std::string& sheet_name, const Picture& sheet) {
  const auto palette = ReadPalette();
  const auto rows = ReadManifest(sheet_name);
  for (const Row& row : rows) {
    SCOPED_TRACE(sheet_name + " " + row.name);
    ASSERT_EQ(static_cast<int>(row.keys.size()), row.h);
    const Picture ground = Ground(row.w, row.h);
    Picture screen = ground;
    if (row.mask_x) {
      BitBlt(screen, 0, 0, row.w, row.h, sheet, *row.mask_x, *row.mask_y, SRCAND);
      BitBlt(screen, 0, 0, row.w, row.h, sheet, row.x, row.y, SRCPAINT);
    } else {
      BitBlt(screen, 0, 0, row.w, row.h, sheet, row.x, row.y, SRCCOPY);
    }
    int faults = 0;
    for (int y = 0; y < row.h && faults < 3; ++y) {
      ASSERT_EQ(static_cast<int>(row.keys[y].size()), row.w) << "row " << y;
      for (int x = 0; x < row.w && faults < 3; ++x) {
        const char key = row.keys[y][x];
        const Pixel want = key == '.' ? ground.At(x, y) : palette.at(key);
        if (screen.At(x, y) != want) {
          ADD_FAILURE() << "at (" << x << "," << y << ") key '" << key << "': got " << std::hex
                        << screen.At(x, y) << ", want " << want;
          ++faults;
        }
      }
    }
  }
}

TEST(Sprites, CharacterSheetSpritesDrawOverAnyGround) {
  const Picture sheet = MakeCharacterSheet();
  ASSERT_EQ(sheet.Width(), kCharacterSheetWidth);
  ASSERT_EQ(sheet.Height(), kCharacterSheetHeight);
  CheckSheet("characters", sheet);
}

TEST(Sprites, TileSheetPicturesDrawOverAnyGround) {
  const Picture sheet = MakeTileSheet();
  ASSERT_EQ(sheet.Width(), kTileSheetWidth);
  ASSERT_EQ(sheet.Height(), kTileSheetHeight);
  CheckSheet("tiles", sheet);
}

TEST(Sprites, MessagePanelInsideIsPlainOlive) {
  // The game clears (4,259)-(422,374) with olive and writes text there; any
  // other colour would show as a stain around the letters.
  const Picture sheet = MakeTileSheet();
  for (int y = 259; y < 374; ++y)
    for (int x = 4; x < 422; ++x) ASSERT_EQ(sheet.At(x, y), clOlive) << x << "," << y;
}

TEST(Sprites, SplashHoldsItsSource) {
  const Picture splash = MakeSplashPicture();
  ASSERT_EQ(splash.Width(), kSplashWidth);
  ASSERT_EQ(splash.Height(), kSplashHeight);
  const auto palette = ReadPalette();
  const auto keys = ReadKeys(kPictures + "splash/splash.txt");
  ASSERT_EQ(static_cast<int>(keys.size()), kSplashHeight);
  for (int y = 0; y < kSplashHeight; ++y) {
    ASSERT_EQ(static_cast<int>(keys[y].size()), kSplashWidth);
    for (int x = 0; x < kSplashWidth; ++x)
      ASSERT_EQ(splash.At(x, y), palette.at(keys[y][x])) << x << "," << y;
  }
}

}  // namespace
}  // namespace miltea
