/*
 * Smooths a 16-bit RGB image by mixing each pixel with the sum of its 3 x 3 window, the shares
 * depending on a luminance difference computed in integers. The driver picks one worker for the
 * whole image: a per-pixel window loop, which also serves geometry masks, or a faster one that
 * first adds up the window rows of every column. The faster worker chooses between scalar,
 * double-lane, 32-bit-lane and sixteen-lane arithmetic by processor and parameter range. These
 * forms are meant to give equal bits, so a change to the formula in mix has to be made in each of
 * them. Workers write to a scratch image, which is copied to the destination after the pass.
 */
#include "engine/operators/denoise/sub_average_denoise.h"

#include "engine/filters/geometry_sets.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/denoise_avx512.h"
#include "engine/operators/frame/column_sums.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>

namespace {

// One job is shared by the bands of a pass and is read-only to the workers, apart from the buffers
// it points to. A null columnSums means the window loop runs instead of the column-sum worker.
struct SubAverageJob : MP_OperatorJob {
    float amount = 0.0f;     // a
    float meanShare = 0.0f;  // b
    int32_t* columnSums = nullptr;  // per band: three rows of width sums, one per channel
    bool stream = false;            // the result plane's stores bypass the cache
};

// The window of one row: up to three rows and three columns, counted in n.
struct Window {
    // Entries from rowCount on stay null and must not be read.
    const uint16_t* rows[3];
    int rowCount;
    bool wrap;
};

// The two modes treat edges in opposite ways. Without wrap, a row outside the image is replaced by
// the nearest one, so y = 0 uses rows 0, 0 and 1 and still counts three. With wrap, the outside
// row is dropped and y = 0 counts two. Columns do the reverse: they wrap in panorama mode and are
// dropped otherwise.
Window window(const SubAverageJob& job, int y, bool wrap)
{
    const int64_t stride = (int64_t)job.width * 3;
    Window win{{}, 0, wrap};
    for (int j = -1; j <= 1; ++j) {
        const int r = y + j;
        if (wrap && (r < 0 || r >= job.height))
            continue;
        win.rows[win.rowCount++] = job.source + MP_ClampIndex(r, job.height) * stride;
    }
    return win;
}

// The pixel's three results; s is the pixel in the source row.
struct SubAverage {
    // Weights in 14-bit fixed point, matching the shifts by 14 in mix. The luminance weights scale
    // by 16383, so a weight of 1 turns 65535 into 65531; kb scales by 16384 because mix takes
    // 16384 - kb as its complement.
    int64_t wr, wg, wb, kb;
    float a, b;

    SubAverage(const SubAverageJob& job, const MP_Params* params)
        : wr(MP_TruncToInt(params->lumr * 16383.0f)),
          wg(MP_TruncToInt(params->lumg * 16383.0f)),
          wb(MP_TruncToInt(params->lumb * 16383.0f)),
          kb(MP_TruncToInt(job.meanShare * 16384.0f)),
          a(job.amount),
          b(job.meanShare)
    {
    }

    // Computes one pixel straight from the source rows, edges included, and needs no column sums.
    // The masked worker and the first and last pixel of a sixteen-lane row rely on it.
    void operator()(const Window& win, int width, int x, const uint16_t* s, uint16_t* out) const
    {
        int cols[3];
        int colCount = 0;
        for (int i = -1; i <= 1; ++i) {
            // A wrapped window always counts three columns, even in an image narrower than that,
            // where a column is then added more than once.
            if (win.wrap)
                cols[colCount++] = MP_WrapIndex(x + i, width);
            else if (x + i >= 0 && x + i < width)
                cols[colCount++] = x + i;
        }
        int64_t sum[3] = {0, 0, 0};
        for (int j = 0; j < win.rowCount; ++j)
            for (int i = 0; i < colCount; ++i) {
                const uint16_t* p = win.rows[j] + 3 * (int64_t)cols[i];
                sum[0] += p[0];
                sum[1] += p[1];
                sum[2] += p[2];
            }
        // At least 1, because the pixel's own row and column are always part of the window; the
        // divisions in mix depend on that.
        const int64_t n = (int64_t)win.rowCount * colCount;
        // Most windows hold nine pixels: a constant count spares the divisions.
        if (n == 9)
            mix<9>(9, sum, s, out);
        else
            mix<0>(n, sum, s, out);
    }

