/*
 * Gives the game input and sound that run on the simulator's time. Each player registers with its
 * platform, which logs the player's commands and moves its clock in BetweenTicks, where a tune can
 * end; keys are held from BeginTick until then. Players and platform point at each other, so
 * whichever is destroyed first unhooks itself from the other.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"
#include "platform/shared/media_length.h"

namespace miltea {

// A player whose clock is the simulator's: its position moves only when the
// simulator lets time pass between ticks.
class HeadlessMediaPlayer : public MediaPlayer {
 public:
  HeadlessMediaPlayer(const std::string& name, HeadlessPlatform& platform)
      : MediaPlayer(name), platform_(&platform) {
    platform.players_.push_back(this);
    OnCommand = [this](const std::string& call) {
      if (platform_ != nullptr) platform_->sound_log_.push_back(call);
    };
  }
  ~HeadlessMediaPlayer() override {
    if (platform_ != nullptr) std::erase(platform_->players_, this);
  }
  void Detach() { platform_ = nullptr; }

  void Advance(int ms) {
    if (!Playing()) return;
    now_ms_ += ms;
    // With steps of 100 ms a 250 ms sound ends on the third, its clock at 300; BackendHalt never
    // reports such an overshoot.
    if (now_ms_ >= LengthMs()) PlaybackEnded();
  }

 protected:
  int BackendOpen(const std::string& file) override {
    std::string why;
    auto bytes = ReadWholeFile(file, &why);
    if (!bytes) throw MediaError(why);
    bool midi = file.size() >= 4 && (file.ends_with(".mid") || file.ends_with(".MID"));
    auto length = midi ? MidiLengthMs(*bytes, &why) : WavLengthMs(*bytes, &why);
    if (!length) throw MediaError(why);
    return *length;
  }
  void BackendStart(int from_ms) override { now_ms_ = from_ms; }
  int BackendHalt() override { return std::min(now_ms_, LengthMs()); }
  int BackendPosition() const override { return now_ms_; }

 private:
  HeadlessPlatform* platform_;
  int now_ms_ = 0;
};

HeadlessPlatform::HeadlessPlatform(KeyScript keys, std::uint64_t seed)
    : keys_(std::move(keys)), seed_(seed) {}

HeadlessPlatform::~HeadlessPlatform() {
  for (HeadlessMediaPlayer* p : players_) p->Detach();
}

void HeadlessPlatform::BeginTick(std::int64_t tick) { held_.UseScriptedKeys(&keys_.At(tick)); }

void HeadlessPlatform::BeginTick(const HeldKeys& keys) {
  // Copied because held_ is given a pointer, and the caller's object may be gone before the tick
  // is over.
  chosen_ = keys;
  held_.UseScriptedKeys(&chosen_);
}

void HeadlessPlatform::BetweenTicks(int milliseconds) {
  held_.UseScriptedKeys(nullptr);  // keys are only held while a tick runs
  // A notification may create a player, which appends to players_ and would break a loop running
  // over it directly.
  std::vector<HeadlessMediaPlayer*> players = players_;
  for (HeadlessMediaPlayer* p : players) p->Advance(milliseconds);
}

std::vector<std::string> HeadlessPlatform::TakeSoundLog() {
  std::vector<std::string> log;
  log.swap(sound_log_);
  return log;
}

bool HeadlessPlatform::KeyDown(int virtual_key) { return held_.KeyDown(virtual_key); }

std::uint8_t HeadlessPlatform::JoyState(int input) { return held_.JoyState(input); }

std::unique_ptr<MediaPlayer> HeadlessPlatform::CreateMediaPlayer(const std::string& name) {
  return std::make_unique<HeadlessMediaPlayer>(name, *this);
}

const TextRenderer& HeadlessPlatform::Text() {
  // Fonts are looked up on first use, so a run that draws no text does not need them installed.
  if (!text_) text_ = std::make_unique<FreeTypeText>(FindGameFonts());
  return *text_;
}

}  // namespace miltea
