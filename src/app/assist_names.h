// The assists by the names a key file and miltea-sim's --assist give them,
// onto the game's switches. Game speed has no name here: it is the pace of
// the window's ticks, never anything a tick or a replay sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/assists.h"

namespace miltea {

// Switches on the assist of that name; false for a name that is none.
bool SwitchOnAssist(std::string_view name, Assists* assists);
// The switches of these names on, the rest off (game speed 100).
Assists AssistsNamed(const std::vector<std::string>& names);
// The names of the switches that are on, in the key file's order.
std::vector<std::string> AssistNames(const Assists& assists);
// "forgiving_doorways pickup_notices boss_health", for a message.
std::string AssistNameList();

}  // namespace miltea
