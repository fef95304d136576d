/*
 * Turns an image into a picture of its edges in dependent steps: a luminance plane, a blur of that
 * plane, a curve table, the edge mix, then a stretch of the result. The bands share one job record
 * and the global MP_SharedFloatTable1, which is overwritten here and must be filled before the mix
 * reads it. The mix also needs the whole plane finished, because each pixel looks at the rows
 * above and below. Nothing is written to the destination before the mix.
 */
#include "engine/alignment/stencil_edge_view.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/statistics/luminance_stats.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Lives on the stack of MP_StencilEdgeView, so no band may outlast that call.
struct EdgeViewJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* destination;
    int16_t* plane;
    float exponent;  // of the edge curve, 2c
    int mix;         // b, the share of the edge value in 256ths
};

inline const EdgeViewJob& edgeJob(const TaskFuncParams& task)
{
    return *static_cast<const EdgeViewJob*>(task.job);
}

}  // namespace

void MP_StencilEdgePlaneWorker(TaskFuncParams task)
{
    const EdgeViewJob& job = edgeJob(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        int16_t* p = job.plane + (int64_t)y * job.width;
        // The weights add up to 4, so white gives 4 x 65535 >> 3 = 32767, the largest value an
        // int16_t holds.
        for (int x = 0; x < job.width; ++x, s += 3)
            p[x] = (int16_t)(((int)s[0] + 2 * (int)s[1] + (int)s[2]) >> 3);
    }
}

void MP_StencilEdgeCurveWorker(TaskFuncParams task)
{
    const EdgeViewJob& job = edgeJob(task);
    // For strengths 0 to 1 the exponent stays positive, so entry 0 is 0 and entry 65535 is 65535:
    // flat areas stay black.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = powf((float)i / 65535.0f, job.exponent) * 65535.0f;
}

void MP_StencilEdgeWorker(TaskFuncParams task)
{
    const EdgeViewJob& job = edgeJob(task);
    const int w = job.width, h = job.height;
    const int b = job.mix;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // Border rows and columns are repeated, which keeps reads inside the plane. Neighbours
        // come from the plane and not from the source, so writing over the source in place does
        // not disturb later pixels.
        const int16_t* rows[3] = {job.plane + (int64_t)std::max(y - 1, 0) * w, job.plane + (int64_t)y * w,
                                  job.plane + (int64_t)std::min(y + 1, h - 1) * w};
        const uint16_t* s = job.source + (int64_t)y * w * 3;
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            const int columns[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const int64_t centre = rows[1][x];
            // Eight differences of 32767 square and sum to about 8.6 billion, too much for 32
            // bits.
            int64_t sum = 0;
            for (const int16_t* row : rows)
                for (int c : columns) {
                    const int64_t difference = centre - row[c];
                    sum += difference * difference;
                }
            // Scaled so that those eight full differences give about 65535. Three neighbours
            // differing by 1000 sum to 3000000 and give index 1224.
            const float strength = sqrtf((float)sum * 16385.0f / 140737488355328.0f) * 65535.0f;
            const int index = std::min(MP_TruncToInt(strength), 65535);
            const int m = b * MP_TruncToInt(MP_SharedFloatTable1[index]);
            for (int c = 0; c < 3; ++c) {
                // The same m goes into all three channels, so the edge part is grey and colour
                // comes just from the source share.
                const int64_t value = ((int64_t)s[3 * x + c] * (256 - b) + m) >> 8;
                d[3 * x + c] = (uint16_t)std::clamp<int64_t>(value, 0, 65535);
            }
        }
    }
}

void MP_StencilEdgeView(float strength, int width, int height, const unsigned short* source,
                        unsigned short* destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    if (!plane)
        return;
    // Strength 0 gives exponent 1.6, which darkens weak edges, and b = 245, which leaves 11/256 of
    // the source. Strength 1 gives exponent 0.6, which lifts weak edges, and b = 256, which leaves
    // none.
    EdgeViewJob job{width, height, source, destination, plane.as<int16_t>(), 2.0f * (0.8f - 0.5f * strength),
                    MP_TruncToInt((0.04f * strength + 0.96f) * 256.0f)};
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    TaskFuncParams templ{};
    templ.job = &job;
    templ.colEnd = width;
    MP_RunBands(MP_StencilEdgePlaneWorker, &templ, height, threads);

    auto blur = std::make_unique<MP_Params>();
    std::memset(blur.get(), 0, sizeof(MP_Params));
    blur->p[0][0] = 6.0f;
    blur->p[1][0] = 2.0f;
    if (MP_BoxBlurSigned16(width, height, job.plane, job.plane, 2, 2, blur.get()) != 0)
        return;

    // The rows of this run are the 65536 table entries, not image rows.
    MP_RunBands(MP_StencilEdgeCurveWorker, &templ, 65536, threads);
    // All rows or none: a cancel from here on keeps the destination.
    if (MP_UI_GetCancelRequest())
        return;
    MP_RunBandsToCompletion(MP_StencilEdgeWorker, &templ, height, threads);

    auto stretch = std::make_unique<MP_Params>();
    std::memset(stretch.get(), 0, sizeof(MP_Params));
    stretch->loopstep = 1;
    MP_UI_GetLuminanceWeights(&stretch->lumr, &stretch->lumg, &stretch->lumb);
    stretch->previewscalingfactor = 1.0f;
    stretch->kernel_exponent = MP_UI_GetKernelExponent();
    // Measured on the mixed picture, so this has to follow the edge step; the stretch below then
    // works in place with these limits.
    MP_GetMinMaxLuminance((float)width, (float)height, destination, &stretch->lummin, &stretch->lummax);
    stretch->p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, stretch.get());
}
