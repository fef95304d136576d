// Focus-stack weight maps: how sharp an image is around every pixel, so that
// a stack takes each region from the images where it is sharpest. Four
// families: gradient powers sampled sparsely in eight directions (psflum,
// psfrgb), the deviation of a pixel from its window (lin, lum), the window
// mean of a neighbour-difference measure (mce, mse, var, rgb) and the same on
// a three-level pyramid. Every map value is (u16)(w x 65534 + 1) for
// w = measure x gain - threshold clamped to [0, 1].

#include "engine/alignment/hdr_weight_frame.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/compute/kernel_shape.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/pixel_math.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// The values double as indexes into the factor table of coreThreshold, and clampMode relies on MCE
// being the lowest and RGB the highest, so a new mode must be fitted into both as well as into
// measureWorker.
enum Mode { MCE = 0, MSE = 1, VAR = 2, RGB = 3 };

// One job is filled by the calling thread and then read by all workers of a pass through
// focusJobOf. Workers write just the rows of their own band. Pointers that a family does not need
// stay null.
struct FocusJob : MP_OperatorJob {
    int radius = 1;        // R (window operators) or Rp (gradient powers)
    int sampleStep = 1;    // S of the gradient powers
    float gain = 0.0f;     // M = (2 p[2][0])^3
    float threshold = 0.0f;
    int mode = MCE;
    int lum[3] = {0, 0, 0};  // 14-bit luminance factors
    const short* lx = nullptr;
    float* measure = nullptr;   // v a pixel (core)
    // Each row has one entry more than the image is wide and starts at 0, so the sum over columns
    // c0 to c1 inclusive is p[c1 + 1] - p[c0], with no special case for column 0.
    double* prefix = nullptr;   // per row, width + 1 running sums of v (core)
    // Besides holding the sums, a non-null pointer is the switch that makes luminancePlane compute
    // them.
    int64_t* lumPrefix = nullptr;  // per row, width + 1 running sums of L (lin)
};

inline const FocusJob& focusJobOf(const TaskFuncParams& task) { return MP_JobOf<FocusJob>(task); }

inline uint16_t focusValue(const FocusJob& job, float measure)
{
    // With a gain of 8, a threshold of 0.13 and a measure of 0.05, w is 0.4 - 0.13 = 0.27 and the
    // map value is 17695. A measure that does not get past the threshold ends at 1, not 0.
    return MP_HDRWeightValue(measure * job.gain - job.threshold);
}

float gainOf(const MP_Params* params)
{
    // The cube makes the setting neutral in the middle: 0.5 gives a gain of 1, 0.25 gives 0.125
    // and 1.0 gives 8.
    const float g = 2.0f * params->p[2][0];
    return g * g * g;
}

// R0 = (int)(p[0][0] x 50 x previewscalingfactor x unit_kernel_multiplier),
// held within the reach of lx.
int baseRadius(const MP_Params* params)
{
    // With both scale factors at 1, a setting of 0.1 gives a radius of 5 pixels.
    const float r = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The limit is compared as a float before the cast, because converting a float too large for
    // int is undefined. Zero, negative and NaN input fail r > 0 and give 0, which the callers
    // raise to 1.
    return r > 0.0f ? (r < (float)MP_MAX_KERNEL_HEIGHT ? (int)r : MP_MAX_KERNEL_HEIGHT) : 0;
}

// R = R0 - R0 mod step, at least 1.
int reducedRadius(MP_Params* params)
{
    const int r0 = baseRadius(params);
    int step = MP_calcLoopstep(params->loopstep, r0, params);
    // A step of 0 would make the modulo below divide by zero.
    if (step < 1)
        step = 1;
    // Rounds down to a multiple of the step: 17 with step 4 becomes 16. A radius smaller than the
    // step becomes 0, so 3 with step 4 is lifted to 1 by the return.
    const int r = r0 - r0 % step;
    return r < 1 ? 1 : r;
}

// Both sides are converted before multiplying, so the product of a large image cannot overflow
// int.
float megapixels(int width, int height) { return (float)width * (float)height / 1000000.0f; }

