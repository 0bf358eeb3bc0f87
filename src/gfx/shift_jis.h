// Conversions between the game's Shift-JIS (code page 932) bytes and Unicode.
#pragma once

#include <string>
#include <string_view>

namespace miltea {

// CP932 bytes to code points; an undecodable byte becomes U+30FB (・) so a
// damaged text still shows where it is damaged.
std::u32string DecodeShiftJis(std::string_view bytes);

// UTF-8 to CP932; a character CP932 lacks becomes "?".
std::string EncodeShiftJis(std::string_view utf8);

// The CP932 form of a text written in the source, converted once and kept.
const std::string& Sjis(std::string_view utf8);

}  // namespace miltea
