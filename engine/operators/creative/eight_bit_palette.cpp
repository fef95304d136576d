/*
 * Replaces each block of the picture with one colour out of sixteen. The entry point turns the
 * setting into a block height, then walks the blocks from the top left, averages the source under
 * each, looks up the nearest palette entry and fills the block before going on to the next. With a
 * mask the fill goes through the masked row helper, otherwise it writes the pixels directly.
 * Summing a whole block before writing it is what lets source and destination share a buffer.
 */
#include "engine/operators/creative/eight_bit_palette.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cstdint>

namespace {

// The palette in 8-bit values; its order decides ties.
const uint8_t kPalette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178},
                                 {111, 61, 134},  {88, 141, 67},   {53, 40, 121},   {184, 199, 111},
                                 {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
                                 {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};

// The first palette index of least squared distance to the 8-bit colour.
int nearestColour(int r, int g, int b)
{
    // Above the largest possible distance, 3 x 255 x 255 = 195075, so entry 0 is always taken
    // first.
    int best = 134217727, index = 0;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kPalette[i][0], dg = g - kPalette[i][1], db = b - kPalette[i][2];
        const int distance = dr * dr + db * db + dg * dg;
        // Strictly less, so the earlier entry keeps a tie.
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return index;
}

// Block height from the setting: 1 .. 10 over the setting's range. A preset
// value below it (or not a number) gives 1, so blocks always advance; one
// above the picture's longer side gives the same single block as that side.
int blockHeight(float setting, int width, int height)
{
    // The 0.05 keeps rounding error from dropping a whole step when the value is truncated:
    // setting 0.5 gives 5.55 and so 5, setting 1 gives 10.05 and so 10.
    const float e = (setting * 9.0f + 1.0f) + 0.05f;
    const int longer = std::max(width, height);
    if (!(e >= 1.0f))
        return 1;
    // Compared as floats before the cast, because converting a float beyond the int range is
    // undefined.
    return e < (float)longer ? (int)e : longer;
}

}  // namespace

int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                    MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int e = blockHeight(params->p[0][0], width, height);
    // 64-bit, as twice a height limited only by the longer side may not fit an int.
    const int64_t blockWidth = 2 * (int64_t)e;
    for (int y0 = 0; y0 < height; y0 += e) {
        const int y1 = std::min(y0 + e, height);
        for (int64_t bx = 0; bx < width; bx += blockWidth) {
            // The last block of a row is cut at the edge: at width 25 and height setting 10 it
            // covers columns 20 to 24.
            const int x0 = (int)bx, x1 = (int)std::min<int64_t>(bx + blockWidth, width);
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uint16_t* s = source + ((int64_t)y * width + x0) * 3;
                for (int x = x0; x < x1; ++x, s += 3)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += s[c];
            }
            // Counts only the pixels inside the picture, so cut blocks get a true mean; the loop
            // bounds keep it at 1 or more.
            const int64_t count = (int64_t)(y1 - y0) * (x1 - x0);
            const int index = nearestColour((int)((sum[0] / count) >> 8), (int)((sum[1] / count) >> 8),
                                            (int)((sum[2] / count) >> 8));
            // Shifting by 8 makes 255 into 65280, so white stays just under the 16-bit maximum.
            const uint16_t colour[3] = {(uint16_t)(kPalette[index][0] << 8), (uint16_t)(kPalette[index][1] << 8),
                                        (uint16_t)(kPalette[index][2] << 8)};
            for (int y = y0; y < y1; ++y) {
                const int64_t offset = ((int64_t)y * width + x0) * 3;
                if (job.masked) {
                    const float3 effect = MP_PixelToFloat(colour);
                    MP_MaskedRow(job.tail, y, x0, x1, source + offset, 3, destination + offset, 3,
                                 [&](int, const float3&) { return effect; });
                    continue;
                }
                uint16_t* d = destination + offset;
                for (int x = x0; x < x1; ++x, d += 3) {
                    d[0] = colour[0];
                    d[1] = colour[1];
                    d[2] = colour[2];
                }
            }
        }
        // Tests the block's lower edge, so reports depend on the height: blocks of 10 rows first
        // meet it at row 5120.
        if (y1 % 1024 == 0)
            MP_ReportOperatorProgress((float)y1 / (float)height);
    }
    return MP_SUCCESS;
}
