#include "app/frame_step.h"

#include <algorithm>
#include <iostream>

#include "app/menu/pad_labels.h"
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
  // A save is told over the picture once the tick that made it is over.
  game_.OnSaveTried = [this](int file, bool written, const std::string& why) {
    if (file < 0 || file > 2) return;
    const Words& words = game_.words();
    save_note_ = written ? std::string(words.note_saved[file]) : std::string(words.note_not_saved[file]) + ": " + why;
  };
  UseVolumes();
}

void FrameStep::UseVolumes() {
  platform_.SetVolumes(HeardMusicVolume(settings_), HeardEffectVolume(settings_));
  platform_.ShowMuted(settings_.muted);
}

FrameStep::~FrameStep() { game_.OnSaveTried = nullptr; }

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

// A note goes into the title bar and over the picture, where a fullscreen
// player sees it.
void FrameStep::Note(const std::string& text, const std::string& over_picture) {
  platform_.SetTitleNote(text);
  notice_ = over_picture.empty() ? text : over_picture;
  note_until_ = platform_.NowMs() + kNoteMs;
  platform_.Render(Shown());
}

// The game speed assist spaces the ticks out; Tab held runs them four times
// as fast as that.
int FrameStep::Interval() const {
  const int ms = PacedInterval(game_.Form1.Timer1.Interval, settings_.assists.game_speed);
  return platform_.FastForwardHeld() ? std::max(1, ms / 4) : ms;
}

void FrameStep::Answer(const WindowRequests& r) {
  if (r.toggle_fullscreen) {
    platform_.SetFullscreen(!platform_.Fullscreen());
    settings_.fullscreen = platform_.Fullscreen();
    Remember();
  }
  if (r.toggle_mute) {
    settings_.muted = !settings_.muted;
    UseVolumes();
    Note(settings_.muted ? game_.words().note_muted : game_.words().note_unmuted);
    Remember();
  }
  if (r.music_steps != 0 || r.effect_steps != 0) {
    std::string note;
    for (int s = r.music_steps; s != 0; s += s < 0 ? 1 : -1) settings_.music_volume = StepVolume(settings_.music_volume, s > 0);
    for (int s = r.effect_steps; s != 0; s += s < 0 ? 1 : -1) settings_.effect_volume = StepVolume(settings_.effect_volume, s > 0);
    // A volume stepped is one to be heard: muted, the step would seem to do nothing.
    settings_.muted = false;
    UseVolumes();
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
    // The title bar names the file; the picture says where it went too.
    if (!name.empty())
      Note(std::string(game_.words().note_screenshot) + " " + name,
           std::string(game_.words().note_screenshot) + " " + InFolder(folders_.pictures, name));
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
  if (!menu_.IsOpen() && notice_.empty()) return back_buffer_;
  return &overlay_.Over(*back_buffer_, game_.Form2.Image4.picture, platform_.Text(), game_.words(), View());
}

MenuView FrameStep::View() const {
  MenuView view;
  view.menu = &menu_;
  view.settings = &settings_;
  view.notice = notice_;
  const KeyBindings& b = settings_.bindings;
  auto key = [&b](GameKey k, std::size_t n) {
    const auto& names = b.keys[static_cast<int>(k)];
    return n < names.size() ? names[n] : std::string();
  };
  const WindowRequests::PadFamily family = pad_family_;
  auto button = [&b, family](PadRole role) {
    const auto& buttons = b.pad[static_cast<int>(role)];
    return buttons.empty() ? std::string() : PadButtonLabel(buttons.front(), family);
  };
  if (last_device_ == WindowRequests::Device::kPad) {
    view.confirm_key = button(PadRole::kJump);
    view.back_key = button(PadRole::kSword);
  } else {
    // Enter confirms in the menu whatever the keys are; Esc goes back.
    view.confirm_key = key(GameKey::kJump, 0).empty() ? "Enter" : key(GameKey::kJump, 0);
    view.back_key = key(GameKey::kSword, 0).empty() ? "Esc" : key(GameKey::kSword, 0);
  }
  for (GameKey k : kGameKeys) {
    const int i = static_cast<int>(k);
    view.keys[i][0] = key(k, 0);
    // Keys beyond two (from the settings file) are counted, not hidden.
    const std::size_t more = b.keys[i].size() > 2 ? b.keys[i].size() - 2 : 0;
    view.keys[i][1] = key(k, 1) + (more > 0 ? " +" + std::to_string(more) : "");
    const std::optional<PadRole> role = PadRoleOf(k);
    view.pad[i] = role ? button(*role) : "+";
  }
  return view;
}

void FrameStep::Follow(const Settings& before) {
  const Settings& now = settings_;
  if (now.fullscreen != before.fullscreen) platform_.SetFullscreen(now.fullscreen);
  if (now.scale != before.scale) platform_.SetWindowScale(now.scale);
  if (!(now.bindings == before.bindings)) platform_.UseBindings(now.bindings);
  if (now.whole_scales_only != before.whole_scales_only) platform_.UseWholeScalesOnly(now.whole_scales_only);
  if (now.music_volume != before.music_volume || now.effect_volume != before.effect_volume ||
      now.muted != before.muted)
    UseVolumes();
  if (now.muted != before.muted) Note(now.muted ? game_.words().note_muted : game_.words().note_unmuted);
  if (now.language && now.language != before.language) {
    std::string why;
    if (!game_.UseLanguage(*now.language, &why)) {
      std::cerr << "miltea: the game stays in its language: " << why << "\n";
      settings_.language = before.language;
    }
  }
  Remember();
}

bool FrameStep::AnswerMenu(const WindowRequests& r) {
  if (r.quit_now) return false;
  if (r.device != WindowRequests::Device::kNone) last_device_ = r.device;
  if (r.device == WindowRequests::Device::kPad) pad_family_ = r.pad_family;
  if (menu_.IsOpen()) {
    const Settings before = settings_;
    switch (menu_.Answer(MenuKeysOf(r), &settings_, game_.language())) {
      case MenuAnswer::kQuit: return false;
      case MenuAnswer::kClosed:
        // What was pressed to answer is not the game's: the next tick, one
        // interval from now, starts clean.
        platform_.ForgetPresses();
        schedule_.Restart(Clock(platform_.NowMs()), Interval());
        platform_.Render(Shown());
        return true;
      case MenuAnswer::kSettingsChanged: Follow(before); break;
      case MenuAnswer::kNothing: break;
    }
    platform_.Render(Shown());
    return true;
  }
  if (r.escape) {
    menu_.Open();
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
  if (!AnswerMenu(requests)) return false;
  Answer(requests);

  now = platform_.NowMs();
  if (note_until_ != 0 && now >= note_until_) {
    note_until_ = 0;
    notice_.clear();
    platform_.SetTitleNote(paused_by_focus_ ? game_.words().note_paused : "");
    platform_.Render(Shown());
  }
  if (paused_by_focus_ || menu_.IsOpen()) {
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
  if (!save_note_.empty()) {
    notice_ = std::move(save_note_);
    save_note_.clear();
    platform_.SetTitleNote(notice_);
    note_until_ = platform_.NowMs() + kNoteMs;
  }
  // A notice stays over the frames the ticks make.
  if (!notice_.empty()) platform_.Present(*Shown());
  platform_.Render(nullptr);
}

}  // namespace miltea
