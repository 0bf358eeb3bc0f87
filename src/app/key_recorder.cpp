/*
 * Writes a session's held keys as lines of a key file while it is played, and reads back the line
 * that closes one. KeysHeld gathers the keys, Tick turns them into text with KeyNames and writes
 * only the changes, and Finish adds the last tick with a digest of the game's state. Open has to
 * succeed first: with no file open the other methods write nothing. A failed write is remembered
 * and reported only by Finish.
 */
#include "app/key_recorder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/assist_names.h"
#include "platform/shared/excerpt.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "shell/state_fields.h"

namespace miltea {

namespace {

// FNV-1a over each field's name and value, in the state list's order.
class Digest {
 public:
  void Int(const char* name, std::int64_t v) {
    Name(name);
    Mix(static_cast<std::uint64_t>(v));
  }
  template <typename Array>
  void Ints(const char* name, const Array& values) {
    Name(name);
    for (auto v : values) Mix(static_cast<std::uint64_t>(v));
  }
  template <typename Array>
  void Table(const char* name, const Array& slots) {
    Name(name);
    for (const auto& slot : slots) VisitFields(slot, *this);
  }
  std::uint64_t value() const { return h_; }

 private:
  void Name(const char* name) {
    for (const char* c = name; *c; ++c) Byte(static_cast<std::uint8_t>(*c));
  }
  // Takes the low byte first by shifting, so the digest does not depend on the machine's byte
  // order. A signed field is widened with its sign before it gets here: -1 mixes in eight bytes of
  // 0xff whatever the field's width.
  void Mix(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Byte(std::uint8_t b) {
    h_ ^= b;
    h_ *= 0x100000001b3ull;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

// Goes by the table's order, not that of virtual_keys, so one set of keys gives one text; Tick
// relies on this when it compares.
std::string KeyNames(const HeldKeys& keys) {
  static const std::pair<int, const char*> names[] = {
      {VK_LEFT, "LEFT"}, {VK_RIGHT, "RIGHT"}, {VK_UP, "UP"}, {VK_DOWN, "DOWN"},
      {VK_Z, "Z"},       {VK_X, "X"},         {VK_SPACE, "SPACE"},
  };
  std::string text;
  auto add = [&text](const std::string& name) { text += (text.empty() ? "" : "+") + name; };
  for (auto [vk, name] : names)
    if (keys.Holds(vk)) add(name);
  for (int j = 0; j < kJoyInputs; ++j)
    if (keys.joystick.test(j)) add("J" + std::to_string(j));
  return text.empty() ? "-" : text;
}

HeldKeys KeysHeld(Platform& platform) {
  HeldKeys held;
  // The same seven keys as in KeyNames' table: one added only here would be held but never named
  // in a recording.
  for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE})
    if (platform.KeyDown(vk)) held.virtual_keys.push_back(vk);
  for (int j = 0; j < kJoyInputs; ++j)
    if (platform.JoyState(j) != 0) held.joystick.set(j);
  return held;
}

std::uint64_t StateDigest(const Game& game) {
  Digest d;
  EachStateField(game, d);
  return d.value();
}

std::string EndOfRecording(std::int64_t last_tick, std::uint64_t digest) {
  // The longest line takes 63 characters: 19 for the mark, 20 for the lowest 64-bit number, 8 for
  // ", state " and 16 digits.
  char text[96];
  std::snprintf(text, sizeof text, "# ended after tick %lld, state %016llx", static_cast<long long>(last_tick),
                static_cast<unsigned long long>(digest));
  return text;
}

std::optional<RecordedEnd> FindEndOfRecording(const std::string& text) {
  const std::string mark = "# ended after tick ";
  // The last mark in the text counts, and only when it starts a line.
  const std::size_t at = text.rfind(mark);
  if (at == std::string::npos || (at > 0 && text[at - 1] != '\n')) return std::nullopt;
  // With no newline after the mark, npos minus at is still more than what remains, and substr
  // stops at the end of the text.
  const std::string line = text.substr(at, text.find('\n', at) - at);
  const std::size_t digits_end = std::min(line.find_first_not_of("0123456789", mark.size()), line.size());
  const std::string digits = line.substr(mark.size(), digits_end - mark.size());
  unsigned long long digest = 0;
  int length = 0;
  // %n is not counted in sscanf's result, so 1 means the digest was read; the length check then
  // refuses a line with anything after it.
  if (digits.empty() || std::sscanf(line.c_str() + digits_end, ", state %16llx%n", &digest, &length) != 1 ||
      digits_end + static_cast<std::size_t>(length) != line.size())
    return std::nullopt;
  std::int64_t tick = 0;
  // A number too big for 64 bits sets err and is refused below like one past kLastTick.
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), tick);
  // Replayed, such an end would hold the keyboard back for ever.
  if (err != std::errc() || tick > KeyScript::kLastTick) {
    const auto number = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    throw KeyScriptError("line " + std::to_string(number) + ": the recording ends after tick " + Excerpt(digits) +
                         ", past the last tick a key file can name (" + std::to_string(KeyScript::kLastTick) + ")");
  }
  // Tick 0 counts as no end. A negative tick never gets this far, as the minus sign is not a
  // digit.
  if (tick < 1) return std::nullopt;
  return RecordedEnd{tick, digest};
}

std::string NotAKeyFileToReplace(const std::string& path) {
  if (std::string odd = NotAFileToReplace(path); !odd.empty()) return odd;
  std::string why;
  std::optional<std::string> text = ReadBoundedFile(path, KeyScript::kMaxKeyFileBytes, &why);
  // A missing file is the one failed read that leaves the way free; after any other, what is there
  // could not be checked, so the path is refused.
  if (!text) return why == kFileIsMissing ? "" : "it cannot be read to see that it is a key file: " + why;
  try {
    KeyScript::Parse(*text);
  } catch (const KeyScriptError& e) {
    return std::string("it is not a key file (") + e.what() + "); a recording replaces only a key file";
  }
  return "";
}

bool KeyRecorder::Open(const std::string& path, std::string* why) {
  path_ = path;
  // Checked before anything is removed or begun, so a refused path keeps its file as it was.
  if (std::string problem = NotAKeyFileToReplace(path); !problem.empty()) {
    if (why != nullptr) *why = "cannot create the key file " + Quoted(path) + ": " + problem;
    return false;
  }
  const std::string name = FileNameOfPath(path);
  RemoveStaleTemporaryFiles(FolderOfPath(path), [&](std::string_view stale) { return stale == name; });
  std::string reason;
  // The recording takes the file's name as soon as it starts and grows from
  // there, so a session that ends badly keeps what was played; an earlier
  // file of that name is replaced whole, never cut short in place.
  if (!out_.Begin(path, &reason) ||
      !out_.Write("# keys recorded by miltea; play with miltea --play FILE or miltea-sim --keys FILE\n", &reason) ||
      !out_.PutInPlace(&reason)) {
    if (why != nullptr) *why = "cannot create the key file " + Quoted(path) + ": " + reason;
    return false;
  }
  return true;
}

void KeyRecorder::Seed(std::uint64_t seed) { Add("seed " + std::to_string(seed) + "\n"); }

void KeyRecorder::AssistsInForce(const Assists& assists) {
  for (const std::string& name : AssistNames(assists)) Add("assist " + name + "\n");
}

// The first failure sticks: later lines are dropped, so the recording does not go on past a
// missing one, and the reason waits in problem_ for Finish.
void KeyRecorder::Add(const std::string& text) {
  if (!out_.Open() || failed_) return;
  std::string reason;
  // Each line reaches the file at once: a session that ends badly keeps it.
  if (!out_.Write(text, &reason) || !out_.Flush(&reason)) failed_ = true, problem_ = reason;
}

void KeyRecorder::Tick(std::int64_t tick, const HeldKeys& keys) {
  if (!out_.Open()) return;
  std::string names = KeyNames(keys);
  // last_ starts empty and KeyNames never returns empty text, so the first tick gets a line even
  // with nothing held: "1 -". LEFT held from tick 10 to 19 then gives "10 LEFT" and "20 -".
  if (names == last_) return;
  last_ = names;
  Add(std::to_string(tick) + ' ' + names + '\n');
}

bool KeyRecorder::Finish(std::int64_t last_tick, const Game& game, std::string* why) {
  if (!out_.Open()) return true;
  // This write may itself fail, so failed_ and problem_ are read after it. Once a write has
  // failed, out_.Finish is not called.
  Add(EndOfRecording(last_tick, StateDigest(game)) + '\n');
  std::string reason = problem_;
  bool ok = !failed_ && out_.Finish(&reason);
  if (!ok && why != nullptr) *why = reason;
  return ok;
}

}  // namespace miltea