    // Count is the pixel count fixed at compile time, or 0 to take it from the argument. Take a
    // flat window of 9000 with green weight 1, the other weights 0, b = 0.5 and a = 1: Lc and m
    // are 8999, the divided blend is 999, D is 8000 and H about 0.0136. The nine window shares
    // then total 0.493 and the centre gets 0.507.
    template <int Count>
    void mix(int64_t count, const int64_t* sum, const uint16_t* s, uint16_t* out) const
    {
        const int64_t n = Count ? Count : count;
        // The weighted sums exceed 32 bits (16383 x 9 x 65535 a term).
        const int64_t Lc = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
        const int64_t m = ((wr * sum[0] + wg * sum[1] + wb * sum[2]) / n) >> 14;
        const int64_t D = std::abs(Lc - ((((16384 - kb) * Lc + kb * m) >> 14) / n));
        // Since sum already contains the centre pixel, Wn applies to all n pixels and Wc is what
        // the centre gets on top. Apart from rounding, n x Wn + Wc is 1 for whatever a, b and H,
        // so the mix does not shift overall brightness in a flat area.
        const float inv = 1.0f / (float)n;
        // The vector forms repeat this literal and the left-to-right order of the products;
        // changing either in one place alone makes their rounding differ.
        const float H = (float)D * inv * 0.000015259022f;
        const float Wn = inv * b * (1.0f - H) * a;
        const float Wc = 1.0f - a + ((1.0f - b) * (1.0f - H) + H) * a;
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)MP_TruncToU16((float)sum[c] * Wn + (float)s[c] * Wc);
    }
};

// The plain rows from the sums of each column's window rows: a pixel adds
// three column sums a channel instead of reading nine pixels. The sums are
// integers, so they equal the window loop's.
struct SubAverageRow {
    // Number of neighbour columns a pixel needs on either side. The vector forms built on this row
    // load the sums from x - 1 to x + 8, so a group of eight has to start at 1 or later and end
    // before the last column.
    static constexpr int kReach = 1;
    // Borrowed, like win and sums, from the SubAverageRows object that made the row; the next call
    // of its at() changes what they refer to.
    const SubAverage* subAverage;
    const Window* win;
    const int32_t* sums[3];
    int width;

    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        int64_t sum[3];
        int64_t colCount = 3;
        // An image one pixel wide fails this test too and takes the edge path, so the reads at x -
        // 1 and x + 1 stay inside the row of sums.
        if (x > 0 && x < width - 1) {
            for (int c = 0; c < 3; ++c)
                sum[c] = (int64_t)sums[c][x - 1] + sums[c][x] + sums[c][x + 1];
        } else {
            // The edge path has to choose the same columns as the window loop. Without wrap, x = 0
            // adds two columns and, with three rows, divides by 6; with wrap it adds three, the
            // last column of the image among them.
            colCount = 0;
            sum[0] = sum[1] = sum[2] = 0;
            for (int i = -1; i <= 1; ++i) {
                int col = x + i;
                if (win->wrap)
                    col = MP_WrapIndex(col, width);
                else if (col < 0 || col >= width)
                    continue;
                ++colCount;
                for (int c = 0; c < 3; ++c)
                    sum[c] += sums[c][col];
            }
        }
        const int64_t n = (int64_t)win->rowCount * colCount;
        if (n == 9)
            subAverage->mix<9>(9, sum, s, d);
        else
            subAverage->mix<0>(n, sum, s, d);
    }
};

