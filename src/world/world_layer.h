// A byte for every tile of every room, with a border of zeros: one cell around
// each room and one room around the world. Indices run RoomX -1..7,
// RoomY -1..13, Col -1..16, Row -1..10; Row varies fastest, as in the map file.
#pragma once

#include <array>
#include <cstdint>

namespace miltea {

class WorldLayer {
 public:
  static constexpr int kRoomsX = 7, kRoomsY = 13, kCols = 16, kRows = 10;
  static constexpr int kSpanX = kRoomsX + 2, kSpanY = kRoomsY + 2, kSpanCol = kCols + 2,
                       kSpanRow = kRows + 2;
  static constexpr int kBytes = kSpanX * kSpanY * kSpanCol * kSpanRow;  // 29160

  static bool InRange(int room_x, int room_y, int col, int row) {
    return room_x >= -1 && room_x <= kRoomsX && room_y >= -1 && room_y <= kRoomsY && col >= -1 &&
           col <= kCols && row >= -1 && row <= kRows;
  }
  static int Index(int room_x, int room_y, int col, int row) {
    return (((room_x + 1) * kSpanY + (room_y + 1)) * kSpanCol + (col + 1)) * kSpanRow + (row + 1);
  }

  // Anything beyond the stored array reads as 0, like the border.
  std::uint8_t At(int room_x, int room_y, int col, int row) const {
    return InRange(room_x, room_y, col, row) ? cells[Index(room_x, room_y, col, row)] : 0;
  }
  // Writes beyond the stored array are dropped.
  void Set(int room_x, int room_y, int col, int row, std::uint8_t value) {
    if (InRange(room_x, room_y, col, row)) cells[Index(room_x, room_y, col, row)] = value;
  }
  void Clear() { cells.fill(0); }

  std::array<std::uint8_t, kBytes> cells{};
};

}  // namespace miltea
