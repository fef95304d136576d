/*
 * Blends round patches of an image over other places, strongest in the middle. The batch call
 * drops stencils with bad coordinates and passes the rest singly to the other function, which
 * converts to pixels, clips the offsets once, then mixes row by row. With one buffer for both
 * images, a later stencil reads what earlier ones wrote, so array order matters.
 */
#include "engine/alignment/stencil_copy.h"

#include "engine/alignment/stencil_geometry.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cstdint>

int MP_CopyStencil(float destinationX, float destinationY, float radius, float sourceX, float sourceY, int width,
                   int height, unsigned short* destinationImage, const unsigned short* sourceImage)
{
    if (!destinationImage || !sourceImage)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float r = (float)std::min(width, height) * radius;
    // Taken before a zero radius is replaced below: e is then 0, so just the centre offset is
    // visited, and the tiny replacement radius lets it pass the d2 < r2 test at full weight.
    const int e = MP_TruncToInt(r);
    if (!(r > 0.0f))
        r = 0.001f;
    const float r2 = r * r;
    const int xd = MP_StencilPixel(destinationX, width), yd = MP_StencilPixel(destinationY, height);
    const int xs = MP_StencilPixel(sourceX, width), ys = MP_StencilPixel(sourceY, height);
    // Offsets that keep both circles inside the image (the loops visit only these).
    const int64_t dyFirst = std::max<int64_t>(-(int64_t)e, -(int64_t)std::min(yd, ys));
    const int64_t dyLast = std::min<int64_t>(e, height - 1 - std::max(yd, ys));
    // With width 100, e = 10, xd = 95 and xs = 20, dx runs from -10 to 4, as column 99 stops the
    // destination circle.
    const int64_t dxFirst = std::max<int64_t>(-(int64_t)e, -(int64_t)std::min(xd, xs));
    const int64_t dxLast = std::min<int64_t>(e, width - 1 - std::max(xd, xs));
    for (int64_t dy = dyFirst; dy <= dyLast; ++dy) {
        unsigned short* d = destinationImage + ((yd + dy) * width + xd) * 3;
        const unsigned short* s = sourceImage + ((ys + dy) * width + xs) * 3;
        for (int64_t dx = dxFirst; dx <= dxLast; ++dx) {
            const float d2 = (float)(dx * dx + dy * dy);
            if (!(d2 < r2))
                continue;
            const float q = d2 / r2;
            // Halfway to the rim q is 0.25 and j is 3840, so the source still supplies 15/16 of
            // the pixel.
            const int j = (int)((1.0f - q * q) * 4096.0f);
            for (int c = 0; c < 3; ++c) {
                unsigned short& out = d[dx * 3 + c];
                out = (unsigned short)((j * (int)s[dx * 3 + c] + (4096 - j) * (int)out) >> 12);
            }
        }
    }
    return MP_SUCCESS;
}

void MP_CopyStencils(int count, const float* destinationX, const float* destinationY, const float* radius,
                     const float* sourceX, const float* sourceY, int width, int height,
                     unsigned short* destinationImage, const unsigned short* sourceImage)
{
    if (!destinationX || !destinationY || !radius || !sourceX || !sourceY)
        return;
    for (int i = 0; i < count; ++i) {
        if (!MP_StencilCoordinateValid(destinationX[i]) || !MP_StencilCoordinateValid(destinationY[i]) ||
            !MP_StencilCoordinateValid(sourceX[i]) || !MP_StencilCoordinateValid(sourceY[i]))
            continue;
        MP_CopyStencil(destinationX[i], destinationY[i], radius[i], sourceX[i], sourceY[i], width, height,
                       destinationImage, sourceImage);
    }
}
