// Ena: on stage in the spotlight. A top hat throws out sparkles, a fan of cards waits for the
// trick, and the broadcasting club's microphone stands ready with its on-air lamp lit.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// The curtain ends and the boards begin at this height; the microphone's stand and base are placed
// from it as well, so moving it moves them together.
constexpr double kFloorY = 178;
const QColor kGold(240, 196, 80);

void Stage(QPainter& p) {
    // The curtain: folds as a repeating shade across its width.
    QLinearGradient folds(0, 0, 26, 0);
    // One fold is 26 units wide and starts and ends in the same dark red, so the repeats join
    // without a jump: x = 39 is again the bright middle. Without the repeat, everything right of
    // 26 would be flat dark red.
    folds.setSpread(QGradient::RepeatSpread);
    folds.setColorAt(0, QColor(110, 16, 30));
    folds.setColorAt(0.5, QColor(196, 36, 52));
    folds.setColorAt(1, QColor(110, 16, 30));
    p.fillRect(QRectF(0, 0, kPictureWidth, kFloorY), folds);
    QRadialGradient spot(QPointF(160, 96), 110);
    spot.setColorAt(0, QColor(255, 236, 180, 170));
    spot.setColorAt(0.6, QColor(255, 220, 150, 60));
    spot.setColorAt(1, QColor(255, 220, 150, 0));
    // The light fades to zero alpha at radius 110, but the fill stops at the floor, so the boards
    // stay unlit. The valance is painted later and stays unlit too.
    p.fillRect(QRectF(0, 0, kPictureWidth, kFloorY), spot);

    // The valance with its scalloped, gold-fringed edge.
    QPainterPath valance;
    valance.moveTo(0, 0);
    valance.lineTo(kPictureWidth, 0);
    valance.lineTo(kPictureWidth, 16);
    // Runs from right to left because the path has just come down the right side. The first
    // scallop goes from x = 300 to 270 and the last ends at 0, ready to be closed up the left
    // side. With its control at 30, a scallop dips to 23.
    for (int i = 10; i > 0; --i) {
        const double x = i * 30;
        valance.quadTo(x - 15, 30, x - 30, 16);
    }
    valance.closeSubpath();
    QLinearGradient cloth(0, 0, 0, 30);
    cloth.setColorAt(0, QColor(150, 20, 40));
    cloth.setColorAt(1, QColor(100, 10, 26));
    Fill(p, valance, cloth, kGold, 2.2);

    QLinearGradient boards(0, kFloorY, 0, kPictureHeight);
    boards.setColorAt(0, QColor(140, 90, 54));
    boards.setColorAt(1, QColor(90, 56, 34));
    p.fillRect(QRectF(0, kFloorY, kPictureWidth, kPictureHeight - kFloorY), boards);
    p.fillRect(QRectF(0, kFloorY, kPictureWidth, 2), QColor(60, 36, 20));
}

