#pragma once

// How close an enlargement comes to the original: the original halved by
// area averaging, and the PSNR of a 16-bit RGB image against the original.

#include <cmath>
#include <cstdint>
#include <vector>

namespace srtest {

// Mean of every 2 x 2 block (odd last row or column dropped).
inline std::vector<uint16_t> halveByArea(const std::vector<uint16_t>& image, int width, int height)
{
    const int w = width / 2, h = height / 2;
    std::vector<uint16_t> half((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                auto at = [&](int px, int py) { return (uint32_t)image[((size_t)py * width + px) * 3 + c]; };
                const uint32_t sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                     at(2 * x + 1, 2 * y + 1);
                half[((size_t)y * w + x) * 3 + c] = (uint16_t)((sum + 2) / 4);
            }
    return half;
}

// PSNR in dB over the pixels both images share; a one-pixel frame is left
// out, where no enlargement has neighbours to learn from.
inline double psnr(const uint16_t* image, const std::vector<uint16_t>& original, int width, int height)
{
    double sum = 0.0;
    int64_t count = 0;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * width + x) * 3 + c;
                const double d = (double)image[i] - (double)original[i];
                sum += d * d;
                ++count;
            }
    const double mse = sum / (double)count;
    return mse > 0.0 ? 10.0 * std::log10(65535.0 * 65535.0 / mse) : 200.0;
}

}  // namespace srtest