// Sets what all families share. Radius, threshold and, where used, mode or exponent are left at
// their defaults, so each caller must set them before it starts a pass.
void readCommon(FocusJob* job, MP_Params* params, int width, int height, const uint16_t* source,
                uint16_t* destination)
{
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    job->gain = gainOf(params);
    job->lx = params->lx;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int c = 0; c < 3; ++c)
        job->lum[c] = MP_HDRLumFactor(lum[c], 16384);
}

void luminancePlane(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // The cast comes first so that the whole offset is computed in 64 bits; the same pattern
        // is used for every row offset here.
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.luminancePlane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3)
            out[x] = (uint16_t)MP_HDRLumIndex(job.lum, px);
        if (job.lumPrefix) {
            int64_t* p = job.lumPrefix + (int64_t)y * (job.width + 1);
            p[0] = 0;
            // A row of 5, 7, 9 gives the sums 0, 5, 12, 21, and columns 1 to 2 then add up to 21 -
            // 5 = 16.
            for (int x = 0; x < job.width; ++x)
                p[x + 1] = p[x] + out[x];
        }
    }
}

// Calls rowSum(row, firstColumn, lastColumn) for every row of the kernel
// window of (x, y) and returns the number of window pixels.
template <class RowSum>
inline int64_t forKernelWindow(const FocusJob& job, int x, int y, RowSum&& rowSum)
{
    const int r = job.radius;
    // The bounds are offsets from y, both inclusive. The callbacks index their planes with the
    // resulting rows and columns without further checks, so they depend on these helpers to stay
    // inside the image.
    const int ky0 = MP_HDRWindowFirst(y, r), ky1 = MP_HDRWindowLast(y, r, job.height);
    int64_t n = 0;
    for (int ky = ky0; ky <= ky1; ++ky) {
        // Each kernel row has its own half width, looked up by row offset, which lets the window
        // be other than rectangular while still being one column run per row.
        const int h = MP_HDRHalfWidth(job.lx, ky);
        const int c0 = x + MP_HDRWindowFirst(x, h), c1 = x + MP_HDRWindowLast(x, h, job.width);
        rowSum(y + ky, c0, c1);
        // Counting the pixels really visited keeps the means correct at the borders, where the
        // window is cut: columns 3 to 7 add 5.
        n += c1 - c0 + 1;
    }
    return n;
}

// ---- gradient powers ----

// Gradient-power measure of (x, y): the difference table summed over the
// sparse window in the order dy, dx, a, b, channel.
template <int Channels>
float gradientMeasure(const FocusJob& job, const uint16_t* image, const float* table, int x, int y)
{
    const int w = job.width, h = job.height, r = job.radius, s = job.sampleStep;
    float sum = 0.0f;
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Comparing a pixel with itself would add nothing to the sum but raise the count, and
            // so dilute the mean.
            if (dx == 0 && dy == 0)
                continue;
            for (int a = -r; a <= r; a += s) {
                const int ya = y + a, yb = y + a + dy;
                // Both ends of a pair must lie in the image. A pair that does not is dropped from
                // the sum and the count alike, so border pixels are averaged over fewer pairs
                // rather than over invented ones.
                if (ya < 0 || ya >= h || yb < 0 || yb >= h)
                    continue;
                for (int b = -r; b <= r; b += s) {
                    const int xa = x + b, xb = x + b + dx;
                    if (xa < 0 || xa >= w || xb < 0 || xb >= w)
                        continue;
                    const uint16_t* p = image + ((int64_t)ya * w + xa) * Channels;
                    const uint16_t* q = image + ((int64_t)yb * w + xb) * Channels;
                    // The table pointer stands at difference 0, so the index may run from -65535
                    // to 65535 and no absolute value is needed.
                    for (int c = 0; c < Channels; ++c)
                        sum += table[(int)p[c] - (int)q[c]];
                    count += Channels;
                }
            }
        }
    // With r = 1 and s = 1, an inner pixel has 9 x 8 = 72 pairs, which counts 72 for one channel
    // and 216 for three. A 1 x 1 image has no pairs; the lower bound of 1 then yields 0 instead of
    // 0 / 0.
    return sum / (float)std::max(1, count);
}

// Eight neighbouring pixels whose sparse windows lie inside the row: the
// same sums as gradientMeasure, lane by lane in the same order, so the
// results are identical.
typedef float Lanes8 __attribute__((vector_size(32)));

