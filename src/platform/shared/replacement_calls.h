// The few calls a system gives the crash-safe replacement of a file
// (platform/shared/file_replacement.cpp holds the replacement itself: the
// buffering, the order of write, flush and rename, the temporary files a
// dead writer left). src/platform/<os>/files.cpp does them for one system.
// A handle is the system's own (a descriptor, a HANDLE) held as a number;
// -1 is none. Every call that fails says why in *error, in words that can
// follow "cannot be written: ".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace miltea::replacement_calls {

unsigned long ProcessId();

// Makes `path` as a new file of this process, never through a link; false
// with *exists when something already holds the name.
bool CreateNew(const std::string& path, std::intptr_t* handle, bool* exists, std::string* error);

// What holds a name CreateNew found taken.
enum class InTheWay { kGone, kPlainFile, kOther, kUnknown };
// `*kind` says what it is in words that follow "is in the way: "; for
// kUnknown, *kind is why it cannot be examined.
InTheWay Examine(const std::string& path, std::string* kind);
// Removes the file; a file already gone is no failure.
bool Remove(const std::string& path, std::string* error);

bool WriteAll(std::intptr_t handle, const char* bytes, std::size_t size, std::string* error);
// The file's bytes on the disk itself, not only in the system's caches.
bool FlushToDisk(std::intptr_t handle, std::string* error);
bool Close(std::intptr_t handle, std::string* error);
// `from` takes the name `to`, replacing the file there.
bool Rename(const std::string& from, const std::string& to, std::string* error);
// Whatever makes a name just given in the folder of `path` last.
void FlushFolderOf(const std::string& path);

// Notes a temporary file for the stop signals just before it is made;
// returns the ticket, -1 when none is kept.
int NoteInFlight(const std::string& temporary_path, bool finish_first);
void ForgetInFlight(int ticket);

// The names in `folder` that may be temporary files (every file's on some
// systems, only plain ones ending in .tmp on others).
void ForEachName(const std::string& folder, const std::function<void(const std::string& name)>& each);
// Whether the process is over; one that cannot be asked lives on.
bool ProcessIsGone(unsigned long process);
// Removes the file `name` of `folder` a dead writer left, when it is still
// a plain file.
void RemoveLeftFile(const std::string& folder, const std::string& name);

}  // namespace miltea::replacement_calls
