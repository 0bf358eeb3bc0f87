#include "platform/posix/folder_flush.h"

#include <fcntl.h>
#include <unistd.h>

namespace miltea {

// Flushes a folder's list of names, so a file renamed into it stays renamed
// after a power cut. A file system that cannot flush a folder still has the
// file; there is nothing more to do then.
void FlushFolder(const std::string& folder) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace miltea
