/*
 * Paints a head and shoulders from the choices in a Look, layer by layer from back to front.
 * DrawPortrait moves the painter into the head's own frame, then lays down back hair, neck,
 * outfit, face, bangs, sheen and accessories, so later layers hide the loose edges of earlier
 * ones. Functions that return a QPainterPath only build outlines in that frame; those that take a
 * QPainter colour them. The bangs path is built once and used twice, as a shadow inside Face and
 * then as the hair itself.
 */
#include "portrait.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "paint_util.h"
#include "props.h"

namespace art {

namespace {

// The head is drawn in its own frame: the centre of the face at the origin, the face 72 units
// wide, the eyes on y = 6, the chin at y = 45, the shoulders from y = 56 downwards.
constexpr double kEyeX = 16;
// Eye and Glasses both take their position from this pair, so the lenses follow if the eyes move.
// The brows and the blush have fixed coordinates of their own and do not.
constexpr double kEyeY = 6;
constexpr double kLineWidth = kOutlineWidth;

// A pointed lock of hair from the current point down to `tip` and back up to `notch`, each
// edge bulging outwards the way drawn hair does.
void Lock(QPainterPath& path, QPointF tip, QPointF notch) {
    // The path must already have a current point, which is the root of the lock. The control point
    // lies 15% of the way across and half way down: from (48, 6) to a tip at (41, 44) it is
    // (46.95, 25), outside the straight line at x = 44.5.
    const QPointF from = path.currentPosition();
    path.quadTo(
        QPointF(from.x() + (tip.x() - from.x()) * 0.15, tip.y() - (tip.y() - from.y()) * 0.5), tip);
    // This edge ends on `notch`, which becomes the current point, so a run of Lock calls chains
    // into one continuous fringe.
    path.quadTo(
        QPointF(notch.x() + (tip.x() - notch.x()) * 0.15, tip.y() - (tip.y() - notch.y()) * 0.5),
        notch);
}

// Runs from the left temple down to the chin, up to the right temple and back over the crown. Both
// sides are written out by hand, so a change on one needs the same change with x negated on the
// other. The closing curve peaks at y = -43.5, well under the hair, which reaches -62.
QPainterPath FaceShape() {
    QPainterPath face;
    face.moveTo(-36, -12);
    face.cubicTo(-36, 8, -31, 24, -19, 36);
    face.quadTo(-8, 45, 0, 45.5);
    face.quadTo(8, 45, 19, 36);
    face.cubicTo(31, 24, 36, 8, 36, -12);
    face.cubicTo(36, -54, -36, -54, -36, -12);
    face.closeSubpath();
    return face;
}

// Left open on purpose: it ends at (48, 6), and each back-hair function that uses it continues
// from there and returns to (-48, 6) before closing. BangsShape begins with the same two curves,
// so front and back hair share one outline over the crown and have to be changed together.
QPainterPath Skull() {
    QPainterPath skull;
    skull.moveTo(-48, 6);
    skull.cubicTo(-54, -42, -30, -62, 0, -62);
    skull.cubicTo(30, -62, 54, -42, 48, 6);
    return skull;
}

// Every outfit fills this shape first and adds its details on top. The collar in Sailor repeats
// the first shoulder curve point for point, so the two need to stay in step.
QPainterPath BodyShape() {
    QPainterPath body;
    body.moveTo(-12, 56);
    body.cubicTo(-26, 62, -50, 63, -64, 75);
    body.cubicTo(-76, 86, -82, 112, -86, 180);
    body.lineTo(86, 180);
    body.cubicTo(82, 112, 76, 86, 64, 75);
    body.cubicTo(50, 63, 26, 62, 12, 56);
    body.lineTo(0, 66);  // under the neckline of every outfit, so its outline never shows
    body.closeSubpath();
    return body;
}

// ---- hair behind the head ----

QPainterPath LongBack(double bottom) {
    // `bottom` is the level of the hair ends, and the strands vary from 14 units above it to 4
    // below: the 128 that DrawPortrait passes gives 114 to 132. The side curves have fixed control
    // points down to y = 80, so a value under 80 would bend them back upwards.
    QPainterPath hair = Skull();
    hair.cubicTo(54, 40, 60, 80, 64, bottom);
    const std::array<QPointF, 9> ends = {
        QPointF(52, bottom - 10),  QPointF(44, bottom + 4),  QPointF(34, bottom - 14),
        QPointF(-30, bottom - 14), QPointF(-40, bottom + 4), QPointF(-50, bottom - 10),
        QPointF(-58, bottom + 2),  QPointF(-64, bottom),     QPointF(-64, bottom)};
    for (const QPointF& e : ends) {
        hair.lineTo(e);
    }
    hair.cubicTo(-60, 80, -54, 40, -48, 6);
    hair.closeSubpath();
    return hair;
}

QPainterPath ShortBack() {
    QPainterPath hair = Skull();
    hair.cubicTo(50, 14, 48, 22, 42, 28);
    hair.lineTo(-42, 28);
    hair.cubicTo(-48, 22, -50, 14, -48, 6);
    hair.closeSubpath();
    return hair;
}

// Besides the bob itself, this is the back layer for the ponytail, the twin tails and the braid.
QPainterPath BobBack() {
    QPainterPath hair = Skull();
    hair.cubicTo(52, 22, 56, 34, 52, 46);
    hair.quadTo(44, 50, 34, 44);
    hair.lineTo(-34, 44);
    hair.quadTo(-44, 50, -52, 46);
    hair.cubicTo(-56, 34, -52, 22, -48, 6);
    hair.closeSubpath();
    return hair;
}

// The root, between (26, -52) and (26, -40), lies inside the Skull outline. DrawPortrait fills
// BobBack over it, which hides the join and lets the tail seem to come from behind the head.
QPainterPath PonyTail() {
    QPainterPath tail;
    tail.moveTo(26, -52);
    tail.cubicTo(62, -66, 84, -34, 78, 6);
    tail.cubicTo(74, 40, 80, 70, 90, 96);
    tail.quadTo(70, 84, 66, 60);
    tail.quadTo(62, 84, 52, 98);
    tail.cubicTo(60, 60, 62, 20, 56, -6);
    tail.cubicTo(52, -28, 40, -38, 26, -40);
    tail.closeSubpath();
    return tail;
}

QPainterPath TwinTail() {
    QPainterPath tail;  // the viewer's right tail; the left is its mirror
    tail.moveTo(40, -38);
    tail.cubicTo(70, -44, 86, -10, 84, 30);
    tail.cubicTo(82, 70, 88, 100, 96, 124);
    tail.quadTo(80, 112, 76, 92);
    tail.quadTo(72, 112, 60, 126);
    tail.cubicTo(68, 90, 66, 50, 60, 16);
    tail.cubicTo(56, -6, 50, -18, 42, -22);
    tail.closeSubpath();
    return tail;
}

// Has its own outline instead of starting from Skull, because the spikes stand out past the crown,
// up to y = -80 and to x = 64 on either side. Straight segments alternate between tips and notches
// to keep the points sharp.
QPainterPath SpikyBack() {
    QPainterPath hair;
    hair.moveTo(-46, 10);
    const std::array<QPointF, 14> points = {QPointF(-58, -6),  QPointF(-50, -22), QPointF(-64, -34),
                                            QPointF(-46, -44), QPointF(-52, -62), QPointF(-28, -60),
                                            QPointF(-22, -78), QPointF(-4, -64),  QPointF(10, -80),
                                            QPointF(20, -62),  QPointF(44, -68),  QPointF(44, -46),
                                            QPointF(64, -36),  QPointF(52, -20)};
    for (const QPointF& pt : points) {
        hair.lineTo(pt);
    }
    hair.lineTo(60, -6);
    hair.lineTo(46, 10);
    hair.closeSubpath();
    return hair;
}

// ---- hair in front of the face ----

QPainterPath BangsShape(Bangs style) {
    // The outline follows the crown from left to right, then the fringe from right to left. Locks
    // must stay in that order because each begins at the notch of the one before, and the last one
    // ends at (-48, 6), where the path started, so closing it adds no stray edge.
    QPainterPath hair;
    hair.moveTo(-48, 6);
    hair.cubicTo(-54, -42, -30, -62, 0, -62);
    hair.cubicTo(30, -62, 54, -42, 48, 6);
    switch (style) {
        case Bangs::Swept:
            Lock(hair, {41, 44}, {33, -6});
            Lock(hair, {27, -8}, {20, -30});
            Lock(hair, {10, -9}, {3, -32});
            Lock(hair, {-8, -10}, {-14, -32});
            Lock(hair, {-25, -8}, {-32, -10});
            Lock(hair, {-41, 44}, {-48, 6});
            break;
        case Bangs::Parted:
            Lock(hair, {42, 46}, {34, -4});
            Lock(hair, {26, -6}, {16, -30});
            Lock(hair, {8, -14}, {2, -44});
            Lock(hair, {-10, -14}, {-16, -30});
            Lock(hair, {-26, -6}, {-34, -4});
            Lock(hair, {-42, 46}, {-48, 6});
            break;
        case Bangs::Blunt:
            hair.lineTo(46, 46);
            hair.lineTo(34, 46);
            hair.lineTo(33, -12);
            // Six shallow teeth of 11 units take x from 33 to -33. The first goes through (27.5,
            // -10) to (22, -14), which breaks up an otherwise ruler-straight fringe.
            for (int i = 0; i < 6; ++i) {
                const double x = 33 - (i + 1) * 11;
                hair.lineTo(x + 5.5, -10);
                hair.lineTo(x, -14);
            }
            hair.lineTo(-34, 46);
            hair.lineTo(-46, 46);
            hair.closeSubpath();
            return hair;
        case Bangs::Spiky:
            Lock(hair, {42, 20}, {34, -10});
            Lock(hair, {30, -4}, {22, -28});
            Lock(hair, {14, -6}, {6, -30});
            Lock(hair, {-6, -8}, {-12, -30});
            Lock(hair, {-24, -4}, {-30, -14});
            Lock(hair, {-42, 20}, {-48, 6});
            break;
    }
    hair.closeSubpath();
    return hair;
}

// The band of sheen across the crown that drawn hair carries, ragged on its lower edge.
void HairShine(QPainter& p, const QColor& hair) {
    constexpr int kTeeth = 9;
    constexpr double kHalfWidth = 33;
    QPainterPath band;
    band.moveTo(-kHalfWidth, -33);
    band.quadTo(0, -56, kHalfWidth, -33);
    for (int i = 1; i <= kTeeth * 2; ++i) {
        // The upper edge ran left to right; these 18 points bring the lower edge back along a
        // parabola, odd ones pushed down by 5 and even ones raised by 1. At i = 9, t is 0.5 and x
        // is 0, so the base height is -42.5 and the point lands at -37.5.
        const double t = static_cast<double>(i) / (kTeeth * 2);
        const double x = kHalfWidth - 2 * kHalfWidth * t;
        const double y = -33 - 9.5 * (1 - (x / kHalfWidth) * (x / kHalfWidth));
        band.lineTo(x, i % 2 == 1 ? y + 5 : y - 1);
    }
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Light(hair));
    p.drawPath(band);
}

// ---- clothes ----

void Sailor(QPainter& p, const Look& look) {
    const QColor line = LineOf(look.outfit_main);
    Fill(p, BodyShape(), look.outfit_main, line);
    // The opening of the collar: skin at the throat, the shirt below.
    QPainterPath v;
    v.moveTo(-12, 56);
    v.lineTo(0, 96);
    v.lineTo(12, 56);
    v.closeSubpath();
    // Fill treats an invalid colour, such as this default one, as a request for no outline. The
    // collar drawn later supplies the visible edge.
    Fill(p, v, look.skin, QColor());
    // At y = 80 the opening is 4.8 units wide on each side and this triangle 7, so no skin shows
    // beside the shirt. The excess falls on the outfit, which has the same colour.
    QPainterPath shirt;
    shirt.moveTo(-7, 80);
    shirt.lineTo(0, 96);
    shirt.lineTo(7, 80);
    shirt.closeSubpath();
    Fill(p, shirt, look.outfit_main, QColor());

    QPainterPath collar;
    collar.moveTo(-12, 56);
    collar.cubicTo(-26, 62, -50, 63, -64, 75);
    collar.lineTo(-6, 108);
    collar.lineTo(0, 98);
    collar.closeSubpath();
    const QColor trim_line = LineOf(look.outfit_trim);
    Fill(p, collar, look.outfit_trim, trim_line);
    // Only the viewer's left half is written out; Mirror negates x for the other. The scarf comes
    // after both halves and covers the place where they meet.
    Fill(p, Mirror(collar), look.outfit_trim, trim_line);
    QPainterPath stripe;
    stripe.moveTo(-57, 79);
    stripe.lineTo(-7, 103);
    Stroke(p, stripe, QColor(250, 250, 250), 1.6);
    Stroke(p, Mirror(stripe), QColor(250, 250, 250), 1.6);

    // The scarf: a knot where the collar closes, two loops and two tails.
    const QColor scarf_line = LineOf(look.neckwear);
    QPainterPath loop;
    loop.moveTo(0, 102);
    loop.quadTo(-10, 92, -18, 96);
    loop.quadTo(-16, 106, 0, 104);
    loop.closeSubpath();
    Fill(p, loop, look.neckwear, scarf_line);
    Fill(p, Mirror(loop), look.neckwear, scarf_line);
    QPainterPath tail;
    tail.moveTo(-2, 104);
    tail.quadTo(-8, 118, -12, 132);
    tail.lineTo(-4, 128);
    tail.lineTo(1, 106);
    tail.closeSubpath();
    Fill(p, tail, look.neckwear, scarf_line);
    Fill(p, Mirror(tail), look.neckwear, scarf_line);
    // Painted last so that it hides the inner ends of the loops and tails. The lambda is called on
    // the spot, which keeps the path out of the enclosing scope.
    Fill(
        p,
        [] {
            QPainterPath knot;
            knot.addEllipse(QPointF(0, 103), 4, 3.5);
            return knot;
        }(),
        Shade(look.neckwear), scarf_line);
}

// Works from the shirt outwards: the tie lies on the shirt, and the lapels go over both. The
// closing edge of each lapel, from (0, 118) to (-13, 56) or its mirror, is exactly the edge of the
// shirt, so moving one without the other would open a gap or cover the shirt. `neckwear` colours
// the tie and `outfit_trim` the lapels.
void Blazer(QPainter& p, const Look& look) {
    const QColor line = LineOf(look.outfit_main);
    Fill(p, BodyShape(), look.outfit_main, line);
    QPainterPath shirt;
    shirt.moveTo(-13, 56);
    shirt.lineTo(0, 118);
    shirt.lineTo(13, 56);
    shirt.closeSubpath();
    Fill(p, shirt, QColor(248, 248, 246), QColor(180, 180, 190));
    QPainterPath tie;
    tie.moveTo(-4, 62);
    tie.lineTo(4, 62);
    tie.lineTo(3, 68);
    tie.lineTo(7, 104);
    tie.lineTo(0, 112);
    tie.lineTo(-7, 104);
    tie.lineTo(-3, 68);
    tie.closeSubpath();
    Fill(p, tie, look.neckwear, LineOf(look.neckwear));
    QPainterPath lapel;
    lapel.moveTo(-13, 56);
    lapel.lineTo(-24, 64);
    lapel.lineTo(-17, 76);
    lapel.lineTo(-24, 80);
    lapel.lineTo(-2, 124);
    lapel.lineTo(0, 118);
    lapel.closeSubpath();
    Fill(p, lapel, look.outfit_trim, line);
    Fill(p, Mirror(lapel), look.outfit_trim, line);
    // A crest on the breast pocket.
    QPainterPath crest;
    // Unlike the lapels, this is not mirrored, so it appears on the viewer's left only.
    crest.moveTo(-46, 112);
    crest.lineTo(-34, 112);
    crest.lineTo(-34, 120);
    crest.quadTo(-40, 128, -40, 128);
    crest.quadTo(-46, 124, -46, 120);
    crest.closeSubpath();
    Fill(p, crest, QColor(230, 190, 80), QColor(150, 110, 40), 1);
}

void TrackJacket(QPainter& p, const Look& look) {
    const QColor line = LineOf(look.outfit_main);
    Fill(p, BodyShape(), look.outfit_main, line);
    const QColor stripe(250, 250, 250);
    QPainterPath shoulder;
    shoulder.moveTo(-22, 62);
    shoulder.cubicTo(-40, 66, -58, 70, -68, 82);
    shoulder.cubicTo(-76, 94, -80, 120, -82, 180);
    Stroke(p, shoulder, stripe, 3);
    Stroke(p, Mirror(shoulder), stripe, 3);
    QPainterPath collar;
    // The collar begins at y = 48, above the top of the body at 56, and so covers part of the neck
    // painted earlier. The throat shape below puts skin back inside it, and has to be drawn after
    // it for that reason.
    collar.moveTo(-15, 48);
    collar.lineTo(-17, 62);
    collar.lineTo(0, 78);
    collar.lineTo(17, 62);
    collar.lineTo(15, 48);
    collar.quadTo(0, 60, -15, 48);
    collar.closeSubpath();
    Fill(p, collar, Shade(look.outfit_main), line);
    QPainterPath throat;
    throat.moveTo(-10, 54);
    throat.quadTo(0, 62, 10, 54);
    throat.lineTo(0, 70);
    throat.closeSubpath();
    Fill(p, throat, look.skin, QColor());
    QPainterPath zip;
    zip.moveTo(0, 70);
    zip.lineTo(0, 180);
    // Here `neckwear` is the colour of the zip, which starts at the lowest point of the throat.
    Stroke(p, zip, look.neckwear, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(-2.5, 76, 5, 9), 1.5, 1.5);
}

void Gakuran(QPainter& p, const Look& look) {
    // LineOf divides the brightness by 2.3 and lighter(150) multiplies it by 1.5, so cloth of
    // brightness 100 gets a line of about 65 instead of 43. This softer line also draws the front
    // seam.
    const QColor line = LineOf(look.outfit_main).lighter(150);
    Fill(p, BodyShape(), look.outfit_main, line);
    QPainterPath collar;
    // The stand-up collar rises to y = 44, about level with the chin. Face is painted after the
    // outfit, so the chin overlaps the collar and not the other way round.
    collar.moveTo(-15, 44);
    collar.lineTo(-16, 62);
    collar.quadTo(0, 70, 16, 62);
    collar.lineTo(15, 44);
    collar.quadTo(0, 52, -15, 44);
    collar.closeSubpath();
    Fill(p, collar, look.outfit_main, line);
    QPainterPath inner;
    inner.moveTo(-14, 45);
    inner.quadTo(0, 53, 14, 45);
    Stroke(p, inner, QColor(245, 245, 245), 1.6);
    QPainterPath seam;
    seam.moveTo(0, 67);
    seam.lineTo(0, 180);
    Stroke(p, seam, line, 1);
    for (double y : {80.0, 104.0, 128.0}) {
        p.setPen(QPen(QColor(150, 110, 30), 1));
        p.setBrush(look.outfit_trim);
        p.drawEllipse(QPointF(0, y), 3.4, 3.4);
    }
    p.setPen(QPen(QColor(150, 110, 30), 1));
    p.setBrush(look.outfit_trim);
    p.drawRect(QRectF(-13, 54, 5, 5));
}

// ---- the face ----

void Eye(QPainter& p, const Look& look, bool right) {
    // Two levels of saved state are used: this one holds the eye's own frame, the inner one the
    // clip to the white. The lid is drawn after the inner restore because its lashes reach outside
    // the white.
    p.save();
    p.translate(right ? kEyeX : -kEyeX, kEyeY);
    if (right) {
        p.scale(-1, 1);  // each eye is drawn as the viewer's left one, outer corner at -x
    }
    const bool boyish = look.style == HairStyle::Spiky;
    if (boyish) {
        p.scale(0.92, 0.84);  // narrower eyes, the one change a boy's face needs here
    }
    QPainterPath white;
    white.moveTo(-11.5, -1);
    white.cubicTo(-8, -9.5, 5, -10.5, 9.5, -4);
    white.cubicTo(10, 5, 5, 10, -1, 10);
    white.cubicTo(-7, 10, -11.5, 5, -11.5, -1);
    white.closeSubpath();
    Fill(p, white, QColor(255, 255, 255), QColor());

    p.save();
    // The iris reaches down to y = 11 while the white ends at 10, so the clip trims its lower rim.
    p.setClipPath(white);
    QPainterPath iris;
    iris.addEllipse(QPointF(-0.5, 2), 7, 9);
    if (look.gradients) {
        QLinearGradient g(0, -7, 0, 11);
        g.setColorAt(0, look.eyes.darker(200));
        g.setColorAt(0.55, look.eyes);
        g.setColorAt(1, look.eyes.lighter(150));
        Fill(p, iris, g, look.eyes.darker(220), 1);
    } else {
        Fill(p, iris, look.eyes, look.eyes.darker(220), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(look.eyes.darker(170));
        // Qt measures these angles in sixteenths of a degree, so 180 * 16 is half a turn. This
        // chord darkens the upper half of the iris and the next one lightens the lower part,
        // standing in for the gradient with flat tones.
        p.drawChord(QRectF(-7.5, -7, 14, 12), 0, 180 * 16);
        p.setBrush(look.eyes.lighter(145));
        p.drawChord(QRectF(-5, 4, 9, 8), 180 * 16, 180 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.eyes.darker(300));
    p.drawEllipse(QPointF(-0.5, 2), 3.2, 4.6);
    p.setBrush(QColor(255, 255, 255));
    // Mirroring moves the highlights as well, so they are symmetrical about the nose: without the
    // boyish scaling the large one is centred at x = -19.5 in one eye and 19.5 in the other.
    p.drawEllipse(QPointF(-3.5, -2.5), 2.6, 2.6);
    p.drawEllipse(QPointF(2.5, 6), 1.3, 1.3);
    p.restore();

    // The upper lid: a heavy lash line with a flick at the outer corner.
    const QColor lash(45, 30, 35);
    QPainterPath lid;
    // The boyish lid starts closer in and higher, which shortens the flick at the outer corner.
    lid.moveTo(boyish ? -12 : -14, boyish ? -1 : 1);
    lid.lineTo(-12.5, -1.5);
    lid.cubicTo(-8.5, -11.5, 5, -12.5, 10.5, -4.5);
    lid.lineTo(9.5, -3);
    lid.cubicTo(5, -8.5, -7.5, -8.5, -11, -0.5);
    lid.closeSubpath();
    Fill(p, lid, lash, QColor());
    QPainterPath lower;
    lower.moveTo(-6, 10.4);
    lower.quadTo(-1, 11.8, 4, 10.2);
    Stroke(p, lower, QColor(150, 90, 85), 0.9);
    p.restore();
}

// The brows take their tone from the hair. They are painted with the face, before the bangs, so a
// fringe that hangs low covers them.
void Brows(QPainter& p, const Look& look) {
    QPainterPath brow;
    brow.moveTo(-26, -11);
    brow.quadTo(-17, -16, -7, -12);
    const QColor c = LineOf(look.hair);
    const double width = look.style == HairStyle::Spiky ? 2.6 : 1.6;
    Stroke(p, brow, c, width);
    Stroke(p, Mirror(brow), c, width);
}

void Mouth(QPainter& p, const Look& look) {
    const QColor line(130, 60, 60);
    switch (look.mouth) {
        case Mouth::Smile: {
            QPainterPath m;
            m.moveTo(-5, 31);
            m.quadTo(0, 35, 5, 31);
            Stroke(p, m, line, 1.4);
            break;
        }
        case Mouth::Open: {
            QPainterPath m;
            m.moveTo(-6, 30);
            m.quadTo(0, 31.5, 6, 30);
            m.quadTo(4, 38, 0, 38);
            m.quadTo(-4, 38, -6, 30);
            m.closeSubpath();
            Fill(p, m, QColor(170, 60, 70), line, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 130, 130));
            // The tongue fits inside the mouth at every height, so it needs no clip.
            p.drawEllipse(QPointF(0, 36), 3, 1.6);
            break;
        }
        case Mouth::Calm: {
            QPainterPath m;
            m.moveTo(-3.5, 32);
            m.quadTo(0, 33.2, 3.5, 32);
            Stroke(p, m, line, 1.3);
            break;
        }
    }
}

void Neck(QPainter& p, const Look& look) {
    const QColor skin_line = look.skin.darker(175);
    // With the shadow of the chin across it.
    QPainterPath neck;
    // The neck starts at y = 30, above the chin, and ends at 66, below the top of the body at 56.
    // The outfit and the face, both painted later, overlap its ends and leave no gap.
    neck.moveTo(-10.5, 30);
    neck.quadTo(-10.5, 52, -14, 66);
    neck.lineTo(14, 66);
    neck.quadTo(10.5, 52, 10.5, 30);
    neck.closeSubpath();
    Fill(p, neck, look.skin, QColor());
    // The sides are stroked separately because an outline around the whole neck would also draw
    // lines across its top and bottom.
    QPainterPath neck_side;
    neck_side.moveTo(-10.5, 30);
    neck_side.quadTo(-10.5, 50, -12.5, 58);
    Stroke(p, neck_side, skin_line, kLineWidth);
    Stroke(p, Mirror(neck_side), skin_line, kLineWidth);
    QPainterPath chin_shadow;
    chin_shadow.moveTo(-11, 36);
    chin_shadow.quadTo(0, 52, 11, 36);
    chin_shadow.lineTo(11, 46);
    chin_shadow.quadTo(0, 58, -11, 46);
    chin_shadow.closeSubpath();
    Fill(p, chin_shadow, Shade(look.skin), QColor());
}

void Face(QPainter& p, const Look& look, const QPainterPath& bangs) {
    const QColor skin_line = look.skin.darker(175);
    // Only this style shows ears. They are centred on the edges of the face at x = -36 and 36 and
    // drawn before it, so the face covers their inner halves.
    if (look.style == HairStyle::Spiky) {
        for (bool right : {false, true}) {
            QPainterPath ear;
            ear.addEllipse(QPointF(0, 0), 5, 8.5);
            // With QTransform the call written last acts first: the ear turns about its own centre
            // and is then moved into place. Swapping the calls would swing it around the origin.
            const QPainterPath placed =
                QTransform().translate(right ? 36 : -36, 6).rotate(right ? 8 : -8).map(ear);
            Fill(p, placed, look.skin, skin_line);
        }
    }

    const QPainterPath face = FaceShape();
    if (look.gradients) {
        QRadialGradient g(QPointF(-6, 4), 52);
        g.setColorAt(0, look.skin.lighter(104));
        g.setColorAt(0.75, look.skin);
        g.setColorAt(1, Shade(look.skin));
        Fill(p, face, g, skin_line);
    } else {
        Fill(p, face, look.skin, skin_line);
    }
    // The bangs cast a soft band of shadow on the forehead.
    p.save();
    // The shadow is the bangs path itself, shifted by (1.5, 4) and clipped so it cannot spill past
    // the skin. DrawPortrait later fills the unshifted bangs over it, and only the offset rim
    // stays visible. Brows and eyes follow the shadow so that it does not tint them.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(look.skin));
    p.drawPath(QTransform::fromTranslate(1.5, 4).map(bangs));
    p.restore();

    // The mix is three parts skin to one part (240, 120, 130), in whole numbers: a skin green of
    // 216 becomes (648 + 120) / 4 = 192.
    if (look.blush) {
        // A flat mix of skin and rose, so the 8-bit pictures keep it as one colour.
        const QColor blush((look.skin.red() * 3 + 240) / 4, (look.skin.green() * 3 + 120) / 4,
                           (look.skin.blue() * 3 + 130) / 4);
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(QPointF(-22, 20), 6.5, 3.2);
        p.drawEllipse(QPointF(22, 20), 6.5, 3.2);
        const QColor hatch(235, 120, 120);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                QPainterPath h;
                // Three slanted strokes per cheek, centred on the ellipse: on the right they stand
                // at x = 18.8, 22 and 25.2.
                const double x = side * 22 + (i - 1) * 3.2;
                h.moveTo(x + 1.2, 18.2);
                h.lineTo(x - 1.2, 21.8);
                Stroke(p, h, hatch, 0.8);
            }
        }
    }
    Brows(p, look);
    Eye(p, look, false);
    Eye(p, look, true);
    QPainterPath nose;
    nose.moveTo(1.5, 19.5);
    nose.lineTo(0, 22.5);
    Stroke(p, nose, skin_line, 1.1);
    Mouth(p, look);
}

