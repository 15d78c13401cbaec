// Haruna: a tea room with paper screens and tatami, the pot she cooks in steaming on its
// stove, a bowl of whisked green tea and a plate of sweets she made.

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

const QColor kPaper(246, 238, 214);
const QColor kLattice(150, 108, 70);
const QColor kTatami(206, 204, 146);
// The unnamed namespace keeps this name local, so it can differ from the floor height of another
// scene. Wall, bars and posts end here and the mats begin.
constexpr double kFloorY = 160;

// Later fills tidy up earlier strokes: the beam covers the tops of the bars, the heavy posts cover
// every third thin bar, and the mats' borders cover the weave.
void Room(QPainter& p) {
    p.fillRect(QRectF(0, 0, kPictureWidth, kFloorY), kPaper);
    // The screens' lattice: thin bars, a heavier frame every third panel.
    QPainterPath bars;
    for (double x = 0; x <= kPictureWidth; x += 25) {
        bars.moveTo(x, 14);
        bars.lineTo(x, kFloorY);
    }
    // Gives bars at 14, 43, 72, 101, 130 and 159. The last one is 2 units thick and so ends
    // exactly on the floor line.
    for (double y = 14; y <= kFloorY; y += 29) {
        bars.moveTo(0, y);
        bars.lineTo(kPictureWidth, y);
    }
    Stroke(p, bars, kLattice, 2);
    p.fillRect(QRectF(0, 0, kPictureWidth, 14), QColor(120, 84, 52));
    p.fillRect(QRectF(0, 14, kPictureWidth, 3), QColor(96, 66, 40));
    for (double x = 0; x <= kPictureWidth; x += 75) {
        // Subtracting 2.5 centres the 5 unit post on its bar: the post at x = 75 lies over the
        // fourth thin bar, 3 times 25.
        p.fillRect(QRectF(x - 2.5, 14, 5, kFloorY - 14), QColor(120, 84, 52));
    }

    p.fillRect(QRectF(0, kFloorY, kPictureWidth, kPictureHeight - kFloorY), kTatami);
    QPainterPath weave;
    // Starts 6 units down so that the first line clears the 4 unit border along the wall.
    for (double y = kFloorY + 6; y < kPictureHeight; y += 6) {
        weave.moveTo(0, y);
        weave.lineTo(kPictureWidth, y);
    }
    Stroke(p, weave, QColor(190, 188, 130), 1);
    p.fillRect(QRectF(0, kFloorY, kPictureWidth, 4), QColor(70, 90, 60));
    // This strip splits the floor into two mats, and has to come after the weave, whose lines run
    // across the full width.
    p.fillRect(QRectF(150, kFloorY, 4, kPictureHeight - kFloorY), QColor(70, 90, 60));
}

// A camellia in the alcove: the one flower a tea room allows itself.
void Camellia(QPainter& p) {
    // The whole arrangement is measured from the flower's centre, so changing this point moves
    // stem, leaf and vase with it. The bloom is painted over the stem's upper end, and the stem's
    // foot meets the rim of the vase.
    const QPointF at(266, 52);
    QPainterPath stem;
    stem.moveTo(at.x() - 4, at.y() + 30);
    stem.quadTo(at.x() - 10, at.y() + 10, at.x(), at.y());
    Stroke(p, stem, QColor(70, 110, 60), 2);
    QPainterPath leaf;
    leaf.moveTo(at.x() - 6, at.y() + 16);
    leaf.quadTo(at.x() - 20, at.y() + 8, at.x() - 24, at.y() + 18);
    leaf.quadTo(at.x() - 14, at.y() + 24, at.x() - 6, at.y() + 16);
    leaf.closeSubpath();
    Outlined(p, leaf, QColor(70, 130, 70), 1);
    Flower(p, at, 13, 5, QColor(210, 40, 60), QColor(250, 210, 70));
    QPainterPath vase;
    vase.moveTo(at.x() - 9, at.y() + 30);
    vase.lineTo(at.x() + 3, at.y() + 30);
    vase.lineTo(at.x() + 5, at.y() + 60);
    vase.quadTo(at.x() - 3, at.y() + 64, at.x() - 11, at.y() + 60);
    vase.closeSubpath();
    Outlined(p, vase, QColor(120, 150, 170), 1.2);
}

