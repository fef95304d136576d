/*
 * Three local contrast operators that multiply a pixel's three channels by one common factor,
 * found from the weighted differences between its luminance and that of its neighbours. Each entry
 * point puts its settings into a job and passes enhanceDriver a Setup naming its table, plain and
 * masked workers. The driver builds the luminance plane, the window weights and the tables, and
 * then runs the row workers, which read all three. Neighbours are read from the plane; from the
 * source the plain rows take just the pixel being changed. The lookup tables are shared globals,
 * so each run refills its own before its rows start.
 */
#include "engine/operators/colour/edge_enhance.h"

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

#include <cmath>

namespace {

using EdgeEnhanceJob = MP_EdgeNeighbourhoodJob;

inline float lengthOf(const float3& c)
{
    return sqrtf(c.x * c.x + c.y * c.y + c.z * c.z);
}

inline float3 edgeScaled(const float3& c, float f)
{
    return float3{f * c.x, f * c.y, f * c.z};
}

// Sums over the window of (x, y) with centre plane value lc: A = sum of
// ws x W[ln - lc], B = sum of ws x W[ln - lc] x P[ln - lc]. False for a window
// without samples.
template <bool Interior>
inline bool windowSums(const EdgeEnhanceJob& job, int x, int y, int lc, float* a, float* b)
{
    // Both table pointers are already shifted by lc, so indexing them with the neighbour's own
    // value gives the entry for the difference. With lc = 30000 and ln = 30500 the entry for +500
    // is read.
    const uint16_t* plane = job.luminancePlane;
    const float* weight = MP_EdgeWeightsAt(lc);
    const float* value = MP_EdgeValuesAt(lc);
    float A = 0.0f, B = 0.0f;
    int samples = 0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int ln = plane[i];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * weight[ln];
        A += w;
        B += w * value[ln];
        ++samples;
    });
    *a = A;
    *b = B;
    return samples > 0;
}

// The factor nests three mixes: M between the length-relative and the plain boost, D between that
// boost and 1, and V, the curve at the pixel's luminance, between the result and 1. With delta =
// 0.1, n = 0.999 and M = 0.5 the boosts are 1.5 and 1.13, mixed to 1.315; D = 1 and V = 0.5 then
// give 1.1575. D = 0 or V = 0 leaves the colour as it was.
template <bool Interior>
float3 enhance(const EdgeEnhanceJob& job, int x, int y, int lc, const float3& c)
{
    float A, B;
    if (!windowSums<Interior>(job, x, y, lc, &A, &B))
        return c;
    const float delta = B / A;
    const float V = MP_CurveLUT[lc];
    const float n = lengthOf(c);
    const float D = job.detail;
    const float M = job.micro;
    const float factor =
        V * (D * (M * (1.0f + 5.0f * delta / (n + 0.001f)) + (1.0f - M) * (1.0f + 1.3f * delta)) + (1.0f - D)) +
        (1.0f - V);
    return edgeScaled(c, factor);
}

float3 referenceDirection(const EdgeEnhanceJob& job)
{
    // The small offset gives a black reference a length to divide by; it then counts as neutral
    // grey, with three equal components.
    float3 v{job.reference.x + 0.001f, job.reference.y + 0.001f, job.reference.z + 0.001f};
    float3 u;
    MP_NormalizeVector3(&u, &v);
    return u;
}

template <bool Interior>
float3 colorEnhance(const EdgeEnhanceJob& job, const float3& u, int x, int y, int lc, const float3& c)
{
    // The offset keeps the reciprocal finite for a black pixel, whose scaled colour is then simply
    // zero.
    const float e = 1.0f / (lengthOf(c) + 0.001f);
    const float h =
        (std::fabs(u.x - e * c.x) + std::fabs(u.y - e * c.y) + std::fabs(u.z - e * c.z)) * 0.333333f;
    // h is the mean difference per channel between the two directions, so a perfect match reads
    // the top of the table. A NaN fails the first comparison and becomes 0, which keeps the index
    // within 0 to 65535.
    float position = (1.0f - h) * 65535.0f;
    position = position > 0.0f ? (position < 65535.0f ? position : 65535.0f) : 0.0f;
    // Table values up to 0.1 count as no match, and the rest is stretched to reach 1. For h = 0.05
    // the entry is about 0.29 and t about 0.21; from h of roughly 0.09 upwards the pixel returns
    // unchanged, before the costly window sums.
    const float t = (MP_CurveLUT[(int)position] - 0.1f) / 0.9f;
    if (t <= 0.0f)
        return c;
    float A, B;
    if (!windowSums<Interior>(job, x, y, lc, &A, &B))
        return c;
    // The small term keeps the quotient finite when the weights sum to zero.
    const float sigma = B / (0.0001f + A);
    const float M = job.micro;
    const float factor = t * ((1.0f - M) * (1.0f + sigma) + M * (1.0f + 5.0f * sigma * e)) + (1.0f - t);
    return edgeScaled(c, factor);
}

