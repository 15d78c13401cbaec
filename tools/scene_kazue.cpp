// Kazue: a page of her stamp album, each stamp with its perforated edge and its own small
// picture, a magnifying glass over them, and the song she is singing with the choir running
// past her on its stave.

#include <array>
#include <cmath>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Paints one finished picture with Qt, from back to front. DrawKazue makes the image and passes a
// single QPainter to the helpers in turn: the album page, the stave, the portrait, two loose notes
// and last the magnifying glass. Album and Magnifier both draw through Stamp, which cuts its paper
// with Perforated and fills it with StampPicture, so the glass paints its stamp again at a larger
// scale and copies no pixels. Later layers cover earlier ones, which makes the order of the calls
// part of the picture.
const QColor kBackdrop(214, 232, 224);
const QColor kPage(252, 248, 234);
constexpr double kStampWidth = 38;
constexpr double kStampHeight = 46;
constexpr double kPerforation = 5;  // distance between the holes along an edge
const QPointF kNewest(86, 156);     // the stamp under the magnifying glass
constexpr double kNewestAngle = 3;

// StampPicture has a case for each value and no default. A new motif without its own case would
// leave the plain frame colour where the picture belongs.
enum class Motif { Mountain, Flower, Bird, Ship, Butterfly, Lighthouse };

// The paper of a stamp: a rectangle with a row of half-holes bitten out along every edge.
QPainterPath Perforated(QRectF r) {
    QPainterPath paper;
    paper.addRect(r);
    QPainterPath holes;
    // Winding fill matters where holes overlap. At the top right corner of a stamp, the hole 37.5
    // along the top and the one 2.5 down the side are about 2.5 apart, less than their diameter of
    // 3.2; the default odd-even rule would leave their overlap standing as a speck of paper.
    holes.setFillRule(Qt::WindingFill);
    // Holes start half a step from the corner. A width of 38 gets 8 of them, from 2.5 to 37.5, and
    // a height of 46 gets 9, the last at 42.5. Each is centred on the edge, so half of it bites
    // into the paper.
    for (double x = r.left() + kPerforation / 2; x < r.right(); x += kPerforation) {
        holes.addEllipse(QPointF(x, r.top()), 1.6, 1.6);
        holes.addEllipse(QPointF(x, r.bottom()), 1.6, 1.6);
    }
    for (double y = r.top() + kPerforation / 2; y < r.bottom(); y += kPerforation) {
        holes.addEllipse(QPointF(r.left(), y), 1.6, 1.6);
        holes.addEllipse(QPointF(r.right(), y), 1.6, 1.6);
    }
    return paper.subtracted(holes);
}