// Column positions are not checked, so the caller must guarantee that all pairs of columns x to x
// + 7 lie inside the row. Any change to the sampling or the summing order has to be made in
// gradientMeasure too, or the results will differ between inner and border columns.
template <int Channels>
void gradientMeasure8(const FocusJob& job, const uint16_t* image, const float* table, int x, int y, float* measures)
{
    const int w = job.width, h = job.height, r = job.radius, s = job.sampleStep;
    Lanes8 sum = {};
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            for (int a = -r; a <= r; a += s) {
                const int ya = y + a, yb = y + a + dy;
                // All eight pixels share row y, so a row is valid or invalid for all lanes
                // together and a single count serves them all.
                if (ya < 0 || ya >= h || yb < 0 || yb >= h)
                    continue;
                const uint16_t* rowA = image + (int64_t)ya * w * Channels;
                const uint16_t* rowB = image + (int64_t)yb * w * Channels;
                for (int b = -r; b <= r; b += s) {
                    const uint16_t* p = rowA + (int64_t)(x + b) * Channels;
                    const uint16_t* q = rowB + (int64_t)(x + b + dx) * Channels;
                    for (int c = 0; c < Channels; ++c) {
                        Lanes8 t;
                        // Lane l belongs to pixel x + l, whose channel c lies l * Channels + c
                        // samples after the first one. Table lookups are done lane by lane; the
                        // addition is done on the whole vector.
                        for (int l = 0; l < 8; ++l)
                            t[l] = table[(int)p[l * Channels + c] - (int)q[l * Channels + c]];
                        sum += t;
                    }
                    count += Channels;
                }
            }
        }
    const Lanes8 mean = sum / (float)std::max(1, count);
    for (int l = 0; l < 8; ++l)
        measures[l] = mean[l];
}

template <int Channels>
void gradientRows(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    const int w = job.width, r = job.radius, s = job.sampleStep;
    const float* table = MP_FloatLUT + 65536;
    const uint16_t* image = Channels == 1 ? job.luminancePlane : job.source;
    // Columns whose every sample pair lies inside the row: x - r - 1 >= 0 and
    // x + last + 1 <= w - 1, last being the largest offset of the grid.
    const int last = -r + (2 * r / s) * s;
    // With r = 5 and s = 3 the offsets are -5, -2, 1, 4, so last is 4, not 5. For a width of 100
    // the inner columns are then 6 to 94: column 6 reaches back to 0 and column 94 reaches 94 + 4
    // + 1 = 99.
    const int innerBegin = r + 1, innerEnd = w - 2 - last;  // inclusive end
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        int x = 0;
        for (; x < w && x < innerBegin; ++x)
            out[x] = focusValue(job, gradientMeasure<Channels>(job, image, table, x, y));
        // All eight columns must be inner ones. In an image too narrow for that the loop does not
        // run, and the two scalar loops cover the row.
        for (; x + 7 <= innerEnd; x += 8) {
            float m[8];
            gradientMeasure8<Channels>(job, image, table, x, y, m);
            for (int l = 0; l < 8; ++l)
                out[x + l] = focusValue(job, m[l]);
        }
        // Takes the inner columns left over when fewer than eight remain, and then the right
        // border, where pairs need checking.
        for (; x < w; ++x)
            out[x] = focusValue(job, gradientMeasure<Channels>(job, image, table, x, y));
    }
}

// Here the row range of the task is a range of absolute differences, not of image rows. Each entry
// is (i / 65535)^exponent, stored on both sides of the centre; with exponent 1.5 a difference of
// 6554 either way gives about 0.032.
void differenceTable(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float e = MP_PowFloat((float)i * MP_HDR_INV65535, job.exponent);
        MP_FloatLUT[65536 + i] = e;
        MP_FloatLUT[65536 - i] = e;
    }
}

