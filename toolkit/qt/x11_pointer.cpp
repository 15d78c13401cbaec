/*
 * Hides or shows the cursor with XFixes requests on the root window, using Qt's own X11 display.
 */
#include "toolkit/qt/x11_pointer.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#endif

namespace tk::qt {

bool HideX11Pointer(bool hide) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    int event_base = 0;
    int error_base = 0;
    if (display == nullptr || !XFixesQueryExtension(display, &event_base, &error_base)) {
        return false;
    }
    const Window root = DefaultRootWindow(display);
    // Showing without an earlier hide from this client is an X error, so calls must pair up;
    // SetPointerVisible ensures that with pointer_hidden_.
    if (hide) {
        XFixesHideCursor(display, root);
    } else {
        XFixesShowCursor(display, root);
    }
    XFlush(display);
    return true;
#else
    (void)hide;
    return false;
#endif
}

}  // namespace tk::qt