void StampPicture(QPainter& p, QRectF r, Motif motif) {
    const QPointF c = r.center();
    switch (motif) {
        case Motif::Mountain: {
            p.fillRect(r, QColor(150, 200, 236));
            Fill(p,
                 Polygon(
                     {{r.left(), r.bottom()}, {c.x() - 2, r.top() + 10}, {r.right(), r.bottom()}}),
                 QColor(90, 110, 170), QColor());
            Fill(p,
                 Polygon({{c.x() - 8, r.top() + 18},
                          {c.x() - 2, r.top() + 10},
                          {c.x() + 5, r.top() + 19},
                          {c.x(), r.top() + 16}}),
                 QColor(255, 255, 255), QColor());
            Fill(p, Ellipse({r.right() - 7, r.top() + 7}, 3.5, 3.5), QColor(230, 70, 60), QColor());
            break;
        }
        case Motif::Flower:
            p.fillRect(r, QColor(250, 226, 150));
            Flower(p, c + QPointF(0, -2), 13, 5, QColor(240, 120, 160), QColor(250, 230, 90));
            break;
        case Motif::Bird: {
            p.fillRect(r, QColor(200, 230, 190));
            QPainterPath branch;
            branch.moveTo(r.left(), c.y() + 10);
            branch.quadTo(c.x(), c.y() + 6, r.right(), c.y() + 11);
            Stroke(p, branch, QColor(120, 80, 50), 1.6);
            Fill(p, Polygon({c + QPointF(-6, 2), c + QPointF(-14, -2), c + QPointF(-13, 4)}),
                 QColor(40, 80, 150), QColor());  // tail
            Outlined(p, Ellipse(c + QPointF(-1, 2), 8, 5.5), QColor(70, 120, 200), 0.8);
            Outlined(p, Ellipse(c + QPointF(6, -3), 4.5, 4.5), QColor(70, 120, 200), 0.8);
            Fill(p, Ellipse(c + QPointF(1, 5), 5, 2.6), QColor(246, 200, 150), QColor());  // breast
            Fill(p, Ellipse(c + QPointF(-3, 0), 5, 3), QColor(40, 80, 150), QColor());     // wing
            Fill(p, Polygon({c + QPointF(10, -4), c + QPointF(14, -2.5), c + QPointF(10, -1.5)}),
                 QColor(240, 170, 50), QColor());
            Fill(p, Ellipse(c + QPointF(7, -4), 1.1, 1.1), QColor(20, 20, 30), QColor());
            break;
        }
        case Motif::Ship: {
            p.fillRect(r, QColor(176, 214, 244));
            // The water starts 8 below the centre and the hull, painted after it, spans 6 to 11
            // below, so the ship sits in the sea and not on its edge.
            p.fillRect(QRectF(r.left(), c.y() + 8, r.width(), r.bottom() - c.y() - 8),
                       QColor(50, 100, 180));
            Fill(p,
                 Polygon({{c.x() - 12, c.y() + 6},
                          {c.x() + 12, c.y() + 6},
                          {c.x() + 8, c.y() + 11},
                          {c.x() - 9, c.y() + 11}}),
                 QColor(170, 60, 50), QColor());
            Fill(
                p,
                Polygon({{c.x() - 1, c.y() - 14}, {c.x() - 1, c.y() + 4}, {c.x() - 11, c.y() + 4}}),
                QColor(255, 255, 255), QColor(120, 130, 150), 0.8);
            Fill(
                p,
                Polygon({{c.x() + 1, c.y() - 10}, {c.x() + 1, c.y() + 4}, {c.x() + 10, c.y() + 4}}),
                QColor(255, 255, 255), QColor(120, 130, 150), 0.8);
            break;
        }
        case Motif::Butterfly: {
            p.fillRect(r, QColor(236, 214, 244));
            for (double side : {-1.0, 1.0}) {
                Outlined(p, Ellipse(c + QPointF(side * 6, -4), 6, 7), QColor(246, 150, 60), 1);
                Outlined(p, Ellipse(c + QPointF(side * 5, 6), 4.5, 5), QColor(240, 110, 80), 1);
            }
            Fill(p, Rect({c.x() - 1.2, c.y() - 9, 2.4, 18}, 1.2), QColor(60, 40, 40), QColor());
            break;
        }
        case Motif::Lighthouse: {
            p.fillRect(r, QColor(250, 200, 170));
            p.fillRect(QRectF(r.left(), r.bottom() - 8, r.width(), 8), QColor(70, 130, 190));
            // The tower ends at top + 12, the lamp room fills top + 7 to top + 12 and the roof
            // rises from top + 7. They share these heights, so moving one part means moving its
            // neighbours.
            Fill(p,
                 Polygon({{c.x() - 6, r.bottom() - 8},
                          {c.x() - 3.5, r.top() + 12},
                          {c.x() + 3.5, r.top() + 12},
                          {c.x() + 6, r.bottom() - 8}}),
                 QColor(255, 255, 255), QColor(150, 120, 110), 0.8);
            p.fillRect(QRectF(c.x() - 4.5, c.y() - 1, 9, 4), QColor(210, 50, 50));
            p.fillRect(QRectF(c.x() - 3, r.top() + 7, 6, 5), QColor(255, 230, 110));
            Fill(
                p,
                Polygon({{c.x() - 5, r.top() + 7}, {c.x(), r.top() + 2}, {c.x() + 5, r.top() + 7}}),
                QColor(210, 50, 50), QColor());
            QPainterPath beams;
            beams.moveTo(c.x() - 4, r.top() + 9);
            beams.lineTo(r.left(), r.top() + 5);
            beams.moveTo(c.x() + 4, r.top() + 9);
            beams.lineTo(r.right(), r.top() + 5);
            Stroke(p, beams, QColor(255, 240, 170), 1.6);
            break;
        }
    }
}

