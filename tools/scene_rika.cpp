// Rika: the art room, her canvas on the easel, photographs pinned to the wall and her camera
// round her neck.

#include <QLinearGradient>
#include <QRadialGradient>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Paints an indoor scene in layers, from the wall forward to the objects nearest the viewer.
// DrawRika creates the image and gives one QPainter to the helpers in turn: wall and floor, three
// snapshots, easel, palette, portrait, camera and brush jar. The camera has to follow the portrait
// because it hangs in front of her, and its strap is placed to suit where she stands. Helpers that
// tilt something do so between save and restore, so the next one starts again in picture
// coordinates.
const QColor kWood(176, 120, 70);
const QColor kCanvas(252, 250, 244);

void Wall(QPainter& p) {
    // Gradient points are picture coordinates, not relative to the filled area. This one runs to
    // the foot of the picture while the wall stops at 172, so the end colour is not meant for the
    // skirting.
    QLinearGradient wall(0, 0, 0, kPictureHeight);
    wall.setColorAt(0, QColor(253, 243, 222));
    wall.setColorAt(1, QColor(238, 214, 186));
    p.fillRect(QRectF(0, 0, kPictureWidth, 172), wall);
    QLinearGradient floor(0, 172, 0, kPictureHeight);
    floor.setColorAt(0, QColor(190, 136, 92));
    floor.setColorAt(1, QColor(150, 100, 64));
    p.fillRect(QRectF(0, 172, kPictureWidth, 28), floor);
    // The lambda is called on the spot to build the path as an argument. The line, 2 wide and
    // centred on 172, covers the seam between wall and floor.
    Stroke(
        p,
        [] {
            QPainterPath skirting;
            skirting.moveTo(0, 172);
            skirting.lineTo(kPictureWidth, 172);
            return skirting;
        }(),
        QColor(120, 80, 50), 2);
}

// A snapshot pinned to the wall: a white border round a tiny landscape.
void Snapshot(QPainter& p, QPointF at, double angle, const QColor& sky, const QColor& land) {
    // The rest is drawn around the origin, so at is the point the snapshot turns about, not its
    // pin. The photograph leaves a border of 3 at the top and sides and 7 at the bottom.
    p.save();
    p.translate(at);
    p.rotate(angle);
    Fill(p, Rect({-15, -13, 30, 28}), QColor(255, 255, 255), QColor(170, 160, 150), 0.8);
    p.fillRect(QRectF(-12, -10, 24, 18), sky);
    QPainterPath hill;
    hill.moveTo(-12, 8);
    hill.quadTo(-4, -4, 4, 2);
    hill.quadTo(8, -2, 12, 0);
    hill.lineTo(12, 8);
    hill.closeSubpath();
    Fill(p, hill, land, QColor());
    Fill(p, Ellipse({6, -5}, 2.5, 2.5), QColor(255, 236, 150), QColor());
    Fill(p, Ellipse({0, -13}, 2.2, 2.2), QColor(220, 60, 60), QColor(140, 30, 30), 0.6);
    p.restore();
}

