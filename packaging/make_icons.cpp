// Writes the game's icon as PNG files with an alpha channel, one per size, in
// the hicolor theme's layout: OUT/hicolor/NxN/apps/miltea.png; the desktop's
// sizes, or those given after OUT (the page's manifest wants 192 and 512).
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_icon.h"

namespace {

bool WriteRgbaPng(const std::string& path, const miltea::Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // With no error handlers passed in, libpng's default one prints the message and jumps back to
  // the setjmp point below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // A null info short-circuits before png_jmpbuf touches png. After a libpng error setjmp returns
  // again with a non-zero value, so ok is false and the writing is skipped.
  bool ok = info != nullptr && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 4);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        miltea::Pixel p = picture.At(x, y);
        png_byte* out = &row[static_cast<std::size_t>(x) * 4];
        // PNG wants the bytes as red, green, blue, alpha, while the pixel holds alpha in its top
        // byte: 0x80102030 becomes 10 20 30 80.
        out[0] = (p >> 16) & 0xFF;
        out[1] = (p >> 8) & 0xFF;
        out[2] = p & 0xFF;
        out[3] = (p >> 24) & 0xFF;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so the file is closed even when ok is false; a failed final flush also
  // counts as failure.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: miltea-icons OUT [SIZE...]\n");
    return 2;
  }
  std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
  // Sizes on the command line replace the default list rather than add to it.
  if (argc > 2) sizes.clear();
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // A word that is no number reads as 0 and is refused here. The whole list is checked before
    // the first folder is made.
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "miltea-icons: %s is not a size from 16 to 1024\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  for (int size : sizes) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
    std::filesystem::create_directories(folder);
    if (!WriteRgbaPng((folder / "miltea.png").string(), miltea::MakeGameIcon(size))) {
      std::fprintf(stderr, "miltea-icons: cannot write %s\n", (folder / "miltea.png").string().c_str());
      return 1;
    }
  }
  return 0;
}
