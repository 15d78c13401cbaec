// Ayumi: a seaside road in summer, her bicycle at the railing with a towel in the basket, and
// the stopwatch that she keeps for the swimming club round her neck.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "paint_util.h"
#include "portrait.h"
#include "props.h"
#include "scenes.h"

namespace art {

namespace {

// Sky fills the picture down to kHorizon, sea lies between it and kRoadY, and the road runs from
// there to the bottom edge. The railing and the cloud's base are placed to fit these heights.
constexpr double kHorizon = 96;
constexpr double kRoadY = 150;
const QColor kFrame(232, 84, 88);

void SeaAndSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(60, 140, 220));
    sky.setColorAt(1, QColor(190, 226, 248));
    p.fillRect(QRectF(0, 0, kPictureWidth, kHorizon), sky);
    // A tall summer cloud over the horizon.
    QPainterPath cloud;
    // With the default odd-even rule the overlaps between the ellipses would become holes. Winding
    // fill joins them, and simplified() below reduces the result to one outer contour.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(232, 70), 30, 22);
    cloud.addEllipse(QPointF(258, 56), 24, 22);
    cloud.addEllipse(QPointF(282, 72), 24, 18);
    cloud.addEllipse(QPointF(206, 84), 22, 12);
    // This slab gives the cloud a flat base: 78 + 18 ends exactly on the horizon at 96. The
    // gradient below starts at 34, the top of the highest puff (56 - 22).
    cloud.addRect(QRectF(190, 78, 110, 18));
    QLinearGradient puff(0, 34, 0, kHorizon);
    puff.setColorAt(0, QColor(255, 255, 255));
    puff.setColorAt(1, QColor(220, 234, 246));
    Fill(p, cloud.simplified(), puff, QColor());
    QPainterPath gulls;
    for (const QPointF& g : {QPointF(178, 26), QPointF(196, 18), QPointF(150, 40)}) {
        // Each bird starts its own subpath, so one stroke can draw the whole flock; the point g is
        // where its two wings meet.
        gulls.moveTo(g + QPointF(-6, -2));
        gulls.quadTo(g + QPointF(-3, -4), g);
        gulls.quadTo(g + QPointF(3, -4), g + QPointF(6, -2));
    }
    Stroke(p, gulls, QColor(70, 90, 120), 1.3);

    QLinearGradient sea(0, kHorizon, 0, kRoadY);
    sea.setColorAt(0, QColor(40, 110, 190));
    sea.setColorAt(1, QColor(70, 180, 210));
    p.fillRect(QRectF(0, kHorizon, kPictureWidth, kRoadY - kHorizon), sea);
    QPainterPath waves;
    for (int row = 0; row < 5; ++row) {
        const double y = kHorizon + 7 + row * 9;
        // Odd rows shift by 18, half the 36 spacing, so crests do not line up in columns. The rows
        // lie at 103, 112, 121, 130 and 139, all above the road at 150.
        const double offset = (row % 2) * 18;
        for (double x = -10 + offset; x < kPictureWidth; x += 36) {
            waves.moveTo(x, y);
            waves.quadTo(x + 5, y - 2.5, x + 10, y);
        }
    }
    Stroke(p, waves, QColor(255, 255, 255, 170), 1.2);
}

// Must follow SeaAndSky, because the railing rises above kRoadY and stands in front of the water.
void Promenade(QPainter& p) {
    QLinearGradient road(0, kRoadY, 0, kPictureHeight);
    road.setColorAt(0, QColor(214, 206, 196));
    road.setColorAt(1, QColor(176, 166, 156));
    p.fillRect(QRectF(0, kRoadY, kPictureWidth, kPictureHeight - kRoadY), road);
    QPainterPath rails;
    rails.moveTo(0, kRoadY - 18);
    rails.lineTo(kPictureWidth, kRoadY - 18);
    rails.moveTo(0, kRoadY - 8);
    rails.lineTo(kPictureWidth, kRoadY - 8);
    for (double x = 6; x < kPictureWidth; x += 28) {
        rails.moveTo(x, kRoadY - 20);
        rails.lineTo(x, kRoadY + 2);
    }
    Stroke(p, rails, QColor(120, 130, 140), 3.6);
    // The same path again, narrower: 3.6 against 2 leaves a grey rim of 0.8 on both sides of the
    // white bars.
    Stroke(p, rails, QColor(250, 250, 250), 2);
    QPainterPath kerb;
    // Drawn at the height where the posts end, so it covers their feet.
    kerb.moveTo(0, kRoadY + 2);
    kerb.lineTo(kPictureWidth, kRoadY + 2);
    Stroke(p, kerb, QColor(150, 140, 130), 2);
}