// Stacked from the bottom up: stove, embers, pot, handles, lid, knob, steam. The pot's belly ends
// 4 units below the stove's top edge and is painted over it, so the pot sits in the stove rather
// than balancing on it.
void Pot(QPainter& p) {
    const QPointF at(232, 138);
    // The stove: a small round brazier.
    Outlined(p, Rect({at.x() - 30, at.y() + 4, 60, 22}, 4), QColor(110, 70, 50), 1.4);
    p.fillRect(QRectF(at.x() - 18, at.y() + 10, 36, 8), QColor(230, 100, 50));
    // A smaller yellow patch inside the orange one makes the fire look hotter at its centre. Both
    // start below the pot's lowest point, so the pot doesn't hide them.
    p.fillRect(QRectF(at.x() - 12, at.y() + 12, 24, 4), QColor(250, 190, 70));
    const QColor iron(72, 74, 80);
    QPainterPath body;
    body.moveTo(at.x() - 36, at.y() - 18);
    body.lineTo(at.x() + 36, at.y() - 18);
    body.cubicTo(at.x() + 38, at.y() + 2, at.x() + 20, at.y() + 8, at.x(), at.y() + 8);
    body.cubicTo(at.x() - 20, at.y() + 8, at.x() - 38, at.y() + 2, at.x() - 36, at.y() - 18);
    body.closeSubpath();
    Outlined(p, body, iron, 1.4);
    // The handles reach 2 units past the rim's corners, from -46 to -34 against a corner at -36,
    // so no gap shows between handle and pot.
    Fill(p, Rect({at.x() - 46, at.y() - 18, 12, 5}, 2), iron, LineOf(iron), 1);
    Fill(p, Rect({at.x() + 34, at.y() - 18, 12, 5}, 2), iron, LineOf(iron), 1);
    QPainterPath lid;
    lid.moveTo(at.x() - 34, at.y() - 18);
    // The curve rises halfway to its control point, which puts the top of the lid at at.y() - 28,
    // or 110. The knob, centred at -30 and 3.5 high either way, therefore straddles that edge.
    lid.quadTo(at.x(), at.y() - 38, at.x() + 34, at.y() - 18);
    lid.closeSubpath();
    Outlined(p, lid, QColor(140, 90, 60), 1.4);
    Outlined(p, Ellipse({at.x(), at.y() - 30}, 6, 3.5), QColor(96, 60, 40), 1);
    const QColor steam(255, 255, 255);
    // The three plumes start above the knob's top at -33.5 and have different heights, so they
    // don't look like copies of each other.
    Steam(p, {at.x() - 14, at.y() - 40}, 34, steam);
    Steam(p, {at.x() + 6, at.y() - 42}, 42, steam);
    Steam(p, {at.x() + 24, at.y() - 36}, 28, steam);
}

