#include "save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/read_file.h"
#include "shell/game.h"

namespace miltea {

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads up to `size` bytes; the count read, or -1 on an error.
ssize_t ReadUpTo(int fd, std::uint8_t* bytes, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, bytes + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

struct ChosenFolders {
  bool chosen = false;
  std::string folder;  // ends in '/'
  std::vector<std::string> older;
};

ChosenFolders& Chosen() {
  static ChosenFolders chosen;
  return chosen;
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string FileName(int slot) { return "wbn" + std::to_string(slot) + ".usr"; }

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The older copy of save file `slot` to read, when the save folder has none.
std::string OlderSaveFile(int slot) {
  if (!Chosen().chosen || Exists(SaveFilePath(slot))) return "";
  for (const std::string& folder : Chosen().older) {
    std::string path = folder + FileName(slot);
    if (Exists(path)) return path;
  }
  return "";
}

// Writes `bytes` to `path` through a temporary file beside it that is
// flushed and renamed; "" or the reason it failed.
std::string WriteWhole(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Quoted(temp) + " cannot be created: " + ErrnoText();
  std::string problem;
  if (!WriteAll(fd, bytes, size))
    problem = Quoted(temp) + " cannot be written: " + ErrnoText();
  else if (::fsync(fd) != 0)
    problem = Quoted(temp) + " cannot be flushed to the disk: " + ErrnoText();
  if (::close(fd) != 0 && problem.empty())
    problem = Quoted(temp) + " cannot be closed: " + ErrnoText();
  if (problem.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
    problem = Quoted(temp) + " cannot take the place of " + Quoted(path) + ": " + ErrnoText();
  if (!problem.empty()) ::unlink(temp.c_str());
  return problem;
}

}  // namespace

void UseSaveFolder(const std::string& folder, const std::vector<std::string>& older_folders) {
  ChosenFolders& chosen = Chosen();
  chosen.chosen = true;
  chosen.folder = WithSlash(folder);
  chosen.older.clear();
  for (const std::string& older : older_folders)
    if (WithSlash(older) != chosen.folder) chosen.older.push_back(WithSlash(older));
}

void UseDataFolderForSaves() { Chosen() = ChosenFolders{}; }

std::string ChooseSaveFolder(bool working_folder_writable, const char* xdg_data_home,
                             const char* home) {
  if (working_folder_writable) return "";
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/')
    return std::string(xdg_data_home) + "/miltea/";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/miltea/";
  return "";  // nowhere else to go: the saves fail and say why
}

std::string SaveFolder() {
  if (Chosen().chosen) return Chosen().folder;
  return ChooseSaveFolder(::access(".", W_OK | X_OK) == 0, std::getenv("XDG_DATA_HOME"),
                          std::getenv("HOME"));
}

std::string SaveFilePath(int slot) { return SaveFolder() + FileName(slot); }

SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why) {
  std::string reason;
  SaveFileState state = SaveFileState::kRefused;
  if (slot < 0 || slot > 2) {
    reason = "there is no save file " + std::to_string(slot);
    state = SaveFileState::kMissing;
  } else {
    // Opened for writing too: a save the game could not write again counts as
    // missing. An older folder's copy is only read: saves go to the new folder.
    std::string path = OlderSaveFile(slot);
    const bool older = !path.empty();
    if (!older) path = SaveFilePath(slot);
    // O_NONBLOCK: a FIFO in the file's place must not hold the game forever.
    int fd = ::open(path.c_str(), (older ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) state = SaveFileState::kMissing;
      reason = Quoted(path) + " cannot be opened for reading and writing: " + ErrnoText();
    } else if (std::string odd = NotARegularFile(fd); !odd.empty()) {
      ::close(fd);
      reason = Quoted(path) + " cannot be used: " + odd;
    } else {
      ssize_t got = ReadUpTo(fd, record->data(), record->size());
      if (got < 0) reason = Quoted(path) + " cannot be read: " + ErrnoText();
      ::close(fd);
      if (got >= 0 && got < kSaveRecordBytes) {
        reason = Quoted(path) + " is " + std::to_string(got) + " bytes long, shorter than a save (" +
                 std::to_string(kSaveRecordBytes) + ")";
      } else if (got == kSaveRecordBytes) {
        std::string fault;
        if (CheckSaveRecord(g, *record, &fault)) return SaveFileState::kSound;
        reason = Quoted(path) + ": " + fault;
      }
    }
  }
  if (why != nullptr) *why = reason;
  return state;
}

void AdoptOlderSaveFile(int slot) {
  std::string older = OlderSaveFile(slot);
  if (older.empty()) return;
  std::string path = SaveFilePath(slot);
  std::string why;
  std::optional<std::string> record = ReadFileStart(older, kSaveRecordBytes, &why);
  std::string problem;
  std::error_code ec;
  std::filesystem::create_directories(Chosen().folder, ec);
  if (!record) problem = Quoted(older) + " cannot be read: " + why;
  else if (record->size() != kSaveRecordBytes) problem = Quoted(older) + " cannot be read whole";
  else if (ec) problem = "the folder " + Quoted(Chosen().folder) + " cannot be made: " + ec.message();
  else problem = WriteWhole(path, reinterpret_cast<const std::uint8_t*>(record->data()), record->size());
  if (problem.empty())
    std::cerr << "miltea: the save " << Quoted(older) << " is copied to " << Quoted(path) << "\n";
  else
    std::cerr << "miltea: the save " << Quoted(older) << " stays where it is: " << problem << "\n";
}

bool WriteSaveFile(const Game& g, int slot, std::string* why) {
  auto fail = [&](std::string reason) {
    std::cerr << "miltea: the game was not saved: " << reason << "\n";
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (slot < 0 || slot > 2) return fail("there is no save file " + std::to_string(slot));

  std::string folder = SaveFolder();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("the folder " + Quoted(folder) + " cannot be made: " + ec.message());
  }
  std::string path = SaveFilePath(slot);
  SaveRecord record = EncodeSaveRecord(g);
  if (std::string problem = WriteWhole(path, record.data(), record.size()); !problem.empty()) return fail(problem);

  // The new name reaches the disk with the folder. A file system that cannot
  // flush a folder still has the save; there is nothing more to do then.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace miltea
