/*
 * Turns the edges of a picture into glowing light and lays it over the dimmed picture. edgeWorker
 * fills K with the source colours at strong edges; then glowWorker adds K to A step by step, with
 * K blurred in place between the steps, so that the light spreads. runFinalPass mixes A with the
 * source and leaves the result in A, which is copied to the destination at the end. Buffers and
 * weights sit in one LightPaintJob that the tasks read, and its glow weight is set anew before
 * each step.
 */
#include "engine/operators/painting/light_paint.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/geometry_sets.h"
#include "engine/filters/layer_methods.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct LightPaintJob : MP_OperatorJob {
    uint16_t* edges = nullptr;  // K
    // Holds the summed light first and the finished picture after the final pass.
    uint16_t* light = nullptr;  // A
    float threshold = 0.0f;
    float glow = 0.0f;  // weight of the running glow step
    float intensity = 0.0f;
    // 1 turns the light grey, 0 leaves it, -1 doubles its distance from grey.
    float colour = 0.0f;
    float keep = 0.0f;
    // Equals the number of tasks in a wave, so that their columns do not collide.
    int columnStep = 1;
};

inline float lightPaintGreyOf(const uint16_t* p)
{
    return ((float)((int)p[0] + p[1] + p[2]) * MP_FLOAT_PIXEL_UNIT) / 3.0f;
}

// K: the source colours weighted by the edge strength of a 3 x 3 gradient.
void edgeWorker(TaskFuncParams task)
{
    const LightPaintJob& job = MP_JobOf<LightPaintJob>(task);
    const int width = job.width;
    const float t = job.threshold;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* up = job.source + (int64_t)MP_NeighbourRow(y - 1, job.height) * width * 3;
        const uint16_t* mid = job.source + (int64_t)y * width * 3;
        const uint16_t* down = job.source + (int64_t)MP_NeighbourRow(y + 1, job.height) * width * 3;
        uint16_t* out = job.edges + (int64_t)y * width * 3;
        for (int x = 0; x < width; ++x) {
            const int64_t l = 3 * (int64_t)MP_ClampIndex(x - 1, width);
            const int64_t c = 3 * (int64_t)x;
            const int64_t r = 3 * (int64_t)MP_ClampIndex(x + 1, width);
            const float nw = lightPaintGreyOf(up + l), n = lightPaintGreyOf(up + c), ne = lightPaintGreyOf(up + r);
            const float w = lightPaintGreyOf(mid + l), e = lightPaintGreyOf(mid + r);
            const float sw = lightPaintGreyOf(down + l), s = lightPaintGreyOf(down + c), se = lightPaintGreyOf(down + r);
            // The weights 1, 3, 1 cancel on flat areas. A grey step of 0.1 between the left and
            // right columns gives gx a size of 0.5 and gy = 0.
            const float gx = nw - ne + 3.0f * w - 3.0f * e + sw - se;
            const float gy = 3.0f * n + nw + ne - sw - 3.0f * s - se;
            // Strength below t becomes 0 and the rest is stretched: 0.5 at t = 0.2 gives 0.3 / 0.8
            // = 0.375. t stays at or below 0.95, so the divisor cannot be 0.
            float h = (sqrtf(gx * gx + gy * gy) - t) / (1.0f - t);
            h = h < 0.0f ? 0.0f : (h > 1.0f ? 1.0f : h);
            out[c] = (uint16_t)(int)((float)mid[c] * h);
            out[c + 1] = (uint16_t)(int)((float)mid[c + 1] * h);
            out[c + 2] = (uint16_t)(int)((float)mid[c + 2] * h);
        }
    }
}

// A += K x weight, saturating at 65535.
void glowWorker(TaskFuncParams task)
{
    const LightPaintJob& job = MP_JobOf<LightPaintJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    for (int64_t i = begin; i < end; ++i) {
        // With K = 40000, a weight of 0.3 and 60000 already in A, v is 72000 and is stored as
        // 65535.
        const int v = (int)((float)job.edges[i] * job.glow + (float)job.light[i]);
        job.light[i] = (uint16_t)std::min(65535, v);
    }
}

// The light over the dimmed picture, always blended; the geometry weight
// enters the effect colour and the final mix. Task l takes the columns
// l, l + T, l + 2T, ... of the wave's rows.
template <int M>
void finalRows(const LightPaintJob& job, const MP_Params* params, int rowBegin, int rowEnd, int column0)
{
    const int width = job.width;
    const float k1 = job.intensity;
    const float k2 = job.colour;
    const float keepShare = job.keep;
    const float opacity = job.tail.opacity;
    const bool geometry = job.tail.geometryNeeded != 0;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint16_t* src = job.source + (int64_t)y * width * 3;
        uint16_t* light = job.light + (int64_t)y * width * 3;
        for (int x = column0; x < width; x += job.columnStep) {
            const float3 s = MP_PixelToFloat(src + 3 * (int64_t)x);
            uint16_t* a = light + 3 * (int64_t)x;
            const float w = geometry ? MP_calcGeometryMethodOpacity(x, y, width, job.height, job.tail.geometryRow, params)
                                     : 1.0f;
            // Where the geometry weight is 0 the source must still be stored, because A holds
            // light here, not the picture. The negated test takes a NaN weight the same way.
            if (!(w > 0.0f)) {
                MP_StoreFloatPixel(a, s);
                continue;
            }
            const float3 q = MP_PixelToFloat(a);
            const float grey = (q.x + q.y + q.z) * 0.3333f;
            // With k2 = -1, (0.6, 0.3, 0.3) becomes about (0.8, 0.2, 0.2); k2 = 1 gives plain
            // grey.
            const float3 qc{(1.0f - k2) * q.x + k2 * grey, (1.0f - k2) * q.y + k2 * grey,
                            (1.0f - k2) * q.z + k2 * grey};
            auto mix = [&](float sc, float lc) {
                // For w = 1, sc = 0.5, lc = 0.4, k1 = 2 and keepShare = 0.5 the sum is 0.8 + 0.25
                // = 1.05, capped at 1.
                const float v = (1.0f - w) * sc + w * (lc * k1 + sc * keepShare);
                return v > 1.0f ? 1.0f : v;
            };
            float3 v{mix(s.x, qc.x), mix(s.y, qc.y), mix(s.z, qc.z)};
            MP_calcLayerMethodOpacityOf<M>(s, v, opacity);
            if (w < 1.0f)
                v = MP_LerpPixel(s, v, w);
            MP_StoreFloatPixel(a, v);
        }
    }
}