// The nine-pixel windows four at a time. The integer steps run in double
// lanes, where every product and sum of the formula is exact (weights
// within [0, 1] keep them below 2^53), with the shifts as floor and the
// divisions by the count as truncation, as the integer code has them; the
// float steps are the scalar ones.
struct VectorSubAverageRow : SubAverageRow {
    // Limits the value before converting it, so an amount outside [0, 1], which can push the mix
    // below 0 or above 65535, still ends within 16 bits.
    MP_AVX2 static __m128i channel(__m128 sum, __m128 s, __m128 Wn, __m128 Wc)
    {
        __m128 v = _mm_add_ps(_mm_mul_ps(sum, Wn), _mm_mul_ps(s, Wc));
        v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(65535.0f));
        return _mm_cvttps_epi32(v);
    }

    // Pixels of the 32-bit lanes `c` and the window sums `S` (three channels each).
    MP_AVX2 void four(const __m128i c[3], const __m128i S[3], __m128i out[3]) const
    {
        const SubAverage& k = *subAverage;
        const __m256d wr = _mm256_set1_pd((double)k.wr), wg = _mm256_set1_pd((double)k.wg),
                      wb = _mm256_set1_pd((double)k.wb);
        // A power of two, so the multiplication is exact and the floor after it equals the integer
        // shift by 14.
        const __m256d shift = _mm256_set1_pd(1.0 / 16384.0);
        const __m256d nine = _mm256_set1_pd(9.0);
        const __m256d pixel = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(wr, _mm256_cvtepi32_pd(c[0])),
                                                          _mm256_mul_pd(wg, _mm256_cvtepi32_pd(c[1]))),
                                            _mm256_mul_pd(wb, _mm256_cvtepi32_pd(c[2])));
        const __m256d Lc = _mm256_floor_pd(_mm256_mul_pd(pixel, shift));
        const __m256d window = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(wr, _mm256_cvtepi32_pd(S[0])),
                                                           _mm256_mul_pd(wg, _mm256_cvtepi32_pd(S[1]))),
                                             _mm256_mul_pd(wb, _mm256_cvtepi32_pd(S[2])));
        // The division is truncated before the shift, in the order mix uses. The window sum is at
        // most about 2.9e10 here, so a quotient that is not whole lies far enough from the next
        // integer that rounding cannot reach it.
        const __m256d m = _mm256_floor_pd(
            _mm256_mul_pd(_mm256_round_pd(_mm256_div_pd(window, nine), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), shift));
        // This form also serves a mean share outside [0, 1], where the blend can turn negative.
        // Floor then matches the arithmetic shift, and truncation matches integer division: -10 /
        // 9 gives -1, not -2.
        const __m256d kb = _mm256_set1_pd((double)k.kb);
        const __m256d blend = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(16384.0), kb), Lc),
                                            _mm256_mul_pd(kb, m));
        const __m256d q = _mm256_round_pd(_mm256_div_pd(_mm256_floor_pd(_mm256_mul_pd(blend, shift)), nine),
                                          _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d diff = _mm256_sub_pd(Lc, q);
        // The larger of the difference and its negative is the absolute value.
        const __m256d D = _mm256_max_pd(diff, _mm256_sub_pd(_mm256_setzero_pd(), diff));

        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 inv = _mm_set1_ps(1.0f / 9.0f);
        const __m128 a = _mm_set1_ps(k.a), b = _mm_set1_ps(k.b);
        // The products are grouped from the left exactly as in mix, because float multiplication
        // rounds differently in another order.
        const __m128 H = _mm_mul_ps(_mm_mul_ps(_mm256_cvtpd_ps(D), inv), _mm_set1_ps(0.000015259022f));
        const __m128 rest = _mm_sub_ps(one, H);
        const __m128 Wn = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(inv, b), rest), a);
        const __m128 Wc = _mm_add_ps(_mm_sub_ps(one, a),
                                     _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, b), rest), H), a));
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = channel(_mm_cvtepi32_ps(S[ch]), _mm_cvtepi32_ps(c[ch]), Wn, Wc);
    }

    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
    {
        // Windows cut at the top or bottom row in panorama mode hold six pixels.
        if (win->rowCount != 3) {
            for (int i = 0; i < 8; ++i)
                plain(x + i, s + 3 * i, d + 3 * i);
            return;
        }
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        __m256i S8[3];
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            // Three overlapping loads, shifted by one column each, give eight window sums at once.
            // A lane holds at most 9 x 65535 = 589815.
            const int32_t* row = sums[ch] + x;
            S8[ch] = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row - 1)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row))),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 1)));
        }
        const __m256i c8[3] = {p.r, p.g, p.b};
        __m128i lowC[3], highC[3], lowS[3], highS[3], lowOut[3], highOut[3];
