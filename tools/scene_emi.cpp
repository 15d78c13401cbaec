// Emi: a sunny morning by the school's running track, her flower bed in front of it, tulips
// and a sunflower just watered.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Painted from back to front: gradient, sun glow, rays, disc, then clouds, so later shapes cover
// earlier ones.
void Sky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 130);
    sky.setColorAt(0, QColor(84, 160, 230));
    sky.setColorAt(1, QColor(206, 232, 250));
    p.fillRect(QRectF(0, 0, kPictureWidth, 130), sky);
    const QPointF sun(38, 34);
    QRadialGradient glow(sun, 48);
    glow.setColorAt(0, QColor(255, 250, 210, 230));
    glow.setColorAt(0.4, QColor(255, 240, 170, 110));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    // The glow's circle spans x -10 to 86 and y -14 to 82, so this rectangle contains its visible
    // part. The last stop has zero alpha, so the rectangle's right and bottom edges don't show.
    p.fillRect(QRectF(0, 0, 100, 90), glow);
    QPainterPath rays;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, turned by 0.2 radians so that none lies level or upright.
        // They run from radius 22 to 30, which leaves a gap around the disc of radius 17. For i =
        // 0 the ray starts near (59.6, 38.4).
        const double a = i * M_PI / 6 + 0.2;
        rays.moveTo(sun + QPointF(std::cos(a) * 22, std::sin(a) * 22));
        rays.lineTo(sun + QPointF(std::cos(a) * 30, std::sin(a) * 30));
    }
    Stroke(p, rays, QColor(255, 214, 90), 2.4);
    // Moving the gradient's centre up and to the left of the disc's centre lights the sun from
    // that side.
    QRadialGradient disc(sun + QPointF(-4, -4), 20);
    disc.setColorAt(0, QColor(255, 246, 170));
    disc.setColorAt(1, QColor(255, 196, 60));
    Fill(p, Ellipse(sun, 17, 17), disc, QColor(236, 160, 40), 1.2);

    // Offsets and radii are both multiplied by s, so a cloud keeps its shape at any size; at 0.8
    // the right puff sits 11.2 units from the centre instead of 14.
    auto cloud = [&](QPointF at, double s) {
        QPainterPath c;
        c.setFillRule(Qt::WindingFill);  // the puffs overlap; their union is the cloud
        c.addEllipse(at, 16 * s, 9 * s);
        c.addEllipse(at + QPointF(-14 * s, 3 * s), 11 * s, 7 * s);
        c.addEllipse(at + QPointF(14 * s, 3 * s), 12 * s, 7 * s);
        c.addEllipse(at + QPointF(4 * s, -6 * s), 10 * s, 8 * s);
        // simplified() merges the puffs into one contour. Without it the outline would also run
        // through the inside of the cloud, around each ellipse.
        Fill(p, c.simplified(), QColor(255, 255, 255), QColor(200, 220, 240), 1);
    };
    cloud({128, 30}, 1.0);
    cloud({286, 18}, 0.8);
}

