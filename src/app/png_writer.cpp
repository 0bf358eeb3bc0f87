#include "app/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace miltea {

namespace {

// libpng reports an error by jumping back to where the encoder began. Only
// the plain C-style function below lies between, holding no object a jump
// could skip the destructor of: every buffer belongs to WritePng, which
// calls it.

struct PngOutput {
  unsigned char* bytes;
  std::size_t capacity;
  std::size_t used;
  char error[160];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* out = static_cast<PngOutput*>(png_get_error_ptr(png));
  std::snprintf(out->error, sizeof out->error, "%s", message != nullptr ? message : "libpng failed");
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, std::size_t length) {
  auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
  if (length > out->capacity - out->used) png_error(png, "the encoded picture is larger than its buffer");
  std::memcpy(out->bytes + out->used, data, length);
  out->used += length;
}

void OnPngFlush(png_structp) {}

// Encodes `height` rows of `width` RGB pixels into out->bytes; false with
// out->error set on failure.
bool EncodeRgb(const unsigned char* rgb, int width, int height, PngOutput* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out, OnPngError, OnPngWarning);
  if (png == nullptr) {
    std::snprintf(out->error, sizeof out->error, "libpng cannot start");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    if (info == nullptr) std::snprintf(out->error, sizeof out->error, "libpng cannot start");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, OnPngWrite, OnPngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) png_write_row(png, rgb + stride * static_cast<std::size_t>(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture, std::string* why) {
  const int width = picture.Width(), height = picture.Height();
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> rgb(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const Pixel* p = picture.Row(y);
    unsigned char* row = rgb.data() + stride * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      row[x * 3 + 0] = static_cast<unsigned char>(p[x] >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>(p[x] >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(p[x]);
    }
  }
  // Room for the rows stored without any compression (a filter byte each),
  // deflate's block headers and the PNG's chunks: more than any encoding needs.
  const std::size_t raw = (stride + 1) * static_cast<std::size_t>(height);
  std::vector<unsigned char> encoded(raw + raw / 8 + 4096);
  PngOutput out{encoded.data(), encoded.size(), 0, {}};
  if (!EncodeRgb(rgb.data(), width, height, &out)) {
    if (why != nullptr) *why = std::string("the picture cannot be encoded: ") + out.error;
    return false;
  }
  return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), out.used), why);
}

}  // namespace miltea
