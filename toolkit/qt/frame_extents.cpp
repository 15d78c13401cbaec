#include "toolkit/qt/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <memory>

#if QT_CONFIG(xcb)
#include <poll.h>
#include <xcb/xcb.h>

#include "toolkit/qt/xcb_reply.h"
#endif

namespace tk::qt {
namespace {

#if QT_CONFIG(xcb)

// A window manager answers a frame request at once; one that has not after this long is taken
// not to, and the caller falls back to its estimate. Only a dialog's load waits for it.
constexpr auto kAnswerWait = std::chrono::milliseconds(250);

XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                            xcb_atom_t type, std::uint32_t longs) {
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, longs), nullptr),
            &std::free};
}

// The window that a running EWMH window manager names on the root and on itself; none when the
// root's property is missing or stale (left behind by a window manager that has gone).
bool WindowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = XcbAtom(c, "_NET_SUPPORTING_WM_CHECK");
    auto on_root = Property(c, root, check, XCB_ATOM_WINDOW, 1);
    if (!on_root || on_root->value_len != 1) {
        return false;
    }
    const xcb_window_t wm = *static_cast<xcb_window_t*>(xcb_get_property_value(on_root.get()));
    auto on_wm = Property(c, wm, check, XCB_ATOM_WINDOW, 1);
    return on_wm && on_wm->value_len == 1 &&
           *static_cast<xcb_window_t*>(xcb_get_property_value(on_wm.get())) == wm;
}

bool Supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    auto supported = Property(c, root, XcbAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported) {
        return false;
    }
    const auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(supported.get()));
    for (std::uint32_t i = 0; i < supported->value_len; ++i) {
        if (atoms[i] == feature) {
            return true;
        }
    }
    return false;
}

std::optional<QMarginsF> AskX11(xcb_connection_t* c, QWidget& window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (!WindowManagerRuns(c, root)) {
        return QMarginsF();
    }
    const xcb_atom_t request = XcbAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supports(c, root, request)) {
        return std::nullopt;
    }
    // The native window carries the type and decoration hints that the answer depends on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The answer arrives as a change of the window's _NET_FRAME_EXTENTS. Qt reads the events of
    // its own connection, so the change is awaited on a connection of ours: the server tells
    // every client that has asked for a window's property changes.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(own.get()) != 0) {
        return std::nullopt;
    }
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own.get(), id, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent after the mask on the same connection, so no answer can come before it is watched.
    xcb_send_event(own.get(), 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(own.get());
    const xcb_atom_t extents = XcbAtom(c, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (;;) {
        while (
            const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(own.get()), &std::free}) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY || change->atom != extents) {
                continue;
            }
            auto answer = Property(own.get(), id, extents, XCB_ATOM_CARDINAL, 4);
            if (answer && answer->format == 32 && answer->value_len == 4) {
                const auto* v = static_cast<std::uint32_t*>(xcb_get_property_value(answer.get()));
                // Left, right, top, bottom, in the screen's own pixels, which Qt's scaling
                // divides.
                const qreal ratio = window.devicePixelRatioF();
                return QMarginsF(v[0] / ratio, v[2] / ratio, v[1] / ratio, v[3] / ratio);
            }
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{xcb_get_file_descriptor(own.get()), POLLIN, 0};
        if (left.count() <= 0 || xcb_connection_has_error(own.get()) != 0 ||
            ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
    }
}

#endif

}  // namespace

std::optional<QMarginsF> ExpectedFrame(QWidget& window) {
#if QT_CONFIG(xcb)
    // The offscreen platform answers to this interface too, with no connection.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 != nullptr && x11->connection() != nullptr) {
        return AskX11(x11->connection(), window);
    }
#endif
    // Where the toolkit draws the decorations itself (Wayland), it knows them once the native
    // window exists.
    window.winId();
    if (QWindow* handle = window.windowHandle();
        handle != nullptr && !handle->frameMargins().isNull()) {
        return QMarginsF(handle->frameMargins());
    }
    return std::nullopt;
}

}  // namespace tk::qt
