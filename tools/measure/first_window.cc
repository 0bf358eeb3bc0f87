// How long a program takes to show its first window: starts it, waits for
// the X server to map a top-level window, ends the program, and prints the
// milliseconds from the start to the window, and the CPU milliseconds the
// program had used by its end (a figure a busy machine does not change).
//   first-window PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first-window PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "first-window: no X display\n");
    return 1;
  }
  // Listen before the program starts, so no map is missed.
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const double start = NowMs();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  double shown = 0;
  const double give_up = start + 20000;
  while (NowMs() < give_up) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) {
        shown = NowMs() - start;
        status = 0;
        break;
      }
    }
    if (status == 0) break;
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "first-window: the program ended without a window\n");
      XCloseDisplay(d);
      return 1;
    }
    usleep(500);
  }
  // Stopped at once, so what it used after the window showed is little.
  kill(child, SIGKILL);
  rusage used{};
  wait4(child, nullptr, 0, &used);
  XCloseDisplay(d);
  if (status == 0) {
    const double cpu = used.ru_utime.tv_sec * 1e3 + used.ru_utime.tv_usec / 1e3 + used.ru_stime.tv_sec * 1e3 +
                       used.ru_stime.tv_usec / 1e3;
    std::printf("%.1f ms (CPU %.1f ms)\n", shown, cpu);
  }
  return status;
}
