#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <set>

#include "platform/shared/excerpt.h"
#include "platform/live_tunes.h"
#include "platform/shared/media_length.h"
#include "platform/shared/soundfont_list.h"
#include "platform/shared/tune_rendering.h"

namespace miltea {

namespace {

bool g_audio_open = false;
bool g_live_tunes = false;  // the player chose a soundfont: no renderings
int g_music_percent = 100;
std::uint32_t g_event_type = 0;
constexpr int kChannels = 8;
// SDL_mixer gives a live FluidSynth a gain of 1.2 at full volume; the
// renderings were made at 0.8, which keeps every tune clear of clipping.
// Live tunes are turned down to the renderings' level.
constexpr int kLiveVolumeOfRendered[2] = {2, 3};
// How far the sound may have gone round (or still have to go) when the game
// restarts a tune at its end, for the sound to keep going: further off (a
// stall, fast-forward) it starts again from the top.
constexpr double kLoopSlackSeconds = 0.35;
// A tune the game does not restart at its end fades out over this long.
constexpr int kEndFadeMs = 40;
// A live tune loops in the mixer this many times, never for ever: FluidSynth
// asked to loop for ever a tune it cannot load or that lasts no time goes
// round without end inside the audio thread, holding the lock every mixer
// call of the game waits on. So many rounds of even a short tune last hours,
// and a tune that stops at the last one is started again by the game at its
// end; rounds of a tune that cannot play end in a moment.
constexpr int kLiveTuneRounds = 1000;

class SdlMediaPlayer;
std::set<SdlMediaPlayer*> g_players;  // main thread only
SdlMediaPlayer* g_tune = nullptr;     // main thread: the tune loaded in the mixer
std::atomic<std::int64_t> g_channel_generation[kChannels];
std::atomic<SdlMediaPlayer*> g_channel_owner[kChannels];
int g_next_channel = 0;

void PostEnded(SdlMediaPlayer* player, std::int64_t generation) {
  SDL_Event e{};
  e.type = g_event_type;
  e.user.data1 = player;
  e.user.code = static_cast<Sint32>(generation);
  SDL_PushEvent(&e);
}

// Audio thread: a channel finished (or was halted).
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kChannels)
    PostEnded(g_channel_owner[channel].load(), g_channel_generation[channel].load());
}

bool IsMidi(const std::string& file) { return file.ends_with(".mid") || file.ends_with(".MID"); }

void ApplyMusicVolume(bool live) {
  if (!g_audio_open) return;
  int volume = MIX_MAX_VOLUME * std::clamp(g_music_percent, 0, 100) / 100;
  if (live) volume = volume * kLiveVolumeOfRendered[0] / kLiveVolumeOfRendered[1];
  Mix_VolumeMusic(volume);
}

class SdlMediaPlayer : public MediaPlayer {
 public:
  explicit SdlMediaPlayer(const std::string& name) : MediaPlayer(name) { g_players.insert(this); }
  ~SdlMediaPlayer() override {
    g_players.erase(this);
    if (playing_backend_ && !tune_) BackendHalt();
    if (tune_) Unload();
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  }

  std::int64_t generation() const { return generation_; }
  bool live() const { return live_; }

  // Effects without sound (no device, or a chunk the mixer would not start)
  // end by the clock instead.
  void PollClock() {
    if (!tune_ && Playing() && clock_only_ && BackendPosition() >= LengthMs()) PlaybackEnded();
  }

  void AdvanceTune(int ms) {
    if (!tune_ || !playing_backend_ || !Playing()) return;
    tune_ms_ += ms;
    if (tune_ms_ < LengthMs()) return;
    tune_ms_ = LengthMs();
    at_end_ = true;
    PlaybackEnded();
    at_end_ = false;
    if (Playing()) return;  // restarted by its handler
    playing_backend_ = false;
    if (g_tune == this && Mix_PlayingMusic()) Mix_FadeOutMusic(kEndFadeMs);
  }

