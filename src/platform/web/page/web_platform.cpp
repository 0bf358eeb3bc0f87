#include "platform/web/page/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>

#include "gfx/freetype_text.h"
#include "platform/web/dom_keys.h"
#include "platform/game_fonts.h"
#include "platform/shared/gamepad_mapping.h"
#include "platform/keys.h"

// The page's side (web/page.js).
EM_JS(void, page_present, (const void* rgba, int width, int height), {
  MilteaPage.present(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
});
EM_JS(void, page_set_note, (const char* note), { MilteaPage.setNote(UTF8ToString(note)); });
EM_JS(void, page_set_fullscreen, (int fullscreen), { MilteaPage.setFullscreen(!!fullscreen); });
EM_JS(int, page_is_fullscreen, (), { return MilteaPage.isFullscreen() ? 1 : 0; });
EM_JS(void, page_show_game, (), { MilteaPage.showGame(); });
EM_JS(void, page_use_whole_scales, (int whole), { MilteaPage.useWholeScales(!!whole); });
EM_JS(void, page_show_muted, (int muted), { MilteaPage.showMuted(!!muted); });
EM_JS(void, page_use_language, (const char* code), { MilteaPage.useLanguage(UTF8ToString(code)); });
// A key asked the window for something (a volume, fullscreen, the quit
// question): answered now rather than at the next tick.
EM_JS(void, page_wake_now, (), { MilteaPage.wakeIn(0); });

namespace miltea {

namespace {

// PadButton's positions in the standard mapping's button numbers.
constexpr int kStandardButtons[kPadButtonCount] = {0, 1, 2, 3, 8, 9, 4, 5, 10, 11};
constexpr int kStandardUp = 12, kStandardDown = 13, kStandardLeft = 14, kStandardRight = 15;
constexpr int kPadPollMs = 100;

// The first connected pad's state; false when there is none.
bool FirstPad(EmscriptenGamepadEvent* state) {
  // The count and status calls below read the snapshot taken here, so the sampling has to come
  // first.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  const int count = emscripten_get_num_gamepads();
  // A pad that was pulled out can leave an unconnected slot in front of a connected one, so the
  // search does not stop at index 0.
  for (int i = 0; i < count; ++i)
    if (emscripten_get_gamepad_status(i, state) == EMSCRIPTEN_RESULT_SUCCESS && state->connected) return true;
  return false;
}

// Clamps the axis to -1..1 before scaling, so the result always fits 16 bits: 0.5 becomes 16383
// and anything above 1 becomes 32767. An axis the pad does not have reads as centred.
std::int16_t Axis(const EmscriptenGamepadEvent& state, int n) {
  if (n >= state.numAxes) return 0;
  const double v = state.axis[n] < -1 ? -1 : state.axis[n] > 1 ? 1 : state.axis[n];
  return static_cast<std::int16_t>(v * 32767);
}

bool Button(const EmscriptenGamepadEvent& state, int n) { return n < state.numButtons && state.digitalButton[n]; }

PadReading ReadPad(const EmscriptenGamepadEvent& state) {
  PadReading pad;
  pad.stick_x = Axis(state, 0);
  pad.stick_y = Axis(state, 1);
  if (std::strcmp(state.mapping, "standard") == 0) {
    pad.dpad_up = Button(state, kStandardUp);
    pad.dpad_down = Button(state, kStandardDown);
    pad.dpad_left = Button(state, kStandardLeft);
    pad.dpad_right = Button(state, kStandardRight);
    // The table turns a PadButton position into the browser's number: position 4 is read from
    // button 8 here, but from button 4 in the branch for other layouts.
    for (int b = 0; b < kPadButtonCount; ++b)
      if (Button(state, kStandardButtons[b])) pad.buttons.set(b);
  } else {
    // A pad the browser has no layout for: its first buttons in order.
    for (int b = 0; b < kPadButtonCount; ++b)
      if (Button(state, b)) pad.buttons.set(b);
  }
  return pad;
}

// The pointer given at registration leads from the plain callback back to the object. Returning
// EM_TRUE makes emscripten cancel the browser's default action, which is how a held Tab is kept
// from moving the focus.
EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* event, void* platform) {
  return static_cast<WebPlatform*>(platform)->OnKey(type == EMSCRIPTEN_EVENT_KEYDOWN, *event) ? EM_TRUE : EM_FALSE;
}

EM_BOOL FocusEvent(int type, const EmscriptenFocusEvent*, void* platform) {
  static_cast<WebPlatform*>(platform)->OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

}  // namespace

std::uint32_t WebPadDevice::GetDevCaps(std::uint32_t id, JoyCaps* caps) {
  EmscriptenGamepadEvent state;
  if (id != 0 || !FirstPad(&state)) return JOYERR_UNPLUGGED;
  *caps = PadCaps();
  return JOYERR_NOERROR;
}

std::uint32_t WebPadDevice::GetPosEx(std::uint32_t id, JoyInfoEx* info) {
  EmscriptenGamepadEvent state;
  if (id != 0) return JOYERR_UNPLUGGED;
  if (!FirstPad(&state)) {
    // A pad pulled out is read once as let go, so nothing stays held.
    if (!was_connected_) return JOYERR_UNPLUGGED;
    was_connected_ = false;
    *info = PadPosition(PadReading{}, bindings_);
    return JOYERR_NOERROR;
  }
  was_connected_ = true;
  *info = PadPosition(ReadPad(state), bindings_);
  return JOYERR_NOERROR;
}

bool WebPadDevice::HoldsKey(int virtual_key) {
  EmscriptenGamepadEvent state;
  return FirstPad(&state) && PadHoldsKey(ReadPad(state), virtual_key, bindings_);
}

WebPlatform::WebPlatform(bool replay) : replay_(replay), started_ms_(emscripten_get_now()) {
  if (replay_) {
    audio_.KeepCommands();
    return;
  }
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, this, EM_TRUE, KeyEvent);
  emscripten_set_keyup_callback(window, this, EM_TRUE, KeyEvent);
  emscripten_set_blur_callback(window, this, EM_TRUE, FocusEvent);
  emscripten_set_focus_callback(window, this, EM_TRUE, FocusEvent);
  // The pad is polled between ticks, as on the desktop.
  joystick_ = std::make_unique<TJoystick>(pad_);
  joystick_->OnAttachKeyDown = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_->OnAttachKeyUp = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_->PollTimer.Interval = kPadPollMs;
  keys_.UsePad(joystick_.get());
}

WebPlatform::~WebPlatform() {
  if (replay_) return;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  // A null callback takes the registered one away; an event arriving later would otherwise be
  // delivered with a pointer to a destroyed platform.
  emscripten_set_keydown_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_focus_callback(window, nullptr, EM_TRUE, nullptr);
}

// OnKey reads bindings_ while the pad reads its own copy, so both have to change together. Entries
// already in held_ are not worked out again here.
void WebPlatform::UseBindings(const KeyBindings& bindings) {
  bindings_ = bindings;
  pad_.UseBindings(bindings);
}

void WebPlatform::UseWholeScalesOnly(bool whole) { page_use_whole_scales(whole ? 1 : 0); }

bool WebPlatform::OnKey(bool down, const EmscriptenKeyboardEvent& event) {
  const bool answered = AnswerKey(down, event);
  if (!(pending_ == WindowRequests{})) page_wake_now();
  return answered;
}

bool WebPlatform::AnswerKey(bool down, const EmscriptenKeyboardEvent& event) {
  const std::string code = event.code;
  const std::string_view key = event.key;
  // Tab held runs the game four times as fast (and moves no focus).
  if (code == "Tab") {
    fast_forward_held_ = down;
    return true;
  }
  WindowRequests& r = pending_;
  const bool enter = code == "Enter" || code == "NumpadEnter";
  if (down && !event.repeat) {
    const int step = event.shiftKey ? 1 : -1;
    if (code == "F9") {
      r.music_steps += step;
      return true;
    }
    if (code == "F10") {
      r.effect_steps += step;
      return true;
    }
    if (event.altKey && enter) {
      r.toggle_fullscreen = true;
      return true;
    }
  }
  // Shortcuts of the browser (Ctrl+R, Ctrl+W...) stay the browser's.
  if (event.ctrlKey || event.metaKey) return false;
  const std::array<bool, kGameKeyCount> game_keys = GameKeysOfDomKey(bindings_, code, key);
  const bool any = std::find(game_keys.begin(), game_keys.end(), true) != game_keys.end();
  if (!down) {
    keys_.KeyEvent(code, {}, false);
    return any;
  }
  if (!event.repeat) {
    auto is = [&game_keys](GameKey k) { return game_keys[static_cast<int>(k)]; };
    if (enter || is(GameKey::kJump) || is(GameKey::kPause)) r.confirm = true;
    else if (is(GameKey::kSword)) r.back = true;
  }
  if (!any) return enter;
  keys_.KeyEvent(code, game_keys, true);
  return true;
}

void WebPlatform::OnTouch(GameKey key, bool down) {
  // Held like a key of its own, doing exactly what the key does.
  const std::string name = "touch:" + std::to_string(static_cast<int>(key));
  GameKeySet game_keys{};
  game_keys[static_cast<int>(key)] = true;
  keys_.KeyEvent(name, game_keys, down);
  if (!down) return;
  if (key == GameKey::kJump || key == GameKey::kPause) pending_.confirm = true;
  else if (key == GameKey::kSword) pending_.back = true;
}

void WebPlatform::OnFocus(bool gained) {
  // Keys let go while the page had not the focus never say so.
  if (!gained) {
    keys_.ReleaseAll();
    fast_forward_held_ = false;
  }
  (gained ? pending_.focus_gained : pending_.focus_lost) = true;
  if (!replay_) page_wake_now();
}

void WebPlatform::LatchKeys() {
  // The players keep the game's time, as in the simulator: 100 ms a tick.
  audio_.Advance(100);
  keys_.Latch([this](GameKey key) {
    return joystick_ && joystick_->PollTimer.Enabled && pad_.HoldsKey(VirtualKeyOf(key));
  });
}

void WebPlatform::PollPad() {
  if (!joystick_) return;
  const std::uint64_t now = NowMs();
  if (!joystick_->PollTimer.Enabled) {
    // A pad plugged in (or first touched: browsers show a pad only then)
    // starts the polling.
    if (now < pad_due_ms_) return;
    // While polling is off, pad_due_ms_ is the time of the next search for a pad, one second on;
    // once polling runs, it is the time of the next poll.
    pad_due_ms_ = now + 1000;
    EmscriptenGamepadEvent state;
    if (!FirstPad(&state)) return;
    joystick_->StartPolling();
    pad_due_ms_ = now;
  }
  if (now < pad_due_ms_) return;
  joystick_->PollTick();
  pad_due_ms_ += kPadPollMs;
  // With a poll due at 1000 and made at 1030, the next is due at 1100, so the rhythm holds. Made
  // at 1250, it would already be late again, so the next is due at 1350 and the missed polls are
  // not made up.
  if (now >= pad_due_ms_) pad_due_ms_ = now + kPadPollMs;
}

std::unique_ptr<MediaPlayer> WebPlatform::CreateMediaPlayer(const std::string& name) {
  return audio_.CreatePlayer(name);
}

void WebPlatform::ShowGameWindow() { page_show_game(); }

std::uint64_t WebPlatform::ClockSeed() {
  return fixed_seed_ ? *fixed_seed_ : static_cast<std::uint64_t>(std::time(nullptr)) ^ std::random_device{}();
}

const TextRenderer& WebPlatform::Text() {
  // Built at the first call, so the fonts are not looked for until text is needed; the reference
  // lasts as long as the platform.
  if (!text_) text_ = std::make_unique<FreeTypeText>(FindGameFonts());
  return *text_;
}

std::uint64_t WebPlatform::NowMs() {
  if (replay_) return replay_clock_ms_;
  return static_cast<std::uint64_t>(emscripten_get_now() - started_ms_);
}

bool WebPlatform::HandleEvents(int, const Picture* fallback, WindowRequests* requests) {
  if (!replay_) PollPad();
  // The canvas keeps its picture when the page changes size.
  (void)fallback;
  *requests = pending_;
  // Emptied once handed over, so each request reaches the caller a single time.
  pending_ = WindowRequests{};
  return true;  // a page is never closed from inside
}

void WebPlatform::Render(const Picture* fallback) {
  // Present keeps only the address, so the picture must still exist now, and in a replay until
  // DrawReplayPicture. The pointer is used once: without a new Present, the next call shows the
  // fallback.
  const Picture* picture = shown_ != nullptr ? shown_ : fallback;
  shown_ = nullptr;
  if (picture == nullptr) return;
  if (replay_) {
    replay_picture_ = picture;
    return;
  }
  const int w = picture->Width(), h = picture->Height();
  const std::span<const Pixel> pixels = picture->Pixels();
  // The size is compared by itself because equal pixel counts do not mean equal shapes: 512x384
  // and 384x512 both have 196608 pixels.
  const bool same_size = w == on_screen_width_ && h == on_screen_height_;
  on_screen_.resize(pixels.size());
  bool changed = !same_size;
  // The back buffer is 0x00RRGGBB; the canvas takes the bytes R, G, B, A.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    // Red and blue change places and alpha is made opaque: 0x00112233 becomes 0xFF332211, which
    // lies in little-endian memory as the bytes 11 22 33 FF.
    const std::uint32_t rgba = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    if (on_screen_[i] != rgba) {
      on_screen_[i] = rgba;
      changed = true;
    }
  }
  on_screen_width_ = w;
  on_screen_height_ = h;
  // A frame the same as the one on the canvas is not drawn again.
  if (changed) page_present(on_screen_.data(), w, h);
}

void WebPlatform::DrawReplayPicture() {
  if (replay_picture_ == nullptr) return;
  // With replay_ off, Render goes on to the canvas instead of just storing the picture again. It
  // has to be set back afterwards, because the clock, the event handling and the destructor all
  // depend on it.
  replay_ = false;
  Render(replay_picture_);
  replay_ = true;
  replay_picture_ = nullptr;
}

void WebPlatform::SetTitleNote(const std::string& note) { page_set_note(note.c_str()); }

void WebPlatform::ShowMuted(bool muted) { page_show_muted(muted ? 1 : 0); }

void WebPlatform::UseLanguage(Language language) { page_use_language(LanguageCode(language)); }

void WebPlatform::SetFullscreen(bool fullscreen) { page_set_fullscreen(fullscreen ? 1 : 0); }

bool WebPlatform::Fullscreen() const { return page_is_fullscreen() != 0; }

}  // namespace miltea
