// Rocco: the music room after school, his guitar across his chest, an amplifier with the
// photography club's camera on top, and a strip of film from the club's darkroom pinned along
// the wall.

#include <array>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Paints a room scene from the wall forward. DrawRocco fills the wall, then lets FilmStrip, the
// floor, Amplifier and two notes follow before the portrait, and Guitar comes last so that it lies
// across him. The helpers share one QPainter and hand it back with the transform and clip they
// received. FilmStrip relies on the wall being one flat colour, because its holes are painted and
// not cut.
const QColor kWall(250, 226, 172);
const QColor kFilm(44, 34, 30);
const QColor kSpruce(232, 162, 76);
constexpr double kFilmTop = 8;
constexpr double kFilmHeight = 40;

void FilmStrip(QPainter& p) {
    p.fillRect(QRectF(0, kFilmTop, kPictureWidth, kFilmHeight), kFilm);
    for (double x = 3; x < kPictureWidth; x += 9) {
        // The holes are patches of wall colour, so a patterned wall would need them cut out
        // instead. They are 5 wide with gaps of 4, and both rows keep 3 from the film's edge.
        p.fillRect(QRectF(x, kFilmTop + 3, 5, 4), kWall);
        p.fillRect(QRectF(x, kFilmTop + kFilmHeight - 7, 5, 4), kWall);
    }
    // Four frames, each a small photograph the club took.
    const std::array<QColor, 4> skies = {QColor(150, 200, 240), QColor(250, 180, 120),
                                         QColor(120, 160, 220), QColor(200, 230, 200)};
    for (int i = 0; i < 4; ++i) {
        // Frames start at 14, 86, 158 and 230 and are 60 wide, so 12 of film separates them. They
        // span 18 to 38, which leaves 3 to the holes above and below.
        const QRectF frame(14 + i * 72, kFilmTop + 10, 60, kFilmHeight - 20);
        p.fillRect(frame, skies[static_cast<std::size_t>(i)]);
        p.save();
        p.setClipRect(frame);
        switch (i) {
            case 0:  // the school on its hill
                // The hill is an ellipse centred 10 below the frame, and the clip leaves just its
                // top 6 in view. The school's foot is 4 above the frame's bottom, so it overlaps
                // the hill by 2 and does not float.
                Fill(p, Ellipse({frame.center().x(), frame.bottom() + 10}, 40, 16),
                     QColor(90, 160, 80), QColor());
                p.fillRect(QRectF(frame.left() + 20, frame.top() + 6, 22, 10),
                           QColor(250, 250, 250));
                p.fillRect(QRectF(frame.left() + 29, frame.top() + 2, 4, 4), QColor(200, 60, 60));
                break;
            case 1:  // sunset over the sea
                // The sun's centre lies on the horizon at top + 14, and the sea painted next
                // covers its lower half.
                Fill(p, Ellipse({frame.center().x(), frame.top() + 14}, 7, 7), QColor(250, 110, 70),
                     QColor());
                p.fillRect(QRectF(frame.left(), frame.top() + 14, frame.width(), 6),
                           QColor(70, 90, 150));
                break;
            case 2:  // mountains
                Fill(p,
                     Polygon({{frame.left(), frame.bottom()},
                              {frame.left() + 20, frame.top() + 4},
                              {frame.left() + 34, frame.top() + 12},
                              {frame.left() + 44, frame.top() + 6},
                              {frame.right(), frame.bottom()}}),
                     QColor(70, 80, 130), QColor());
                break;
            default:  // the club's cat
                Fill(p, Ellipse({frame.center().x(), frame.top() + 13}, 9, 7), QColor(80, 70, 66),
                     QColor());
                Fill(p,
                     Polygon({{frame.center().x() - 8, frame.top() + 9},
                              {frame.center().x() - 7, frame.top() + 2},
                              {frame.center().x() - 2, frame.top() + 7}}),
                     QColor(80, 70, 66), QColor());
                Fill(p,
                     Polygon({{frame.center().x() + 8, frame.top() + 9},
                              {frame.center().x() + 7, frame.top() + 2},
                              {frame.center().x() + 2, frame.top() + 7}}),
                     QColor(80, 70, 66), QColor());
                break;
        }
        p.restore();
    }
    Fill(p, Ellipse({40, kFilmTop + 2}, 3, 3), QColor(220, 60, 60), QColor(130, 30, 30), 0.8);
    Fill(p, Ellipse({260, kFilmTop + 2}, 3, 3), QColor(60, 120, 220), QColor(30, 60, 130), 0.8);
}

