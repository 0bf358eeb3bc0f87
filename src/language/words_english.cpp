// The game in English, for a young player: short, plain words, the names of
// the people kept as names.
#include "language/words.h"

namespace miltea {

// Supplies the English text as one constant record of string literals, so choosing this table
// changes the wording without touching the drawing code. Sentences built from parts carry their
// own spacing: "You got the " keeps its last blank, so "Fire Sword" and "!" give "You got the Fire
// Sword!". The strip texts are padded apart from the plain names: "Fire Sword" plus four blanks
// makes 14 characters against the 11 of "Earth Sword". The sign's ten rows are 24 characters wide,
// like the board's face; LetterSaveSign samples the board colour at the face's top left pixel, so
// the '.' there lets a second lettering find the same colour.
const Words kEnglishWords = {
    .message_file = "kaiwa_en.ptx",
    .panel_face = FontFace::Proportional,
    .intro_captions = {"I'm Mimo. I'm six years old.", "Today I came to play in the forest.",
                       "Hey, what's that funny creature?!", "Come on, let's chase it!!",
                       "Whoaaaaa!!?"},
    .new_game = "New Game",
    .continue_game = "Continue",
    .start_from_file = {"Start from File 1", "Start from File 2", "Start from File 3"},
    .save_question = "Which file do you want to save to?",
    .save_to_file = {"File 1", "File 2", "File 3"},
    .save_cancel = "Don't save",
    .save_failed = {"Could not save to File 1.", "Could not save to File 2.", "Could not save to File 3."},
    .hero_name = "Mimo (age 6)",
    .sword_names = {"Earth Sword", "Fire Sword", "Light Sword"},
    // The blanks cover the end of a longer name already in the strip.
    .sword_strip_texts = {"Earth Sword", "Fire Sword    ", "Light Sword  "},
    .item_get_before = "You got the ",
    .item_get_after = "!",
    .pause = "PAUSE",
    .game_over = "GAME OVER",
    .the_end = "THE END",
    .credit = "The Miltea Team",
    .quit_question = "Quit the game?",
    .quit_keys = "{confirm}: Quit   {back}: Back",
    .note_paused = "Paused",
    .note_music = "Music",
    .note_effects = "Sound effects",
    .note_screenshot = "Screenshot",
    .note_replay_over = "Replay over",
    .note_muted = "Muted",
    .note_unmuted = "Sound on",
    .menu_choices = {"Resume", "Options", "Controls", "Quit"},
    .option_names = {"Window scale", "Scaling", "Fullscreen", "Music", "Sound effects", "Mute", "Language",
                     "Restore defaults"},
    .scale_auto = "Auto",
    .scaling_whole = "Whole",
    .scaling_fill = "Fill",
    .on = "On",
    .off = "Off",
    .action_names = {"Left", "Right", "Up", "Down", "Jump", "Sword", "Pause"},
    .menu_keys = "{confirm}: Choose   {back}: Back",
    .option_keys = "{confirm}: Choose   Left/Right: Change   {back}: Back",
    .save_sign = {
        "........................",
        "........................",
        "...###..##..#...#.####..",
        "..#....#..#.#...#.#.....",
        "..#....#..#.#...#.#.....",
        "...##..####..#.#..###...",
        ".....#.#..#..#.#..#.....",
        ".....#.#..#..#.#..#.....",
        "..###..#..#...#...####..",
        "........................",
    },
};

}  // namespace miltea
