/*
 * Finds the one path that holds a slot's save, reads its bytes and has CheckSaveRecord judge them
 * against the game's world, which stays unchanged. Failures collect one reason that is handed over
 * at the end; a sound record returns early and leaves *why untouched.
 */
#include "save/read_save_file.h"

#include <algorithm>
#include <optional>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "save/older_saves.h"
#include "save/save_file.h"

namespace miltea {

SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why) {
  std::string reason;
  // Holds for every failure below except a bad slot number or a missing file, which set kMissing.
  SaveFileState state = SaveFileState::kRefused;
  if (slot < 0 || slot > 2) {
    reason = "there is no save file " + std::to_string(slot);
    state = SaveFileState::kMissing;
  } else {
    // Read as a file the game could write again, or it counts as missing. An
    // older folder's copy is only read: saves go to the new folder.
    std::string path = OlderSaveFile(g, slot);
    const bool older = !path.empty();
    // OlderSaveFile also gives "" when no folder has the file, so a missing save is reported under
    // the save folder's path.
    if (!older) path = SaveFilePath(g, slot);
    std::string problem;
    std::optional<std::string> bytes =
        ReadFileStart(path, record->size(), &problem, ReadRules{.must_be_writable = !older});
    const std::string quoted = Quoted(path);
    if (!bytes) {
      if (problem == kFileIsMissing) state = SaveFileState::kMissing;
      reason = quoted + " cannot be used: " + problem;
    } else if (bytes->size() < kSaveRecordBytes) {
      reason = quoted + " is " + std::to_string(bytes->size()) + " bytes long, shorter than a save (" +
               std::to_string(kSaveRecordBytes) + ")";
    } else {
      // The copy comes before the check, so *record is overwritten even when its values are then
      // refused; callers may use it only after kSound.
      std::copy(bytes->begin(), bytes->end(), record->begin());
      std::string fault;
      if (CheckSaveRecord(g, *record, &fault)) return SaveFileState::kSound;
      reason = quoted + ": " + fault;
    }
  }
  if (why != nullptr) *why = reason;
  return state;
}

}  // namespace miltea
