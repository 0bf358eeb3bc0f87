#include "app/menu/pad_labels.h"

namespace miltea {

namespace {

// By PadButton, in its order: south east west north back start, the
// shoulders, the sticks.
constexpr const char* kXbox[kPadButtonCount] = {"A", "B", "X", "Y", "View", "Menu", "LB", "RB", "LS", "RS"};
constexpr const char* kPlayStation[kPadButtonCount] = {"×", "○", "□", "△", "Share", "Options",
                                                       "L1", "R1", "L3", "R3"};
constexpr const char* kNintendo[kPadButtonCount] = {"A", "B", "X", "Y", "-", "+", "L", "R", "LS", "RS"};

}  // namespace

std::string PadButtonLabel(PadButton button, WindowRequests::PadFamily family) {
  const int b = static_cast<int>(button);
  switch (family) {
    case WindowRequests::PadFamily::kPlayStation: return kPlayStation[b];
    case WindowRequests::PadFamily::kNintendo: return kNintendo[b];
    case WindowRequests::PadFamily::kXbox: break;
  }
  return kXbox[b];
}

}  // namespace miltea
