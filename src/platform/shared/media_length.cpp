/*
 * Times WAV and MIDI files by walking their bytes, without decoding sound. WavLengthMs steps from
 * chunk to chunk until the data chunk, whose byte count it divides by the rate the fmt chunk gave.
 * ReadMidiTune reads the tracks one after another, collecting tempo changes and the furthest tick,
 * and only then turns ticks into milliseconds; MidiLengthMs keeps just that length, while
 * WhyNotSynthesisedLive judges the other facts gathered in the MidiTune. Both kinds of length end
 * in Length, which holds them to kLongestMediaMs.
 */
#include "platform/shared/media_length.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace miltea {

namespace {

// Reads n bytes, at most 4, lowest first: 44 AC 00 00 gives 44100. Nothing here checks the range,
// so the caller must know that at + n lies within b.
std::uint32_t Le(std::string_view b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The same with the highest byte first, as MIDI stores numbers: 07 A1 20 gives 500000.
std::uint32_t Be(std::string_view b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::optional<int> Fail(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return std::nullopt;
}

// Whole milliseconds, or a refusal when the file plays for longer than any
// sound of the game could.
std::optional<int> Length(double ms, std::string* why) {
  // Written as a negated <= so that a NaN is refused too. What passes fits an int, which the cast
  // below relies on.
  if (!(ms <= kLongestMediaMs)) return Fail(why, "plays for longer than a day: a damaged length");
  return static_cast<int>(ms);
}

// The same for a length counted in whole units of `per_second` a second.
std::optional<int> Length(std::uint64_t units, std::uint64_t per_second, std::string* why) {
  // Past this no product below can wrap, and the length is far over a day.
  if (units > (std::uint64_t{1} << 40)) return Length(1e300, why);
  // The integer division drops the fraction: 100000 bytes at 176400 a second give 566 ms.
  // per_second must not be 0; both callers rule that out first.
  return Length(static_cast<double>(units * 1000 / per_second), why);
}

// The meta events FluidSynth takes only at their own length.
struct FixedMetaEvent {
  int type;
  std::uint64_t bytes;
  const char* name;
};
// Payload lengths by meta event type. The names are worded to follow "it has " in the reason
// ReadMidiTune records.
constexpr FixedMetaEvent kFixedMetaEvents[] = {
    {0x2F, 0, "a track end"},     {0x51, 3, "a tempo change"},   {0x54, 5, "an SMPTE offset"},
    {0x58, 4, "a time signature"}, {0x59, 2, "a key signature"},
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* why) {
  std::string reason;
  auto bytes = ReadBoundedFile(path, kMaxMediaFileBytes, &reason);
  if (!bytes && why != nullptr) *why = reason;
  return bytes;
}

std::optional<int> WavLengthMs(std::string_view b, std::string* why) {
  auto fail = [why](const std::string& reason) -> std::optional<int> {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  // The size is tested first because substr throws when its start lies past the end.
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return fail("not a RIFF WAVE file");
  std::uint32_t block_align = 0, rate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    std::uint32_t size = Le(b, at + 4, 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16) return fail("the fmt chunk is " + std::to_string(size) + " bytes long, shorter than 16");
      // body is at most b.size() by the loop's condition, so the subtraction cannot wrap.
      if (size > b.size() - body)
        return fail("the fmt chunk claims " + std::to_string(size) + " bytes, more than the file holds");
      // One rule for the simulator and the game, which plays only what it
      // can also time: plain PCM of 8 to 32 bits or 32-bit float, one to
      // eight channels, every field agreeing with the others.
      const std::uint32_t tag = Le(b, body, 2), channels = Le(b, body + 2, 2), bits = Le(b, body + 14, 2);
      rate = Le(b, body + 4, 4);
      const std::uint32_t byte_rate = Le(b, body + 8, 4);
      block_align = Le(b, body + 12, 2);
      if (tag != 1 && tag != 3)
        return fail("sound format " + std::to_string(tag) + " is not played (only PCM, 1, and float, 3)");
      if (tag == 1 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(std::to_string(bits) + "-bit PCM is not played (8, 16, 24 or 32 bits)");
      if (tag == 3 && bits != 32) return fail(std::to_string(bits) + "-bit float is not played (32 bits)");
      if (channels < 1 || channels > 8)
        return fail(std::to_string(channels) + " channels are not played (1 to 8)");
      if (rate < 1000 || rate > 384000)
        return fail("a sample rate of " + std::to_string(rate) + " is not played (1000 to 384000)");
      // For 2 channels of 16 bits this must be 4. Since it is at least 1 in any fmt chunk
      // accepted, 0 can stand for "no fmt chunk yet" below.
      if (block_align != channels * bits / 8)
        return fail("the block align " + std::to_string(block_align) + " does not fit " + std::to_string(channels) +
                    " channels of " + std::to_string(bits) + " bits");
      // The largest product, 384000 * 32, stays far inside 32 bits.
      if (byte_rate != rate * block_align)
        return fail("the byte rate " + std::to_string(byte_rate) + " does not fit the sample rate " +
                    std::to_string(rate) + " and block align " + std::to_string(block_align));
    } else if (id == "data") {
      if (block_align == 0) return fail("the data chunk comes before the fmt chunk");
      // A data chunk that claims more than the file holds is timed by the bytes really there,
      // unlike a fmt chunk, which is refused.
      std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - body);
      return Length(bytes, std::uint64_t{rate} * block_align, why);
    }
    // Chunks are padded to an even length that their size field leaves out: a chunk of 5 bytes
    // takes up 6.
    at = body + size + (size & 1);
  }
  return fail(block_align == 0 ? "no fmt chunk" : "no data chunk");
}

std::optional<int> MidiLengthMs(std::string_view b, std::string* why) {
  auto tune = ReadMidiTune(b, why);
  if (!tune) return std::nullopt;
  return tune->length_ms;
}

// Gives the first reason that applies. It expects a tune that ReadMidiTune returned, since the
// fields alone do not tell a refused file.
std::string WhyNotSynthesisedLive(const MidiTune& tune) {
  if (tune.tracks == 0) return "it has no tracks";
  if (tune.tracks > kMostLiveTracks)
    return "it has " + std::to_string(tune.tracks) + " tracks, more than the synthesiser takes (" +
           std::to_string(kMostLiveTracks) + ")";
  if (tune.smpte) return "it is timed in SMPTE frames, which the synthesiser does not play";
  if (!tune.unloadable.empty()) return tune.unloadable + ", which the synthesiser does not load";
  if (tune.events > kMostLiveEvents)
    return "it holds " + std::to_string(tune.events) + " events, more than a tune needs (" +
           std::to_string(kMostLiveEvents) + ")";
  // Also true of a tune shorter than one millisecond, because the length is cut to whole ones.
  if (tune.length_ms == 0) return "it lasts no time";
  if (tune.notes == 0) return "it plays no note";
  return "";
}

// Two kinds of trouble are kept apart: fail ends the reading and yields no tune, while unloadable
// only notes the first oddity and lets the timing go on.
std::optional<MidiTune> ReadMidiTune(std::string_view b, std::string* why,
                                     const std::function<void(const MidiEvent&)>& each_event) {
  auto fail = [why](const char* reason) -> std::optional<MidiTune> {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  MidiTune tune;
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return fail("not a MIDI file");
  std::uint32_t header = Be(b, 4, 4);
  int tracks = static_cast<int>(Be(b, 10, 2));
  int division = static_cast<int>(Be(b, 12, 2));
  // Ticks are divided by the division further down, so 0 has to be refused here.
  if (header < 6 || division == 0) return fail("bad MIDI header");
  tune.format = static_cast<int>(Be(b, 8, 2));
  tune.division = division;
  auto unloadable = [&tune](std::string what) {
    if (tune.unloadable.empty()) tune.unloadable = std::move(what);
  };
  if (header != 6) unloadable("its header is " + std::to_string(header) + " bytes long, not 6");
  if (tune.format > 2) unloadable("it is of MIDI format " + std::to_string(tune.format));
  // (tick, microseconds per quarter) in the order read; of several at one
  // tick the last counts. A list sorted once keeps a file of nothing but
  // tempo changes to a few bytes an event.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;
  std::uint64_t end_tick = 0;
  tune.tracks = tracks;
  // Honours the header's own length, so a longer header is stepped over whole.
  std::size_t at = 8 + header;
  for (int t = 0; t < tracks; ++t) {
    if (at + 8 > b.size() || b.substr(at, 4) != "MTrk") return fail("missing MTrk chunk");
    std::size_t len = Be(b, at + 4, 4);
    if (len > b.size() - at - 8) return fail("cut-off MTrk chunk");
    std::size_t p = at + 8, stop = p + len;
    std::uint64_t tick = 0;
    // running is the status that a bare data byte repeats. Meta and sysex events leave it as it
    // was, so last_status is needed to notice a data byte that follows one of them.
    int running = 0;
    int last_status = 0;
    // Reads a variable-length number: seven bits a byte, a set high bit meaning that more follow,
    // so 81 48 gives 128 + 72 = 200. It fails at the track's end or when a fourth byte still asks
    // for more; v therefore stays below 2^28.
    auto vlq = [&](std::uint64_t& v) {
      v = 0;
      for (int i = 0; i < 4; ++i) {
        if (p >= stop) return false;
        unsigned char c = static_cast<unsigned char>(b[p++]);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
      }
      return false;
    };
    while (p < stop) {
      std::uint64_t delta;
      if (!vlq(delta)) return fail("bad delta time");
      tick += delta;
      ++tune.events;
      if (p >= stop) return fail("a track ends after a delta time, before its event");
      int status = static_cast<unsigned char>(b[p]);
      if (status & 0x80) {
        ++p;
      } else if (running) {
        if (last_status >= 0xF0) unloadable("it has a data byte after a meta or sysex event");
        status = running;
      } else {
        return fail("data byte without status");
      }
      last_status = status;
      // F7 falls in this range too: it is noted here, yet still read as a sysex below.
      if (status > 0xF0 && status < 0xFF) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(status));
        unloadable(std::string("it has a system message (status ") + hex + ") in a track");
      }
      if (status == 0xFF) {
        if (p >= stop) return fail("cut-off meta event");
        int type = static_cast<unsigned char>(b[p++]);
        std::uint64_t n;
        if (!vlq(n) || p + n > stop) return fail("cut-off meta event");
        for (auto [kind, bytes, name] : kFixedMetaEvents)
          if (type == kind && n != bytes)
            unloadable("it has " + std::string(name) + " of " + std::to_string(n) + " bytes, not " +
                       std::to_string(bytes));
        // A tempo change of another length is left out of the timing.
        if (type == 0x51 && n == 3) tempos.emplace_back(tick, Be(b, p, 3));
        // The data is a view into the caller's bytes, not a copy, so it lasts only as long as they
        // do.
        if (each_event) each_event({t, tick, status, type, b.substr(p, n)});
        p += n;
        if (type == 0x2F) {
          tune.unread_bytes += stop - p;
          break;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        std::uint64_t n;
        if (!vlq(n) || p + n > stop) return fail("cut-off sysex");
        if (each_event) each_event({t, tick, status, -1, b.substr(p, n)});
        p += n;
      } else {
        running = status;
        int kind = status & 0xF0;
        // A note-on with velocity 0 is MIDI's other way to write a note-off, so it is not counted.
        if (kind == 0x90 && p + 1 < stop && b[p + 1] != 0) ++tune.notes;
        // Program changes (C0) and channel pressure (D0) carry one data byte, the other channel
        // messages two.
        std::size_t n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (each_event) each_event({t, tick, status, -1, b.substr(p, std::min(n, stop - p))});
        // In a cut-short message this can step past stop, which ends the loop; the next track is
        // found from len, not from p.
        p += n;
      }
    }
    // Each track counts its ticks from 0, so the furthest tick ends the tune, not the sum of the
    // tracks.
    end_tick = std::max(end_tick, tick);
    at = at + 8 + len;
  }
  // With no tracks, a header length reaching past the file goes unchecked; the min keeps this from
  // wrapping.
  tune.unread_bytes += b.size() - std::min(at, b.size());
  if (division & 0x8000) {  // SMPTE time: frames per second and ticks per frame
    // The high byte is the frame rate negated in two's complement: a division of E728 gives 256 -
    // 231 = 25 frames of 40 ticks, 1000 ticks a second. Tempo changes play no part here.
    int fps = 256 - (division >> 8);
    int per_frame = division & 0xFF;
    if (fps <= 0 || per_frame <= 0) return fail("bad SMPTE division");
    auto length = Length(end_tick, static_cast<std::uint64_t>(fps * per_frame), why);
    if (!length) return std::nullopt;
    tune.length_ms = *length;
    tune.smpte = true;
    return tune;
  }
  // Ticks start over with each track, so the list is not in order yet. The sort must be stable, or
  // the last tempo read at a tick might not be the one that counts.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Until its first tempo change a MIDI file plays at 500000 microseconds a quarter, 120 beats a
  // minute.
  double ms = 0, last_tick = 0, us_per_quarter = 500000;
  for (auto [t, tempo] : tempos) {
    if (t >= end_tick) break;
    // Adds the span up to this change at the tempo before it. With 480 ticks a quarter, a change
    // to 250000 at tick 960 and the end at 1920, this adds 1000 ms and the line after the loop
    // 500. Changes at one tick add empty spans, so the last one holds.
    ms += (t - last_tick) * us_per_quarter / 1000.0 / division;
    last_tick = static_cast<double>(t);
    us_per_quarter = tempo;
  }
  ms += (end_tick - last_tick) * us_per_quarter / 1000.0 / division;
  auto length = Length(ms, why);
  if (!length) return std::nullopt;
  tune.length_ms = *length;
  return tune;
}

}  // namespace miltea
