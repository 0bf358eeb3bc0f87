// The files of platform/files.h on a POSIX system, and the calls the
// crash-safe replacement makes (platform/shared/replacement_calls.h).
//
// A replacement's temporary file is "<target>.<pid>.tmp": made with O_EXCL
// and O_NOFOLLOW, so it is always a new file of this process and never a link
// someone left at that name; the process id in its name tells a file a live
// game is still writing from one a dead process left behind.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/shared/excerpt.h"
#include "platform/posix/folder_flush.h"
#include "platform/posix/writes_in_flight.h"
#include "platform/shared/replacement_calls.h"

namespace miltea {

namespace {

// Reads errno as it stands now, so no call that may change errno should come between the failure
// and this.
std::string ErrnoText() { return std::strerror(errno); }

// Reads up to `limit` bytes; false on a read error (errno says which).
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
  out.clear();
  char buffer[65536];
  while (out.size() < limit) {
    // Never asks for more than is still allowed: with a limit of 70000 the first read wants 65536
    // bytes and the next 4464.
    std::size_t want = std::min(sizeof buffer, limit - out.size());
    ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// One write may take only part of the bytes, so the loop goes on from where it stopped. A write
// that takes nothing sets no errno; EIO stands in, so that callers do not report a stale error.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// An empty answer means a regular file, which callers take as "no problem". The link case can only
// come up for a mode from lstat, since stat and fstat never see the link itself.
std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISLNK(mode)) return "it is a symbolic link, not a file";
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

// Why the file open on fd cannot be read as a data file, or "" when it is a
// regular file.
std::string NotARegularFile(int fd) {
  // Asks the open descriptor rather than the name, so the file examined is the very one read
  // afterwards, even if the name changes hands in between.
  struct stat st;
  if (::fstat(fd, &st) != 0) return "it cannot be examined: " + ErrnoText();
  return KindOf(st.st_mode);
}

// Serves both readers. With a limit of 100, ReadBoundedFile fetches up to 101 bytes and refuses
// the file if it gets them all, while ReadFileStart stops at 100 and returns those. The limit must
// stay below the largest size_t, or limit + 1 wraps to 0.
std::optional<std::string> Read(const std::string& path, std::size_t limit, bool longer_is_refused,
                                std::string* why, ReadRules rules) {
  auto refuse = [&](std::string reason) -> std::optional<std::string> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  // Without O_NONBLOCK opening a FIFO waits for a writer that never comes.
  int flags = (rules.must_be_writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  if (rules.refuse_links) flags |= O_NOFOLLOW;
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT) return refuse(kFileIsMissing);
    // Without refuse_links, ELOOP means a chain of links too long to follow, so the system's own
    // words are given below.
    if (errno == ELOOP && rules.refuse_links) return refuse("it is a symbolic link, not a file");
    // Only an open for writing fails on a folder; a read-only one succeeds and NotARegularFile
    // refuses it.
    if (errno == EISDIR) return refuse("it is a folder, not a file");
    return refuse(ErrnoText());
  }
  std::string problem = NotARegularFile(fd);
  std::string bytes;
  // One byte past the bound tells a file that is too long, even one that
  // grows while it is read.
  if (problem.empty() && !ReadUpTo(fd, longer_is_refused ? limit + 1 : limit, bytes))
    problem = "it cannot be read: " + ErrnoText();
  ::close(fd);
  if (!problem.empty()) return refuse(problem);
  if (longer_is_refused && bytes.size() > limit)
    return refuse("it is longer than " + std::to_string(limit) + " bytes, far more than such a file holds");
  return bytes;
}

// "save.usr" gives ".", "/save.usr" gives "/" and "a/b/save.usr" gives "a/b", so the result can
// always be opened as a folder.
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr std::size_t kWriteChunk = 64 * 1024;

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t max_bytes,
                                           std::string* why, ReadRules rules) {
  return Read(path, max_bytes, true, why, rules);
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t bytes,
                                         std::string* why, ReadRules rules) {
  return Read(path, bytes, false, why, rules);
}

namespace replacement_calls {

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

// Sets *handle only on success, *exists and *error only on failure. *exists lets the caller tell a
// name already taken, even by a dangling link, from other errors.
bool CreateNew(const std::string& path, std::intptr_t* handle, bool* exists, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0) {
    *handle = fd;
    return true;
  }
  *exists = errno == EEXIST;
  *error = ErrnoText();
  return false;
}

