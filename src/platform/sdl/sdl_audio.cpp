#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>

#include "platform/media_length.h"

namespace miltea {

namespace {

bool g_audio_open = false;
std::uint32_t g_event_type = 0;
constexpr int kChannels = 8;

class SdlMediaPlayer;
std::set<SdlMediaPlayer*> g_players;  // main thread only
std::atomic<std::int64_t> g_channel_generation[kChannels];
std::atomic<SdlMediaPlayer*> g_channel_owner[kChannels];
std::atomic<std::int64_t> g_music_generation{0};
std::atomic<SdlMediaPlayer*> g_music_owner{nullptr};
int g_next_channel = 0;

void PostEnded(SdlMediaPlayer* player, std::int64_t generation) {
  SDL_Event e{};
  e.type = g_event_type;
  e.user.data1 = player;
  e.user.code = static_cast<Sint32>(generation);
  SDL_PushEvent(&e);
}

// Audio thread: a channel or the music finished (or was halted).
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kChannels)
    PostEnded(g_channel_owner[channel].load(), g_channel_generation[channel].load());
}
void OnMusicFinished() { PostEnded(g_music_owner.load(), g_music_generation.load()); }

class SdlMediaPlayer : public MediaPlayer {
 public:
  explicit SdlMediaPlayer(const std::string& name) : MediaPlayer(name) { g_players.insert(this); }
  ~SdlMediaPlayer() override {
    g_players.erase(this);
    if (playing_backend_) BackendHalt();
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    if (music_ != nullptr) Mix_FreeMusic(music_);
  }

  std::int64_t generation() const { return generation_; }
  // Without sound (no device, or a tune the mixer would not start) the end of
  // playback is found by the clock instead.
  void PollClock() {
    if (Playing() && clock_only_ && BackendPosition() >= LengthMs()) PlaybackEnded();
  }

 protected:
  int BackendOpen(const std::string& file) override {
    auto bytes = ReadWholeFile(file);
    if (!bytes) throw MediaError("the file is missing or unreadable");
    std::string why;
    midi_ = file.ends_with(".mid") || file.ends_with(".MID");
    auto length = midi_ ? MidiLengthMs(*bytes, &why) : WavLengthMs(*bytes, &why);
    if (!length) throw MediaError(why);
    if (g_audio_open) {
      if (midi_) {
        music_ = Mix_LoadMUS(file.c_str());
        if (music_ == nullptr) throw MediaError(Mix_GetError());
      } else {
        chunk_ = Mix_LoadWAV(file.c_str());
        if (chunk_ == nullptr) throw MediaError(Mix_GetError());
        channel_ = g_next_channel++ % kChannels;
      }
    }
    return *length;
  }

  void BackendStart(int from_ms) override {
    ++generation_;
    started_at_ = SDL_GetTicks64();
    from_ms_ = from_ms;
    playing_backend_ = true;
    clock_only_ = !g_audio_open;
    if (!g_audio_open) return;
    if (midi_) StartMusic(from_ms);
    else StartChunk(from_ms);
  }

  int BackendHalt() override {
    int at = BackendPosition();
    ++generation_;
    playing_backend_ = false;
    if (!g_audio_open) return at;
    if (midi_) {
      if (g_music_owner.load() == this) {
        g_music_generation = generation_;
        Mix_PauseMusic();  // keeps the position for a later Play
        paused_at_ms_ = at;
      }
    } else if (channel_ >= 0) {
      g_channel_generation[channel_] = generation_;
      Mix_HaltChannel(channel_);
    }
    return at;
  }

  int BackendPosition() const override {
    if (!playing_backend_) return from_ms_;
    auto at = static_cast<std::int64_t>(from_ms_) + static_cast<std::int64_t>(SDL_GetTicks64() - started_at_);
    return static_cast<int>(std::min<std::int64_t>(at, LengthMs()));
  }

 private:
  void StartMusic(int from_ms) {
    if (music_ == nullptr) return;
    if (g_music_owner.load() == this && Mix_PausedMusic() && from_ms == paused_at_ms_ && from_ms > 0) {
      g_music_generation = generation_;
      Mix_ResumeMusic();
      return;
    }
    g_music_owner = this;
    g_music_generation = generation_;
    if (Mix_PlayMusic(music_, 0) != 0) {
      std::cerr << "miltea: " << Name() << ": " << Mix_GetError() << "\n";
      clock_only_ = true;
      return;
    }
    if (from_ms > 0) Mix_SetMusicPosition(from_ms / 1000.0);  // not every format can seek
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

  bool midi_ = false;
  bool playing_backend_ = false;
  bool clock_only_ = false;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Chunk part_{};
  Mix_Music* music_ = nullptr;
  int channel_ = -1;
  std::int64_t generation_ = 0;
  std::uint64_t started_at_ = 0;
  int from_ms_ = 0;
  int paused_at_ms_ = -1;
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
  // the ones a Debian system installs.
  bool soundfont_set = false;
  if (!soundfont.empty()) {
    if (SDL_RWops* rw = SDL_RWFromFile(soundfont.c_str(), "rb")) {
      SDL_RWclose(rw);
      soundfont_set = Mix_SetSoundFonts(soundfont.c_str()) != 0;
    } else {
      std::cerr << "miltea: the soundfont \"" << soundfont << "\" cannot be read; using the default\n";
    }
  }
  if (!soundfont_set && std::getenv("SDL_SOUNDFONTS") == nullptr) {
    const char* fonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
    for (const char* f : fonts) {
      if (SDL_RWops* rw = SDL_RWFromFile(f, "rb")) {
        SDL_RWclose(rw);
        Mix_SetSoundFonts(f);
        break;
      }
    }
  }
  Mix_Init(MIX_INIT_MID);
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(OnChannelFinished);
  Mix_HookMusicFinished(OnMusicFinished);
  g_audio_open = true;
  return true;
}

void CloseAudio() {
  if (!g_audio_open) return;
  Mix_HookMusicFinished(nullptr);
  Mix_ChannelFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  g_audio_open = false;
}

void SetMusicVolume(int percent) {
  if (g_audio_open) Mix_VolumeMusic(MIX_MAX_VOLUME * std::clamp(percent, 0, 100) / 100);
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

std::unique_ptr<MediaPlayer> CreateSdlMediaPlayer(const std::string& name) {
  return std::make_unique<SdlMediaPlayer>(name);
}

}  // namespace miltea
