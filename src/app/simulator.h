// The game run tick by tick with no window and no audio device: the engine
// behind miltea-sim, and what scenario tests drive directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea {

class Simulator {
 public:
  // Reads the data files from folders.data (the working folder when "") and
  // keeps the saves in folders.saves (the data folder when ""). Throws
  // StartupError like the game does when a data file is missing or damaged.
  // The language is Japanese unless asked: a trace never depends on the
  // machine's locale. The assists are those the key file names.
  Simulator(KeyScript keys, std::uint64_t seed, GameFolders folders = {},
            Language language = Language::kJapanese);

  // Runs the next tick (the first is the boot step).
  void Advance();
  // The trace line of the tick last run. Made only when asked: it costs more
  // than the tick.
  std::string TraceLine() const;
  // Advance, then the new tick's trace line.
  std::string Tick() {
    Advance();
    return TraceLine();
  }

  std::int64_t tick() const { return tick_; }
  Game& game() { return *game_; }
  HeadlessPlatform& platform() { return platform_; }

 private:
  HeadlessPlatform platform_;
  std::unique_ptr<Game> game_;
  std::int64_t tick_ = 0;
  std::vector<std::string> sound_;  // the players' commands of the tick last run
};

}  // namespace miltea
