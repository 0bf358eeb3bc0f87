#include <utility>

#include "gfx/colors.h"
#include "pictures/sheets.h"
#include "pictures/save_sign.h"
#include "shell/game.h"

namespace miltea {

bool Game::UseLanguage(Language language, std::string* why) {
  if (language == language_) return true;
  // Reading the messages uses two of the game's scalars as it goes: they are
  // put back as they were, and every message too when the file fails.
  const std::string line_buffer = LineBuffer;
  const std::int32_t scratch_b = ScratchB;
  auto messages = Messages;
  const Language was = language_;
  const Words* words_were = words_;
  language_ = language;
  words_ = &WordsFor(language);
  // As at the start: an empty table, so that no message of the other
  // language stays where this file has fewer.
  Messages = {};
  try {
    ReadMessages();
  } catch (const StartupError& e) {
    *why = e.what();
    Messages = std::move(messages);
    language_ = was;
    words_ = words_were;
    LineBuffer = line_buffer;
    ScratchB = scratch_b;
    return false;
  }
  LineBuffer = line_buffer;
  ScratchB = scratch_b;
  // The sheet as it was made, lettered anew in this language.
  Form2.Image3.picture = MakeCharacterSheet();
  if (words().save_sign[0] != nullptr) LetterSaveSign(Form2.Image3.picture, words().save_sign);
  Form2.Image4.font = Font{words().panel_face, 14, clBlack};
  return true;
}

}  // namespace miltea
