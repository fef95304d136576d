/*
 * Turns local luminance variation into pencil strokes. The driver builds a luminance plane and
 * three lookup tables, then runs the rows: strokeRow averages table values over a circular window
 * around each pixel and maps the mean to a stroke value f, and GreyRow or ColourRow mixes f with
 * the source under a gradation weight G. The tables are shared storage refilled on each run, so
 * they and the plane must be ready before a row is drawn. The two public operators differ only in
 * the worker they pass.
 */
#include "engine/operators/painting/pencil_paint.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

#include <immintrin.h>

namespace {

// D: signed difference powers; C: edge curve; S: gradation curve.
float* const kPencilDiff = MP_SharedFloatTable1;
float* const kEdge = MP_SharedFloatTable2;
float* const kGradation = MP_SharedFloatTable3;

// The block pointer gives the workers the per-row half widths of the window, so the parameters
// must outlive the passes. reach bounds the window's rows above and below the pixel.
struct PencilJob : MP_OperatorJob {
    const MP_Params* block = nullptr;
    int reach = 2;
    int panorama = 0;
    float diffExponent = 0.0f;
    float edgeExponent = 0.0f;
};

// Fills entries rowBegin to rowEnd of all three tables, so the task's rows here are table indices
// and not picture rows. Bands write separate entries of the edge table and need no locking there.
void pencilTableWorker(TaskFuncParams task)
{
    const PencilJob& job = MP_JobOf<PencilJob>(task);
    MP_FillPaintingDiffTable(task.rowBegin, task.rowEnd, kPencilDiff, job.diffExponent);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        kEdge[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.edgeExponent);
    const float* k = task.params->p[2];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, kGradation, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// The stroke f from the sum of the difference powers of n samples.
inline float strokeOf(float total, int n)
{
    // Means up to 0.4 give no stroke, and the rest is stretched to nearly the full range: a mean
    // of 0.7 gives F of about 0.5 and edge entry 32767. The cap below holds the index inside the
    // table for larger means.
    const float F = (total / (float)n - 0.4f) * 1.66666f;
    if (F < 0.0f)
        return 0.0f;
    return kEdge[std::min(65535, (int)(F * 65535.0f))];
}

// The stroke f of pixel (x, y): the mean difference power over the circular
// window, summed row by row from the top, left to right.
inline float strokeAt(const PencilJob& job, int x, int y, int top, int bottom)
{
    const int width = job.width;
    const uint16_t* plane = job.luminancePlane;
    // Moving the table pointer by the pixel's own luminance lets diff[sample] read the entry for
    // sample minus centre, negative or positive, without a subtraction per sample.
    const float* diff = kPencilDiff + MP_PAINTING_DIFF_CENTRE - plane[(int64_t)y * width + x];
    float total = 0.0f;
    int n = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const uint16_t* row = plane + (int64_t)(y + dy) * width;
        // Wrapping applies to columns only; rows are already clipped by top and bottom. A window
        // wider than the picture meets some columns more than once, and n counts them each time.
        if (job.panorama) {
            int column = MP_WrapIndex(x - h, width);
            for (int dx = -h; dx <= h; ++dx) {
                total += diff[row[column]];
                if (++column == width)
                    column = 0;
            }
            n += 2 * h + 1;
        } else {
            // The window is cut at the picture's sides and n counts just the samples left, so the
            // mean stays a true mean at the border. With x = 1, h = 3 and width 10 it covers
            // columns 0 to 4, and n grows by 5.
            const int first = x - std::min(h, x);
            const int last = x + std::min(h, width - 1 - x);
            for (int c = first; c <= last; ++c)
                total += diff[row[c]];
            n += last - first + 1;
        }
    }
    return strokeOf(total, n);
}

// Eight pixels x .. x + 7 whose windows lie wholly inside the row: each lane
// sums its samples in the same order as strokeAt, so the bits are the same.
MP_AVX2 void strokes8(const PencilJob& job, int x, int y, int top, int bottom, float* out)
{
    const int64_t width = job.width;
    const uint16_t* plane = job.luminancePlane;
    const __m256i centre =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + y * width + x)));
    // Each lane holds the table centre minus its own pixel, so adding a sample gives the same
    // table index that strokeAt reaches through its shifted pointer.
    const __m256i base = _mm256_sub_epi32(_mm256_set1_epi32(MP_PAINTING_DIFF_CENTRE), centre);
    __m256 total = _mm256_setzero_ps();
    int n = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const uint16_t* row = plane + (y + dy) * width + x;
        for (int dx = -h; dx <= h; ++dx) {
            // The load starts at x + dx, so lane i gets the sample at dx from pixel x + i. All
            // eight lanes therefore cover the same offsets and can share one n.
            const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dx)));
            total = _mm256_add_ps(total, _mm256_i32gather_ps(kPencilDiff, _mm256_add_epi32(base, v), 4));
        }
        n += 2 * h + 1;
    }
    alignas(32) float sums[8];
    _mm256_store_ps(sums, total);
    for (int i = 0; i < 8; ++i)
        out[i] = strokeOf(sums[i], n);
}

