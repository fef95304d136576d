/*
 * Blurs a picture away from a focus line and then reshapes its colourfulness. The entry point
 * sizes the box window, gets the scratch buffer, fills two lookup tables and runs the rows into
 * the scratch buffer, which is copied to the destination at the end. Each pixel looks up its blur
 * weight by distance, mixes in the box mean if that weight is large enough, and passes through the
 * colour curve. The source must stay unchanged until the last row is done, as the means read
 * neighbouring rows.
 */
#include "engine/operators/blur/tilt_operators.h"

#include "engine/float_to_int.h"
#include "engine/operators/blur/bilateral_window.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/blur/tilt_line.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour curve ln(1 + x)^e / ln(2)^e and sharpness x^sigma.
#define TILT_COLOUR_LUT MP_SharedFloatTable1
#define TILT_SHARPNESS_LUT MP_SharedFloatTable2

struct TiltShiftJob : MP_OperatorJob {
    MP_TiltLine line;
    MP_BilateralWindow window;  // the box mean's rows and columns, never wrapped
    float sigma = 1.0f;
    float colourExponent = 0.0f;
};

void tiltShiftTablesWorker(TaskFuncParams task)
{
    // Both tables are indexed by a value in 0..1 scaled to 0..65535. The factor norm makes the
    // last colour entry 1, since ln(1 + 1)^e / ln(2)^e is 1 for any e.
    const TiltShiftJob& job = MP_JobOf<TiltShiftJob>(task);
    const float e = job.colourExponent;
    const float norm = 1.0f / powf(logf(2.0f), e);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        TILT_COLOUR_LUT[i] = powf(logf(1.0f + x), e) * norm;
        TILT_SHARPNESS_LUT[i] = powf(x, job.sigma);
    }
}

struct TiltShiftRow {
    static constexpr int kReach = 0;  // the mean reads the job's source
    const TiltShiftJob& job;
    int y;
    float v;

    float3 boxMean(int x) const
    {
        // 64-bit sums: a window of many samples would overflow 32 bits.
        int64_t r = 0, g = 0, b = 0, count = 0;
        const uint16_t* src = job.source;
        const int step = job.window.step;
        // The callback receives one window row at a time with its column offsets already clipped,
        // so count varies near the borders and the mean is taken over the samples actually read.
        job.window.forEachClippedRow(x, y, [&](int64_t rowStart, int dx0, int dx1) {
            const uint16_t* p = src + (rowStart + x) * 3;
            for (int dx = dx0; dx <= dx1; dx += step) {
                r += p[3 * dx];
                g += p[3 * dx + 1];
                b += p[3 * dx + 2];
                ++count;
            }
        });
        const float n = (float)count;
        return float3{(float)r * MP_FLOAT_PIXEL_UNIT / n, (float)g * MP_FLOAT_PIXEL_UNIT / n,
                      (float)b * MP_FLOAT_PIXEL_UNIT / n};
    }

    float3 operator()(int x, float3 c) const
    {
        const float dist = std::sqrt(MP_TiltSquaredDistance(job.line, (float)x / (float)job.width, v));
        // Doubling the distance puts the full weight at distance 0.5 and beyond. The clamp keeps
        // the index inside the table.
        const int index = std::clamp(MP_TruncToInt(std::min(2.0f * dist, 1.0f) * 65535.0f), 0, 65535);
        const float w = TILT_SHARPNESS_LUT[index];
        // The band around the line takes no mean.
        if (w > 0.025f) {
            // At the threshold the three mixes already give a share of 1 - 0.975^3, about 0.07,
            // and w = 0.5 gives 0.875. Skipping the mean below it also saves the window loop for
            // pixels near the line.
            const float3 m = boxMean(x);
            // Three mixes toward the mean: the blurred share is 1 - (1 - w)^3.
            for (int k = 0; k < 3; ++k) {
                c.x = (1.0f - w) * c.x + w * m.x;
                c.y = (1.0f - w) * c.y + w * m.y;
                c.z = (1.0f - w) * c.z + w * m.z;
            }
        }
        // The colour curve applies to every pixel, also to those that took no mean. It works on
        // the blurred values, so it must follow the mix.
        const float ar = TILT_COLOUR_LUT[MP_TruncToInt(c.x * 65535.0f) & 0xFFFF];
        const float ag = TILT_COLOUR_LUT[MP_TruncToInt(c.y * 65535.0f) & 0xFFFF];
        const float ab = TILT_COLOUR_LUT[MP_TruncToInt(c.z * 65535.0f) & 0xFFFF];
        const float a = ar + ag + ab;
        // The channel sum stays, so the curve changes colourfulness only.
        const float k = a > 0.0f ? (c.x + c.y + c.z) / a : 1.0f;
        // With exponent 0 all three entries are 1 and (0.6, 0.3, 0) becomes 0.3 in each channel, a
        // grey with the same sum. Where a channel would pass 1, the cap gives up part of that sum.
        return float3{std::min(1.0f, ar * k), std::min(1.0f, ag * k), std::min(1.0f, ab * k)};
    }
};

struct TiltShiftRows {
    const TiltShiftJob& job;
    TiltShiftRow at(int y) const { return TiltShiftRow{job, y, (float)y / (float)job.height}; }
};

void tiltShiftWorker(TaskFuncParams task)
{
    MP_RunRows(task, TiltShiftRows{MP_JobOf<TiltShiftJob>(task)});
}

}  // namespace

int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* points = params->p[3];
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], points[0], points[1], points[2],
                            points[3], params->previewscalingfactor, params->unit_kernel_multiplier}))
        return MP_KeepInput(width, height, source, destination);
    // Radius and half-widths stay within the kernel shape's reach of 500.
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(params);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    // The buffer is requested before any pixel is written, so a failure leaves the destination as
    // it was.
    uint16_t* result = (uint16_t*)MP_GetBuffer(bytes);
    if (!result)
        return MP_OUTOFMEMORY;

    TiltShiftJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.line = MP_MakeTiltLine(points);
    job.window.width = width;
    job.window.height = height;
    job.window.radius = size.radius;
    job.window.step = size.step;
    job.window.lx = params->lx;
    // The added 0.001 keeps sigma above 0 at setting 0. With sigma 0, powf(0, 0) would be 1 and
    // even pixels on the line would be fully blurred.
    job.sigma = params->p[1][0] * 3.99f + 0.001f;
    const float p20 = params->p[2][0];
    // The two branches meet at p20 = 0.5, where both give 1.25. Setting 0 gives exponent 0, 0.4
    // gives 1, and 1 gives 6.25, so the upper half climbs four times as steeply.
    job.colourExponent = 10.0f * (p20 < 0.5f ? p20 / 4.0f : p20 - 0.375f);
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(tiltShiftTablesWorker, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunRounds(tiltShiftWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    // Only now may the destination be written: it can be the source buffer, which the box means
    // were reading until the rounds ended.
    MP_CopyScratchToDestination(result, destination, bytes);
    return MP_SUCCESS;
}