// The difference table and, for one channel, the luminance plane must be complete before
// gradientRows starts, since that pass reads both. The table lies outside the job and lumrgbTables
// writes to it as well, so it is filled anew in every run.
template <int Channels>
int runGradient(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                float gamma)
{
    FocusJob job;
    readCommon(&job, params, width, height, source, destination);
    const int rp = std::max(1, baseRadius(params));
    job.radius = rp;
    // The sampling gets coarser as the radius grows, which limits the cost: a radius of 1 gives
    // step 1, 10 gives 2 and 50 gives 4. At 50 this leaves 26 offsets an axis instead of 101.
    job.sampleStep = std::max(1, (int)MP_PowFloat((float)rp, 0.4f));
    // The power lowers the threshold for small settings more than a linear factor would: 0.5 gives
    // about 0.037 and 1.0 gives 0.13.
    job.threshold = 0.13f * MP_PowFloat(params->p[3][0], 1.8f);
    job.exponent = gamma;
    if (Channels == 1) {
        job.luminancePlane = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 2)));
        if (!job.luminancePlane)
            return MP_OUTOFMEMORY;
    }
    MP_RunTablePass(differenceTable, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    if (Channels == 1)
        MP_RunRowPass(luminancePlane, &job, params, height);
    MP_RunRowPass(gradientRows<Channels>, &job, params, height);
    return MP_SUCCESS;
}

// ---- window deviation ----

void runWindowRounds(TaskFunc worker, FocusJob* job, MP_Params* params)
{
    // The round size follows the number of threads: 8 threads give 512 rows a round. The lower
    // bound keeps it above zero if the thread count is reported as 0.
    const float rowsPerRound = (float)(std::max(1, MP_UI_GetIdealThreadCount()) * 64);
    MP_RunMainPass(worker, job, params, job->height, MP_MainPassWaves(job->height, rowsPerRound), MP_OperatorBands(),
                   MP_PROGRESS_NEVER);
}

// Measures |centre - window mean| / 65535. Differences of opposite sign cancel, so a centre of
// 1000 between 900 and 1100 measures 0, while lumRows sees a deviation there. The running sums
// make the cost depend on the rows of the window, not on its pixels.
void linRows(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    const int w = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            int64_t sum = 0;
            const int64_t n = forKernelWindow(job, x, y, [&](int row, int c0, int c1) {
                const int64_t* p = job.lumPrefix + (int64_t)row * (w + 1);
                sum += p[c1 + 1] - p[c0];
            });
            const int64_t centre = job.luminancePlane[(int64_t)y * w + x];
            // Multiplying the centre by n keeps the difference in exact integers until the one
            // division. For n = 5, centre 1000 and sum 4000 this is 1000 / (65535 x 5), the same
            // as 200 / 65535.
            const float measure = (float)std::llabs(n * centre - sum) / (65535.0f * (float)n);
            out[x] = focusValue(job, measure);
        }
    }
}

// Averages the absolute differences from the centre. As these depend on the centre, running sums
// cannot supply them and every window pixel is visited.
void lumRows(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    const int w = job.width;
    const uint16_t* L = job.luminancePlane;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            const int centre = L[(int64_t)y * w + x];
            int64_t sum = 0;
            const int64_t n = forKernelWindow(job, x, y, [&](int row, int c0, int c1) {
                const uint16_t* p = L + (int64_t)row * w;
                // An int holds 32768 differences of full scale, enough for one row of the window
                // in the plain inner loop; the total over the rows goes into 64 bits.
                int rowSum = 0;
                for (int c = c0; c <= c1; ++c)
                    rowSum += abs(centre - p[c]);
                sum += rowSum;
            });
            out[x] = focusValue(job, (float)sum / (65535.0f * (float)n));
        }
    }
}

