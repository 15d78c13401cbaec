#pragma once
// Motifs that more than one scene uses: stars, sparkles, notes, leaves and flowers.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace art {

// A star with `points` tips, the first one pointing up.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points = 5);

// A four-pointed twinkle, the mark drawn light gives off.
void Sparkle(QPainter& p, QPointF centre, double radius, const QColor& colour);

// An eighth note, or two beamed ones; `at` is the lower left note head.
void Note(QPainter& p, QPointF at, double size, const QColor& colour, bool beamed);

// A maple leaf, point up before rotation, about 2 * size across.
QPainterPath MapleLeaf(QPointF centre, double size, double angle);

// A round flower seen from the front.
void Flower(QPainter& p, QPointF centre, double radius, int petals, const QColor& petal,
            const QColor& heart);

// Curls of steam rising from `from`.
void Steam(QPainter& p, QPointF from, double height, const QColor& colour);

}  // namespace art
