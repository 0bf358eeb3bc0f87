// How a replacement's temporary file is named on every system: beside its
// target, "<target>.<process>.tmp". The number of the process writing it
// tells a file that a live game is still writing from one that a process
// which died before finishing left behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace miltea {

std::string TemporaryFileName(const std::string& target_path, unsigned long process);

struct TemporaryFileOwner {
  std::string_view target;  // the target's file name
  unsigned long process;
};

// Whose temporary file `name` (a bare file name) is; nothing for a name of
// any other form.
std::optional<TemporaryFileOwner> TemporaryFileOwnerOf(std::string_view name);

}  // namespace miltea
