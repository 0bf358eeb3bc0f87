/*
 * Builds the names of temporary files and takes them apart again; the two functions must agree on
 * the form.
 */
#include "platform/shared/temporary_file_name.h"

#include <charconv>

namespace miltea {

std::string TemporaryFileName(const std::string& target_path, unsigned long process) {
  return target_path + "." + std::to_string(process) + ".tmp";
}

std::optional<TemporaryFileOwner> TemporaryFileOwnerOf(std::string_view name) {
  if (!name.ends_with(".tmp")) return std::nullopt;
  std::string_view rest = name.substr(0, name.size() - 4);
  // The last dot counts, as the target may hold dots itself: "save.dat.412.tmp" gives "save.dat"
  // and 412.
  std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string_view digits = rest.substr(dot + 1);
  unsigned long process = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || process == 0)
    return std::nullopt;
  // The target is a view into name, which must outlive it.
  return TemporaryFileOwner{rest.substr(0, dot), process};
}

}  // namespace miltea
