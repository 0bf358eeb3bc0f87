// The soundfonts the player names for the tunes (the `soundfont` setting, or
// SDL_SOUNDFONTS), checked before SDL_mixer opens them: it opens every entry
// of the list to see whether it is there, and a FIFO (or a device) in one
// blocks that open for ever, before the window or in the middle of play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace miltea {

struct SoundfontList {
  // The entries that are readable regular files, joined as SDL_mixer reads a list;
  // "" when none is.
  std::string usable;
  // One "\"ENTRY\": REASON" for each entry left out.
  std::vector<std::string> refused;
};

// Splits `list` where SDL_mixer does (at ':' and ';', on Windows at ';'
// only) and keeps the entries that are regular files this user may read.
// Each entry is looked up (stat), never opened.
SoundfontList CheckSoundfonts(std::string_view list);

}  // namespace miltea
