/*
 * Puts the game in a room from an untouched world, then fells its bosses by leaving each one hit
 * point and calling the game's own hit procedure on its slot.
 */
#include "worldcheck/story_probes.h"

#include "shell/items.h"
#include "worldcheck/stage_search.h"

namespace miltea::worldcheck {

void EnterAt(Game& g, const FreshWorld& world, Room room, std::int32_t stage) {
  g.GameMode = gmPlay;
  g.TileLayer = world.tiles;
  g.SpecialState = world.special;
  g.Items.fill(0);
  g.StoryStage = stage;
  g.RoomX = room.first;
  g.RoomY = room.second;
  g.EnterRoom();
}

bool BeatBosses(Game& g) {
  bool any = false;
  for (CreatureSlot& c : g.Creatures)
    if (IsBossKind(c.Kind)) c.HP = 1, any = true;
  if (!any) return false;
  g.SwordNo = 1;
  // Kinds are read from the copy, so a slot changed by an earlier blow is still struck.
  const auto placed = g.Creatures;  // a witch's fall changes the table her sister is struck in
  for (int i = 0; i < kCreatureSlots; ++i)
    if (IsBossKind(placed[i].Kind)) g.Cur = i, g.HitCreature();
  return true;
}

}  // namespace miltea::worldcheck
