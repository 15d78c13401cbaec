// Kaede: autumn in the club room. Her calligraphy hangs on the wall (the character for
// "eternity", the one every brush stroke is practised on), maple leaves drift past, and her
// ink stone, brush and the club's books lie on the desk.

#include <array>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

const QColor kWall(244, 230, 204);
const QColor kInk(34, 30, 36);
const QColor kDesk(118, 74, 48);
// DrawKaede fills the wall down to this height and Desk fills from here to the bottom, so sharing
// the constant leaves no gap between them.
constexpr double kDeskY = 172;

void Branch(QPainter& p) {
    QPainterPath branch;
    branch.moveTo(kPictureWidth, 8);
    branch.quadTo(262, 14, 236, 6);
    // The second moveTo starts a separate twig, so one stroke call paints both without a line
    // joining them.
    branch.moveTo(270, 12);
    branch.quadTo(262, 26, 268, 40);
    Stroke(p, branch, QColor(96, 60, 40), 3);
    const std::array<QPointF, 5> at = {QPointF(244, 14), QPointF(262, 30), QPointF(284, 22),
                                       QPointF(268, 46), QPointF(226, 8)};
    const std::array<QColor, 5> colours = {QColor(214, 52, 40), QColor(236, 120, 40),
                                           QColor(200, 40, 46), QColor(244, 170, 50),
                                           QColor(230, 84, 40)};
    for (std::size_t i = 0; i < at.size(); ++i) {
        // The cast to double must come before the subtraction. i is unsigned, so for i = 0 the
        // expression i * 40 - 60 would wrap to a huge number instead of giving -60. The angles run
        // from -60 to 100.
        Outlined(p, MapleLeaf(at[i], 10, static_cast<double>(i) * 40 - 60), colours[i], 1);
    }
}

void FallingLeaves(QPainter& p) {
    struct Drift {
        QPointF at;
        double size;
        double angle;
        QColor colour;
    };
    // The outer braces belong to std::array and the inner ones to the array it holds. Values fill
    // the fields of Drift by position, so the order of the fields matters.
    const std::array<Drift, 7> leaves = {{
        {{118, 24}, 8, 20, QColor(226, 70, 42)},
        {{136, 92}, 7, -35, QColor(244, 166, 48)},
        {{112, 140}, 9, 60, QColor(210, 48, 44)},
        {{150, 56}, 6, 110, QColor(238, 120, 40)},
        {{288, 120}, 8, -20, QColor(226, 70, 42)},
        {{16, 164}, 7, 35, QColor(244, 166, 48)},
        {{286, 76}, 6, 80, QColor(238, 120, 40)},
    }};
    for (const Drift& d : leaves) {
        Outlined(p, MapleLeaf(d.at, d.size, d.angle), d.colour, 1);
    }
}

// A brush stroke: the path traced with a round brush, and a heavier press where it starts.
void Brush(QPainter& p, const QPainterPath& path, double width) {
    Stroke(p, path, kInk, width);
    // Takes the first point of the path, so a stroke must be built in the direction it is written
    // or the press lands at the wrong end. At width 7 the press is 10.5 wide and 8.4 high.
    const QPointF start = path.pointAtPercent(0);
    Fill(p, Ellipse(start, width * 0.75, width * 0.6), kInk, QColor());
}

// The character for "eternity", in a 100 x 100 box.
void Eternity(QPainter& p) {
    QPainterPath dot;
    dot.moveTo(46, 6);
    dot.quadTo(58, 10, 56, 20);
    dot.quadTo(50, 18, 46, 6);
    dot.closeSubpath();
    Fill(p, dot, kInk, kInk, 2);

    QPainterPath hook;
    hook.moveTo(34, 30);
    hook.lineTo(53, 27);
    hook.lineTo(53, 88);
    // The hook: at the foot of the upright the brush flicks to the left and slightly up.
    hook.quadTo(50, 92, 43, 84);
    Brush(p, hook, 7);

    QPainterPath left;
    left.moveTo(22, 46);
    left.lineTo(40, 43);
    left.quadTo(30, 66, 12, 78);
    Brush(p, left, 6.5);

    QPainterPath fall;
    fall.moveTo(80, 36);
    fall.quadTo(70, 48, 58, 53);
    Brush(p, fall, 6);

    QPainterPath sweep;
    sweep.moveTo(58, 52);
    sweep.quadTo(70, 72, 86, 84);
    // Uses Stroke and not Brush, since this stroke begins thin where it meets the one before and
    // carries its weight at the end.
    Stroke(p, sweep, kInk, 6);
    // The sweep ends in the broad, flattened foot that a pressed brush leaves.
    QPainterPath foot;
    foot.moveTo(78, 78);
    foot.quadTo(90, 82, 97, 88);
    foot.quadTo(88, 90, 80, 88);
    foot.closeSubpath();
    Fill(p, foot, kInk, kInk, 1.5);
}

