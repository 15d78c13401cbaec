// Runs the real program with many command lines on the X server in DISPLAY and tells from the
// server's own notifications what each run did. A run that should end at once must exit with
// status 0 before any window exists; one that should show must put up a window over the whole
// screen and end with status 0 on a key; one that should open the dialog must put up a window and
// end with status 0 when it is closed from outside. The arguments are random bytes, invalid
// UTF-8, very long texts and every case of the host's switches, from a fixed seed.
// Usage: switch_fuzz PROGRAM
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kRandomCases = 300;
// Sanitized builds start more slowly; the splash alone stands for two seconds.
constexpr double kEndAtOnceSeconds = 10;
constexpr double kWindowSeconds = 30;
constexpr double kExitSeconds = 10;
// One argument may hold up to 128 KiB with its NUL.
constexpr std::size_t kLongArgument = 128 * 1024 - 1;

enum class Outcome { Ended, Show, Dialog };

struct Case {
    std::vector<std::string> args;
    Outcome outcome;
};

// The rule, worked out on the bytes: the program decodes them as UTF-8 and looks at the first two
// characters, a slash and an s or a c in either case (the long s, U+017F, upper-cases to S).
Outcome Expected(const std::vector<std::string>& args) {
    std::string joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        joined += (i == 0 ? "" : " ") + args[i];
    }
    if (joined.size() < 2 || joined[0] != '/') {
        return Outcome::Ended;
    }
    const char second = joined[1];
    if (second == 's' || second == 'S' || joined.compare(1, 2, "\xc5\xbf") == 0) {
        return Outcome::Show;
    }
    return second == 'c' || second == 'C' ? Outcome::Dialog : Outcome::Ended;
}

std::string Describe(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& arg : args) {
        out += " \"";
        for (std::size_t i = 0; i < arg.size() && i < 20; ++i) {
            const auto c = static_cast<unsigned char>(arg[i]);
            char hex[8];
            std::snprintf(hex, sizeof hex, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02x", c);
            out += hex;
        }
        out += arg.size() > 20 ? "...(" + std::to_string(arg.size()) + " bytes)\"" : "\"";
    }
    return out.empty() ? " (no arguments)" : out;
}

std::vector<Case> Cases() {
    std::mt19937 random(kSeed);
    auto random_bytes = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            s += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        }
        return s;
    };
    std::vector<std::vector<std::string>> all;
    // A few of each kind that puts up a window; each costs the splash's two seconds or more.
    all.push_back({"/s"});
    all.push_back({"/S", "1234"});
    all.push_back({"/s\xff\xfe" + random_bytes(30)});
    all.push_back({"/S" + std::string(kLongArgument - 2, 'x')});
    all.push_back({"/c"});
    all.push_back({"/C:1234"});
    all.push_back({"/c", "5678"});
    all.push_back({"/C\xc3" + random_bytes(1000)});
    // The host's other switches in either case, with and without tails; they end at once.
    for (const char* sw : {"/p", "/P", "/a", "/A"}) {
        for (const std::string& tail : {std::string(), std::string(" 1234"), std::string(":99"),
                                        std::string("\xff"), random_bytes(12)}) {
            all.push_back({sw + tail});
            if (!tail.empty()) {
                all.push_back({sw, tail});
            }
        }
    }
    // Near misses and look-alikes.
    for (const char* text :
         {"", "/", "s", "-s", "\\c", " /s", "//s", "/ s", "/\xef\xbd\x93", "\xef\xbc\x8fs",
          "/\xcc\x81s", "/\xf0\x9f\x98\x80", "\xff/s", "/\xff", "/\xc3\x53", "/\xe3\x81\x43"}) {
        all.push_back({text});
    }
    all.push_back({});
    all.push_back({"", "/s"});
    all.push_back({"/", "c"});
    // Very long: one argument as long as the kernel allows, and a megabyte in many.
    all.push_back({random_bytes(kLongArgument)});
    all.push_back(std::vector<std::string>(64, random_bytes(16 * 1024)));
    // Random arguments, half of them starting with a slash.
    for (int n = 0; n < kRandomCases; ++n) {
        std::vector<std::string> args(std::uniform_int_distribution<int>(0, 3)(random));
        for (std::string& arg : args) {
            arg = random_bytes(std::uniform_int_distribution<std::size_t>(1, 12)(random));
        }
        if (!args.empty() && random() % 2 == 0) {
            args[0][0] = '/';
        }
        all.push_back(args);
    }
    std::vector<Case> cases;
    for (auto& args : all) {
        const Outcome outcome = Expected(args);
        cases.push_back({std::move(args), outcome});
    }
    return cases;
}

