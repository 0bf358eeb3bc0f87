// Every word the game draws, one table per language: the intro's captions,
// the title, file and save menus, the status strip, the swords' names, the
// notice of an item handed over, the pause, the game over and the ending's
// credit, and the word on the save points' signboard. Texts are UTF-8 and hold only characters of code page 932, the
// game's character set; the messages themselves live in the table's message
// file. Where a text is drawn, and how much room it has, is said beside it.
#pragma once

#include "gfx/text_renderer.h"
#include "language/language.h"
#include "pictures/save_sign.h"

namespace miltea {

struct Words {
  // The message file in the data folder.
  const char* message_file;
  // The face of the message panel (size 14): Japanese is written on a
  // fixed grid, English reads better in the proportional face.
  FontFace panel_face;

  // The intro, in the status strip at (16,336), size 16: the hero speaks,
  // then chases the creature he saw.
  const char* intro_captions[5];

  // The title menu at (200,332) and (200,352), size 16.
  const char* new_game;
  const char* continue_game;
  // The file menu at (200, 324 + 18 N), size 12.
  const char* start_from_file[3];

  // The save menu in the message panel: the question in aqua at (6,262),
  // the choices at (26, 282 + 20 N).
  const char* save_question;
  const char* save_to_file[3];
  const char* save_cancel;
  // A save that could not be written, per file, in the question's place.
  const char* save_failed[3];

  // The status strip: the hero at (404,360) in size 12, right of the gauge,
  // up to the strip's right edge; the sword at (8,362) in size 10, below
  // its icon.
  const char* hero_name;
  // The swords' names, as the notice of the hand-over and a loaded game's
  // strip show them.
  const char* sword_names[3];
  // The sword's name as the hand-over writes it into the strip: long enough
  // to cover a longer name that is there already (blanks at its end).
  const char* sword_strip_texts[3];

  // The notice of an item handed over, one line in the panel at (6,262):
  // before, the item's name, after.
  const char* item_get_before;
  const char* item_get_after;
  // The names the pick-up notices assist puts into that line: the key, the
  // bell, the herb, the bread.
  const char* pickup_names[4];

  // Over the status strip in size 24: "PAUSE" at (204,330), the game over at
  // (154,330); the ending's last words at (80,340) and its credit at
  // (290,350) in size 14.
  const char* pause;
  const char* game_over;
  const char* the_end;
  const char* credit;

  // The question Esc asks, in a small panel over the picture, in the panel's
  // face at size 14 from x 10 of a panel 300 wide (290 at most): the question
  // in aqua, then the keys that answer it, "{confirm}" and "{back}" standing
  // for the names of the keys.
  const char* quit_question;
  const char* quit_keys;

  // Notes in the window's title bar, after the game's name: the window
  // paused while it lost the focus, the volumes (then " N%"), a screenshot
  // taken (then " " and its file name), a replay played to its end.
  const char* note_paused;
  const char* note_music;
  const char* note_effects;
  const char* note_muted;
  const char* note_unmuted;
  const char* note_screenshot;
  const char* note_replay_over;
  // A save made (or not, then ": " and why) at a save point, per file.
  const char* note_saved[3];
  const char* note_not_saved[3];

  // The player's menu (Esc), in a panel over the picture in the panel's face
  // at size 14, rows 18 apart in a panel 300 wide: its four choices, the
  // options' names and values, the actions as the controls list names them,
  // and the line of keys at its foot ("{confirm}" and "{back}" as above).
  const char* menu_choices[4];      // resume, options, controls, quit
  const char* option_names[8];      // scale .. restore defaults, at most 150 px
  const char* scale_auto;           // scale 0: as large as fits
  const char* scaling_whole, *scaling_fill;
  const char* on, *off;
  const char* action_names[7];      // left, right, up, down, jump, sword, pause; at most 90 px
  const char* controls_columns[3];  // over the first key, the second, the pad's button; at most 96 px
  const char* controls_reset;       // the controls' last row: every key as it was
  // In the cell being changed, at most 100 px (the pad's at most 96).
  const char* controls_press_key;
  const char* controls_press_button;
  const char* menu_keys;            // choose and back
  const char* option_keys;          // choose, change (left and right) and back

  // The save points' signboard says "セーブ" in the character sheet; a
  // language may letter its own word over the board's face: rows of '#' (ink)
  // and '.' (board). All rows null keeps the sheet's word.
  const char* save_sign[kSaveSignFaceHeight];
};

const Words& WordsFor(Language language);

extern const Words kJapaneseWords;
extern const Words kEnglishWords;

}  // namespace miltea
