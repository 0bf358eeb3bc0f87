// The whole state of the game, under the names the game has always used, and
// every operation over it. Operations take no arguments: they hand each other
// values through the state (the creature slot in Cur, the hero's tile in Step
// and Cursor, the message number in MsgNo). Each operation is defined in the
// folder of its subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gfx/canvas.h"
#include "platform/folders.h"
#include "language/language.h"
#include "language/words.h"
#include "pictures/sheet_cell.h"
#include "platform/media_player.h"
#include "platform/platform.h"
#include "shell/assists.h"
#include "shell/rng.h"
#include "world/world_layer.h"

namespace miltea {

enum GameModeValue : std::int32_t {
  gmBoot = 0,
  gmIntro = 1,
  gmPlay = 2,
  gmDialogue = 3,
  gmSaveMenu = 4,
  gmPaused = 8,
  gmGameOver = 10,
  gmEnding = 12,
};
// The modes from here on are the two ends of play, the game over and the
// ending: the field tunes are not started again in them.
inline constexpr std::int32_t kFirstFinalMode = 9;

// A start-up the game cannot recover from: a data file missing or unreadable.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CreatureSlot {
  std::int32_t Kind = 0, X = 0, Y = 0, Dir = 0, Frame = 0, Phase = 0, HP = 0, ShotKind = 0,
               ShotLife = 0, Spare = 0, ShotX = 0, ShotY = 0, ShotDX = 0, ShotDY = 0;
};

struct HeroShot {
  std::int32_t X = 0, Y = 0, Age = 0, Dir = 0;  // Dir 0 = free slot
};

struct SpecialTile {
  std::uint8_t RoomX = 0, RoomY = 0, Col = 0, Row = 0;
};

// The main timer: first tick after 3000 ms, then the boot step sets 100 ms.
struct TimerControl {
  int Interval = 3000;
  bool Enabled = true;
  int Generation = 0;  // bumped on every change, so the loop can restart its deadline
  void Set(bool enabled, int interval) {
    Enabled = enabled;
    Interval = interval;
    ++Generation;
  }
};

// The main window: its picture (the splash, then the back buffer), the ten
// media players and the timer.
struct TForm1 {
  Canvas Image1;
  std::unique_ptr<MediaPlayer> bgm1;  // field tune 0 (music_a.mid), also started when a boss is beaten
  std::unique_ptr<MediaPlayer> bgm2;  // field tune 1 (music_b.mid): the tune of a new game
  std::unique_ptr<MediaPlayer> bgm3;  // field tune 2 (music_c.mid): the boss rooms
  std::unique_ptr<MediaPlayer> oto1;  // menu cursor, pause and resume, message pages, game-over continue
  std::unique_ptr<MediaPlayer> oto2;  // refusal and cancel, a door opened with a key, a creature struck
  std::unique_ptr<MediaPlayer> oto3;  // the sword swung
  std::unique_ptr<MediaPlayer> oto4;  // an item obtained, a heal, the game saved
  std::unique_ptr<MediaPlayer> oto5;  // a creature destroyed
  std::unique_ptr<MediaPlayer> oto6;  // the hero hurt
  std::unique_ptr<MediaPlayer> bgm4;  // the ending's tune (music_d.mid)
  TimerControl Timer1;
};

// The hidden form that holds the pictures the game draws from and into.
struct TForm2 {
  Canvas Image1;  // saved screen (play area under a message or menu, strip while paused)
  Canvas Image2;  // the current room's background
  Canvas Image3;  // the character sheet
  Canvas Image4;  // the tile sheet with the message panel and the title logo
};

inline constexpr int kCreatureSlots = 11;
inline constexpr int kHeroShotSlots = 17;
inline constexpr int kSpecialTiles = 201;
inline constexpr int kMessages = 51;
inline constexpr int kMessageLines = 51;
// SaveSlot while no save file is in use (a new game): the files are 0..2.
inline constexpr std::int32_t kNoSaveSlot = 4;
// The hero's hit points when full: a new game, a heal, the bar's 16 segments.
inline constexpr std::int32_t kFullHeroHP = 16;

class Game {
 public:
  // The data files are read from `folders.data` and the saves kept in
  // `folders.saves` (the data folder when ""). The language is the player's
  // choice, worked out by the program that runs the game; it picks the words
  // drawn and the message file read.
  explicit Game(Platform& platform, GameFolders folders = {}, Language language = Language::kJapanese);

  // Program start: both forms are created, each running its FormCreate.
  // Throws StartupError when a data file is missing or damaged.
  void Start();

  // ---- shell -------------------------------------------------------------
  void Form1Create();  // TForm1.FormCreate
  void Form2Create();  // TForm2.FormCreate
  void Timer1Timer();  // one tick of the main loop
  void BootStep();
  void IntroStep();
  void DialogueWait();
  void PauseWait();
  void GameOverWait();
  void NewGame();
  // The values both a new game and a loaded one start play from.
  void SetPlayStartValues();
  void PresentFrame();
  void ClearStrip();
  void ClearPanel();

