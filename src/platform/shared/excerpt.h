// What of outside bytes may go into an error line: a damaged file's bytes, a
// path, an option's value, a folder named by the environment. Whatever they
// hold (escape sequences, binary, a line of kilobytes), an error line stays
// one line of plain text that cannot move the terminal's cursor or colours.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace miltea {

// At most a few dozen characters of a file's bytes, with every byte that is
// not printable ASCII written as \xNN.
std::string Excerpt(std::string_view bytes, std::size_t max_bytes = 32);

// A name or value the player gave (a path, an option, a setting) in double
// quotes, as readable as it can be: letters of any language stay as they
// are, while control characters, bytes that are not UTF-8 and the characters
// that reorder a line are written as \xNN, one per byte. A value longer than
// max_bytes is cut there and ends in "...".
std::string Quoted(std::string_view text, std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

}  // namespace miltea
