#include "save/older_saves.h"

#include <iostream>
#include <optional>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "save/save_file.h"
#include "save/save_record.h"
#include "save/write_save_file.h"
#include "shell/game.h"

namespace miltea {

// Saves live in the player's save folder; a file only in the working or data
// folder, where older versions kept it, is still offered and copied over
// when loaded (see doc/FIDELITY.md).
namespace {

bool Exists(const std::string& path) {
  std::string why;
  // Any failure other than a missing file counts as existing, so an unreadable save in the save
  // folder still hides the older copies.
  return ReadFileStart(path, 0, &why) || why != kFileIsMissing;
}

}  // namespace

std::string OlderSaveFile(const Game& g, int slot) {
  if (g.folders().older_saves.empty() || Exists(SaveFilePath(g, slot))) return "";
  for (const std::string& folder : g.folders().older_saves) {
    std::string path = InFolder(folder, SaveFileName(slot));
    if (path != SaveFilePath(g, slot) && Exists(path)) return path;
  }
  return "";
}

void AdoptOlderSaveFile(const Game& g, int slot) {
  std::string older = OlderSaveFile(g, slot);
  if (older.empty()) return;
  std::string path = SaveFilePath(g, slot);
  std::string why;
  std::optional<std::string> record = ReadFileStart(older, kSaveRecordBytes, &why);
  std::string problem;
  // Only reading and length are checked before the copy; the record's field values are not.
  if (!record) problem = Quoted(older) + " cannot be read: " + why;
  else if (record->size() != kSaveRecordBytes) problem = Quoted(older) + " cannot be read whole";
  else problem = WriteSaveBytes(g, path, *record);
  if (problem.empty())
    std::cerr << "miltea: the save " << Quoted(older) << " is copied to " << Quoted(path) << "\n";
  else
    std::cerr << "miltea: the save " << Quoted(older) << " stays where it is: " << problem << "\n";
}

}  // namespace miltea