void Stamp(QPainter& p, QPointF centre, double angle, Motif motif, const QColor& frame) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-kStampWidth / 2, -kStampHeight / 2, kStampWidth, kStampHeight);
    Fill(p, Perforated(r.translated(1.5, 2)), QColor(180, 190, 180), QColor());  // its shadow
    Fill(p, Perforated(r), QColor(255, 255, 255), QColor(190, 190, 196), 0.7);
    const QRectF inner = r.adjusted(4, 4, -4, -10);
    // The picture is 30 by 32 and the frame 33 by 41, which leaves 2.5 of white paper all round,
    // more than the 1.6 the holes reach in. The extra depth below the picture holds the value bar.
    p.fillRect(inner.adjusted(-1.5, -1.5, 1.5, 7.5), frame);
    p.save();
    // Intersecting keeps a clip that is already set. Under the magnifying glass that is the lens
    // circle, and replacing it would let the enlarged picture spill over the page. The inner
    // restore lifts this clip again, or the value bar below the picture would be cut away.
    p.setClipRect(inner, Qt::IntersectClip);
    StampPicture(p, inner, motif);
    p.restore();
    // Where a stamp prints its value: a small bar in the colour of its frame.
    p.fillRect(QRectF(inner.left() + 2, inner.bottom() + 2, 10, 3), QColor(255, 255, 255));
    p.restore();
}

void Album(QPainter& p) {
    p.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), kBackdrop);
    Fill(p, Rect({10, 8, 146, 196}, 3), QColor(176, 196, 186), QColor());
    Fill(p, Rect({6, 4, 146, 196}, 3), kPage, QColor(190, 184, 160), 1);
    QPainterPath rules;
    // Draws rules at 64, 122 and 180. The rows of stamps are 58 apart as well: one centred at 36
    // and 46 high ends at 59 before tilting, 5 above its rule.
    for (double y = 64; y < 200; y += 58) {
        rules.moveTo(14, y);
        rules.lineTo(146, y);
    }
    Stroke(p, rules, QColor(216, 208, 180), 1);
    struct Placed {
        QPointF at;
        double angle;
        Motif motif;
        QColor frame;
    };
    // The outer braces are the std::array, the inner ones the plain array inside it. Keep the 7
    // equal to the number of entries: a spare element would be zeroed and drawn as a mountain
    // stamp at (0, 0).
    const std::array<Placed, 7> stamps = {{
        {{34, 36}, -4, Motif::Mountain, QColor(200, 60, 60)},
        {{82, 34}, 3, Motif::Flower, QColor(60, 140, 90)},
        {{130, 38}, -2, Motif::Lighthouse, QColor(40, 120, 150)},
        {{36, 94}, 2, Motif::Ship, QColor(200, 140, 40)},
        {{84, 96}, -3, Motif::Butterfly, QColor(140, 70, 160)},
        {{34, 152}, -2, Motif::Flower, QColor(170, 80, 140)},
        {kNewest, kNewestAngle, Motif::Bird, QColor(70, 90, 170)},
    }};
    for (const Placed& s : stamps) {
        Stamp(p, s.at, s.angle, s.motif, s.frame);
    }
}

