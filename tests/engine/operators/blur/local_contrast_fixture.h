#pragma once

// Blocks and images for the window operators' tests.

#include "engine/compute/kernel_shape.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using Pixels = std::vector<uint16_t>;

// The header fields as the dispatcher fills them for a window operator; rows empty.
inline std::unique_ptr<MP_Params> windowBlock()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->kernel_exponent = 4.0f;
    return p;
}

// Local contrast at radius factor p[0][0]: flat curve in row 2, no blend,
// full opacity, lx for the radius.
inline std::unique_ptr<MP_Params> localContrastBlock(float radiusFactor, float strength)
{
    auto p = windowBlock();
    p->p[0][0] = radiusFactor;
    p->p[1][0] = strength;
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(p->p[2], curve, sizeof curve);
    p->p[3][1] = 100.0f;
    MP_CalcKernelShapeTable(std::max(1, (int)(radiusFactor * 500.0f)), p.get());
    return p;
}

// A ramp on the left, a bright square in the middle and grey noise of a fixed
// seed on a flat base on the right: flat stretches, texture and edges.
inline Pixels texturedImage(int w, int h, int sigma = 1500)
{
    Pixels img((size_t)w * h * 3);
    std::mt19937 rng(11);
    std::normal_distribution<float> noise(0.0f, (float)sigma);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool textured = x > w / 2;
            float base = textured ? 25000.0f : 8000.0f + 300.0f * (float)x;
            if (x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3)
                base += 20000.0f;
            const float grain = textured ? noise(rng) : 0.0f;
            for (int c = 0; c < 3; ++c) {
                const float v = base * (1.0f - 0.2f * (float)c) + grain;
                img[((size_t)y * w + x) * 3 + c] = (uint16_t)std::clamp(v, 0.0f, 65535.0f);
            }
        }
    return img;
}
