#pragma once
// The window of one form. Pictures and labels are painted from the last presented snapshot;
// text boxes, check boxes and buttons are real widgets bound to their controls. Input is never
// handled here: it is queued for the pump.

#include <QMarginsF>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/input_event.h"
#include "toolkit/qt/form_snapshot.h"

namespace tk {
class Form;
class Control;
}  // namespace tk

namespace tk::qt {

class FormWindow : public QWidget {
  public:
    using Sink = std::function<void(InputEvent)>;

    FormWindow(Form& form, Sink sink);

    Form& Model() const { return form_; }
    // Takes the model's present state; returns the pixels to repaint.
    QRect Update();
    // Grabs keyboard and pointer while a full-screen form is shown; false until the window
    // system has granted both (it refuses before the window is viewable).
    bool Grab();
    bool Grabbed() const { return grabbed_; }
    bool HasWidgets() const { return !widgets_.empty(); }
    // The frame the window system will draw once the window is shown (frame_extents.h), asked
    // once per window.
    std::optional<QMarginsF> ExpectedFrame();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateWidgets();
    void SyncWidgets();
    void Post(InputEvent::Kind kind, const QPointF& pos = {});

    Form& form_;
    Sink sink_;
    FormSnapshot snapshot_;
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    bool grabbed_ = false;
    bool expected_frame_asked_ = false;
    std::optional<QMarginsF> expected_frame_;
};

}  // namespace tk::qt
