#pragma once

// Pictures and parameter blocks of the glow family tests.

#include "../effect_test_support.h"

#include "engine/compute/kernel_shape.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cstdint>

// The operator runner's block: the kernel shape for the family's radius
// trunc(ps x 25) x ukm.
inline void fillGlowKernelShape(MP_Params* params)
{
    MP_CalcKernelShapeTable(
        std::max(1, (int)((float)(int)(params->previewscalingfactor * 25.0f) * params->unit_kernel_multiplier)),
        params);
}

inline std::unique_ptr<MP_Params> glowParams()
{
    auto params = blankParams();
    params->kernel_exponent = 2.0f;
    params->unit_kernel_multiplier = 1.0f;
    fillGlowKernelShape(params.get());
    return params;
}

// Black with a square of `value` at [x0, x0 + side) x [y0, y0 + side).
inline Image squareImage(int width, int height, int x0, int y0, int side, uint16_t value)
{
    Image image((size_t)width * height * 3, 0);
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            std::fill_n(&image[((size_t)y * width + x) * 3], 3, value);
    return image;
}

// Soft shapes with edges in every direction and colour: rings and a ramp.
inline Image glowTestImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3, dy = y - height / 2;
            const bool ring = ((dx * dx + dy * dy) / 90) % 3 == 0;
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(ring ? 60000 : 4000 + x * 150);
            p[1] = (uint16_t)(ring ? 52000 : 3000 + y * 200);
            p[2] = (uint16_t)(x > 2 * width / 3 && y < height / 2 ? 64000 : 9000);
        }
    return image;
}

// Refuses allocations of one size, or all when the size is 0; counts them.
inline uint64_t g_refusedSize = 0;
inline int g_refusals = 0;
inline bool refuseSize(uint64_t size)
{
    if (g_refusedSize == 0 || size == g_refusedSize) {
        ++g_refusals;
        return false;
    }
    return true;
}

// Refuses the n-th allocation of a size (counting from 1).
inline int g_refuseAt = 0;
inline int g_seenOfSize = 0;
inline bool refuseNthOfSize(uint64_t size)
{
    if (size == g_refusedSize && ++g_seenOfSize == g_refuseAt) {
        ++g_refusals;
        return false;
    }
    return true;
}

struct AllocationRefusal {
    AllocationRefusal(uint64_t size, int nth = 0)
    {
        g_refusedSize = size;
        g_refusals = 0;
        g_refuseAt = nth;
        g_seenOfSize = 0;
        MP_ClearBufferForced();
        MP_SetAllocationHook(nth > 0 ? refuseNthOfSize : refuseSize);
    }
    ~AllocationRefusal() { MP_SetAllocationHook(nullptr); }
};

inline int maxChannelDistance(const Image& a, const Image& b)
{
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        most = std::max(most, std::abs((int)a[i] - (int)b[i]));
    return most;
}
