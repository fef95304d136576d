#pragma once

// Measures for judging a look on 16-bit RGB pictures: channel means, the
// noise of a flat patch (a plain wall in a video frame) and hue.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace looks {

struct Means {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

inline Means ChannelMeans(const std::vector<uint16_t>& rgb)
{
    Means sum;
    const size_t pixels = rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        sum.r += rgb[3 * i];
        sum.g += rgb[3 * i + 1];
        sum.b += rgb[3 * i + 2];
    }
    if (pixels == 0)
        return sum;
    return {sum.r / double(pixels), sum.g / double(pixels), sum.b / double(pixels)};
}

// Mean luminance and mean HSV saturation (0..1) of a picture.
inline double MeanLuma(const std::vector<uint16_t>& rgb)
{
    const Means m = ChannelMeans(rgb);
    return 0.299 * m.r + 0.587 * m.g + 0.114 * m.b;
}

inline double MeanSaturation(const std::vector<uint16_t>& rgb)
{
    const size_t pixels = rgb.size() / 3;
    double sum = 0.0;
    for (size_t i = 0; i < pixels; ++i) {
        const double hi = std::fmax(rgb[3 * i], std::fmax(rgb[3 * i + 1], rgb[3 * i + 2]));
        const double lo = std::fmin(rgb[3 * i], std::fmin(rgb[3 * i + 1], rgb[3 * i + 2]));
        sum += hi > 0.0 ? (hi - lo) / hi : 0.0;
    }
    return pixels == 0 ? 0.0 : sum / double(pixels);
}

// Samples that sit at black or full white in the result but did not in the source.
inline size_t NewlyClipped(const std::vector<uint16_t>& source, const std::vector<uint16_t>& result)
{
    size_t clipped = 0;
    for (size_t i = 0; i < source.size() && i < result.size(); ++i) {
        const bool atEdge = result[i] == 0 || result[i] == 65535;
        clipped += atEdge && result[i] != source[i];
    }
    return clipped;
}

// One colour (channels 0..1) with Gaussian noise of the given deviation in
// every channel, from a fixed seed.
inline std::vector<uint16_t> NoisyFlatPatch(int width, int height, float r, float g, float b, float deviation)
{
    std::mt19937 random(20261216u);
    std::normal_distribution<float> noise(0.0f, deviation);
    std::vector<uint16_t> rgb(size_t(width) * height * 3);
    const float colour[3] = {r, g, b};
    for (size_t i = 0; i < rgb.size(); ++i) {
        const float v = colour[i % 3] + noise(random);
        rgb[i] = uint16_t(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 65535.0f));
    }
    return rgb;
}

struct Noise {
    double luma = 0.0;    // deviation of the luminance
    double chroma = 0.0;  // mean deviation of red and blue from the luminance
};

inline Noise NoiseOf(const std::vector<uint16_t>& rgb)
{
    const size_t pixels = rgb.size() / 3;
    if (pixels == 0)
        return {};
    double sum[3] = {};
    double squares[3] = {};
    for (size_t i = 0; i < pixels; ++i) {
        const double r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        const double y = 0.299 * r + 0.587 * g + 0.114 * b;
        const double v[3] = {y, r - y, b - y};
        for (int k = 0; k < 3; ++k) {
            sum[k] += v[k];
            squares[k] += v[k] * v[k];
        }
    }
    double deviation[3];
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / double(pixels);
        deviation[k] = std::sqrt(std::fmax(squares[k] / double(pixels) - mean * mean, 0.0));
    }
    return {deviation[0], 0.5 * (deviation[1] + deviation[2])};
}

// Hue in degrees (0..360) of a colour; 0 for a grey.
inline double Hue(double r, double g, double b)
{
    const double hi = std::fmax(r, std::fmax(g, b));
    const double lo = std::fmin(r, std::fmin(g, b));
    const double range = hi - lo;
    if (range <= 0.0)
        return 0.0;
    double hue;
    if (hi == r)
        hue = std::fmod((g - b) / range + 6.0, 6.0);
    else if (hi == g)
        hue = (b - r) / range + 2.0;
    else
        hue = (r - g) / range + 4.0;
    return hue * 60.0;
}

// Distance of two hues on the circle, 0..180.
inline double HueDistance(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 360.0, 360.0));
    return d > 180.0 ? 360.0 - d : d;
}

}  // namespace looks
