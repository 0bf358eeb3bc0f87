// The game keeps every path and message in UTF-8; Windows' file calls take
// UTF-16. These two convert at the edge, so a save folder under a user name
// such as C:\Users\太郎 works like any other.
#pragma once

#include <string>

namespace miltea::windows {

// UTF-16 of a UTF-8 string; bytes that are not UTF-8 become U+FFFD, so a
// damaged name reaches the file system as a name that does not exist.
std::wstring Widen(const std::string& utf8);

// UTF-8 of a UTF-16 string.
std::string Narrow(const std::wstring& utf16);

// What Windows says about its error `code` (GetLastError), in one line.
std::string ErrorText(unsigned long code);

}  // namespace miltea::windows
