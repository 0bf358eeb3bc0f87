// What the page around the game says, in the game's two languages: the
// footer, the buttons, the cover, the touch buttons and the notices under the
// picture. "{0}" stands for what the page fills in (a reason, a name). The
// list of keys is markup: it is the page's own text, never a player's.
'use strict';

var MilteaWords = {
  ja: {
    loading: '読み込み中…',
    keys: '<kbd>←</kbd><kbd>→</kbd> 歩く、<kbd>↑</kbd><kbd>↓</kbd> のぼる・えらぶ、' +
      '<kbd>Z</kbd> ジャンプ・決定、<kbd>X</kbd> 剣・もどる、<kbd>Space</kbd> ポーズ、' +
      '<kbd>Tab</kbd>（押したまま）早送り、<kbd>F9</kbd>/<kbd>F10</kbd> 音楽/効果音を小さく（Shift で大きく）、' +
      '<kbd>Alt</kbd>+<kbd>Enter</kbd> 全画面。ゲームパッドでも遊べます。',
    fill: '画面いっぱいに',
    fullscreen: '全画面',
    mute: '音を消す',
    unmute: '音を出す',
    credits: 'クレジットとライセンス',
    cover: 'クリックして遊ぶ',
    coverWhy: 'クリックするまで、キーはゲームに届きません',
    jump: 'ジャンプ',
    sword: '剣',
    pause: 'ポーズ',
    playHere: 'ここで遊ぶ',
    openElsewhere: 'ミルテアは別のタブで開いています。',
    stoppedHere: 'ミルテアは別のタブで開かれたので、ここでは止まっています。',
    noStorage: 'セーブはこのブラウザに残せません（{0}）。ページを閉じると消えます。',
    noIndexedDB: 'IndexedDB がありません',
    notKept: 'セーブをまだブラウザに残せていません（{0}）。ページを閉じずにお待ちください。もう一度残します。',
    ended: 'ゲームは終わりました。もう一度遊ぶには、ページを読み込み直してください。',
    fatal: 'ミルテアを続けられません: {0}',
    fileMissing: 'ページのファイルを読み込めませんでした',
    wholeFolder: '（サーバーにページのフォルダーがそろっていますか？）',
    lacks: 'このブラウザには {0} がないため、ミルテアは動きません。',
    canvas: '2D キャンバス',
    and: '、',
    noAudio: 'このブラウザには Web Audio がないため、音なしで遊びます。',
  },
  en: {
    loading: 'Loading…',
    keys: '<kbd>←</kbd><kbd>→</kbd> walk, <kbd>↑</kbd><kbd>↓</kbd> climb and choose, ' +
      '<kbd>Z</kbd> jump and confirm, <kbd>X</kbd> sword and back, <kbd>Space</kbd> pause, ' +
      '<kbd>Tab</kbd> (held) fast, <kbd>F9</kbd>/<kbd>F10</kbd> music/effects quieter (with Shift louder), ' +
      '<kbd>Alt</kbd>+<kbd>Enter</kbd> fullscreen; a gamepad plays too.',
    fill: 'fill the window',
    fullscreen: 'fullscreen',
    mute: 'mute',
    unmute: 'unmute',
    credits: 'credits and licences',
    cover: 'Click to play',
    coverWhy: 'Keys do not reach the game until you click',
    jump: 'Jump',
    sword: 'Sword',
    pause: 'Pause',
    playHere: 'Play here instead',
    openElsewhere: 'The game is open in another tab.',
    stoppedHere: 'The game is now open in another tab, so it has stopped here.',
    noStorage: 'This browser does not keep the saves ({0}): a save lasts only while the page is open.',
    noIndexedDB: 'it has no IndexedDB',
    notKept: 'A save is not kept by this browser yet ({0}): keep the page open, it is tried again.',
    ended: 'The game has ended. Reload the page to play again.',
    fatal: 'ミルテア cannot go on: {0}',
    fileMissing: 'a file of the page could not be loaded',
    wholeFolder: ' (is the page\'s folder whole on the server?)',
    lacks: 'This browser lacks {0}: ミルテア cannot run here.',
    canvas: 'a 2D canvas',
    and: ', ',
    noAudio: 'This browser has no Web Audio: the game plays without sound.',
  },
};
