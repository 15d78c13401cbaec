/*
 * Flattens a form's live controls into plain pixel-space records and works out which rectangle
 * changed between two such records. TakeSnapshot copies the look of each image and label, turning
 * controls with nothing to draw into hidden ones. Damage then pairs the entries of two snapshots
 * by position, uses SameLook to find the changed pairs and joins their Bounds.
 */
#include "toolkit/qt/form_snapshot.h"

#include <QFontMetricsF>

#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/platform.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/qstring_text.h"

namespace tk::qt {
namespace {

// Antialiased glyphs can reach a pixel or two past a label's box.
constexpr int kTextOverhangPx = 3;
// The light grey of an opaque label.
constexpr QColor kLabelFill(240, 240, 240);

QColor ToQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

bool ControlSnapshot::SameLook(const ControlSnapshot& o) const {
    if (visible != o.visible) {
        return false;
    }
    // Two hidden controls look alike whatever else differs, so changes made while hidden cause no
    // repaint.
    if (!visible) {
        return true;
    }
    return rect == o.rect && picture == o.picture && stretch == o.stretch && border == o.border &&
           caption == o.caption && font == o.font && color == o.color && fill == o.fill &&
           alignment == o.alignment && transparent == o.transparent;
}

QRect ControlSnapshot::Bounds() const {
    if (!visible) {
        return {};
    }
    // Rounds outward so partly covered pixels count: a label spanning 10.4 to 30.6 aligns to 10 to
    // 31, then grows to 7 to 34.
    QRect r = rect.toAlignedRect();
    if (kind == Control::Kind::Label) {
        r.adjust(-kTextOverhangPx, -kTextOverhangPx, kTextOverhangPx, kTextOverhangPx);
    }
    return r;
}

FormSnapshot TakeSnapshot(const Form& form, QSize size_px) {
    FormSnapshot s;
    s.back = ToQColor(form.BackColor());
    s.size = size_px;
    for (const Control* control : form.Controls()) {
        const auto kind = control->GetKind();
        if (kind != Control::Kind::Image && kind != Control::Kind::Label) {
            continue;
        }
        ControlSnapshot c;
        c.control = control;
        c.kind = kind;
        c.visible = control->Visible();
        c.rect = QRectF(TwipsToPixelsX(control->Left()), TwipsToPixelsY(control->Top()),
                        TwipsToPixelsX(control->Width()), TwipsToPixelsY(control->Height()));
        if (kind == Control::Kind::Image) {
            const auto& image = static_cast<const Image&>(*control);
            c.picture = image.Picture();
            c.stretch = image.Stretch();
            c.border = image.BorderStyle() == Image::kBorderFixedSingle;
            // Nothing to draw is the same as hidden, and costs no damage.
            c.visible = c.visible && (!c.picture.IsNull() || c.border);
        } else {
            const auto& label = static_cast<const Label&>(*control);
            c.caption = ToQString(label.Caption());
            c.font = ToQFont(label.Font());
            c.color = ToQColor(label.ForeColor());
            c.fill = kLabelFill;
            c.alignment = label.Alignment();
            c.transparent = label.Transparent();
            c.visible = c.visible && (!c.caption.isEmpty() || !c.transparent);
        }
        // Hidden controls are kept too, so showing or hiding one leaves the count and the
        // positions that Damage relies on unchanged.
        s.controls.push_back(std::move(c));
    }
    return s;
}

QRect Damage(const FormSnapshot& before, const FormSnapshot& after) {
    // A default-constructed snapshot has an invalid size, so the first comparison against a real
    // one repaints the whole form.
    if (before.back != after.back || before.size != after.size ||
        before.controls.size() != after.controls.size()) {
        return QRect(QPoint(0, 0), after.size);
    }
    QRect damage;
    for (std::size_t i = 0; i < after.controls.size(); ++i) {
        const ControlSnapshot& a = before.controls[i];
        const ControlSnapshot& b = after.controls[i];
        if (!a.SameLook(b)) {
            // The old place must be erased and the new one drawn. Uniting yields one bounding
            // rectangle, including any gap between them; a hidden side adds an empty rectangle,
            // which changes nothing.
            damage |= a.Bounds();
            damage |= b.Bounds();
        }
    }
    return damage & QRect(QPoint(0, 0), after.size);
}

}  // namespace tk::qt
