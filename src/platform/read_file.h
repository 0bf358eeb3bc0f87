// Reading a file a player can replace or damage: the world map, the messages,
// the sounds and tunes, the save files, the simulator's key files. Only a
// regular file is read, and never more than a bound, so a folder, a FIFO, a
// device such as /dev/zero or a file of gigabytes in place of one is refused
// with a reason instead of blocking the game or filling its memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace miltea {

// The whole file; nothing when it cannot be opened, is not a regular file, or
// holds more than max_bytes. *why then says which, as a phrase that can follow
// "... cannot be opened: " ("the file is missing", "it is a folder, not a
// file").
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t max_bytes,
                                           std::string* why);

// The file's first `bytes` bytes, or all of it when it is shorter; what
// follows is never read. Refused as above except for its length.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t bytes,
                                         std::string* why);

// Why the file open on fd cannot be read as a data file, or "" when it is a
// regular file.
std::string NotARegularFile(int fd);

// The reason given for a file that is not there, for the readers to whom a
// missing file is no fault (the settings file, a player's folder list).
inline constexpr const char* kFileIsMissing = "the file is missing";

}  // namespace miltea
