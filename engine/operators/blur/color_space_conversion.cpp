/*
 * Applies two colour matrices in sequence to each pixel with integer arithmetic. The entry
 * function converts the float coefficients to fixed point in a ColorSpaceJob, lets colorSpaceRows
 * fill the scratch image in bands, and then copies it to the destination. The bands share only the
 * read-only job and write separate rows, so their order does not matter.
 */
#include "engine/operators/blur/color_space_conversion.h"

#include "engine/operators/band_rounds.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <cstdint>

namespace {

struct ColorSpaceJob : MP_OperatorJob {
    int32_t m1[9];
    int32_t m2[9];
};

// Sums wrap at 32 bits (unsigned arithmetic), as the device kernel's do;
// the shifts are arithmetic.
inline int32_t rowSum(const int32_t* c, uint32_t a, uint32_t b, uint32_t d)
{
    return (int32_t)((uint32_t)c[0] * a + (uint32_t)c[1] * b + (uint32_t)c[2] * d);
}

void colorSpaceRows(TaskFuncParams band)
{
    const ColorSpaceJob& job = MP_JobOf<ColorSpaceJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const size_t begin = (size_t)y * (size_t)job.width * 3;
        const size_t end = begin + (size_t)job.width * 3;
        for (size_t i = begin; i < end; i += 3) {
            const uint32_t r = job.source[i], g = job.source[i + 1], b = job.source[i + 2];
            // Coefficients carry 10 fractional bits, of which 2 remain here. With 1.0 stored as
            // 1024, a value of 1000 becomes 1024000 >> 8 = 4000, and the second matrix returns
            // 4000 x 1024 >> 12 = 1000.
            const int32_t i1 = rowSum(job.m1, r, g, b) >> 8;
            const int32_t i2 = rowSum(job.m1 + 3, r, g, b) >> 8;
            const int32_t i3 = rowSum(job.m1 + 6, r, g, b) >> 8;
            for (int k = 0; k < 3; ++k) {
                // The intermediates stay signed and unclamped, so a channel the first matrix makes
                // negative can still be brought back by the second. The sum fits 32 bits while the
                // result is below 524288, about eight times white.
                int32_t v = rowSum(job.m2 + 3 * k, (uint32_t)i1, (uint32_t)i2, (uint32_t)i3) >> 12;
                v = v < 0 ? 0 : (v > 65535 ? 65535 : v);
                job.destination[i + k] = (unsigned short)v;
            }
        }
    }
}

}  // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* source, unsigned short* destination,
                                     int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A non-finite matrix value from a preset counts as no effect.
    for (int i = 0; i < 9; ++i)
        if (!MP_SettingsFinite({params->p[3][i], params->p[4][i]}))
            return MP_KeepInput(width, height, source, destination);
    // The rounds write the scratch; only a finished pass reaches the
    // destination, so a cancel leaves it as it was.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    unsigned short* result = (unsigned short*)MP_GetBuffer(imageBytes);
    if (!result)
        return MP_OUTOFMEMORY;
    ColorSpaceJob job{};
    job.width = width;
    job.source = source;
    job.destination = result;
    for (int i = 0; i < 9; ++i) {
        job.m1[i] = MP_TruncToInt(params->p[3][i] * 1024.0f);
        job.m2[i] = MP_TruncToInt(params->p[4][i] * 1024.0f);
    }
    // The template and the job live on this stack frame, so the bands must be done with them
    // before the function returns.
    TaskFuncParams templ{};
    templ.colEnd = width;
    templ.params = params;
    templ.job = &job;
    MP_RunBandRounds(colorSpaceRows, &templ, height);
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
