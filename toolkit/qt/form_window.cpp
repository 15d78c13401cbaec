#include "toolkit/qt/form_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <limits>

#include "toolkit/checkbox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/platform.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_painter.h"
#include "toolkit/qt/frame_extents.h"
#include "toolkit/qt/qstring_text.h"
#include "toolkit/textbox.h"

namespace tk::qt {
namespace {

// Key codes as the handlers know them: letters and digits are their upper-case characters,
// the rest the platform's usual virtual-key numbers. The show reads none of them.
std::int16_t KeyCode(const QKeyEvent& e) {
    const int key = e.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<std::int16_t>(key);
    }
    switch (key) {
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        default:
            // A key outside this list is still queued as a KeyDown, with code 0.
            return 0;
    }
}

// Packs the modifiers into bits: Shift with Alt gives 1 + 4 = 5.
std::int16_t ShiftState(Qt::KeyboardModifiers m) {
    std::int16_t s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

std::int16_t Button(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 8;  // extra buttons count too
    }
}

// A mask of the buttons held down, so left and right together give 3. Extra buttons set no bit
// here, although Button reports a press of one as 8.
std::int16_t Buttons(Qt::MouseButtons b) {
    std::int16_t s = 0;
    if (b & Qt::LeftButton)
        s |= 1;
    if (b & Qt::RightButton)
        s |= 2;
    if (b & Qt::MiddleButton)
        s |= 4;
    return s;
}

// Widgets sit on whole pixels, so the rectangle is rounded to the nearest ones, not outward as a
// snapshot's bounds are.
QRect PixelRect(const Control& c) {
    return QRectF(TwipsToPixelsX(c.Left()), TwipsToPixelsY(c.Top()), TwipsToPixelsX(c.Width()),
                  TwipsToPixelsY(c.Height()))
        .toRect();
}

}  // namespace

// The form is kept by reference and must outlive the window.
FormWindow::FormWindow(Form& form, Sink sink) : form_(form), sink_(std::move(sink)) {
    // PaintSnapshot fills its whole clip with the back colour first, so Qt need not clear the
    // window before a paint; clearing it could flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports pointer moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    CreateWidgets();
}

void FormWindow::CreateWidgets() {
    for (Control* control : form_.Controls()) {
        QWidget* w = nullptr;
        switch (control->GetKind()) {
            case Control::Kind::TextBox: {
                auto* edit = new QLineEdit(this);
                // A text box holds any length; Qt's default would cut a paste at 32767.
                edit->setMaxLength(std::numeric_limits<int>::max());
                connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& t) {
                    InputEvent e{InputEvent::Kind::TextEdited};
                    e.form = &form_;
                    e.control = control;
                    e.text = FromQString(t);
                    sink_(std::move(e));
                });
                w = edit;
                break;
            }
            case Control::Kind::CheckBox: {
                auto* box = new QCheckBox(this);
                connect(box, &QCheckBox::clicked, this, [this, control](bool) {
                    InputEvent e{InputEvent::Kind::CheckToggled};
                    e.form = &form_;
                    e.control = control;
                    sink_(std::move(e));
                });
                w = box;
                break;
            }
            case Control::Kind::CommandButton: {
                auto* button = new QPushButton(this);
                // Enter presses the button that has the focus, and only that one: outside a
                // QDialog an auto-default button never takes Enter from the other widgets.
                button->setAutoDefault(true);
                button->setDefault(false);
                connect(button, &QPushButton::clicked, this, [this, control](bool) {
                    InputEvent e{InputEvent::Kind::ButtonPressed};
                    e.form = &form_;
                    e.control = control;
                    sink_(std::move(e));
                });
                w = button;
                break;
            }
            default:
                break;
        }
        if (w != nullptr) {
            w->setFocusPolicy(Qt::StrongFocus);
            if (!widgets_.empty()) {
                QWidget::setTabOrder(widgets_.back().second, w);
            }
            widgets_.emplace_back(control, w);
        }
    }
    if (!widgets_.empty()) {
        setFocusPolicy(Qt::NoFocus);
    }
}

void FormWindow::SyncWidgets() {
    // Code's changes reach the widgets silently: none of these setters emits the signals that
    // queue a user's edit.
    for (auto& [control, w] : widgets_) {
        w->setGeometry(PixelRect(*control));
        w->setVisible(control->Visible());
        w->setEnabled(control->Enabled());
        switch (control->GetKind()) {
            case Control::Kind::TextBox: {
                auto* edit = static_cast<QLineEdit*>(w);
                const QString text = ToQString(static_cast<TextBox*>(control)->Text());
                // QLineEdit::setText moves the cursor to the end and clears the undo history even
                // when the text is the same, so an unchanged text is left alone while the user
                // types.
                if (edit->text() != text) {
                    edit->setText(text);
                }
                break;
            }
            case Control::Kind::CheckBox: {
                auto* box = static_cast<QCheckBox*>(w);
                auto* model = static_cast<CheckBox*>(control);
                box->setText(ToQString(model->Caption()));
                // Any value other than 1 shows as unchecked.
                box->setChecked(model->Value() == 1);
                break;
            }
            case Control::Kind::CommandButton:
                static_cast<QPushButton*>(w)->setText(
                    ToQString(static_cast<CommandButton*>(control)->Caption()));
                break;
            default:
                break;
        }
    }
}

