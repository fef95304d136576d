/*
 * Scales the channels of each pixel by gains derived from the weighted mean colour around it. The
 * entry point obtains a scratch image and a luminance plane, then runs the luminance pass, the
 * table pass and the main pass in that order, because the main pass reads what the other two
 * wrote. Its row workers share one job and the shared tables, and both end in the same balance
 * function. They differ in how the rows are walked and in who supplies the centre colour.
 */
#include "engine/operators/colour/local_whitebalance.h"

#include "engine/operators/colour/edge_neighbourhood.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

namespace {

using LocalWhitebalanceJob = MP_EdgeNeighbourhoodJob;

// Turns a weighted sum into a table index in 0..65535, truncating the fraction. If every weight
// was zero, 0/0 is not a number, the test m > 0 fails and the index is 0, so the lookup stays
// inside the table.
inline int meanChannel(float sum, float weight)
{
    const float m = sum / weight;
    return m > 0.0f ? (m < 65535.0f ? (int)m : 65535) : 0;
}

template <bool Interior>
float3 balance(const LocalWhitebalanceJob& job, int x, int y, int lc, const float3& c)
{
    const uint16_t* plane = job.luminancePlane;
    const uint16_t* src = job.source;
    const float* weight = MP_EdgeWeightsAt(lc);
    float A = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f;
    int samples = 0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        // The weight pointer was already chosen for the centre luminance lc, so indexing it with
        // the neighbour's luminance gives the weight of that pair. A zero in either factor takes
        // the neighbour out of the mean.
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * weight[plane[i]];
        const uint16_t* n = src + 3 * i;
        A += w;
        SR += w * (float)n[0];
        SG += w * (float)n[1];
        SB += w * (float)n[2];
        ++samples;
    });
    if (samples == 0)
        return c;
    const float* square = MP_SharedFloatTable1;
    float ar = square[meanChannel(SR, A)];
    float ag = square[meanChannel(SG, A)];
    float ab = square[meanChannel(SB, A)];
    float v = ar > ag ? ar : ag;
    v = v > ab ? v : ab;
    // A black mean skips the division and leaves all three at 0. The factors below then come out
    // as 1 and the pixel keeps its colour.
    if (v > 0.0f) {
        ar /= v;
        ag /= v;
        ab /= v;
    }
    // A grey mean gives 1, 1, 1, so white is about 2 and each factor about 1: no change. A reddish
    // mean of 1, 0.25, 0.25 gives white = 1.5; with b = 0.45 red is scaled by 0.25 * 0.45 + 0.55 =
    // 0.66 and green and blue by 1.5625 * 0.45 + 0.55 = 1.25.
    const float white = 1.0f + (ar + ag + ab) * 0.33333f;
    const float b = job.detail;
    auto factor = [&](float a) { return (white - a) * (white - a) * b + (1.0f - b); };
    return float3{c.x * factor(ar), c.y * factor(ag), c.z * factor(ab)};
}

}  // namespace

void MP_MT_CalcLocalWhitebalanceLUTs(TaskFuncParams task)
{
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float v = (float)i * (1.0f / 65535.0f);
        MP_SharedFloatTable1[i] = v * v;
    }
    MP_FillEdgeWeightTable(task.rowBegin, task.rowEnd);
}

void MP_LocalWhitebalanceRowWorker(TaskFuncParams task)
{
    const LocalWhitebalanceJob& job = MP_JobOf<LocalWhitebalanceJob>(task);
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = (int64_t)y * job.width + x;
        const float3 c = MP_PixelToFloat(job.source + 3 * i);
        MP_StoreFloatPixel(out, balance<decltype(interior)::value>(job, x, y, job.luminancePlane[i], c));
    });
}

// Here the masked walk hands over the centre luminance and colour, and every pixel uses the
// non-interior form of the window loop.
void MP_LocalWhitebalanceMaskedRowWorker(TaskFuncParams task)
{
    const LocalWhitebalanceJob& job = MP_JobOf<LocalWhitebalanceJob>(task);
    MP_KernelWindowMaskedRows(job, task,
                              [&](int x, int y, int lc, float3 o) { return balance<false>(job, x, y, lc, o); });
}

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_KernelWindowSettingsFinite(params))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_EdgeNeighbourhoodRadius(params, &radius, &step);
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(imageBytes);
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    if (!scratch || !plane)
        return MP_OUTOFMEMORY;
    LocalWhitebalanceJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = plane.as<uint16_t>();
    // A setting of 0..1 becomes a share of 0..0.45, so the constant part of each factor stays at
    // 0.55 or more and no gain reaches zero.
    job.detail = params->p[1][0] * 0.45f;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_SetKernelWindow(&job.window, width, height, radius, step, params);
    MP_FillKernelWindowWeights(&job, params);
    MP_RunTablePass(MP_MT_CalcLocalWhitebalanceLUTs, &job, params, MP_UI_GetIdealThreadCount());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_LocalWhitebalanceMaskedRowWorker : MP_LocalWhitebalanceRowWorker, &job, params,
                   height, MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(),
                   MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
