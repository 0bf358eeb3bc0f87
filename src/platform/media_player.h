// One media player: a sound effect or a tune with a play position.
//
// What the game relies on:
// - Play plays from the current position to the end; at the end it starts over.
//   Play while already playing just keeps playing.
// - Stop halts and keeps the position, so the next Play continues from there.
// - Rewind halts and goes back to the start.
// - Notify(true/false) decides whether the next command reports its completion
//   to OnNotify; without it Play reports and Stop and Rewind do not. Only a Play
//   that runs to the end ever reports: a stopped or rewound tune stays silent
//   (see doc/FIDELITY.md).
// - OnNotify runs on the main thread between two ticks, never inside one.
//
// The sound itself comes from a backend: SDL_mixer in the game, a clock that
// advances 100 ms per tick in the simulator.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace miltea {

class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MediaPlayer {
 public:
  explicit MediaPlayer(std::string name) : name_(std::move(name)) {}
  virtual ~MediaPlayer() = default;
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  const std::string& Name() const { return name_; }
  std::string FileName;
  std::function<void()> OnNotify;
  // Sees every command as "NAME OPERATION" (the simulator's sound trace).
  std::function<void(const std::string&)> OnCommand;

  // Opens FileName; throws MediaError with the reason.
  void Open();
  void Play();
  void Stop();
  void Rewind();
  void Notify(bool report);

  bool Playing() const { return playing_; }
  int PositionMs() const;
  int LengthMs() const { return length_ms_; }

  // The backend calls this on the main thread, between ticks, when playback
  // has reached the end of the file.
  void PlaybackEnded();

 protected:
  // Loads the file; returns its length in milliseconds or throws MediaError.
  virtual int BackendOpen(const std::string& file) = 0;
  virtual void BackendStart(int from_ms) = 0;
  // Halts playback and returns the position reached.
  virtual int BackendHalt() = 0;
  // Position of the playback that is running now.
  virtual int BackendPosition() const = 0;

 private:
  void Record(const std::string& operation);
  bool TakeReport(bool by_default);

  std::string name_;
  bool open_ = false;
  bool playing_ = false;
  bool report_pending_ = false;
  std::optional<bool> notify_next_;
  int position_ms_ = 0;
  int length_ms_ = 0;
};

}  // namespace miltea
