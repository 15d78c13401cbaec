/*
 * Works on a window's X11 properties over the connection Qt already holds, which stays Qt's to
 * close. The Motif hints are replaced outright, while the state list is read, merged and written
 * back, so states set earlier survive.
 */
#include "toolkit/qt/x11_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include "toolkit/qt/xcb_reply.h"
#endif

namespace tk::qt {
namespace {

#if QT_CONFIG(xcb)

// The Motif hints as window managers read them: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
constexpr std::uint32_t kMwmHintsDecorations = 1u << 1;
constexpr std::uint32_t kMwmFuncMove = 1u << 2;
constexpr std::uint32_t kMwmDecorBorder = 1u << 1;
constexpr std::uint32_t kMwmDecorTitle = 1u << 3;
constexpr std::uint32_t kMwmHintsLength = 5;

// Adds to what the window's state already holds: Qt merges its own states into the property
// when it maps the window, so these stay.
void AddStates(xcb_connection_t* c, xcb_window_t w, const std::vector<xcb_atom_t>& add) {
    const xcb_atom_t state = XcbAtom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    // Waits for the server's answer. A failed request gives a null reply, since the error is
    // discarded, and the list then starts empty; xcb allocates the reply with malloc, hence free.
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    // A property that was never set comes back with format 0, not 32.
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(v, v + reply->value_len);
    }
    for (xcb_atom_t a : add) {
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) {
            atoms.push_back(a);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

#endif

}  // namespace

void AskForTitleBarOnly(QWidget& window, bool skip_taskbar) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null on any platform but X11.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* c = x11->connection();
    const auto w = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t motif = XcbAtom(c, "_MOTIF_WM_HINTS");
    // The array is {3, 4, 10, 0, 0}: flags 1 | 2 mark the functions and decorations fields as
    // valid, 4 allows moving, and 2 | 8 asks for border and title. The last two fields have no
    // flag set, so their zeros carry no request.
    const std::uint32_t hints[kMwmHintsLength] = {kMwmHintsFunctions | kMwmHintsDecorations,
                                                  kMwmFuncMove, kMwmDecorBorder | kMwmDecorTitle, 0,
                                                  0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, kMwmHintsLength, hints);
    if (skip_taskbar) {
        AddStates(
            c, w,
            {XcbAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), XcbAtom(c, "_NET_WM_STATE_SKIP_PAGER")});
    }
    // xcb only buffers requests; this sends the changes now.
    xcb_flush(c);
#else
    (void)window;
    (void)skip_taskbar;
#endif
}

}  // namespace tk::qt