 protected:
  int BackendOpen(const std::string& file) override {
    auto bytes = ReadWholeFile(file);
    if (!bytes) throw MediaError("the file is missing or unreadable");
    std::string why;
    tune_ = IsMidi(file);
    std::optional<MidiTune> midi;
    std::optional<int> length;
    if (tune_) {
      midi = ReadMidiTune(*bytes, &why);
      if (midi) length = midi->length_ms;
    } else {
      length = WavLengthMs(*bytes, &why);
    }
    if (!length) throw MediaError(why);
    if (!g_audio_open) return *length;
    if (tune_) {
      // The tune is loaded only when it plays: a live one is a whole synthesiser.
      source_ = file;
      live_ = true;
      std::string not_rendered;
      if (!g_live_tunes) {
        if (auto rendering = TuneRenderingFor(file, *bytes, *length, &not_rendered)) {
          source_ = *rendering;
          live_ = false;
        }
      }
      if (live_) {
        if (const std::string refused = WhyNotSynthesisedLive(*midi); !refused.empty()) {
          // Silent, while the game keeps the tune's time as the simulator does.
          std::cerr << "miltea: " << Quoted(file) << ": not played: " << refused << "\n";
          source_.clear();
        } else if (!g_live_tunes) {
          std::cerr << "miltea: " << Quoted(file) << ": synthesised live: " << not_rendered << "\n";
        }
      }
    } else {
      chunk_ = Mix_LoadWAV(file.c_str());
      if (chunk_ == nullptr) throw MediaError(Mix_GetError());
      channel_ = g_next_channel++ % kChannels;
    }
    return *length;
  }

  void BackendStart(int from_ms) override {
    ++generation_;
    playing_backend_ = true;
    if (tune_) {
      tune_ms_ = from_ms;
      if (g_audio_open) StartTune(from_ms);
      return;
    }
    started_at_ = SDL_GetTicks64();
    from_ms_ = from_ms;
    clock_only_ = !g_audio_open;
    if (g_audio_open) StartChunk(from_ms);
  }

  int BackendHalt() override {
    int at = BackendPosition();
    ++generation_;
    playing_backend_ = false;
    if (!g_audio_open) return at;
    if (tune_) {
      if (g_tune == this && Mix_PlayingMusic()) {
        Mix_PauseMusic();  // keeps the place for a later Play
        paused_at_ms_ = at;
      }
    } else if (channel_ >= 0) {
      g_channel_generation[channel_] = generation_;
      Mix_HaltChannel(channel_);
    }
    return at;
  }

  int BackendPosition() const override {
    if (tune_) return std::min(tune_ms_, LengthMs());
    if (!playing_backend_) return from_ms_;
    auto at = static_cast<std::int64_t>(from_ms_) + static_cast<std::int64_t>(SDL_GetTicks64() - started_at_);
    return static_cast<int>(std::min<std::int64_t>(at, LengthMs()));
  }

 private:
  // Restarted at its end by the game: the mixer, looping, is already (or
  // nearly) round at the start.
  bool GoingRound() const {
    if (!at_end_ || g_tune != this || music_ == nullptr || !Mix_PlayingMusic() || Mix_PausedMusic()) return false;
    const double at = Mix_GetMusicPosition(music_);
    if (at < 0) return true;  // a live tune does not tell; it loops on the beat
    return at < kLoopSlackSeconds || at > LengthMs() / 1000.0 - kLoopSlackSeconds;
  }

  void StartTune(int from_ms) {
    if (from_ms == 0 && GoingRound()) return;
    if (g_tune == this && music_ != nullptr && Mix_PausedMusic() && from_ms == paused_at_ms_ && from_ms > 0) {
      paused_at_ms_ = -1;
      Mix_ResumeMusic();
      return;
    }
    paused_at_ms_ = -1;
    if (g_tune != this) {
      if (g_tune != nullptr) g_tune->Unload();
      g_tune = this;
    }
    if (source_.empty()) return;  // refused at Open: silent
    if (music_ == nullptr) music_ = Mix_LoadMUS(source_.c_str());
    if (music_ == nullptr) {
      std::cerr << "miltea: " << Quoted(Name()) << ": " << Mix_GetError() << "\n";
      return;  // silent; the tune still keeps its time
    }
    ApplyMusicVolume(live_);
    // Looping in the mixer: the sound goes round without a gap, and the game
    // restarts the tune at its end a moment later without a break.
    if (Mix_PlayMusic(music_, live_ ? kLiveTuneRounds : -1) != 0) {
      std::cerr << "miltea: " << Quoted(Name()) << ": " << Mix_GetError() << "\n";
      return;
    }
    if (from_ms > 0) Mix_SetMusicPosition(from_ms / 1000.0);  // a live tune cannot seek: from the top
  }

  // Frees the tune's sound (for a live tune, its synthesiser).
  void Unload() {
    if (g_tune == this) {
      if (g_audio_open) Mix_HaltMusic();
      g_tune = nullptr;
    }
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = nullptr;
    paused_at_ms_ = -1;
  }

