// The fuzz targets run the real game over a scratch copy of the built data
// folder, so the files they write (a map, a message file, a save) never touch
// the build's own data.
#pragma once

#include <string>

#include "app/simulator.h"

namespace miltea::fuzz {

// Copies the data folder (and, when given, `map` as map.mpr) into a fresh
// folder under /tmp and changes into it. Called once per process.
void EnterScratchDataFolder(const std::string& map = "");

// Writes `bytes` as the file `name` in the working folder.
void WriteFile(const std::string& name, const void* bytes, std::size_t size);

// Everything the game writes to std::cerr (the warnings about a damaged
// file) is dropped: at thousands of inputs a second they are only noise.
// Sanitizer reports write to the descriptor and still show.
void SilenceWarnings();

// Forgets the sounds the game played: the headless platform logs each one for
// the trace, and the simulator takes the log every tick. A target that plays
// without the simulator's tick takes it after each input, or the log would
// grow for the whole run.
void ForgetSounds();

// The process's one game, started on the first call over a scratch data
// folder (with `map` as map.mpr when given), its warnings silenced.
Simulator& ScratchSimulator(const std::string& map = "");

}  // namespace miltea::fuzz
