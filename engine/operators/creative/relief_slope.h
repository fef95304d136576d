#pragma once

// The slope of a luminance surface around one pixel, shared by the relief
// effects: over the window rows dy (clamped to the image) and the columns of
// each row's half-width (clamped, or wrapped round in panorama mode), the
// differences d = c0 - plane(neighbour) weighted by the falloff tables give
//   gx = sum d S[dx] x 10 / sum A[dx],  gy = sum d S[dy] x 10 / sum A[dy],
// each sum of weights counted per sample.

#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/frame/neighbour_addressing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

struct MP_ReliefWindow {
    const float* plane = nullptr;  // one float a pixel, row-major
    int width = 0;
    int height = 0;
    int radius = 1;  // row reach
    int panorama = 0;
    const MP_Params* params = nullptr;  // lx, the half-width of each row
};

// The raw sums of a window: the weighted differences along x and y and the
// sums of their absolute weights, before any normalisation.
struct MP_ReliefSums {
    float gx, gy, nx, ny;
};

// RowSums: the row's differences are summed before its row weight is applied
// (the plastic surface, the relief lighting); otherwise every sample takes
// the row weight (wax paint).
template <bool RowSums>
inline MP_ReliefSums MP_ReliefWindowSums(const MP_ReliefWindow& w, int x, int y, float c0)
{
    const float* S = MP_FalloffSignedAt;
    const float* A = MP_FalloffAbsoluteAt;
    float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
    const int dy0 = std::max(-w.radius, -y), dy1 = std::min(w.radius, w.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = MP_ReliefHalfWidth(w.params, dy);
        const float* row = w.plane + (int64_t)(y + dy) * w.width;
        const float sy = S[dy];
        float rowSum = 0.0f;
        int columns;
        if (w.panorama) {
            // A true modulo: the window may be wider than the picture.
            int column = MP_WrapIndex(x - h, w.width);
            for (int dx = -h; dx <= h; ++dx) {
                const float d = c0 - row[column];
                gx += d * S[dx];
                nx += A[dx];
                if (RowSums)
                    rowSum += d;
                else
                    gy += d * sy;
                if (++column == w.width)
                    column = 0;
            }
            columns = 2 * h + 1;
        } else {
            const int dx0 = std::max(-h, -x), dx1 = std::min(h, w.width - 1 - x);
            for (int dx = dx0; dx <= dx1; ++dx) {
                const float d = c0 - row[x + dx];
                gx += d * S[dx];
                nx += A[dx];
                if (RowSums)
                    rowSum += d;
                else
                    gy += d * sy;
            }
            columns = dx1 - dx0 + 1;
        }
        if (RowSums)
            gy += rowSum * sy;
        ny += (float)columns * A[dy];
    }
    return MP_ReliefSums{gx, gy, nx, ny};
}

template <bool RowSums>
inline void MP_ReliefSlope(const MP_ReliefWindow& w, int x, int y, float c0, float* gxOut, float* gyOut)
{
    const MP_ReliefSums s = MP_ReliefWindowSums<RowSums>(w, x, y, c0);
    if (RowSums) {
        *gxOut = s.nx > 0.0f ? s.gx * 10.0f / s.nx : s.gx;
        *gyOut = s.ny > 0.0f ? s.gy * 10.0f / s.ny : s.gy;
    } else {
        *gxOut = s.nx > 0.0f ? s.gx * (10.0f / s.nx) : s.gx;
        *gyOut = s.ny > 0.0f ? s.gy * (10.0f / s.ny) : s.gy;
    }
}

// The light a surface of slope (gx, gy) receives from L (|L| = norm): the
// gain table at the absolute cosine, so faces turned away are lit alike.
inline float MP_ReliefGain(const float* gainTable, float gx, float gy, float lx, float ly, float lz, float norm)
{
    const float angle = (gx * lx + gy * ly + lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * norm);
    const int i = (int)(angle * 65535.0f);
    const unsigned u = i < 0 ? 0u - (unsigned)i : (unsigned)i;
    return gainTable[u > 65535u ? 65535u : u];
}