// ---- accessories ----

void Ribbon(QPainter& p, const QColor& c, QPointF at, double angle, double size) {
    p.save();
    // Points are scaled first, then rotated, then moved, so size and angle act about the knot at
    // the origin, and the knot lands on `at`. Outlines are scaled as well: at a size of 0.7 the
    // usual 1.3 becomes 0.91.
    p.translate(at);
    p.rotate(angle);
    p.scale(size, size);
    const QColor line = LineOf(c);
    QPainterPath loop;
    loop.moveTo(0, 0);
    loop.cubicTo(-6, -10, -16, -9, -15, -1);
    loop.cubicTo(-15, 6, -6, 6, 0, 0);
    loop.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-1, 1);
    tail.lineTo(-8, 14);
    tail.lineTo(-4, 13);
    tail.lineTo(-2, 16);
    tail.lineTo(1, 2);
    tail.closeSubpath();
    // Tails first, loops over them and the knot last, so that each layer hides the ends of the one
    // before at the centre.
    Fill(p, tail, Shade(c), line);
    Fill(p, Mirror(tail), Shade(c), line);
    Fill(p, loop, c, line);
    Fill(p, Mirror(loop), c, line);
    QPainterPath knot;
    knot.addEllipse(QPointF(0, 0), 3.5, 3.5);
    Fill(p, knot, Shade(c), line);
    p.restore();
}