// Works in two passes over the same window. The first finds the weighted mean luminance around the
// pixel, and the second takes the window sums again with that mean as the centre value in place of
// the pixel's own.
template <bool Interior>
float3 artworkEnhance(const EdgeEnhanceJob& job, int x, int y, int lc, const float3& c)
{
    const uint16_t* plane = job.luminancePlane;
    const float* weight = MP_EdgeWeightsAt(lc);
    float A1 = 0.0f, S = 0.0f;
    int samples = 0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t i) {
        const int ln = plane[i];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * weight[ln];
        A1 += w;
        S += w * (float)ln;
        ++samples;
    });
    if (samples == 0)
        return c;
    // Weights 1 and 3 on the values 20000 and 24000 give S = 92000 and A1 = 4, so a mean of about
    // 23000. The clamp keeps it a valid centre value for the table lookups.
    float mean = S * (1.0f / 65535.0f) / A1 * 65535.0f;
    mean = mean > 0.0f ? (mean < 65535.0f ? mean : 65535.0f) : 0.0f;
    float A2, B;
    // The result needs no check: the window is the one that has just yielded samples.
    windowSums<Interior>(job, x, y, (int)mean, &A2, &B);
    return edgeScaled(c, 1.0f + B / A2);
}

template <class Effect>
void edgePlainRows(const TaskFuncParams& task, Effect&& effect)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    // The last argument carries its value in its type, so the workers can pick the matching window
    // template at compile time.
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = (int64_t)y * job.width + x;
        const float3 c = MP_PixelToFloat(job.source + 3 * i);
        MP_StoreFloatPixel(out, effect(x, y, (int)job.luminancePlane[i], c, interior));
    });
}

template <class Effect>
void maskedRows(const TaskFuncParams& task, Effect&& effect)
{
    MP_KernelWindowMaskedRows(MP_JobOf<EdgeEnhanceJob>(task), task, effect);
}

// What sets the three operators apart inside the shared driver.
struct Setup {
    int blendRow;
    bool flatKernel;  // spatial scale 1 / k^2 in place of 65535 / (2 k^2)
    TaskFunc tables;
    TaskFunc plain;
    TaskFunc masked;
};

