#pragma once

// The hue circle of the selective colour operators (hue shift, hue expose):
// hue, saturation and value are taken from the squared channels, and the
// circle is cut into six sectors of 60 degrees centred on red (0), yellow,
// green, cyan, blue and magenta, each with a tent weight that is 1 at its
// centre and 0 at its borders.

#include <algorithm>

struct MP_SquaredHsv {
    float h = 0.0f;  // degrees, 0 .. 360
    float s = 0.0f;
    float v = 0.0f;
};

// Hue and saturation of the squares r2, g2, b2. Red wins a tie with green or
// blue, green wins a tie with blue; black has hue 0 and saturation 0.
inline MP_SquaredHsv MP_HsvOfSquares(float r2, float g2, float b2)
{
    MP_SquaredHsv o;
    const float v = std::max(r2, std::max(g2, b2));
    float delta = v - std::min(r2, std::min(g2, b2));
    if (delta <= 0.0f)
        delta = 0.001f;
    if (v == 0.0f)
        return o;
    o.v = v;
    o.s = delta / v;
    if (r2 == v)
        o.h = 60.0f * ((g2 - b2) / delta);
    else if (g2 == v)
        o.h = 60.0f * ((b2 - r2) / delta + 2.0f);
    else
        o.h = 60.0f * ((r2 - g2) / delta + 4.0f);
    if (o.h < 0.0f)
        o.h += 360.0f;
    return o;
}

struct MP_HueSector {
    int index = 0;      // 0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 magenta
    float tent = 0.0f;  // 1 - |h - centre| x inv30
};

// The sector of hue h, tested from red on, so a hue of exactly 30 is yellow.
// inv30 is the caller's single-precision 1/30: the two operators differ in it.
inline MP_HueSector MP_HueSectorOf(float h, float inv30)
{
    if (h >= 330.0f)
        return {0, 1.0f - (360.0f - h) * inv30};
    if (h < 30.0f)
        return {0, 1.0f - h * inv30};
    const int index = h < 90.0f ? 1 : h < 150.0f ? 2 : h < 210.0f ? 3 : h < 270.0f ? 4 : 5;
    const float centre = 60.0f * (float)index;
    const float distance = h - centre;
    return {index, 1.0f - (distance < 0.0f ? -distance : distance) * inv30};
}

// Index of a value 0..1 into a 65,536-entry table, kept inside it.
inline int MP_UnitTableIndex(float x)
{
    const float k = x * 65535.0f;
    return k >= 65535.0f ? 65535 : (k > 0.0f ? (int)k : 0);
}
