// The game's own words.
#include "language/words.h"

namespace miltea {

// Supplies the Japanese text in the same record type, so a caller reads either language through
// the same fields. The extern declaration in words.h gives this constant external linkage; without
// that include a namespace-scope const would stay private to its source file. Designated
// initializers have to follow the order of the members in Words, so a new text goes at its
// member's place. The item's name comes first in the notice, as in "炎の剣を手に入れた。". The sign's rows
// are all null, and LetterSaveSign treats a null row as blank board, so passing them to it would
// wipe the sheet's word.
const Words kJapaneseWords = {
    .message_file = "kaiwa.ptx",
    .panel_face = FontFace::Fixed,
    .intro_captions = {"ぼく、ミモ君。６歳。", "今日は森に遊びにきたんだ。", "変な生き物がいるぞ！！",
                       "よし、追っかけよう！！", "うわあぁぁぁぁ！！？"},
    .new_game = "はじめから",
    .continue_game = "つづきから",
    .start_from_file = {"ファイル１からはじめる", "ファイル２からはじめる", "ファイル３からはじめる"},
    .save_question = "どのファイルにセーブしますか？",
    .save_to_file = {"ファイル１", "ファイル２", "ファイル３"},
    .save_cancel = "やめる",
    .save_failed = {"ファイル１にセーブできませんでした。", "ファイル２にセーブできませんでした。",
                    "ファイル３にセーブできませんでした。"},
    .hero_name = "ミモ君（６歳）",
    .sword_names = {"大地の剣", "炎の剣", "光の剣"},
    // Three blanks cover the last full-width character of "大地の剣".
    .sword_strip_texts = {"大地の剣", "炎の剣   ", "光の剣   "},
    .item_get_before = "",
    .item_get_after = "を手に入れた。",
    .pickup_names = {"かぎ", "ほこらの鈴", "にじいろ草", "パン"},
    .pause = "PAUSE",
    .game_over = "GAMEOVER",
    .the_end = "THE END",
    .credit = "ミルテア移植チーム",
    .quit_question = "ゲームを終了しますか？",
    .quit_keys = "{confirm}：終了する　{back}：もどる",
    .note_paused = "一時停止",
    .note_music = "音楽",
    .note_effects = "効果音",
    .note_muted = "音を消しました",
    .note_unmuted = "音を出します",
    .note_screenshot = "スクリーンショット",
    .note_replay_over = "リプレイ終了",
    .note_saved = {"ファイル１にセーブしました", "ファイル２にセーブしました", "ファイル３にセーブしました"},
    .note_not_saved = {"ファイル１にセーブできませんでした", "ファイル２にセーブできませんでした",
                       "ファイル３にセーブできませんでした"},
    .menu_choices = {"ゲームにもどる", "設定", "操作", "終了"},
    .option_names = {"画面の大きさ", "拡大のしかた", "全画面", "音楽", "効果音", "消音", "言語", "初期設定にもどす"},
    .scale_auto = "自動",
    .scaling_whole = "整数倍",
    .scaling_fill = "画面いっぱい",
    .on = "オン",
    .off = "オフ",
    .action_names = {"左", "右", "上", "下", "ジャンプ", "剣", "一時停止"},
    .controls_columns = {"キー", "もうひとつ", "パッド"},
    .controls_reset = "キーをもとにもどす",
    .controls_press_key = "キーを押す",
    .controls_press_button = "ボタン",
    .menu_keys = "{confirm}：決定　{back}：もどる",
    .option_keys = "{confirm}：決定　←→：変更　{back}：もどる",
    .save_sign = {},  // the sheet's own "セーブ"
};

}  // namespace miltea
