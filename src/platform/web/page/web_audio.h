// Sound in the page: the game's players keep the simulator's clock (a tune
// or an effect moves on by 100 ms a tick, and one that reaches its end
// reports it between two ticks), so the game's notify handlers run at the
// same tick as in the simulator; the page plays the sound alongside through
// WebAudio (web/page.js), tunes from their renderings made at build time,
// looping at the tune's own length. The renderings come after the page's
// first frame (the title plays no tune): a tune opened before its rendering
// has arrived keeps its time in silence until it does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/media_player.h"

namespace miltea {

class WebMediaPlayer;

class WebAudio {
 public:
  WebAudio() = default;
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  std::unique_ptr<MediaPlayer> CreatePlayer(const std::string& name);
  // One tick has passed: every playing player moves on by `ms`.
  void Advance(int ms);
  // Volumes in percent.
  void SetVolumes(int music, int effects);
  // Keeps the players' commands ("NAME OPERATION") for TakeCommands.
  void KeepCommands() { keep_commands_ = true; }
  std::vector<std::string> TakeCommands();
  // The page has laid the rendering that player `id` waits for in its place.
  void RenderingArrived(int id);

 private:
  friend class WebMediaPlayer;
  std::vector<WebMediaPlayer*> players_;
  std::vector<std::string> commands_;
  bool keep_commands_ = false;
  int next_id_ = 1;
};

}  // namespace miltea
