#include "save/write_save_file.h"

#include <iostream>

#include "platform/files.h"
#include "save/save_file.h"
#include "save/save_record.h"
#include "shell/game.h"

namespace miltea {

namespace {

// How long a save waits for another game saving into the same folder; a
// save takes milliseconds, so only a game stopped in the middle of one
// holds the lock this long.
constexpr int kLockWaitMs = 3000;

}  // namespace

// The new save goes through a fresh temporary file, flushed and renamed over
// the old one, so a save that fails keeps the previous one; its reason is
// said on stderr (see doc/FIDELITY.md).
std::string WriteSaveBytes(const Game& g, const std::string& path, std::string_view record) {
  const std::string& folder = g.folders().saves;
  std::string why;
  if (!MakeFolders(folder, &why)) return why;
  FolderLock lock;
  if (!lock.Take(folder, kSaveLockName, kLockWaitMs, &why)) return "the save folder cannot be locked: " + why;
  if (!ReplaceFile(path, record, &why)) return why;
  return "";
}

bool WriteSaveFile(const Game& g, int slot, std::string* why) {
  auto fail = [&](std::string reason) {
    std::cerr << "miltea: the game was not saved: " << reason << "\n";
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (slot < 0 || slot > 2) return fail("there is no save file " + std::to_string(slot));
  SaveRecord record = EncodeSaveRecord(g);
  std::string problem = WriteSaveBytes(g, SaveFilePath(g, slot),
                                       std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  if (!problem.empty()) return fail(problem);
  return true;
}

void RemoveStaleSaveTemporaries(const Game& g) {
  RemoveStaleTemporaryFiles(g.folders().saves, IsSaveFileName);
}

}  // namespace miltea
