// On Windows the face reads its file through a stream of ours, opened by the
// UTF-16 path: the game's folder may have any name on any Windows it runs on,
// with or without the UTF-8 code page (older than Windows 10 1903).
#include "gfx/font_face.h"

#include <climits>
#include <cstdio>

#include "platform/windows/wide_text.h"

namespace miltea {

namespace {

std::FILE* FileOf(FT_Stream stream) { return static_cast<std::FILE*>(stream->descriptor.pointer); }

// FreeType's read: `count` bytes at `offset`, the number read back; with no
// bytes asked only a seek, 0 when it worked.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  const bool moved = _fseeki64(FileOf(stream), static_cast<long long>(offset), SEEK_SET) == 0;
  if (count == 0) return moved ? 0 : 1;
  return moved ? static_cast<unsigned long>(std::fread(buffer, 1, count, FileOf(stream))) : 0;
}

// FreeType closes the stream once: when the face is done, or when it could
// not be made.
void CloseFont(FT_Stream stream) {
  std::fclose(FileOf(stream));
  delete stream;
}

}  // namespace

FT_Error OpenFontFace(FT_Library library, const std::string& path, FT_Face* face) {
  std::FILE* file = _wfopen(windows::Widen(path).c_str(), L"rb");
  if (file == nullptr) return FT_Err_Cannot_Open_Resource;
  long long size = _fseeki64(file, 0, SEEK_END) == 0 ? _ftelli64(file) : -1;
  // FreeType counts a stream's bytes in an unsigned long: 32 bits on Windows.
  if (size <= 0 || size > static_cast<long long>(ULONG_MAX)) {
    std::fclose(file);
    return size == 0 ? FT_Err_Unknown_File_Format : FT_Err_Cannot_Open_Stream;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(size);
  stream->descriptor.pointer = file;
  stream->read = ReadFont;
  stream->close = CloseFont;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream;
  return FT_Open_Face(library, &args, 0, face);
}

}  // namespace miltea