void Easel(QPainter& p) {
    const QColor line = LineOf(kWood);
    QPainterPath legs;
    legs.moveTo(34, 196);
    legs.lineTo(70, 22);
    legs.moveTo(110, 196);
    legs.lineTo(74, 22);
    legs.moveTo(72, 30);
    legs.lineTo(72, 186);
    // Stroking the same path twice, 6 wide and then 4, leaves a dark edge of 1 on both sides. As
    // the three legs share one path, no outline crosses the wood where they meet.
    Stroke(p, legs, line, 6);
    Stroke(p, legs, kWood, 4);

    // The canvas and the landscape she is painting on it.
    const QRectF canvas(22, 40, 100, 74);
    Fill(p, Rect(canvas), kCanvas, QColor(150, 130, 110), 1.2);
    const QRectF art = canvas.adjusted(5, 5, -5, -5);
    QLinearGradient sky(0, art.top(), 0, art.bottom());
    sky.setColorAt(0, QColor(120, 180, 235));
    sky.setColorAt(1, QColor(250, 220, 190));
    p.fillRect(art, sky);
    p.save();
    // Confines the landscape to the painted area, which ends at 109. The restore must come before
    // the ledge, which starts at 114 and would otherwise be clipped away entirely.
    p.setClipRect(art);
    Fill(p, Ellipse({92, 62}, 8, 8), QColor(255, 200, 90), QColor());
    QPainterPath far_hill;
    far_hill.moveTo(art.left(), 88);
    far_hill.quadTo(50, 66, 80, 84);
    far_hill.quadTo(100, 74, art.right(), 82);
    far_hill.lineTo(art.right(), art.bottom());
    far_hill.lineTo(art.left(), art.bottom());
    far_hill.closeSubpath();
    Fill(p, far_hill, QColor(130, 170, 120), QColor());
    QPainterPath near_hill;
    near_hill.moveTo(art.left(), 100);
    near_hill.quadTo(70, 84, art.right(), 102);
    near_hill.lineTo(art.right(), art.bottom());
    near_hill.lineTo(art.left(), art.bottom());
    near_hill.closeSubpath();
    Fill(p, near_hill, QColor(96, 150, 80), QColor());
    Fill(p, Rect({44, 80, 3, 14}), QColor(110, 70, 40), QColor());
    Fill(p, Ellipse({45.5, 78}, 8, 9), QColor(60, 120, 60), QColor());
    // Unfinished: a few broad strokes still to be blended in.
    QPainterPath strokes;
    strokes.moveTo(60, 58);
    strokes.quadTo(70, 54, 80, 58);
    Stroke(p, strokes, QColor(255, 255, 255, 200), 3);
    p.restore();
    Fill(p, Rect({16, 114, 112, 6}), kWood, line, 1);
}

void Palette(QPainter& p) {
    p.save();
    p.translate(58, 170);
    p.rotate(-12);
    QPainterPath board;
    board.addEllipse(QPointF(0, 0), 36, 18);
    // The thumb hole is cut out of the path, so whatever was painted earlier shows through it.
    board = board.subtracted(Ellipse({-20, 6}, 6, 5));
    Fill(p, board, QColor(222, 180, 120), QColor(140, 100, 60), 1.2);
    const QColor blobs[] = {QColor(230, 50, 60), QColor(250, 200, 40),  QColor(60, 120, 220),
                            QColor(70, 170, 90), QColor(250, 250, 250), QColor(160, 80, 190)};
    const QPointF at[] = {{-6, -9}, {8, -10}, {21, -5}, {24, 6}, {10, 9}, {-4, 8}};
    // Position and colour are paired by index, and the count of 6 must match both arrays, since
    // nothing checks the bounds. darker(150) gives the rim two thirds of the paint's brightness.
    for (int i = 0; i < 6; ++i) {
        Fill(p, Ellipse(at[i], 5, 4), blobs[i], blobs[i].darker(150), 0.8);
    }
    p.restore();
}

void BrushJar(QPainter& p) {
    const QPointF base(128, 190);
    const QColor handles[] = {QColor(200, 60, 60), QColor(60, 110, 190), QColor(230, 180, 40)};
    const double tilt[] = {-14, 2, 16};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // The brushes fan out from a point 20 above the jar's foot, which is 10 below its rim.
        // Handles end 4 above that point, so even at 16 degrees their lower ends stay inside the
        // jar.
        p.translate(base.x(), base.y() - 20);
        p.rotate(tilt[i]);
        Fill(p, Rect({-2, -44, 4, 40}, 1.5), handles[i], handles[i].darker(170), 0.8);
        Fill(p, Rect({-2.5, -50, 5, 7}), QColor(200, 200, 205), QColor(120, 120, 125), 0.8);
        QPainterPath tip;
        tip.moveTo(-2.5, -50);
        tip.quadTo(-3, -58, 0, -62);
        tip.quadTo(3, -58, 2.5, -50);
        tip.closeSubpath();
        Fill(p, tip, QColor(70, 50, 40), QColor());
        p.restore();
    }
    QLinearGradient glass(base.x() - 14, 0, base.x() + 14, 0);
    glass.setColorAt(0, QColor(190, 225, 240, 220));
    glass.setColorAt(0.4, QColor(240, 250, 255, 220));
    glass.setColorAt(1, QColor(160, 200, 225, 220));
    // The jar is painted over the brushes with an alpha of 220, so the handles show faintly
    // through the glass.
    Fill(p, Rect({base.x() - 13, base.y() - 30, 26, 30}, 4), glass, QColor(110, 150, 170), 1.2);
}