int runDeviation(bool lin, int width, int height, unsigned short* source, unsigned short* destination,
                 MP_Params* params)
{
    FocusJob job;
    readCommon(&job, params, width, height, source, destination);
    job.radius = reducedRadius(params);
    const float mp = megapixels(width, height);
    if (lin) {
        job.threshold = 0.13f * params->p[3][0];
    } else {
        job.threshold = 0.29f * params->p[3][0];
        // Larger images get a slightly lower threshold: at 24 megapixels it is divided by about
        // 1.03. Up to one megapixel it stays as it is, since dividing by a power below 1 would
        // raise it.
        if (mp > 1.0f)
            job.threshold /= MP_PowFloat(mp, 0.01f);
    }
    const uint64_t planeBytes = MP_ImageBytes(width, height, 2);
    const uint64_t prefixBytes = lin ? (uint64_t)height * ((uint64_t)width + 1) * sizeof(int64_t) : 0;
    // One buffer holds both planes. The 64-bit sums come first so that they start at the aligned
    // beginning; the 16-bit plane can follow at any even offset.
    uint8_t* scratch = static_cast<uint8_t*>(MP_GetBuffer(prefixBytes + planeBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (lin)
        job.lumPrefix = reinterpret_cast<int64_t*>(scratch);
    job.luminancePlane = reinterpret_cast<uint16_t*>(scratch + prefixBytes);
    // The window pass reads rows outside its own band, so the whole plane has to be finished
    // first.
    MP_RunRowPass(luminancePlane, &job, params, height);
    runWindowRounds(lin ? linRows : lumRows, &job, params);
    return MP_SUCCESS;
}

// ---- neighbour differences ----

inline int focusSum3(const uint16_t* p) { return p[0] + p[1] + p[2]; }

template <int M>
float neighbourMeasure(const FocusJob& job, int x, int y)
{
    const int w = job.width, h = job.height;
    const uint16_t* src = job.source;
    // Coordinates outside the image are moved to the nearest edge pixel. A direct neighbour beyond
    // the border is therefore the pixel itself and adds no difference, while the fixed divisors
    // below still count it.
    auto at = [&](int xx, int yy) {
        xx = xx < 0 ? 0 : (xx >= w ? w - 1 : xx);
        yy = yy < 0 ? 0 : (yy >= h ? h - 1 : yy);
        return src + ((int64_t)yy * w + xx) * 3;
    };
    const uint16_t* p = at(x, y);
    if constexpr (M == MCE) {
        const int s = focusSum3(p);
        float cubes = 0.0f;
        static const int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& o : offsets) {
            // The channel sums differ by up to 196605, so scaling by 65535 and a third brings d to
            // the range 0 to about 1.
            const float d = (float)abs(focusSum3(at(x + o[0], y + o[1])) - s) / 65535.0f * 0.33333f;
            cubes += d * d * d;
        }
        // The factor 0.125 averages over the eight neighbours. If all of them differ by d = 0.25,
        // the result is sqrt(0.015625) = 0.125; cubing before averaging lets strong edges outweigh
        // fine noise.
        return sqrtf(cubes * 0.125f);
    } else if constexpr (M == MSE || M == VAR) {
        const uint16_t* n[4] = {at(x, y - 1), at(x, y + 1), at(x - 1, y), at(x + 1, y)};
        float sum = 0.0f;
        for (const uint16_t* q : n)
            for (int c = 0; c < 3; ++c) {
                const float e = ((float)q[c] - (float)p[c]) / 65535.0f;
                sum += M == MSE ? e * e : fabsf(e);
            }
        // Four neighbours with three channels give 12 terms. If one term is 0.6 and the rest are
        // 0, MSE gives sqrt(0.36 / 12), about 0.173, and VAR gives 0.05, so MSE reacts more to a
        // single strong difference.
        return M == MSE ? sqrtf(sum / 12.0f) : sum / 12.0f;
    } else {
        const uint16_t* n[5] = {p, at(x, y - 1), at(x, y + 1), at(x - 1, y), at(x + 1, y)};
        int l[5];
        int total = 0;
        for (int i = 0; i < 5; ++i) {
            l[i] = MP_HDRLumIndex(job.lum, n[i]);
            total += l[i];
        }
        // The centre counts as one of the five. For luminances 100, 100, 100, 100, 200 the mean is
        // 120, the deviations add up to 160 and the result is 32 / 65535. The integer division
        // drops any remainder.
        const int mean = total / 5;
        int deviation = 0;
        for (int i = 0; i < 5; ++i)
            deviation += abs(l[i] - mean);
        return (float)deviation / 65535.0f / 5.0f;
    }
}

template <int M>
void measurePlane(TaskFuncParams task)
{
    const FocusJob& job = focusJobOf(task);
    const int w = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        float* v = job.measure + (int64_t)y * w;
        double* p = job.prefix + (int64_t)y * (w + 1);
        p[0] = 0.0;
        for (int x = 0; x < w; ++x) {
            v[x] = neighbourMeasure<M>(job, x, y);
            // Summing in double keeps small measures from being rounded away against a large
            // running total at the end of a wide row.
            p[x + 1] = p[x] + (double)v[x];
        }
    }
}

