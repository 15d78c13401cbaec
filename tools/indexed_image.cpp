/*
 * Converts between ordinary images and pictures made of palette indices. ToIndexed builds a
 * palette from the colours it meets, ToIndexedWith looks colours up in a palette it is given, and
 * FromIndexed turns indices back into colours. All three walk the rows from the top, matching the
 * order in which IndexedImage::At reads them, and colours are compared as fully opaque values.
 * Neither reduction approximates: a colour that has no place ends in an exception.
 */
#include "indexed_image.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace art {

namespace {

constexpr std::size_t kMaxColours = 256;

std::string HexColour(QRgb c) {
    char buf[16];
    // The mask drops the alpha byte, so at most seven characters are printed.
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

}  // namespace

IndexedImage ToIndexed(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    std::unordered_map<QRgb, std::uint8_t> index;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Forcing the top byte keeps one colour from taking two palette entries.
            const QRgb c = line[x] | 0xFF000000u;
            auto it = index.find(c);
            if (it == index.end()) {
                // Tested before inserting, because the next index would be 256, which the cast to
                // a byte would turn into 0.
                if (out.palette.size() == kMaxColours) {
                    throw std::runtime_error("picture holds more than 256 colours (first extra " +
                                             HexColour(c) + ")");
                }
                it = index.emplace(c, static_cast<std::uint8_t>(out.palette.size())).first;
                out.palette.push_back(c);
            }
            out.pixels.push_back(it->second);
        }
    }
    return out;
}

IndexedImage ToIndexedWith(const QImage& image, const std::vector<QRgb>& palette) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    out.palette = palette;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Handled before the search, since the colour bits of a transparent pixel need not be
            // in the palette.
            if (qAlpha(line[x]) == 0) {
                out.pixels.push_back(0);
                continue;
            }
            const QRgb c = line[x] | 0xFF000000u;
            std::size_t i = 0;
            // The first match wins, so a palette with a repeated colour uses the lower index.
            while (i < palette.size() && (palette[i] | 0xFF000000u) != c) {
                ++i;
            }
            if (i == palette.size()) {
                throw std::runtime_error("colour " + HexColour(c) + " at " + std::to_string(x) +
                                         "," + std::to_string(y) + " is not in the palette");
            }
            out.pixels.push_back(static_cast<std::uint8_t>(i));
        }
    }
    return out;
}

// Each index must be below the palette size, as the lookup itself does no check.
QImage FromIndexed(const IndexedImage& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            line[x] = image.palette[image.At(x, y)] | 0xFF000000u;
        }
    }
    return out;
}

}  // namespace art
