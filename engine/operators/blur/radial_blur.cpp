/*
 * Blurs the picture along circles around its centre by averaging, for each pixel, samples on an
 * arc that starts at the pixel. The entry point turns the settings into a sample count and an
 * angle step, fills the sine table and runs the rows over a read-only RadialJob. Results go to the
 * scratch block and are copied to the destination once all rows are done, since an arc reads
 * source pixels from other rows.
 */
#include "engine/operators/blur/radial_blur.h"

#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Angles in fixed point: radians x 2670136, wrapping in 32 bits; bits 8..23
// index the sine table.
constexpr float kAngleUnit = 2670136.0f;

struct RadialJob : MP_OperatorJob {
    int samples = 0;
    int32_t angleStep = 0;
    float cx = 0.0f, cy = 0.0f;
    float innerRadius = 0.0f;  // circles below it stay inside the picture
};

struct RadialRow {
    static constexpr int kReach = 0;  // the arc reads the job's source
    const RadialJob& job;
    float dy;

    float3 operator()(int x, float3 c) const
    {
        const RadialJob& j = job;
        const float dx = (float)x - j.cx;
        const float F = std::sqrt(dx * dx + dy * dy);
        // The quarter turn taken off here is matched by the minus sign and the quarter offset in
        // the lookups, so the first sample falls on the pixel itself. For dx = 100, dy = 0 the
        // sine is -1 and the other lookup 0, which gives cx + 100 and cy.
        const int32_t t0 = (int32_t)((std::atan2(dy, dx) - 1.5707964f) * kAngleUnit);
        const float* sine = MP_SharedFloatTable1;
        const uint16_t* src = j.source;
        const int width = j.width, height = j.height;
        // Unsigned, because many steps may wrap past 32 bits and signed overflow would be
        // undefined. The mask in the index makes negative angles wrap too: t = -256 gives entry
        // 65535.
        uint32_t t = (uint32_t)t0;
        int64_t r = 0, g = 0, b = 0;
        int counted = 0;
        if (F < j.innerRadius) {
            for (int k = 0; k < j.samples; ++k, t += (uint32_t)j.angleStep) {
                const int i = ((int32_t)t >> 8) & 0xFFFF;
                const int sx = (int)(j.cx - F * sine[i]);
                const int sy = (int)(F * sine[(i + MP_SINE_TABLE_QUARTER) & 0xFFFF] + j.cy);
                const uint16_t* p = src + ((int64_t)sy * width + sx) * 3;
                r += p[0];
                g += p[1];
                b += p[2];
            }
            counted = j.samples;
        } else {
            // Samples outside the picture are dropped and the sum is divided by the number that
            // counted, so corners do not darken.
            for (int k = 0; k < j.samples; ++k, t += (uint32_t)j.angleStep) {
                const int i = ((int32_t)t >> 8) & 0xFFFF;
                const float fx = j.cx - F * sine[i];
                const float fy = F * sine[(i + MP_SINE_TABLE_QUARTER) & 0xFFFF] + j.cy;
                // Truncation toward zero: -0.5 still counts as column 0.
                if (!(fx > -1.0f && fx < (float)width && fy > -1.0f && fy < (float)height))
                    continue;
                const uint16_t* p = src + ((int64_t)(int)fy * width + (int)fx) * 3;
                r += p[0];
                g += p[1];
                b += p[2];
                ++counted;
            }
        }
        // Reached with no samples at all or with none inside the picture; the pixel is kept and
        // the division by zero avoided.
        if (counted == 0)
            return c;
        const float m = (float)counted;
        return float3{(float)r * MP_FLOAT_PIXEL_UNIT / m, (float)g * MP_FLOAT_PIXEL_UNIT / m,
                      (float)b * MP_FLOAT_PIXEL_UNIT / m};
    }
};

// Works out the vertical distance to the centre once per row, as it is the same for all its
// pixels.
struct RadialRows {
    const RadialJob& job;
    RadialRow at(int y) const { return RadialRow{job, (float)y - job.cy}; }
};

void radialWorker(TaskFuncParams task)
{
    MP_RunRows(task, RadialRows{MP_JobOf<RadialJob>(task)});
}

}  // namespace

int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float scale = params->previewscalingfactor;
    // NaN or infinite settings leave here, before they can reach the conversions to integer below.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], scale}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* result = (uint16_t*)MP_GetBuffer(bytes);
    if (!result)
        return MP_OUTOFMEMORY;

    RadialJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcSineTable, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    // A setting of 0.5 gives angle 0, so all samples hit the pixel itself; 0 gives half a turn one
    // way and 1 half a turn the other way.
    const float angle = (1.0f - params->p[1][0] - 0.5f) * 2.0f * 3.1415927f;
    // Sample count and step scale inversely, so the arc keeps its angle at other preview scales.
    // With settings 0.5 and 0.25, scale 1 gives 100 samples of step 8388, about 18 degrees; scale
    // 0.5 gives 50 samples of twice the step.
    job.samples = std::max(0, MP_TruncToInt(params->p[0][0] * 200.0f * scale));
    // At preview scale 0 there are no samples, and 1 / 0 gives no step.
    job.angleStep = scale > 0.0f ? MP_TruncToInt((1.0f / scale) * 0.002f * angle * kAngleUnit) : 0;
    job.cx = (float)width * 0.5f;
    job.cy = (float)height * 0.5f;
    // Leaves a margin of 5 pixels: 1000 x 600 gives 295 around a centre at y = 300. At 10 pixels
    // or fewer on a side it is 0 or negative, so all pixels take the tested loop.
    job.innerRadius = (float)std::min(width - 10, height - 10) * 0.5f;
    MP_RunRounds(radialWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(result, destination, bytes);
    return MP_SUCCESS;
}
