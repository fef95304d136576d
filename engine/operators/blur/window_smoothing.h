#pragma once

// The frame of the edge-keeping window operators (image and channel
// smoothing, chromatic aberration, veiling glare, colour clouds): each output
// pixel is built from the luminance-guided sums of its kernel window, so the
// result goes into the engine scratch block and is copied to the
// destination at the end (source and destination may be one buffer).
//
// A sample n of the window of a pixel with luminance L0 weighs
// w = K(kx, ky) x D(L_n - L0): K the kernel weight table, D the signed
// inverse-difference table (MP_DiffReciprocalLUT) that the operator fills
// with its own constant. The window itself is the denoise family's kernel
// window: grid of the loop step, rows clipped, columns clipped or wrapped in
// panorama mode, radius and half-widths clamped to the 1,001 x 1,001 table.

#include "engine/filters/masked_worker.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"

#include <cstdint>
#include <cstdlib>
#include <type_traits>

struct MP_Params;

struct MP_WindowSmoothJob : MP_KernelWindowJob {
    float amounts[3] = {0.0f, 0.0f, 0.0f};  // channel smoothing: red, green, blue
    float power = 0.0f;                     // chromatic aberration: p[1][0] x 20
};

// What a driver hands to the frame.
struct MP_WindowSmoothSteps {
    int blendRow = 3;    // geometry in the row after it
    int radius = 1;      // before the table clamp
    int step = 1;
    float kernelScale = 0.0f;  // falloff factor of the kernel weight table; 0: 65535 / (2 r r)
    TaskFunc tables = nullptr;  // fills the operator's tables over 0..65536
    int tableBands = 1;
    TaskFunc plain = nullptr;
    TaskFunc masked = nullptr;
    // The luminance plane lies in the scratch block in front of the result
    // (8 bytes a pixel in one block) rather than in a plane of its own.
    bool planeInScratch = false;
};

// Plane and scratch, geometry, kernel weights, tables, luminance plane, the
// rounds of 64 rows a thread with progress after each, and the copy (left
// out when the run was cancelled, so the destination keeps its input).
// 0, or -1 with the destination untouched when the luminance plane, the
// scratch or the geometry state cannot be had.
int MP_RunWindowSmoothing(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                          MP_WindowSmoothJob* job, const MP_WindowSmoothSteps& steps);

// Sums over the window of (x, y): the weight, the colour channels (when
// `Colours`) and a weighted per-sample term of the kind `Term`.
struct MP_WindowSums {
    float weight = 0.0f;
    float term = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
};

enum MP_WindowTerm : int {
    MP_TERM_NONE,
    MP_TERM_DIFFERENCE_POWER,   // MP_DiffPowerLUT at L_n - L0
    MP_TERM_COLOUR_DISTANCE,    // |R0 - Rn| + |G0 - Gn| + |B0 - Bn|
    MP_TERM_LUMINANCE_DISTANCE, // |L_n - L0|
};

template <bool Interior, bool Colours, int Term>
inline MP_WindowSums MP_SumWindow(const MP_WindowSmoothJob& job, int x, int y, int L0)
{
    MP_WindowSums s;
    const uint16_t* lum = job.luminancePlane;
    const uint16_t* src = job.source;
    const uint16_t* c0 = src + ((int64_t)y * job.width + x) * 3;
    const float* D = MP_DiffReciprocalLUT + 65536 - L0;
    const float* P = MP_DiffPowerLUT + 65536 - L0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t n) {
        const int Ln = lum[n];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * D[Ln];
        s.weight += w;
        if constexpr (Term == MP_TERM_DIFFERENCE_POWER)
            s.term += w * P[Ln];
        if constexpr (Term == MP_TERM_COLOUR_DISTANCE) {
            const uint16_t* c = src + n * 3;
            s.term += w * (float)(std::abs((int)c0[0] - (int)c[0]) + std::abs((int)c0[1] - (int)c[1]) +
                                  std::abs((int)c0[2] - (int)c[2]));
        }
        if constexpr (Term == MP_TERM_LUMINANCE_DISTANCE)
            s.term += w * (float)std::abs(L0 - Ln);
        if constexpr (Colours) {
            const uint16_t* c = src + n * 3;
            s.c[0] += w * (float)c[0];
            s.c[1] += w * (float)c[1];
            s.c[2] += w * (float)c[2];
        }
    });
    return s;
}