void Piece(QPainter& p, const Look& look) {
    // DrawPortrait uses the same colour for the ribbons of the braid, the ponytail and the twin
    // tails, so it matters even when `piece` is None.
    const QColor c = look.piece_colour;
    switch (look.piece) {
        case HairPiece::None:
            break;
        case HairPiece::Ribbon:
            Ribbon(p, c, {30, -50}, 25, 1.0);
            break;
        case HairPiece::Hairband: {
            QPainterPath band;
            band.moveTo(-46, -14);
            band.cubicTo(-50, -56, 50, -56, 46, -14);
            // An open curve has no fill to outline, so it is stroked twice: 6.5 wide in the dark
            // tone, then 4.5 in the colour, leaving a rim of 1 on each side. The hair pins use the
            // same method.
            Stroke(p, band, LineOf(c), 6.5);
            Stroke(p, band, c, 4.5);
            break;
        }
        case HairPiece::StarClip: {
            Fill(p, StarPath({-32, -30}, 8, 3.6), c, LineOf(c));
            break;
        }
        case HairPiece::Beret: {
            QPainterPath beret;
            beret.moveTo(-50, -30);
            beret.cubicTo(-58, -64, 10, -80, 42, -62);
            beret.cubicTo(60, -52, 58, -36, 46, -32);
            beret.cubicTo(20, -46, -20, -44, -50, -30);
            beret.closeSubpath();
            Fill(p, beret, c, LineOf(c));
            QPainterPath fold;
            fold.moveTo(-42, -36);
            fold.cubicTo(-10, -48, 20, -48, 44, -38);
            Stroke(p, fold, Shade(c), 2);
            QPainterPath stalk;
            stalk.moveTo(2, -71);
            stalk.lineTo(5, -79);
            Stroke(p, stalk, LineOf(c), 2.5);
            break;
        }
        case HairPiece::LeafClip:
            Fill(p, MapleLeaf({-33, -32}, 10, -25), c, LineOf(c), 1);
            break;
        case HairPiece::Pins: {
            // Two hair pins crossed over the swept side of the fringe.
            QPainterPath pins;
            pins.moveTo(-36, -22);
            pins.lineTo(-22, -30);
            pins.moveTo(-34, -30);
            pins.lineTo(-22, -20);
            Stroke(p, pins, LineOf(c), 3.6);
            Stroke(p, pins, c, 2.2);
            break;
        }
        case HairPiece::FlowerClip: {
            const QPointF at(33, -36);
            for (int i = 0; i < 5; ++i) {
                // Subtracting a quarter turn puts the first petal straight up, since y grows
                // downwards: its centre is (33, -40.5). The others follow at steps of 72 degrees,
                // and the yellow heart covers the middle where they meet.
                const double a = i * 2 * M_PI / 5 - M_PI / 2;
                QPainterPath petal;
                petal.addEllipse(at + QPointF(std::cos(a) * 4.5, std::sin(a) * 4.5), 3.6, 3.6);
                Fill(p, petal, c, LineOf(c), 0.8);
            }
            QPainterPath heart;
            heart.addEllipse(at, 2.4, 2.4);
            Fill(p, heart, QColor(250, 210, 60), QColor(180, 130, 30), 0.8);
            break;
        }
    }
}

