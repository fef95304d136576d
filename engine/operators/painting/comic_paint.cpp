/*
 * Redraws a 16-bit RGB picture as a comic: averages the colours around each pixel, sets that
 * colour's brightness from a band table, and mixes in a line colour where the neighbours'
 * luminance differs from the centre. The driver fills the luminance plane and then the four lookup
 * tables before it starts the rows, because comicAt reads all of them for every pixel. The tables
 * are engine-wide memory, so nothing else may refill them while the rows run.
 */
#include "engine/operators/painting/comic_paint.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// D: signed difference powers; Lg: log2(1 + v); Tr: band triangle; Q: posterisation ratio.
float* const kComicDiff = MP_SharedFloatTable1;
float* const kBrighten = MP_SharedFloatTable2;
float* const kBands = MP_SharedFloatTable3;
float* const kPosterise = MP_SharedFloatTable4;

struct ComicJob : MP_OperatorJob {
    const MP_Params* block = nullptr;
    int panorama = 0;
    float diffExponent = 0.0f;
    float bands = 1.0f;
    float posterStep = 0.3f;
    float3 lineColour{};
};

void comicTableWorker(TaskFuncParams task)
{
    const ComicJob& job = MP_JobOf<ComicJob>(task);
    // The task's range counts table entries here, not picture rows.
    MP_FillPaintingDiffTable(task.rowBegin, task.rowEnd, kComicDiff, job.diffExponent);
    const float inverseLog2 = 1.0f / logf(2.0f);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float v = (float)i * MP_FLOAT_PIXEL_UNIT;
        kBrighten[i] = logf(v + 1.0f) * inverseLog2;
        // Folds v into a triangle between 0 and 1. With 3 bands, v = 0.5 gives 1.5, which folds
        // back to 0.5.
        const float t = fmodf(v * job.bands, 2.0f);
        kBands[i] = t > 1.0f ? 2.0f - t : t;
        // Ratio of v rounded down to a step, over v itself. With a step of 0.3, v = 0.5 becomes
        // 0.3, so the ratio is 0.6. The 0.001 floors avoid 0 / 0 and make entry 0 equal 1.
        kPosterise[i] = MP_MaxFloat(0.001f, v - fmodf(v, job.posterStep)) / MP_MaxFloat(0.001f, v);
    }
}

inline int comicTableIndex(float v)
{
    const int i = (int)(v * 65535.0f);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// The effect colour of pixel (x, y) with centre luminance L (a plane value)
// and luminance lum (0..1).
inline float3 comicAt(const ComicJob& job, int x, int y, int L, float lum)
{
    const int width = job.width;
    const int R = job.radius;
    const uint16_t* plane = job.luminancePlane;
    // Shifted by L so a neighbour's plane value indexes the table directly: with L = 100, a
    // neighbour of 130 reads 30 entries past the centre.
    const float* diff = kComicDiff + MP_PAINTING_DIFF_CENTRE - L;
    int n = 0;
    float sumD = 0.0f;
    int64_t sum[3] = {0, 0, 0};
    const int bottom = std::min(R, job.height - 1 - y);
    // Clipping moves the first row, and the steps of two count from there: R = 5 visits -5, -3 ..
    // 5 inside the picture, but -2, 0, 2, 4 at y = 2. The centre row is therefore not always
    // sampled.
    for (int dy = std::max(-R, -y); dy <= bottom; dy += 2) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const int64_t rowOffset = (int64_t)(y + dy) * width;
        auto add = [&](int column) {
            sumD += diff[plane[rowOffset + column]];
            const uint16_t* p = job.source + 3 * (rowOffset + column);
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++n;
        };
        // Columns wrap in panorama mode, while rows are clipped in both modes.
        if (job.panorama) {
            for (int dx = -h; dx <= h; dx += 2)
                add(MP_WrapIndex(x + dx, width));
        } else {
            const int right = std::min(h, width - 1 - x);
            for (int dx = std::max(-h, -x); dx <= right; dx += 2)
                add(x + dx);
        }
    }
    const float inverse = 1.0f / (float)n;
    const float meanD = sumD * inverse;
    const float scale = inverse * MP_FLOAT_PIXEL_UNIT;
    float3 m{(float)sum[0] * scale, (float)sum[1] * scale, (float)sum[2] * scale};
    const float t = kBands[L];
    float3 fill = m;
    // Rescales the mean so that its largest channel equals t and the hue stays: (0.4, 0.2, 0.1)
    // with t = 0.5 becomes (0.5, 0.25, 0.125). Where t or lum is 0 the plain mean remains.
    if (t > 0.0f && lum > 0.0f) {
        float3 u;
        MP_NormalizeVector3(&u, &m);
        const float s = MP_MaxFloat(MP_MaxFloat(u.x, u.y), u.z);
        const float k = (1.0f / s) * t;
        fill = float3{u.x * k, u.y * k, u.z * k};
    }
    // A mean difference up to 0.5 draws no line. Above it the fourth root makes faint edges count:
    // 0.53125 gives k = 0.0625, line = 0.5 and U = 0.25, so the line colour already has three
    // quarters of the weight.
    const float k = (meanD - 0.5f) * 2.0f;
    const float line = k < 0.0f ? 0.0f : sqrtf(sqrtf(k));
    const float U = (1.0f - line) * (1.0f - line);
    // The ratio scales the finished mix, so it darkens the line colour as well as the fill.
    const float q = kPosterise[L];
    const float3& c = job.lineColour;
    return float3{(U * kBrighten[comicTableIndex(fill.x)] + (1.0f - U) * c.x) * q,
                  (U * kBrighten[comicTableIndex(fill.y)] + (1.0f - U) * c.y) * q,
                  (U * kBrighten[comicTableIndex(fill.z)] + (1.0f - U) * c.z) * q};
}

