// What of a damaged file's bytes may go into an error line: at most a few
// dozen characters, with every byte that is not printable ASCII written as
// \xNN, so that an error line stays one short line of plain text whatever
// the file held (escape sequences, binary, a line of kilobytes).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace miltea {

std::string Excerpt(std::string_view bytes, std::size_t max_bytes = 32);

}  // namespace miltea