#pragma GCC unroll 3
        // Double lanes fit four to a register, so the eight pixels are split into halves and run
        // through four() twice.
        for (int ch = 0; ch < 3; ++ch) {
            lowC[ch] = _mm256_castsi256_si128(c8[ch]);
            highC[ch] = _mm256_extracti128_si256(c8[ch], 1);
            lowS[ch] = _mm256_castsi256_si128(S8[ch]);
            highS[ch] = _mm256_extracti128_si256(S8[ch], 1);
        }
        four(lowC, lowS, lowOut);
        four(highC, highS, highOut);
        // The high half is the first argument of _mm256_set_m128i; swapping the two would exchange
        // pixels 0 to 3 with 4 to 7.
        mp_avx2::storePixels8(d, _mm256_set_m128i(highOut[0], lowOut[0]), _mm256_set_m128i(highOut[1], lowOut[1]),
                              _mm256_set_m128i(highOut[2], lowOut[2]));
    }
};

// The nine-pixel windows eight at a time in 32-bit lanes, for luminance
// weights and a mean share within [0, 1]. There every integer step of the
// formula fits 32 unsigned bits except the window's weighted sum W; its
// (W / 9) >> 14 is W / 147456 rounded down, which the high and low 14 bits
// of the window sums give without W: with W = 16384 A + B,
// floor(W / 147456) = floor((A + (B >> 14)) / 9).
struct IntSubAverageRow : SubAverageRow {
    // wr r + wg g + wb b, in 32 unsigned bits.
    MP_AVX2 static __m256i weighted(const SubAverage& k, __m256i r, __m256i g, __m256i b)
    {
        // With all three weights at 1 and a white pixel the sum is about 3.22e9: it fits 32
        // unsigned bits but not signed ones. Results therefore have to be shifted with the logical
        // srli, not the arithmetic srai.
        return _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32((int)k.wr), r),
                                                 _mm256_mullo_epi32(_mm256_set1_epi32((int)k.wg), g)),
                                _mm256_mullo_epi32(_mm256_set1_epi32((int)k.wb), b));
    }

    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
    {
        // The division by 9 below is built in, so rows with fewer window rows go through plain,
        // which counts the pixels.
        if (win->rowCount != 3) {
            for (int i = 0; i < 8; ++i)
                plain(x + i, s + 3 * i, d + 3 * i);
            return;
        }
        const SubAverage& k = *subAverage;
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        __m256i S[3];
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t* row = sums[ch] + x;
            S[ch] = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row - 1)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row))),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 1)));
        }
        const __m256i Lc = _mm256_srli_epi32(weighted(k, p.r, p.g, p.b), 14);
        const __m256i low = _mm256_set1_epi32(16383);
        // Traced for green weight 1 and a green sum of 81000: the high part is 4 and the low part
        // 15464, so A = 65532 and B >> 14 = 15463. Their sum 80995 divided by 9 gives 8999, the
        // same m that mix finds from the full product.
        const __m256i A = weighted(k, _mm256_srli_epi32(S[0], 14), _mm256_srli_epi32(S[1], 14),
                                   _mm256_srli_epi32(S[2], 14));
        const __m256i B =
            weighted(k, _mm256_and_si256(S[0], low), _mm256_and_si256(S[1], low), _mm256_and_si256(S[2], low));
        const __m256i m = mp_avx2::divideBy9(_mm256_add_epi32(A, _mm256_srli_epi32(B, 14)));
        const __m256i kb = _mm256_set1_epi32((int)k.kb);
        // Needs kb within 0 .. 16384, which the worker checks before choosing this row type. Both
        // factors are then non-negative and add up to 16384, so the blend stays at or below 16384
        // x 196593, about 3.22e9.
        const __m256i blend = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(_mm256_set1_epi32(16384), kb), Lc),
                                               _mm256_mullo_epi32(kb, m));
        const __m256i q = mp_avx2::divideBy9(_mm256_srli_epi32(blend, 14));
        // Lc and q are far below 2^31, so the signed subtraction is exact. Its sign can go either
        // way, as a dark pixel in a bright window may have q above Lc.
        const __m256i D = _mm256_abs_epi32(_mm256_sub_epi32(Lc, q));

        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 inv = _mm256_set1_ps(1.0f / 9.0f);
        const __m256 a = _mm256_set1_ps(k.a), b = _mm256_set1_ps(k.b);
        const __m256 H = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(D), inv), _mm256_set1_ps(0.000015259022f));
        const __m256 rest = _mm256_sub_ps(one, H);
        const __m256 Wn = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(inv, b), rest), a);
        const __m256 Wc = _mm256_add_ps(_mm256_sub_ps(one, a),
                                        _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, b), rest), H), a));
        const __m256i c[3] = {p.r, p.g, p.b};
        __m256i out[3];
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(S[ch]), Wn),
                                     _mm256_mul_ps(_mm256_cvtepi32_ps(c[ch]), Wc));
            v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
            out[ch] = _mm256_cvttps_epi32(v);
        }
        mp_avx2::storePixels8(d, out[0], out[1], out[2]);
    }
};

