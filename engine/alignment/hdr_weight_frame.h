#pragma once

// What the HDR merge weight operators share. Each turns one exposure (16-bit
// RGB) into a weight map: one u16 a pixel, value (int)(w x 65534 + 1) for a
// weight w in [0, 1], so a map never holds 0. The destination is a plane of
// its own and never the source. The drivers read p[0][0] (radius factor of the
// windowed members), p[1][0] (bilateral power), p[2][0] (exposure weight),
// p[3][0] (day-night target) and p[5][0] (global exponent); no blend row, no
// masked path, no progress.
//
// Passes: a table pass over the indices 0..65535 in thread-count bands, a
// plane pass in thread count x jobs-per-thread row bands, and the weight rows
// in rounds of about thread count x 64 rows.

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdint>

// The family's names for the engine's shared tables. Operators run one at a
// time and every member refills what it reads.
#define MP_FloatLUT MP_SharedFloatTable1          // 131,072 floats
#define MP_IntLUT MP_SharedIntTables[0]           // 65,536 ints
#define MP_HDRDayNightLUT MP_SharedFloatTable3    // day-night table
#define MP_HDRPowerLUT MP_SharedFloatTable2       // power table (65,536 floats)
#define MP_HDRLumPowerLUT MP_SharedIntTables[1]   // luminance power table
#define MP_HDRIntDiffPowerLUT MP_SharedIntTables[2]  // integer difference power, read at |d|
// Signed tables (entry 65536 + d, the same for d and -d): MP_DiffPowerLUT and
// the inverse-difference table MP_DiffReciprocalLUT; the curve table is
// MP_CurveLUT, the kernel weights MP_KernelWeightTable.
#define MP_HDR_SIGNED(table, d) (table)[65536 + (d)]

constexpr float MP_HDR_INV65535 = 1.0f / 65535.0f;

struct MP_HDRWeightJob : MP_OperatorJob {
    int kernelsize = 1;   // k, at least 1
    int step = 1;         // loop step s of the window grid
    uint16_t fill = 1;    // the value of the average member
    float daynight = 0.0f;
    float weight = 0.0f;
    float bilateralpower = 1.0f;
    float globalev = 0.0f;
    int lum16383[3] = {0, 0, 0};  // luminance factors on the 14-bit scale, clamped
    int lum16384[3] = {0, 0, 0};
    float lumFloat[3] = {0.0f, 0.0f, 0.0f};
    const short* lx = nullptr;    // half-width of window row dy at lx[500 + dy]
    void* plane = nullptr;        // the member's planes
    void* plane2 = nullptr;
    uint16_t* weightTable = nullptr;  // 16-bit weight table of the per-pixel members
    float* squareTable = nullptr;     // log-linear square-power table
};

// Reads the parameter rows into the job (weight, daynight, globalev,
// bilateralpower with the given slope, luminance factors, lx) and sets the
// picture fields.
void MP_HDRReadParameters(MP_HDRWeightJob* job, MP_Params* params, int width, int height, const uint16_t* source,
                          uint16_t* destination, float bilateralSlope = 1.99f);

// Window size of the windowed members: k0 = (int)(p[0][0] x 50 x
// previewscalingfactor x unit_kernel_multiplier), s = MP_calcLoopstep(k0)
// (at least 1), k = k0 - k0 mod s, at least 1 and at most 500 (the reach of
// lx and the kernel weight table).
void MP_HDRWindowSize(MP_HDRWeightJob* job, MP_Params* params);

// Fills the kernel weight table for the job's window: rows -k..k, columns
// -m..m with m the larger of k and the widest lx row, entry =
// MP_ExpFalloffLUT[min(65535, (int)((dx^2 + dy^2) x 1 / (k x k)))].
void MP_HDRFillKernelWeights(const MP_HDRWeightJob* job);

// The common start of the windowed members: parameters, window size and the
// working plane (planeBytesPerPixel a pixel, in job->plane). False when the
// plane cannot be had.
bool MP_HDRStartWindowed(MP_HDRWeightJob* job, MP_Params* params, int width, int height, const uint16_t* source,
                         uint16_t* destination, int planeBytesPerPixel, float bilateralSlope = 1.99f);

// Plane pass: the luminance (16,384 scale) of each pixel through MP_IntLUT
// into the u16 plane job->plane.
void MP_HDRLumPowerPlane(TaskFuncParams task);

