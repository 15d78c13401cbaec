#include "toolkit/qt/qt_backend.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/command_line.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/qstring_text.h"
#include "toolkit/qt/window_loss.h"
#include "toolkit/qt/x11_hints.h"
#include "toolkit/qt/x11_pointer.h"

namespace tk::qt {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kFallbackRefreshHz = 60.0;

bool HaveDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string Env(const char* name, const char* otherwise = "") {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::string(v) : std::string(otherwise);
}

bool PlatformPluginInstalled(const char* file) {
    const QString dir =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    return QFile::exists(dir + QLatin1String(file));
}

// The one line said when Qt cannot reach the display it was sent to.
std::string UnreachableDisplayLine() {
    const std::string platform = Env("QT_QPA_PLATFORM");
    std::string line;
    if (platform.rfind("wayland", 0) == 0) {
        line = "ssstarwick: cannot open Wayland display \"" + Env("WAYLAND_DISPLAY", "wayland-0") +
               "\"";
        if (!PlatformPluginInstalled("libqwayland-generic.so")) {
            line += ": Qt's Wayland plugin is not installed (Debian package qt6-wayland)";
        }
    } else if (platform.empty() && Env("DISPLAY").empty()) {
        line = "ssstarwick: cannot open Wayland display \"" + Env("WAYLAND_DISPLAY") +
               "\" (and DISPLAY is unset)";
    } else if (platform.empty() || platform.rfind("xcb", 0) == 0) {
        line = "ssstarwick: cannot open X display \"" + Env("DISPLAY") + "\"";
    } else {
        line = "ssstarwick: cannot start Qt's platform \"" + platform + "\"";
    }
    return line + "\n";
}

// Qt's messages while it connects to the display: held back, since a display it cannot reach
// ends in a fatal message (and abort(), a core dump) after a screenful of plugin text. Instead
// the program says in one line which display it could not open and ends with status 1.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> g_held_messages;
std::string g_unreachable_line;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(g_unreachable_line.c_str(), stderr);
        std::_Exit(1);
    }
    g_held_messages.push_back({type, QByteArray(context.category), text});
}

QScreen* Screen() {
    return QGuiApplication::primaryScreen();
}

// A full-screen window takes every key and pointer event, with or without a window manager.
bool WantsGrab(const Form& form) {
    return form.WindowState() == Form::kMaximized && form.BorderStyle() == Form::kBorderNone;
}

}  // namespace

QtBackend::QtBackend(int argc, char** argv, Identity identity)
    : identity_(identity), command_line_(JoinArguments(argc, argv)), lock_(identity.lock_name) {
    qt_argv_[0] = argc > 0 ? argv[0] : const_cast<char*>(identity.application_name);
    clock_.start();
}

QtBackend::~QtBackend() {
    // Gone before the application object: an exit from here on is not the display's loss.
    window_loss_.reset();
}

void QtBackend::EnsureApplication() {
    if (app_) {
        return;
    }
    if (!HaveDisplay()) {
        std::fputs(
            "ssstarwick: no display to show on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "run it in a desktop session or under xvfb-run\n",
            stderr);
        std::_Exit(1);
    }
    QCoreApplication::setApplicationName(QString::fromUtf8(identity_.application_name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity_.version));
    // The title the host sees is not Qt's application display name: Qt would append that to
    // every window title, and the settings dialog's caption has to stand alone.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity_.application_name));
    // Core X input: the program needs plain keys, buttons and moves only, and Qt's XInput 2
    // pointer grab reports success while another client (a drag, an open menu) holds the
    // pointer, so the show took a refused grab for a held one and never asked again. The core
    // grab says when it is refused, and the show asks again on every pump until it holds.
    qputenv("QT_XCB_NO_XI2", "1");
    g_unreachable_line = UnreachableDisplayLine();
    const QtMessageHandler previous = qInstallMessageHandler(&HoldMessage);
    app_ = std::make_unique<QApplication>(qt_argc_, qt_argv_);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : g_held_messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (previous != nullptr) {
            previous(m.type, context, m.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(m.text));
        }
    }
    g_held_messages.clear();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    window_loss_ = std::make_unique<WindowLoss>([this](unsigned long id) { WindowDestroyed(id); },
                                                [this] { DisplayLost(); });
    app_->installNativeEventFilter(window_loss_.get());
    InstallFontSubstitutions();
    wake_ = std::make_unique<QTimer>();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

float QtBackend::TwipsPerPixelX() {
    EnsureApplication();
    return static_cast<float>(kTwipsPerInch / Screen()->logicalDotsPerInchX());
}

