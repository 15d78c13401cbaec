#include "quantise.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>

namespace art {

namespace {

// Weights close to the eye's sensitivity, so an edge pixel picks the entry that looks nearest.
constexpr int kWeightRed = 3;
constexpr int kWeightGreen = 4;
constexpr int kWeightBlue = 2;
// Stands for "no entry near yet", larger than any weighted distance between two colours.
constexpr double kUnserved = 1e7;

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return kWeightRed * dr * dr + kWeightGreen * dg * dg + kWeightBlue * db * db;
}

}  // namespace

IndexedImage Quantise(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // std::map keeps the colours in value order, so ties in the counts break the same way on
    // every run.
    std::map<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            ++counts[line[x] | 0xFF000000u];
        }
    }
    if (counts.size() <= static_cast<std::size_t>(kMaxPaletteColours)) {
        return ToIndexed(rgb);
    }

    // Greedy choice: each entry goes to the colour that the palette so far serves worst,
    // weighted by how many pixels carry it. The flat areas win their entries first (many pixels,
    // far from everything else); what remains goes to the edge blends that matter most.
    std::vector<std::pair<QRgb, int>> colours(counts.begin(), counts.end());
    std::vector<double> served(colours.size(), std::numeric_limits<double>::max());
    IndexedImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    for (int entry = 0; entry < kMaxPaletteColours; ++entry) {
        std::size_t pick = 0;
        double worst = -1;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const double weight = colours[i].second * std::min(served[i], kUnserved);
            if (weight > worst) {
                worst = weight;
                pick = i;
            }
        }
        const QRgb chosen = colours[pick].first;
        out.palette.push_back(chosen);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            served[i] =
                std::min(served[i], static_cast<double>(Distance(colours[i].first, chosen)));
        }
    }

    std::unordered_map<QRgb, std::uint8_t> nearest;
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                int best = 0;
                int best_distance = std::numeric_limits<int>::max();
                for (int i = 0; i < kMaxPaletteColours; ++i) {
                    const int d = Distance(c, out.palette[static_cast<std::size_t>(i)]);
                    if (d < best_distance) {
                        best_distance = d;
                        best = i;
                    }
                }
                it = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
            }
            out.pixels.push_back(it->second);
        }
    }
    return out;
}

}  // namespace art
