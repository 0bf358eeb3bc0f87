// The crash-safe replacement of platform/files.h, the same on every system:
// what Write holds in memory, the order of flush, rename and folder flush,
// and the clean-up of what a writer that died left. The system's own calls
// are platform/shared/replacement_calls.h.
#include <algorithm>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/shared/replacement_calls.h"
#include "platform/shared/temporary_file_name.h"

namespace miltea {

namespace calls = replacement_calls;

namespace {

constexpr std::size_t kWriteChunk = 64 * 1024;

}  // namespace

std::string TemporaryFileFor(const std::string& path) { return TemporaryFileName(path, calls::ProcessId()); }

FileReplacement::~FileReplacement() {
  if (in_place_) {
    std::string ignored;
    Flush(&ignored);
    calls::Close(handle_, &ignored);
  } else {
    Abandon();
  }
}

void FileReplacement::TemporaryGone() {
  calls::ForgetInFlight(in_flight_);
  in_flight_ = -1;
}

void FileReplacement::Abandon() {
  if (handle_ >= 0) {
    std::string ignored;
    calls::Close(handle_, &ignored);
    if (!in_place_) calls::Remove(temp_, &ignored);
  }
  handle_ = -1;
  pending_.clear();
  TemporaryGone();
}

bool FileReplacement::Begin(const std::string& path, std::string* why, OnStop on_stop) {
  Abandon();
  in_place_ = false;
  path_ = path;
  temp_ = TemporaryFileFor(path);
  // Noted before it exists, so a stop signal never misses it.
  in_flight_ = calls::NoteInFlight(temp_, on_stop == OnStop::kFinishFirst);
  auto fail = [&](std::string reason) {
    TemporaryGone();
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  for (int attempt = 0;; ++attempt) {
    bool exists = false;
    std::string error;
    if (calls::CreateNew(temp_, &handle_, &exists, &error)) return true;
    if (!exists) return fail(Quoted(temp_) + " cannot be created: " + error);
    std::string kind;
    const calls::InTheWay in_the_way = calls::Examine(temp_, &kind);
    if (in_the_way == calls::InTheWay::kGone && attempt < 3) continue;  // gone meanwhile: try again
    if (in_the_way == calls::InTheWay::kGone || in_the_way == calls::InTheWay::kUnknown)
      return fail(Quoted(temp_) + " cannot be examined: " + kind);
    // A plain file is one an earlier process of the same number left
    // behind: this process owns the name now. Anything else was put there by
    // someone else, and nothing is written through it.
    if (in_the_way != calls::InTheWay::kPlainFile || attempt >= 3)
      return fail(Quoted(temp_) + " is in the way: " + kind + "; nothing is written through it");
    if (!calls::Remove(temp_, &error))
      return fail(Quoted(temp_) + " is in the way and cannot be removed: " + error);
  }
}

bool FileReplacement::Flush(std::string* why) {
  if (pending_.empty()) return true;
  std::string error;
  bool ok = calls::WriteAll(handle_, pending_.data(), pending_.size(), &error);
  pending_.clear();
  if (!ok && why != nullptr) *why = Quoted(path_) + " cannot be written: " + error;
  return ok;
}

bool FileReplacement::Write(std::string_view bytes, std::string* why) {
  if (handle_ < 0) {
    if (why != nullptr) *why = "nothing is open to write to";
    return false;
  }
  if (pending_.size() + bytes.size() <= kWriteChunk) {
    pending_.append(bytes);
    return true;
  }
  if (!Flush(why)) return false;
  if (bytes.size() <= kWriteChunk) {
    pending_.append(bytes);
    return true;
  }
  std::string error;
  if (calls::WriteAll(handle_, bytes.data(), bytes.size(), &error)) return true;
  if (why != nullptr) *why = Quoted(path_) + " cannot be written: " + error;
  return false;
}

bool FileReplacement::PutInPlace(std::string* why) {
  if (handle_ < 0) {
    if (why != nullptr) *why = "nothing is open to put in place";
    return false;
  }
  if (in_place_) return true;
  if (!Flush(why)) {
    Abandon();
    return false;
  }
  std::string error;
  if (!calls::Rename(temp_, path_, &error)) {
    if (why != nullptr) *why = Quoted(temp_) + " cannot take the place of " + Quoted(path_) + ": " + error;
    Abandon();
    return false;
  }
  in_place_ = true;
  calls::FlushFolderOf(path_);
  TemporaryGone();
  return true;
}

bool FileReplacement::Finish(std::string* why) {
  if (handle_ < 0) {
    if (why != nullptr) *why = "nothing is open to finish";
    return false;
  }
  // What Write still holds goes out through the handle, and the file to the
  // disk, before the handle is let go and the file takes the target's name.
  const std::intptr_t handle = handle_;
  std::string problem, error;
  if (Flush(&problem) && !calls::FlushToDisk(handle, &error))
    problem = Quoted(path_) + " cannot be flushed to the disk: " + error;
  handle_ = -1;
  if (!calls::Close(handle, &error) && problem.empty()) problem = Quoted(path_) + " cannot be closed: " + error;
  if (in_place_) {
    in_place_ = false;
  } else {
    if (problem.empty() && !calls::Rename(temp_, path_, &error))
      problem = Quoted(temp_) + " cannot take the place of " + Quoted(path_) + ": " + error;
    if (!problem.empty()) calls::Remove(temp_, &error);
  }
  if (problem.empty()) calls::FlushFolderOf(path_);
  TemporaryGone();
  if (!problem.empty()) {
    if (why != nullptr) *why = problem;
    return false;
  }
  return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* why) {
  FileReplacement file;
  return file.Begin(path, why, FileReplacement::OnStop::kFinishFirst) && file.Write(bytes, why) &&
         file.Finish(why);
}

void RemoveStaleTemporaryFiles(const std::string& folder,
                               const std::function<bool(std::string_view target)>& ours) {
  const unsigned long self = calls::ProcessId();
  calls::ForEachName(folder, [&](const std::string& name) {
    std::optional<TemporaryFileOwner> owner = TemporaryFileOwnerOf(name);
    if (!owner || owner->process == self || !ours(owner->target)) return;
    if (!calls::ProcessIsGone(owner->process)) return;  // its process lives on
    calls::RemoveLeftFile(folder, name);
  });
}

}  // namespace miltea
