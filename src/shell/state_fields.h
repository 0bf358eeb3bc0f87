// The game's state, field by field: what changes from tick to tick, in the
// order the simulator's trace shows it. Anything that needs the whole state
// walks this one list with a visitor, the way the save record walks its own;
// a test compares it with the members declared in game.h, so a member added
// there is either listed here or named below as left out.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "shell/game.h"

namespace miltea {

// A visitor has Int(name, value), Ints(name, array of numbers) and
// Table(name, array of slots), whose slots it walks with VisitFields.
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
// messages, the registry of doors and items) and two values that live only
// inside one step (the file handle, the line being read).
inline constexpr std::array<std::string_view, 9> kStateLeftOut = {
    "Form1", "Form2", "Rng", "TileLayer", "SpawnLayer", "Messages", "SpecialTiles", "FileHandle", "LineBuffer"};

template <typename Slot, typename Visit>
  requires std::is_same_v<std::remove_const_t<Slot>, CreatureSlot>
void VisitFields(Slot& c, Visit& v) {
  v.Int("Kind", c.Kind);
  v.Int("X", c.X);
  v.Int("Y", c.Y);
  v.Int("Dir", c.Dir);
  v.Int("Frame", c.Frame);
  v.Int("Phase", c.Phase);
  v.Int("HP", c.HP);
  v.Int("ShotKind", c.ShotKind);
  v.Int("ShotLife", c.ShotLife);
  v.Int("Spare", c.Spare);
  v.Int("ShotX", c.ShotX);
  v.Int("ShotY", c.ShotY);
  v.Int("ShotDX", c.ShotDX);
  v.Int("ShotDY", c.ShotDY);
}

template <typename Slot, typename Visit>
  requires std::is_same_v<std::remove_const_t<Slot>, HeroShot>
void VisitFields(Slot& s, Visit& v) {
  v.Int("X", s.X);
  v.Int("Y", s.Y);
  v.Int("Age", s.Age);
  v.Int("Dir", s.Dir);
}

}  // namespace miltea
