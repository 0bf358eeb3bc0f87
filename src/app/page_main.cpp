// The game in a browser page: the player's settings and saves from the
// page's storage, the game started, then a frame step (app/frame_step.h)
// each time the next tick or note is due, for as long as the page is open.
// Between them the page sleeps: a game of ten ticks a second woken sixty
// times a second would spend most of its time finding nothing to do.
//
// For a check, the page can replay a key file instead (arguments
// "--replay FILE --ticks N"): as fast as it can, on a clock of its own, with
// each tick's trace line (app/trace.h) handed to the page, so that a browser
// can be seen to play exactly as the simulator does ("--trace 0": without
// them, to time the replay alone); "--keep-saves 1" keeps
// its saves where the player's are, to see them outlive a reload.
#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assist_names.h"
#include "app/frame_step.h"
#include "app/settings.h"
#include "app/trace.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/shared/key_script.h"
#include "platform/web/page/web_platform.h"
#include "platform/web/web_folders.h"
#include "shell/game.h"

EM_JS(void, page_fatal, (const char* text), { MilteaPage.fatal(UTF8ToString(text)); });
EM_JS(void, page_game_over, (), { MilteaPage.gameEnded(); });
EM_JS(void, page_tick_time, (double ms), { MilteaPage.tickTime(ms); });
EM_JS(void, page_trace_line, (const char* line), { MilteaPage.traceLine(UTF8ToString(line)); });
EM_JS(void, page_replay_done, (int ticks, double ms), { MilteaPage.replayDone(ticks, ms); });
// The page calls miltea_wake after `ms` (sooner for a key that asks the
// window for something; not while the page is out of sight).
EM_JS(void, page_wake_in, (int ms), { MilteaPage.wakeIn(ms); });
// The browser's language ("ja", "en-GB"), as a locale name ("ja_JP" style)
// for the game's choice of language.
EM_JS(char*, page_language, (), {
  var language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  return allocateUTF8(language.replace("-", "_"));
});

namespace miltea {
namespace {

struct PageOptions {
  std::string replay;           // a key file to replay for a check
  std::int64_t replay_ticks = 0;
  bool keep_saves = false;
  bool trace = true;  // a replay hands the page each tick's trace line
  std::optional<Language> language;
};

PageOptions ReadOptions(int argc, char** argv) {
  PageOptions o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--replay") {
      o.replay = value;
    } else if (option == "--ticks") {
      std::from_chars(value.data(), value.data() + value.size(), o.replay_ticks);
    } else if (option == "--trace") {
      o.trace = value != "0";
    } else if (option == "--keep-saves") {
      o.keep_saves = value == "1";
    } else if (option == "--lang") {
      o.language = LanguageFromCode(value);
    }
  }
  return o;
}

// What lives as long as the page.
struct Page {
  std::unique_ptr<WebPlatform> platform;
  std::unique_ptr<Game> game;
  std::unique_ptr<FrameStep> loop;
  std::optional<KeyScript> script;
  std::int64_t replay_ticks = 0;
  bool replay_trace = true;
  double replay_started_ms = 0;
};
Page* g_page = nullptr;

bool g_game_over = false;

void PlayStep() {
  if (g_game_over) return;
  const double started = emscripten_get_now();
  const std::int64_t ticks = g_page->loop->Ticks();
  const bool go_on = g_page->loop->Step(false);
  // What a step that ran a tick cost, tick and frame together.
  if (g_page->loop->Ticks() != ticks) page_tick_time(emscripten_get_now() - started);
  if (!go_on) {
    // The player left the ending's last screen.
    g_game_over = true;
    page_game_over();
    return;
  }
  page_wake_in(g_page->loop->MsUntilDue());
}

// A replay for a check: tick after tick, each with its trace line, in
// slices short enough to keep the page answering.
void ReplaySlice() {
  Page& page = *g_page;
  const double slice_end = emscripten_get_now() + 50;
  while (emscripten_get_now() < slice_end) {
    if (page.loop->Ticks() >= page.replay_ticks) {
      emscripten_cancel_main_loop();
      page.platform->DrawReplayPicture();
      page_replay_done(static_cast<int>(page.loop->Ticks()), emscripten_get_now() - page.replay_started_ms);
      return;
    }
    const std::int64_t before = page.loop->Ticks();
    page.platform->AdvanceClock(static_cast<std::uint64_t>(std::max(1, page.game->Form1.Timer1.Interval)));
    page.loop->Step(false);
    const std::int64_t ticks = page.loop->Ticks() - before;
    if (ticks == 0) continue;
    if (ticks > 1) {
      page_fatal("the replay ran two ticks in one step; its trace cannot say which sound was whose");
      emscripten_cancel_main_loop();
      return;
    }
    std::vector<std::string> sound = page.platform->TakeSoundLog();
    if (page.replay_trace) page_trace_line(TraceLine(*page.game, page.loop->Ticks(), sound).c_str());
  }
  page.platform->DrawReplayPicture();
}

}  // namespace