// Sparkles are placed in picture coordinates before the hat's transform is set, and the hat then
// covers any that reach behind it. The hat and the wand each have their own save and restore, so
// the wand's angle doesn't add to the hat's.
void TopHat(QPainter& p) {
    // Sparkles burst from the open hat.
    const std::array<QPointF, 6> burst = {QPointF(38, 84), QPointF(60, 66), QPointF(84, 86),
                                          QPointF(44, 44), QPointF(80, 44), QPointF(20, 62)};
    // Paired with burst by index, so both arrays must keep the same length; the loop takes its
    // bound from burst alone.
    const std::array<double, 6> sizes = {8, 12, 7, 6, 8, 5};
    for (std::size_t i = 0; i < burst.size(); ++i) {
        Sparkle(p, burst[i], sizes[i], QColor(255, 244, 170));
        // A white core at 45 percent of the size over the yellow star makes it look hot in the
        // middle: 12 gives 5.4.
        Sparkle(p, burst[i], sizes[i] * 0.45, QColor(255, 255, 255));
    }
    p.save();
    p.translate(56, 112);
    p.rotate(-10);
    QLinearGradient felt(-20, 0, 20, 0);
    felt.setColorAt(0, QColor(70, 66, 84));
    felt.setColorAt(0.4, QColor(40, 38, 50));
    felt.setColorAt(1, QColor(20, 18, 26));
    // Upside down, as a magician holds it: the crown below, the brim round the opening.
    QPainterPath crown;
    crown.moveTo(-19, 0);
    crown.lineTo(-16, 40);
    crown.quadTo(0, 46, 16, 40);
    crown.lineTo(19, 0);
    crown.closeSubpath();
    Fill(p, crown, felt, QColor(10, 10, 14), 1.2);
    QPainterPath band;
    // The band follows the crown's taper. At y = 6 the crown's side is at 18.55 and at y = 14 at
    // 17.95, so 18.4 and 17.8 keep the band just inside the outline.
    band.moveTo(-18.4, 6);
    band.quadTo(0, 11, 18.4, 6);
    band.lineTo(17.8, 14);
    band.quadTo(0, 19, -17.8, 14);
    band.closeSubpath();
    Fill(p, band, QColor(200, 40, 60), QColor(120, 20, 30), 1);
    // The brim goes over the top of the crown, and the dark opening, as wide as the crown there,
    // goes over the brim. That leaves 11 units of brim at either side.
    Fill(p, Ellipse({0, 0}, 30, 8), felt, QColor(10, 10, 14), 1.2);
    Fill(p, Ellipse({0, -0.5}, 19, 5), QColor(14, 12, 20), QColor());
    p.restore();

    // The wand, white tips on a black rod.
    p.save();
    p.translate(92, 132);
    p.rotate(-40);
    Fill(p, Rect({-26, -2.2, 52, 4.4}, 1.5), QColor(30, 28, 36), QColor(10, 10, 14), 1);
    // The tips are painted over the finished rod. They are 8 units long and end flush with it, the
    // right one running from 18 to 26.
    p.fillRect(QRectF(-26, -2.2, 8, 4.4), QColor(250, 250, 250));
    p.fillRect(QRectF(18, -2.2, 8, 4.4), QColor(250, 250, 250));
    p.restore();
}

// Adds a closed outline to path and leaves the painting to the caller. c is the notch between the
// lobes, not the middle: the point lies s below it.
void Heart(QPainterPath& path, QPointF c, double s) {
    path.moveTo(c + QPointF(0, s));
    path.cubicTo(c + QPointF(-s * 1.4, -s * 0.1), c + QPointF(-s * 0.6, -s * 1.2), c);
    path.cubicTo(c + QPointF(s * 0.6, -s * 1.2), c + QPointF(s * 1.4, -s * 0.1), c + QPointF(0, s));
    path.closeSubpath();
}

// The blade's tip lies s above c and the foot ends 1.1 s below it. With s = 5 and c.y = -42, as
// Cards passes them, that is -47 to -36.5.
void Spade(QPainterPath& path, QPointF c, double s) {
    path.moveTo(c + QPointF(0, -s));
    path.cubicTo(c + QPointF(s * 1.4, s * 0.1), c + QPointF(s * 0.6, s * 1.2),
                 c + QPointF(0, s * 0.4));
    path.cubicTo(c + QPointF(-s * 0.6, s * 1.2), c + QPointF(-s * 1.4, s * 0.1),
                 c + QPointF(0, -s));
    path.closeSubpath();
    path.moveTo(c + QPointF(0, s * 0.2));
    path.lineTo(c + QPointF(s * 0.4, s * 1.1));
    path.lineTo(c + QPointF(-s * 0.4, s * 1.1));
    path.closeSubpath();
}

// The cards turn about one pivot, and their near edge lies 14 units from it, so they spread like a
// held hand. Later cards cover the right side of earlier ones.
void Cards(QPainter& p) {
    const QPointF pivot(46, 196);
    const std::array<double, 4> angles = {-36, -12, 12, 36};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(angles[i]);
        Fill(p, Rect({-13, -52, 26, 38}, 3), QColor(255, 255, 255), QColor(120, 110, 110), 1);
        QPainterPath suit;
        const bool red = i % 2 == 0;
        if (red) {
            // The suit sits left of the card's centre because at this height the next card covers
            // everything from about x = 5 on.
            Heart(suit, {-4, -41}, 5);
        } else {
            Spade(suit, {-4, -42}, 5);
        }
        Fill(p, suit, red ? QColor(220, 40, 50) : QColor(30, 30, 36), QColor());
        p.restore();
    }
}

