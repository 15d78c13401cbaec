// Tells whether the X server draws a visible pointer: prints "hidden" when the current cursor
// image is fully transparent, "visible" otherwise. Screenshots never show the pointer, so the
// end-to-end tests ask the server through XFixes.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("cursor_probe: cannot open display\n", stderr);
        return 2;
    }
    int event_base = 0, error_base = 0;
    if (!XFixesQueryExtension(display, &event_base, &error_base)) {
        std::fputs("cursor_probe: no XFixes\n", stderr);
        return 2;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    bool visible = false;
    if (image != nullptr) {
        const int count = image->width * image->height;
        for (int i = 0; i < count && !visible; ++i) {
            visible = ((image->pixels[i] >> 24) & 0xff) != 0;
        }
        XFree(image);
    }
    std::puts(visible ? "visible" : "hidden");
    XCloseDisplay(display);
    return 0;
}
