// The game in a real window, started: the options and settings read, the
// data and save folders found, SDL started, the splash shown and the game
// created; then the loop runs frame step after frame step (app/frame_step.h)
// until the window closes, and what should stay is kept.
#include "app/game_window.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/assist_names.h"
#include "app/data_folder.h"
#include "app/frame_step.h"
#include "app/game_icon.h"
#include "app/key_recorder.h"
#include "app/settings.h"
#include "app/user_folders.h"
#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/game_fonts.h"
#include "platform/live_tunes.h"
#include "platform/player_language.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/shared/window_scale.h"
#include "shell/game.h"

#ifndef MILTEA_INSTALLED_DATA
#define MILTEA_INSTALLED_DATA "../share/miltea"
#endif

namespace miltea {

int RunGameWindow(const GameOptions& given) {
  // Every folder is worked out first, from where the game was started.
  const std::string start_folder = WorkingFolder();
  const PlayerFolders player = FindPlayerFolders();
  GameOptions options = given;
  options.save_dir = AbsolutePath(start_folder, options.save_dir);
  options.record_file = AbsolutePath(start_folder, options.record_file);
  options.play_file = AbsolutePath(start_folder, options.play_file);
  if (!options.play_file.empty() && !options.record_file.empty() && SameFile(options.play_file, options.record_file)) {
    std::cerr << "miltea: --record and --play name the same file\n";
    return 2;
  }
  // Screenshots cut short by a crash or a kill left their temporary files.
  if (!player.pictures.empty()) RemoveStaleTemporaryFiles(player.pictures, IsScreenshotName);

  // The key files are bad input like a bad option: refused before any window opens.
  std::optional<KeyScript> script;
  std::optional<RecordedEnd> recorded_end;
  if (!options.play_file.empty()) {
    try {
      script = KeyScript::Load(options.play_file);
    } catch (const KeyScriptError& e) {
      std::cerr << "miltea: " << e.what() << "\n";
      return 2;
    }
    std::string why;
    if (auto text = ReadBoundedFile(options.play_file, KeyScript::kMaxKeyFileBytes, &why)) {
      try {
        recorded_end = FindEndOfRecording(*text);
      } catch (const KeyScriptError& e) {
        std::cerr << "miltea: " << options.play_file << ": " << e.what() << "\n";
        return 2;
      }
    }
  }
  // A key file that cannot be made is refused now, like a bad option; the
  // file itself is begun only once writes are guarded from stop signals.
  if (!options.record_file.empty()) {
    std::string problem = FolderProblem(FolderOfPath(options.record_file), true);
    if (problem.empty()) problem = NotAKeyFileToReplace(options.record_file);
    if (!problem.empty()) {
      std::cerr << "miltea: cannot create the key file " << Quoted(options.record_file) << ": " << problem << "\n";
      return 2;
    }
  }
  const std::string& config_folder = player.config;
  bool may_write_settings = true;
  Settings settings = LoadSettings(config_folder, &may_write_settings);
  const DataFolderSearch data = FindDataFolder(
      DataFolderCandidates(options.data_dir, ProgramFolder(), MILTEA_INSTALLED_DATA, start_folder));

  // The fonts are looked for while SDL starts and the splash opens: reading
  // the system's font settings is the biggest part left of the work before
  // the window, and another core can do it meanwhile.
  std::future<GameFonts> fonts = std::async(std::launch::async, FindGameFonts);
  // A soundfont is for tunes synthesised live; a build that cannot play them
  // so plays the renderings that came with it rather than stay silent.
  std::string soundfont = settings.soundfont;
  if (!soundfont.empty() && !CanPlayTunesLive()) {
    std::cerr << "miltea: the soundfont " << Quoted(soundfont)
              << " is not used: this build plays the tunes as they were recorded for it\n";
    soundfont.clear();
  }
  SdlSession session(soundfont);
  if (!session.Started()) {
    std::cerr << "miltea: " << session.Problem() << "\n";
    if (data.found.empty()) std::cerr << "miltea: " << NoDataFolderMessage(data) << "\n";
    return 1;
  }
  // After SDL, which makes SIGINT and SIGTERM a quit event the loop answers.
  GuardWritesFromStopSignals();
  // The recording is begun under the guard: a stop signal while its first
  // line is written leaves no temporary file.
  KeyRecorder recorder;
  if (!options.record_file.empty()) {
    std::string why;
    if (!recorder.Open(options.record_file, &why)) {
      std::cerr << "miltea: " << why << "\n";
      return 2;
    }
  }
  SdlPlatform platform;
  platform.UseFontsBeingFound(std::move(fonts));
  if (data.found.empty()) {
    platform.ErrorBox(NoDataFolderMessage(data));
    return 1;
  }
  // The saves go where the player keeps them; with no home at all, beside
  // the data, as the game always did.
  GameFolders folders{.data = data.found, .saves = options.save_dir, .older_saves = {start_folder, data.found}};
  if (folders.saves.empty()) folders.saves = player.saves;
  if (folders.saves.empty()) folders.saves = data.found;

  int desktop_width = 0, desktop_height = 0;
  platform.DesktopSize(&desktop_width, &desktop_height);
  const int wanted = options.scale.value_or(settings.scale);
  int scale = StartScale(desktop_width, desktop_height);
  if (wanted > 0) {
    scale = std::min(wanted, LargestScale(desktop_width, desktop_height));
    if (scale < wanted)
      std::cerr << "miltea: scale " << wanted << " does not fit the " << desktop_width << "x" << desktop_height
                << " desktop; using " << scale << "\n";
  }
  platform.SetFullscreen(options.fullscreen.value_or(settings.fullscreen));
  platform.UseWholeScalesOnly(settings.whole_scales_only);
  platform.UseBindings(settings.bindings);
  if (script) platform.SetSeed(script->seed.value_or(1));
  platform.SetVolumes(HeardMusicVolume(settings), HeardEffectVolume(settings));
  // The language asked for, else the one kept in the settings, else the desktop's.
  const Language language = options.language.value_or(settings.language.value_or(PlayerLanguage()));

  std::unique_ptr<Game> game;
  try {
    if (!platform.OpenSplash(400, 150, scale))
      throw StartupError("cannot open the window: " + SdlSession::Error());
    game = std::make_unique<Game>(platform, folders, language);
    game->Start();
    // Cut from the sheet the game has just made, rather than a second one.
    platform.SetIcon(MakeGameIcon(game->Form2.Image3.picture, 64));
  } catch (const std::exception& e) {
    platform.ErrorBox(e.what());
    return 1;
  }
  // The player's assists; a replay plays with those it was recorded with.
  // The pace of the ticks stays the player's: no tick sees it.
  game->PlayerAssists = script ? AssistsNamed(script->assists) : settings.assists;
  game->PlayerAssists.game_speed = settings.assists.game_speed;
  recorder.Seed(platform.SeedUsed());
  recorder.AssistsInForce(game->PlayerAssists);
  platform.ShowWindow();
  // The pads are first read at the splash's end, three seconds on: looking
  // for them (udev, and SDL's table of known pads) waits until the window shows.
  platform.StartJoystick();

  // The loop goes before the game it listens to (it leaves the game's
  // hooks as it found them).
  std::optional<FrameStep> loop_in_use;
  loop_in_use.emplace(*game, platform, settings, player);
  FrameStep& loop = *loop_in_use;
  if (!may_write_settings) loop.LeaveSettingsFileAlone();
  loop.UseScript(script ? &*script : nullptr, recorded_end);
  loop.UseRecorder(recorder.IsOpen() ? &recorder : nullptr);
  while (loop.Step(true)) {
  }

  if (std::string why; !recorder.Finish(loop.Ticks(), *game, &why))
    std::cerr << "miltea: the key file " << Quoted(options.record_file) << " could not be written whole: " << why << "\n";
  // The window's size at the end is not kept as the player's scale: SDL
  // tells a resize by dragging from one by the window manager (a tiling
  // layout, a maximise) no better than both being a resize from outside, and
  // keeping a manager's size would open every later window at it. The scale
  // is the player's when chosen: in the settings (or in the game), for good;
  // with --scale, for the run.
  loop_in_use.reset();
  game.reset();
  return 0;
}

}  // namespace miltea