// The strokes of row y into f[0 .. width).
void strokeRow(const PencilJob& job, int y, float* f)
{
    const int width = job.width;
    // Rows beyond the picture are dropped, not mirrored or wrapped. For y = 1 and reach 5, top is
    // -1.
    const int top = std::max(-job.reach, -y);
    const int bottom = std::min(job.reach, job.height - 1 - y);
    int x = 0;
    if (MP_OperatorVectorPath()) {
        // The widest half width among the rows in use decides how far from the sides the vector
        // loop must stay.
        int reach = 0;
        for (int dy = top; dy <= bottom; ++dy)
            reach = std::max(reach, MP_PaintingHalfWidth(job.block, dy));
        // The last block reads up to column x + 7 + reach, which must not pass width - 1. With
        // width 100 and reach 10, end is 82 and that block reads up to column 99.
        const int end = width - reach - 8;
        for (; x < reach && x < width; ++x)
            f[x] = strokeAt(job, x, y, top, bottom);
        for (; x <= end; x += 8)
            strokes8(job, x, y, top, bottom, f + x);
    }
    // Finishes the columns the vector loop could not take, or the whole row when the vector path
    // is off. These pixels may need the clipping or wrapping in strokeAt.
    for (; x < width; ++x)
        f[x] = strokeAt(job, x, y, top, bottom);
}

// What both colour steps read for row y. The gradation weight comes from the pixel's own
// luminance, not from the window.
struct PencilRow {
    const PencilJob& job;
    int y;
    const float* strokes;

    float gradation(int x) const { return kGradation[job.luminancePlane[(int64_t)y * job.width + x]]; }
};

// Fades the source out by G and puts a grey of 1 - f in its place, so f = 0 draws white and larger
// f draws darker. The float form works on a 0 to 1 scale, plain on 16-bit values: f = 0.25 with G
// = 1 gives 0.75 or 49151.
struct GreyRow : PencilRow {
    float3 operator()(int x, float3 c) const
    {
        const float f = strokes[x];
        const float G = gradation(x);
        const float stroke = (1.0f - f) * G;
        return float3{c.x * (1.0f - G) + stroke, c.y * (1.0f - G) + stroke, c.z * (1.0f - G) + stroke};
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const float f = strokes[x];
        const float G = gradation(x);
        const float stroke = (1.0f - f) * 65535.0f * G;
        d[0] = (uint16_t)(int)((float)s[0] * (1.0f - G) + stroke);
        d[1] = (uint16_t)(int)((float)s[1] * (1.0f - G) + stroke);
        d[2] = (uint16_t)(int)((float)s[2] * (1.0f - G) + stroke);
    }
};