// Works downwards from hedge to lane to soil, with each band overlapping the one before, so the
// hedge's flat bottom at 134 is hidden by the lane that starts at 130.
void Track(QPainter& p) {
    // Trees and a hedge along the far side of the track.
    QPainterPath hedge;
    hedge.moveTo(0, 126);
    for (int i = 0; i <= 10; ++i) {
        const double x = i * 30;
        // Each curve starts where the last one ended. A quadratic curve rises only halfway to its
        // control point, so a control at 96 between ends at 122 gives a treetop at 109; i % 3
        // varies the heights.
        hedge.quadTo(x + 15, 96 + (i % 3) * 5, x + 30, 122);
    }
    hedge.lineTo(kPictureWidth, 134);
    hedge.lineTo(0, 134);
    hedge.closeSubpath();
    QLinearGradient leaves(0, 96, 0, 134);
    leaves.setColorAt(0, QColor(110, 180, 90));
    leaves.setColorAt(1, QColor(60, 130, 70));
    Fill(p, hedge, leaves, QColor(50, 100, 50), 1);

    QLinearGradient lane(0, 130, 0, 160);
    lane.setColorAt(0, QColor(214, 106, 70));
    lane.setColorAt(1, QColor(190, 84, 56));
    p.fillRect(QRectF(0, 130, kPictureWidth, 30), lane);
    QPainterPath lines;
    for (int i = 0; i < 4; ++i) {
        const double y = 134 + i * 7.5;
        // The control point lies above both ends, so the lane lines arch slightly. The lowest one
        // starts at 159.5, and the soil painted afterwards from 158 trims it.
        lines.moveTo(0, y + 3);
        lines.quadTo(150, y - 3, kPictureWidth, y + 2);
    }
    Stroke(p, lines, QColor(255, 255, 255, 230), 1.4);
    QLinearGradient soil(0, 158, 0, kPictureHeight);
    soil.setColorAt(0, QColor(140, 96, 60));
    soil.setColorAt(1, QColor(110, 72, 44));
    p.fillRect(QRectF(0, 158, kPictureWidth, 42), soil);
    QPainterPath grass;
    grass.moveTo(0, 160);
    for (int i = 0; i < 60; ++i) {
        // Blades are 5 units wide with tips alternating between 154 and 156. The strip reaches
        // down to 163, which hides the straight seam between lane and soil.
        grass.lineTo(i * 5 + 2.5, 154 + (i % 2) * 2);
        grass.lineTo(i * 5 + 5, 161);
    }
    grass.lineTo(kPictureWidth, 163);
    grass.lineTo(0, 163);
    grass.closeSubpath();
    Fill(p, grass, QColor(96, 170, 76), QColor());
}

// bend moves the control point sideways, and the middle of the stem moves by half as much: a bend
// of 3 shifts it 1.5 units to the right.
void Stem(QPainter& p, QPointF from, QPointF to, double bend) {
    QPainterPath s;
    s.moveTo(from);
    s.quadTo((from + to) / 2 + QPointF(bend, 0), to);
    Stroke(p, s, QColor(50, 120, 50), 2.4);
}

// The leaf is built along the x axis from its base and then turned, so its shading turns with it.
// Since y grows downwards, a negative angle lifts the tip of a leaf that points right. The widest
// half is about 0.14 of the length.
void Leaf(QPainter& p, QPointF base, double length, double angle) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.3, -length * 0.28, length, 0);
    leaf.quadTo(length * 0.3, length * 0.28, 0, 0);
    leaf.closeSubpath();
    QLinearGradient g(0, -length * 0.2, 0, length * 0.2);
    g.setColorAt(0, QColor(120, 196, 90));
    g.setColorAt(1, QColor(60, 140, 60));
    Fill(p, leaf, g, QColor(40, 100, 40), 1);
    p.restore();
}

// head is where the stem ends inside the cup, and height is the distance from there down to the
// ground: a head at y 152 with height 44 is rooted at 196. The cup is painted last to cover the
// stem's end.
void Tulip(QPainter& p, QPointF head, double height, const QColor& colour) {
    Stem(p, {head.x(), head.y() + height}, head, 3);
    Leaf(p, {head.x() + 1, head.y() + height - 4}, height * 0.55, -62);
    QPainterPath cup;
    cup.moveTo(head.x() - 8, head.y() - 12);
    cup.lineTo(head.x() - 4, head.y() - 6);
    cup.lineTo(head.x(), head.y() - 13);
    cup.lineTo(head.x() + 4, head.y() - 6);
    cup.lineTo(head.x() + 8, head.y() - 12);
    cup.cubicTo(head.x() + 10, head.y() - 2, head.x() + 6, head.y() + 3, head.x(), head.y() + 3);
    cup.cubicTo(head.x() - 6, head.y() + 3, head.x() - 10, head.y() - 2, head.x() - 8,
                head.y() - 12);
    cup.closeSubpath();
    QLinearGradient g(head.x() - 8, 0, head.x() + 8, 0);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    Fill(p, cup, g, LineOf(colour), 1);
}