// IntSubAverageRow's steps on sixteen lanes, in the same order: the same
// bits, with the window sums of mp_denoise16::windowSums16.

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

// Pixels 1 .. width - 2 of a row whose windows hold nine pixels (three rows,
// width at least 18).
MP_AVX512 void subAverageSpan16(const SubAverage& k, const Window& win, int width, const uint16_t* s,
                                   uint16_t* d, bool stream)
{
    // Constants are set up once per row, outside the group function, as they do not depend on the
    // pixel.
    const __m512i wr = _mm512_set1_epi32((int)k.wr), wg = _mm512_set1_epi32((int)k.wg),
                  wb = _mm512_set1_epi32((int)k.wb);
    const __m512i kb = _mm512_set1_epi32((int)k.kb);
    const __m512i keep = _mm512_sub_epi32(_mm512_set1_epi32(16384), kb);
    const __m512i low = _mm512_set1_epi32(16383);
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 inv = _mm512_set1_ps(1.0f / 9.0f);
    const __m512 a = _mm512_set1_ps(k.a);
    const __m512 oneMinusA = _mm512_sub_ps(one, a);
    // Multiplying 1/9 by b ahead of time is allowed because mix also forms that product first;
    // folding a in here as well would change the rounding.
    const __m512 invB = _mm512_mul_ps(inv, _mm512_set1_ps(k.b));
    const __m512 oneMinusB = _mm512_sub_ps(one, _mm512_set1_ps(k.b));
    const __m512 unit = _mm512_set1_ps(0.000015259022f);
    auto weighted = [&](__m512i r, __m512i g, __m512i b) MP_AVX512 __attribute__((always_inline)) {
        return _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wr, r), _mm512_mullo_epi32(wg, g)),
                                _mm512_mullo_epi32(wb, b));
    };
    // Handles sixteen pixels starting at pixel index at, with S their window sums per channel.
    // windowSums16 receives it as a callback, so the sums go straight into the mix without being
    // stored for the whole row.
    auto group = [&](int at, const __m512i S[3]) MP_AVX512 __attribute__((always_inline)) {
        const mp_avx512::Channels16 p = mp_avx512::loadPixels16(s + 3 * (int64_t)at);
        const __m512i Lc = _mm512_srli_epi32(weighted(p.r, p.g, p.b), 14);
        const __m512i A = weighted(_mm512_srli_epi32(S[0], 14), _mm512_srli_epi32(S[1], 14), _mm512_srli_epi32(S[2], 14));
        const __m512i B =
            weighted(_mm512_and_si512(S[0], low), _mm512_and_si512(S[1], low), _mm512_and_si512(S[2], low));
        const __m512i m = mp_denoise16::divideBy9(_mm512_add_epi32(A, _mm512_srli_epi32(B, 14)));
        const __m512i blend = _mm512_add_epi32(_mm512_mullo_epi32(keep, Lc), _mm512_mullo_epi32(kb, m));
        const __m512i q = mp_denoise16::divideBy9(_mm512_srli_epi32(blend, 14));
        const __m512i D = _mm512_abs_epi32(_mm512_sub_epi32(Lc, q));
        const __m512 H = _mm512_mul_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(D), inv), unit);
        const __m512 rest = _mm512_sub_ps(one, H);
        const __m512 Wn = _mm512_mul_ps(_mm512_mul_ps(invB, rest), a);
        const __m512 Wc = _mm512_add_ps(oneMinusA, _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(oneMinusB, rest), H), a));
        const __m512i c[3] = {p.r, p.g, p.b};
        __m512i out[3];
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            __m512 v = _mm512_add_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(S[ch]), Wn),
                                     _mm512_mul_ps(_mm512_cvtepi32_ps(c[ch]), Wc));
            v = _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f));
            out[ch] = _mm512_cvttps_epi32(v);
        }
        mp_avx512::streamPixels16(stream, d + 3 * (int64_t)at, out[0], out[1], out[2]);
    };

    // Pixel 0 has no left neighbour inside the row, so the span starts at 1 at the earliest; with
    // streaming, the start is derived from the destination address.
    mp_denoise16::windowSums16(win.rows, width, stream ? mp_avx512::streamStart(d) : 1, group);
}

