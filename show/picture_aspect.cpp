/*
 * Derives a height from a width: 4500 twips gives 3000.
 */
#include "show/picture_aspect.h"

namespace {

constexpr double kPictureAspect = 1.5;

}  // namespace

float PictureHeightFor(float width) {
    return static_cast<float>(static_cast<double>(width) / kPictureAspect);
}