void Glasses(QPainter& p) {
    const QColor frame(120, 60, 70);
    for (double side : {-1.0, 1.0}) {
        QPainterPath rim;
        // The right lens spans x = 3.5 to 28.5 and the left is its mirror, so the bridge from -3.5
        // to 3.5 just joins them. Changing the lens width means changing the bridge too.
        rim.addRoundedRect(QRectF(side * kEyeX - 12.5, kEyeY - 9, 25, 19), 7, 7);
        Stroke(p, rim, frame, 1.5);
        QPainterPath glint;
        glint.moveTo(side * kEyeX + 4, kEyeY - 6);
        glint.lineTo(side * kEyeX + 8, kEyeY - 2);
        Stroke(p, glint, QColor(255, 255, 255), 1.2);
    }
    QPainterPath bridge;
    bridge.moveTo(-3.5, kEyeY - 2);
    bridge.quadTo(0, kEyeY - 5, 3.5, kEyeY - 2);
    Stroke(p, bridge, frame, 1.5);
}

QPainterPath BraidPath() {
    QPainterPath braid;
    // Neighbouring ellipses overlap, and the winding rule counts the shared areas as inside.
    // simplified() then merges them into one outline, without which Fill would stroke lines across
    // the braid.
    braid.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 7; ++i) {
        // The centres run from (-38, 40) down to (-47, 112) while the half-width shrinks from 8.5
        // to 6.7. DrawPortrait ties its ribbon at (-48, 118), just past the last one, so the two
        // belong together.
        const double y = 40 + i * 12;
        const double x = -38 - i * 1.5;
        braid.addEllipse(QPointF(x, y), 8.5 - i * 0.3, 7.5);
    }
    return braid.simplified();
}

}  // namespace

