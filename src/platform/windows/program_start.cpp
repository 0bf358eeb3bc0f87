// Windows hands main() its arguments in the local code page, where a name
// such as 太郎 may not survive; the command line itself is kept in UTF-16.
#include "platform/program_start.h"

#include <cstdio>

#include "platform/windows/wide_text.h"
#include "platform/windows/windows_api.h"

#include <shellapi.h>  // after <windows.h>, which it needs

namespace miltea {

namespace {

// The game is a window program: Windows gives it no console, so what it
// writes (--help, --version, the reason it cannot start) would be lost when
// it is started from one. It writes into the console it was started from,
// unless its output already goes somewhere (a file, a pipe).
void WriteToStartingConsole() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if ((out != nullptr && out != INVALID_HANDLE_VALUE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::FILE* ignored = nullptr;
  freopen_s(&ignored, "CONOUT$", "w", stdout);
  freopen_s(&ignored, "CONOUT$", "w", stderr);
}

}  // namespace

std::vector<std::string> StartProgram(int argc, char** argv) {
  WriteToStartingConsole();
  // What the programs write to a console (--help, messages) is UTF-8.
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(windows::Narrow(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace miltea
