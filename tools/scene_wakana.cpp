// Wakana: a clear night on the hill behind the school, the sky in bands from deep blue to the
// last violet over the horizon, a constellation traced between the stars, her telescope on the
// moon, and her table tennis bat set down in the grass.

#include <array>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Paints a night scene from the far sky to the near grass. DrawWakana runs Sky, Stars, Moon, Hills
// and Telescope, then the portrait, and finishes with Bat so that it lies in front. The order
// carries the depth: the hills cover the lower sky, and the telescope stands on ground that is
// already there. The helpers share nothing but the painter and picture coordinates.
constexpr double kHillY = 164;

void Sky(QPainter& p) {
    // Flat bands rather than a gradient: this picture is stored in 8 bits.
    const std::array<QColor, 6> bands = {QColor(18, 22, 62),  QColor(24, 30, 76),
                                         QColor(32, 38, 92),  QColor(44, 46, 108),
                                         QColor(62, 54, 122), QColor(88, 64, 134)};
    const std::array<double, 6> tops = {0, 44, 80, 108, 130, 148};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Each band is filled down to the bottom of the picture and the next one covers its lower
        // part, so no gap can open between them: the second stays visible from 44 to 80. This
        // needs tops in ascending order and as long as bands.
        p.fillRect(QRectF(0, tops[i], kPictureWidth, kPictureHeight - tops[i]), bands[i]);
    }
}

void Stars(QPainter& p) {
    const std::array<QPointF, 22> dots = {
        QPointF(12, 14),   QPointF(40, 8),    QPointF(160, 18),  QPointF(182, 48),
        QPointF(206, 12),  QPointF(140, 66),  QPointF(290, 104), QPointF(172, 96),
        QPointF(14, 92),   QPointF(30, 124),  QPointF(150, 132), QPointF(262, 136),
        QPointF(284, 62),  QPointF(236, 70),  QPointF(196, 120), QPointF(128, 40),
        QPointF(6, 54),    QPointF(250, 110), QPointF(218, 34),  QPointF(112, 14),
        QPointF(292, 140), QPointF(176, 150)};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Colour and size depend on the index: every third dot is warm and every fourth is larger,
        // so dot 12 is both. Inserting a dot early in the list changes the look of those after it.
        p.setBrush(i % 3 == 0 ? QColor(255, 240, 190) : QColor(240, 244, 255));
        const double r = i % 4 == 0 ? 1.6 : 1.1;
        p.drawEllipse(dots[i], r, r);
    }
    // A constellation of seven stars, the dipper, joined as star charts draw it.
    const std::array<QPointF, 7> dipper = {QPointF(150, 30), QPointF(170, 36), QPointF(186, 44),
                                           QPointF(204, 46), QPointF(210, 64), QPointF(236, 64),
                                           QPointF(238, 44)};
    QPainterPath lines;
    lines.moveTo(dipper[0]);
    for (std::size_t i = 1; i < dipper.size(); ++i) {
        lines.lineTo(dipper[i]);
    }
    // Closes the bowl by returning to its first corner, the fourth star. closeSubpath() would run
    // back to the tip of the handle instead.
    lines.lineTo(dipper[3]);
    Stroke(p, lines, QColor(110, 130, 190), 0.9);
    for (const QPointF& s : dipper) {
        Sparkle(p, s, 5, QColor(255, 250, 220));
    }
    Sparkle(p, {28, 36}, 7, QColor(255, 244, 200));
    Sparkle(p, {270, 18}, 6, QColor(230, 236, 255));
    Sparkle(p, {124, 100}, 5, QColor(230, 236, 255));

    // A shooting star with its tail.
    QPainterPath streak;
    streak.moveTo(112, 60);
    streak.lineTo(76, 78);
    Stroke(p, streak, QColor(150, 170, 230), 2.4);
    Stroke(p, streak, QColor(255, 255, 255), 1);
    Sparkle(p, {112, 60}, 5, QColor(255, 255, 255));
}

void Moon(QPainter& p) {
    QPainterPath moon = Ellipse({262, 40}, 18, 18);
    // The second disc is shifted up and to the right, which leaves a crescent that is thickest at
    // the lower left. Because it is cut away and not painted over, the sky bands show through.
    moon = moon.subtracted(Ellipse({272, 34}, 16, 16));
    Fill(p, moon, QColor(255, 236, 150), QColor(230, 190, 90), 1);
}

