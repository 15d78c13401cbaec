#pragma once
// The real back end: Qt 6 windows on the desktop's screen.

#include <QElapsedTimer>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/qt/instance_lock.h"

class QApplication;

namespace tk::qt {

class FormWindow;
class WindowLoss;

struct Identity {
    const char* application_name;  // also the X11 window class
    const char* version;
    const char* lock_name;
};

class QtBackend : public Backend {
  public:
    QtBackend(int argc, char** argv, Identity identity);
    ~QtBackend() override;

    // Frames presented since the start, for the benchmarks.
    long FramesPresented() const { return frames_presented_; }

    float ScreenWidth() override;
    float ScreenHeight() override;
    float TwipsPerPixelX() override;
    float TwipsPerPixelY() override;
    std::int64_t NowUs() override;
    Text TimeOfDay() override;
    Text CommandLine() override { return command_line_; }
    bool PrevInstance() override { return lock_.HeldElsewhere(); }
    [[noreturn]] void EndProcess() override;
    void FormLoaded(Form& form) override;
    void FormShown(Form& form) override;
    void FormHidden(Form& form) override;
    void FormUnloaded(Form& form) override;
    bool AwaitFrame() override;
    void Present(Form& form) override;
    SizeF FrameSize(const Form& form) override;
    float TextWidth(const Font& font, const Text& text) override;
    float TextHeight(const Font& font) override;
    void SetPointerVisible(bool visible) override;
    void Poll(std::vector<InputEvent>& out) override;
    void Wait(std::int64_t max_us) override;

  private:
    // The application object comes with the first window or screen query, so switches that end
    // at once need no display.
    void EnsureApplication();
    FormWindow* WindowOf(const Form& form) const;
    // The platform took a window away: unloaded as a close from outside is.
    void WindowDestroyed(unsigned long native_id);
    void DisplayLost();
    void PlaceWindow(FormWindow& window);
    // Processes platform events until `deadline_us` or, with `until_event`, the first event.
    void WaitUntil(std::int64_t deadline_us, bool until_event);
    std::int64_t FrameIntervalUs();

    // Qt sees only the program's name: the host's words are the program's command line, and
    // Qt would obey "-platform", "-display" and the rest among them.
    int qt_argc_ = 1;
    char* qt_argv_[2] = {nullptr, nullptr};
    Identity identity_;
    Text command_line_;
    InstanceLock lock_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<WindowLoss> window_loss_;
    QElapsedTimer clock_;
    std::unique_ptr<QTimer> wake_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    std::vector<InputEvent> queue_;
    std::int64_t next_slot_us_ = 0;  // when the next frame may reach the screen
    long frames_presented_ = 0;
    bool pointer_hidden_ = false;
};

}  // namespace tk::qt
