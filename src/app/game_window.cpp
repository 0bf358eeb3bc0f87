// The game in a real window: the splash for three seconds, then the titled
// game window; one main-timer tick every 100 ms, sleeping in between. Around
// the game, what a desktop player expects of the window: any size and
// fullscreen, volumes, screenshots, a recording or a replay of the keys, and
// settings that stay. None of it reaches inside a tick.
#include "app/game_window.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/data_folder.h"
#include "app/game_icon.h"
#include "app/key_recorder.h"
#include "app/settings.h"
#include "app/user_folders.h"
#include "gfx/png_writer.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/tick_schedule.h"
#include "platform/window_scale.h"
#include "shell/game.h"

#ifndef MILTEA_INSTALLED_DATA
#define MILTEA_INSTALLED_DATA "../share/miltea"
#endif

namespace miltea {

namespace {

constexpr std::uint64_t kNoteMs = 2000;  // how long a volume or screenshot note stays in the title
constexpr const char* kPausedNote = "一時停止";

// Everything around the game that the loop looks after.
struct Desktop {
  SdlPlatform& platform;
  Settings settings;
  std::string config_folder;
  std::string pictures_folder;
  const KeyScript* script = nullptr;
  KeyRecorder* recorder = nullptr;
  std::int64_t tick = 0;  // timer ticks run so far; tick 1 is the boot step
  bool paused_by_focus = false;
  std::uint64_t note_until = 0;

  void Remember() {
    std::string why;
    if (!SaveSettings(config_folder, settings, &why))
      std::cerr << "miltea: the settings are not kept: " << why << "\n";
  }

  void Note(const std::string& text) {
    platform.SetTitleNote(text);
    note_until = SdlPlatform::NowMs() + kNoteMs;
  }

  void Screenshot(const Picture& picture) {
    namespace fs = std::filesystem;
    std::string folder = pictures_folder;
    std::string why;
    if (folder.empty()) {
      std::cerr << "miltea: no screenshot: there is no pictures folder ($HOME is not set)\n";
      return;
    }
    if (!MakeFolders(folder, &why)) {
      std::cerr << "miltea: no screenshot: " << why << "\n";
      return;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = ScreenshotName(local);
    std::string path = folder + "/" + name;
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n)
      path = folder + "/" + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".png";
    if (!WritePng(path, picture, &why)) {
      std::cerr << "miltea: no screenshot: " << path << ": " << why << "\n";
      return;
    }
    std::cerr << "miltea: screenshot " << path << "\n";
    Note("スクリーンショット " + path.substr(path.rfind('/') + 1));
  }

