#pragma once

// Shared pieces of the OpenCL tests: test images, the two colour matrices and
// a comparison that names the first differing value.

#include "engine/params.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace opencltest {

using Image = std::vector<unsigned short>;

// Full-range noise with a fixed seed, three channels a pixel.
inline Image noiseImage(int width, int height, uint32_t seed = 12345)
{
    Image image((size_t)width * height * 3);
    for (unsigned short& value : image) {
        seed = seed * 1664525u + 1013904223u;
        value = (unsigned short)(seed >> 16);
    }
    return image;
}

inline void setMatrix(MP_Params* params, int row, const float (&m)[9])
{
    for (int i = 0; i < 9; ++i)
        params->p[row][i] = m[i];
}

// RGB (sRGB primaries) to XYZ (D50) and back.
constexpr float kToXYZ[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                             0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
constexpr float kFromXYZ[9] = {3.133856f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                               0.033454f, 0.0719453f, -0.2289914f, 1.4052427f};

// A parameter block for the colour-space conversion: RGB -> XYZ -> RGB.
inline MP_Params colorSpaceParams()
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.loopstep = 1;
    params.lumr = params.lumg = params.lumb = 1.0f / 3.0f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 4.0f;
    setMatrix(&params, 3, kToXYZ);
    setMatrix(&params, 4, kFromXYZ);
    return params;
}

inline ::testing::AssertionResult sameImage(const Image& expected, const Image& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure()
                << "first difference at value " << i << " (pixel " << i / 3 << "): expected " << expected[i]
                << ", got " << actual[i];
    return ::testing::AssertionSuccess();
}

}  // namespace opencltest
