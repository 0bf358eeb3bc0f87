/*
 * Asks the game's event test about each column of each room and stage, then looks for one map cell
 * that moves the same stage on. Columns without such a cell become a finding. Both tests go
 * through one helper that sets the game up and watches its stage, so the check leaves the game
 * changed.
 */
#include "worldcheck/story_cells_check.h"

#include <set>
#include <string>

#include "hero/play_steps.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

namespace {

// Whether the game's event test starts an event with the hero in column
// `col`, or (with `cell`) with him on cell (col, row) of the map.
bool Starts(Game& g, int room_x, int room_y, std::int32_t stage, int col, int row, bool cell) {
  g.GameMode = gmPlay;
  g.RoomX = room_x;
  g.RoomY = room_y;
  g.StoryStage = stage;
  g.Step = col;
  if (cell) hero::TestStoryCell(g, col, row, 0);
  else g.CheckStoryEvent();
  // An event shows itself by changing the stage. The stage is not put back, so each call has to
  // set it again before testing.
  const bool started = g.StoryStage != stage;
  g.GameMode = gmPlay;
  return started;
}

}  // namespace

std::vector<Finding> CheckStoryCells(Game& g) {
  std::vector<Finding> found;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y)
      for (std::int32_t stage = 0; stage <= kLastStage; ++stage) {
        std::set<int> columns;
        for (int col = 0; col < WorldLayer::kCols; ++col)
          if (Starts(g, x, y, stage, col, 0, false)) columns.insert(col);
        if (columns.empty()) continue;
        bool stepped = false;
        for (int row = 0; row < WorldLayer::kRows && !stepped; ++row)
          for (int col = 0; col < WorldLayer::kCols && !stepped; ++col)
            stepped = Starts(g, x, y, stage, col, row, true);
        if (stepped) continue;
        std::string where = "anywhere in the room";
        if (columns.size() < WorldLayer::kCols) {
          where.clear();
          // Columns 12 and 13 give "in column 12 or 13"; a full set keeps the wording above.
          for (int c : columns) where += (where.empty() ? "in column " : " or ") + std::to_string(c);
        }
        found.push_back({"story-triggers", stage, std::pair{x, y}, std::nullopt,
                         "no story cell (spawn code 255) " + where +
                             ", where the story's event of this stage starts: it would never start"});
      }
  return found;
}

}  // namespace miltea::worldcheck
