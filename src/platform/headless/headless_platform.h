// The simulator's platform: no window, no audio device. Keys come from a key
// script, every media-player command is recorded, and the players' clocks
// move 100 ms between ticks, so tunes end and loop exactly as in the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/shared/key_latch.h"
#include "platform/shared/key_script.h"
#include "platform/platform.h"

namespace miltea {

class HeadlessMediaPlayer;

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(KeyScript keys, std::uint64_t seed);
  ~HeadlessPlatform() override;

  // The tick about to run: its keys become the held keys.
  void BeginTick(std::int64_t tick);
  // The tick about to run, with keys chosen as it comes rather than read from
  // the script: for a player that decides its next keys from the state.
  void BeginTick(const HeldKeys& keys);
  // Time passes between two ticks: every playing player moves on, and a
  // tune that reaches its end raises its notification now.
  void BetweenTicks(int milliseconds = 100);
  // The media commands made since the last call, oldest first.
  std::vector<std::string> TakeSoundLog();

  const KeyScript& keys() const { return keys_; }
  bool game_window_shown() const { return game_window_shown_; }
  int presents() const { return presents_; }

  bool KeyDown(int virtual_key) override;
  std::uint8_t JoyState(int input) override;
  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override;
  void ShowGameWindow() override { game_window_shown_ = true; }
  void Present(const Picture&) override { ++presents_; }
  std::uint64_t ClockSeed() override { return seed_; }
  const TextRenderer& Text() override;

 private:
  friend class HeadlessMediaPlayer;
  KeyScript keys_;
  // Nothing but the script's keys, and only while a tick runs: no keyboard
  // or pad is ever latched here.
  KeyLatch held_;
  HeldKeys chosen_;
  std::uint64_t seed_;
  std::vector<HeadlessMediaPlayer*> players_;
  std::vector<std::string> sound_log_;
  std::unique_ptr<TextRenderer> text_;
  bool game_window_shown_ = false;
  int presents_ = 0;
};

}  // namespace miltea
