// The files of platform/files.h on Windows, through the wide file calls so
// that any UTF-8 path works, and always in binary: a save, a settings file or
// a trace has the same bytes here as on any other system; and the calls the
// crash-safe replacement makes (platform/shared/replacement_calls.h).
//
// A replacement's temporary file is made with CREATE_NEW, so it is always a
// new file of this process. It is opened sharing deletion, so a recording
// can take its target's name while it is still being written, and it takes
// the name with MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH):
// Windows' rename refuses an existing target, and write-through returns only
// once the new name is on the disk.
#include "platform/files.h"

#include <algorithm>

#include "platform/shared/excerpt.h"
#include "platform/folders.h"
#include "platform/shared/replacement_calls.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_api.h"

namespace miltea {

namespace {

using windows::ErrorText;
using windows::Widen;

std::string LastErrorText() { return ErrorText(GetLastError()); }

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::string KindOfAttributes(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is a symbolic link, not a file";
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a folder, not a file";
  return "";
}

// Why the file open as `file` cannot be read as a data file, or "" when it
// is a plain file on a disk (not a pipe, a console or a device).
std::string NotARegularFile(HANDLE file) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_PIPE: return "it is a pipe, not a file";
    case FILE_TYPE_CHAR: return "it is a device, not a file";
    default: return "it is not a regular file";
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return "it cannot be examined: " + LastErrorText();
  return KindOfAttributes(info.dwFileAttributes);
}

bool ReadUpTo(HANDLE file, std::size_t limit, std::string& out) {
  out.clear();
  char buffer[65536];
  while (out.size() < limit) {
    DWORD want = static_cast<DWORD>(std::min(sizeof buffer, limit - out.size()));
    DWORD got = 0;
    if (!ReadFile(file, buffer, want, &got, nullptr)) return false;
    if (got == 0) break;
    out.append(buffer, got);
  }
  return true;
}

bool WriteAll(HANDLE file, const char* bytes, std::size_t size) {
  while (size > 0) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes, chunk, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes += written;
    size -= written;
  }
  return true;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit, bool longer_is_refused,
                                std::string* why, ReadRules rules) {
  auto refuse = [&](std::string reason) -> std::optional<std::string> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  const std::wstring wide = Widen(path);
  // A folder cannot be opened as a file at all: say so rather than Windows'
  // "access is denied".
  if (DWORD attributes = GetFileAttributesW(wide.c_str()); attributes != INVALID_FILE_ATTRIBUTES &&
                                                           (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return refuse("it is a folder, not a file");
  // With FILE_FLAG_OPEN_REPARSE_POINT a link is opened as itself, and then
  // refused, instead of being followed.
  const DWORD access = GENERIC_READ | (rules.must_be_writable ? GENERIC_WRITE : 0);
  const DWORD flags = FILE_ATTRIBUTE_NORMAL | (rules.refuse_links ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  HANDLE file = CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    return refuse(IsMissing(error) ? kFileIsMissing : ErrorText(error));
  }
  std::string problem = NotARegularFile(file);
  std::string bytes;
  // One byte past the bound tells a file that is too long, even one that
  // grows while it is read.
  if (problem.empty() && !ReadUpTo(file, longer_is_refused ? limit + 1 : limit, bytes))
    problem = "it cannot be read: " + LastErrorText();
  CloseHandle(file);
  if (!problem.empty()) return refuse(problem);
  if (longer_is_refused && bytes.size() > limit)
    return refuse("it is longer than " + std::to_string(limit) + " bytes, far more than such a file holds");
  return bytes;
}

// Puts `from` in the place of `to`, replacing it, once the new name is on the disk.
bool TakePlace(const std::string& from, const std::string& to) {
  return MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Whether process `process` has ended (or never was); one that cannot be
// asked is taken to live on.
bool ProcessIsGone(unsigned long process) {
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  bool gone = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
  CloseHandle(handle);
  return gone;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// How long the part of `path` is that names a drive or a network share
// ("C:\", "\\server\share\", "\"), which is there and cannot be made.
std::size_t RootLength(const std::string& path) {
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    std::size_t separators = 0, at = 2;
    for (; at < path.size(); ++at)
      if (IsSeparator(path[at]) && ++separators == 2) break;
    return at;
  }
  if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
  return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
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

// A window closed by the player ends the game through its own loop, after any
// write. Windows has no hang-up, and a console's Ctrl+C or a killed process
// ends the game as a crash would: the next start clears what it left.
void GuardWritesFromStopSignals() {}

namespace replacement_calls {

unsigned long ProcessId() { return GetCurrentProcessId(); }

bool CreateNew(const std::string& path, std::intptr_t* handle, bool* exists, std::string* error) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    *handle = reinterpret_cast<std::intptr_t>(file);
    return true;
  }
  const DWORD code = GetLastError();
  *exists = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
  *error = ErrorText(code);
  return false;
}

InTheWay Examine(const std::string& path, std::string* kind) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    *kind = ErrorText(code);
    return IsMissing(code) ? InTheWay::kGone : InTheWay::kUnknown;
  }
  *kind = KindOfAttributes(attributes);
  if (!kind->empty()) return InTheWay::kOther;
  *kind = "it stays";
  return InTheWay::kPlainFile;
}

bool Remove(const std::string& path, std::string* error) {
  if (DeleteFileW(Widen(path).c_str())) return true;
  const DWORD code = GetLastError();
  if (IsMissing(code)) return true;
  *error = ErrorText(code);
  return false;
}

bool WriteAll(std::intptr_t handle, const char* bytes, std::size_t size, std::string* error) {
  if (miltea::WriteAll(AsHandle(handle), bytes, size)) return true;
  *error = LastErrorText();
  return false;
}

bool FlushToDisk(std::intptr_t handle, std::string* error) {
  if (FlushFileBuffers(AsHandle(handle))) return true;
  *error = LastErrorText();
  return false;
}

bool Close(std::intptr_t handle, std::string* error) {
  if (CloseHandle(AsHandle(handle))) return true;
  *error = LastErrorText();
  return false;
}

bool Rename(const std::string& from, const std::string& to, std::string* error) {
  if (TakePlace(from, to)) return true;
  *error = LastErrorText();
  return false;
}

// The rename's write-through has put the new name on the disk already.
void FlushFolderOf(const std::string&) {}

// No stop signal waits for a write here (GuardWritesFromStopSignals).
int NoteInFlight(const std::string&, bool) { return -1; }
void ForgetInFlight(int) {}

void ForEachName(const std::string& folder, const std::function<void(const std::string& name)>& each) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Widen(InFolder(folder, "*.tmp")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    each(windows::Narrow(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool ProcessIsGone(unsigned long process) { return miltea::ProcessIsGone(process); }

void RemoveLeftFile(const std::string& folder, const std::string& name) {
  DeleteFileW(Widen(InFolder(folder, name)).c_str());
}

}  // namespace replacement_calls

std::string FolderProblem(const std::string& folder, bool must_be_writable) {
  const std::string path = folder.empty() ? "." : folder;
  DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = GetLastError();
    return IsMissing(error) ? "there is no such folder" : ErrorText(error);
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return "it is not a folder";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Widen(InFolder(path, "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_ACCESS_DENIED) return "this user may not read it";
  } else {
    FindClose(search);
  }
  if (must_be_writable) {
    // Windows' rights are lists of rules; the one sure answer is to try: a
    // file that removes itself when closed.
    const std::string probe = InFolder(path, "miltea-" + std::to_string(GetCurrentProcessId()) + ".probe");
    HANDLE file = CreateFileW(Widen(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
    } else if (DWORD error = GetLastError(); error != ERROR_FILE_EXISTS) {
      return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ? "this user may not write into it"
                                                                          : ErrorText(error);
    }
  }
  return "";
}

bool MakeFolders(const std::string& folder, std::string* why) {
  if (folder.empty()) return true;
  auto make = [&](const std::string& path) {
    if (CreateDirectoryW(Widen(path).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
    if (why != nullptr) *why = "the folder " + Quoted(path) + " cannot be made: " + LastErrorText();
    return false;
  };
  for (std::size_t at = RootLength(folder); at < folder.size(); ++at)
    if (IsSeparator(folder[at]) && at > 0 && !IsSeparator(folder[at - 1]) && !make(folder.substr(0, at)))
      return false;
  if (!IsSeparator(folder.back()) && folder.size() > RootLength(folder) && !make(folder)) return false;
  DWORD attributes = GetFileAttributesW(Widen(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    if (why != nullptr) *why = Quoted(folder) + " is not a folder";
    return false;
  }
  return true;
}

std::string NotAFileToReplace(const std::string& path) {
  DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = GetLastError();
    return IsMissing(error) ? "" : "it cannot be examined: " + ErrorText(error);
  }
  return KindOfAttributes(attributes);
}

std::string NotAFolderOfItsOwn(const std::string& folder) {
  DWORD attributes = GetFileAttributesW(Widen(folder.empty() ? "." : folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = GetLastError();
    return IsMissing(error) ? "there is no such folder" : ErrorText(error);
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is a symbolic link, not a folder";
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return "it is not a folder";
  return "";
}

StreamOutput::~StreamOutput() {
  std::string ignored;
  Flush(&ignored);
  Close();
}

void StreamOutput::Close() {
  if (owned_ && handle_ != -1) CloseHandle(AsHandle(handle_));
  handle_ = -1;
  owned_ = false;
  pending_.clear();
}

bool StreamOutput::Open(const std::string& path, std::string* why) {
  Close();
  path_ = path;
  auto refuse = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  HANDLE out = INVALID_HANDLE_VALUE;
  if (path == "-") {
    out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == INVALID_HANDLE_VALUE || out == nullptr) return refuse("there is no standard output");
    // Written with WriteFile, not through the C library: no line end is changed.
    handle_ = reinterpret_cast<std::intptr_t>(out);
    return true;
  }
  out = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    return refuse(IsMissing(error) ? kFileIsMissing : ErrorText(error));
  }
  DWORD type = GetFileType(out);
  if (type != FILE_TYPE_PIPE && type != FILE_TYPE_CHAR) {
    CloseHandle(out);
    return refuse(type == FILE_TYPE_DISK ? "it is a file, not a pipe or a device" : "it is not a pipe or a device");
  }
  handle_ = reinterpret_cast<std::intptr_t>(out);
  owned_ = true;
  return true;
}

bool StreamOutput::Flush(std::string* why) {
  if (pending_.empty() || handle_ == -1) return true;
  bool ok = WriteAll(AsHandle(handle_), pending_.data(), pending_.size());
  pending_.clear();
  if (!ok && why != nullptr)
    *why = (path_ == "-" ? std::string("the standard output") : Quoted(path_)) + " cannot be written: " +
           LastErrorText();
  return ok;
}

bool StreamOutput::Write(std::string_view bytes, std::string* why) {
  if (handle_ == -1) {
    if (why != nullptr) *why = "nothing is open to write to";
    return false;
  }
  pending_.append(bytes);
  return pending_.size() < kWriteChunk || Flush(why);
}

bool StreamOutput::Finish(std::string* why) {
  bool ok = Flush(why);
  Close();
  return ok;
}

bool IsStream(const std::string& path) {
  return path.size() > 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == '.' && IsSeparator(path[3]);
}

bool SameFile(const std::string& a, const std::string& b) {
  auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
    // No rights asked: only the file's identity is read. Backup semantics
    // lets a folder be opened too.
    HANDLE file = CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = GetFileInformationByHandle(file, info);
    CloseHandle(file);
    return ok;
  };
  BY_HANDLE_FILE_INFORMATION ia, ib;
  return identity(a, &ia) && identity(b, &ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) CloseHandle(AsHandle(handle_));  // closing releases the lock
}

bool FolderLock::Take(const std::string& folder, const std::string& name, int wait_ms, std::string* why) {
  const std::string path = InFolder(folder, name);
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (why != nullptr) *why = Quoted(path) + " cannot be opened: " + LastErrorText();
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (why != nullptr) *why = Quoted(path) + " cannot be opened: it is a symbolic link";
    CloseHandle(file);
    return false;
  }
  for (int waited = 0;; ++waited) {
    OVERLAPPED first_byte{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first_byte)) break;
    DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      // A file system without locks: the writes are still whole, one after
      // the other by rename.
      if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) break;
      if (why != nullptr) *why = Quoted(path) + " cannot be locked: " + ErrorText(error);
      CloseHandle(file);
      return false;
    }
    if (waited >= wait_ms) {
      if (why != nullptr)
        *why = "another game has kept " + Quoted(path) + " locked for " + std::to_string(wait_ms) + " ms";
      CloseHandle(file);
      return false;
    }
    Sleep(1);
  }
  if (handle_ >= 0) CloseHandle(AsHandle(handle_));
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

}  // namespace miltea
