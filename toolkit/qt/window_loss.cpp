#include "toolkit/qt/window_loss.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace tk::qt {
namespace {

constexpr std::uint8_t kSentEventBit = 0x80;

// exit() runs its handlers even when Qt calls it from deep inside its dispatch; there is one
// watcher at a time, and none once the back end has gone (main's own return).
WindowLoss* g_watcher = nullptr;
bool g_at_exit_registered = false;

}  // namespace

WindowLoss::WindowLoss(std::function<void(unsigned long)> destroyed,
                       std::function<void()> connection_lost)
    : destroyed_(std::move(destroyed)), connection_lost_(std::move(connection_lost)) {
    g_watcher = this;
    if (!g_at_exit_registered) {
        g_at_exit_registered = true;
        std::atexit(&WindowLoss::AtExit);
    }
}

WindowLoss::~WindowLoss() {
    if (g_watcher == this) {
        g_watcher = nullptr;
    }
}

void WindowLoss::AtExit() {
    // The program itself ends with _exit, which runs no handler: an exit() while the back end
    // lives is Qt's, after its display has gone.
    if (g_watcher != nullptr) {
        WindowLoss* watcher = g_watcher;
        g_watcher = nullptr;
        watcher->connection_lost_();
    }
}

bool WindowLoss::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
#if QT_CONFIG(xcb)
    if (type == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~kSentEventBit) == XCB_DESTROY_NOTIFY) {
            const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
            destroyed_(destroy->window);
        }
    }
#else
    (void)type;
    (void)message;
#endif
    return false;
}

}  // namespace tk::qt