// The three passes. Table pass: indices 0..`size` in thread-count bands.
void MP_HDRRunTablePass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params, int size = 65536);
void MP_HDRRunPlanePass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params);
void MP_HDRRunRowPass(TaskFunc worker, MP_HDRWeightJob* job, MP_Params* params);

// w clamped to [0, 1]; NaN (a zero weight sum) counts as 0, so no NaN ever
// reaches an integer.
inline float MP_HDRClamp01(float w)
{
    w = w > 0.0f ? w : 0.0f;
    return w < 1.0f ? w : 1.0f;
}

// Weight-map value of w, clamped first.
inline uint16_t MP_HDRWeightValue(float w)
{
    return (uint16_t)(int)(MP_HDRClamp01(w) * MP_HDR_MUL + MP_HDR_ADD);
}

// 14-bit factor of a luminance weight, limited to [0, scale] so that an index
// stays within 32 bits and the tables whatever the weights sum to.
inline int MP_HDRLumFactor(float lum, int scale)
{
    if (!(lum > 0.0f))
        return 0;
    const float f = lum * (float)scale;
    return f < (float)scale ? (int)f : scale;
}

// Luminance index of an RGB pixel, limited to 65,535 (weights summing above 1).
inline int MP_HDRLumIndex(const int* f, const uint16_t* px)
{
    const uint32_t y = ((uint32_t)px[0] * (uint32_t)f[0] + (uint32_t)px[1] * (uint32_t)f[1] +
                        (uint32_t)px[2] * (uint32_t)f[2]) >> 14;
    return y < 65535u ? (int)y : 65535;
}

inline int MP_HDRMax3(int a, int b, int c)
{
    const int m = a > b ? a : b;
    return m > c ? m : c;
}

// Window row and column limits of a pixel: offsets from -r (or -pos near the
// start) to r (or size - 1 - pos near the end).
inline int MP_HDRWindowFirst(int pos, int r) { return pos < r ? -pos : -r; }
inline int MP_HDRWindowLast(int pos, int r, int size) { return pos + r >= size - 1 ? size - 1 - pos : r; }

// Half-width of window row dy, held within the kernel weight table's reach.
inline int MP_HDRHalfWidth(const short* lx, int dy)
{
    const int h = lx[500 + dy];
    return h < 0 ? 0 : (h < MP_KERNEL_TABLE_REACH ? h : MP_KERNEL_TABLE_REACH);
}

// Walks the window of (x, y) on the step grid and calls visit(dx, dy, index)
// with the pixel index of every sample.
template <class Visit>
inline void MP_HDRForWindow(const MP_HDRWeightJob& job, int x, int y, int step, Visit&& visit)
{
    const int k = job.kernelsize;
    const int width = job.width;
    const int dy0 = MP_HDRWindowFirst(y, k);
    const int dy1 = MP_HDRWindowLast(y, k, job.height);
    for (int dy = dy0; dy <= dy1; dy += step) {
        const int h = MP_HDRHalfWidth(job.lx, dy);
        const int dx0 = MP_HDRWindowFirst(x, h);
        const int dx1 = MP_HDRWindowLast(x, h, width);
        const int64_t rowBase = (int64_t)(y + dy) * width + x;
        for (int dx = dx0; dx <= dx1; dx += step)
            visit(dx, dy, rowBase + dx);
    }
}

// The four neighbours up, left, right and down of (x, y), edge-clamped, as
// pixel indices.
struct MP_HDRCross {
    int64_t up, left, right, down;
};

inline MP_HDRCross MP_HDRCrossOf(int x, int y, int width, int height)
{
    const int64_t row = (int64_t)y * width;
    MP_HDRCross c;
    c.up = (int64_t)(y > 0 ? y - 1 : 0) * width + x;
    c.left = row + (x > 0 ? x - 1 : 0);
    c.right = row + (x < width - 1 ? x + 1 : width - 1);
    c.down = (int64_t)(y < height - 1 ? y + 1 : height - 1) * width + x;
    return c;
}

inline float MP_HDRKernelWeight(int dx, int dy)
{
    return MP_KernelWeightCentre[dy * MP_KERNEL_TABLE_SIDE + dx];
}

// Fills the signed inverse-difference table MP_DiffReciprocalLUT =
// 1 / (|d| / 65535 + 0.001) at d = +-i for i in [begin, end).
void MP_HDRFillInverseDifference(int begin, int end);
