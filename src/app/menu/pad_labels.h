// A pad's buttons as its family prints them: A B X Y on an Xbox pad (and on
// a Nintendo pad, whose buttons SDL names by their labels), the shapes on a
// PlayStation pad.
#pragma once

#include <string>

#include "platform/desktop_platform.h"
#include "platform/shared/key_bindings.h"

namespace miltea {

std::string PadButtonLabel(PadButton button, WindowRequests::PadFamily family);

}  // namespace miltea