#pragma GCC diagnostic pop

// Luminance weights within [0, 1] keep the integer steps exact in double lanes.
bool subAverageVectorWeights(const MP_Params* params)
{
    // Written as a negated range test so that a NaN weight fails as well and leads to the scalar
    // rows.
    for (float w : {params->lumr, params->lumg, params->lumb})
        if (!(w >= 0.0f && w <= 1.0f))
            return false;
    return true;
}

// Hands out row objects for one band. A row points at the win and subAverage members and at the
// band's sums, so only the latest row is usable, and this object has to outlive it. The window is
// mutable because at() is const yet replaces it.
template <class Row>
struct SubAverageRows {
    const SubAverageJob& job;
    SubAverage subAverage;
    bool wrap;
    int32_t* sums;
    mutable Window win{};

    Row at(int y) const
    {
        win = window(job, y, wrap);
        Row row{};
        row.subAverage = &subAverage;
        row.win = &win;
        row.width = job.width;
        int32_t* const planes[3] = {sums, sums + job.width, sums + 2 * (int64_t)job.width};
        // The sums are computed afresh for every row, from the two or three rows the window holds,
        // so rows may be requested in any order.
        MP_ColumnSums(win.rows, win.rowCount, job.width, planes);
        for (int c = 0; c < 3; ++c)
            row.sums[c] = planes[c];
        return row;
    }
};

// MP_PlainRows with the sixteen-lane span inside rows whose windows hold
// nine pixels; the span adds its own column sums, so only the other rows
// fill the band's.
void subAverageWideRows(const TaskFuncParams& task, const SubAverageRows<IntSubAverageRow>& rows)
{
    const SubAverageJob& job = rows.job;
    const int width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * width * 3;
        uint16_t* d = job.destination + (int64_t)y * width * 3;
        const Window win = window(job, y, rows.wrap);
        // Fails for the first and last row in panorama mode, whose windows lack a row, and for
        // images under 18 pixels wide. Those rows take the column-sum path below.
        if (win.rowCount == 3 && width >= 18) {
            subAverageSpan16(rows.subAverage, win, width, s, d, job.stream);
            // The span leaves out the two end pixels, whose neighbours have to be wrapped or
            // dropped, so they are computed singly.
            rows.subAverage(win, width, 0, s, d);
            rows.subAverage(win, width, width - 1, s + 3 * (int64_t)(width - 1), d + 3 * (int64_t)(width - 1));
            continue;
        }
        const IntSubAverageRow row = rows.at(y);
        for (int x = 0; x < width; ++x)
            row.plain(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
    }
    // Streamed stores are weakly ordered. The fence makes them visible before the task ends and
    // the result image is read by the copy that follows the pass.
    mp_avx512::streamFence();
}