TaskFunc measureWorker(int mode)
{
    switch (mode) {
    case MCE: return measurePlane<MCE>;
    case MSE: return measurePlane<MSE>;
    case VAR: return measurePlane<VAR>;
    default: return measurePlane<RGB>;
    }
}

// The window mean of v from the row running sums.
void meanRows(TaskFuncParams task)
{
    // This pass may start once measurePlane has finished the entire level, because a window
    // reaches into rows that other bands have computed.
    const FocusJob& job = focusJobOf(task);
    const int w = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * w;
        for (int x = 0; x < w; ++x) {
            double sum = 0.0;
            const int64_t n = forKernelWindow(job, x, y, [&](int row, int c0, int c1) {
                const double* p = job.prefix + (int64_t)row * (w + 1);
                sum += p[c1 + 1] - p[c0];
            });
            out[x] = focusValue(job, (float)(sum / (double)n));
        }
    }
}

float coreThreshold(int mode, MP_Params* params, int width, int height)
{
    static const float k[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    // For MCE and a setting of 0.5 this gives 0.035, which 24 megapixels lower to about 0.027. The
    // mode must be clamped beforehand, as it indexes the table.
    float t = 0.5f * k[mode] * params->p[3][0];
    const float mp = megapixels(width, height);
    if (mp > 1.0f)
        t /= MP_PowFloat(mp, 0.08f);
    return t;
}

// Must match the layout that runLevel builds: a float for each pixel plus width + 1 doubles for
// each row. A buffer sized for the full image also holds the smaller pyramid levels.
uint64_t measureBytes(int width, int height)
{
    return MP_ImageBytes(width, height, 4) + (uint64_t)height * ((uint64_t)width + 1) * sizeof(double);
}

// Measure plane and window pass of one level: source `width` x `height`
// into `destination`, planes in `scratch`.
void runLevel(FocusJob* job, MP_Params* params, uint8_t* scratch, int width, int height, const uint16_t* source,
              uint16_t* destination)
{
    // Replaces the size and the planes from readCommon, so one job can serve several levels in
    // turn. Radius, gain, threshold and mode carry over unchanged.
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    // The doubles come first for their alignment, and the float plane starts right behind the last
    // row of sums.
    job->prefix = reinterpret_cast<double*>(scratch);
    job->measure = reinterpret_cast<float*>(scratch + (uint64_t)height * ((uint64_t)width + 1) * sizeof(double));
    MP_RunRowPass(measureWorker(job->mode), job, params, height);
    runWindowRounds(meanRows, job, params);
}

int clampMode(int mode) { return mode < MCE ? MCE : (mode > RGB ? RGB : mode); }

}  // namespace

// The four entries below choose a family and its constants. The two unnamed arguments are ignored,
// as the sample layout is fixed: three 16-bit channels in, one 16-bit weight out.
int MP_calcPixelHDRfocusstackpsflum(int width, int height, unsigned short* source, unsigned short* destination, int,
                                    int, MP_Params* params)
{
    return runGradient<1>(width, height, source, destination, params, 1.5f);
}

int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, unsigned short* source, unsigned short* destination, int,
                                    int, MP_Params* params)
{
    return runGradient<3>(width, height, source, destination, params, 1.25f);
}

int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return runDeviation(true, width, height, source, destination, params);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return runDeviation(false, width, height, source, destination, params);
}