double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Runner {
  public:
    explicit Runner(const char* program) : program_(program) {}

    bool Open() {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            return false;
        }
        root_ = DefaultRootWindow(display_);
        screen_w_ = DisplayWidth(display_, DefaultScreen(display_));
        screen_h_ = DisplayHeight(display_, DefaultScreen(display_));
        // Every top-level window that any client creates or maps is reported here.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, True);
        return true;
    }

    // Empty when the run did what its case says; else what went wrong.
    std::string Run(const Case& c) {
        windows_created_ = 0;
        std::vector<char*> argv{const_cast<char*>(program_)};
        for (const std::string& arg : c.args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program_, nullptr, nullptr, argv.data(), environ) != 0) {
            return "cannot start the program";
        }
        int status = 0;
        switch (c.outcome) {
            case Outcome::Ended:
                if (!WaitExit(kEndAtOnceSeconds, status)) {
                    return "did not end at once";
                }
                XSync(display_, False);
                Drain(nullptr);
                if (windows_created_ != 0) {
                    return "created a window";
                }
                break;
            case Outcome::Show: {
                Window show = 0;
                if (!WaitForWindow(true, show)) {
                    return "no window over the whole screen";
                }
                if (!WaitForGrab()) {
                    return "the show window never took the keyboard";
                }
                const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
                XTestFakeKeyEvent(display_, shift, True, CurrentTime);
                XTestFakeKeyEvent(display_, shift, False, CurrentTime);
                XFlush(display_);
                if (!WaitExit(kExitSeconds, status)) {
                    return "a key did not end the show";
                }
                break;
            }
            case Outcome::Dialog: {
                Window dialog = 0;
                if (!WaitForWindow(false, dialog)) {
                    return "no dialog window";
                }
                Close(dialog);
                if (!WaitExit(kExitSeconds, status)) {
                    return "closing the dialog did not end it";
                }
                break;
            }
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "ended with status " + std::to_string(status);
        }
        return {};
    }

    void Abandon() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

  private:
    // Takes the server's notifications; `mapped` gets each window mapped, if asked.
    void Drain(std::vector<Window>* mapped) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify) {
                ++windows_created_;
            } else if (event.type == MapNotify && mapped != nullptr) {
                mapped->push_back(event.xmap.window);
            }
        }
    }

    bool Exited(int& status) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = 0;
            return true;
        }
        return false;
    }

    bool WaitExit(double seconds, int& status) {
        const double deadline = Now() + seconds;
        while (Now() < deadline) {
            if (Exited(status)) {
                return true;
            }
            usleep(1000);
        }
        return false;
    }

    // The first window mapped that does (or does not) cover the whole screen.
    bool WaitForWindow(bool full_screen, Window& found) {
        const double deadline = Now() + kWindowSeconds;
        int ignored;
        while (Now() < deadline) {
            if (pid_ == 0 || Exited(ignored)) {
                return false;
            }
            std::vector<Window> mapped;
            Drain(&mapped);
            for (const Window w : mapped) {
                XWindowAttributes a;
                if (XGetWindowAttributes(display_, w, &a) == 0) {
                    continue;
                }
                const bool covers = a.width == screen_w_ && a.height == screen_h_;
                if (covers == full_screen) {
                    found = w;
                    return true;
                }
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, 10);
        }
        return false;
    }

    // A grab of our own fails once the show window holds the keyboard.
    bool WaitForGrab() {
        const double deadline = Now() + kWindowSeconds;
        while (Now() < deadline) {
            const int result =
                XGrabKeyboard(display_, root_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
            if (result == AlreadyGrabbed) {
                return true;
            }
            if (result == GrabSuccess) {
                XUngrabKeyboard(display_, CurrentTime);
                XFlush(display_);
            }
            usleep(10'000);
        }
        return false;
    }

    // As a window manager's close: WM_DELETE_WINDOW.
    void Close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    const char* program_;
    Display* display_ = nullptr;
    Window root_ = 0;
    int screen_w_ = 0;
    int screen_h_ = 0;
    pid_t pid_ = 0;
    int windows_created_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: switch_fuzz PROGRAM\n", stderr);
        return 2;
    }
    Runner runner(argv[1]);
    if (!runner.Open()) {
        std::fputs("switch_fuzz: cannot open the display\n", stderr);
        return 2;
    }
    const std::vector<Case> cases = Cases();
    int counts[3] = {};
    for (const Case& c : cases) {
        const std::string problem = runner.Run(c);
        if (!problem.empty()) {
            runner.Abandon();
            std::fprintf(stderr, "FAIL:%s: %s\n", Describe(c.args).c_str(), problem.c_str());
            return 1;
        }
        ++counts[static_cast<int>(c.outcome)];
    }
    std::printf("switch fuzz: %zu command lines (%d ended at once, %d shows, %d dialogs): ok\n",
                cases.size(), counts[0], counts[1], counts[2]);
    return 0;
}