  // ---- world -------------------------------------------------------------
  void LoadMap();
  void EnterRoom();
  void ChangeRoom();
  void TileAction();

  // ---- hero --------------------------------------------------------------
  void PlayTick();
  // The hit points (0 when below 1) as the bar in the status strip.
  void DrawHitPointBar();

  // ---- creatures ---------------------------------------------------------
  void UpdateCreature();
  // The drawing step at the end of UpdateCreature: the enemy or boss in slot Cur.
  void DrawEnemy();
  void DrawCreature();
  void DrawCreatureExtra();
  void UpdateShot();
  void HitCreature();

  // ---- story -------------------------------------------------------------
  void ReadMessages();
  void ShowDialogue();
  void TouchCreature();
  void CheckStoryEvent();
  void ShowItemGet();

  // ---- saving ------------------------------------------------------------
  void LoadGame();
  void OpenSaveMenu();
  void SaveMenuStep();

  // ---- sound -------------------------------------------------------------
  void bgm1Notify();
  void bgm2Notify();
  void bgm3Notify();
  void bgm4Notify();
  // Rewind, Play, Notify(true): how every field tune is started.
  void StartFieldTune(MediaPlayer& tune);
  // Notify(false), Stop: how a field tune is stopped.
  void StopFieldTune(MediaPlayer& tune);
  // bgm1, bgm2 or bgm3 for MusicNo 0, 1, 2.
  MediaPlayer& FieldTune(std::int32_t music_no);

  // ---- endings -----------------------------------------------------------
  void GameOver();
  void PlayEnding();

  // ---- input and chance --------------------------------------------------
  bool KeyDown(int virtual_key) { return platform_.KeyDown(virtual_key); }
  bool JoyOn(int input) { return platform_.JoyState(input) == 1; }
  // A uniform random integer 0..n-1.
  int Random(int n) { return Rng.Below(n); }

  Platform& platform() { return platform_; }
  const GameFolders& folders() const { return folders_; }
  // A data file's name in the data folder.
  std::string DataFile(const std::string& name) const { return InFolder(folders_.data, name); }
  Language language() const { return language_; }
  // Every word the game draws, in the game's language.
  const Words& words() const { return *words_; }
  // The player chose another language while the game runs: its words, its
  // messages (read again from that language's message file) and the
  // signboard's word change from the next picture on; nothing else of the
  // game's state does. False with *why, and the language as it was, when
  // the message file cannot be read.
  bool UseLanguage(Language language, std::string* why);
  // Told of every save the save menu tried: the file (0..2), whether it was
  // written, and why not. For the window's notices; none of the game's state.
  std::function<void(int file, bool written, const std::string& why)> OnSaveTried;

  // ---- the state ---------------------------------------------------------
  TForm1 Form1;
  TForm2 Form2;
  Pcg32 Rng;

  std::int32_t GameMode = gmBoot;
  std::int32_t FileHandle = 0;
  std::int32_t RoomX = 0, RoomY = 0;
  std::int32_t MusicNo = 0;
  std::int32_t StoryStage = 0;
  std::int32_t SaveSlot = 0;
  std::int32_t MusicSwitched = 0;
  std::int32_t PauseLatch = 0;
  std::int32_t HeroX = 0, HeroY = 0;
  std::int32_t SwordNo = 0;
  std::int32_t Facing = 0;
  std::int32_t WalkFrame = 0;
  std::int32_t JumpState = 0;
  std::int32_t SwordSwing = 0;
  std::int32_t NextShot = 0;
  std::int32_t HeroHP = 0;
  std::int32_t HurtTimer = 0;
  std::string LineBuffer;

  // Scalars with one meaning per mode (see the notes in each mode's file).
  std::int32_t Step = 0;
  std::int32_t Cursor = 0;
  std::int32_t ScratchA = 0;
  std::int32_t ScratchB = 0;
  std::int32_t TileCol = 0;
  std::int32_t TileRow = 0;
  std::int32_t Cur = 0;
  std::int32_t MsgNo = 0;

  WorldLayer TileLayer;
  WorldLayer SpawnLayer;
  std::array<HeroShot, kHeroShotSlots> HeroShots{};
  std::array<CreatureSlot, kCreatureSlots> Creatures{};
  std::array<std::uint8_t, 3> SaveExists{};
  std::array<std::array<std::string, kMessageLines>, kMessages> Messages{};
  std::array<std::uint8_t, 6> Items{};
  std::array<std::uint8_t, kSpecialTiles> SpecialState{};
  std::array<SpecialTile, kSpecialTiles> SpecialTiles{};

  // The assists the player chose, set by the program that runs the game
  // before the first tick and not changed after it (a recording names them
  // once, at its start). All off is the original game.
  Assists PlayerAssists;

 private:
  void SwordHandOver(std::int32_t sword, std::int32_t stage, const SheetCell& icon);
  void FieldTuneNotify(MediaPlayer& tune);

  Platform& platform_;
  GameFolders folders_;
  Language language_;
  const Words* words_;
};

}  // namespace miltea
