// What moves each stage of the story on, in words, for the checker's
// findings: where the player has to go and what to do there. The game
// decides what happens; this only names it.
#pragma once

#include <array>
#include <string_view>

namespace miltea::worldcheck {

struct StoryStep {
  int room_x, room_y;
  int slot;  // the character talked to, -1 for no talk
  std::string_view what;
};

inline constexpr int kLastStage = 17;

inline constexpr std::array<StoryStep, kLastStage + 1> kStorySteps{{
    {2, 1, 2, "talk to the cat knight (slot 2 of room (2, 1)) for the Earth sword"},
    {3, 4, -1, "step on the story cell in column 12 of room (3, 4)"},
    {3, 4, -1, "step on the story cell in column 13 of room (3, 4)"},
    {4, 2, -1, "step on a story cell of the wizard's house (4, 2)"},
    {4, 2, -1, "beat the hooded wizard in room (4, 2)"},
    {4, 2, 0, "talk to the beaten wizard (slot 0 of room (4, 2)) for the Fire sword"},
    {4, 2, -1, "take the bell and leave room (4, 2) through its doorway"},
    {2, 1, 3, "bring the bell to the old man (slot 3 of room (2, 1))"},
    {6, 0, -1, "reach the winged cat in room (6, 0) and beat it"},
    {3, 1, 1, "talk to シロ (slot 1 of room (3, 1))"},
    {2, 10, -1, "reach the giant fish in room (2, 10) and beat it"},
    {2, 9, -1, "take the herb and leave room (2, 9) through its doorway"},
    {2, 1, 3, "bring the herb to the old man (slot 3 of room (2, 1))"},
    {3, 0, -1, "step on a story cell of the shrine (3, 0)"},
    {4, 0, -1, "step on a story cell of the town (4, 0)"},
    {0, 2, -1, "reach the witches in room (0, 2) and beat them"},
    {3, 8, -1, "step on a story cell of room (3, 8)"},
    {3, 8, -1, "beat the girl on the cloud in room (3, 8)"},
}};

}  // namespace miltea::worldcheck