  void StartChunk(int from_ms) {
    if (chunk_ == nullptr || channel_ < 0) {
      clock_only_ = true;
      return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    std::size_t frame = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    std::size_t offset = frame * (static_cast<std::size_t>(frequency) * from_ms / 1000);
    if (offset >= chunk_->alen) offset = 0;
    part_ = *chunk_;
    part_.allocated = 0;
    part_.abuf = chunk_->abuf + offset;
    part_.alen = static_cast<Uint32>(chunk_->alen - offset);
    g_channel_owner[channel_] = this;
    g_channel_generation[channel_] = generation_;
    Mix_PlayChannel(channel_, &part_, 0);
  }

  bool tune_ = false;
  bool playing_backend_ = false;
  std::int64_t generation_ = 0;
  // A tune: what plays it, and its clock, which moves by whole ticks.
  std::string source_;
  bool live_ = false;
  Mix_Music* music_ = nullptr;
  int tune_ms_ = 0;
  int paused_at_ms_ = -1;
  bool at_end_ = false;
  // An effect: its chunk and channel, timed by the wall clock.
  bool clock_only_ = false;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Chunk part_{};
  int channel_ = -1;
  std::uint64_t started_at_ = 0;
  int from_ms_ = 0;
};

}  // namespace

bool OpenAudio(const std::string& soundfont) {
  g_event_type = SDL_RegisterEvents(1);
  for (auto& g : g_channel_generation) g = 0;
  for (auto& o : g_channel_owner) o = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    std::cerr << "miltea: no audio device (" << SDL_GetError() << "); playing without sound\n";
    return false;
  }
  // A soundfont named in the settings comes first; then SDL_SOUNDFONTS; then
  // the ones a Debian system installs, which the renderings were made with.
  // SDL_mixer opens every entry of the list it is given, and of
  // SDL_SOUNDFONTS, when it first plays MIDI: each is checked before, and
  // only regular files reach it. A build with no MIDI player opens none and
  // plays the renderings whatever is named.
  bool soundfont_set = false, env_soundfonts = false;
  if (CanPlayTunesLive()) {
    if (!soundfont.empty()) {
      const SoundfontList checked = CheckSoundfonts(soundfont);
      for (const std::string& refused : checked.refused)
        std::cerr << "miltea: the soundfont " << refused
                  << (checked.usable.empty() ? "; using the default\n" : "; left out\n");
      if (!checked.usable.empty()) soundfont_set = Mix_SetSoundFonts(checked.usable.c_str()) != 0;
    }
    if (const char* env = std::getenv("SDL_SOUNDFONTS"); env != nullptr) {
      const SoundfontList checked = CheckSoundfonts(env);
      for (const std::string& refused : checked.refused)
        std::cerr << "miltea: SDL_SOUNDFONTS: " << refused << "; left out\n";
      // SDL_mixer reads what is left of it: where nothing is, the soundfont
      // set here.
      SDL_setenv("SDL_SOUNDFONTS", checked.usable.c_str(), 1);
      env_soundfonts = !checked.usable.empty();
    }
  }
  g_live_tunes = soundfont_set || env_soundfonts;
  if (!g_live_tunes) {
    for (const char* f : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
      if (!CheckSoundfonts(f).usable.empty()) {
        Mix_SetSoundFonts(f);
        break;
      }
    }
  }
  // MIDI is left for the first tune played live: SDL_mixer opens FluidSynth
  // (and the dozen libraries it brings) only then, if it was built to.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(OnChannelFinished);
  g_audio_open = true;
  return true;
}

void CloseAudio() {
  if (!g_audio_open) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  g_audio_open = false;
}

void SetMusicVolume(int percent) {
  g_music_percent = std::clamp(percent, 0, 100);
  ApplyMusicVolume(g_tune != nullptr && g_tune->live());
}

void SetEffectVolume(int percent) {
  if (g_audio_open) Mix_Volume(-1, MIX_MAX_VOLUME * std::clamp(percent, 0, 100) / 100);
}

std::uint32_t PlaybackEndedEvent() { return g_event_type; }

void DeliverPlaybackEnded(void* token, std::int64_t generation) {
  auto* player = static_cast<SdlMediaPlayer*>(token);
  if (player == nullptr || !g_players.count(player)) return;
  if (static_cast<std::int32_t>(player->generation()) != static_cast<std::int32_t>(generation)) return;
  player->PlaybackEnded();
}

void PollSilentPlayers() {
  std::set<SdlMediaPlayer*> players = g_players;
  for (SdlMediaPlayer* p : players)
    if (g_players.count(p)) p->PollClock();
}

void AdvanceTunes(int ms) {
  std::set<SdlMediaPlayer*> players = g_players;
  for (SdlMediaPlayer* p : players)
    if (g_players.count(p)) p->AdvanceTune(ms);
}

std::unique_ptr<MediaPlayer> CreateSdlMediaPlayer(const std::string& name) {
  return std::make_unique<SdlMediaPlayer>(name);
}

}  // namespace miltea
