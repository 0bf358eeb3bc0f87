// Where a creature can touch the hero and be struck: regions relative to its
// X and Y, inside which (strictly) its body touches the hero's corner, a shot's
// corner strikes it, and the hero's Y lets the sword reach it. The bosses with
// bigger pictures have regions of their own that fit them (each in its fight's
// file); every other creature that can be hit uses the ordinary enemy's.
#pragma once

namespace miltea {

struct HitRegions {
  bool body_first;  // the witches, the fish and the cat hurt before being hit
  int body_y0, body_y1, body_x0, body_x1;
  int shot_y0, shot_y1, shot_x0, shot_x1;
  int sword_y0, sword_y1;
};

inline constexpr HitRegions kEnemyRegions{false, -24, 24, -24, 24, -8, 40, -8, 40, -32, 32};

}  // namespace miltea