void DrawPortrait(QPainter& p, const Look& look, const Placement& at) {
    p.save();
    // The figure is scaled and then tilted about the centre of the face, and that centre is placed
    // at (at.x, at.y). The surrounding save and restore give the caller back its own transform,
    // pen and brush.
    p.translate(at.x, at.y);
    p.rotate(at.tilt);
    p.scale(at.scale, at.scale);

    const QColor hair_line = LineOf(look.hair);
    const QColor back = Shade(look.hair);
    const QPainterPath bangs = BangsShape(look.bangs);

    // Back hair goes down before neck and outfit, so long hair and tails fall behind the
    // shoulders.
    switch (look.style) {
        case HairStyle::Long:
            Fill(p, LongBack(128), back, hair_line);
            break;
        case HairStyle::Bob:
            Fill(p, BobBack(), back, hair_line);
            break;
        case HairStyle::Short:
            Fill(p, ShortBack(), back, hair_line);
            break;
        case HairStyle::Ponytail:
            Fill(p, PonyTail(), back, hair_line);
            Fill(p, BobBack(), back, hair_line);
            break;
        case HairStyle::TwinTails:
            // The tails take the full hair colour instead of the shaded one, and the head shape
            // filled after them covers their roots.
            Fill(p, TwinTail(), look.hair, hair_line);
            Fill(p, Mirror(TwinTail()), look.hair, hair_line);
            Fill(p, BobBack(), back, hair_line);
            break;
        case HairStyle::Braid:
            Fill(p, BobBack(), back, hair_line);
            break;
        case HairStyle::Spiky:
            Fill(p, SpikyBack(), back, hair_line);
            break;
    }

    Neck(p, look);
    switch (look.outfit) {
        case Outfit::Sailor:
            Sailor(p, look);
            break;
        case Outfit::Blazer:
            Blazer(p, look);
            break;
        case Outfit::TrackJacket:
            TrackJacket(p, look);
            break;
        case Outfit::Gakuran:
            Gakuran(p, look);
            break;
    }

    Face(p, look, bangs);

    // Drawn after the outfit and the face so that the braid hangs in front of the shoulder, but
    // before the bangs, whose side lock may then overlap its top.
    if (look.style == HairStyle::Braid) {
        Fill(p, BraidPath(), look.hair, hair_line);
        Ribbon(p, look.piece_colour, {-48, 118}, 0, 0.7);
    }
    // The same flag selects flat or graded colour for the irises and the face. Here the ramp runs
    // from the crown at y = -62 down to 40, lighter at the top.
    if (look.gradients) {
        QLinearGradient g(0, -62, 0, 40);
        g.setColorAt(0, look.hair.lighter(112));
        g.setColorAt(1, look.hair.darker(112));
        Fill(p, bangs, g, hair_line);
    } else {
        Fill(p, bangs, look.hair, hair_line);
    }
    // The sheen has to follow the bangs, which would cover it, and precede the ribbons, glasses
    // and hair pieces, which should lie over it.
    HairShine(p, look.hair);
    if (look.style == HairStyle::TwinTails) {
        Ribbon(p, look.piece_colour, {-44, -36}, -20, 0.8);
        Ribbon(p, look.piece_colour, {44, -36}, 20, 0.8);
    }
    if (look.style == HairStyle::Ponytail) {
        Ribbon(p, look.piece_colour, {30, -52}, 30, 0.75);
    }
    if (look.glasses) {
        Glasses(p);
    }
    // The hair piece comes last because a beret or hairband has to cover both bangs and sheen.
    Piece(p, look);
    p.restore();
}

}  // namespace art
