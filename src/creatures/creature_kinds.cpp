#include "creatures/creature_kinds.h"

namespace miltea {

std::int32_t KindOfSpawnCode(int u) {
  // Five runs of spawn codes, one per row of the map editor's palette.
  if (u >= 14 && u <= 25) return u - 13;    // characters 1..12
  if (u >= 46 && u <= 57) return u - 33;    // characters 13..24
  if (u >= 78 && u <= 85) return u - 53;    // items 25..27, bosses 28..32
  if (u >= 110 && u <= 121) return u - 77;  // enemies 33..44
  if (u >= 142 && u <= 157) return u - 97;  // enemies 45..60
  return 0;
}

std::int32_t SpawnHP(std::int32_t kind) {
  switch (kind) {
    case 33:  // green skull
    case 34:  // red skull
      return 2;
    case 35:  // cyan skull
      return 3;
    case 42:  // tan snail
      return 5;
    case 43:  // yellow snail
      return 10;
    default:
      return 1;
  }
}

}  // namespace miltea
