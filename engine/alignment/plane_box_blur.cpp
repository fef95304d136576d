// Iterated horizontal and vertical box blur of one 16-bit plane, from running
// sums and a fixed-point reciprocal. It submits no tasks and reads no engine
// table, so alignment threads may run it side by side on their own planes.

#include "engine/alignment/hdr_weight_operators.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstring>

namespace {

// One pass along `count` values `stride` apart: out[i] = mean of in[i - c + 1
// .. i + c], ((sum >> 8) x u) >> 8, u = 65536 / (2c). Positions beyond the
// ends take the end value, or wrap around when `wrap`.
void boxLine(const uint16_t* in, uint16_t* out, int count, int64_t stride, int c, int64_t u, bool wrap)
{
    auto at = [&](int i) -> int64_t {
        if (wrap)
            i = ((i % count) + count) % count;
        else
            i = i < 0 ? 0 : (i >= count ? count - 1 : i);
        return in[(int64_t)i * stride];
    };
    // The sum of the window of position -1: i - c .. i + c - 1.
    int64_t sum = 0;
    for (int i = -c; i <= c - 1; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        sum += at(i + c) - at(i - c);
        out[(int64_t)i * stride] = (uint16_t)(((sum >> 8) * u) >> 8);
    }
}

// The same down the columns, all columns of a row at once from running
// column sums; rows beyond the top or bottom take the edge row.
void verticalPass(const uint16_t* in, uint16_t* out, int width, int height, int c, int64_t u, int64_t* sums)
{
    auto row = [&](int y) { return in + (int64_t)(y < 0 ? 0 : (y >= height ? height - 1 : y)) * width; };
    for (int x = 0; x < width; ++x)
        sums[x] = 0;
    for (int y = -c; y <= c - 1; ++y) {
        const uint16_t* r = row(y);
        for (int x = 0; x < width; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        const uint16_t* add = row(y + c);
        const uint16_t* sub = row(y - c);
        uint16_t* o = out + (int64_t)y * width;
        for (int x = 0; x < width; ++x) {
            sums[x] += (int64_t)add[x] - (int64_t)sub[x];
            o[x] = (uint16_t)(((sums[x] >> 8) * u) >> 8);
        }
    }
}

}  // namespace

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int destinationBytesPerPixel, MP_Params* params)
{
    const float passes = params->p[1][0];
    // Fewer than one pass (NaN included) blurs nothing and divides by nothing.
    if (!(passes >= 1.0f))
        return MP_SUCCESS;
    const float half = params->p[0][0] / passes;
    const int iterations = passes < 1.0e6f ? (int)passes : 1000000;
    // Held where an int can hold it (NaN counts as no window).
    int c = half > 0.0f ? (half < 1.0e9f ? (int)half : 1000000000) : 0;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    const int bytesPerPixel = std::max(2, destinationBytesPerPixel);
    MP_OperatorPlane columnSums((uint64_t)width * sizeof(int64_t));
    MP_OperatorPlane intermediate(MP_ImageBytes(width, height, bytesPerPixel));
    if (!columnSums.as<int64_t>() || !intermediate.as<uint16_t>())
        return MP_OUTOFMEMORY;
    if (c <= 0)
        return MP_SUCCESS;
    if (width == 1) {
        // No window fits in one column: the plane comes back unchanged.
        if (source != destination)
            std::memcpy(destination, source, (size_t)height * sizeof(uint16_t));
        return MP_SUCCESS;
    }

    uint16_t* mid = intermediate.as<uint16_t>();
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int n = 0; n < iterations; ++n) {
        if (c >= width)
            c = width - 1;
        const int64_t u = 65536 / (2 * c);
        for (int y = 0; y < height; ++y)
            boxLine(source + (int64_t)y * width, mid + (int64_t)y * width, width, 1, c, u, wrap);
        verticalPass(mid, destination, width, height, c, u, columnSums.as<int64_t>());
    }
    return MP_SUCCESS;
}
