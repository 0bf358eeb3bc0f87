// miltea-media-length: what the game reads of its sound effects and tunes,
// for the build's tools, so that they time a tune exactly as the game does
// and never with a reader of their own.
//
//   miltea-media-length [--events] FILE...
//
// One line of JSON a file, in the order given:
//   {"file": F, "kind": "wav", "length_ms": N}
//   {"file": F, "kind": "midi", "length_ms": N, "format": 1, "division": 480,
//    "tracks": 5, "smpte": false, "events": 1234, "notes": 321,
//    "unread_bytes": 0}
// and with --events, for a tune, its events track by track:
//    "track_events": [[[TICK, STATUS, [BYTE...]], ...], ...]
// where a meta event (STATUS 255) has its type as its first byte.
// A file the game would refuse gets {"file": F, "error": REASON}, and the
// command then ends with status 1, after the other files.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared/media_length.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The JSON line of one file; false when the game would not play it.
bool Describe(const std::string& path, bool with_events, std::string& line) {
  line = "{\"file\": " + Quoted(path);
  std::string why;
  auto refused = [&line, &why] {
    line += ", \"error\": " + Quoted(why) + "}";
    return false;
  };
  auto bytes = miltea::ReadWholeFile(path, &why);
  if (!bytes) return refused();
  if (bytes->starts_with("RIFF")) {
    auto ms = miltea::WavLengthMs(*bytes, &why);
    if (!ms) return refused();
    line += ", \"kind\": \"wav\", \"length_ms\": " + std::to_string(*ms) + "}";
    return true;
  }
  std::vector<std::string> tracks;
  auto each_event = [&tracks](const miltea::MidiEvent& e) {
    if (static_cast<std::size_t>(e.track) >= tracks.size()) tracks.resize(e.track + 1);
    std::string& out = tracks[e.track];
    out += out.empty() ? "[" : ", [";
    out += std::to_string(e.tick) + ", " + std::to_string(e.status) + ", [";
    if (e.meta_type >= 0) out += std::to_string(e.meta_type) + (e.data.empty() ? "" : ", ");
    for (std::size_t i = 0; i < e.data.size(); ++i)
      out += (i ? ", " : "") + std::to_string(static_cast<unsigned char>(e.data[i]));
    out += "]]";
  };
  auto tune = with_events ? miltea::ReadMidiTune(*bytes, &why, each_event) : miltea::ReadMidiTune(*bytes, &why);
  if (!tune) {
    if (!bytes->starts_with("MThd")) why = "neither a RIFF WAVE nor a MIDI file";
    return refused();
  }
  line += ", \"kind\": \"midi\", \"length_ms\": " + std::to_string(tune->length_ms) +
          ", \"format\": " + std::to_string(tune->format) + ", \"division\": " + std::to_string(tune->division) +
          ", \"tracks\": " + std::to_string(tune->tracks) + ", \"smpte\": " + (tune->smpte ? "true" : "false") +
          ", \"events\": " + std::to_string(tune->events) + ", \"notes\": " + std::to_string(tune->notes) +
          ", \"unread_bytes\": " + std::to_string(tune->unread_bytes);
  if (with_events) {
    tracks.resize(tune->tracks);
    line += ", \"track_events\": [";
    for (std::size_t t = 0; t < tracks.size(); ++t) line += (t ? ", [" : "[") + tracks[t] + "]";
    line += "]";
  }
  line += "}";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool with_events = false;
  std::vector<std::string> files;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!options_end && arg == "--events") {
      with_events = true;
    } else if (!options_end && arg == "--") {
      options_end = true;
    } else if (!options_end && arg.starts_with("-")) {
      std::fprintf(stderr, "miltea-media-length: unknown option %s\nusage: miltea-media-length [--events] FILE...\n",
                   arg.c_str());
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: miltea-media-length [--events] FILE...\n");
    return 2;
  }
  int status = 0;
  for (const std::string& path : files) {
    std::string line;
    if (!Describe(path, with_events, line)) status = 1;
    std::printf("%s\n", line.c_str());
  }
  return std::fflush(stdout) == 0 ? status : 1;
}
