// The keys the automatic player holds in one tick, and how they are written
// in a key file.
#pragma once

#include <string>

#include "platform/headless/key_script.h"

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

}  // namespace miltea::autoplay
