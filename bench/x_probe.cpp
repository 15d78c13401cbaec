// Times a program on a real X server from the outside.
//
//   x_probe startup R,G,B X Y -- PROGRAM ARGS...
//       starts PROGRAM and reports the time until pixel (X, Y) of the screen turns R,G,B, and
//       the program's peak resident memory at that moment; then ends it.
//   x_probe latency R,G,B X Y [AFTER_MS] -- PROGRAM ARGS...
//       starts PROGRAM, waits until pixel (X, Y) turns R,G,B and AFTER_MS more (default 0),
//       presses a key through XTest and reports the time from the key to the process's exit.
//
// Screen changes are watched through XDamage on the root window, so no polling sets the grain.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20000;

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

long PeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

bool PixelIs(Display* d, int x, int y, unsigned long rgb) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return p == rgb;
}

// Waits for the pixel, reacting to every damage report of the root window; gives up when the
// program ends first.
bool WaitForPixel(Display* d, int damage_event, pid_t child, int x, int y, unsigned long rgb) {
    const auto start = Clock::now();
    while (MsSince(start) < kTimeoutMs) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "x_probe: the program ended first, status %d\n",
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return false;
        }
        if (PixelIs(d, x, y, rgb)) {
            return true;
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        if (XPending(d) == 0) {
            ::poll(&fd, 1, 5);
        }
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == damage_event + XDamageNotify) {
                auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
                XDamageSubtract(d, de->damage, None, None);
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int program = 5;
    while (program < argc && std::strcmp(argv[program], "--") != 0) {
        ++program;
    }
    if (program < 5 || program > 6 || program + 1 >= argc) {
        std::fputs("usage: x_probe startup|latency R,G,B X Y [AFTER_MS] -- PROGRAM ARGS...\n",
                   stderr);
        return 2;
    }
    const int after_ms = program == 6 ? std::atoi(argv[5]) : 0;
    const std::string mode = argv[1];
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(argv[2], "%u,%u,%u", &r, &g, &b);
    const unsigned long rgb = (r << 16) | (g << 8) | b;
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);

    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fputs("x_probe: cannot open display\n", stderr);
        return 2;
    }
    int damage_event = 0, damage_error = 0;
    if (!XDamageQueryExtension(d, &damage_event, &damage_error)) {
        std::fputs("x_probe: no XDamage\n", stderr);
        return 2;
    }
    XDamageCreate(d, DefaultRootWindow(d), XDamageReportNonEmpty);
    XSync(d, False);

    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[program + 1], argv + program + 1);
        std::perror("x_probe: exec");
        ::_exit(127);
    }
    if (!WaitForPixel(d, damage_event, child, x, y, rgb)) {
        std::fputs("x_probe: the pixel never came\n", stderr);
        ::kill(child, SIGKILL);
        return 1;
    }
    const double shown_ms = MsSince(start);
    if (mode == "startup") {
        const long rss = PeakRssKb(child);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::printf("startup_ms=%.1f peak_rss_kb=%ld\n", shown_ms, rss);
        return 0;
    }
    if (after_ms > 0) {
        ::usleep(static_cast<useconds_t>(after_ms) * 1000);
    }
    // A modifier alone ends the show like any key.
    const KeyCode key = XKeysymToKeycode(d, XK_Shift_L);
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(d, key, True, 0);
    XFlush(d);
    int status = 0;
    ::waitpid(child, &status, 0);
    const double exit_ms = MsSince(pressed);
    // Released and synced before the probe goes: a key left down swallows the next press.
    XTestFakeKeyEvent(d, key, False, 0);
    XSync(d, False);
    XCloseDisplay(d);
    std::printf("key_to_exit_ms=%.2f status=%d\n", exit_ms,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
