// Files a player keeps or hands the game: reading them with a bound, and
// writing them so that nothing kept is ever lost. What differs between
// operating systems is behind these few calls; src/platform/<os>/files.cpp
// does them for one system (CMake picks which).
//
// Reading: only a regular file is read, and never more than a bound, so a
// folder, a FIFO, a device such as /dev/zero or a file of gigabytes in place
// of a data file is refused with a reason instead of blocking the game or
// filling its memory.
//
// Writing: every file the game or the simulator writes (saves, settings,
// screenshots, frames, traces, recordings) goes to a fresh temporary file
// beside its target, made for this write alone and never opened through a
// link, is flushed to the disk and then takes the target's name. A write that
// fails at any point leaves the old file as it was and no temporary file; one
// cut short by a crash leaves a temporary file that RemoveStaleTemporaryFiles
// clears on the next start. No target is ever truncated in place. Output the
// caller wants to see go by (a trace to a pipe) is a StreamOutput instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// ---- Reading

struct ReadRules {
  // A symbolic link at the name is refused (for a file the game writes
  // itself, whose name nobody should have pointed elsewhere).
  bool refuse_links = false;
  // The file must be one this user could also write.
  bool must_be_writable = false;
};

// The whole file; nothing when it cannot be opened, is not a regular file, or
// holds more than max_bytes. *why then says which, as a phrase that can follow
// "... cannot be opened: " ("the file is missing", "it is a folder, not a
// file").
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t max_bytes,
                                           std::string* why, ReadRules rules = {});

// The file's first `bytes` bytes, or all of it when it is shorter; what
// follows is never read. Refused as above except for its length.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t bytes,
                                         std::string* why, ReadRules rules = {});

// The reason given for a file that is not there, for the readers to whom a
// missing file is no fault (the settings file, a player's folder list).
inline constexpr const char* kFileIsMissing = "the file is missing";

// ---- Writing

// One file being replaced. Begin makes the temporary file, Write adds to it,
// Finish puts it in the target's place. Destroyed unfinished, the temporary
// file is removed and the target stays as it was.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // What a stop signal (see GuardWritesFromStopSignals) does to this write:
  // a short one is finished first, a long one (a trace, a recording) is
  // dropped with its temporary file.
  enum class OnStop { kDrop, kFinishFirst };

  // False with the reason when the temporary file cannot be made, or when a
  // link or anything but a regular file holds its name (nothing is written
  // through it then).
  bool Begin(const std::string& path, std::string* why, OnStop on_stop = OnStop::kDrop);
  // Adds bytes; kept in memory up to a few dozen kilobytes at a time.
  bool Write(std::string_view bytes, std::string* why);
  // Flushes the file to the disk, renames it over the target and flushes the
  // folder. False with the reason, the old target untouched.
  bool Finish(std::string* why);
  // For a file that grows as a session goes on (a recording): what is written
  // so far takes the target's name now, and later writes go on adding to it,
  // so a session that ends badly keeps what it wrote. Finish then flushes.
  bool PutInPlace(std::string* why);
  // Hands what Write kept in memory to the file (not yet to the disk).
  bool Flush(std::string* why);

  bool Open() const { return handle_ >= 0; }

 private:
  void Abandon();

  // The temporary file is done with: renamed or removed.
  void TemporaryGone();

  std::string path_, temp_;
  std::intptr_t handle_ = -1;
  // The back end's note of the temporary file, for stop signals.
  int in_flight_ = -1;
  std::string pending_;
  bool in_place_ = false;
};

// Output that is not kept as a file but goes by as a stream: the standard
// output, or a pipe or character device the caller named (a FIFO,
// /dev/stdout when it is a pipe or a terminal, /dev/null). The bytes are
// written straight through to it; nothing is made, replaced or removed.
class StreamOutput {
 public:
  StreamOutput() = default;
  ~StreamOutput();
  StreamOutput(const StreamOutput&) = delete;
  StreamOutput& operator=(const StreamOutput&) = delete;

  // "-" is the standard output. False with the reason when the name leads to
  // anything but a pipe or a character device.
  bool Open(const std::string& path, std::string* why);
  // Adds bytes; kept in memory up to a few dozen kilobytes at a time.
  bool Write(std::string_view bytes, std::string* why);
  // Hands on what Write kept in memory and lets the stream go.
  bool Finish(std::string* why);

  bool IsOpen() const { return handle_ != -1; }

 private:
  bool Flush(std::string* why);
  void Close();

  std::string path_;
  std::intptr_t handle_ = -1;
  bool owned_ = false;
  std::string pending_;
};

// Whether `path` leads, through any links, to a pipe or a character device:
// a name for a StreamOutput rather than a file to replace. On Windows only
// names in the device namespace (\\.\pipe\NAME, \\.\NUL) are.
bool IsStream(const std::string& path);

// The whole of `bytes` as the file at `path`, through a FileReplacement; a
// stop signal lets it finish.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* why);

// The temporary file a replacement of `path` made by this process uses.
std::string TemporaryFileFor(const std::string& path);

// Removes from `folder` the temporary files that replacements of its files
// left behind when their process died before finishing (a crash, a kill, a
// power cut). Only temporary files of targets `ours` accepts (by the
// target's file name) are looked at, and only those of processes that are
// gone: a game still saving keeps its own.
void RemoveStaleTemporaryFiles(const std::string& folder,
                               const std::function<bool(std::string_view target)>& ours);

// "" when `folder` is a folder this user can read from (and, when asked,
// write into); else why not ("there is no such folder", "this user may not
// write into it").
std::string FolderProblem(const std::string& folder, bool must_be_writable);

// Makes the folder and any missing folders above it; false with the reason.
bool MakeFolders(const std::string& folder, std::string* why);

// "" when `path` is missing or a regular file; else why a file the game
// writes may not be there ("it is a symbolic link", "it is a folder, not a
// file").
std::string NotAFileToReplace(const std::string& path);

// "" when `folder` is a folder itself, not a link to one; else why a folder
// the program writes into may not be there ("it is a symbolic link, not a
// folder", "it is not a folder").
std::string NotAFolderOfItsOwn(const std::string& folder);

// Whether the two names lead to the same file (both existing), however they
// are spelled.
bool SameFile(const std::string& a, const std::string& b);

// ---- Stop signals

// From this call on, a stop signal (on a POSIX system SIGINT, SIGTERM and
// SIGHUP) that would end the program first lets a short write in progress
// finish and removes the temporary files of longer ones, so it never leaves a
// temporary file behind, and a save it interrupts is the old one or the new
// one, whole. A second stop signal does not wait. A signal the program
// ignores stays ignored; one another handler already takes (SDL's, called
// before this) still goes to that handler. Call once at the start.
void GuardWritesFromStopSignals();

// ---- Sharing a folder with another process

// An advisory lock held on a file in a folder while the game writes there,
// so two games (or a game and the simulator) saving into one folder take
// turns. Released when destroyed.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `folder`/`name` (made when missing), waiting up to
  // `wait_ms` for another holder. False with the reason.
  bool Take(const std::string& folder, const std::string& name, int wait_ms, std::string* why);

 private:
  std::intptr_t handle_ = -1;
};

}  // namespace miltea
