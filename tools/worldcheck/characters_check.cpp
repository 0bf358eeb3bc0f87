/*
 * Puts each slot to the game's talk at each stage, beside a slot number that belongs to nobody,
 * and keeps the replies that differ as that slot's own. The room is then entered afresh, since the
 * probes empty its creatures, and the slot must hold a character. Given the route check's record,
 * one of those replies must also appear in it early enough.
 */
#include "worldcheck/characters_check.h"

#include <map>
#include <optional>
#include <string>

#include "creatures/kinds.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

namespace {

// The message the game's talk gives to slot `slot` of the room at `stage`
// (slot kCreatureSlots: no slot of the room, the answer to anyone).
std::optional<std::int32_t> Answer(Game& g, Room room, std::int32_t stage, int slot) {
  g.GameMode = gmPlay;
  g.RoomX = room.first;
  g.RoomY = room.second;
  g.StoryStage = stage;
  // Items and kinds left by an earlier probe or room entry must not sway the answer.
  g.Items.fill(0);
  for (CreatureSlot& c : g.Creatures) c.Kind = kinds::kEmpty;
  g.Cur = slot;
  g.MsgNo = 1;
  g.TouchCreature();
  // The switch to dialogue is what tells a reply from silence; MsgNo cannot, as it was preset to
  // 1.
  const bool talked = g.GameMode == gmDialogue;
  g.GameMode = gmPlay;
  if (!talked) return std::nullopt;
  return g.MsgNo;
}

}  // namespace

std::vector<Finding> CheckCharacters(Game& g, const FreshWorld& world, const MessagesRead* read) {
  std::vector<Finding> found;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      const Room room{x, y};
      // slot -> (stage -> its own message)
      std::map<int, std::map<std::int32_t, std::int32_t>> own;
      for (std::int32_t stage = 0; stage <= kLastStage; ++stage) {
        const auto anyone = Answer(g, room, stage, kCreatureSlots);
        for (int slot = 0; slot < kCreatureSlots; ++slot) {
          const auto answer = Answer(g, room, stage, slot);
          // If anyone hears 12 at stage 3 and slot 2 hears 40, own[2][3] becomes 40; a slot that
          // also hears 12 is left out.
          if (answer && answer != anyone) own[slot][stage] = *answer;
        }
      }
      for (const auto& [slot, by_stage] : own) {
        // Stages are sorted, so this is the earliest; a slot enters the map only together with a
        // stage, so there is always one.
        const auto [first, message] = *by_stage.begin();
        EnterAt(g, world, room, first);
        const CreatureSlot placed = g.Creatures[slot];
        if (!kinds::IsCharacter(placed.Kind)) {
          found.push_back({"characters", first, room, std::nullopt,
                           "slot " + std::to_string(slot) + " has words of its own from this stage (message " +
                               std::to_string(message) + "), and holds kind " + std::to_string(placed.Kind) +
                               ", no character; slots follow the spawn cells in reading order"});
          continue;
        }
        if (read == nullptr) continue;
        bool heard = false;
        for (const auto& [stage, m] : by_stage) {
          const auto it = read->find({room, m});
          // A message recorded at stage 4 counts if the slot still gives it at stage 5, but not if
          // it gives it only up to stage 3.
          heard = heard || (it != read->end() && it->second <= stage);
        }
        if (!heard)
          found.push_back({"characters", std::nullopt, room, std::nullopt,
                           "the character in slot " + std::to_string(slot) + " (kind " + std::to_string(placed.Kind) +
                               ", at (" + std::to_string(placed.X) + ", " + std::to_string(placed.Y) +
                               ")) can never be talked to: no place beside it at its height can be reached "
                               "while it has words of its own"});
      }
    }
  return found;
}

}  // namespace miltea::worldcheck