// Layers go from the mount to the cloth to the paper, then the character and the seal. The rods
// come after the mount so that they cover its top and bottom edges.
void Scroll(QPainter& p) {
    const QRectF mount(22, 12, 74, 140);
    Outlined(p, Rect(mount), QColor(150, 126, 78), 1.2);
    // The cloth runs from y 32 to 128 and the paper from 34 to 126, leaving a 2 unit strip above
    // and below it.
    p.fillRect(mount.adjusted(0, 20, 0, -24), QColor(120, 98, 60));
    const QRectF paper(30, 34, 58, 92);
    Fill(p, Rect(paper), QColor(252, 248, 238), QColor(200, 190, 170), 1);
    p.save();
    p.translate(paper.left() + 2, paper.top() + 10);
    // Turns the 100 unit box into 54 by 60, so the character takes up x 32 to 86 and y 44 to 104.
    // That leaves 2 units of paper on both sides and room for the seal at 112.
    p.scale(0.54, 0.6);
    Eternity(p);
    p.restore();
    // The artist's red seal under the character.
    Fill(p, Rect({74, 112, 8, 8}, 1), QColor(200, 40, 40), QColor(150, 20, 20), 0.8);
    Outlined(p, Rect({16, 6, 86, 7}, 3), QColor(90, 58, 36), 1.2);
    Outlined(p, Rect({18, 150, 82, 7}, 3), QColor(90, 58, 36), 1.2);
    QPainterPath cord;
    cord.moveTo(30, 6);
    // The cord's peak lies above the picture, so its nail is out of sight.
    cord.lineTo(59, -4);
    cord.lineTo(88, 6);
    Stroke(p, cord, QColor(120, 80, 50), 1.2);
}

// Everything here rests on the desk fill, which comes first. The brush has its own transform,
// restored before the books so that they stay level.
void Desk(QPainter& p) {
    p.fillRect(QRectF(0, kDeskY, kPictureWidth, kPictureHeight - kDeskY), kDesk);
    p.fillRect(QRectF(0, kDeskY, kPictureWidth, 4), kDesk.lighter(125));

    // Ink stone with its well of ink.
    Outlined(p, Rect({14, 178, 50, 18}, 5), QColor(70, 70, 78), 1.2);
    Fill(p, Rect({19, 182, 30, 10}, 3), QColor(46, 46, 54), QColor());
    Fill(p, Ellipse({56, 187}, 5, 5), kInk, QColor());

    // The brush on its rest.
    p.save();
    p.translate(90, 184);
    p.rotate(-8);
    Outlined(p, Rect({-4, -2, 44, 5}, 2), QColor(200, 160, 90), 1);
    Outlined(p, Rect({40, -2.5, 5, 6}), QColor(60, 50, 40), 1);
    QPainterPath tip;
    // The bristles taper to the left from the handle's end at -4 to a point at -20.
    tip.moveTo(-4, -2);
    tip.quadTo(-12, 0.5, -20, 0.5);
    tip.quadTo(-12, 1, -4, 3);
    tip.closeSubpath();
    Fill(p, tip, kInk, QColor());
    p.restore();

    // The club's books.
    const std::array<QColor, 3> covers = {QColor(40, 60, 110), QColor(150, 40, 50),
                                          QColor(60, 110, 70)};
    for (int i = 0; i < 3; ++i) {
        // Books are 9 units thick and stacked upwards at y 184, 175 and 166, so they touch without
        // overlapping. The middle one is pushed 4 units to the right to make the pile look casual.
        const double y = 184 - i * 9;
        const double x = 132 + (i == 1 ? 4 : 0);
        Outlined(p, Rect({x, y, 50, 9}, 1.5), covers[static_cast<std::size_t>(i)], 1);
        p.fillRect(QRectF(x + 46, y + 1.5, 3, 6), QColor(246, 240, 220));
        p.fillRect(QRectF(x + 6, y + 3, 12, 2), QColor(230, 200, 110));
    }
}

}  // namespace

QImage DrawKaede() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    p.fillRect(QRectF(0, 0, kPictureWidth, kDeskY), kWall);
    Branch(p);
    Scroll(p);
    FallingLeaves(p);

    Look look;
    look.skin = QColor(255, 230, 214);
    look.hair = QColor(156, 54, 42);
    look.eyes = QColor(176, 104, 44);
    look.style = HairStyle::Braid;
    look.bangs = Bangs::Swept;
    look.outfit = Outfit::Blazer;
    look.outfit_main = QColor(58, 98, 80);
    look.outfit_trim = QColor(46, 80, 64);
    look.neckwear = QColor(196, 86, 42);
    look.mouth = Mouth::Smile;
    look.piece = HairPiece::LeafClip;
    look.piece_colour = QColor(236, 110, 36);
    DrawPortrait(p, look, {210, 84, 1.0, 2});
    // Comes last so that the desk covers whatever part of the portrait reaches below its edge,
    // which seats her behind it. The leaves were painted before the portrait and drift behind her.
    Desk(p);
    return image;
}

}  // namespace art
