#pragma once

// A photograph-like 16-bit RGB scene for tests that judge looks: a sky with
// clouds and a low sun, hazy mountains, a lake mirroring them, a meadow, a
// brick house with windows, a tree and a face-coloured disc, with fine
// texture, sensor noise and a soft lens falloff. Drawn from pixel positions
// and a fixed seed, so every size is the same picture, scaled.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace photoscene {

inline float lattice(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

inline float valueNoise(float x, float y, int seed)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    float fx = x - float(ix);
    float fy = y - float(iy);
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    const float top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * fx;
    const float bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// Four octaves, about 0..1.
inline float fbm(float x, float y, int seed)
{
    float sum = 0.0f;
    float amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y, seed + octave);
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / 0.9375f;
}

struct Rgb {
    float r, g, b;
};

inline Rgb mix(Rgb a, Rgb b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Colour of the scene above the lake line at (u, v), both 0..1 of the width and height.
inline Rgb landscape(float u, float v)
{
    const float horizon = 0.55f;
    Rgb sky = mix({0.22f, 0.38f, 0.72f}, {0.78f, 0.82f, 0.86f}, v / horizon);
    const float sunDistance = std::hypot(u - 0.72f, (v - 0.30f) * 0.75f);
    sky = mix(sky, {1.0f, 0.93f, 0.74f}, 0.55f * std::exp(-sunDistance * 9.0f));
    if (sunDistance < 0.035f)
        sky = {1.0f, 0.98f, 0.9f};
    const float cloud = fbm(u * 6.0f, v * 14.0f, 11);
    sky = mix(sky, {0.95f, 0.95f, 0.96f}, (cloud - 0.5f) * 3.0f * (1.0f - v / horizon));
    const float farRidge = 0.40f + 0.06f * fbm(u * 5.0f, 0.5f, 21) - 0.05f * std::sin(u * 4.0f);
    const float nearRidge = 0.47f + 0.05f * fbm(u * 9.0f, 1.5f, 31);
    if (v > nearRidge)
        return mix({0.16f, 0.26f, 0.18f}, {0.3f, 0.36f, 0.3f}, fbm(u * 40.0f, v * 40.0f, 41));
    if (v > farRidge)
        return mix({0.42f, 0.48f, 0.58f}, {0.55f, 0.6f, 0.68f}, fbm(u * 25.0f, v * 25.0f, 51));
    return sky;
}

inline Rgb pixel(float u, float v, float aspect)
{
    const float lake = 0.55f;
    const float shore = 0.66f;
    Rgb c;
    if (v < lake) {
        c = landscape(u, v);
    } else if (v < shore) {
        // The mirror image, darker and broken by ripples.
        const float ripple = 0.004f * std::sin(v * 900.0f + 3.0f * fbm(u * 8.0f, v * 60.0f, 61));
        c = mix(landscape(u + ripple, 2.0f * lake - v), {0.05f, 0.12f, 0.18f}, 0.35f);
    } else {
        const float grass = fbm(u * 120.0f, v * 30.0f, 71);
        c = mix({0.18f, 0.34f, 0.08f}, {0.55f, 0.62f, 0.2f}, grass * (v - shore) * 3.0f + 0.2f * grass);
    }

    // House: brick wall with mortar, a dark roof, lit windows, a door.
    const float hx0 = 0.08f, hx1 = 0.36f, wallTop = 0.5f, wallBottom = 0.78f;
    if (u > hx0 && u < hx1 && v > wallTop && v < wallBottom) {
        const float row = (v - wallTop) * 70.0f;
        const float shift = (int(row) % 2) * 0.5f;
        const bool mortar = row - std::floor(row) < 0.15f || std::fmod((u - hx0) * 60.0f + shift, 1.0f) < 0.08f;
        c = mortar ? Rgb{0.72f, 0.7f, 0.66f}
                   : mix({0.55f, 0.22f, 0.14f}, {0.72f, 0.36f, 0.22f}, lattice(int(row), int((u - hx0) * 60 + shift), 81));
        const float wx = std::fmod((u - hx0) * 10.0f, 1.0f);
        const bool window = wx > 0.25f && wx < 0.75f && v > 0.55f && v < 0.64f;
        if (window)
            c = mix({0.95f, 0.85f, 0.55f}, {0.3f, 0.42f, 0.55f}, (v - 0.55f) * 10.0f);
        if (u > 0.2f && u < 0.24f && v > 0.67f)
            c = {0.25f, 0.16f, 0.1f};
    }
    const float roofHeight = 0.14f * (1.0f - std::fabs((u - 0.22f) / 0.16f));
    if (u > 0.06f && u < 0.38f && v <= wallTop && v > wallTop - roofHeight)
        c = mix({0.2f, 0.18f, 0.2f}, {0.35f, 0.3f, 0.3f}, fbm(u * 80.0f, v * 80.0f, 91));

    // Tree: trunk and a rough crown.
    if (u > 0.47f && u < 0.49f && v > 0.52f && v < 0.74f)
        c = {0.28f, 0.2f, 0.12f};
    const float crown = std::hypot((u - 0.48f) * aspect, v - 0.45f) / 0.11f + 0.35f * fbm(u * 30.0f, v * 30.0f, 101);
    if (crown < 1.0f)
        c = mix({0.1f, 0.3f, 0.08f}, {0.35f, 0.55f, 0.15f}, fbm(u * 60.0f, v * 60.0f, 111) * (1.2f - (v - 0.34f) * 4.0f));

    // A face-coloured disc in the foreground with a shaded side and red fabric below.
    const float face = std::hypot((u - 0.82f) * aspect, v - 0.72f) / 0.09f;
    if (face < 1.0f)
        c = mix({0.93f, 0.72f, 0.6f}, {0.62f, 0.4f, 0.32f}, (u - 0.78f) * 8.0f);
    if (u > 0.74f && u < 0.9f && v > 0.82f)
        c = mix({0.75f, 0.08f, 0.1f}, {0.4f, 0.03f, 0.06f}, fbm(u * 50.0f, v * 50.0f, 121));
    return c;
}

// width x height pixels of RGB48, rows from the top.
inline std::vector<uint16_t> PhotoScene(int width, int height)
{
    std::vector<uint16_t> rgb(size_t(width) * size_t(height) * 3);
    const float aspect = float(width) / float(height);
    uint32_t state = 12345u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (float(x) + 0.5f) / float(width);
            const float v = (float(y) + 0.5f) / float(height);
            const Rgb c = pixel(u, v, aspect);
            const float falloff = 1.0f - 0.25f * ((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
            const float channels[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                state = state * 1664525u + 1013904223u;
                const float noise = (float(state >> 16) / 65535.0f - 0.5f) * 0.025f;
                const float value = std::clamp(channels[k] * falloff + noise, 0.0f, 1.0f);
                rgb[(size_t(y) * width + x) * 3 + k] = uint16_t(value * 65535.0f + 0.5f);
            }
        }
    }
    return rgb;
}

}  // namespace photoscene