// The bowl's side view comes first, then the glaze over it, and last the tea as a flat ellipse on
// the rim. That ellipse is as wide as the bowl and hides the straight upper edges of the other
// two.
void TeaBowl(QPainter& p) {
    const QPointF at(178, 178);
    Outlined(p, Ellipse({at.x(), at.y() + 14}, 30, 5), QColor(170, 140, 110), 1);  // saucer shadow
    QPainterPath bowl;
    bowl.moveTo(at.x() - 26, at.y() - 10);
    bowl.cubicTo(at.x() - 26, at.y() + 12, at.x() - 14, at.y() + 16, at.x(), at.y() + 16);
    bowl.cubicTo(at.x() + 14, at.y() + 16, at.x() + 26, at.y() + 12, at.x() + 26, at.y() - 10);
    bowl.closeSubpath();
    Outlined(p, bowl, QColor(120, 56, 44), 1.4);
    // The glaze runs down from the rim in a lighter band.
    QPainterPath glaze;
    glaze.moveTo(at.x() - 26, at.y() - 10);
    glaze.lineTo(at.x() + 26, at.y() - 10);
    glaze.cubicTo(at.x() + 26, at.y() - 2, at.x() + 20, at.y() + 2, at.x() + 12, at.y() - 1);
    // The two curves swing below and back up on the way left, which gives the glaze its uneven,
    // running edge.
    glaze.quadTo(at.x() + 4, at.y() + 4, at.x() - 6, at.y());
    glaze.quadTo(at.x() - 18, at.y() + 4, at.x() - 26, at.y() - 4);
    glaze.closeSubpath();
    Fill(p, glaze, QColor(164, 84, 60), QColor());
    Outlined(p, Ellipse({at.x(), at.y() - 10}, 26, 6), QColor(96, 150, 60), 1.2);
    // A lighter patch, 2 units right of centre, stands for the froth on the tea.
    Fill(p, Ellipse({at.x() + 2, at.y() - 10}, 16, 3.5), QColor(150, 196, 90), QColor());

    // The whisk stands beside it, tines down, small beside the bowl as a real one is.
    const QPointF whisk(216, 194);
    Fill(p, Ellipse({whisk.x(), whisk.y()}, 9, 2), QColor(176, 172, 120), QColor());
    QPainterPath tines;
    tines.moveTo(whisk.x() - 7, whisk.y());
    tines.quadTo(whisk.x() - 8, whisk.y() - 9, whisk.x() - 2.5, whisk.y() - 14);
    tines.lineTo(whisk.x() + 2.5, whisk.y() - 14);
    tines.quadTo(whisk.x() + 8, whisk.y() - 9, whisk.x() + 7, whisk.y());
    tines.closeSubpath();
    Outlined(p, tines, QColor(226, 204, 150), 1);
    QPainterPath lines;
    for (int i = -2; i <= 2; ++i) {
        // The lines fan out downwards: for i = 2 the offset is 4.8 at the foot but only 1.6 at the
        // top, matching the shape of the tines.
        lines.moveTo(whisk.x() + i * 2.4, whisk.y() - 1);
        lines.lineTo(whisk.x() + i * 0.8, whisk.y() - 13);
    }
    Stroke(p, lines, QColor(180, 150, 100), 0.8);
    // The handle overlaps the top of the tines by one unit and is painted last to hide the join.
    Outlined(p, Rect({whisk.x() - 3, whisk.y() - 27, 6, 14}, 2), QColor(210, 180, 120), 1);
}

// Three-coloured dumplings on skewers, on a small plate.
void Sweets(QPainter& p) {
    const QPointF at(270, 184);
    Outlined(p, Ellipse(at, 26, 7), QColor(250, 250, 250), 1.2);
    const QColor balls[] = {QColor(250, 170, 190), QColor(255, 250, 240), QColor(140, 190, 110)};
    for (int k = 0; k < 2; ++k) {
        // The second skewer is 6 units lower and painted later, so it lies in front of the first.
        const double y = at.y() - 8 + k * 6;
        QPainterPath skewer;
        skewer.moveTo(at.x() - 30, y + 2);
        skewer.lineTo(at.x() + 24, y - 4);
        Stroke(p, skewer, QColor(200, 170, 110), 1.6);
        for (int i = 0; i < 3; ++i) {
            // The dumplings climb 1.2 for every 11 units to the right, close to the skewer's own
            // slope of 6 in 54, so the stick runs through them. For k = 0 they are centred at x
            // 256, 267 and 278, and being 12 wide they overlap slightly.
            const QPointF c(at.x() - 14 + i * 11 + k * 2, y + 0.5 - i * 1.2);
            Outlined(p, Ellipse(c, 6, 5.5), balls[i], 1);
        }
    }
}

}  // namespace

// The room and the flower form the background; pot, bowl and sweets are painted after the portrait
// and so stand in front of her. Steam belongs to Pot and therefore also passes in front.
QImage DrawHaruna() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Room(p);
    Camellia(p);

    Look look;
    look.skin = QColor(255, 232, 218);
    look.hair = QColor(44, 40, 56);
    look.eyes = QColor(150, 60, 74);
    look.style = HairStyle::Long;
    look.bangs = Bangs::Blunt;
    look.outfit = Outfit::Sailor;
    look.outfit_main = QColor(56, 62, 104);
    look.outfit_trim = QColor(36, 40, 74);
    look.neckwear = QColor(236, 96, 130);
    look.mouth = Mouth::Calm;
    look.piece = HairPiece::FlowerClip;
    look.piece_colour = QColor(250, 170, 196);
    DrawPortrait(p, look, {94, 84, 1.0, -2});
    Pot(p);
    TeaBowl(p);
    Sweets(p);
    return image;
}

}  // namespace art