void Amplifier(QPainter& p) {
    const QRectF box(234, 124, 62, 76);
    Fill(p, Rect(box, 4), QColor(40, 38, 42), QColor(16, 14, 18), 1.4);
    const QRectF panel(box.left() + 4, box.top() + 4, box.width() - 8, 12);
    Fill(p, Rect(panel, 2), QColor(214, 200, 170), QColor(120, 110, 90), 1);
    // Knobs stand 13 apart, at 247, 260, 273 and 286. The last one ends at 289.2 and the panel at
    // 292, so a fifth would not fit at this spacing.
    for (int i = 0; i < 4; ++i) {
        Fill(p, Ellipse({panel.left() + 9 + i * 13, panel.center().y()}, 3.2, 3.2),
             QColor(40, 38, 42), QColor(), 1);
    }
    const QRectF grille(box.left() + 6, box.top() + 22, box.width() - 12, box.height() - 26);
    Fill(p, Rect(grille, 3), QColor(92, 80, 72), QColor(20, 18, 20), 1);
    QPainterPath weave;
    for (double y = grille.top() + 4; y < grille.bottom(); y += 4) {
        weave.moveTo(grille.left() + 2, y);
        weave.lineTo(grille.right() - 2, y);
    }
    Stroke(p, weave, QColor(110, 98, 88), 1);

    // The club's camera, set down on top.
    const QPointF cam(265, 112);
    Fill(p,
         Polygon({cam + QPointF(-8, -6), cam + QPointF(-5, -14), cam + QPointF(5, -14),
                  cam + QPointF(8, -6)}),
         QColor(50, 50, 56), QColor(20, 20, 24), 1);
    Fill(p, Rect({cam.x() - 22, cam.y() - 7, 44, 19}, 3), QColor(60, 60, 68), QColor(20, 20, 24),
         1.2);
    p.fillRect(QRectF(cam.x() - 22, cam.y() - 1, 44, 7), QColor(200, 200, 206));
    Fill(p, Ellipse(cam + QPointF(0, 3), 8, 8), QColor(30, 30, 36), QColor(10, 10, 12), 1);
    Fill(p, Ellipse(cam + QPointF(0, 3), 5, 5), QColor(70, 90, 150), QColor());
    Fill(p, Ellipse(cam + QPointF(-1.5, 1.5), 1.6, 1.6), QColor(220, 230, 255), QColor());
    Fill(p, Rect({cam.x() + 12, cam.y() - 10, 6, 3}), QColor(200, 200, 206), QColor());
}