void Hills(QPainter& p) {
    QPainterPath far_hill;
    far_hill.moveTo(0, 158);
    far_hill.quadTo(80, 140, 160, 156);
    far_hill.quadTo(230, 144, kPictureWidth, 152);
    far_hill.lineTo(kPictureWidth, kPictureHeight);
    far_hill.lineTo(0, kPictureHeight);
    far_hill.closeSubpath();
    Fill(p, far_hill, QColor(30, 40, 66), QColor());
    QPainterPath near_hill;
    near_hill.moveTo(0, kHillY + 8);
    // The curve is pulled towards its control point at 154 but does not reach it: halfway along it
    // stands at 162.5, between ends at 172 and 170.
    near_hill.quadTo(150, kHillY - 10, kPictureWidth, kHillY + 6);
    near_hill.lineTo(kPictureWidth, kPictureHeight);
    near_hill.lineTo(0, kPictureHeight);
    near_hill.closeSubpath();
    Fill(p, near_hill, QColor(26, 56, 58), QColor());
    QPainterPath grass;
    for (double x = 140; x < kPictureWidth; x += 7) {
        grass.moveTo(x, 190);
        grass.lineTo(x + 2, 183);
        grass.moveTo(x + 3, 191);
        grass.lineTo(x + 5, 185);
    }
    Stroke(p, grass, QColor(44, 84, 80), 1.2);
}

void Telescope(QPainter& p) {
    const QPointF mount(240, 132);
    QPainterPath legs;
    legs.moveTo(mount);
    legs.lineTo(214, 196);
    legs.moveTo(mount);
    legs.lineTo(266, 196);
    legs.moveTo(mount);
    legs.lineTo(244, 192);
    Stroke(p, legs, QColor(20, 20, 26), 4);
    Stroke(p, legs, QColor(150, 156, 170), 2.2);
    p.save();
    p.translate(mount + QPointF(0, -6));
    // Turning by -34 degrees raises the front end to the right and lowers the eyepiece to the
    // left. Both end pieces overlap the tube, by 8 and by 2, so no gap shows at the joints.
    p.rotate(-34);
    const QColor tube(236, 238, 244);
    Outlined(p, Rect({-34, -8, 72, 16}, 3), tube, 1.3);
    Fill(p, Rect({30, -10, 12, 20}, 2), QColor(50, 56, 80), QColor(20, 22, 34), 1.2);
    Fill(p, Rect({-2, -13, 26, 6}, 2), QColor(190, 196, 210), QColor(90, 96, 110), 1);
    Fill(p, Rect({-44, -4, 12, 8}, 2), QColor(60, 64, 76), QColor(20, 22, 30), 1);
    p.fillRect(QRectF(-14, -8, 3, 16), QColor(200, 60, 70));
    p.restore();
    // Drawn last and in picture coordinates, the joint covers the point where the three legs meet
    // below the tube.
    Outlined(p, Ellipse(mount, 6, 6), QColor(90, 96, 110), 1.2);
}

void Bat(QPainter& p) {
    p.save();
    p.translate(174, 184);
    p.rotate(-28);
    Outlined(p, Rect({14, -4, 20, 8}, 2), QColor(200, 150, 90), 1);
    // The blade reaches 16 from its centre and the handle starts at 14, so painting the blade
    // second hides the handle's end. The smaller ellipse leaves a darker rim of 3.
    Fill(p, Ellipse({0, 0}, 16, 14), QColor(210, 40, 50), QColor(110, 20, 26), 1.2);
    Fill(p, Ellipse({0, 0}, 13, 11), QColor(226, 56, 64), QColor());
    p.restore();
    Outlined(p, Ellipse({198, 194}, 4, 4), QColor(250, 250, 250), 1);
}

}  // namespace

QImage DrawWakana() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    Sky(p);
    Stars(p);
    Moon(p);
    Hills(p);
    Telescope(p);

    Look look;
    look.skin = QColor(255, 232, 220);
    look.hair = QColor(146, 164, 212);
    look.eyes = QColor(208, 150, 40);
    look.style = HairStyle::Long;
    look.bangs = Bangs::Swept;
    look.outfit = Outfit::TrackJacket;
    look.outfit_main = QColor(58, 112, 196);
    look.outfit_trim = QColor(250, 250, 250);
    look.neckwear = QColor(250, 250, 250);
    look.mouth = Mouth::Smile;
    look.piece = HairPiece::StarClip;
    look.piece_colour = QColor(252, 214, 70);
    DrawPortrait(p, look, {92, 84, 1.0, -2});
    Bat(p);
    return image;
}

}  // namespace art