// Picks the arithmetic once per task, widest form first. The 32-bit forms need luminance weights
// and mean share within [0, 1]. A mean share outside that range moves to double lanes, and weights
// outside it, or no vector path, leave the scalar rows.
void subAverageSumsWorker(TaskFuncParams task)
{
    const SubAverageJob& job = MP_JobOf<SubAverageJob>(task);
    const SubAverage subAverage(job, task.params);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // Each band gets three rows of width sums of its own, so bands running at the same time do not
    // overwrite each other.
    int32_t* sums = MP_BandStorage(job.columnSums, task, 3 * (int64_t)job.width);
    const bool intLanes =
        MP_OperatorVectorPath() && subAverageVectorWeights(task.params) && subAverage.kb >= 0 && subAverage.kb <= 16384;
    if (intLanes && MP_OperatorWideLanes())
        subAverageWideRows(task, SubAverageRows<IntSubAverageRow>{job, subAverage, wrap, sums});
    else if (intLanes)
        MP_PlainRows(task, SubAverageRows<IntSubAverageRow>{job, subAverage, wrap, sums});
    else if (MP_OperatorVectorPath() && subAverageVectorWeights(task.params))
        MP_PlainRows(task, SubAverageRows<VectorSubAverageRow>{job, subAverage, wrap, sums});
    else
        MP_PlainRows(task, SubAverageRows<SubAverageRow>{job, subAverage, wrap, sums});
}

// Per-pixel fallback. It serves masked images, and unmasked ones when there are no column sums to
// work with.
template <bool Masked>
void subAverageWorker(TaskFuncParams task)
{
    const SubAverageJob& job = MP_JobOf<SubAverageJob>(task);
    const SubAverage subAverage(job, task.params);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const Window win = window(job, y, wrap);
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3) {
            if constexpr (Masked) {
                const float g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, 2, task.params);
                // The source has to be copied here, since the scratch image starts without it and
                // is copied to the destination as a whole. The negated test also sends a NaN
                // opacity this way.
                if (!(g > 0.0f)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    continue;
                }
                subAverage(win, job.width, x, s, d);
                // Blends with the finished 16-bit result: source 1000, effect 2000 and opacity
                // 0.25 give 1250. From opacity 1 on, the effect stands as computed.
                if (g < 1.0f)
                    for (int c = 0; c < 3; ++c)
                        d[c] = (uint16_t)MP_TruncToU16((1.0f - g) * (float)s[c] + g * (float)d[c]);
            } else {
                subAverage(win, job.width, x, s, d);
            }
        }
    }
}

}  // namespace

// Prepares the geometry sets, gets the scratch image, chooses a worker, runs the pass and copies
// the result. Both out-of-memory exits come before anything is written to the destination.
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // An infinite or NaN amount or mean share would spread through the weights into every pixel,
    // so the input is kept instead.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    SubAverageJob job;
    job.width = width;
    job.height = height;
    // No blend row: only the geometry sets of row 2 select the masked worker.
    if (MP_MT_PrepareGeometrySets(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* result = (uint16_t*)MP_GetBuffer(imageBytes);
    if (!result)
        return MP_OUTOFMEMORY;
    job.source = source;
    // Windows read the rows above and below, so writing in place would let one band see rows
    // another had already filtered. The separate image prevents that even if source and
    // destination are the same buffer.
    job.destination = result;
    job.stream = imageBytes >= mp_avx512::kStreamFrom;
    job.amount = params->p[0][0];
    job.meanShare = params->p[1][0];
    job.masked = params->geometry_needed != 0;
    // Sized for one set of three width rows per task slot; 16 slots at a width of 6000 take
    // 1,152,000 bytes. The object owns the memory, so it has to stay in scope until the pass has
    // ended.
    MP_OperatorPlane columnSums(!job.masked && MP_OperatorFastPath()
                                    ? (uint64_t)MP_TaskSlots() * 3 * MP_ImageBytes(width, 1, sizeof(int32_t))
                                    : 0);
    job.columnSums = columnSums.as<int32_t>();
    TaskFunc worker = job.masked ? subAverageWorker<true> : subAverageWorker<false>;
    // Without storage, whether not requested or not obtained, the window loop chosen above stays
    // in place. Running short here costs speed, not the result.
    if (job.columnSums)
        worker = subAverageSumsWorker;

    MP_RunRoundsFine(worker, &job, params, height, MP_PROGRESS_EVERY_8TH_ROUND);
    MP_StreamScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