void Guitar(QPainter& p) {
    p.save();
    // Held the right-handed way: the body at his right hip, the neck across to his left and
    // low enough to pass under his chin.
    p.translate(74, 184);
    // Points are scaled first, then turned, then moved. The neck runs up the negative y axis, and
    // 66 degrees clockwise swings it to the right: its top end at (0, -128) becomes 143.4 long and
    // lands near (205, 126). The pivot is the origin, inside the lower half of the body.
    p.rotate(66);
    p.scale(1.12, 1.12);
    // Neck and head first: the body overlaps the neck's heel.
    const QColor rosewood(96, 56, 36);
    // The neck runs down to -28 and the body begins at -45, so the body hides the joint and also
    // the last of the 10 frets, at -39.
    Fill(p, Rect({-5, -128, 10, 100}), rosewood, QColor(50, 28, 18), 1.2);
    QPainterPath frets;
    for (double y = -120; y < -32; y += 9) {
        frets.moveTo(-5, y);
        frets.lineTo(5, y);
    }
    Stroke(p, frets, QColor(220, 210, 190), 0.9);
    QPainterPath head;
    head.moveTo(-6, -128);
    head.lineTo(-8, -150);
    head.lineTo(8, -154);
    head.lineTo(6, -128);
    head.closeSubpath();
    Fill(p, head, QColor(70, 40, 26), QColor(40, 22, 14), 1.2);
    for (int i = 0; i < 3; ++i) {
        Fill(p, Ellipse({-11, -134 - i * 6.5}, 2.6, 2), QColor(230, 220, 200),
             QColor(120, 110, 100), 0.7);
        Fill(p, Ellipse({11, -135 - i * 6.5}, 2.6, 2), QColor(230, 220, 200), QColor(120, 110, 100),
             0.7);
    }

    QPainterPath body;
    // Two ellipses and a rectangle overlap here, and the default odd-even rule would turn the
    // overlaps into holes. simplified() then merges them into one outline, without which the
    // stroke would draw the inner edges across the wood.
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(QPointF(0, -24), 22, 21);
    body.addEllipse(QPointF(0, 6), 29, 27);
    body.addRect(QRectF(-19, -22, 38, 20));
    body = body.simplified();
    Fill(p, body, QColor(130, 70, 34), QColor(60, 30, 14), 1.4);  // the binding
    // A smaller copy of the same shape forms the top and leaves the darker wood as a border: 29 *
    // 0.9 = 26.1, so 2.9 remains at the widest point. It shrinks towards the origin, not the
    // shape's centre, so the border is wider at the top than at the bottom.
    Fill(p, QTransform::fromScale(0.9, 0.92).map(body), kSpruce, QColor());
    Fill(p, Ellipse({0, -12}, 11, 11), QColor(130, 70, 34), QColor());
    Fill(p, Ellipse({0, -12}, 8.5, 8.5), QColor(36, 22, 14), QColor());
    Fill(p, Rect({-13, 14, 26, 6}, 2), rosewood, QColor(50, 28, 18), 1);
    QPainterPath strings;
    for (int i = 0; i < 6; ++i) {
        // Six strings spread evenly from -3.75 to 3.75. The factor of 0.8 narrows them to 3 on
        // either side at the head, within the neck's half width of 5.
        const double x = -3.75 + i * 1.5;
        strings.moveTo(x, 16);
        strings.lineTo(x * 0.8, -128);
    }
    Stroke(p, strings, QColor(240, 236, 226), 0.5);
    p.restore();
}

}  // namespace

QImage DrawRocco() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    p.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), kWall);
    FilmStrip(p);
    p.fillRect(QRectF(0, 186, kPictureWidth, 14), QColor(170, 120, 80));
    Amplifier(p);
    Note(p, {196, 78}, 5, QColor(80, 60, 120), true);
    Note(p, {238, 64}, 4, QColor(180, 60, 60), false);

    Look look;
    look.skin = QColor(252, 222, 196);
    look.hair = QColor(86, 56, 40);
    look.eyes = QColor(120, 76, 40);
    look.style = HairStyle::Spiky;
    look.bangs = Bangs::Spiky;
    look.outfit = Outfit::Gakuran;
    look.outfit_main = QColor(36, 38, 52);
    look.outfit_trim = QColor(232, 192, 72);
    look.neckwear = QColor(36, 38, 52);
    look.mouth = Mouth::Open;
    look.blush = false;
    DrawPortrait(p, look, {116, 90, 1.0, -3});
    Guitar(p);
    return image;
}

}  // namespace art
