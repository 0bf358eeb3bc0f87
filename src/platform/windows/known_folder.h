// A folder of the player's profile that the Windows shell knows by its id
// (FOLDERID_RoamingAppData, FOLDERID_Pictures, FOLDERID_Fonts...), in UTF-8.
#pragma once

#include <string>

#include "platform/windows/windows_api.h"
// After windows_api.h, so that the shell's headers see the same <windows.h>.
#include <shlobj.h>

namespace miltea::windows {

// "" when the shell has no such folder for this user; then `why`, when
// given, says what the shell answered.
std::string KnownFolder(const KNOWNFOLDERID& id, std::string* why = nullptr);

}  // namespace miltea::windows
