/*
 * Keeps the open, playing and position state of one player and leaves the sound to the Backend
 * calls. While playing, the backend knows the position; otherwise position_ms_ does.
 */
#include "platform/media_player.h"

namespace miltea {

void MediaPlayer::Record(const std::string& operation) {
  if (OnCommand) OnCommand(name_ + " " + operation);
}

bool MediaPlayer::TakeReport(bool by_default) {
  bool report = notify_next_.value_or(by_default);
  notify_next_.reset();
  return report;
}

void MediaPlayer::Open() {
  Record("Open");
  length_ms_ = BackendOpen(FileName);
  open_ = true;
  position_ms_ = 0;
}

void MediaPlayer::Play() {
  Record("Play");
  // Taken before the early return, so a Notify setting is used up even by a Play that starts
  // nothing.
  report_pending_ = TakeReport(true);
  if (!open_ || playing_) return;
  if (position_ms_ >= length_ms_) position_ms_ = 0;
  playing_ = true;
  BackendStart(position_ms_);
}

void MediaPlayer::Stop() {
  Record("Stop");
  TakeReport(false);
  if (!playing_) return;
  position_ms_ = BackendHalt();
  playing_ = false;
  report_pending_ = false;
}

void MediaPlayer::Rewind() {
  Record("Rewind");
  TakeReport(false);
  if (playing_) BackendHalt();
  playing_ = false;
  report_pending_ = false;
  position_ms_ = 0;
}

void MediaPlayer::Notify(bool report) {
  Record(report ? "Notify true" : "Notify false");
  notify_next_ = report;
}

int MediaPlayer::PositionMs() const { return playing_ ? BackendPosition() : position_ms_; }

void MediaPlayer::PlaybackEnded() {
  if (!playing_) return;
  playing_ = false;
  position_ms_ = length_ms_;
  if (report_pending_) {
    // Cleared before the call, so that a Play made inside OnNotify keeps the report it asks for.
    report_pending_ = false;
    if (OnNotify) OnNotify();
  }
}

}  // namespace miltea