// The stem always starts at the picture's bottom edge, whatever the head's position, but the
// leaves hang at fixed distances below the head, so moving the head moves them too.
void Sunflower(QPainter& p, QPointF head) {
    Stem(p, {head.x() + 4, kPictureHeight}, head, -6);
    Leaf(p, {head.x() + 2, head.y() + 56}, 26, -30);
    Leaf(p, {head.x() + 2, head.y() + 80}, 24, 205);
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(head);
        // Sixteen steps of 22.5 degrees close the full circle. The even count also keeps the two
        // yellows alternating where the last petal meets the first.
        p.rotate(i * 22.5);
        QPainterPath petal;
        petal.moveTo(0, -8);
        petal.quadTo(4, -15, 0, -22);
        petal.quadTo(-4, -15, 0, -8);
        petal.closeSubpath();
        Fill(p, petal, i % 2 == 0 ? QColor(255, 204, 40) : QColor(250, 180, 30),
             QColor(200, 130, 20), 0.8);
        p.restore();
    }
    // The petals start 8 units from the centre and this disc has radius 10, so it must come after
    // them to cover their inner ends.
    QRadialGradient seeds(head, 11);
    seeds.setColorAt(0, QColor(140, 90, 40));
    seeds.setColorAt(1, QColor(90, 54, 30));
    Fill(p, Ellipse(head, 10, 10), seeds, QColor(70, 40, 20), 1);
}

// The can is drawn around its own origin and tilted as a whole, which lowers the spout on the
// left. The spout comes before the body so that the body hides its root.
void WateringCan(QPainter& p) {
    p.save();
    p.translate(138, 176);
    p.rotate(-14);
    const QColor tin(70, 160, 200);
    QPainterPath spout;
    spout.moveTo(-14, 2);
    spout.lineTo(-40, -14);
    spout.lineTo(-38, -18);
    spout.lineTo(-12, -4);
    spout.closeSubpath();
    Outlined(p, spout, tin.darker(110), 1);
    Outlined(p, Ellipse({-41, -16}, 4, 5), tin.darker(120), 1);
    QLinearGradient body(-16, 0, 16, 0);
    body.setColorAt(0, tin.lighter(130));
    body.setColorAt(1, tin.darker(120));
    Fill(p, Rect({-16, -16, 32, 28}, 4), body, LineOf(tin), 1.2);
    QPainterPath handle;
    handle.moveTo(-8, -16);
    handle.quadTo(4, -34, 16, -8);
    Stroke(p, handle, LineOf(tin), 4);
    // A narrower stroke over the wider dark one leaves a 0.8 unit rim on both sides, giving the
    // handle an outline.
    Stroke(p, handle, tin, 2.4);
    p.restore();
    for (int i = 0; i < 5; ++i) {
        // The tilt has been restored by now, so the drops use picture coordinates and hang
        // upright. For i = 1 the drop is at (92, 166).
        const QPointF drop(96 - i * 4, 156 + i * 7 + (i % 2) * 3);
        QPainterPath d;
        d.moveTo(drop + QPointF(0, -3));
        d.quadTo(drop + QPointF(2.4, 1), drop + QPointF(0, 2));
        d.quadTo(drop + QPointF(-2.4, 1), drop + QPointF(0, -3));
        Fill(p, d, QColor(150, 210, 250), QColor(70, 140, 200), 0.6);
    }
}

}  // namespace

// Call order sets depth: the flower bed goes behind the portrait, while the watering can is
// painted after it and so stands in front.
QImage DrawEmi() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Sky(p);
    Track(p);
    Sunflower(p, {26, 88});
    Tulip(p, {58, 152}, 44, QColor(230, 50, 60));
    Tulip(p, {78, 160}, 38, QColor(250, 200, 50));
    Tulip(p, {100, 150}, 46, QColor(246, 120, 170));
    Tulip(p, {120, 164}, 34, QColor(230, 50, 60));
    Tulip(p, {44, 170}, 30, QColor(250, 150, 60));

    Look look;
    look.skin = QColor(255, 224, 200);
    look.hair = QColor(238, 130, 52);
    look.eyes = QColor(56, 150, 76);
    look.style = HairStyle::Ponytail;
    look.bangs = Bangs::Parted;
    look.outfit = Outfit::TrackJacket;
    look.outfit_main = QColor(214, 54, 62);
    look.outfit_trim = QColor(250, 250, 250);
    look.neckwear = QColor(250, 250, 250);
    look.mouth = Mouth::Open;
    look.piece = HairPiece::Hairband;
    look.piece_colour = QColor(250, 250, 250);
    look.gradients = true;
    DrawPortrait(p, look, {206, 84, 1.0, -3});
    WateringCan(p);
    return image;
}

}  // namespace art