// Works outwards in layers: the tyre hides the spoke tips and the hub disc hides the point where
// they cross. With r = 22 the tyre's stroke covers radii 21.5 to 25.5, so the wheel is larger than
// r suggests.
void Wheel(QPainter& p, QPointF hub, double r) {
    QPainterPath spokes;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        spokes.moveTo(hub);
        spokes.lineTo(hub + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    Stroke(p, spokes, QColor(170, 174, 180), 0.8);
    QPainterPath tyre = Ellipse(hub, r + 1.5, r + 1.5);
    Stroke(p, tyre, QColor(40, 40, 44), 4);
    Stroke(p, Ellipse(hub, r - 1, r - 1), QColor(200, 204, 210), 1.2);
    Fill(p, Ellipse(hub, 3, 3), QColor(200, 204, 210), QColor(110, 110, 120), 1);
}

// Draws the bicycle facing right from a few shared joints, back to front: shadow, wheels, chain,
// frame, fittings, basket. Moving a joint carries the tubes and fittings tied to it, but the
// shadow and the basket have coordinates of their own and must be moved separately.
void Bicycle(QPainter& p) {
    const QPointF rear(190, 170);
    const QPointF front(270, 170);
    const QPointF crank(226, 172);
    const QPointF seat(214, 128);
    const QPointF head_top(258, 126);
    const QPointF head_bottom(261, 140);
    constexpr double kRadius = 22;
    // Its shadow on the road.
    QRadialGradient shadow(QPointF(230, 194), 60);
    // The shade fades to nothing at radius 60, before the ellipse ends at 64, so its left and
    // right tips show no hard edge.
    shadow.setColorAt(0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    Fill(p, Ellipse({230, 194}, 64, 5), shadow, QColor());
    Wheel(p, rear, kRadius);
    Wheel(p, front, kRadius);

    QPainterPath chain;
    chain.moveTo(rear + QPointF(0, -4));
    // The two runs end 6 above and below the crank, matching the radius of the disc painted over
    // them later.
    chain.lineTo(crank + QPointF(0, -6));
    chain.moveTo(rear + QPointF(0, 4));
    chain.lineTo(crank + QPointF(0, 6));
    Stroke(p, chain, QColor(80, 80, 86), 1.2);

    QPainterPath frame;
    frame.moveTo(rear);
    frame.lineTo(crank);
    frame.lineTo(seat);
    frame.lineTo(rear);
    frame.moveTo(seat);
    frame.lineTo(head_top);
    frame.moveTo(crank);
    // This tube stops at head_bottom, close to the line from head_top to the front hub, so it
    // appears to join the fork.
    frame.lineTo(head_bottom);
    frame.moveTo(head_top);
    frame.lineTo(front);
    // A wider stroke in a colour derived from kFrame goes underneath and shows as a 0.8 outline
    // along the tubes.
    Stroke(p, frame, LineOf(kFrame), 5.2);
    Stroke(p, frame, kFrame, 3.6);
    Outlined(p, Ellipse(crank, 6, 6), QColor(190, 194, 200), 1.2);
    QPainterPath pedal;
    pedal.moveTo(crank);
    pedal.lineTo(crank + QPointF(8, 9));
    Stroke(p, pedal, QColor(90, 90, 96), 2.6);
    Fill(p, Rect({crank.x() + 4, crank.y() + 8, 9, 3}, 1), QColor(50, 50, 56), QColor());

    QPainterPath post;
    post.moveTo(seat);
    post.lineTo(seat + QPointF(-2, -8));
    post.moveTo(head_top);
    // The handlebar starts from this same offset, so both must change together or the bar comes
    // loose from its stem.
    post.lineTo(head_top + QPointF(-2, -10));
    Stroke(p, post, QColor(150, 154, 160), 2.4);
    QPainterPath saddle;
    saddle.moveTo(seat.x() - 12, seat.y() - 10);
    saddle.quadTo(seat.x() - 2, seat.y() - 14, seat.x() + 8, seat.y() - 10);
    saddle.lineTo(seat.x() - 10, seat.y() - 7);
    saddle.closeSubpath();
    Outlined(p, saddle, QColor(70, 60, 56), 1);
    QPainterPath bar;
    bar.moveTo(head_top + QPointF(-2, -10));
    bar.quadTo(head_top + QPointF(-10, -12), head_top + QPointF(-16, -8));
    Stroke(p, bar, QColor(60, 60, 66), 3);

    // The basket, with a striped towel folded in it.
    const QRectF basket(262, 104, 30, 20);
    // The towel goes first: it reaches down to 106 while the basket starts at 104, so the basket's
    // front hides its lower edge and it looks tucked in.
    Fill(p, Rect({265, 96, 24, 10}, 3), QColor(250, 250, 250), QColor(170, 170, 180), 1);
    p.fillRect(QRectF(268, 97, 4, 8), QColor(80, 160, 220));
    p.fillRect(QRectF(278, 97, 4, 8), QColor(80, 160, 220));
    Outlined(p, Rect(basket, 2), QColor(200, 170, 110), 1.2);
    QPainterPath weave;
    // Five strands, at 267 to 287. The strict comparison leaves out 292, which is the basket's
    // right edge.
    for (double x = basket.left() + 5; x < basket.right(); x += 5) {
        weave.moveTo(x, basket.top());
        weave.lineTo(x, basket.bottom());
    }
    weave.moveTo(basket.left(), basket.center().y());
    weave.lineTo(basket.right(), basket.center().y());
    Stroke(p, weave, QColor(160, 126, 70), 0.8);
}

// The dial follows at, but the cord's upper ends stay at height 138 and follow only at.x. Lowering
// the watch therefore lengthens the cord, and moving the portrait up or down means adjusting 138
// too.
void Stopwatch(QPainter& p, QPointF at) {
    QPainterPath cord;
    cord.moveTo(at.x() - 14, 138);
    cord.quadTo(at.x() - 10, at.y() - 14, at.x(), at.y() - 12);
    cord.quadTo(at.x() + 10, at.y() - 14, at.x() + 14, 138);
    Stroke(p, cord, QColor(40, 110, 200), 1.6);
    // Painted over the lowest point of the cord, just above the dial, which hides the join.
    Fill(p, Rect({at.x() - 2.5, at.y() - 14, 5, 4}, 1), QColor(190, 194, 200),
         QColor(110, 110, 120), 0.8);
    // The bright centre sits up and to the left of the dial's middle, which makes the glass look
    // lit from that side.
    QRadialGradient face(at + QPointF(-2, -2), 10);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(214, 220, 228));
    Fill(p, Ellipse(at, 9, 9), face, QColor(60, 64, 72), 1.8);
    QPainterPath hands;
    hands.moveTo(at);
    hands.lineTo(at + QPointF(0, -6));
    hands.moveTo(at);
    hands.lineTo(at + QPointF(4, 2));
    Stroke(p, hands, QColor(200, 40, 40), 1.1);
}

}  // namespace

