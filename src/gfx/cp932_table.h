// The CP932 code page as tables, generated at build time by
// tools/text/cp932_table.py (build/generated/text/cp932_table.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace miltea::cp932 {

// A byte or code that is no character.
inline constexpr char16_t kNone = 0xFFFF;

// Lead bytes of the two-byte codes: 81-9F and E0-FC; trail bytes 40-FC.
inline constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline constexpr int kLeadCount = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;
inline constexpr unsigned char kFirstTrail = 0x40;
inline constexpr unsigned char kLastTrail = 0xFC;
inline constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;

// Each byte's character; kNone for a lead byte or a byte that is no character.
extern const char16_t kSingleByte[256];
// Each two-byte code's character, rows by lead byte in order, columns by
// trail byte from 40.
extern const char16_t kDoubleByte[kLeadCount][kTrailCount];

// The code the game writes for a character: one byte below 0x100, else lead
// byte high and trail byte low.
struct Encoding {
  char16_t code_point;
  std::uint16_t code;
};
// Sorted by code point.
extern const std::span<const Encoding> kEncodings;

}  // namespace miltea::cp932