InTheWay Examine(const std::string& path, std::string* kind) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    // Noted before ErrnoText runs, since strerror may itself change errno.
    const bool gone = errno == ENOENT;
    *kind = ErrnoText();
    return gone ? InTheWay::kGone : InTheWay::kUnknown;
  }
  *kind = KindOf(st.st_mode);
  return S_ISREG(st.st_mode) ? InTheWay::kPlainFile : InTheWay::kOther;
}

bool Remove(const std::string& path, std::string* error) {
  // A file already gone counts as removed.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  *error = ErrnoText();
  return false;
}

// The qualified name reaches the helper above; plain WriteAll would find only this function, which
// hides it.
bool WriteAll(std::intptr_t handle, const char* bytes, std::size_t size, std::string* error) {
  if (miltea::WriteAll(static_cast<int>(handle), bytes, size)) return true;
  *error = ErrnoText();
  return false;
}

// Has to come before Rename: otherwise a power cut could leave the target's name on a file whose
// bytes never reached the disk.
bool FlushToDisk(std::intptr_t handle, std::string* error) {
  if (::fsync(static_cast<int>(handle)) == 0) return true;
  *error = ErrnoText();
  return false;
}

// Some file systems, network ones above all, report a failed write only on closing, so the result
// matters.
bool Close(std::intptr_t handle, std::string* error) {
  if (::close(static_cast<int>(handle)) == 0) return true;
  *error = ErrnoText();
  return false;
}

// On POSIX this swaps the name in one step, so others see the old file or the new one. It works
// only within one file system, which a temporary file beside its target ensures.
bool Rename(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  *error = ErrnoText();
  return false;
}

// The new name is part of the folder's own data, which flushing the file does not cover.
void FlushFolderOf(const std::string& path) { FlushFolder(FolderOf(path)); }

int NoteInFlight(const std::string& temporary_path, bool finish_first) {
  return NoteWriteInFlight(temporary_path.c_str(), finish_first);
}

void ForgetInFlight(int ticket) { ForgetWriteInFlight(ticket); }

// Names come unfiltered, "." and ".." included, so the callback must pick its own. A folder that
// cannot be opened yields no names and no error.
void ForEachName(const std::string& folder, const std::function<void(const std::string& name)>& each) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) each(entry->d_name);
  ::closedir(dir);
}

bool ProcessIsGone(unsigned long process) {
  // Cast to pid_t, a larger number could turn negative, and kill takes negative numbers for groups
  // of processes: 4294967295 would become -1, meaning all of them.
  if (process > static_cast<unsigned long>(INT_MAX)) return false;  // no process of ours has such a number
  // Signal 0 is not delivered; it only tests for the process. Only ESRCH proves it gone: EPERM
  // means it lives under another user.
  return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

void RemoveLeftFile(const std::string& folder, const std::string& name) {
  std::string path = (folder.empty() ? std::string() : folder + "/") + name;
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
}

}  // namespace replacement_calls

// Follows links, so a link to a folder passes here though NotAFolderOfItsOwn refuses it. Reading
// takes R_OK to list the names and X_OK to reach the files behind them.
std::string FolderProblem(const std::string& folder, bool must_be_writable) {
  const char* path = folder.empty() ? "." : folder.c_str();
  struct stat st;
  if (::stat(path, &st) != 0) return errno == ENOENT ? "there is no such folder" : ErrnoText();
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (::access(path, R_OK | X_OK) != 0) return "this user may not read it";
  if (must_be_writable && ::access(path, W_OK | X_OK) != 0) return "this user may not write into it";
  return "";
}

bool MakeFolders(const std::string& folder, std::string* why) {
  if (folder.empty()) return true;
  std::string path;
  std::size_t at = 0;
  while (at != std::string::npos) {
    // Searching from at + 1 steps over a leading slash: "/a/b" yields "/a", then "/a/b", where no
    // further slash is found and the loop ends.
    std::size_t slash = folder.find('/', at + 1);
    path = folder.substr(0, slash);
    at = slash;
    if (path.empty() || path == "/") continue;
    if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) continue;
    if (why != nullptr) *why = "the folder " + Quoted(path) + " cannot be made: " + ErrnoText();
    return false;
  }
  struct stat st;
  // EEXIST above also covers a plain file at that name, so only this check proves that the result
  // is a folder.
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (why != nullptr) *why = Quoted(folder) + " is not a folder";
    return false;
  }
  return true;
}

// A missing file is no obstacle, since the replacement will create it. lstat reports a link as
// such even when it leads to a regular file.
std::string NotAFileToReplace(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : "it cannot be examined: " + ErrnoText();
  return KindOf(st.st_mode);
}

