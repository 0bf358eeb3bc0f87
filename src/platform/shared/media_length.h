// Playing time of the game's sound files, read from their headers and events,
// so that a player knows where the end is without an audio device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace miltea {

// Longer than this, a sound or tune is damaged: the game's last a few seconds
// to a few minutes. The bound keeps every position a player counts in
// milliseconds far inside an int.
inline constexpr int kLongestMediaMs = 24 * 60 * 60 * 1000;
// A sound or tune file larger than this is refused unread (see
// doc/FIDELITY.md).
inline constexpr std::size_t kMaxMediaFileBytes = std::size_t{32} << 20;

// Both return the length in milliseconds, 0..kLongestMediaMs, or nothing when
// the bytes are not a well-formed file of that kind (the reason goes to *why).
std::optional<int> WavLengthMs(std::string_view bytes, std::string* why);
std::optional<int> MidiLengthMs(std::string_view bytes, std::string* why);

// What the MIDI reader learns besides the length: enough to tell whether a
// synthesiser can play the tune for as long as the game counts it.
struct MidiTune {
  int length_ms = 0;
  int format = 0;    // 0, 1 or 2, as the header says
  int division = 0;  // the header's division word: ticks a quarter, or SMPTE
  int tracks = 0;
  bool smpte = false;      // timed in SMPTE frames, not in beats
  std::uint64_t events = 0;
  std::uint64_t notes = 0;  // note-ons that sound (a velocity above 0)
  // The first thing in the file that FluidSynth's loader refuses though the
  // game's reader times past it ("" when there is none): a header that is
  // not 6 bytes long or of a format beyond 2, a tempo, time or key signature,
  // SMPTE offset or track end of another length than theirs, a status byte
  // of F1 to FE other than FF, or a data byte after a meta or sysex event.
  std::string unloadable;
  // Bytes the reader passes over: what follows a track's end inside its
  // chunk, and what follows the last track.
  std::uint64_t unread_bytes = 0;
};

// One event of a track as the reader meets it, running status resolved.
struct MidiEvent {
  int track = 0;
  std::uint64_t tick = 0;  // from the track's start
  int status = 0;          // 80..EF, F0 or F7 (sysex), FF (meta)
  int meta_type = -1;      // of a meta event
  // A channel message's data bytes (fewer when its track is cut short), a
  // meta event's or sysex's payload.
  std::string_view data;
};

// The same reading as MidiLengthMs. each_event, when given, sees every event
// read, in the file's order, including those of a file refused further on.
std::optional<MidiTune> ReadMidiTune(std::string_view bytes, std::string* why,
                                     const std::function<void(const MidiEvent&)>& each_event = nullptr);

// FluidSynth's player takes at most this many tracks; past it the tune does
// not load.
inline constexpr int kMostLiveTracks = 127;
// The game's tunes hold a few thousand events and a dense orchestral piece
// of some minutes a few tens of thousands; the synthesiser keeps every one in
// memory, and the game loads it on the main thread.
inline constexpr std::uint64_t kMostLiveEvents = 500'000;

// Why a tune well-formed enough to be timed still cannot be synthesised live
// at its length, or "" when it can. FluidSynth, asked to loop a tune that
// lasts no time or that it cannot load, goes round for ever inside the audio
// thread, holding the lock every mixer call of the game waits on; such a tune
// stays silent instead, while the game keeps its time.
std::string WhyNotSynthesisedLive(const MidiTune& tune);

// Reads a whole sound or tune file (a regular file of at most
// kMaxMediaFileBytes); nothing if it cannot be read, with the reason in *why.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* why = nullptr);

}  // namespace miltea