// The sums of the eight pixels x .. x + 7 of row y, whose windows lie inside
// the image: each lane adds the same products in the same order as
// MP_SumWindow, so the results are the same bits.
template <bool Colours, int Term>
MP_AVX2 inline void MP_SumWindow8(const MP_WindowSmoothJob& job, int x, int y, MP_WindowSums out[8])
{
    const uint16_t* lum = job.luminancePlane;
    const uint16_t* src = job.source;
    const int64_t centre = (int64_t)y * job.width + x;
    const __m256i L0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + centre)));
    const float* D = MP_DiffReciprocalLUT + 65536;
    const float* P = MP_DiffPowerLUT + 65536;
    mp_avx2::Channels8 c0{};
    if constexpr (Term == MP_TERM_COLOUR_DISTANCE)
        c0 = mp_avx2::loadPixels8(src + centre * 3);
    __m256 W = _mm256_setzero_ps(), T = _mm256_setzero_ps();
    __m256 C0 = _mm256_setzero_ps(), C1 = _mm256_setzero_ps(), C2 = _mm256_setzero_ps();
    // The rows of MP_ForKernelWindow; an interior window has no column tests.
    const MP_KernelWindow& win = job.window;
    const int r = win.radius, s = win.step;
    int y1 = -r;
    if (y - r < 0)
        y1 = win.panorama ? -y : y1 + (r - y + s - 1) / s * s;
    const int y2 = y + r < win.height - 1 ? r : win.height - 1 - y;
    for (int ky = y1; ky <= y2; ky += s) {
        const int h = win.rowHalfWidth(ky);
        const int64_t rowStart = (int64_t)(y + ky) * win.width + x;
        for (int kx = -h; kx <= h; kx += s) {
            const int64_t n = rowStart + kx;
            const __m256i Ln = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + n)));
            const __m256i d = _mm256_sub_epi32(Ln, L0);
            const __m256 w = _mm256_mul_ps(_mm256_set1_ps(MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx]),
                                           _mm256_i32gather_ps(D, d, 4));
            W = _mm256_add_ps(W, w);
            if constexpr (Term == MP_TERM_DIFFERENCE_POWER)
                T = _mm256_add_ps(T, _mm256_mul_ps(w, _mm256_i32gather_ps(P, d, 4)));
            if constexpr (Term == MP_TERM_LUMINANCE_DISTANCE)
                T = _mm256_add_ps(T, _mm256_mul_ps(w, _mm256_cvtepi32_ps(_mm256_abs_epi32(d))));
            if constexpr (Term == MP_TERM_COLOUR_DISTANCE || Colours) {
                const mp_avx2::Channels8 c = mp_avx2::loadPixels8(src + n * 3);
                if constexpr (Term == MP_TERM_COLOUR_DISTANCE) {
                    const __m256i sum = _mm256_add_epi32(
                        _mm256_add_epi32(_mm256_abs_epi32(_mm256_sub_epi32(c0.r, c.r)),
                                         _mm256_abs_epi32(_mm256_sub_epi32(c0.g, c.g))),
                        _mm256_abs_epi32(_mm256_sub_epi32(c0.b, c.b)));
                    T = _mm256_add_ps(T, _mm256_mul_ps(w, _mm256_cvtepi32_ps(sum)));
                }
                if constexpr (Colours) {
                    C0 = _mm256_add_ps(C0, _mm256_mul_ps(w, _mm256_cvtepi32_ps(c.r)));
                    C1 = _mm256_add_ps(C1, _mm256_mul_ps(w, _mm256_cvtepi32_ps(c.g)));
                    C2 = _mm256_add_ps(C2, _mm256_mul_ps(w, _mm256_cvtepi32_ps(c.b)));
                }
            }
        }
    }
    alignas(32) float lanes[5][8];
    _mm256_store_ps(lanes[0], W);
    _mm256_store_ps(lanes[1], T);
    _mm256_store_ps(lanes[2], C0);
    _mm256_store_ps(lanes[3], C1);
    _mm256_store_ps(lanes[4], C2);
    for (int j = 0; j < 8; ++j)
        out[j] = MP_WindowSums{lanes[0][j], lanes[1][j], {lanes[2][j], lanes[3][j], lanes[4][j]}};
}

// Runs the rows of a plain worker: finish(x, y, L0, source pixel, out pixel,
// sums) for every column. The border columns take the edge tests; the middle
// columns, whose windows lie inside the image, go eight at a time through
// the AVX2 sums where the vector path is on.
template <bool Colours, int Term, class Finish>
inline void MP_WindowSmoothPlainRows(const MP_WindowSmoothJob& job, const TaskFuncParams& task, Finish&& finish)
{
    const int width = job.width;
    const int left = job.window.reach < width ? job.window.reach : width;
    const int right = width - job.window.reach - 1 > left ? width - job.window.reach - 1 : left;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * width;
        auto scalar = [&](int x, auto interior) {
            const int L0 = job.luminancePlane[row + x];
            finish(x, y, L0, job.source + (row + x) * 3, job.destination + (row + x) * 3,
                   MP_SumWindow<decltype(interior)::value, Colours, Term>(job, x, y, L0));
        };
        int x = 0;
        for (; x < left; ++x)
            scalar(x, std::false_type{});
        if (vector) {
            MP_WindowSums sums[8];
            for (; x + 8 <= right; x += 8) {
                MP_SumWindow8<Colours, Term>(job, x, y, sums);
                for (int j = 0; j < 8; ++j)
                    finish(x + j, y, (int)job.luminancePlane[row + x + j], job.source + (row + x + j) * 3,
                           job.destination + (row + x + j) * 3, sums[j]);
            }
        }
        for (; x < right; ++x)
            scalar(x, std::true_type{});
        for (; x < width; ++x)
            scalar(x, std::false_type{});
    }
}

// Masked rows: the frame's masked sequence over the row, each pixel's effect
// colour made by effect(x, y, L0, colour, sums) from its window (never the
// eight-lane form, whose sums would be wasted on pixels the mask keeps).
template <bool Colours, int Term, typename Effect>
inline void MP_WindowSmoothMaskedRows(const MP_WindowSmoothJob& job, const TaskFuncParams& task, Effect&& effect)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const int L0 = job.luminancePlane[row + x];
                         return effect(x, y, L0, c, MP_SumWindow<false, Colours, Term>(job, x, y, L0));
                     });
    }
}
