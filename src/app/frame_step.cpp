#include "app/frame_step.h"

#include <algorithm>
#include <iostream>

#include "app/screenshot.h"
#include "endings/ending.h"
#include "shell/game.h"

namespace miltea {

namespace {

// The schedule counts a 32-bit millisecond clock, wrap and all (tick_schedule.h).
std::uint32_t Clock(std::uint64_t ms) { return static_cast<std::uint32_t>(ms); }

}  // namespace

FrameStep::FrameStep(Game& game, DesktopPlatform& platform, Settings settings, PlayerFolders folders)
    : game_(game),
      platform_(platform),
      settings_(std::move(settings)),
      kept_(settings_),
      folders_(std::move(folders)),
      back_buffer_(&game.Form1.Image1.picture),
      generation_(game.Form1.Timer1.Generation),
      schedule_(Clock(platform.NowMs()), Interval()) {
  platform_.Render(back_buffer_);
}

void FrameStep::UseScript(const KeyScript* script, std::optional<RecordedEnd> end) {
  script_ = script;
  recorded_end_ = end;
  script_end_ = script == nullptr ? 0 : end ? end->last_tick : script->LastTick();
}

// The key file has played to its end: a recording should have come to the
// state it names; from now on the player plays.
void FrameStep::EndReplay() {
  if (recorded_end_ && StateDigest(game_) != recorded_end_->digest) {
    std::cerr << "miltea: the replay went another way: after tick " << tick_ << " the game is not in the state "
              << "the recording names (" << EndOfRecording(tick_, StateDigest(game_)).substr(2) << ", recorded "
              << EndOfRecording(recorded_end_->last_tick, recorded_end_->digest).substr(2) << ")\n";
  } else {
    std::cerr << "miltea: the replay has ended after tick " << tick_ << "; the keyboard and pad play on\n";
  }
  script_ = nullptr;
  platform_.UseScriptedKeys(nullptr);
  Note(game_.words().note_replay_over);
}

void FrameStep::Remember() {
  std::string why;
  if (folders_.config.empty()) {
    // Nowhere to keep them: said once, not at every step of a volume.
    if (!told_no_config_)
      std::cerr << "miltea: the settings are not kept: there is no config folder: " << folders_.why_no_config << "\n";
    told_no_config_ = true;
    return;
  }
  if (settings_file_left_alone_) return;
  if (SaveSettings(folders_.config, kept_, settings_, &why))
    kept_ = settings_;
  else
    std::cerr << "miltea: the settings are not kept: " << why << "\n";
}

void FrameStep::Note(const std::string& text) {
  platform_.SetTitleNote(text);
  note_until_ = platform_.NowMs() + kNoteMs;
}

// Tab held runs the ticks four times as fast.
int FrameStep::Interval() const {
  const int ms = game_.Form1.Timer1.Interval;
  return platform_.FastForwardHeld() ? std::max(1, ms / 4) : ms;
}

void FrameStep::Answer(const WindowRequests& r) {
  if (r.toggle_fullscreen) {
    platform_.SetFullscreen(!platform_.Fullscreen());
    settings_.fullscreen = platform_.Fullscreen();
    Remember();
  }
  if (r.music_steps != 0 || r.effect_steps != 0) {
    std::string note;
    for (int s = r.music_steps; s != 0; s += s < 0 ? 1 : -1) settings_.music_volume = StepVolume(settings_.music_volume, s > 0);
    for (int s = r.effect_steps; s != 0; s += s < 0 ? 1 : -1) settings_.effect_volume = StepVolume(settings_.effect_volume, s > 0);
    platform_.SetVolumes(settings_.music_volume, settings_.effect_volume);
    const Words& words = game_.words();
    if (r.music_steps != 0) note = std::string(words.note_music) + " " + std::to_string(settings_.music_volume) + "%";
    if (r.effect_steps != 0)
      note += (note.empty() ? "" : "  ") + std::string(words.note_effects) + " " +
              std::to_string(settings_.effect_volume) + "%";
    Note(note);
    Remember();
  }
  if (r.screenshot) {
    std::string name = TakeScreenshot(*back_buffer_, folders_.pictures, folders_.why_no_pictures);
    if (!name.empty()) Note(std::string(game_.words().note_screenshot) + " " + name);
  }
  if (r.focus_lost && settings_.pause_on_focus_loss) {
    paused_by_focus_ = true;
    platform_.SetTitleNote(game_.words().note_paused);
  }
  if (r.focus_gained && paused_by_focus_) {
    paused_by_focus_ = false;
    platform_.SetTitleNote("");
  }
}

// The picture the window shows between ticks.
const Picture* FrameStep::Shown() {
  if (!prompt_.IsOpen()) return back_buffer_;
  return &prompt_.Over(*back_buffer_, game_.Form2.Image4.picture, platform_.Text(), game_.words());
}

bool FrameStep::AnswerQuit(const WindowRequests& r) {
  if (r.quit_now) return false;
  if (prompt_.IsOpen()) {
    if (r.confirm) return false;
    if (r.back || r.escape) {
      prompt_.Close();
      // What was pressed to answer is not the game's: the next tick, one
      // interval from now, starts clean.
      platform_.ForgetPresses();
      schedule_.Restart(Clock(platform_.NowMs()), Interval());
      platform_.Render(back_buffer_);
    }
    return true;
  }
  if (r.escape) {
    // The question names the first key of each (Z and X unless changed).
    auto first = [this](GameKey key, const char* otherwise) {
      const auto& names = settings_.bindings.keys[static_cast<int>(key)];
      return names.empty() ? std::string(otherwise) : names.front();
    };
    prompt_.Open(first(GameKey::kJump, "Enter"), first(GameKey::kSword, "Esc"));
    platform_.Render(Shown());
    return true;
  }
  // The ending's last screen stays until the player leaves it.
  if ((r.confirm || r.back) && EndingIsOver(game_)) return false;
  return true;
}

// The ticks keep to the clock by TickSchedule: deadlines move on by whole
// intervals so they do not drift; after a stall the loop catches up a few
// ticks at most and then starts counting afresh. A window that lost the focus
// (when the settings say so) runs none.
int FrameStep::MsUntilDue() const {
  const std::uint64_t now = platform_.NowMs();
  std::uint64_t until = now + static_cast<std::uint64_t>(schedule_.WaitMs(Clock(now)));
  if (note_until_ != 0) until = std::min(until, note_until_);
  return until > now ? static_cast<int>(until - now) : 0;
}

bool FrameStep::Step(bool may_wait) {
  std::uint64_t now = platform_.NowMs();
  const int wait = may_wait ? MsUntilDue() : 0;
  WindowRequests requests;
  if (!platform_.HandleEvents(wait, Shown(), &requests)) return false;
  if (!AnswerQuit(requests)) return false;
  Answer(requests);

  now = platform_.NowMs();
  if (note_until_ != 0 && now >= note_until_) {
    note_until_ = 0;
    platform_.SetTitleNote(paused_by_focus_ ? game_.words().note_paused : "");
  }
  if (paused_by_focus_ || prompt_.IsOpen()) {
    schedule_.Restart(Clock(now), Interval());
    return true;
  }
  if (!game_.Form1.Timer1.Enabled) {
    schedule_.Restart(Clock(now), 10);
    return true;
  }
  RunDueTicks(now);
  return true;
}

void FrameStep::RunDueTicks(std::uint64_t now) {
  const int due = schedule_.TakeDueTicks(Clock(now), Interval());
  if (due == 0) return;
  for (int n = 0; n < due; ++n) {
    platform_.LatchKeys();
    ++tick_;
    if (script_ != nullptr) platform_.UseScriptedKeys(&script_->At(tick_));
    if (recorder_ != nullptr) recorder_->Tick(tick_, KeysHeld(platform_));
    game_.Timer1Timer();
    if (script_ != nullptr && tick_ >= script_end_) EndReplay();
    if (game_.Form1.Timer1.Generation != generation_) {
      // The timer was set anew inside the tick: count its interval from now.
      generation_ = game_.Form1.Timer1.Generation;
      schedule_.Restart(Clock(platform_.NowMs()), Interval());
      break;
    }
  }
  platform_.Render(nullptr);
}

}  // namespace miltea
