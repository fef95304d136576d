// The detail members: a plane of local differences of every pixel with its
// four neighbours, summed over the pixel's window (step 1, from four-pixel
// run sums); the weight is the square root of that sum times a day-night
// factor. The sum is not divided by the sample count.

#include "engine/alignment/hdr_weight_frame.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

using DetailWeightJob = MP_HDRWeightJob;

// The factor peaks at 0.2 x weight where the index equals the day-night target and falls off
// linearly on both sides: with a target of 0.5, index 65535 gets 0.1 x weight.
void dayNightTable(const DetailWeightJob& job, int i)
{
    const float x = (float)i * MP_HDR_INV65535;
    MP_HDRDayNightLUT[i] = (1.0f - fabsf(job.daynight - x)) * 0.2f * job.weight;
}

void detailTables(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    const float exponent = MP_PowFloat(job.globalev, 0.5f);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        // Entries stay floats on the 0..65535 scale, so detailPlane's differences keep their
        // fractions; globalev 0.25 gives exponent 0.5, which spreads the dark end.
        MP_FloatLUT[i] = MP_PowFloat((float)i * MP_HDR_INV65535, exponent) * 65535.0f;
        dayNightTable(job, i);
    }
}

void rgbDetailTables(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    const float exponent = MP_PowFloat(job.globalev, 1.5f);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        // Truncated to integers because rgbDetailPlane subtracts and sums in int. The exponent is
        // globalev to the power 1.5 here, against 0.5 in detailTables.
        MP_IntLUT[i] = (int)(MP_PowFloat((float)i * MP_HDR_INV65535, exponent) * 65535.0f);
        dayNightTable(job, i);
    }
}

// Four-pixel run sums of one row of A (columns 0 .. width - 4).
void runSums(const float* a, float* b, int width)
{
    // The last three columns get no run, since four pixels from there would cross the row end; a
    // row narrower than four pixels gets none at all.
    for (int x = 0; x + 3 < width; ++x)
        b[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
}

// The run sums lie directly behind the width x height floats of the difference plane, which is why
// runDetailWeight asks for 8 bytes a pixel.
float* runPlane(const DetailWeightJob& job) { return static_cast<float*>(job.plane) + (int64_t)job.width * job.height; }

void detailPlane(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    float* A = static_cast<float*>(job.plane);
    const int w = job.width;
    auto lum = [&](int64_t i) { return MP_FloatLUT[MP_HDRLumIndex(job.lum16383, job.source + i * 3)]; };
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        float* out = A + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            // At the picture edge a clamped neighbour is the pixel itself, so its difference is 0
            // and adds nothing.
            const MP_HDRCross c = MP_HDRCrossOf(x, y, w, job.height);
            const float f = lum((int64_t)y * w + x);
            const float r = lum(c.right) - f, u = lum(c.up) - f, d = lum(c.down) - f, l = lum(c.left) - f;
            out[x] = r * r + u * u + d * d + l * l;
        }
        // Only detailRows reads the run sums, so this condition has to match the one in
        // runDetailWeight that picks detailRows over detailCross.
        if (job.kernelsize > 1)
            runSums(out, runPlane(job) + (int64_t)y * w, w);
    }
}

void rgbDetailPlane(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    float* A = static_cast<float*>(job.plane);
    const int w = job.width;
    const int32_t* C = MP_IntLUT;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        float* out = A + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, w, job.height);
            const uint16_t* p = job.source + ((int64_t)y * w + x) * 3;
            int sum = 0;
            for (int64_t n : {c.up, c.left, c.right, c.down}) {
                const uint16_t* q = job.source + n * 3;
                // Each neighbour adds its largest channel difference, not squared. With table
                // entries in 0..65535 the four add up to at most 262,140, which an int holds and a
                // float represents exactly.
                sum += MP_HDRMax3(abs(C[q[0]] - C[p[0]]), abs(C[q[1]] - C[p[1]]), abs(C[q[2]] - C[p[2]]));
            }
            out[x] = (float)sum;
        }
        if (job.kernelsize > 1)
            runSums(out, runPlane(job) + (int64_t)y * w, w);
    }
}

inline uint16_t detailValue(const DetailWeightJob& job, const uint16_t* px, float sum)
{
    // Multiplying by 5461 / 16384 stands in for a division by 3. White gives 196,605 x 5461, which
    // still fits an int, and lands on index 65531, inside the table.
    const int index = ((px[0] + px[1] + px[2]) * 5461) >> 14;
    return MP_HDRWeightValue(sqrtf(sum * MP_HDR_INV65535 * MP_HDR_INV65535) * MP_HDRDayNightLUT[index]);
}