void finalWorker(TaskFuncParams task)
{
    const LightPaintJob& job = MP_JobOf<LightPaintJob>(task);
    // Picks the method once per task and passes it on as a compile-time constant, so the pixel
    // loop need not test it.
    MP_WithLayerMethod(job.tail.method, [&](auto m) {
        finalRows<decltype(m)::value>(job, task.params, task.rowBegin, task.rowEnd, task.colBegin);
    });
}

// The final pass: waves of rows as in the row-band schedule, each wave cut
// into T interleaved column sets.
void runFinalPass(LightPaintJob* job, MP_Params* params)
{
    const int height = job->height;
    const int tasks = MP_OperatorBands();
    const int waves = MP_MainPassWaves(height, (float)(std::max(1, MP_UI_GetIdealThreadCount()) * 64));
    job->columnStep = tasks;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = tasks;
    for (int k = 0; k < waves; ++k) {
        task.rowBegin = std::min((int)((float)k / (float)waves * (float)height), height);
        // The last wave ends at height itself, so float rounding cannot drop the bottom rows.
        task.rowEnd = k == waves - 1 ? height : std::min((int)((float)(k + 1) / (float)waves * (float)height), height);
        if (task.rowEnd <= task.rowBegin)
            continue;
        // With 4 tasks and width 10, task 1 takes columns 1, 5 and 9; a task whose first column is
        // past the width does nothing.
        for (int l = 0; l < tasks; ++l) {
            task.colBegin = l;
            task.taskIndex = l;
            runTask(finalWorker, &task);
        }
        waitForTasks();
    }
}

}  // namespace

int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    if (!MP_SettingsFinite({psf}))
        return MP_KeepInput(width, height, source, destination);
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane edges(bytes);
    MP_OperatorPlane light(bytes);
    if (!edges || !light)
        return MP_OUTOFMEMORY;
    LightPaintJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.edges = edges.as<uint16_t>();
    job.light = light.as<uint16_t>();
    job.threshold = MP_PaintingUnit(params->p[1][0]) * 0.95f;
    job.intensity = (1.0f - psf * 0.3f) * (MP_PaintingUnit(params->p[0][0]) * 6.0f);
    job.colour = (1.0f - MP_PaintingUnit(params->p[2][0])) * 2.0f - 1.0f;
    job.keep = MP_PaintingUnit(params->p[4][0]);
    // From 1 to 10 steps; a setting of 0.5 gives 5.5, cut to 5.
    const int steps = (int)(MP_PaintingUnit(params->p[3][0]) * 9.0f + 1.0f);
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_RunPaintingRows(edgeWorker, &job, params, height, MP_PROGRESS_NEVER);
    MP_ReportOperatorProgress(0.25f);
    // glowWorker only adds, so A has to start at zero.
    std::memset(job.light, 0, bytes);
    // A negative scale from a caller is no glow, not a NaN weight.
    const float glowScale = psf > 0.0f ? powf(psf, 0.85f) : 0.0f;
    const int blurRadius = psf > 0.0f ? (int)std::min(psf * 30.0f, 1.0e6f) : 0;
    for (int j = 0; j < steps; ++j) {
        // Weights fall from 0.30 to 0.21 over ten steps, before glowScale. Step 0 uses the sharp K
        // and later steps the K blurred so far; after the last step no blur is needed, as nothing
        // reads K again.
        job.glow = glowScale * (0.3f - (float)j * 0.01f);
        MP_RunPaintingRows(glowWorker, &job, params, height, MP_PROGRESS_NEVER);
        // A blur that finds no memory leaves K unblurred for this step.
        if (j < steps - 1)
            MP_MT_BoxBlurRGB48(blurRadius, 2, width, height, job.edges, job.edges, 6, 6);
        MP_ReportOperatorProgress(0.25f + (float)(j + 1) * 0.5f / (float)steps);
    }
    runFinalPass(&job, params);
    MP_ReportOperatorProgress(1.0f);
    // The final pass reads the source to its end, so writing the destination only now lets both be
    // one buffer.
    MP_CopyScratchToDestination(job.light, destination, bytes);
    return MP_SUCCESS;
}
