#pragma once

// Fixtures of the per-pixel colour operator tests: blocks with full opacity,
// a geometry set over the left half, the float round trip of a picture and
// a direct driver call on a given thread count.

#include "engine/operators/frame/float_convention.h"
#include "tests/engine/operators/colour/colour_test_support.h"

namespace colourpix {

using colourtest::Image;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A zeroed block with the blend row at layer method 0 and full opacity.
inline std::unique_ptr<MP_Params> opaqueParams(int blendRow)
{
    auto params = colourtest::blankParams();
    params->p[blendRow][1] = 100.0f;
    return params;
}

// One additive, hard-edged rectangle over the left half of the picture.
inline void leftHalfSet(MP_Params* params, int row)
{
    float* set = params->p[row];
    set[0] = 1.0f;    // additive
    set[1] = 0.25f;   // half-width
    set[2] = 1.0f;    // half-height
    set[3] = 1.0f;    // hard edge
    set[4] = 1.0f;    // rectangle
    set[5] = 1.0f;    // opacity
    set[6] = 0.25f;   // centre x
    set[7] = 0.5f;    // centre y
}

// What the masked pass leaves outside the geometry sets: each value through
// the float convention.
inline Image roundTrip(const Image& image)
{
    Image out(image.size());
    for (size_t i = 0; i < image.size(); ++i)
        out[i] = MP_FloatToChannel(MP_ChannelToFloat(image[i]));
    return out;
}

// Calls the driver on `threads` threads with `destination` as given (its
// starting contents matter to the blend with the unprocessed picture).
inline int callDriver(Driver driver, int threads, const MP_Params& base, Image* source, Image* destination,
                      int width = colourtest::W, int height = colourtest::H)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    const int result = driver(width, height, source->data(), destination->data(), 6, 6, &params);
    MP_Release();
    return result;
}

// Six curve points with y = the given values at x = 0, 0.2, ..., 1.
inline void setCurve(MP_Params* params, int row, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y[k];
    }
}

}  // namespace colourpix
