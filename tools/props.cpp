/*
 * Builds small decorative motifs from a centre or starting point and one main measure, so their
 * shapes grow and shrink in proportion. StarPath and MapleLeaf only return an outline, leaving
 * colour and stroke to the caller; the other functions paint straight away through the painter
 * they are given. Y grows downwards, so upward offsets are negative. Pieces that must hide the
 * ends of others are painted after them.
 */
#include "props.h"

#include <array>
#include <cmath>

#include "paint_util.h"

namespace art {

QPainterPath StarPath(QPointF centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starting at -90 degrees puts the first tip at the top. Five points give ten vertices 36
        // degrees apart, outer and inner in turn.
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    QPainterPath s;
    // Control points this near the centre pull the sides inwards: each curve's midpoint lies 0.36
    // r from both axes, where a straight edge would pass at 0.5 r.
    const double w = r * 0.22;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    s.closeSubpath();
    Fill(p, s, colour, QColor());
}

void Note(QPainter& p, QPointF at, double size, const QColor& colour, bool beamed) {
    const double stem = size * 3.2;
    const double gap = size * 2.6;
    auto head = [&](QPointF c) {
        p.save();
        // Moving the origin to the head first makes the tilt turn it about its own centre.
        p.translate(c);
        p.rotate(-22);
        Fill(p, Ellipse({0, 0}, size * 0.62, size * 0.44), colour, QColor());
        p.restore();
    };
    head(at);
    const QPointF top(at.x() + size * 0.55, at.y() - stem);
    QPainterPath s;
    s.moveTo(at.x() + size * 0.55, at.y() - size * 0.1);
    s.lineTo(top);
    if (beamed) {
        const QPointF second(at.x() + gap, at.y() - size * 0.5);
        head(second);
        const QPointF top2(second.x() + size * 0.55, second.y() - stem);
        s.moveTo(second.x() + size * 0.55, second.y() - size * 0.1);
        s.lineTo(top2);
        Stroke(p, s, colour, size * 0.18);
        QPainterPath beam;
        beam.moveTo(top);
        beam.lineTo(top2);
        // The beam's thickness is measured downwards from the stem tops. At size 10 it climbs 5
        // over a span of 26 and is 5 thick.
        beam.lineTo(top2 + QPointF(0, size * 0.5));
        beam.lineTo(top + QPointF(0, size * 0.5));
        beam.closeSubpath();
        Fill(p, beam, colour, QColor());
        return;
    }
    Stroke(p, s, colour, size * 0.18);
    QPainterPath flag;
    flag.moveTo(top);
    flag.cubicTo(top + QPointF(size * 0.2, size * 0.8), top + QPointF(size * 1.2, size * 1.0),
                 top + QPointF(size * 0.8, size * 2.0));
    Stroke(p, flag, colour, size * 0.22);
}

QPainterPath MapleLeaf(QPointF centre, double size, double angle) {
    // One half of the outline, from the top tip down to the stem; the other half mirrors it.
    static constexpr std::array<std::array<double, 2>, 17> kHalf = {{
        {0.00, -1.00},
        {0.13, -0.72},
        {0.30, -0.80},
        {0.24, -0.46},
        {0.52, -0.60},
        {0.50, -0.42},
        {0.90, -0.48},
        {0.72, -0.24},
        {0.82, -0.12},
        {0.44, 0.02},
        {0.58, 0.26},
        {0.36, 0.22},
        {0.40, 0.42},
        {0.12, 0.24},
        {0.05, 0.30},
        {0.05, 0.72},
        {0.00, 0.72},
    }};
    QPainterPath leaf;
    leaf.moveTo(kHalf[0][0], kHalf[0][1]);
    for (std::size_t i = 1; i < kHalf.size(); ++i) {
        leaf.lineTo(kHalf[i][0], kHalf[i][1]);
    }
    // Walks back from index 15 to 1. Both end points lie on the axis, so mirroring them would only
    // repeat a vertex.
    for (std::size_t i = kHalf.size() - 1; i-- > 1;) {
        leaf.lineTo(-kHalf[i][0], kHalf[i][1]);
    }
    leaf.closeSubpath();
    // Points are scaled first, then rotated about the leaf's origin, then moved; another order of
    // calls would also swing or stretch the centre.
    return QTransform().translate(centre.x(), centre.y()).rotate(angle).scale(size, size).map(leaf);
}

void Flower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
            const QColor& heart) {
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * M_PI / petals - M_PI / 2;
        const QPointF at(c.x() + std::cos(a) * r * 0.55, c.y() + std::sin(a) * r * 0.55);
        p.save();
        p.translate(at);
        // The painter wants degrees. Turning by the petal's own angle points its long axis away
        // from the centre.
        p.rotate(a * 180 / M_PI);
        Outlined(p, Ellipse({0, 0}, r * 0.5, r * 0.34), petal, 0.8);
        p.restore();
    }
    Outlined(p, Ellipse(c, r * 0.3, r * 0.3), heart, 0.8);
}

void Steam(QPainter& p, QPointF from, double height, const QColor& colour) {
    QPainterPath s;
    s.moveTo(from);
    const double w = height * 0.18;
    s.cubicTo(from + QPointF(-w, -height * 0.25), from + QPointF(w, -height * 0.45),
              from + QPointF(0, -height * 0.6));
    // The control points on both sides of the joint are offset equally, so the two curves meet
    // without a kink.
    s.cubicTo(from + QPointF(-w, -height * 0.75), from + QPointF(w * 0.6, -height * 0.9),
              from + QPointF(0, -height));
    // A faint edge keeps white steam visible on a pale wall.
    Stroke(p, s, colour.darker(112), 3.4);
    Stroke(p, s, colour, 2);
}

}  // namespace art
