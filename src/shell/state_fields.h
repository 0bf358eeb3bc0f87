// The game's state, field by field: what changes from tick to tick, in the
// order the simulator's trace shows it. Anything that needs the whole state
// walks this one list with a visitor, the way the save record walks its own;
// a test compares it with the members declared in game.h, so a member added
// there is either listed here or named below as left out.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "shell/game.h"

namespace miltea {

// A visitor has Int(name, value), Ints(name, array of numbers) and
// Table(name, array of slots), whose slots it may walk with VisitFields.
template <typename G, typename Visit>
void EachStateField(G& g, Visit& v) {
  v.Int("GameMode", g.GameMode);
  v.Int("RoomX", g.RoomX);
  v.Int("RoomY", g.RoomY);
  v.Int("HeroX", g.HeroX);
  v.Int("HeroY", g.HeroY);
  v.Int("Facing", g.Facing);
  v.Int("WalkFrame", g.WalkFrame);
  v.Int("JumpState", g.JumpState);
  v.Int("SwordNo", g.SwordNo);
  v.Int("SwordSwing", g.SwordSwing);
  v.Int("NextShot", g.NextShot);
  v.Int("HeroHP", g.HeroHP);
  v.Int("HurtTimer", g.HurtTimer);
  v.Int("StoryStage", g.StoryStage);
  v.Int("MusicNo", g.MusicNo);
  v.Int("MusicSwitched", g.MusicSwitched);
  v.Int("SaveSlot", g.SaveSlot);
  v.Int("PauseLatch", g.PauseLatch);
  v.Int("MsgNo", g.MsgNo);
  v.Int("Step", g.Step);
  v.Int("Cursor", g.Cursor);
  v.Int("ScratchA", g.ScratchA);
  v.Int("ScratchB", g.ScratchB);
  v.Int("TileCol", g.TileCol);
  v.Int("TileRow", g.TileRow);
  v.Int("Cur", g.Cur);
  v.Ints("Items", g.Items);
  v.Ints("SaveExists", g.SaveExists);
  v.Ints("SpecialState", g.SpecialState);
  v.Table("Creatures", g.Creatures);
  v.Table("HeroShots", g.HeroShots);
}

// Members of Game the list leaves out, and why: the windows' pictures and
// players (the trace hashes the screen and logs the players' commands), the
// random generator (its draws show in what they decide), data read at start
// (the map's layers, whose few changed cells show in the room drawn, the
// messages, the registry of doors and items), two values that live only
// inside one step (the file handle, the line being read) and the assists,
// which a key file names once at its start and the trace of the original
// game must not carry.
inline constexpr std::array<std::string_view, 10> kStateLeftOut = {
    "Form1",        "Form2",      "Rng",        "TileLayer", "SpawnLayer", "Messages",
    "SpecialTiles", "FileHandle", "LineBuffer", "PlayerAssists"};

// The columns of a creature slot and of a hero shot, in the trace's order.
template <typename Slot>
using Column = std::pair<const char*, std::int32_t Slot::*>;
inline constexpr std::array<Column<CreatureSlot>, 14> kCreatureColumns = {{
    {"Kind", &CreatureSlot::Kind}, {"X", &CreatureSlot::X}, {"Y", &CreatureSlot::Y},
    {"Dir", &CreatureSlot::Dir}, {"Frame", &CreatureSlot::Frame}, {"Phase", &CreatureSlot::Phase},
    {"HP", &CreatureSlot::HP}, {"ShotKind", &CreatureSlot::ShotKind}, {"ShotLife", &CreatureSlot::ShotLife},
    {"Spare", &CreatureSlot::Spare}, {"ShotX", &CreatureSlot::ShotX}, {"ShotY", &CreatureSlot::ShotY},
    {"ShotDX", &CreatureSlot::ShotDX}, {"ShotDY", &CreatureSlot::ShotDY},
}};
inline constexpr std::array<Column<HeroShot>, 4> kHeroShotColumns = {{
    {"X", &HeroShot::X}, {"Y", &HeroShot::Y}, {"Age", &HeroShot::Age}, {"Dir", &HeroShot::Dir},
}};

template <typename Visit>
void VisitFields(const CreatureSlot& slot, Visit& v) {
  for (auto [name, column] : kCreatureColumns) v.Int(name, slot.*column);
}
template <typename Visit>
void VisitFields(const HeroShot& shot, Visit& v) {
  for (auto [name, column] : kHeroShotColumns) v.Int(name, shot.*column);
}

}  // namespace miltea
