// What makes a file that has just taken its name in a folder stay there, done
// by src/platform/<os>/folder_flush.cpp: on a disk, flushing the folder's
// list of names; in the browser, copying the player's folder to the
// browser's lasting storage.
#pragma once

#include <string>

namespace miltea {

void FlushFolder(const std::string& folder);

}  // namespace miltea
