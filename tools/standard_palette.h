#pragma once
// The platform's standard 16 colours, in the order that 4-bit icons index them.

#include <QColor>
#include <vector>

namespace art {

inline const std::vector<QRgb>& StandardPalette16() {
    static const std::vector<QRgb> kColours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return kColours;
}

}  // namespace art