// Window sum of (x, y): per window row the four-pixel runs from B, then the
// rest from A.
float windowSum(const DetailWeightJob& job, const float* A, const float* B, int x, int y, int dy0, int dy1)
{
    const int w = job.width;
    float sum = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = MP_HDRHalfWidth(job.lx, dy);
        const int dx0 = MP_HDRWindowFirst(x, h), dx1 = MP_HDRWindowLast(x, h, w);
        const int64_t row = (int64_t)(y + dy) * w + x;
        int dx = dx0;
        // A run is taken only if its fourth pixel is still in the window. Half-width 4 unclipped
        // is nine samples: runs at -4 and 0, then the single sample at 4.
        for (; dx + 3 <= dx1; dx += 4)
            sum += B[row + dx];
        for (; dx <= dx1; ++dx)
            sum += A[row + dx];
    }
    return sum;
}

typedef float Lanes8 __attribute__((vector_size(32)));

// The same for eight neighbouring pixels whose window rows are not clipped
// at the sides: every lane adds in windowSum's order.
void windowSum8(const DetailWeightJob& job, const float* A, const float* B, int x, int y, int dy0, int dy1, float* sums)
{
    Lanes8 sum = {};
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = MP_HDRHalfWidth(job.lx, dy);
        const int64_t row = (int64_t)(y + dy) * job.width + x;
        Lanes8 v;
        int dx = -h;
        for (; dx + 3 <= h; dx += 4) {
            // Lane i receives the run sum belonging to pixel x + i. The copy goes through memcpy
            // because this address is only guaranteed float alignment, not the 32 bytes of Lanes8.
            std::memcpy(&v, B + row + dx, sizeof v);
            sum += v;
        }
        for (; dx <= h; ++dx) {
            std::memcpy(&v, A + row + dx, sizeof v);
            sum += v;
        }
    }
    std::memcpy(sums, &sum, sizeof sum);
}

void detailRows(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    const float* A = static_cast<const float*>(job.plane);
    const float* B = runPlane(job);
    const int w = job.width;
    const int k = job.kernelsize;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        const uint16_t* px = job.source + (int64_t)y * w * 3;
        const int dy0 = MP_HDRWindowFirst(y, k), dy1 = MP_HDRWindowLast(y, k, job.height);
        // Taken afresh for each y, because rows cut off at the top or bottom of the picture drop
        // out of the maximum.
        int widest = 0;
        for (int dy = dy0; dy <= dy1; ++dy)
            widest = std::max(widest, MP_HDRHalfWidth(job.lx, dy));
        // Columns widest .. w - 1 - widest see whole window rows.
        int x = 0;
        for (; x < w && x < widest; ++x)
            out[x] = detailValue(job, px + x * 3, windowSum(job, A, B, x, y, dy0, dy1));
        // The last of the eight pixels must also keep its widest row inside the picture. With w =
        // 100 and widest = 10, blocks start at 10, 18 .. 82 and cover columns 10 to 89; the scalar
        // loops take the rest.
        for (; x + 7 <= w - 1 - widest; x += 8) {
            float sums[8];
            windowSum8(job, A, B, x, y, dy0, dy1, sums);
            for (int l = 0; l < 8; ++l)
                out[x + l] = detailValue(job, px + (x + l) * 3, sums[l]);
        }
        for (; x < w; ++x)
            out[x] = detailValue(job, px + x * 3, windowSum(job, A, B, x, y, dy0, dy1));
    }
}

// Stands in for the window at kernelsize 1: the pixel and its four neighbours in the difference
// plane. Clamped neighbours repeat the centre, so a corner pixel counts its own value three times.
void detailCross(TaskFuncParams task)
{
    const DetailWeightJob& job = MP_JobOf<DetailWeightJob>(task);
    const float* A = static_cast<const float*>(job.plane);
    const int w = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, w, job.height);
            const int64_t i = (int64_t)y * w + x;
            const float sum = A[i] + A[c.left] + A[c.right] + A[c.up] + A[c.down];
            out[x] = detailValue(job, job.source + i * 3, sum);
        }
    }
}

// The order of the passes is fixed: the plane workers read the tables, and the row workers read
// plane rows above and below their own band, so each pass must be complete before the next begins.
// If the plane cannot be had, it returns before a table or the destination is written.
int runDetailWeight(TaskFunc tables, TaskFunc plane, int width, int height, unsigned short* source,
              unsigned short* destination, MP_Params* params)
{
    DetailWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 8))
        return MP_OUTOFMEMORY;
    MP_HDRRunTablePass(tables, &job, params);
    MP_HDRRunPlanePass(plane, &job, params);
    MP_HDRRunRowPass(job.kernelsize > 1 ? detailRows : detailCross, &job, params);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelHDRdetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return runDetailWeight(detailTables, detailPlane, width, height, source, destination, params);
}

// Runs the same passes as MP_calcPixelHDRdetail, but its plane compares the channels separately,
// so the luminance weights have no effect on the result.
int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runDetailWeight(rgbDetailTables, rgbDetailPlane, width, height, source, destination, params);
}
