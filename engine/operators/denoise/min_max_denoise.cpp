/*
 * Smooths luminance noise by multiplying a pixel's three channels by one gain taken from its 3 x 3
 * luminance window. The driver fills a 16-bit luminance plane from the source, then two tables
 * indexed by luminance, and then runs the plain or the masked worker over the rows. Both workers
 * read the plane and the tables, so those passes have to come first.
 */
#include "engine/operators/denoise/min_max_denoise.h"

#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cmath>

namespace {

struct MinMaxJob : MP_OperatorJob {
    float strength = 0.0f;  // S = 0.99 x p[0][0]^0.25
};

// Curve of row 1 and the reciprocal of nine times the luminance.
void MP_DeNoiseMinMaxTableWorker(TaskFuncParams task)
{
    const float* p = task.params->p[1];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
    // 0.111111 is 1/9, so a window sum times this entry is the window mean over the centre: sum
    // 10800 at L = 1000 gives 1.2. The 0.001 keeps entry 0 finite.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = 0.111111f / ((float)i + 0.001f);
}

// The gain v of a pixel from its 3 x 3 luminance neighbourhood.
struct Gain {
    float c;
    float b;
    float operator()(const uint16_t* plane, int width, int height, int x, int y, int panorama) const
    {
        const int L = plane[(int64_t)y * width + x];
        // Table entry 0 is about 111, so without this exit a black pixel beside bright ones would
        // get a huge gain.
        if (L == 0)
            return 1.0f;
        int lo = 65535, hi = 0, sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const uint16_t* row = plane + (int64_t)MP_NeighbourRow(y + dy, height) * width;
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = row[MP_NeighbourColumn(x + dx, width, panorama)];
                lo = v < lo ? v : lo;
                hi = v > hi ? v : hi;
                sum += v;
            }
        }
        // In a flat window the rounded 1/9 would put the ratio just below 1; the exit keeps such
        // pixels exact.
        if (hi <= lo)
            return 1.0f;
        // J is the range as a share of full scale, weighted by 11 at c = 0 and by less as c grows,
        // so more strength lets wider ranges be smoothed.
        float J = (float)(hi - lo) * 0.000015259022f * ((1.0f - c) * 10.0f + 1.0f);
        J = J > 1.0f ? 1.0f : J;
        // At J = 1 the mean drops out and the gain is 1. With mean ratio 1.2, J = 0.6 and b = 0.9
        // it is 0.1 + (0.48 + 0.6) x 0.9 = 1.072.
        return 1.0f - b + ((float)sum * MP_PowerLUT[L] * (1.0f - J) + J) * b;
    }
};

Gain gainOf(const MinMaxJob& job)
{
    return Gain{powf(job.strength, 4.0f), powf(job.strength, 0.25f)};
}

void MP_DeNoiseMinMaxWorker(TaskFuncParams task)
{
    const MinMaxJob& job = MP_JobOf<MinMaxJob>(task);
    const Gain gain = gainOf(job);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t)y * job.width + x;
            const float k = MP_CurveLUT[job.luminancePlane[i]];
            const float g = k * gain(job.luminancePlane, job.width, job.height, x, y, panorama) + (1.0f - k);
            for (int c = 0; c < 3; ++c)
                job.destination[i * 3 + c] = (uint16_t)MP_TruncToU16((float)job.source[i * 3 + c] * g);
        }
    }
}

// The gain is a ratio, so it applies unchanged to the float pixel o, while the curve index still
// comes from the 16-bit plane.
void MP_DeNoiseMinMaxMaskedWorker(TaskFuncParams task)
{
    const MinMaxJob& job = MP_JobOf<MinMaxJob>(task);
    const Gain gain = gainOf(job);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 o) {
                         const float k = MP_CurveLUT[job.luminancePlane[row + x]];
                         const float v = gain(job.luminancePlane, job.width, job.height, x, y, panorama);
                         return float3{(1.0f - k) * o.x + k * (v * o.x), (1.0f - k) * o.y + k * (v * o.y),
                                       (1.0f - k) * o.z + k * (v * o.z)};
                     });
    }
}

}  // namespace

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    if (!plane)
        return MP_OUTOFMEMORY;

    MinMaxJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.luminancePlane = plane.as<uint16_t>();
    // The comparison also turns NaN into 0, and powf would give NaN for a negative base. An amount
    // of 0.0625 gives 0.99 x 0.5 = 0.495.
    const float p0 = params->p[0][0];
    job.strength = 0.99f * powf(p0 > 0.0f ? p0 : 0.0f, 0.25f);
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The plane must be complete before the rounds: in place, a window's neighbour rows may
    // already be overwritten in the source.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_RunTablePass(MP_DeNoiseMinMaxTableWorker, &job, params, MP_TablePassBands());
    MP_RunRounds(job.masked ? MP_DeNoiseMinMaxMaskedWorker : MP_DeNoiseMinMaxWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
