#include "save/save_file.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "platform/files.h"
#include "shell/game.h"

namespace miltea {

namespace {

// How long a save waits for another game saving into the same folder; a
// save takes milliseconds, so only a game stopped in the middle of one
// holds the lock this long.
constexpr int kLockWaitMs = 3000;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string FileName(int slot) { return "wbn" + std::to_string(slot) + ".usr"; }

bool IsSaveFileName(std::string_view name) {
  return name.size() == 8 && name.starts_with("wbn") && name[3] >= '0' && name[3] <= '2' && name.ends_with(".usr");
}

bool Exists(const std::string& path) {
  std::string why;
  return ReadFileStart(path, 0, &why) || why != kFileIsMissing;
}

// The older copy of save file `slot` to read, when the save folder has none.
std::string OlderSaveFile(const Game& g, int slot) {
  if (g.folders().older_saves.empty() || Exists(SaveFilePath(g, slot))) return "";
  for (const std::string& folder : g.folders().older_saves) {
    std::string path = InFolder(folder, FileName(slot));
    if (path != SaveFilePath(g, slot) && Exists(path)) return path;
  }
  return "";
}

// Writes the record as the file at `path` under the save folder's lock;
// "" or the reason it failed.
std::string WriteLocked(const Game& g, const std::string& path, std::string_view record) {
  const std::string& folder = g.folders().saves;
  std::string why;
  if (!MakeFolders(folder, &why)) return why;
  FolderLock lock;
  if (!lock.Take(folder, kSaveLockName, kLockWaitMs, &why)) return "the save folder cannot be locked: " + why;
  if (!ReplaceFile(path, record, &why)) return why;
  return "";
}

}  // namespace

std::string SaveFilePath(const Game& g, int slot) { return InFolder(g.folders().saves, FileName(slot)); }

SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why) {
  std::string reason;
  SaveFileState state = SaveFileState::kRefused;
  if (slot < 0 || slot > 2) {
    reason = "there is no save file " + std::to_string(slot);
    state = SaveFileState::kMissing;
  } else {
    // Read as a file the game could write again, or it counts as missing. An
    // older folder's copy is only read: saves go to the new folder.
    std::string path = OlderSaveFile(g, slot);
    const bool older = !path.empty();
    if (!older) path = SaveFilePath(g, slot);
    std::string problem;
    std::optional<std::string> bytes =
        ReadFileStart(path, record->size(), &problem, ReadRules{.must_be_writable = !older});
    if (!bytes) {
      if (problem == kFileIsMissing) state = SaveFileState::kMissing;
      reason = Quoted(path) + " cannot be used: " + problem;
    } else if (bytes->size() < kSaveRecordBytes) {
      reason = Quoted(path) + " is " + std::to_string(bytes->size()) + " bytes long, shorter than a save (" +
               std::to_string(kSaveRecordBytes) + ")";
    } else {
      std::copy(bytes->begin(), bytes->end(), record->begin());
      std::string fault;
      if (CheckSaveRecord(g, *record, &fault)) return SaveFileState::kSound;
      reason = Quoted(path) + ": " + fault;
    }
  }
  if (why != nullptr) *why = reason;
  return state;
}

void AdoptOlderSaveFile(const Game& g, int slot) {
  std::string older = OlderSaveFile(g, slot);
  if (older.empty()) return;
  std::string path = SaveFilePath(g, slot);
  std::string why;
  std::optional<std::string> record = ReadFileStart(older, kSaveRecordBytes, &why);
  std::string problem;
  if (!record) problem = Quoted(older) + " cannot be read: " + why;
  else if (record->size() != kSaveRecordBytes) problem = Quoted(older) + " cannot be read whole";
  else problem = WriteLocked(g, path, *record);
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
  SaveRecord record = EncodeSaveRecord(g);
  std::string problem = WriteLocked(g, SaveFilePath(g, slot),
                                    std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  if (!problem.empty()) return fail(problem);
  return true;
}

void RemoveStaleSaveTemporaries(const Game& g) {
  RemoveStaleTemporaryFiles(g.folders().saves, IsSaveFileName);
}

}  // namespace miltea