std::optional<QMarginsF> FormWindow::ExpectedFrame() {
    // No answer is a valid result too, so a separate flag records that the question was asked.
    // Testing the optional instead would repeat the request, and its wait, on every call after a
    // failure.
    if (!expected_frame_asked_) {
        expected_frame_ = tk::qt::ExpectedFrame(*this);
        expected_frame_asked_ = true;
    }
    return expected_frame_;
}

// Does not schedule a repaint itself: the returned area is the caller's to repaint, and it is lost
// if dropped, because the new snapshot has already replaced the old one. The palette colours go in
// before the comparison, so a change of palette counts as damage.
QRect FormWindow::Update() {
    FormSnapshot next = TakeSnapshot(form_, size());
    if (HasWidgets()) {
        // A dialog: its widgets draw in the platform's colours, so the window and the labels
        // that ask for nothing else (the default font) take them too.
        const QPalette& colours = palette();
        next.back = colours.color(QPalette::Window);
        for (ControlSnapshot& c : next.controls) {
            if (c.kind == Control::Kind::Label &&
                static_cast<const Label*>(c.control)->Font().face.empty()) {
                c.fill = colours.color(QPalette::Window);
                c.color = colours.color(QPalette::WindowText);
            }
        }
    }
    const QRect damage = Damage(snapshot_, next);
    snapshot_ = std::move(next);
    SyncWidgets();
    return damage;
}

bool FormWindow::Grab() {
    if (grabbed_) {
        return true;
    }
    // The handle is null until the native window exists, and a grab is refused before the window
    // is exposed, so the caller has to try again later.
    QWindow* window = windowHandle();
    if (window == nullptr || !window->isExposed()) {
        return false;
    }
    // The pointer is asked for only once the keyboard is granted. If either is refused, grabbed_
    // stays false and the next call asks for both again.
    grabbed_ = window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true);
    return grabbed_;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The event's rectangle bounds all that needs repainting and may take in unchanged pixels
    // between; these come out the same, since the snapshot is the same.
    PaintSnapshot(painter, snapshot_, event->rect());
}

void FormWindow::Post(InputEvent::Kind kind, const QPointF& pos) {
    InputEvent e{kind};
    e.form = &form_;
    e.x = PixelsToTwipsX(static_cast<float>(pos.x()));
    e.y = PixelsToTwipsY(static_cast<float>(pos.y()));
    sink_(std::move(e));
}

// Besides its own keys, the window gets those that a focused child widget ignored, since Qt passes
// them up to the parent. Each repeat of a held key is queued as another KeyDown.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    InputEvent e{InputEvent::Kind::KeyDown};
    e.form = &form_;
    e.key_code = KeyCode(*event);
    e.shift = ShiftState(event->modifiers());
    sink_(std::move(e));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    InputEvent e{InputEvent::Kind::MouseDown};
    e.form = &form_;
    // Only the button that went down: pressing right while left is held gives 2, where a move at
    // that moment reports 3.
    e.button = Button(event->button());
    e.shift = ShiftState(event->modifiers());
    e.x = PixelsToTwipsX(static_cast<float>(event->position().x()));
    e.y = PixelsToTwipsY(static_cast<float>(event->position().y()));
    sink_(std::move(e));
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    InputEvent e{InputEvent::Kind::MouseMove};
    e.form = &form_;
    // The buttons held during the move, 0 when there are none.
    e.button = Buttons(event->buttons());
    e.shift = ShiftState(event->modifiers());
    // Qt gives the position in pixels within the window; handlers get it in twips, the unit of the
    // controls' geometry.
    e.x = PixelsToTwipsX(static_cast<float>(event->position().x()));
    e.y = PixelsToTwipsY(static_cast<float>(event->position().y()));
    sink_(std::move(e));
}

// QWidget::close() called from code arrives here too and merely queues a Close, so the window
// cannot be taken down that way.
void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the pump has run QueryUnload.
    event->ignore();
    Post(InputEvent::Kind::Close);
}

}  // namespace tk::qt

namespace tk::qt {

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // No form of the program can be minimised, and a window manager that minimises one anyway
    // may give no way back (no task bar entry, not in the window list): a hidden dialog would
    // hold the instance lock and block every later show. Minimised from outside is closed from
    // outside; every setting has been written already, so nothing is lost.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        Post(InputEvent::Kind::Close);
    }
}

}  // namespace tk::qt
