#include "icon.h"

#include <QPointF>
#include <array>
#include <cmath>

#include "ico_writer.h"

namespace art {

namespace {

const QColor kLit(255, 255, 0);          // yellow
const QColor kShaded(128, 128, 0);       // olive
const QColor kOutline(0, 0, 0);          // black
const QColor kTwinkle(255, 255, 255);    // white
const QColor kTwinkleEdge(0, 255, 255);  // aqua
const QPointF kCentre(14.5, 17.0);
constexpr double kOuter = 14.6;
constexpr double kInner = 6.4;
constexpr double kLightAngle = -135;  // light falls from the upper left
constexpr int kPoints = 5;

double Radians(double degrees) {
    return degrees * M_PI / 180;
}

QPointF Polar(double radius, double degrees) {
    return {kCentre.x() + radius * std::cos(Radians(degrees)),
            kCentre.y() + radius * std::sin(Radians(degrees))};
}

std::array<QPointF, 2 * kPoints> Outline() {
    std::array<QPointF, 2 * kPoints> v;
    for (int i = 0; i < 2 * kPoints; ++i) {
        v[static_cast<std::size_t>(i)] = Polar(i % 2 == 0 ? kOuter : kInner, -90 + 36 * i);
    }
    return v;
}

// Pixel centres are tested against the outline directly, so the star's edge is decided pixel by
// pixel rather than by a rasteriser's rounding.
bool Inside(const std::array<QPointF, 2 * kPoints>& v, QPointF pt) {
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y() > pt.y()) != (v[j].y() > pt.y()) &&
            pt.x() <
                (v[j].x() - v[i].x()) * (pt.y() - v[i].y()) / (v[j].y() - v[i].y()) + v[i].x()) {
            inside = !inside;
        }
    }
    return inside;
}

// Each arm is two facets either side of its ridge; a facet whose outer edge faces the light is
// lit, the other lies in shadow, which gives the star its bevel.
bool Lit(QPointF pt) {
    const double angle = std::atan2(pt.y() - kCentre.y(), pt.x() - kCentre.x()) * 180 / M_PI;
    double best = 360;
    double tip = 0;
    for (int i = 0; i < kPoints; ++i) {
        const double t = -90 + 72 * i;
        double d = std::remainder(angle - t, 360);
        if (std::abs(d) < std::abs(best)) {
            best = d;
            tip = t;
        }
    }
    const double side = best < 0 ? -36 : 36;
    const QPointF a = Polar(kOuter, tip);
    const QPointF b = Polar(kInner, tip + side);
    const QPointF mid = (a + b) / 2 - kCentre;
    QPointF normal(b.y() - a.y(), a.x() - b.x());
    if (normal.x() * mid.x() + normal.y() * mid.y() < 0) {
        normal = -normal;
    }
    return normal.x() * std::cos(Radians(kLightAngle)) +
               normal.y() * std::sin(Radians(kLightAngle)) >
           0;
}

}  // namespace

QImage DrawIcon() {
    QImage icon(kIconSide, kIconSide, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const auto outline = Outline();
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kIconSide && y < kIconSide &&
               Inside(outline, QPointF(x + 0.5, y + 0.5));
    };
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            const QColor c = edge ? kOutline : Lit(QPointF(x + 0.5, y + 0.5)) ? kLit : kShaded;
            icon.setPixelColor(x, y, c);
        }
    }
    // The twinkle in the upper right: a small cross of light.
    constexpr int kTx = 27;
    constexpr int kTy = 5;
    for (int d = -3; d <= 3; ++d) {
        const QColor c = std::abs(d) <= 1 ? kTwinkle : kTwinkleEdge;
        icon.setPixelColor(kTx + d, kTy, c);
        icon.setPixelColor(kTx, kTy + d, c);
    }
    return icon;
}

}  // namespace art