// The glass lies over the newest stamp and shows it enlarged.
void Magnifier(QPainter& p) {
    const QPointF lens(94, 150);
    constexpr double kRadius = 19;
    constexpr double kZoom = 1.45;
    p.save();
    p.translate(lens);
    p.rotate(40);
    // The handle starts 1 inside the lens radius, so the rim painted later covers its end. Turning
    // by 40 degrees points it down to the right.
    Outlined(p, Rect({kRadius - 1, -4, 32, 8}, 3), QColor(120, 70, 50), 1.2);
    p.restore();
    p.save();
    // The clip is set before the zoom, so the lens keeps its radius of 19 while its contents grow.
    // The page colour then hides the stamp of normal size underneath.
    p.setClipPath(Ellipse(lens, kRadius, kRadius));
    p.fillRect(QRectF(lens.x() - kRadius, lens.y() - kRadius, 2 * kRadius, 2 * kRadius), kPage);
    // Read from the last call to the first: move the lens centre to the origin, enlarge, move
    // back. The centre of the lens therefore stays put, while the stamp's centre at (86, 156)
    // lands on (82.4, 158.7).
    p.translate(lens);
    p.scale(kZoom, kZoom);
    p.translate(-lens);
    // Motif and frame colour repeat the last entry in Album; change them in both places, or the
    // glass shows a different stamp from the one below it.
    Stamp(p, kNewest, kNewestAngle, Motif::Bird, QColor(70, 90, 170));
    p.restore();
    // The rim comes after the restore, since the lens clip would cut off its outer half. The
    // narrow light ring over the wide dark one leaves 0.9 of dark on either side.
    Fill(p, Ellipse(lens, kRadius, kRadius), Qt::NoBrush, QColor(80, 84, 96), 3.4);
    Fill(p, Ellipse(lens, kRadius, kRadius), Qt::NoBrush, QColor(190, 196, 210), 1.6);
    QPainterPath glint;
    glint.moveTo(lens + QPointF(-11, -4));
    glint.quadTo(lens + QPointF(-10, -11), lens + QPointF(-3, -12));
    Stroke(p, glint, QColor(255, 255, 255), 2.4);
}

void Stave(QPainter& p) {
    // Five lines swinging across behind her, with the song's notes on them.
    const QColor line(120, 140, 170);
    auto y_at = [](double x, int i) { return 22 + i * 5 + 8 * std::sin((x - 160) / 46); };
    QPainterPath staff;
    for (int i = 0; i < 5; ++i) {
        staff.moveTo(160, y_at(160, i));
        for (double x = 164; x <= kPictureWidth; x += 4) {
            staff.lineTo(x, y_at(x, i));
        }
    }
    Stroke(p, staff, line, 0.9);
    const QColor ink(60, 70, 110);
    Note(p, {176, y_at(176, 3)}, 4, ink, false);
    Note(p, {262, y_at(262, 2)}, 4, ink, true);
    Note(p, {284, y_at(284, 4)}, 4, ink, false);
}

}  // namespace

QImage DrawKazue() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Album(p);
    Stave(p);

    Look look;
    look.skin = QColor(255, 230, 218);
    look.hair = QColor(146, 164, 212);
    look.eyes = QColor(48, 126, 150);
    look.style = HairStyle::Bob;
    look.bangs = Bangs::Parted;
    look.outfit = Outfit::Sailor;
    look.outfit_main = QColor(250, 250, 250);
    look.outfit_trim = QColor(132, 40, 64);
    look.neckwear = QColor(244, 130, 160);
    look.mouth = Mouth::Open;
    look.piece = HairPiece::Hairband;
    look.piece_colour = QColor(200, 60, 90);
    look.glasses = true;
    DrawPortrait(p, look, {214, 86, 1.0, 3});
    // Notes rising from her song.
    Note(p, {268, 110}, 5, QColor(200, 60, 90), false);
    Note(p, {272, 150}, 4.5, QColor(60, 70, 110), true);
    Magnifier(p);
    return image;
}

}  // namespace art