// Built from the back forwards: stand, base, yoke, then the capsule over the yoke. Apart from the
// lamp, positions hang from head and kFloorY.
void Microphone(QPainter& p) {
    const QPointF head(262, 92);
    QPainterPath stand;
    stand.moveTo(head.x(), head.y() + 24);
    stand.lineTo(head.x(), kFloorY + 10);
    Stroke(p, stand, QColor(60, 60, 66), 4);
    Stroke(p, stand, QColor(150, 154, 162), 2);
    Fill(p, Ellipse({head.x(), kFloorY + 11}, 20, 4), QColor(60, 60, 66), QColor(30, 30, 34), 1);
    QPainterPath yoke;
    yoke.moveTo(head.x() - 15, head.y());
    yoke.quadTo(head.x() - 16, head.y() + 26, head.x(), head.y() + 26);
    yoke.quadTo(head.x() + 16, head.y() + 26, head.x() + 15, head.y());
    Stroke(p, yoke, QColor(120, 124, 132), 2.4);
    QLinearGradient chrome(head.x() - 12, 0, head.x() + 12, 0);
    chrome.setColorAt(0, QColor(120, 124, 134));
    chrome.setColorAt(0.35, QColor(240, 242, 246));
    chrome.setColorAt(1, QColor(90, 94, 104));
    // The corner radius of 12 is half the width, which rounds the ends completely.
    Fill(p, Rect({head.x() - 12, head.y() - 26, 24, 46}, 12), chrome, QColor(60, 60, 70), 1.2);
    QPainterPath grille;
    for (double y = head.y() - 18; y < head.y() + 16; y += 4) {
        grille.moveTo(head.x() - 10, y);
        grille.lineTo(head.x() + 10, y);
    }
    p.save();
    // The clip is one unit inside the body, so the grille stays off its outline and is trimmed by
    // the rounded end: at y = 106 only about 9.2 of the 10 units on either side fit. The restore
    // below is needed, or the lamp would be clipped away.
    p.setClipPath(Rect({head.x() - 11, head.y() - 25, 22, 44}, 11));
    Stroke(p, grille, QColor(100, 104, 114, 160), 1);
    p.restore();

    // The on-air lamp: lit red behind its glass.
    const QRectF lamp(240, 34, 44, 16);
    Fill(p, Rect(lamp.adjusted(-3, -3, 3, 3), 4), QColor(40, 36, 40), QColor(20, 18, 20), 1);
    QRadialGradient glow(lamp.center(), 30);
    glow.setColorAt(0, QColor(255, 120, 110));
    glow.setColorAt(1, QColor(210, 30, 40));
    Fill(p, Rect(lamp, 2), glow, QColor());
    QRadialGradient halo(lamp.center(), 40);
    halo.setColorAt(0, QColor(255, 80, 80, 90));
    halo.setColorAt(1, QColor(255, 80, 80, 0));
    // The halo is painted after the microphone and reaches down to y = 70, so the top of the
    // capsule, at 66, picks up a red tint.
    p.fillRect(lamp.adjusted(-30, -20, 30, 20), halo);
    Fill(p, Rect({247, 40, 30, 4}, 2), QColor(255, 210, 200), QColor());
}

}  // namespace

// The microphone goes behind the portrait; the hat and the cards go in front. Cards must follow
// TopHat because the upper ends of the cards overlap the bottom of the crown.
QImage DrawEna() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Stage(p);
    Microphone(p);

    Look look;
    look.skin = QColor(255, 230, 216);
    look.hair = QColor(166, 108, 204);
    look.eyes = QColor(146, 58, 176);
    look.style = HairStyle::TwinTails;
    look.bangs = Bangs::Parted;
    look.outfit = Outfit::Blazer;
    look.outfit_main = QColor(42, 50, 96);
    look.outfit_trim = QColor(32, 38, 76);
    look.neckwear = QColor(214, 40, 62);
    look.mouth = Mouth::Open;
    look.piece_colour = QColor(250, 206, 70);
    look.gradients = true;
    // look.piece is not set here and keeps the default that Look gives it.
    DrawPortrait(p, look, {168, 84, 1.0, 4});
    TopHat(p);
    Cards(p);
    return image;
}

}  // namespace art