float QtBackend::TwipsPerPixelY() {
    EnsureApplication();
    return static_cast<float>(kTwipsPerInch / Screen()->logicalDotsPerInchY());
}

float QtBackend::ScreenWidth() {
    EnsureApplication();
    return PixelsToTwipsX(static_cast<float>(Screen()->geometry().width()));
}

float QtBackend::ScreenHeight() {
    EnsureApplication();
    return PixelsToTwipsY(static_cast<float>(Screen()->geometry().height()));
}

std::int64_t QtBackend::NowUs() {
    return clock_.nsecsElapsed() / 1000;
}

Text QtBackend::TimeOfDay() {
    return FromQString(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void QtBackend::EndProcess() {
    // Every settings write is already on disk and the kernel drops the instance lock; nothing
    // else is owed on the way out.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtBackend::WindowDestroyed(unsigned long native_id) {
    for (auto& [form, window] : windows_) {
        if (window->internalWinId() == native_id) {
            InputEvent e{InputEvent::Kind::Close};
            e.form = &window->Model();
            queue_.push_back(std::move(e));
        }
    }
}

void QtBackend::DisplayLost() {
    // Qt is ending the process from inside its dispatch; the forms' QueryUnload handlers only
    // end it themselves, so running them here is safe, and they end it as a close would.
    std::vector<Form*> forms;
    for (auto& [form, window] : windows_) {
        forms.push_back(&window->Model());
    }
    for (Form* form : forms) {
        tk::Unload(*form, Form::kUnloadFromControlMenu);
    }
}

FormWindow* QtBackend::WindowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void QtBackend::FormLoaded(Form& form) {
    EnsureApplication();
    auto window = std::make_unique<FormWindow>(
        form, [this](InputEvent e) { queue_.push_back(std::move(e)); });
    Qt::WindowFlags flags;
    if (form.BorderStyle() == Form::kBorderNone) {
        // Borderless windows stand exactly where the program puts them, above everything, and
        // out of the task bar: the window manager is asked to keep its hands off.
        flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                Qt::BypassWindowManagerHint;
        if (!form.ShowInTaskbar()) {
            flags |= Qt::Tool;
        }
    } else {
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::MSWindowsFixedSizeDialogHint;
        if (form.BorderStyle() == Form::kBorderFixedToolWindow || !form.ShowInTaskbar()) {
            flags |= Qt::Tool;
        }
        if (form.ControlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form.MinButton())
                flags |= Qt::WindowMinimizeButtonHint;
            if (form.MaxButton())
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(ToQString(form.Caption()));
    if (form.BorderStyle() != Form::kBorderNone && !form.ControlBox()) {
        // The native window now, so that the window manager reads the hints at its first map
        // and its frame answer (FrameSize, for centring) already counts them.
        window->winId();
        AskForTitleBarOnly(*window, !form.ShowInTaskbar());
    }
    if (!form.Icon().IsNull()) {
        window->setWindowIcon(QIcon(QPixmap::fromImage(form.Icon().Image())));
    }
    windows_[&form] = std::move(window);
}

void QtBackend::PlaceWindow(FormWindow& window) {
    const Form& form = window.Model();
    if (form.WindowState() == Form::kMaximized) {
        const QRect screen = Screen()->geometry();
        if (window.geometry() != screen) {
            window.setGeometry(screen);
        }
        return;
    }
    const QSize client(qRound(TwipsToPixelsX(form.ScaleWidth())),
                       qRound(TwipsToPixelsY(form.ScaleHeight())));
    if (window.size() != client) {
        window.setFixedSize(client);
    }
    const QPoint where(qRound(TwipsToPixelsX(form.Left())), qRound(TwipsToPixelsY(form.Top())));
    // The frame's corner is what the form's Left and Top place.
    if (window.frameGeometry().topLeft() != where) {
        window.move(where);
    }
}

void QtBackend::FormShown(Form& form) {
    FormWindow* window = WindowOf(form);
    if (window == nullptr) {
        return;
    }
    PlaceWindow(*window);
    window->Update();
    // On X11 the window manager keeps out of the way of a borderless window that covers the
    // screen; elsewhere (Wayland) only the compositor may make a window full-screen.
    if (WantsGrab(form) && QGuiApplication::platformName() != QLatin1String("xcb")) {
        window->showFullScreen();
    } else {
        window->show();
    }
    if (window->HasWidgets()) {
        window->activateWindow();
        window->raise();
    }
}

void QtBackend::FormHidden(Form& form) {
    if (FormWindow* window = WindowOf(form)) {
        if (window->Grabbed()) {
            window->releaseKeyboard();
            window->releaseMouse();
        }
        window->hide();
    }
}

void QtBackend::FormUnloaded(Form& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) {
        // Safe to delete at once: handlers, and so unloads, never run inside Qt's dispatch.
        windows_.erase(it);
    }
    std::erase_if(queue_, [&](const InputEvent& e) { return e.form == &form; });
}

std::int64_t QtBackend::FrameIntervalUs() {
    double hz = Screen()->refreshRate();
    if (!(hz >= 20.0 && hz <= 500.0)) {
        hz = kFallbackRefreshHz;
    }
    return static_cast<std::int64_t>(1e6 / hz);
}

void QtBackend::Present(Form& form) {
    FormWindow* window = WindowOf(form);
    if (window == nullptr) {
        return;
    }
    PlaceWindow(*window);
    const QRect damage = window->Update();
    if (WantsGrab(form)) {
        window->Grab();
    }
    if (damage.isEmpty()) {
        return;
    }
    // The slots lie on a grid of refresh intervals, so the time a paint takes does not stretch
    // the next interval; a frame that comes late by more than half a slot starts the grid
    // again from its own moment.
    const std::int64_t interval = FrameIntervalUs();
    const std::int64_t now = NowUs();
    if (now - next_slot_us_ > interval / 2) {
        next_slot_us_ = now;
    }
    window->repaint(damage);
    next_slot_us_ += interval;
    ++frames_presented_;
}

bool QtBackend::AwaitFrame() {
    // One frame per refresh: the show's steps follow one another no faster than the display
    // can show them, and each reaches the screen whole.
    if (!app_ || !queue_.empty()) {
        return !app_;
    }
    WaitUntil(next_slot_us_, true);
    return queue_.empty();
}

SizeF QtBackend::FrameSize(const Form& form) {
    EnsureApplication();
    FormWindow* window = WindowOf(form);
    if (window != nullptr && window->isVisible()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        if (outer != inner) {
            return {PixelsToTwipsX(static_cast<float>(outer.width() - inner.width())),
                    PixelsToTwipsY(static_cast<float>(outer.height() - inner.height()))};
        }
    }
    // Before the window manager has framed the window, ask it what it will draw, once per
    // window; a form that centres itself at its load needs this to come out centred.
    if (window != nullptr) {
        // Sized first: a window manager draws a resize grip around a window it may resize.
        PlaceWindow(*window);
        if (const std::optional<QMarginsF> m = window->ExpectedFrame()) {
            return {PixelsToTwipsX(static_cast<float>(m->left() + m->right())),
                    PixelsToTwipsY(static_cast<float>(m->top() + m->bottom()))};
        }
    }
    // With no answer, the style's idea of a tool window's frame and small title bar stands in.
    const QStyle* style = QApplication::style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return {PixelsToTwipsX(static_cast<float>(2 * border)),
            PixelsToTwipsY(static_cast<float>(title + 2 * border))};
}

float QtBackend::TextWidth(const Font& font, const Text& text) {
    EnsureApplication();
    return PixelsToTwipsX(static_cast<float>(TextWidthPx(font, text)));
}

float QtBackend::TextHeight(const Font& font) {
    EnsureApplication();
    return PixelsToTwipsY(static_cast<float>(TextHeightPx(font)));
}

void QtBackend::SetPointerVisible(bool visible) {
    EnsureApplication();
    // Over the program's own windows a blank cursor; on X11 the pointer is hidden over the
    // whole screen as well, since the splash leaves most of the desktop uncovered.
    if (!visible && !pointer_hidden_) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        HideX11Pointer(true);
        pointer_hidden_ = true;
    } else if (visible && pointer_hidden_) {
        HideX11Pointer(false);
        QGuiApplication::restoreOverrideCursor();
        pointer_hidden_ = false;
    }
}

void QtBackend::Poll(std::vector<InputEvent>& out) {
    if (app_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The window system refuses a grab until the window is viewable; keep asking.
        for (auto& [form, window] : windows_) {
            if (form->Shown() && WantsGrab(*form)) {
                window->Grab();
            }
        }
    }
    for (InputEvent& e : queue_) {
        out.push_back(std::move(e));
    }
    queue_.clear();
}

void QtBackend::WaitUntil(std::int64_t deadline_us, bool until_event) {
    if (!app_) {
        return;
    }
    const std::size_t queued = queue_.size();
    for (;;) {
        const std::int64_t left_us = deadline_us - NowUs();
        if (left_us <= 0 || (until_event && queue_.size() != queued)) {
            return;
        }
        wake_->start(static_cast<int>((left_us + 999) / 1000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_->stop();
    }
}

void QtBackend::Wait(std::int64_t max_us) {
    WaitUntil(NowUs() + max_us, true);
}

}  // namespace tk::qt