struct ComicRow {
    const ComicJob& job;
    int y;
    const MP_Params& params;

    // Derives the centre luminance from the colour passed in, whereas plain reads it from the
    // plane.
    float3 operator()(int x, float3 c) const
    {
        const float lum = params.lumr * c.x + params.lumg * c.y + params.lumb * c.z;
        return comicAt(job, x, y, comicTableIndex(lum), lum);
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        (void)s;
        const int L = job.luminancePlane[(int64_t)y * job.width + x];
        MP_StoreFloatPixel(d, comicAt(job, x, y, L, (float)L * MP_FLOAT_PIXEL_UNIT));
    }
};

struct ComicRows {
    const ComicJob& job;
    ComicRow at(int y) const { return ComicRow{job, y, *job.block}; }
};

void comicWorker(TaskFuncParams task)
{
    MP_RunRows(task, ComicRows{MP_JobOf<ComicJob>(task)});
}

}  // namespace

int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // These values enter the calculation without MP_PaintingUnit, unlike the sliders in rows 1 to
    // 3, so they are tested here.
    if (!MP_SettingsFinite({params->p[0][0], params->previewscalingfactor, params->unit_kernel_multiplier,
                            params->p[4][2], params->p[4][3], params->p[4][4], params->lumr, params->lumg,
                            params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    // Neighbours are read from source while rows are being written, so the result needs memory of
    // its own.
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    ComicJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = plane.as<uint16_t>();
    job.block = params;
    job.radius = std::max(1, MP_PaintingReach(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                              params->unit_kernel_multiplier));
    job.panorama = MP_UI_GetPanoramaMode();
    // Runs from 0.181 at slider 0 down to 0.101 at slider 1.
    job.diffExponent = 1.0f - (MP_PaintingUnit(params->p[1][0]) * 0.08f + 0.82f) + 0.001f;
    job.bands = MP_PaintingUnit(params->p[2][0]) * 2.0f + 1.0f;
    // Runs from 0.302 down to 0.005 and never reaches 0, which fmodf could not divide by.
    job.posterStep = (0.3f - MP_PaintingUnit(params->p[3][0]) * 0.3f) * 0.99f + 0.005f;
    job.lineColour = float3{params->p[4][2], params->p[4][3], params->p[4][4]};
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The plane and the tables must be complete before the first row is drawn.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_RunTablePass(comicTableWorker, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunPaintingRows(comicWorker, &job, params, height);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
