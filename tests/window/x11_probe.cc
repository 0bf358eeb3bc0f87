// Watches the X display for the game's window, for the window test.
//   x11-probe wait WIDTH HEIGHT SECONDS   wait until a mapped top-level window
//                                          of that size shows; exit 0 if it does
//   x11-probe close SECONDS               ask the mapped top-level window to
//                                          close, as the title bar's close button does
//   x11-probe grab WIDTH HEIGHT FILE      write what the mapped window of that size
//                                          shows, as 32-bit 0x00RRGGBB pixels, row by row
//   x11-probe title                       print the _NET_WM_NAME of the mapped
//                                          top-level window (what a window manager shows)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

Window FindMapped(Display* d, int width, int height) {
  Window root = DefaultRootWindow(d), parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a)) continue;
    if (a.c_class != InputOutput || a.map_state != IsViewable) continue;
    if (width < 0 || (a.width == width && a.height == height)) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// A window can go between listing the root's children and asking about one
// (the splash giving way to the game window, the game closing): Xlib's own
// handler would end the probe on that BadWindow. The call that met it fails
// instead, and the window is passed over as if it had not been listed.
int IgnoreVanishedWindows(Display*, XErrorEvent*) { return 0; }

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

int Probe(Display* d, int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "wait") == 0) {
    int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    double until = Now() + std::atof(argv[4]);
    while (Now() < until) {
      if (Window win = FindMapped(d, w, h)) {
        std::printf("window 0x%lx is %dx%d\n", win, w, h);
        return 0;
      }
      usleep(50000);
    }
    std::fprintf(stderr, "x11-probe: no %dx%d window\n", w, h);
    return 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
    double until = Now() + std::atof(argv[2]);
    while (Now() < until) {
      if (Window win = FindMapped(d, -1, -1)) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = win;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, win, False, NoEventMask, &e);
        XFlush(d);
        return 0;
      }
      usleep(50000);
    }
    return 1;
  }
  if (argc == 5 && std::strcmp(argv[1], "grab") == 0) {
    int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    Window win = FindMapped(d, w, h);
    XImage* image = win ? XGetImage(d, win, 0, 0, w, h, AllPlanes, ZPixmap) : nullptr;
    if (image == nullptr) {
      std::fprintf(stderr, "x11-probe: no %dx%d window to grab\n", w, h);
      return 1;
    }
    FILE* out = std::fopen(argv[4], "wb");
    for (int y = 0; y < h && out; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned long p = XGetPixel(image, x, y);
        unsigned char bytes[4] = {static_cast<unsigned char>(p & image->blue_mask),
                                  static_cast<unsigned char>((p & image->green_mask) >> 8),
                                  static_cast<unsigned char>((p & image->red_mask) >> 16), 0};
        std::fwrite(bytes, 1, 4, out);
      }
    XDestroyImage(image);
    if (out == nullptr || std::fclose(out) != 0) return 1;
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "title") == 0) {
    Window win = FindMapped(d, -1, -1);
    if (!win) return 1;
    Atom type;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    Atom name = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    if (XGetWindowProperty(d, win, name, 0, 1024, False, utf8, &type, &format, &items, &after, &value) != Success)
      return 1;
    std::printf("%.*s\n", static_cast<int>(items), value ? reinterpret_cast<char*>(value) : "");
    if (value) XFree(value);
    return 0;
  }
  std::fprintf(stderr, "usage: x11-probe wait W H SECONDS | close SECONDS | grab W H FILE | title\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "x11-probe: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreVanishedWindows);
  // Closed on every road out: under LeakSanitizer an open display is a leak,
  // and its report would turn the answer into a failure.
  int status = Probe(d, argc, argv);
  XCloseDisplay(d);
  return status;
}
