// Esc: a small question over the picture, "ゲームを終了しますか？" in the
// game's language, in a panel like the game's message panel. While it is up
// no tick runs; confirming ends the game, going back (or Esc again) takes the
// question away.
#pragma once

#include <string>

#include "gfx/picture.h"
#include "gfx/text_renderer.h"
#include "language/words.h"

namespace miltea {

class QuitPrompt {
 public:
  // `confirm_key` and `back_key` name the keys the panel's second line
  // offers ("Z", "X").
  void Open(const std::string& confirm_key, const std::string& back_key);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  // The picture to show while the question is up: `screen` with the panel
  // over its middle, its frame taken from the message panel of `tile_sheet`,
  // its words from `words`.
  const Picture& Over(const Picture& screen, const Picture& tile_sheet, const TextRenderer& text,
                      const Words& words);

 private:
  bool open_ = false;
  std::string confirm_key_, back_key_;
  Picture shown_;
};

}  // namespace miltea
