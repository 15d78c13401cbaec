#pragma once
// What a drawn form looks like at one present: the paint reads only this, never the live
// model, so an expose between two presents shows the last presented frame.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {
class Form;
}

namespace tk::qt {

struct ControlSnapshot {
    const Control* control = nullptr;
    Control::Kind kind = Control::Kind::Image;
    bool visible = false;
    QRectF rect;  // pixels within the form
    // Images.
    Picture picture;
    bool stretch = false;
    bool border = false;
    // Labels.
    QString caption;
    QFont font;
    QColor color;
    QColor fill;  // behind an opaque label's text
    int alignment = 0;
    bool transparent = false;

    bool SameLook(const ControlSnapshot& other) const;
    // The pixels this control can touch, rounded outward.
    QRect Bounds() const;
};

struct FormSnapshot {
    QColor back;
    QSize size;  // pixels
    std::vector<ControlSnapshot> controls;
};

// Takes the drawn controls of `form` (images and labels) with their geometry in pixels.
FormSnapshot TakeSnapshot(const Form& form, QSize size_px);

// The pixels that differ between two snapshots of one form.
QRect Damage(const FormSnapshot& before, const FormSnapshot& after);

}  // namespace tk::qt
