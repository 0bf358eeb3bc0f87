/*
 * Starts this test program again as a child that runs one test, and ends it on demand. Orders and
 * the name of an event travel in environment variables that the child inherits; the child sets the
 * event, which releases the waiting constructor. Handles are kept as plain pointers, null meaning
 * there is nothing to end or close.
 */
#include "windows/child_test.h"

#include <gtest/gtest.h>

#include "platform/windows/wide_text.h"
#include "platform/windows/windows_api.h"

namespace miltea::testing {

namespace {

using windows::Widen;

constexpr const wchar_t* kOrders = L"MILTEA_TEST_CHILD_ORDERS";
// The name of the event the child sets once it has begun.
constexpr const wchar_t* kBegan = L"MILTEA_TEST_CHILD_BEGAN";

// An empty variable reads as unset, since both give length 0. When the buffer is too small the
// call returns the size it needs, so 4096 or more means no usable value.
std::optional<std::string> Environment(const wchar_t* name) {
  wchar_t value[4096];
  DWORD length = GetEnvironmentVariableW(name, value, 4096);
  if (length == 0 || length >= 4096) return std::nullopt;
  return windows::Narrow(std::wstring(value, length));
}

}  // namespace

ChildTest::ChildTest(const std::string& test, const std::string& orders) {
  static int started = 0;
  // Process id and counter keep names apart: the second child of process 812 waits on
  // "Local\miltea-test-child-812-2".
  const std::wstring event_name = L"Local\\miltea-test-child-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(++started);
  HANDLE began = CreateEventW(nullptr, TRUE, FALSE, event_name.c_str());
  if (began == nullptr) {
    ADD_FAILURE() << "no event for the child: " << windows::ErrorText(GetLastError());
    return;
  }
  // The environment is the child's to inherit; this process's is put back.
  SetEnvironmentVariableW(kOrders, Widen(orders).c_str());
  SetEnvironmentVariableW(kBegan, event_name.c_str());

  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  // The filter alone would still skip a DISABLED_ test, hence the second flag.
  std::wstring command = L"\"" + std::wstring(program) + L"\" --gtest_filter=" + Widen(test) +
                         L" --gtest_also_run_disabled_tests";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nowhere =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = start.hStdOutput = start.hStdError = nowhere;
  PROCESS_INFORMATION process{};
  // Under load wine now and then fails a start with "Internal error": the
  // next try starts the process.
  bool made = false;
  DWORD error = 0;
  for (int attempt = 0; attempt < 5 && !made; ++attempt) {
    if (attempt > 0) Sleep(200);
    made = CreateProcessW(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
    // Read at once, before later calls can overwrite it.
    error = GetLastError();
  }
  SetEnvironmentVariableW(kOrders, nullptr);
  SetEnvironmentVariableW(kBegan, nullptr);
  CloseHandle(nowhere);
  if (!made) {
    ADD_FAILURE() << test << " cannot be started (five tries): " << windows::ErrorText(error);
  } else {
    CloseHandle(process.hThread);
    process_ = process.hProcess;
    HANDLE either[] = {began, process.hProcess};
    // Index 0 is the event, so a child that ends without setting it, or stays silent for 60
    // seconds, counts as not begun.
    began_ = WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
  }
  CloseHandle(began);
}

bool ChildTest::End() {
  if (process_ == nullptr) return false;
  HANDLE process = static_cast<HANDLE>(process_);
  DWORD code = 0;
  // Asked before the kill, which replaces STILL_ACTIVE with exit code 9.
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  TerminateProcess(process, 9);
  // TerminateProcess returns before the process is gone; its files are released only once this
  // wait ends.
  WaitForSingleObject(process, INFINITE);
  CloseHandle(process);
  process_ = nullptr;
  return running;
}

std::optional<std::string> ChildTestOrders() { return Environment(kOrders); }

void ChildTestBegan() {
  std::optional<std::string> name = Environment(kBegan);
  if (!name) return;
  HANDLE began = OpenEventW(EVENT_MODIFY_STATE, FALSE, Widen(*name).c_str());
  if (began == nullptr) return;
  SetEvent(began);
  CloseHandle(began);
}

FileHeldOpen::FileHeldOpen(const std::string& path) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so handle_ then stays null and
  // Open() is false.
  if (file != INVALID_HANDLE_VALUE) handle_ = file;
}

FileHeldOpen::~FileHeldOpen() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace miltea::testing
