// A game in play in room (3, 5) of an empty world: open sky, no creatures, no
// items, the hero with full hit points standing on a floor of solid tiles
// (row 9), aligned at (224, 256). Each test builds the few tiles and
// creatures it needs and gives the keys held on each play tick.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"

namespace miltea::testing {

class PlayFixture : public ::testing::Test {
 protected:
  static constexpr int kRoomX = 3, kRoomY = 5;
  static constexpr int kWall = 9;     // a solid tile (sheet column 9)
  static constexpr int kLadder = 192;
  static constexpr int kWater = 197;
  static constexpr int kBlueDoor = 224;

  // keys[i] is what is held on play tick i + 1: "-" for nothing, or names
  // joined by '+' (LEFT RIGHT UP DOWN Z X SPACE). After the last, nothing.
  void Start(const std::vector<std::string>& keys = {}) {
    std::string script = "seed 1\n1 -\n";
    for (std::size_t i = 0; i < keys.size(); ++i) script += std::to_string(i + 2) + " " + keys[i] + "\n";
    script += std::to_string(keys.size() + 2) + " -\n";
    sim_ = std::make_unique<Simulator>(KeyScript::Parse(script), 1);
    sim_->Tick();  // the boot step
    Game& g = game();
    g.GameMode = gmPlay;
    g.RoomX = kRoomX;
    g.RoomY = kRoomY;
    for (int col = -1; col <= 16; ++col)
      for (int row = -1; row <= 10; ++row) {
        g.TileLayer.Set(kRoomX, kRoomY, col, row, 0);
        g.SpawnLayer.Set(kRoomX, kRoomY, col, row, 0);
      }
    for (int col = 0; col < 16; ++col) Tile(col, 9, kWall);
    g.Creatures.fill(CreatureSlot{});
    g.HeroShots.fill(HeroShot{});
    g.Items.fill(0);
    g.HeroX = 224;
    g.HeroY = 256;
    g.HeroHP = 16;
    g.JumpState = 0;
    g.Facing = 0;
    g.WalkFrame = 0;
    g.SwordNo = 0;
    g.SwordSwing = 0;
    g.NextShot = 0;
    g.HurtTimer = 0;
    g.PauseLatch = 0;
    g.StoryStage = 0;
    sim_->platform().TakeSoundLog();
  }

  Game& game() { return sim_->game(); }
  // One play tick; its trace line.
  std::string Tick() { return sim_->Tick(); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  void Tile(int col, int row, int code) { game().TileLayer.Set(kRoomX, kRoomY, col, row, code); }
  CreatureSlot& Put(int slot, int kind, int x, int y) {
    CreatureSlot& c = game().Creatures[slot];
    c = CreatureSlot{};
    c.Kind = kind;
    c.X = x;
    c.Y = y;
    c.HP = 100;
    return c;
  }
  // Frames shown so far: a tick that ended early shows none.
  int Presents() { return sim_->platform().presents(); }

  // The media commands of a trace line, in order.
  static std::vector<std::string> Sounds(const std::string& trace_line) {
    return testing::TraceSounds(trace_line);
  }
  // The media commands made outside a tick (by a step called directly).
  std::vector<std::string> TakeSounds() { return sim_->platform().TakeSoundLog(); }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

}  // namespace miltea::testing
