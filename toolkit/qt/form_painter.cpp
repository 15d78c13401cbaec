#include "toolkit/qt/form_painter.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <utility>

#include "toolkit/image.h"
#include "toolkit/label.h"

namespace tk::qt {
namespace {

// Enough for every caption the forms show at once, and a few changes of each.
constexpr qsizetype kLaidOutLinesKept = 64;

// Laying a line out is the dearest part of drawing a label, and the show draws the same line
// again and again as it scrolls it, so laid-out lines are kept.
const QStaticText& LaidOut(const QString& caption, const QFont& font) {
    static QHash<std::pair<QFont, QString>, QStaticText> kept;
    const std::pair<QFont, QString> key(font, caption);
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= kLaidOutLinesKept) {
            kept.clear();
        }
        QStaticText text(caption);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        it = kept.insert(key, text);
    }
    return *it;
}

void PaintImage(QPainter& p, const ControlSnapshot& c) {
    if (!c.picture.IsNull()) {
        const QImage& image = c.picture.Image();
        if (c.stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(c.rect, image);
        } else {
            // At natural size the picture sits at the control's corner, cut to the control.
            constexpr int b = Image::kBorderPixels;
            const QRectF inner = c.border ? c.rect.adjusted(b, b, -b, -b) : c.rect;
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
    const QStaticText& text = LaidOut(c.caption, c.font);
    // One line from the top of the box, cut to the box.
    qreal x = c.rect.left();
    if (c.alignment == Label::kRight) {
        x = c.rect.right() - text.size().width();
    } else if (c.alignment == Label::kCenter) {
        x = c.rect.left() + (c.rect.width() - text.size().width()) / 2;
    }
    p.save();
    p.setClipRect(c.rect, Qt::IntersectClip);
    p.setFont(c.font);
    p.setPen(c.color);
    p.drawStaticText(QPointF(x, c.rect.top()), text);
    p.restore();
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
