/*
 * Builds a throwaway working folder with a blank map, a short message file and generated sounds
 * and tunes, so a game can start in it. The constructor notes the current folder before entering
 * the new one, and the destructor goes back before deleting. The current folder belongs to the
 * whole process, so nested objects must be destroyed in reverse order.
 */
#include "support/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace miltea::testing {

namespace {

// WAV numbers go low byte first, MIDI numbers high byte first. n must not exceed 4, the bytes in
// v.
void Le(std::string& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Be(std::string& out, std::uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string SilentWav(int milliseconds) {
  const std::uint32_t rate = 8000;
  // 16 bytes a millisecond, so 300 ms gives 4800. The product wraps above 268435 ms.
  std::uint32_t data = rate * 2 * milliseconds / 1000;
  std::string w = "RIFF";
  // Counts what follows this field: 36 header bytes and the samples.
  Le(w, 36 + data, 4);
  w += "WAVEfmt ";
  Le(w, 16, 4);
  Le(w, 1, 2);         // PCM
  Le(w, 1, 2);         // mono
  Le(w, rate, 4);
  Le(w, rate * 2, 4);  // bytes per second
  Le(w, 2, 2);
  Le(w, 16, 2);
  w += "data";
  Le(w, data, 4);
  w.append(data, '\0');
  return w;
}

std::string OneNoteMidi(int milliseconds) {
  // At 120 bpm and 480 ticks per quarter a tick is 500000/480 us.
  std::uint32_t ticks = static_cast<std::uint32_t>(milliseconds * 480LL / 500);
  std::string track;
  // Seven bits a byte, high group first, the top bit set on all but the last: 960 ticks (1000 ms)
  // become 87 40.
  auto vlq = [&](std::uint32_t v) {
    std::string bytes(1, static_cast<char>(v & 0x7F));
    while (v >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    track += bytes;
  };
  vlq(0);
  track += "\x90\x3C\x40";
  vlq(ticks);
  // The length is given because a zero byte would end a plain literal early.
  track += std::string("\x80\x3C\x00", 3);
  vlq(0);
  track += std::string("\xFF\x2F\x00", 3);
  std::string m = "MThd";
  Be(m, 6, 4);
  Be(m, 0, 2);
  Be(m, 1, 2);
  Be(m, 480, 2);
  m += "MTrk";
  Be(m, static_cast<std::uint32_t>(track.size()), 4);
  return m + track;
}

std::string MakeScratchFolder(const std::string& prefix) {
  // A name nobody has taken yet.
  std::random_device random;
  for (;;) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
    // False means the name is taken, so another is tried; other failures throw and end the loop.
    if (std::filesystem::create_directory(folder)) return folder.string();
  }
}

DataDir::DataDir() {
  path_ = MakeScratchFolder("miltea-test-");
  previous_ = std::filesystem::current_path().string();
  // An empty world: every room open sky, no creatures, no doors, no items.
  Write("map.mpr", std::string(29126, '\0'));
  Write("kaiwa.ptx", "1\r\nこんにちは\r\n*\r\nまたね\r\n@\r\n+1黄色\r\n*\r\n");
  for (int n = 1; n <= 6; ++n) Write("oto" + std::to_string(n) + ".wav", SilentWav(300));
  for (const char* tune : {"music_a.mid", "music_b.mid", "music_c.mid", "music_d.mid"})
    Write(tune, OneNoteMidi(1000));
  std::filesystem::current_path(path_);
}

DataDir::~DataDir() {
  std::filesystem::current_path(previous_);
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void DataDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

void DataDir::Remove(const std::string& name) const { std::filesystem::remove(path_ + "/" + name); }

}  // namespace miltea::testing
