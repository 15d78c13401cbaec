// Holds the keyboard and the pointer as an open menu or a drag does, until a line arrives on
// standard input; then lets go and stays connected until standard input closes. Like a menu,
// it keeps the input focus on a small window of its own, so that after it lets go, keys reach
// another window only through that window's own grab.
// With --keyboard it holds only the keyboard, with --pointer only the pointer; when a grab is
// refused (another client holds it), it says "grab refused" and ends with status 3. Prints "held"
// once both grabs are in place and "released" after letting go.
#include <X11/Xlib.h>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool keyboard = mode != "--pointer";
    const bool pointer = mode != "--keyboard";
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("grab_holder: cannot open display\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window menu = XCreateWindow(display, root, 0, 0, 16, 16, 0, CopyFromParent, InputOutput,
                                      CopyFromParent, CWOverrideRedirect, &attributes);
    XMapWindow(display, menu);
    XSync(display, False);
    XSetInputFocus(display, menu, RevertToParent, CurrentTime);
    if ((keyboard && XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync,
                                   CurrentTime) != GrabSuccess) ||
        (pointer &&
         XGrabPointer(display, root, False, ButtonPressMask | PointerMotionMask, GrabModeAsync,
                      GrabModeAsync, None, None, CurrentTime) != GrabSuccess)) {
        std::puts("grab refused");
        return 3;
    }
    XSync(display, False);
    std::puts("held");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    XUngrabKeyboard(display, CurrentTime);
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    std::puts("released");
    std::fflush(stdout);
    while (std::getline(std::cin, line)) {
    }
    XCloseDisplay(display);
    return 0;
}