int MP_calcPixelHDRfocusstackCore(int mode, int width, int height, unsigned short* source,
                                  unsigned short* destination, int, int, MP_Params* params)
{
    FocusJob job;
    readCommon(&job, params, width, height, source, destination);
    // Clamping has to come before coreThreshold, which uses the mode as an index.
    job.mode = clampMode(mode);
    job.radius = reducedRadius(params);
    job.threshold = coreThreshold(job.mode, params, width, height);
    uint8_t* scratch = static_cast<uint8_t*>(MP_GetBuffer(measureBytes(width, height)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    runLevel(&job, params, scratch, width, height, source, destination);
    return MP_SUCCESS;
}

int MP_calcPixelHDRfocusstackPyramidCore(int mode, int width, int height, unsigned short* source,
                                         unsigned short* destination, int, int, MP_Params* params)
{
    FocusJob job;
    readCommon(&job, params, width, height, source, destination);
    job.mode = clampMode(mode);
    job.radius = reducedRadius(params);
    // Computed once from the full size, so all three levels are judged by the same threshold.
    job.threshold = coreThreshold(job.mode, params, width, height);
    uint8_t* scratch = static_cast<uint8_t*>(MP_GetBuffer(measureBytes(width, height)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Eight bytes a pixel make room for a reduced image of three 16-bit channels and its
    // one-channel map behind it. Sizing by the full image covers both smaller levels.
    MP_OperatorPlane block(MP_ImageBytes(width, height, 8));
    MP_OperatorPlane accumulator(MP_ImageBytes(width, height, 4));
    if (!block.as<uint16_t>() || !accumulator.as<int32_t>())
        return MP_OUTOFMEMORY;
    uint16_t* image = block.as<uint16_t>();
    int32_t* sum = accumulator.as<int32_t>();
    const int64_t pixels = (int64_t)width * height;
    std::fill(sum, sum + pixels, 0);

    for (float scale : {1.0f, 0.5f, 0.25f}) {
        if (scale == 1.0f) {
            runLevel(&job, params, scratch, width, height, source, destination);
        } else {
            // A level below one pixel works at one pixel.
            const int fw = std::max(1, (int)((float)width * scale));
            const int fh = std::max(1, (int)((float)height * scale));
            uint16_t* map = image + (int64_t)fw * fh * 3;
            // Each level is reduced from the original source, not from the level before, so
            // resampling losses do not add up. If this fails, destination still holds the map of
            // the previous level, not a mean.
            int result = MP_MT_ResampleImage((float)fw, (float)fh, (float)fw, (float)width, (float)height, 0.0f,
                                             0.0f, (float)width, (float)height, source, image);
            if (result != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            // The radius stays the same while the image shrinks, so a radius of 8 at scale 0.25
            // covers about 32 source pixels. This is how the pyramid takes in coarser detail.
            runLevel(&job, params, scratch, fw, fh, image, map);
            // Brings the small map back to full size in destination, which serves as the working
            // plane of every level until the mean replaces it.
            result = MP_MT_ResampleGrey16Bilinear((float)width, (float)height, (float)width, (float)fw, (float)fh,
                                                  0.0f, 0.0f, (float)fw, (float)fh, map, destination);
            if (result != MP_SUCCESS)
                return MP_OUTOFMEMORY;
        }
        // The map must be added before the next level overwrites destination. Three values of at
        // most 65535 fit easily into 32 bits.
        for (int64_t i = 0; i < pixels; ++i)
            sum[i] += destination[i];
    }
    // The levels count equally and the division truncates: 10, 20 and 31 give 61 / 3 = 20.
    for (int64_t i = 0; i < pixels; ++i)
        destination[i] = (uint16_t)(sum[i] / 3);
    return MP_SUCCESS;
}

// Generates an entry point with the common operator signature that binds a core to one mode. Both
// byte counts are handed on, though the cores do not use them.
#define MP_FOCUS_ENTRY(Name, Core, Mode)                                                                     \
    int MP_calcPixelHDRfocusstack##Name(int width, int height, unsigned short* source,                       \
                                        unsigned short* destination, int sourceBytesPerPixel,                \
                                        int destinationBytesPerPixel, MP_Params* params)                     \
    {                                                                                                        \
        return Core(Mode, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, \
                    params);                                                                                 \
    }

MP_FOCUS_ENTRY(mce, MP_calcPixelHDRfocusstackCore, MCE)
MP_FOCUS_ENTRY(mse, MP_calcPixelHDRfocusstackCore, MSE)
MP_FOCUS_ENTRY(var, MP_calcPixelHDRfocusstackCore, VAR)
MP_FOCUS_ENTRY(rgb, MP_calcPixelHDRfocusstackCore, RGB)
MP_FOCUS_ENTRY(pyramidmce, MP_calcPixelHDRfocusstackPyramidCore, MCE)
MP_FOCUS_ENTRY(pyramidmse, MP_calcPixelHDRfocusstackPyramidCore, MSE)
MP_FOCUS_ENTRY(pyramidvar, MP_calcPixelHDRfocusstackPyramidCore, VAR)
MP_FOCUS_ENTRY(pyramidrgb, MP_calcPixelHDRfocusstackPyramidCore, RGB)
