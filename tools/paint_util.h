#pragma once
// Small painting helpers shared by the portraits and the scenes: every shape is filled and then
// outlined in a darker tone of its own colour, which is what gives the pictures their drawn look.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace art {

inline constexpr double kOutlineWidth = 1.3;

inline QColor Shade(const QColor& c) {
    return c.darker(125);
}
inline QColor Light(const QColor& c) {
    return c.lighter(128);
}
inline QColor LineOf(const QColor& c) {
    return c.darker(230);
}

inline void Fill(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
                 double width = kOutlineWidth) {
    p.setPen(line.isValid() ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                            : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

// Filled and outlined in its own darker tone.
inline void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill,
                     double width = kOutlineWidth) {
    Fill(p, path, fill, LineOf(fill), width);
}

inline void Stroke(QPainter& p, const QPainterPath& path, const QColor& line, double width) {
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

inline QPainterPath Mirror(const QPainterPath& path) {
    return QTransform::fromScale(-1, 1).map(path);
}

inline QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

inline QPainterPath Rect(QRectF r, double radius = 0) {
    QPainterPath path;
    if (radius > 0) {
        path.addRoundedRect(r, radius, radius);
    } else {
        path.addRect(r);
    }
    return path;
}

inline QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) {
            path.moveTo(pt);
            first = false;
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace art
