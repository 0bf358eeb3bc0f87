// Stop signals and the files being written when they come (platform/files.h:
// GuardWritesFromStopSignals).
//
// A signal whose old disposition ends the program waits for a short write in
// progress (a save takes milliseconds), so the save the player asked for
// still lands whole; then, or at once when no short write is in progress, the
// temporary files of longer writes (a trace, a recording not yet in place)
// are removed and the signal ends the program as it always did. A second stop
// signal does not wait. A signal that another handler already took (SDL
// makes SIGINT and SIGTERM a quit event the game answers by ending well) is
// handed to that handler, and the writes go on.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/posix/writes_in_flight.h"

namespace miltea {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

enum SlotState : int { kFree, kFilling, kInUse };

struct WriteSlot {
  std::atomic<int> state{kFree};
  bool finish_first = false;
  char path[4096] = {};
};

// A few writes at once at most: a save, a recording, a trace.
WriteSlot slots[8];
// The stop signal waiting for a short write, 0 for none.
std::atomic<int> held_signal{0};
// What each stop signal did before the guard took it.
struct sigaction before[kStopSignalCount];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads these without locks");

int IndexOf(int signal_number) {
  for (int i = 0; i < kStopSignalCount; ++i)
    if (kStopSignals[i] == signal_number) return i;
  return -1;
}

bool ShortWriteInProgress() {
  for (const WriteSlot& slot : slots)
    if (slot.state.load() == kInUse && slot.finish_first) return true;
  return false;
}

// Ends the program by `signal_number` as it would have ended without the
// guard, after removing every temporary file in flight. Called in the
// handler, the signal (blocked there) comes when the handler returns.
void EndByStopSignal(int signal_number) {
  for (const WriteSlot& slot : slots)
    if (slot.state.load() == kInUse) ::unlink(slot.path);
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  ::sigaction(signal_number, &plain, nullptr);
  ::raise(signal_number);
}

void OnStopSignal(int signal_number, siginfo_t* info, void* context);

struct sigaction Guard() {
  struct sigaction guard {};
  guard.sa_sigaction = OnStopSignal;
  guard.sa_flags = SA_SIGINFO | SA_RESTART;
  // One stop signal at a time in the handler.
  sigemptyset(&guard.sa_mask);
  for (int s : kStopSignals) sigaddset(&guard.sa_mask, s);
  return guard;
}

bool IsGuard(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnStopSignal;
}

void OnStopSignal(int signal_number, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  const int i = IndexOf(signal_number);
  if (i < 0) return;
  const struct sigaction& old = before[i];
  if ((old.sa_flags & SA_SIGINFO) != 0) {
    old.sa_sigaction(signal_number, info, context);
  } else if (old.sa_handler == SIG_IGN) {
  } else if (old.sa_handler != SIG_DFL) {
    old.sa_handler(signal_number);
  } else {
    // The signal ends the program: first, a short write in progress is
    // finished (ForgetWriteInFlight ends the program then), unless this is
    // the second signal.
    if (held_signal.exchange(signal_number) != 0 || !ShortWriteInProgress()) EndByStopSignal(signal_number);
    errno = saved_errno;
    return;
  }
  // A handler that puts itself back with signal() (SDL's does) replaced the
  // guard: the guard comes back first, with that handler behind it.
  struct sigaction now {};
  if (::sigaction(signal_number, nullptr, &now) == 0 && !IsGuard(now)) {
    struct sigaction guard = Guard();
    if (::sigaction(signal_number, &guard, nullptr) == 0) before[i] = now;
  }
  errno = saved_errno;
}

}  // namespace

int NoteWriteInFlight(const char* temporary_path, bool finish_first) {
  const std::size_t length = std::strlen(temporary_path);
  for (int ticket = 0; ticket < static_cast<int>(sizeof slots / sizeof slots[0]); ++ticket) {
    WriteSlot& slot = slots[ticket];
    int expected = kFree;
    if (length >= sizeof slot.path || !slot.state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slot.path, temporary_path, length + 1);
    slot.finish_first = finish_first;
    slot.state.store(kInUse);
    return ticket;
  }
  return -1;
}

void ForgetWriteInFlight(int ticket) {
  if (ticket < 0 || ticket >= static_cast<int>(sizeof slots / sizeof slots[0])) return;
  slots[ticket].state.store(kFree);
  // A stop signal that came meanwhile ends the program now that nothing
  // short is being written.
  if (int held = held_signal.load(); held != 0 && !ShortWriteInProgress()) EndByStopSignal(held);
}

void GuardWritesFromStopSignals() {
  for (int i = 0; i < kStopSignalCount; ++i) {
    struct sigaction old {};
    if (::sigaction(kStopSignals[i], nullptr, &old) != 0 || IsGuard(old)) continue;
    // A signal the program was told to ignore (nohup) stays ignored.
    if ((old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler == SIG_IGN) continue;
    before[i] = old;
    struct sigaction guard = Guard();
    ::sigaction(kStopSignals[i], &guard, nullptr);
  }
}

}  // namespace miltea
