// The keys the automatic player holds in one tick, and how they are written
// in a key file.
#pragma once

#include <string>

#include "platform/shared/key_script.h"

namespace miltea::autoplay {

struct Pad {
  bool left = false, right = false, up = false, down = false, z = false, x = false, space = false;

  bool operator==(const Pad&) const = default;

  HeldKeys Held() const {
    HeldKeys held;
    auto add = [&](bool on, int key) {
      if (on) held.virtual_keys.push_back(key);
    };
    add(left, VK_LEFT);
    add(right, VK_RIGHT);
    add(up, VK_UP);
    add(down, VK_DOWN);
    add(z, VK_Z);
    add(x, VK_X);
    add(space, VK_SPACE);
    return held;
  }

  // "LEFT+Z", or "-" for nothing held.
  std::string Names() const {
    std::string names;
    auto add = [&](bool on, const char* name) {
      if (!on) return;
      if (!names.empty()) names += '+';
      names += name;
    };
    add(left, "LEFT");
    add(right, "RIGHT");
    add(up, "UP");
    add(down, "DOWN");
    add(z, "Z");
    add(x, "X");
    add(space, "SPACE");
    return names.empty() ? "-" : names;
  }
};

// The moves a fighter chooses from, the sword held all the time as a player
// hammers the key (it swings on every second tick).
inline const Pad kFightMoves[] = {
    {.x = true},
    {.left = true, .x = true},
    {.right = true, .x = true},
    {.up = true, .x = true},
    {.down = true, .x = true},
    {.z = true, .x = true},
    {.left = true, .z = true, .x = true},
    {.right = true, .z = true, .x = true},
};

}  // namespace miltea::autoplay