// "saves/" is examined as "saves", while "/" stays as it is. Unlike in NotAFileToReplace, a
// missing name is a problem here.
std::string NotAFolderOfItsOwn(const std::string& folder) {
  // A slash at the end would have lstat follow a link to a folder.
  std::string name = folder.empty() ? "." : folder;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? "there is no such folder" : ErrnoText();
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link, not a folder";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  return "";
}

// A failure here has nobody to go to; a caller that must know calls Finish first, after which this
// does nothing.
StreamOutput::~StreamOutput() {
  std::string ignored;
  Flush(&ignored);
  Close();
}

void StreamOutput::Close() {
  // The standard output is not owned: once closed, its number could go to the next file opened,
  // and later output would land there.
  if (owned_ && handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
  owned_ = false;
  pending_.clear();
}

// Drops what an earlier stream still has pending, so call Finish before opening another. Opening a
// FIFO waits here until something opens it for reading.
bool StreamOutput::Open(const std::string& path, std::string* why) {
  Close();
  path_ = path;
  if (path == "-") {
    handle_ = STDOUT_FILENO;
    return true;
  }
  // Without O_CREAT nothing is made, and without O_TRUNC nothing is cut.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (why != nullptr) *why = errno == ENOENT ? kFileIsMissing : ErrnoText();
    return false;
  }
  struct stat st;
  // Regular files are named before KindOf is asked, because its "" for them would read as
  // acceptance.
  std::string problem = ::fstat(fd, &st) != 0                       ? "it cannot be examined: " + ErrnoText()
                        : S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) ? ""
                        : S_ISREG(st.st_mode)                          ? "it is a file, not a pipe or a device"
                                                                       : KindOf(st.st_mode);
  if (!problem.empty()) {
    ::close(fd);
    if (why != nullptr) *why = problem;
    return false;
  }
  handle_ = fd;
  owned_ = true;
  return true;
}

bool StreamOutput::Flush(std::string* why) {
  if (pending_.empty() || handle_ < 0) return true;
  bool ok = WriteAll(static_cast<int>(handle_), pending_.data(), pending_.size());
  // Cleared on failure too, as part of the bytes may already be out and a second try would repeat
  // them. Only the call that met the failure reports it.
  pending_.clear();
  if (!ok && why != nullptr) *why = (path_ == "-" ? std::string("the standard output") : Quoted(path_)) +
                                    " cannot be written: " + ErrnoText();
  return ok;
}

bool StreamOutput::Write(std::string_view bytes, std::string* why) {
  if (handle_ < 0) {
    if (why != nullptr) *why = "nothing is open to write to";
    return false;
  }
  pending_.append(bytes);
  // True may mean only that the bytes are kept: 65000 pending plus 600 more reaches 65536 and is
  // written, anything less waits.
  return pending_.size() < kWriteChunk || Flush(why);
}

bool StreamOutput::Finish(std::string* why) {
  bool ok = Flush(why);
  Close();
  return ok;
}

bool IsStream(const std::string& path) {
  struct stat st;
  // A missing name is no stream, so it counts as a file to create.
  return ::stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
}

// Inode numbers are unique only within one device, so both must match. Two hard links to one file
// count as the same; a missing name never does.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing releases the lock
}

bool FolderLock::Take(const std::string& folder, const std::string& name, int wait_ms, std::string* why) {
  std::string path = (folder.empty() ? std::string() : folder + "/") + name;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (why != nullptr)
      *why = Quoted(path) + " cannot be opened: " + (errno == ELOOP ? "it is a symbolic link" : ErrnoText());
    return false;
  }
  // Counts tries about 1 ms apart: a wait_ms of 3 gives up after the fourth try, and 0 tries once.
  for (int waited = 0;; ++waited) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      // A file system without locks: the writes are still whole, one after
      // the other by rename.
      if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) break;
      if (why != nullptr) *why = Quoted(path) + " cannot be locked: " + ErrnoText();
      ::close(fd);
      return false;
    }
    if (waited >= wait_ms) {
      if (why != nullptr)
        *why = "another game has kept " + Quoted(path) + " locked for " + std::to_string(wait_ms) + " ms";
      ::close(fd);
      return false;
    }
    timespec pause{0, 1'000'000};
    ::nanosleep(&pause, nullptr);
  }
  // An older lock is let go only once the new one is held. Taking the same file twice through one
  // object would therefore wait for itself until wait_ms runs out, as flock treats each open
  // separately.
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = fd;
  return true;
}

}  // namespace miltea
