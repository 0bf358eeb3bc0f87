// --record: the keys of a session in the window, written as the simulator's
// key file, so miltea-sim (or --play) runs the same session again. The file
// ends with a comment naming the last tick and a digest of the game's state
// after it, which a replay can be checked against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/shared/key_script.h"
#include "shell/assists.h"

namespace miltea {

class Game;
class Platform;

// The keys and joystick inputs the platform reports held now, as a key file
// names them: what the next tick will read.
HeldKeys KeysHeld(Platform& platform);

// "LEFT+Z+J5", in the key file's names; "-" when nothing is held.
std::string KeyNames(const HeldKeys& keys);

// A 64-bit digest of every field of the game's state the trace shows.
std::uint64_t StateDigest(const Game& game);

// The comment that closes a recording, also what a test compares.
std::string EndOfRecording(std::int64_t last_tick, std::uint64_t digest);

// That comment found in a key file's text. Throws KeyScriptError naming its
// line when the tick it names is past KeyScript::kLastTick.
struct RecordedEnd {
  std::int64_t last_tick = 0;
  std::uint64_t digest = 0;
};
std::optional<RecordedEnd> FindEndOfRecording(const std::string& text);

// "" when `path` is missing or holds a key file; else why a recording may not
// take its place ("it is a folder, not a file", "it is not a key file (line
// 1: ...)"): a recording replaces an earlier recording, never a save or any
// other file a mistyped name leads to.
std::string NotAKeyFileToReplace(const std::string& path);

class KeyRecorder {
 public:
  // Creates the file (replacing only a key file); false with the reason in *why.
  bool Open(const std::string& path, std::string* why);
  bool IsOpen() const { return out_.Open(); }
  // The seed line: before the first tick.
  void Seed(std::uint64_t seed);
  // A line per assist switched on, beside the seed line: a replay plays
  // with the same switches.
  void AssistsInForce(const Assists& assists);
  // The keys the tick about to run sees: a line when they differ from the last.
  void Tick(std::int64_t tick, const HeldKeys& keys);
  // The closing comment, flushed to the disk. False when the file could not
  // be written, with the reason in *why.
  bool Finish(std::int64_t last_tick, const Game& game, std::string* why = nullptr);

 private:
  void Add(const std::string& text);

  FileReplacement out_;
  std::string path_;
  std::string last_;
  bool failed_ = false;
  std::string problem_;
};

}  // namespace miltea
