/*
 * Averages a sparse sample of the pixels along the four image edges into one colour. Horizontal
 * bands are summed first, then vertical ones, through one lambda that shares the channel sums and
 * the count. Corner pixels hit by both passes weigh twice.
 */
#include "engine/statistics/border_color.h"

#include <algorithm>

void MP_GetBorderAverageColor(int width, int height, const uint32_t* image, uint8_t* red, uint8_t* green,
                              uint8_t* blue)
{
    int64_t r = 0, g = 0, b = 0, count = 0;
    auto sample = [&](int x, int y) {
        const uint32_t p = image[(int64_t)y * width + x];
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
        ++count;
    };

    if (image && width > 0 && height > 0) {
        // Band depth is 1/25 of the side, at most 10: height 100 gives 4 rows, 250 or more gives
        // 10, below 25 none.
        const int rowDepth = std::clamp(height / 25, 0, 10);
        const int colDepth = std::clamp(width / 25, 0, 10);
        for (int d = 0; d < rowDepth; ++d)
            for (int x = 0; x < width; x += 4) {
                sample(x, d);
                sample(x, height - 1 - d);
            }
        for (int d = 0; d < colDepth; ++d)
            for (int y = 0; y < height; y += 4) {
                sample(d, y);
                sample(width - 1 - d, y);
            }
    }

    // Nothing sampled: the background the views use anyway.
    uint8_t outR = 0x2E, outG = 0x2E, outB = 0x2E;
    // Integer division drops the fraction, so each average rounds down.
    if (count > 0) {
        outR = (uint8_t)(r / count);
        outG = (uint8_t)(g / count);
        outB = (uint8_t)(b / count);
    }
    if (red)
        *red = outR;
    if (green)
        *green = outG;
    if (blue)
        *blue = outB;
}
