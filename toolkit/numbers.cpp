#include "toolkit/numbers.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace tk {

Counter ToCounter(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<Counter>::min();
    constexpr double kMax = std::numeric_limits<Counter>::max();
    // The default rounding mode rounds ties to even; std::nearbyint honours it without raising
    // the inexact flag, but guard against a caller that changed the mode.
    const int old_mode = std::fegetround();
    if (old_mode != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double rounded = std::nearbyint(value);
    if (old_mode != FE_TONEAREST) {
        std::fesetround(old_mode);
    }
    if (rounded <= kMin) {
        return std::numeric_limits<Counter>::min();
    }
    if (rounded >= kMax) {
        return std::numeric_limits<Counter>::max();
    }
    return static_cast<Counter>(rounded);
}

float IntPart(float value) {
    return std::floor(value);
}

}  // namespace tk