  void Answer(const WindowRequests& r, const Picture& back_buffer) {
    if (r.toggle_fullscreen) {
      platform.SetFullscreen(!platform.Fullscreen());
      settings.fullscreen = platform.Fullscreen();
      Remember();
    }
    if (r.music_steps != 0 || r.effect_steps != 0) {
      std::string note;
      for (int s = r.music_steps; s != 0; s += s < 0 ? 1 : -1) settings.music_volume = StepVolume(settings.music_volume, s > 0);
      for (int s = r.effect_steps; s != 0; s += s < 0 ? 1 : -1) settings.effect_volume = StepVolume(settings.effect_volume, s > 0);
      SetMusicVolume(settings.music_volume);
      SetEffectVolume(settings.effect_volume);
      if (r.music_steps != 0) note = "音楽 " + std::to_string(settings.music_volume) + "%";
      if (r.effect_steps != 0) note += (note.empty() ? "" : "  ") + std::string("効果音 ") + std::to_string(settings.effect_volume) + "%";
      Note(note);
      Remember();
    }
    if (r.screenshot) Screenshot(back_buffer);
    if (r.focus_lost && settings.pause_on_focus_loss) {
      paused_by_focus = true;
      platform.SetTitleNote(kPausedNote);
    }
    if (r.focus_gained && paused_by_focus) {
      paused_by_focus = false;
      platform.SetTitleNote("");
    }
  }
};

// Runs until the window closes. The ticks keep to the clock by TickSchedule:
// deadlines move on by whole intervals so they do not drift; after a stall
// the loop catches up a few ticks at most and then starts counting afresh.
// Tab held runs the ticks four times as fast; a window that lost the focus
// (when the settings say so) runs none.
int MainLoop(Game& game, Desktop& desk) {
  SdlPlatform& platform = desk.platform;
  const Picture* back_buffer = &game.Form1.Image1.picture;
  int generation = game.Form1.Timer1.Generation;
  auto interval = [&]() -> std::uint64_t {
    int ms = game.Form1.Timer1.Interval;
    return static_cast<std::uint64_t>(platform.FastForwardHeld() ? std::max(1, ms / 4) : ms);
  };
  // The schedule counts a 32-bit millisecond clock, wrap and all (tick_schedule.h).
  auto clock = [](std::uint64_t ms) { return static_cast<std::uint32_t>(ms); };
  TickSchedule schedule(clock(SdlPlatform::NowMs()), static_cast<int>(interval()));
  platform.Render(back_buffer);
  for (;;) {
    std::uint64_t now = SdlPlatform::NowMs();
    std::uint64_t until = now + static_cast<std::uint64_t>(schedule.WaitMs(clock(now)));
    if (desk.note_until != 0) until = std::min(until, desk.note_until);
    int wait = until > now ? static_cast<int>(until - now) : 0;
    WindowRequests requests;
    if (!platform.HandleEvents(wait, back_buffer, &requests)) return 0;
    desk.Answer(requests, *back_buffer);

    now = SdlPlatform::NowMs();
    if (desk.note_until != 0 && now >= desk.note_until) {
      desk.note_until = 0;
      platform.SetTitleNote(desk.paused_by_focus ? kPausedNote : "");
    }
    if (desk.paused_by_focus) {
      schedule.Restart(clock(now), static_cast<int>(interval()));
      continue;
    }
    if (!game.Form1.Timer1.Enabled) {
      schedule.Restart(clock(now), 10);
      continue;
    }
    const int due = schedule.TakeDueTicks(clock(now), static_cast<int>(interval()));
    if (due == 0) continue;
    for (int n = 0; n < due; ++n) {
      SdlPlatform::PumpEvents();
      ++desk.tick;
      if (desk.script != nullptr) platform.UseScriptedKeys(&desk.script->At(desk.tick));
      if (desk.recorder != nullptr) desk.recorder->Tick(desk.tick, KeysHeld(platform));
      game.Timer1Timer();
      if (game.Form1.Timer1.Generation != generation) {
        // The timer was set anew inside the tick: count its interval from now.
        generation = game.Form1.Timer1.Generation;
        schedule.Restart(clock(SdlPlatform::NowMs()), static_cast<int>(interval()));
        break;
      }
    }
    platform.Render(nullptr);
  }
}

}  // namespace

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
  if (!options.play_file.empty()) {
    try {
      script = KeyScript::Load(options.play_file);
    } catch (const KeyScriptError& e) {
      std::cerr << "miltea: " << e.what() << "\n";
      return 2;
    }
  }
  KeyRecorder recorder;
  if (!options.record_file.empty()) {
    std::string why;
    if (!recorder.Open(options.record_file, &why)) {
      std::cerr << "miltea: " << why << "\n";
      return 2;
    }
  }

  const std::string& config_folder = player.config;
  Settings settings = LoadSettings(config_folder);
  const DataFolderSearch data = FindDataFolder(
      DataFolderCandidates(options.data_dir, ProgramFolder(), MILTEA_INSTALLED_DATA, start_folder));

  SdlSession session(settings.soundfont);
  if (!session.Started()) {
    std::cerr << "miltea: " << session.Problem() << "\n";
    if (data.found.empty()) std::cerr << "miltea: " << NoDataFolderMessage(data) << "\n";
    return 1;
  }
  SdlPlatform platform;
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
  if (script) platform.SetSeed(script->seed.value_or(1));
  SetMusicVolume(settings.music_volume);
  SetEffectVolume(settings.effect_volume);
  // The language asked for, else the one kept in the settings, else the desktop's.
  const Language language = options.language.value_or(settings.language.value_or(
      DesktopLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))));

  std::unique_ptr<Game> game;
  try {
    if (!platform.OpenSplash(400, 150, scale))
      throw StartupError("cannot open the window: " + SdlSession::Error());
    platform.SetIcon(MakeGameIcon(64));
    game = std::make_unique<Game>(platform, folders, language);
    game->Start();
    platform.StartJoystick();
  } catch (const std::exception& e) {
    platform.ErrorBox(e.what());
    return 1;
  }
  recorder.Seed(platform.SeedUsed());
  platform.ShowWindow();

  Desktop loop{.platform = platform, .settings = settings, .config_folder = config_folder,
               .pictures_folder = player.pictures};
  loop.script = script ? &*script : nullptr;
  loop.recorder = recorder.IsOpen() ? &recorder : nullptr;
  const int status = MainLoop(*game, loop);

  if (std::string why; !recorder.Finish(loop.tick, *game, &why))
    std::cerr << "miltea: the key file \"" << options.record_file << "\" could not be written whole: " << why << "\n";
  // A window the player made bigger or smaller opens at that size next time.
  if (int now = platform.WindowScale(); now != 0 && now != scale) {
    loop.settings.scale = now;
    loop.Remember();
  }
  game.reset();
  return status;
}

}  // namespace miltea
