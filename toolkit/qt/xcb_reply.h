#pragma once
// What the X11 parts of the back end share: xcb hands its replies and events over to be freed
// with free(), and names its atoms by a round trip.

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tk::qt {

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace tk::qt
#endif