#include "engine/operators/frame/rgb48_avx2.h"

// The window sums of the eight pixels x .. x + 7 of row y from their centre
// values c0, the same operations in the same order as MP_ReliefWindowSums
// for each lane (nx and ny are the same for all eight). Every window column
// must lie inside the picture: x - reach >= 0 and x + 7 + reach <= width - 1,
// reach the widest half-width of the window rows (then no column wraps in
// panorama mode either, and every row holds 2h + 1 columns).
struct MP_ReliefSums8 {
    __m256 gx, gy;
    float nx, ny;
};

template <bool RowSums>
MP_AVX2 inline MP_ReliefSums8 MP_ReliefWindowSums8(const MP_ReliefWindow& w, int x, int y, __m256 c0)
{
    const float* S = MP_FalloffSignedAt;
    const float* A = MP_FalloffAbsoluteAt;
    __m256 gx = _mm256_setzero_ps(), gy = _mm256_setzero_ps();
    float nx = 0.0f, ny = 0.0f;
    const int dy0 = std::max(-w.radius, -y), dy1 = std::min(w.radius, w.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = MP_ReliefHalfWidth(w.params, dy);
        const float* row = w.plane + (int64_t)(y + dy) * w.width + x;
        const __m256 sy = _mm256_set1_ps(S[dy]);
        __m256 rowSum = _mm256_setzero_ps();
        for (int dx = -h; dx <= h; ++dx) {
            const __m256 d = _mm256_sub_ps(c0, _mm256_loadu_ps(row + dx));
            gx = _mm256_add_ps(gx, _mm256_mul_ps(d, _mm256_set1_ps(S[dx])));
            nx += A[dx];
            if (RowSums)
                rowSum = _mm256_add_ps(rowSum, d);
            else
                gy = _mm256_add_ps(gy, _mm256_mul_ps(d, sy));
        }
        if (RowSums)
            gy = _mm256_add_ps(gy, _mm256_mul_ps(rowSum, sy));
        ny += (float)(2 * h + 1) * A[dy];
    }
    return MP_ReliefSums8{gx, gy, nx, ny};
}

// The light of the eight pixels x .. x + 7 of row y from their centre values
// c0, the same operations in the same order as MP_ReliefSlope and
// MP_ReliefGain for each lane; the window as for MP_ReliefWindowSums8.
template <bool RowSums>
MP_AVX2 inline void MP_ReliefGain8(const MP_ReliefWindow& w, int x, int y, __m256 c0, const float* gainTable,
                                   float lx, float ly, float lz, float norm, float gains[8])
{
    const MP_ReliefSums8 s = MP_ReliefWindowSums8<RowSums>(w, x, y, c0);
    __m256 gx = s.gx, gy = s.gy;
    const float nx = s.nx, ny = s.ny;
    const __m256 ten = _mm256_set1_ps(10.0f);
    if (RowSums) {
        if (nx > 0.0f)
            gx = _mm256_div_ps(_mm256_mul_ps(gx, ten), _mm256_set1_ps(nx));
        if (ny > 0.0f)
            gy = _mm256_div_ps(_mm256_mul_ps(gy, ten), _mm256_set1_ps(ny));
    } else {
        if (nx > 0.0f)
            gx = _mm256_mul_ps(gx, _mm256_set1_ps(10.0f / nx));
        if (ny > 0.0f)
            gy = _mm256_mul_ps(gy, _mm256_set1_ps(10.0f / ny));
    }
    const __m256 lit = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(gx, _mm256_set1_ps(lx)), _mm256_mul_ps(gy, _mm256_set1_ps(ly))),
        _mm256_set1_ps(lz));
    const __m256 length = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy)), _mm256_set1_ps(1.0f)));
    const __m256 angle = _mm256_div_ps(lit, _mm256_mul_ps(length, _mm256_set1_ps(norm)));
    __m256i i = _mm256_abs_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(angle, _mm256_set1_ps(65535.0f))));
    i = _mm256_min_epu32(i, _mm256_set1_epi32(65535));
    _mm256_storeu_ps(gains, _mm256_i32gather_ps(gainTable, i, 4));
}
