// Maps made cell by cell, the compiled test world, and a game started over a
// map in a scratch data folder, so that each world test states the few cells
// it is about.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/simulator.h"
#include "support/data_dir.h"

namespace miltea::testing {

// The bytes of a map file: a 6-byte header, then the tile layer and the spawn
// layer, each a picture of the whole world 112 cells wide, row by row.
class MapBytes {
 public:
  MapBytes() : bytes_(29126, '\0') {}
  explicit MapBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  MapBytes& Tile(int x, int y, int col, int row, int code) {
    bytes_.at(6 + Offset(x, y, col, row)) = static_cast<char>(code);
    return *this;
  }
  MapBytes& Spawn(int x, int y, int col, int row, int code) {
    bytes_.at(6 + 14560 + Offset(x, y, col, row)) = static_cast<char>(code);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

  static int Offset(int x, int y, int col, int row) { return (y * 10 + row) * 112 + x * 16 + col; }

 private:
  std::string bytes_;
};

// The small world of assets/world/test as the build compiles it.
inline MapBytes TestWorld() {
  std::ifstream in(MILTEA_TEST_WORLD, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str().size(), 29126u) << MILTEA_TEST_WORLD;
  return MapBytes(bytes.str());
}

class WorldTest : public ::testing::Test {
 protected:
  // Starts the game (both forms created, no tick run) over this map.
  Game& Start(const MapBytes& map) { return StartWith(map.bytes()); }
  Game& StartWith(const std::string& file) {
    data_.Write("map.mpr", file);
    sim_ = std::make_unique<Simulator>(KeyScript{}, 1);
    sim_->platform().TakeSoundLog();
    return sim_->game();
  }
  Game& game() { return sim_->game(); }

  // Enters a room the way a caller does: room and stage set, then EnterRoom.
  void Enter(int x, int y, int stage = 0) {
    game().RoomX = x;
    game().RoomY = y;
    game().StoryStage = stage;
    game().EnterRoom();
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

}  // namespace miltea::testing
