/*
 * Keeps each player's time in C++ and sends loads, starts, stops and volumes to the page, whose
 * sound never moves that clock. WebAudio holds bare pointers to its players, which join the list
 * when built and leave it when destroyed. Opening a tune measures its MIDI bytes, then loads its
 * rendering at once or, if the page must fetch it, when RenderingArrived is called with the
 * player's number.
 */
#include "platform/web/page/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/shared/media_length.h"
#include "platform/shared/tune_rendering.h"

// The page's side (web/page.js): a sound by its number, decoded there once.
EM_JS(void, page_load_sound, (int id, const char* bytes, int size, int tune), {
  MilteaPage.loadSound(id, HEAPU8.slice(bytes, bytes + size).buffer, !!tune);
});
EM_JS(void, page_play_sound, (int id, int from_ms, int length_ms), {
  MilteaPage.playSound(id, from_ms, length_ms);
});
// True when the page will fetch the rendering `path` and lay it there
// (then calling miltea_rendering_arrived with `id`).
EM_JS(int, page_fetch_rendering, (int id, const char* path), {
  return MilteaPage.fetchRendering(id, UTF8ToString(path)) ? 1 : 0;
});
EM_JS(void, page_stop_sound, (int id), { MilteaPage.stopSound(id); });
EM_JS(void, page_set_volumes, (int music, int effects), { MilteaPage.setVolumes(music, effects); });

namespace miltea {

namespace {

bool IsMidi(const std::string& file) { return file.ends_with(".mid") || file.ends_with(".MID"); }

}  // namespace

class WebMediaPlayer : public MediaPlayer {
 public:
  WebMediaPlayer(const std::string& name, WebAudio& audio) : MediaPlayer(name), audio_(&audio), id_(audio.next_id_++) {
    audio.players_.push_back(this);
    OnCommand = [this](const std::string& call) {
      if (audio_ != nullptr && audio_->keep_commands_) audio_->commands_.push_back(call);
    };
  }
  ~WebMediaPlayer() override {
    if (sounding_) page_stop_sound(id_);
    if (audio_ != nullptr) std::erase(audio_->players_, this);
  }
  // Called by ~WebAudio, so a player that outlives it neither records commands nor takes itself
  // off a list that is gone.
  void Detach() { audio_ = nullptr; }
  int Id() const { return id_; }

  // Clearing the flag makes a second arrival do nothing. The player may have started meanwhile, so
  // the page can be told to play a sound before it is given its bytes.
  void RenderingArrived() {
    if (!waiting_) return;
    waiting_ = false;
    LoadRendering();
  }

  void Advance(int ms) {
    if (!Playing()) return;
    now_ms_ += ms;
    if (now_ms_ < LengthMs()) return;
    // Time past the end is dropped: a 250 ms effect reads 100, 200, then 250. This comes before
    // PlaybackEnded so that a restart made there keeps the position it sets.
    now_ms_ = LengthMs();
    // A tune restarted by its handler is already going round in the page.
    at_end_ = true;
    PlaybackEnded();
    at_end_ = false;
    if (!Playing() && sounding_) {
      page_stop_sound(id_);
      sounding_ = false;
    }
  }

 protected:
  int BackendOpen(const std::string& file) override {
    std::string why;
    auto bytes = ReadWholeFile(file, &why);
    if (!bytes) throw MediaError(why);
    tune_ = IsMidi(file);
    auto length = tune_ ? MidiLengthMs(*bytes, &why) : WavLengthMs(*bytes, &why);
    if (!length) throw MediaError(why);
    if (tune_) {
      file_ = file;
      midi_ = std::move(*bytes);
      length_ms_ = *length;
      std::error_code error;
      const std::string rendering = RenderingPath(file);
      if (!rendering.empty() && !std::filesystem::exists(rendering, error) &&
          page_fetch_rendering(id_, rendering.c_str()) != 0) {
        waiting_ = true;
        return *length;
      }
      LoadRendering();
      return *length;
    }
    // The page's slice copies the bytes during the call, so the buffer may go when this function
    // returns.
    page_load_sound(id_, bytes->data(), static_cast<int>(bytes->size()), 0);
    return *length;
  }

  void BackendStart(int from_ms) override {
    now_ms_ = from_ms;
    // Only a tune restarted from 0 during PlaybackEnded skips the call; any other start plays
    // afresh from from_ms.
    if (tune_ && from_ms == 0 && at_end_ && sounding_) return;  // looping on already
    page_play_sound(id_, from_ms, LengthMs());
    sounding_ = true;
  }

  int BackendHalt() override {
    if (sounding_) page_stop_sound(id_);
    sounding_ = false;
    return std::min(now_ms_, LengthMs());
  }

  int BackendPosition() const override { return now_ms_; }

 private:
  // Where a tune's rendering lies: beside it, .ogg for .mid.
  static std::string RenderingPath(const std::string& midi) {
    // This must give the same path as TuneRenderingFor, which looks there for what the page
    // fetched.
    const std::size_t dot = midi.rfind('.'), slash = midi.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return midi.substr(0, dot) + ".ogg";
  }

  // The page has no synthesiser: a tune sounds from its rendering, and one
  // without (a replaced MIDI file) keeps its time in silence.
  void LoadRendering() {
    // This may run long after BackendOpen, so it relies on the name, bytes and length kept there.
    // A failure is only logged, and the clock runs on.
    std::string why;
    auto rendering = TuneRenderingFor(file_, midi_, length_ms_, &why);
    if (!rendering) {
      std::cerr << "miltea: " << file_ << ": no sound in the browser: " << why << "\n";
      return;
    }
    auto bytes = ReadWholeFile(*rendering, &why);
    if (!bytes) {
      std::cerr << "miltea: " << *rendering << ": " << why << "\n";
      return;
    }
    page_load_sound(id_, bytes->data(), static_cast<int>(bytes->size()), 1);
  }

  WebAudio* audio_;
  int id_;
  std::string file_, midi_;
  int length_ms_ = 0;
  bool waiting_ = false;
  bool tune_ = false;
  bool sounding_ = false;
  bool at_end_ = false;
  int now_ms_ = 0;
};

WebAudio::~WebAudio() {
  for (WebMediaPlayer* p : players_) p->Detach();
}

std::unique_ptr<MediaPlayer> WebAudio::CreatePlayer(const std::string& name) {
  return std::make_unique<WebMediaPlayer>(name, *this);
}

void WebAudio::Advance(int ms) {
  // A handler run by a player's Advance may create or destroy players, which would upset a loop
  // over players_ itself. Walking a copy and looking each pointer up first passes over the
  // destroyed ones; a new player first moves at the next tick.
  std::vector<WebMediaPlayer*> players = players_;
  for (WebMediaPlayer* p : players)
    if (std::find(players_.begin(), players_.end(), p) != players_.end()) p->Advance(ms);
}

void WebAudio::RenderingArrived(int id) {
  for (WebMediaPlayer* p : players_)
    if (p->Id() == id) p->RenderingArrived();
}

void WebAudio::SetVolumes(int music, int effects) { page_set_volumes(music, effects); }

std::vector<std::string> WebAudio::TakeCommands() {
  std::vector<std::string> commands;
  // The swap empties the list, so each command is handed out once.
  commands.swap(commands_);
  return commands;
}

}  // namespace miltea