const Game* PageGame() { return g_page == nullptr ? nullptr : g_page->game.get(); }

// The game's state now, as a trace line of the tick last run with no sound
// (app/trace.h): for a check of the page to read.
extern "C" EMSCRIPTEN_KEEPALIVE const char* miltea_state() {
  static std::string line;
  if (g_page == nullptr || !g_page->loop) return "";
  line = TraceLine(*g_page->game, g_page->loop->Ticks(), {});
  return line.c_str();
}

// The page's timer (web/page.js): the next tick or note is due.
extern "C" EMSCRIPTEN_KEEPALIVE void miltea_wake() {
  if (g_page != nullptr && !g_page->script) PlayStep();
}

// The page has fetched a tune's rendering that player `id` waits for.
extern "C" EMSCRIPTEN_KEEPALIVE void miltea_rendering_arrived(int id) {
  if (g_page != nullptr) g_page->platform->RenderingArrived(id);
}

// The page's on-screen buttons (web/page.js): `key` numbers GameKey.
extern "C" EMSCRIPTEN_KEEPALIVE void miltea_touch(int key, int down) {
  if (g_page == nullptr || key < 0 || key >= kGameKeyCount) return;
  g_page->platform->OnTouch(static_cast<GameKey>(key), down != 0);
}

// The page's mute button (web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void miltea_mute() {
  if (g_page != nullptr) g_page->platform->ToggleMute();
}

namespace {

int Start(int argc, char** argv) {
  const PageOptions options = ReadOptions(argc, argv);
  const bool replay = !options.replay.empty();
  // The player's files, loaded from the browser's storage before the game
  // started (web/page_files.js); a replay keeps to folders of its own.
  PlayerFolders player = FindPlayerFolders();
  if (replay && !options.keep_saves) {
    player.saves = "/replay/saves";
    player.config = "/replay/config";
  }
  for (const std::string& folder : {player.saves, player.config}) {
    std::string why;
    if (!MakeFolders(folder, &why)) std::cerr << "miltea: " << why << "\n";
  }
  bool may_write_settings = true;
  Settings settings = replay ? Settings{} : LoadSettings(player.config, &may_write_settings);

  auto page = std::make_unique<Page>();
  page->platform = std::make_unique<WebPlatform>(replay);
  WebPlatform& platform = *page->platform;
  if (replay) {
    try {
      page->script = KeyScript::Load(options.replay);
    } catch (const KeyScriptError& e) {
      page_fatal(e.what());
      return 1;
    }
    platform.SetSeed(page->script->seed.value_or(1));
    page->replay_trace = options.trace;
    page->replay_ticks = options.replay_ticks > 0 ? options.replay_ticks : page->script->LastTick();
  }
  platform.UseBindings(settings.bindings);
  platform.UseWholeScalesOnly(settings.whole_scales_only);
  platform.SetVolumes(HeardMusicVolume(settings), HeardEffectVolume(settings));
  // A replay is in Japanese, as the simulator plays; otherwise the language
  // asked for, else the one kept in the settings, else the browser's.
  Language language = Language::kJapanese;
  if (!replay) {
    char* browser = page_language();
    language = options.language.value_or(settings.language.value_or(LanguageOfLocale(browser)));
    std::free(browser);
  }
  if (!replay) platform.UseLanguage(language);
  GameFolders folders{.data = web::kDataFolder, .saves = player.saves, .older_saves = {}};
  try {
    page->game = std::make_unique<Game>(platform, folders, language);
    page->game->Start();
  } catch (const std::exception& e) {
    page_fatal(e.what());
    return 1;
  }
  // A replay plays with the assists its key file names, the player with theirs.
  page->game->PlayerAssists = replay ? AssistsNamed(page->script->assists) : settings.assists;
  platform.TakeSoundLog();  // the players opening at start-up belong to no tick
  page->loop = std::make_unique<FrameStep>(*page->game, platform, settings, player);
  if (!may_write_settings) page->loop->LeaveSettingsFileAlone();
  if (replay) page->loop->UseScript(&*page->script, std::nullopt);
  page->replay_started_ms = emscripten_get_now();
  g_page = page.release();
  if (!replay) {
    page_wake_in(g_page->loop->MsUntilDue());
    return 0;
  }
  // A replay as often as the page allows, even in a tab out of sight.
  emscripten_set_main_loop(ReplaySlice, 0, false);
  emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
  return 0;
}

}  // namespace
}  // namespace miltea

int main(int argc, char** argv) { return miltea::Start(argc, argv); }