// The camera hangs on its strap in front of her, lens towards the viewer.
void Camera(QPainter& p, QPointF at) {
    const QColor body(60, 62, 70);
    QPainterPath strap;
    // The strap's upper ends stay at a height of 138, while the lower ends follow the camera and
    // stop 9 above its centre. The shell is painted later and covers them. Lowering the camera
    // therefore lengthens the strap.
    strap.moveTo(at.x() - 14, 138);
    strap.quadTo(at.x() - 22, 146, at.x() - 21, at.y() - 9);
    strap.moveTo(at.x() + 10, 138);
    strap.quadTo(at.x() + 22, 146, at.x() + 21, at.y() - 9);
    Stroke(p, strap, QColor(40, 40, 45), 2.6);
    Fill(p, Rect({at.x() - 10, at.y() - 19, 20, 8}, 2), body, QColor(20, 20, 25), 1);
    QLinearGradient shell(0, at.y() - 13, 0, at.y() + 15);
    shell.setColorAt(0, QColor(92, 95, 104));
    shell.setColorAt(1, QColor(40, 42, 48));
    Fill(p, Rect({at.x() - 25, at.y() - 13, 50, 28}, 4), shell, QColor(20, 20, 25), 1.2);
    p.fillRect(QRectF(at.x() - 25, at.y() - 3, 50, 10), QColor(120, 84, 60));
    Fill(p, Ellipse(at + QPointF(0, 1), 12, 12), QColor(30, 30, 34), QColor(10, 10, 12), 1);
    // The glow is centred up and to the left of the lens, whose own centre is (0, 1), so the glass
    // darkens towards the lower right. The white highlight shares the glow's centre.
    QRadialGradient glass(at + QPointF(-3, -2), 10);
    glass.setColorAt(0, QColor(150, 180, 240));
    glass.setColorAt(0.5, QColor(50, 70, 140));
    glass.setColorAt(1, QColor(10, 15, 40));
    Fill(p, Ellipse(at + QPointF(0, 1), 8, 8), glass, QColor());
    Fill(p, Ellipse(at + QPointF(-3, -2), 2.2, 2.2), QColor(255, 255, 255, 220), QColor());
    Fill(p, Rect({at.x() + 15, at.y() - 17, 7, 4}, 1), QColor(220, 60, 60), QColor(120, 30, 30),
         0.8);
    Fill(p, Rect({at.x() - 21, at.y() - 10, 7, 4}, 1), QColor(230, 235, 240), QColor());
}

}  // namespace

QImage DrawRika() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Wall(p);
    Snapshot(p, {150, 26}, -8, QColor(140, 200, 240), QColor(110, 170, 90));
    Snapshot(p, {152, 62}, 6, QColor(250, 190, 150), QColor(120, 100, 160));
    Snapshot(p, {272, 30}, 9, QColor(180, 220, 250), QColor(80, 140, 180));
    Easel(p);
    Palette(p);

    Look look;
    look.skin = QColor(255, 228, 212);
    look.hair = QColor(150, 88, 48);
    look.eyes = QColor(190, 110, 40);
    look.style = HairStyle::Long;
    look.bangs = Bangs::Swept;
    look.outfit = Outfit::Sailor;
    look.outfit_main = QColor(248, 248, 250);
    look.outfit_trim = QColor(40, 52, 112);
    look.neckwear = QColor(214, 40, 52);
    look.mouth = Mouth::Smile;
    look.piece = HairPiece::Beret;
    look.piece_colour = QColor(200, 40, 62);
    look.gradients = true;
    DrawPortrait(p, look, {212, 82, 1.0, 3});
    Camera(p, {214, 172});
    BrushJar(p);
    return image;
}

}  // namespace art
