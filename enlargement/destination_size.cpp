/*
 * Scales the source by the zoom, then settles the size in two loops that multiply both sides by
 * the same factor, which keeps the aspect ratio.
 */
#include "enlargement/destination_size.h"

namespace {

constexpr double kMaxPixels = 250000000.0;
constexpr double kMaxWidth = 4096.5;
constexpr double kMaxHeight = 2560.5;
constexpr int kMinSide = 32;

}  // namespace

bool SRDestinationOverLimits(double width, double height)
{
    return width * height >= kMaxPixels || width > kMaxWidth || height > kMaxHeight;
}

SDestinationSize SRDestinationSize(float zoom, int sourceWidth, int sourceHeight)
{
    double w = static_cast<double>(zoom) * sourceWidth;
    double h = static_cast<double>(zoom) * sourceHeight;
    // Nothing to grow from: the steps below would never end.
    if (!(w > 0.0 && h > 0.0))
        return {kMinSide, kMinSide};
    // Zoom 2 on 3000 x 2000 starts at 6000 x 4000, shrinks until the height is at most 2560.5, and
    // rounds to 3841 x 2560.
    while (SRDestinationOverLimits(w, h)) {
        w *= 0.9999999;
        h *= 0.9999999;
    }
    while (w < kMinSide || h < kMinSide) {
        w *= 1.0000001;
        h *= 1.0000001;
    }
    return {static_cast<int>(w + 0.5), static_cast<int>(h + 0.5)};
}
