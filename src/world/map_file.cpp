// LoadMap: reads the two layers of the world map and builds the registry of
// special tiles (every locked door, then every collectable item, in the order
// the file holds them). A saved game stores one state byte per entry, so that
// order is what keeps old saves meaningful.
#include "world/map_file.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "creatures/kinds.h"
#include "platform/files.h"
#include "shell/game.h"
#include "world/tile_codes.h"

namespace miltea {

namespace {

constexpr int kRoomsX = WorldLayer::kRoomsX, kRoomsY = WorldLayer::kRoomsY;
constexpr int kCols = WorldLayer::kCols, kRows = WorldLayer::kRows;

std::string RoomName(int room_x, int room_y) {
  return "(" + std::to_string(room_x) + ", " + std::to_string(room_y) + ")";
}

// Reads as much of the file as there is, up to the two layers; the count of
// bytes read, or -1 with the reason in *why when the file cannot be read (a
// folder, a pipe or a device in its place included: reading one would never
// end or never come back).
int ReadMapBytes(Game& g, std::vector<unsigned char>& bytes, std::string* why) {
  bytes.assign(kMapFileBytes, 0);
  auto read = ReadFileStart(g.DataFile(kMapFileName), kMapFileBytes, why);
  g.FileHandle = read ? 0 : -1;
  if (!read) return -1;
  std::copy(read->begin(), read->end(), bytes.begin());
  return static_cast<int>(read->size());
}

// Adds a registry entry at index Cur, as long as the table has room; a world
// with more special tiles than entries is counted, never written past the end.
void Register(Game& g, int room_x, int room_y, int col, int row, std::uint8_t type,
              int& special_cells) {
  ++special_cells;
  if (g.Cur >= kSpecialTiles) return;
  g.SpecialTiles[g.Cur] = SpecialTile{static_cast<std::uint8_t>(room_x), static_cast<std::uint8_t>(room_y),
                                      static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
  g.SpecialState[g.Cur] = type;
  g.Cur += 1;
}

// One layer in the file's reading order: room row, tile row, room column,
// tile column. Cells beyond the end of a short file are not touched.
template <typename OnByte>
void ReadLayer(const std::vector<unsigned char>& bytes, int start, int available, OnByte on_byte) {
  int at = start;
  for (int room_y = 0; room_y < kRoomsY; ++room_y)
    for (int row = 0; row < kRows; ++row)
      for (int room_x = 0; room_x < kRoomsX; ++room_x)
        for (int col = 0; col < kCols; ++col, ++at)
          if (at < available) on_byte(room_x, room_y, col, row, bytes[at]);
}

void WarnAboutCrowdedRooms(const Game& g) {
  for (int room_y = 0; room_y < kRoomsY; ++room_y)
    for (int room_x = 0; room_x < kRoomsX; ++room_x) {
      int codes = 0;
      for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
          int u = g.SpawnLayer.At(room_x, room_y, col, row);
          if (u >= 1 && u <= 199) ++codes;
        }
      // A twelfth spawn would go past the table: it is left out, with a
      // warning (see doc/FIDELITY.md).
      if (codes > kCreatureSlots)
        std::cerr << kMapFileName << ": room " << RoomName(room_x, room_y) << " holds " << codes
                  << " spawn codes but a room has " << kCreatureSlots
                  << " creature slots; the codes after the " << kCreatureSlots
                  << "th are ignored\n";
    }
}

}  // namespace

void Game::LoadMap() {
  // A map the game cannot use stops the start; the reload after a game over
  // keeps whatever it could read, as a running game never stops on its data.
  const bool starting = GameMode == gmBoot;

  SpecialTiles.fill(SpecialTile{});
  SpecialState.fill(0);
  Cur = 0;

  std::vector<unsigned char> bytes;
  std::string why;
  int available = ReadMapBytes(*this, bytes, &why);
  if (available < 0) {
    if (starting)
      // A map that cannot be read stops the start (see doc/FIDELITY.md).
      throw StartupError(std::string("\"") + kMapFileName + "\" cannot be opened: " + why);
    std::cerr << kMapFileName << ": cannot be opened: " << why << "; the world stays as it was\n";
    return;
  }

  int special_cells = 0;
  ReadLayer(bytes, kMapHeaderBytes, available, [&](int x, int y, int c, int r, unsigned char t) {
    TileLayer.Set(x, y, c, r, t);
    if (IsDoorCode(t)) Register(*this, x, y, c, r, static_cast<std::uint8_t>(t - 223), special_cells);
  });
  ReadLayer(bytes, kMapHeaderBytes + kMapLayerBytes, available,
            [&](int x, int y, int c, int r, unsigned char u) {
              SpawnLayer.Set(x, y, c, r, u);
              if (IsItemSpawnCode(u)) Register(*this, x, y, c, r, 6, special_cells);
            });

  // A short map loads what it holds, and says so (see doc/FIDELITY.md).
  if (available < kMapFileBytes)
    std::cerr << kMapFileName << ": the file holds " << available << " of the map's " << kMapFileBytes
              << " bytes; the cells after them are not loaded\n";
  if (special_cells > kSpecialTiles) {
    std::string problem = std::string("\"") + kMapFileName + "\" is not a valid world map: it holds " +
                          std::to_string(special_cells) + " locked doors and items, the game keeps " +
                          std::to_string(kSpecialTiles) + " at most";
    if (starting) throw StartupError(problem);
    std::cerr << problem << "; only the first " << kSpecialTiles << " are remembered\n";
  }
  WarnAboutCrowdedRooms(*this);
}

}  // namespace miltea
