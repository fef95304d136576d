#pragma once

// Textured test exposures for the alignment tests: value noise on two scales,
// a smooth function of the position, so moved, turned, scaled or bent copies
// are sampled from the function itself rather than resampled.

#include "engine/alignment/median_threshold_bitmap.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace alignment_test {

inline float lattice(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffff) / 65535.0f;
}

inline float valueNoise(float x, float y, float scale, uint32_t seed)
{
    const float fx = x / scale, fy = y / scale;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - float(ix), ty = fy - float(iy);
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
    const float bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Brightness 0..1 of the scene at a position.
inline float scene(float x, float y) { return 0.65f * valueNoise(x, y, 9.0f, 1) + 0.35f * valueNoise(x, y, 31.0f, 2); }

// The exposure whose pixel (x, y) shows the scene at where(x, y); gain makes
// a darker or brighter exposure of the same scene.
inline std::vector<uint16_t> exposure(int width, int height,
                                      const std::function<void(float, float, float&, float&)>& where,
                                      float gain = 1.0f)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sx = float(x), sy = float(y);
            where(float(x), float(y), sx, sy);
            const float v = std::fmin(1.0f, scene(sx, sy) * gain);
            uint16_t* p = &image[(size_t(y) * width + x) * 3];
            p[0] = uint16_t(v * 60000.0f);
            p[1] = uint16_t(v * 62000.0f);
            p[2] = uint16_t(v * 58000.0f);
        }
    return image;
}

inline std::vector<uint16_t> exposure(int width, int height, float gain = 1.0f)
{
    return exposure(width, height, [](float, float, float&, float&) {}, gain);
}

// The blurred reference bitmap of an exposure.
inline std::vector<uint8_t> referenceBitmap(const std::vector<uint16_t>& image, int width, int height)
{
    std::vector<uint8_t> bitmap(size_t(width) * height), scratch(bitmap.size());
    MP_CreateMTB(-1, image.data(), bitmap.data(), width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(-1, 2, width, height, bitmap.data(), scratch.data());
    return bitmap;
}

}  // namespace alignment_test