// Paints from the far background to the nearest object, each step covering what lies behind it, so
// the order of the calls is the depth order of the scene.
QImage DrawAyumi() {
    QImage image = BlankPicture();
    QPainter p(&image);
    Prepare(p);
    SeaAndSky(p);
    Promenade(p);
    Bicycle(p);

    // Fields not set here keep their defaults: no glasses, blush on. Gradients are off by default
    // and have to be switched on for smooth shading.
    Look look;
    look.skin = QColor(252, 222, 198);
    look.hair = QColor(64, 170, 188);
    look.eyes = QColor(44, 108, 200);
    look.style = HairStyle::Short;
    look.bangs = Bangs::Swept;
    look.outfit = Outfit::Sailor;
    look.outfit_main = QColor(250, 250, 252);
    look.outfit_trim = QColor(76, 150, 210);
    look.neckwear = QColor(250, 200, 60);
    look.mouth = Mouth::Open;
    look.piece = HairPiece::Pins;
    look.piece_colour = QColor(250, 200, 60);
    look.gradients = true;
    // At scale 1 the face is about 72 wide, so it spans roughly 60 to 132 and stays left of the
    // rear wheel, which begins near 164. The negative tilt leans the head anticlockwise.
    DrawPortrait(p, look, {96, 84, 1.0, -3});
    // Comes after the portrait so that the watch and cord lie on top of the clothes. Its x is set
    // close to the face's, and has to follow if the figure moves.
    Stopwatch(p, {98, 170});
    return image;
}

}  // namespace art
