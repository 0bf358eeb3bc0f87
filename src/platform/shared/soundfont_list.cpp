/*
 * Splits a soundfont list, looks each entry up in the file system and sorts it into usable or
 * refused with a reason. The order of the usable entries is kept.
 */
#include "platform/shared/soundfont_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/shared/excerpt.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace miltea {

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = ";";
#else
constexpr std::string_view kSeparators = ":;";
#endif

// Why `path` is not a soundfont SDL_mixer may open, or "" when it may; it is
// looked up, never opened.
std::string NotASoundfontFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // status follows links, so a link to a regular file passes. The error_code form reports failure
  // through its type instead of throwing.
  const fs::file_status status = fs::status(path, error);
  switch (status.type()) {
    case fs::file_type::regular:
#ifndef _WIN32
      if (::access(path.c_str(), R_OK) != 0) return "this user may not read it";
#endif
      return "";
    case fs::file_type::not_found: return "there is no such file";
    case fs::file_type::directory: return "it is a folder, not a file";
    case fs::file_type::fifo: return "it is a pipe, not a file";
    case fs::file_type::block:
    case fs::file_type::character: return "it is a device, not a file";
    case fs::file_type::socket: return "it is a socket, not a file";
    default: return error ? "it cannot be looked at (" + error.message() + ")" : "it is not a file";
  }
}

}  // namespace

SoundfontList CheckSoundfonts(std::string_view list) {
  SoundfontList checked;
  std::size_t at = 0;
  while (at < list.size()) {
    // Without a further separator find_first_of gives npos, which min turns into the end of the
    // list.
    const std::size_t end = std::min(list.find_first_of(kSeparators, at), list.size());
    const std::string entry(list.substr(at, end - at));
    at = end + 1;
    if (entry.empty()) continue;  // SDL_mixer skips empty entries too
    const std::string problem = NotASoundfontFile(entry);
    if (!problem.empty()) {
      checked.refused.push_back(Quoted(entry) + ": " + problem);
      continue;
    }
    // Rejoined with the first separator alone: outside Windows, "a.sf2;b.sf2" becomes
    // "a.sf2:b.sf2" when both are usable.
    if (!checked.usable.empty()) checked.usable += kSeparators[0];
    checked.usable += entry;
  }
  return checked;
}

}  // namespace miltea
