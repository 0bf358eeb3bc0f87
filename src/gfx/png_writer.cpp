/*
 * Streams a picture through libpng into a newly truncated file, converting one row at a time from
 * top to bottom; libpng errors jump back to a single cleanup branch.
 */
#include "gfx/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace miltea {

bool WritePng(const std::string& path, const Picture& picture, std::string* why) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    if (why != nullptr) *why = std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // A null info also covers a null png, so the test stops before png_jmpbuf would dereference it.
  // Later libpng errors return here with setjmp nonzero.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (why != nullptr) *why = "libpng failed to write";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 3);
  for (int y = 0; y < picture.Height(); ++y) {
    const Pixel* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Each cast keeps the low eight bits, so 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
      row[x * 3 + 0] = static_cast<png_byte>(p[x] >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p[x] >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what stdio still buffers, so a full disk may show up only here.
  bool ok = std::fclose(file) == 0;
  if (!ok && why != nullptr) *why = std::strerror(errno);
  return ok;
}

}  // namespace miltea
