/*
 * Converts text by calling Windows twice, first for the length and then for the characters; system
 * error messages arrive in UTF-16 and pass through the same narrowing. A failed conversion gives
 * an empty string, just as empty input does.
 */
#include "platform/windows/wide_text.h"

#include "platform/windows/windows_api.h"

namespace miltea::windows {

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The size is passed explicitly, so the length counts no terminating null: 太郎, six bytes, gives
  // 2.
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string ErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                    FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (length > 0 && text != nullptr) message = Narrow(std::wstring(text, length));
  if (text != nullptr) LocalFree(text);
  // The width mask turns the message's own line breaks into spaces, so in English code 5 arrives
  // as "Access is denied. " and leaves as "Access is denied".
  while (!message.empty() && (message.back() == ' ' || message.back() == '.' || message.back() == '\r' ||
                              message.back() == '\n'))
    message.pop_back();
  if (message.empty()) message = "Windows error " + std::to_string(code);
  return message;
}

}  // namespace miltea::windows
