// The page's file system, as the browser build lays it out: emscripten gives
// the program a file system in memory, into which the page unpacks the game's
// data, and part of which it keeps in the browser's IndexedDB.
#pragma once

namespace miltea::web {

// map.mpr, kaiwa.ptx, the sounds, the tunes and the font files (under
// fonts/), as the page was packed with them.
inline constexpr char kDataFolder[] = "/data";

// The player's own files: saves and settings. The page loads this folder from
// IndexedDB before the game starts; every file written under it is kept in
// IndexedDB again at once (web/folder_flush.cpp), so a tab closed right after
// a save keeps the save.
inline constexpr char kPlayerFolder[] = "/player";

// Screenshots, held in memory only: the page offers them for download.
inline constexpr char kPicturesFolder[] = "/pictures";

}  // namespace miltea::web
