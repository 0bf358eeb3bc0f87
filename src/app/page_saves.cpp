// The page's saves taken elsewhere and brought back (web/page.js): a save
// file a player brings is held to every check the game makes when it loads
// one, and written as the game writes its own saves, so that a file the
// game would refuse never takes a slot and the save it replaces survives a
// write that fails.
#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

#include "save/save_file.h"
#include "save/save_record.h"
#include "save/write_save_file.h"
#include "shell/game.h"

namespace miltea {

// The game the page plays (page_main.cpp); null before it has started.
const Game* PageGame();

namespace {

// Where the page lays a file the player brings (web/page_files.js).
constexpr char kBroughtFile[] = "/import/save";

// "" when the brought file is a save the game would load, else why not.
std::string CheckedRecord(const Game& g, SaveRecord* record) {
  // As the game reads a save: its first 239 bytes, and no fewer.
  std::string problem;
  const std::optional<std::string> bytes = ReadFileStart(kBroughtFile, record->size(), &problem, ReadRules{});
  if (!bytes) return "the file cannot be read: " + problem;
  if (bytes->size() < kSaveRecordBytes)
    return "the file is " + std::to_string(bytes->size()) + " bytes long, shorter than a save (" +
           std::to_string(kSaveRecordBytes) + ")";
  std::copy(bytes->begin(), bytes->end(), record->begin());
  std::string fault;
  if (!CheckSaveRecord(g, *record, &fault)) return fault;
  return "";
}

std::string g_answer;

}  // namespace

}  // namespace miltea

// The save folder's path ("" before the game has started), for the page to
// read the three files from.
extern "C" EMSCRIPTEN_KEEPALIVE const char* miltea_saves_folder() {
  const miltea::Game* g = miltea::PageGame();
  miltea::g_answer = g == nullptr ? "" : g->folders().saves;
  return miltea::g_answer.c_str();
}

// Whether the brought file would load as a save: "" when it would, else
// why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* miltea_check_save() {
  const miltea::Game* g = miltea::PageGame();
  if (g == nullptr) return "the game has not started yet";
  miltea::SaveRecord record;
  miltea::g_answer = miltea::CheckedRecord(*g, &record);
  return miltea::g_answer.c_str();
}

// The brought file written as save file `slot` (0..2) if it passes the
// game's checks: "" once written, else why not (and nothing was written).
extern "C" EMSCRIPTEN_KEEPALIVE const char* miltea_import_save(int slot) {
  const miltea::Game* g = miltea::PageGame();
  if (g == nullptr) return "the game has not started yet";
  if (slot < 0 || slot > 2) return "there is no save file of that number";
  miltea::SaveRecord record;
  miltea::g_answer = miltea::CheckedRecord(*g, &record);
  if (miltea::g_answer.empty())
    miltea::g_answer = miltea::WriteSaveBytes(
        *g, miltea::SaveFilePath(*g, slot),
        std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  return miltea::g_answer.c_str();
}
