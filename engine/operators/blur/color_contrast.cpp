/*
 * Raises or lowers local colour contrast by moving each channel away from or towards its window
 * mean, then scaling it by the pixel's luminance. The entry function turns settings into a job and
 * steps, and MP_RunWindowSmoothing runs the table worker and the row workers. Both row workers
 * hand their window sums to contrastColour, which calls contrastChannel once per channel and mixes
 * by the luminance curve. The strength acts twice, in the table and as s7, so both must come from
 * the same job.
 */
#include "engine/operators/blur/color_contrast.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/blur/window_smoothing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// J of one channel c (0..1) against its local mean m at luminance l.
inline float contrastChannel(float c, float m, float l, float s7)
{
    // Example with strength 2, c = 0.6, m = l = 0.5: t starts at 0.5, the table adds 2 x 0.1^1.4,
    // about 0.08, and the result is 0.58 x 0.6 / 0.501, about 0.69.
    float t = s7 * m + (1.0f - s7) * l;
    const float d = c - m;
    if (d >= 0.0f)
        t += MP_PowerLUT[std::min(65535, MP_TruncToInt(d * 65535.0f))];
    else
        t -= MP_PowerLUT[std::min(65535, MP_TruncToInt(-d * 65535.0f))];
    return std::clamp(t * c / (l + 0.001f), 0.0f, 1.0f);
}

// The effect colour of a pixel (channels and luminance as 0..1). False for an
// empty window.
inline bool contrastColour(const MP_WindowSums& s, float3 c, int L, float s7, float3* out)
{
    // On false, out is left unwritten, so callers must fall back to the source pixel.
    if (!(s.weight > 0.0f))
        return false;
    const float l = MP_ChannelToFloat((uint16_t)L);
    const float A = MP_CurveLUT[L];
    const float u = MP_FLOAT_PIXEL_UNIT;
    const float J0 = contrastChannel(c.x, s.c[0] / s.weight * u, l, s7);
    const float J1 = contrastChannel(c.y, s.c[1] / s.weight * u, l, s7);
    const float J2 = contrastChannel(c.z, s.c[2] / s.weight * u, l, s7);
    *out = float3{(1.0f - A) * c.x + A * J0, (1.0f - A) * c.y + A * J1, (1.0f - A) * c.z + A * J2};
    return true;
}

}  // namespace

void MP_MT_CalcColorContrastLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    MP_FillInverseDifference(task.rowBegin, task.rowEnd, 0.01f);
    const float s = MP_JobOf<MP_WindowSmoothJob>(task).strength;
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i / 65535.0f;
        // The exponent grows from 1 to 5 with the difference, so small differences count almost
        // linearly while middling ones are held back: x = 0.5 gives s x 0.125, x = 1 gives s.
        MP_PowerLUT[i] = s * powf(x, 1.0f + 4.0f * x);
    }
}

void MP_ColorContrastWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const float s7 = job.strength / 7.0f;
    MP_WindowSmoothPlainRows<true, MP_TERM_NONE>(
        job, task, [&](int, int, int L, const uint16_t* C, uint16_t* out, const MP_WindowSums& s) {
        float3 e;
        if (!contrastColour(s, MP_PixelToFloat(C), L, s7, &e)) {
            MP_KeepPixel(C, out);
            return;
        }
        out[0] = (uint16_t)MP_TruncToU16(e.x * 65535.0f);
        out[1] = (uint16_t)MP_TruncToU16(e.y * 65535.0f);
        out[2] = (uint16_t)MP_TruncToU16(e.z * 65535.0f);
    });
}

void MP_ColorContrastMaskedWorker(TaskFuncParams task)
{
    const MP_WindowSmoothJob& job = MP_JobOf<MP_WindowSmoothJob>(task);
    const float s7 = job.strength / 7.0f;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const int L = job.luminancePlane[row + x];
                         float3 e;
                         // The window is summed inside the callback, so a pixel for which
                         // MP_MaskedRow does not call it costs no window sum.
                         if (!contrastColour(MP_SumWindow<false, true, MP_TERM_NONE>(job, x, y, L), c, L, s7, &e))
                             return c;
                         return e;
                     });
    }
}

int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    MP_WindowSmoothJob job;
    // 0.25 gives strength 0: table and s7 vanish and a channel stays practically as it was. 0
    // gives -2, whose negative table entries pull channels towards the mean; 1 gives 6.
    job.strength = (params->p[1][0] - 0.25f) * 8.0f;
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(params);
    MP_WindowSmoothSteps steps;
    steps.radius = size.radius;
    steps.step = size.step;
    steps.blendRow = 3;
    steps.tables = MP_MT_CalcColorContrastLUTs;
    steps.tableBands = std::max(1, MP_UI_GetIdealThreadCount());
    steps.plain = MP_ColorContrastWorker;
    steps.masked = MP_ColorContrastMaskedWorker;
    return MP_RunWindowSmoothing(width, height, source, destination, params, &job, steps);
}