// Pulls the source colour towards white by 1 - f, then mixes that with the untouched colour by G.
// A channel of 0.2 with f = 0.5 and G = 1 becomes 0.6; with G = 0 it stays 0.2.
struct ColourRow : PencilRow {
    float3 operator()(int x, float3 c) const
    {
        const float f = strokes[x];
        const float G = gradation(x);
        return float3{(c.x * f + (1.0f - f)) * G + c.x * (1.0f - G), (c.y * f + (1.0f - f)) * G + c.y * (1.0f - G),
                      (c.z * f + (1.0f - f)) * G + c.z * (1.0f - G)};
    }
};

// Each row's strokes are computed first into the band's row buffer.
template <class Row>
struct PencilRows {
    const PencilJob& job;
    float* buffer;
    // The returned row points into the shared band buffer, so it is valid only until the next call
    // of at, which overwrites the strokes.
    Row at(int y) const
    {
        strokeRow(job, y, buffer);
        return Row{{job, y, buffer}};
    }
};

template <class Row>
void runPencilRows(const TaskFuncParams& task)
{
    const PencilJob& job = MP_JobOf<PencilJob>(task);
    MP_RunRows(task, PencilRows<Row>{job, MP_BandStorage(job.floatPlane, task, job.width)});
}

void greyWorker(TaskFuncParams task)
{
    runPencilRows<GreyRow>(task);
}

void pencilColourWorker(TaskFuncParams task)
{
    runPencilRows<ColourRow>(task);
}

int pencilDriver(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                 TaskFunc worker)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* curve = params->p[2];
    // Settings that are not finite are caught before they can reach the exponents, the window
    // radius or the curve, and before a buffer is requested.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->previewscalingfactor,
                            params->unit_kernel_multiplier, curve[0], curve[1], curve[2], curve[3], curve[4],
                            curve[5], curve[6], curve[7], curve[8], curve[9], curve[10], curve[11]}))
        return MP_KeepInput(width, height, source, destination);
    PencilJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.block = params;
    job.reach = MP_PencilRadius(params);
    job.panorama = MP_UI_GetPanoramaMode();
    // Runs from 0.261 at setting 0 down to 0.101 at setting 1.
    job.diffExponent = 1.0f - (MP_PaintingUnit(params->p[0][0]) * 0.16f + 0.74f) + 0.001f;
    // Runs from 0.9 at setting 0 down to 0.4 at setting 1. A smaller exponent raises table values
    // between 0 and 1, which makes f larger and the strokes darker.
    job.edgeExponent = (1.0f - MP_PaintingUnit(params->p[1][0])) * 0.5f + 0.4f;
    job.luminancePlane = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 2)));
    if (!job.luminancePlane)
        return MP_OUTOFMEMORY;
    // The drawing goes into a plane of its own and reaches the destination
    // whole, so a cancelled run leaves the destination as it came.
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane result(bytes);
    if (!result)
        return MP_OUTOFMEMORY;
    job.destination = result.as<uint16_t>();
    // One row of strokes for each band of a wave.
    MP_OperatorPlane strokeRows(MP_ImageBytes(width, MP_OperatorBands(), sizeof(float)));
    if (!strokeRows)
        return MP_OUTOFMEMORY;
    job.floatPlane = strokeRows.as<float>();
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // A stroke window reaches into rows of other bands, so the whole luminance plane has to be
    // filled before the painting rows begin, not just the band's own part.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_RunTablePass(pencilTableWorker, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunPaintingRows(worker, &job, params, height);
    MP_CopyScratchToDestination(job.destination, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

// The driver uses this same radius for the window, so a caller can rely on it for the rows a pixel
// depends on. The floor of 2 keeps neighbours in reach at small preview scales.
int MP_PencilRadius(const MP_Params* params)
{
    return std::max(2, MP_PaintingReach(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier));
}

int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return pencilDriver(width, height, source, destination, params, greyWorker);
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return pencilDriver(width, height, source, destination, params, pencilColourWorker);
}
