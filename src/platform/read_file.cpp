#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace miltea {

namespace {

// Reads up to `limit` bytes; false on a read error (errno says which).
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
  out.clear();
  char buffer[65536];
  while (out.size() < limit) {
    std::size_t want = std::min(sizeof buffer, limit - out.size());
    ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit, bool longer_is_refused,
                                std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<std::string> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  // Without O_NONBLOCK opening a FIFO waits for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(errno == ENOENT ? kFileIsMissing : std::strerror(errno));
  std::string problem = NotARegularFile(fd);
  std::string bytes;
  // One byte past the bound tells a file that is too long, even one that
  // grows while it is read.
  if (problem.empty() && !ReadUpTo(fd, longer_is_refused ? limit + 1 : limit, bytes))
    problem = std::string("it cannot be read: ") + std::strerror(errno);
  ::close(fd);
  if (!problem.empty()) return refuse(problem);
  if (longer_is_refused && bytes.size() > limit)
    return refuse("it is longer than " + std::to_string(limit) + " bytes, far more than such a file holds");
  return bytes;
}

}  // namespace

std::string NotARegularFile(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return std::string("it cannot be examined: ") + std::strerror(errno);
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a file";
  if (S_ISSOCK(st.st_mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t max_bytes,
                                           std::string* why) {
  return Read(path, max_bytes, true, why);
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t bytes,
                                         std::string* why) {
  return Read(path, bytes, false, why);
}

}  // namespace miltea
