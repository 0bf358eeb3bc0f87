// One fault of the world, named as a player would look for it: the stage of
// the story, the room, the cell where there is one, the rule and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace miltea::worldcheck {

struct Finding {
  std::string rule;
  std::optional<int> stage;
  std::optional<std::pair<int, int>> room, cell;
  std::string text;

  // "stage 3, room (4, 2), cell (5, 8): trap: ..."
  std::string Line() const {
    auto pair = [](const std::pair<int, int>& p) {
      return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")";
    };
    std::string where = stage ? "stage " + std::to_string(*stage) + ", " : "";
    where += room ? "room " + pair(*room) : "the world";
    if (cell) where += ", cell " + pair(*cell);
    return where + ": " + rule + ": " + text;
  }
};

}  // namespace miltea::worldcheck