// The shared driver: plane in the scratch, geometry and blend row, plane,
// spatial table, the operator's tables, then the rows in waves.
int enhanceDriver(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                  EdgeEnhanceJob* job, const Setup& setup)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_KernelWindowSettingsFinite(params))
        return MP_KeepInput(width, height, source, destination);
    int radius = 1, step = 1;
    MP_EdgeNeighbourhoodRadius(params, &radius, &step);
    uint16_t* plane = (uint16_t*)MP_GetBuffer(MP_ImageBytes(width, height, 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    job->luminancePlane = plane;
    if (MP_PrepareOperatorTail(job, params, setup.blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The plane has to be complete before the main pass, because a window reaches into rows that
    // belong to other bands.
    MP_RunRowPass(MP_LuminancePlaneWorker, job, params, height);
    MP_SetKernelWindow(&job->window, width, height, radius, step, params);
    // The radius is read back from the window, so the flat scale follows the value stored there. A
    // radius of 4 gives 1 / 16 = 0.0625.
    const int r = job->window.radius;
    if (setup.flatKernel)
        MP_FillKernelWindowWeights(job, params, 1.0f / (float)(r * r));
    else
        MP_FillKernelWindowWeights(job, params);
    MP_RunTablePass(setup.tables, job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job->masked ? setup.masked : setup.plain, job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_CalcEnhanceLUTs(TaskFuncParams task)
{
    MP_FillEdgeWeightTable(task.rowBegin, task.rowEnd);
    MP_FillEdgeRootTable(task.rowBegin, task.rowEnd);
    MP_MT_CalcSplineLUTRow3B(task);
}

void MP_MT_CalcColorEnhanceLUTs(TaskFuncParams task)
{
    // The last argument falls from 1 to 0.5 as the setting goes from 0 to 1.
    MP_FillEdgePowerTable(task.rowBegin, task.rowEnd, 1.0f - 0.5f * task.params->p[1][0]);
    MP_FillEdgeWeightTable(task.rowBegin, task.rowEnd);
    // The high power keeps all but the top of the table near zero: 0.9 gives about 0.08, which is
    // already below the threshold in colorEnhance.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_CurveLUT[i] = powf((float)i * (1.0f / 65535.0f), 24.0f);
}

void MP_MT_CalcArtworkEnhanceLUTs(TaskFuncParams task)
{
    // The added 0.001 keeps the last argument above zero when the setting is 1; a setting of 0
    // gives 0.501.
    MP_FillEdgePowerTable(task.rowBegin, task.rowEnd, 0.5f - 0.5f * task.params->p[1][0] + 0.001f);
    MP_FillEdgeWeightTable(task.rowBegin, task.rowEnd);
}

void MP_EnhanceRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    edgePlainRows(task, [&](int x, int y, int lc, const float3& c, auto interior) {
        return enhance<decltype(interior)::value>(job, x, y, lc, c);
    });
}

void MP_EnhanceMaskedRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    // The masked rows pass no interior flag, so the false form of the window serves every pixel
    // here.
    maskedRows(task, [&](int x, int y, int lc, const float3& c) { return enhance<false>(job, x, y, lc, c); });
}

void MP_ColorEnhanceRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    // The direction is the same for the whole picture, so it is worked out once per band and not
    // per pixel.
    const float3 u = referenceDirection(job);
    edgePlainRows(task, [&](int x, int y, int lc, const float3& c, auto interior) {
        return colorEnhance<decltype(interior)::value>(job, u, x, y, lc, c);
    });
}

void MP_ColorEnhanceMaskedRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    const float3 u = referenceDirection(job);
    maskedRows(task,
               [&](int x, int y, int lc, const float3& c) { return colorEnhance<false>(job, u, x, y, lc, c); });
}

void MP_ArtworkEnhanceRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    edgePlainRows(task, [&](int x, int y, int lc, const float3& c, auto interior) {
        return artworkEnhance<decltype(interior)::value>(job, x, y, lc, c);
    });
}

void MP_ArtworkEnhanceMaskedRowWorker(TaskFuncParams task)
{
    const EdgeEnhanceJob& job = MP_JobOf<EdgeEnhanceJob>(task);
    maskedRows(task, [&](int x, int y, int lc, const float3& c) { return artworkEnhance<false>(job, x, y, lc, c); });
}

int MP_calcPixelEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    // The operator's own fields are set here because enhanceDriver fills in just the common ones.
    EdgeEnhanceJob job;
    job.detail = params->p[1][0];
    job.micro = params->p[2][0];
    return enhanceDriver(width, height, source, destination, params, &job,
                         {4, false, MP_MT_CalcEnhanceLUTs, MP_EnhanceRowWorker, MP_EnhanceMaskedRowWorker});
}

int MP_calcPixelColorEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    EdgeEnhanceJob job;
    job.micro = params->p[2][0];
    // The reference colour sits in places 2 to 4 of row 3.
    job.reference = float3{params->p[3][2], params->p[3][3], params->p[3][4]};
    return enhanceDriver(
        width, height, source, destination, params, &job,
        {4, false, MP_MT_CalcColorEnhanceLUTs, MP_ColorEnhanceRowWorker, MP_ColorEnhanceMaskedRowWorker});
}

int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    EdgeEnhanceJob job;
    // No settings go into the job: artworkEnhance reads none, and p[1][0] acts through the table
    // worker alone.
    return enhanceDriver(
        width, height, source, destination, params, &job,
        {2, true, MP_MT_CalcArtworkEnhanceLUTs, MP_ArtworkEnhanceRowWorker, MP_ArtworkEnhanceMaskedRowWorker});
}
