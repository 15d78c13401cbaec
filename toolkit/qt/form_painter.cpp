#include "toolkit/qt/form_painter.h"

#include <QImage>
#include <QPainter>

#include "toolkit/label.h"

namespace tk::qt {
namespace {

void PaintImage(QPainter& p, const ControlSnapshot& c) {
    if (!c.picture.IsNull()) {
        const QImage& image = c.picture.Image();
        if (c.stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(c.rect, image);
        } else {
            // At natural size the picture sits at the control's corner, cut to the control.
            const QRectF inner = c.border ? c.rect.adjusted(2, 2, -2, -2) : c.rect;
            p.save();
            p.setClipRect(c.rect, Qt::IntersectClip);
            p.drawImage(inner.topLeft(), image);
            p.restore();
        }
    }
    if (c.border) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PaintLabel(QPainter& p, const ControlSnapshot& c) {
    if (!c.transparent) {
        p.fillRect(c.rect, c.fill);
    }
    if (c.caption.isEmpty()) {
        return;
    }
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    switch (c.alignment) {
        case Label::kRight:
            flags |= Qt::AlignRight;
            break;
        case Label::kCenter:
            flags |= Qt::AlignHCenter;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
    }
    p.setFont(c.font);
    p.setPen(c.color);
    p.drawText(c.rect, flags, c.caption);
}

}  // namespace

void PaintSnapshot(QPainter& painter, const FormSnapshot& snapshot, const QRect& clip) {
    painter.setClipRect(clip);
    painter.fillRect(clip, snapshot.back);
    for (const ControlSnapshot& c : snapshot.controls) {
        if (!c.visible || !c.Bounds().intersects(clip)) {
            continue;
        }
        if (c.kind == Control::Kind::Image) {
            PaintImage(painter, c);
        } else {
            PaintLabel(painter, c);
        }
    }
}

}  // namespace tk::qt
