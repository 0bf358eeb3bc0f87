#include "creatures/kinds.h"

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

}  // namespace miltea
