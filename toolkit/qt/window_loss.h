#pragma once
// Windows that go away without a close: destroyed by another client (XDestroyWindow), or all of
// them at once when the connection to the display breaks (the window manager kills the client,
// the server or the compositor goes). Each is the platform unloading the form, so it takes the
// same road as a close from outside: the QueryUnload that ends the process. Without this the
// process lives on with no window, holding the instance lock, and no later show can start.

#include <QAbstractNativeEventFilter>
#include <functional>

namespace tk::qt {

class WindowLoss : public QAbstractNativeEventFilter {
  public:
    // `destroyed` gets the native id of a window that another client destroyed; it must only
    // queue the close, as Qt's dispatch is under it. `connection_lost` runs when Qt gives up on
    // the display and ends the process (it calls exit); it must not return.
    WindowLoss(std::function<void(unsigned long)> destroyed, std::function<void()> connection_lost);
    ~WindowLoss() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    static void AtExit();

    std::function<void(unsigned long)> destroyed_;
    std::function<void()> connection_lost_;
};

}  // namespace tk::qt
