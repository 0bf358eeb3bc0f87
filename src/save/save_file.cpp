#include "save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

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

}  // namespace

std::string ChooseSaveFolder(bool working_folder_writable, const char* xdg_data_home,
                             const char* home) {
  if (working_folder_writable) return "";
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/')
    return std::string(xdg_data_home) + "/miltea/";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/miltea/";
  return "";  // nowhere else to go: the saves fail and say why
}

std::string SaveFolder() {
  return ChooseSaveFolder(::access(".", W_OK | X_OK) == 0, std::getenv("XDG_DATA_HOME"),
                          std::getenv("HOME"));
}

std::string SaveFilePath(int slot) { return SaveFolder() + "wbn" + std::to_string(slot) + ".usr"; }

SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why) {
  std::string reason;
  SaveFileState state = SaveFileState::kRefused;
  if (slot < 0 || slot > 2) {
    reason = "there is no save file " + std::to_string(slot);
    state = SaveFileState::kMissing;
  } else {
    std::string path = SaveFilePath(slot);
    // Opened for writing too: a save the game could not write again counts as missing.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) state = SaveFileState::kMissing;
      reason = Quoted(path) + " cannot be opened for reading and writing: " + ErrnoText();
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
  std::string temp = path + ".tmp";
  SaveRecord record = EncodeSaveRecord(g);

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(Quoted(temp) + " cannot be created: " + ErrnoText());
  std::string problem;
  if (!WriteAll(fd, record.data(), record.size()))
    problem = Quoted(temp) + " cannot be written: " + ErrnoText();
  else if (::fsync(fd) != 0)
    problem = Quoted(temp) + " cannot be flushed to the disk: " + ErrnoText();
  if (::close(fd) != 0 && problem.empty())
    problem = Quoted(temp) + " cannot be closed: " + ErrnoText();
  if (problem.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
    problem = Quoted(temp) + " cannot take the place of " + Quoted(path) + ": " + ErrnoText();
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return fail(problem);
  }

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
