/*
 * Computes a grey noise picture from a number alone: microLattice hashes whole lattice points to
 * values, microNoise blends the four around a point, and MicroStructurePicture averages four
 * octaves of that noise for each pixel. No state outlives a call, so equal arguments give equal
 * bytes on whichever thread they run.
 */
#include "micro_pictures.h"

#include <algorithm>
#include <cmath>

namespace {

double microLattice(uint32_t number, uint32_t octave, uint32_t x, uint32_t y)
{
    uint32_t h = number * 0x9E3779B1u ^ (octave + 0x7F4A7C15u) * 0x85EBCA77u ^ x * 0xC2B2AE3Du ^ y * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The mask keeps 24 bits and the divisor is 2^24, so the value stays below 1.
    return (double)(h & 0xFFFFFF) / 16777216.0;
}

// Smooth value noise with `cells` lattice cells across the picture, which
// wraps at the picture's edges.
double microNoise(uint32_t number, uint32_t octave, int cells, double u, double v)
{
    const double x = u * cells, y = v * cells;
    const int ix = (int)std::floor(x), iy = (int)std::floor(y);
    double tx = x - ix, ty = y - iy;
    // The curve is flat at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
    // 0.15625.
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    const auto at = [&](int cx, int cy) {
        // Wraps the index: with 4 cells, column 4 reads column 0 again, which closes the seam.
        // Adding cells before the second remainder brings negative indices into range too.
        return microLattice(number, octave, (uint32_t)((cx % cells + cells) % cells),
                            (uint32_t)((cy % cells + cells) % cells));
    };
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

}  // namespace

std::vector<uint8_t> MicroStructurePicture(int number, int width, int height)
{
    // From texture to texture the grain grows finer or coarser and some
    // stretch into fibres along x or y.
    const int base = 4 << (number % 4);          // 4 .. 32 cells
    // Must stay a whole number, or the stretched axis would no longer meet itself at the edge.
    const int stretch = 1 + (number / 4) % 3;     // 1, 2 or 3 times along one axis
    const bool alongX = (number / 12) % 2 == 0;
    const double contrast = 0.7 + 0.1 * (number % 3);
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            double sum = 0.0, weight = 0.5, total = 0.0;
            for (int octave = 0; octave < 4; ++octave) {
                const int cells = base << octave;
                const double su = alongX ? u : u * stretch, sv = alongX ? v * stretch : v;
                sum += weight * microNoise((uint32_t)number, (uint32_t)octave, cells, su - std::floor(su),
                                           sv - std::floor(sv));
                total += weight;
                weight *= 0.55;
            }
            // Dividing by the summed weights gives an average below 1, which is then spread around
            // 0.5. With contrast 0.9, an average of 0.6 becomes 0.68 and is stored as 173.
            const double t = std::clamp(0.5 + (sum / total - 0.5) * 2.0 * contrast, 0.0, 1.0);
            const uint8_t value = (uint8_t)std::lround(t * 255.0);
            uint8_t* p = &rgb[((size_t)y * width + x) * 3];
            p[0] = p[1] = p[2] = value;
        }
    return rgb;
}
