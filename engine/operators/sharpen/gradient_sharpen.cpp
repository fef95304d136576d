#include "engine/operators/sharpen/gradient_sharpen.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/rgb48_avx512.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kGradientBandsPerThread = 4;

struct GradientJob : MP_OperatorJob {
    const uint16_t* blurred = nullptr;  // Lb
    const uint32_t* rowSums = nullptr;  // running sums of Lb's rows, width + 1 a row; null: the window loop
    bool fast = false;                   // the fast forms (MP_OperatorFastPath)
    bool wideCross = false;              // the vector form samples its crosses sixteen at a time
    float* effectRows = nullptr;         // masked vector rows: three float planes of a row per band
    uint32_t* windowRows = nullptr;      // the window sums of a band's row (GradientWindow), two rows per band
    int half = 1;          // h, the gradient window's half-size
    float amount = 0.0f;   // d
    float contrast = 0.0f; // m
    float limit = 0.0f;    // c
    float lumaOnly = 0.0f; // l
    float lum[3] = {};
};

inline float luminanceOf(const GradientJob& job, float3 c)
{
    return job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
}

// The gradient sums of the window, one row at a time in the order j0 .. j1:
// gx adds each row's differences right of the centre minus those left of it,
// gy each row's differences, negated above the centre row.
void windowGradient(const GradientJob& job, int x, int y, int I, int i0, int i1, int j0, int j1, float& gx,
                    float& gy)
{
    for (int j = j0; j <= j1; ++j) {
        const uint16_t* row = job.blurred + (int64_t)(y + j) * job.width + x;
        int rx = 0, ry = 0;
        for (int i = i0; i <= i1; ++i) {
            const int diff = row[i] - I;
            rx += i > 0 ? diff : (i < 0 ? -diff : 0);
            ry += j > 0 ? diff : (j < 0 ? -diff : 0);
        }
        gx += (float)rx;
        gy += (float)ry;
    }
}

// The same integer row sums from the running sums, three reads a row. The
// sums wrap at 32 bits, and a difference of two is exact while the range
// holds fewer than 65,537 values (the driver ensures it).
void windowGradientBySums(const GradientJob& job, int x, int y, int I, int i0, int i1, int j0, int j1, float& gx,
                          float& gy)
{
    const int64_t stride = (int64_t)job.width + 1;
    for (int j = j0; j <= j1; ++j) {
        const uint32_t* sums = job.rowSums + (int64_t)(y + j) * stride + x;
        const int64_t left = (int64_t)(uint32_t)(sums[0] - sums[i0]) - (int64_t)(-i0) * I;
        const int64_t right = (int64_t)(uint32_t)(sums[i1 + 1] - sums[1]) - (int64_t)i1 * I;
        const int64_t all = left + right + ((int64_t)job.blurred[(int64_t)(y + j) * job.width + x] - I);
        const int rx = (int)(right - left);
        const int ry = j > 0 ? (int)all : (j < 0 ? (int)-all : 0);
        gx += (float)rx;
        gy += (float)ry;
    }
}

// Running sums of every row of the blurred plane: sums[k] = Lb[0] + .. + Lb[k - 1].
void rowSumWorker(TaskFuncParams task)
{
    const GradientJob& job = MP_JobOf<GradientJob>(task);
    uint32_t* out = const_cast<uint32_t*>(job.rowSums);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* row = job.blurred + (int64_t)y * job.width;
        uint32_t* sums = out + (int64_t)y * (job.width + 1);
        uint32_t total = 0;
        sums[0] = 0;
        for (int x = 0; x < job.width; ++x)
            sums[x + 1] = total += row[x];
    }
}

float3 gradientSharpened(const GradientJob& job, int x, int y, float3 v)
{
    const int W = job.width, H = job.height;
    const uint16_t* L = job.luminancePlane;
    const int I = job.blurred[(int64_t)y * W + x];

    // Gradient of the blurred plane over the window clipped to the image.
    const int i0 = std::max(-job.half, -x), i1 = std::min(job.half, W - 1 - x);
    const int j0 = std::max(-job.half, -y), j1 = std::min(job.half, H - 1 - y);
    const int A = (i1 - i0 + 1) * (j1 - j0 + 1);
    float gx = 0.0f, gy = 0.0f;
    if (job.rowSums)
        windowGradientBySums(job, x, y, I, i0, i1, j0, j1, gx, gy);
    else
        windowGradient(job, x, y, I, i0, i1, j0, j1, gx, gy);
    const float q = 0.0030518044f / (float)A * ((float)job.radius * job.amount);
    const float ux = q * gx, uy = q * gy;

    // Two lines of n + 1 samples, along and across the gradient.
    const int n = std::max(1, (int)sqrtf(sqrtf((2.0f * ux) * (2.0f * ux) + (2.0f * uy) * (2.0f * uy))));
    const float fx = (float)x, fy = (float)y;
    const float ax = fx - ux, ay = fy - uy, adx = ((fx + ux) - ax) / (float)n, ady = ((fy + uy) - ay) / (float)n;
    const float bx = fx - uy, by = fy + ux, bdx = ((fx + uy) - bx) / (float)n, bdy = ((fy - ux) - by) / (float)n;
    int sum[3] = {0, 0, 0};
    for (int k = 0; k <= n; ++k) {
        MP_addPixelBilinearI(ax + (float)k * adx, ay + (float)k * ady, W, H, job.source, &sum[0], &sum[1], &sum[2]);
        MP_addPixelBilinearI(bx + (float)k * bdx, by + (float)k * bdy, W, H, job.source, &sum[0], &sum[1], &sum[2]);
    }
    const float samples = (float)(2 * n + 2);
    const float vc[3] = {v.x, v.y, v.z};
    float s[3];
    for (int c = 0; c < 3; ++c) {
        const float mean = (float)sum[c] * MP_FLOAT_PIXEL_UNIT / samples;
        s[c] = vc[c] - (mean - vc[c]) * job.amount;
    }

    // Contrast mix by the mean absolute difference of the 5 x 5 neighbourhood.
    const int centre = L[(int64_t)y * W + x];
    int mad = 0, count = 0;
    if (job.fast && x >= 2 && x < W - 2 && y >= 2 && y < H - 2) {
        // The whole 5 x 5 window: fixed bounds the compiler unrolls.
        count = 25;
        for (int j = -2; j <= 2; ++j) {
            const uint16_t* row = L + (int64_t)(y + j) * W + x - 2;
            for (int i = 0; i < 5; ++i)
                mad += std::abs(centre - (int)row[i]);
        }
    } else {
        for (int j = std::max(0, y - 2); j <= std::min(H - 1, y + 2); ++j)
            for (int i = std::max(0, x - 2); i <= std::min(W - 1, x + 2); ++i, ++count)
                mad += std::abs(centre - (int)L[(int64_t)j * W + i]);
    }
    const float t = sqrtf((float)mad / (float)count * MP_FLOAT_PIXEL_UNIT);
    const float mix = (t - 1.0f) * job.contrast + 1.0f;
    const float3 w{(1.0f - mix) * v.x + mix * s[0], (1.0f - mix) * v.y + mix * s[1], (1.0f - mix) * v.z + mix * s[2]};

    // Change limiter.
    const float dY = luminanceOf(job, w) - (float)centre * MP_FLOAT_PIXEL_UNIT;
    float z = 1.0f - std::fabs(dY);
    z = 1.0f - job.limit + z * z * z * job.limit;
    const float3 yv{(1.0f - z) * v.x + z * w.x, (1.0f - z) * v.y + z * w.y, (1.0f - z) * v.z + z * w.z};

    // Colour mix: the sharpened luminance in the source pixel's colour direction.
    const float Y2 = luminanceOf(job, yv);
    const float len2 = v.x * v.x + v.y * v.y + v.z * v.z;
    float3 u{0.57734996f, 0.57734996f, 0.57734996f};
    if (len2 > 0.0f) {
        const float len = sqrtf(len2);
        u = float3{v.x / len, v.y / len, v.z / len};
    }
    float Yu = luminanceOf(job, u);
    if (!(Yu > 0.0f))
        Yu = 0.001f;
    const float k = Y2 / Yu * job.lumaOnly;
    const float l = job.lumaOnly;
    return float3{(1.0f - l) * yv.x + k * u.x, (1.0f - l) * yv.y + k * u.y, (1.0f - l) * yv.z + k * u.z};
}

MP_AVX2 inline __m256 gradientLuminance8(const GradientJob& job, __m256 r, __m256 g, __m256 b)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lum[0]), r),
                                       _mm256_mul_ps(_mm256_set1_ps(job.lum[1]), g)),
                         _mm256_mul_ps(_mm256_set1_ps(job.lum[2]), b));
}

MP_AVX2 inline __m256i load16(const uint16_t* at)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

MP_AVX2 inline __m256i load32(const uint32_t* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// The absolute differences of eight centres to the five values of their
// row around them, summed.
MP_AVX2 inline __m256i rowDistance5(const uint16_t* row, __m256i centre)
{
    __m256i sum = _mm256_abs_epi32(_mm256_sub_epi32(centre, load16(row - 2)));
#pragma GCC unroll 4
    for (int i = -1; i <= 2; ++i)
        sum = _mm256_add_epi32(sum, _mm256_abs_epi32(_mm256_sub_epi32(centre, load16(row + i))));
    return sum;
}

// The crosses of eight pixels: the start and step of each pixel's line
// along the gradient (a) and across it (b), and its n.
struct GradientCross8 {
    __m256 ax, ay, adx, ady, bx, by, bdx, bdy;
    __m256i n;
    int longest;  // the largest n of the eight
};

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

MP_AVX512 inline __m512i gradientBlend16(__m512i a, __m512i b, __m512i weight)
{
    const __m512i rest = _mm512_sub_epi32(_mm512_set1_epi32(16384), weight);
    return _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(a, rest), _mm512_mullo_epi32(b, weight)), 14);
}

// mp_sampler_avx2::clampAxis8 on sixteen lanes.
MP_AVX512 inline void gradientAxis16(__m512 v, int size, __m512i& i0, __m512i& i1, __m512i& weight)
{
    v = _mm512_min_ps(_mm512_max_ps(v, _mm512_set1_ps(-16777216.0f)), _mm512_set1_ps(16777216.0f));
    const __m512i i = _mm512_cvttps_epi32(v);
    const __m512i last = _mm512_set1_epi32(size - 1);
    i0 = _mm512_min_epi32(_mm512_max_epi32(i, _mm512_setzero_si512()), last);
    i1 = _mm512_min_epi32(_mm512_add_epi32(i0, _mm512_set1_epi32(1)), last);
    weight = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_sub_ps(v, _mm512_cvtepi32_ps(i)), _mm512_set1_ps(16384.0f)));
}

// Four lanes' pairs from 16-byte reads that end with each pair: lane i of
// each 128-bit block j holds the read at lanes[i + 4j] (see
// mp_sampler_avx2::transposePairs).
MP_AVX512 inline __m512i gradientFourReads(const uint16_t* source, const int* lanes, int i)
{
    const __m256i low = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + lanes[i] - 2))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + lanes[i + 4] - 2)), 1);
    const __m256i high = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + lanes[i + 8] - 2))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + lanes[i + 12] - 2)), 1);
    return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
}

MP_AVX512 inline void gradientPairs16(const uint16_t* source, const int* lanes, __m512i& rg, __m512i& br,
                                               __m512i& gb)
{
    const __m512i p0 = gradientFourReads(source, lanes, 0), p1 = gradientFourReads(source, lanes, 1);
    const __m512i p2 = gradientFourReads(source, lanes, 2), p3 = gradientFourReads(source, lanes, 3);
    const __m512i low01 = _mm512_unpacklo_epi32(p0, p1), low23 = _mm512_unpacklo_epi32(p2, p3);
    const __m512i high01 = _mm512_unpackhi_epi32(p0, p1), high23 = _mm512_unpackhi_epi32(p2, p3);
    rg = _mm512_unpackhi_epi64(low01, low23);
    br = _mm512_unpacklo_epi64(high01, high23);
    gb = _mm512_unpackhi_epi64(high01, high23);
}

// The pairs of the lanes in `use` at element offsets topAt and bottomAt, as
// three 32-bit values a lane (two channels each, low half first). Plain
// reads where no used lane starts at the image's first value (nothing lies
// before it); lanes out of use then read the second pixel's pair, which
// exists. Otherwise masked gathers.
MP_AVX512 inline void gradientReadPairs16(const int* pixels, __mmask16 use, __m512i topAt, __m512i bottomAt,
                                           __m512i& topRG, __m512i& topBR, __m512i& topGB, __m512i& bottomRG,
                                           __m512i& bottomBR, __m512i& bottomGB)
{
    if (_mm512_mask_cmpeq_epi32_mask(use, topAt, _mm512_setzero_si512()) == 0) {
        const __m512i second = _mm512_set1_epi32(3);
        alignas(64) int top[16], bottom[16];
        _mm512_store_si512(top, _mm512_mask_mov_epi32(second, use, topAt));
        _mm512_store_si512(bottom, _mm512_mask_mov_epi32(second, use, bottomAt));
        const uint16_t* source = reinterpret_cast<const uint16_t*>(pixels);
        gradientPairs16(source, top, topRG, topBR, topGB);
        gradientPairs16(source, bottom, bottomRG, bottomBR, bottomGB);
        return;
    }
    const __m512i none = _mm512_setzero_si512();
    topRG = _mm512_mask_i32gather_epi32(none, use, topAt, pixels, 2);
    topBR = _mm512_mask_i32gather_epi32(none, use, topAt, pixels + 1, 2);
    topGB = _mm512_mask_i32gather_epi32(none, use, topAt, pixels + 2, 2);
    bottomRG = _mm512_mask_i32gather_epi32(none, use, bottomAt, pixels, 2);
    bottomBR = _mm512_mask_i32gather_epi32(none, use, bottomAt, pixels + 1, 2);
    bottomGB = _mm512_mask_i32gather_epi32(none, use, bottomAt, pixels + 2, 2);
}

// The crosses' sample sums of the eight-lane loop in sharpened8(), with both
// lines of a step in one sixteen-lane register: the same positions and the
// same sampler arithmetic (mp_sampler_avx2::addBilinear8), and integer sums,
// which do not depend on the order of their terms. Lanes whose line has
// ended or whose position is not finite add nothing.
MP_AVX512 __attribute__((noinline)) void gradientCrossSums16(const GradientJob& job,
                                                                     const GradientCross8& cross, __m256i sum[3])
{
    const int W = job.width;
    const __m512 x0 = _mm512_insertf32x8(_mm512_castps256_ps512(cross.ax), cross.bx, 1);
    const __m512 y0 = _mm512_insertf32x8(_mm512_castps256_ps512(cross.ay), cross.by, 1);
    const __m512 dx = _mm512_insertf32x8(_mm512_castps256_ps512(cross.adx), cross.bdx, 1);
    const __m512 dy = _mm512_insertf32x8(_mm512_castps256_ps512(cross.ady), cross.bdy, 1);
    const __m512i ends = _mm512_add_epi32(_mm512_inserti64x4(_mm512_castsi256_si512(cross.n), cross.n, 1),
                                          _mm512_set1_epi32(1));
    const __m512 zero = _mm512_setzero_ps();
    const __m512i beforeLast = _mm512_set1_epi32(W - 2);
    const __m512i rowElements = _mm512_set1_epi32(W * 3);
    const __m512i lowHalf = _mm512_set1_epi32(0xFFFF);
    const int* pixels = reinterpret_cast<const int*>(job.source);
    __m512i r = _mm512_setzero_si512(), g = _mm512_setzero_si512(), b = _mm512_setzero_si512();
    for (int k = 0; k <= cross.longest; ++k) {
        const __m512 kf = _mm512_set1_ps((float)k);
        const __m512 x = _mm512_add_ps(x0, _mm512_mul_ps(kf, dx));
        const __m512 y = _mm512_add_ps(y0, _mm512_mul_ps(kf, dy));
        const __mmask16 use = _mm512_cmpgt_epi32_mask(ends, _mm512_set1_epi32(k)) &
                              _mm512_cmp_ps_mask(_mm512_mul_ps(x, zero), zero, _CMP_EQ_OQ) &
                              _mm512_cmp_ps_mask(_mm512_mul_ps(y, zero), zero, _CMP_EQ_OQ);
        __m512i xi0, xi1, wx, yi0, yi1, wy;
        gradientAxis16(x, W, xi0, xi1, wx);
        gradientAxis16(y, job.height, yi0, yi1, wy);
        // The pair of columns from min(x0, width - 2), as the eight-lane sampler reads it.
        wx = _mm512_mask_mov_epi32(wx, _mm512_cmpgt_epi32_mask(xi0, beforeLast), _mm512_set1_epi32(16384));
        const __m512i column = _mm512_mullo_epi32(_mm512_min_epi32(xi0, beforeLast), _mm512_set1_epi32(3));
        const __m512i topAt = _mm512_add_epi32(_mm512_mullo_epi32(yi0, rowElements), column);
        const __m512i bottomAt = _mm512_add_epi32(_mm512_mullo_epi32(yi1, rowElements), column);
        __m512i topRG, topBR, topGB, bottomRG, bottomBR, bottomGB;
        gradientReadPairs16(pixels, use, topAt, bottomAt, topRG, topBR, topGB, bottomRG, bottomBR, bottomGB);
        auto low = [&](__m512i v) MP_AVX512 { return _mm512_and_si512(v, lowHalf); };
        auto high = [](__m512i v) MP_AVX512 { return _mm512_srli_epi32(v, 16); };
        const __m512i red = gradientBlend16(gradientBlend16(low(topRG), low(bottomRG), wy),
                                            gradientBlend16(high(topBR), high(bottomBR), wy), wx);
        const __m512i green = gradientBlend16(gradientBlend16(high(topRG), high(bottomRG), wy),
                                              gradientBlend16(low(topGB), low(bottomGB), wy), wx);
        const __m512i blue = gradientBlend16(gradientBlend16(low(topBR), low(bottomBR), wy),
                                             gradientBlend16(high(topGB), high(bottomGB), wy), wx);
        r = _mm512_mask_add_epi32(r, use, r, red);
        g = _mm512_mask_add_epi32(g, use, g, green);
        b = _mm512_mask_add_epi32(b, use, b, blue);
    }
    const __m512i lines[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        sum[c] = _mm256_add_epi32(_mm512_castsi512_si256(lines[c]), _mm512_extracti64x4_epi64(lines[c], 1));
}

#pragma GCC diagnostic pop

MP_AVX2 inline __m256 mixed8(__m256 weight, __m256 a, __m256 b)
{
    return _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), weight), a), _mm256_mul_ps(weight, b));
}

// The running sums of the window's rows above and below row y, added up
// column by column (width + 1 values each, wrapping at 32 bits like the
// sums themselves): with them a window's gradient is a few reads instead of
// a loop over its rows. For half-sizes up to kGradientWindowHalf every sum
// the row loop adds in float is an integer below 2^24 in magnitude (at most
// 15 rows of 15 differences below 65,536), so each float addition of the
// loop is exact and its result is the integer total converted once.
constexpr int kGradientWindowHalf = 7;

struct GradientWindow {
    uint32_t* above = nullptr;  // rows max(y - h, 0) .. y - 1
    uint32_t* below = nullptr;  // rows y + 1 .. min(y + h, height - 1)
    int y = -1;                 // the row the sums hold
};

inline const uint32_t* gradientSumsRow(const GradientJob& job, int y)
{
    return job.rowSums + (int64_t)y * ((int64_t)job.width + 1);
}

// dst[i] += add[i] (unless null) - sub[i] (unless null) over n values.
MP_AVX2 void addRows(uint32_t* dst, const uint32_t* add, const uint32_t* sub, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i v = load32(dst + i);
        if (add)
            v = _mm256_add_epi32(v, load32(add + i));
        if (sub)
            v = _mm256_sub_epi32(v, load32(sub + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
    }
    for (; i < n; ++i)
        dst[i] += (add ? add[i] : 0u) - (sub ? sub[i] : 0u);
}

// Brings the window's sums to row y: from the previous row by one row in and
// one out on each side, else from scratch. Runs only with the vector form.
void moveGradientWindow(const GradientJob& job, GradientWindow& window, int y)
{
    const int n = job.width + 1, h = job.half, last = job.height - 1;
    if (window.y >= 0 && window.y + 1 == y) {
        addRows(window.above, gradientSumsRow(job, y - 1), y - 1 - h >= 0 ? gradientSumsRow(job, y - 1 - h) : nullptr,
                n);
        addRows(window.below, y + h <= last ? gradientSumsRow(job, y + h) : nullptr, gradientSumsRow(job, y), n);
    } else {
        std::fill(window.above, window.above + n, 0u);
        std::fill(window.below, window.below + n, 0u);
        for (int j = std::max(0, y - h); j < y; ++j)
            addRows(window.above, gradientSumsRow(job, j), nullptr, n);
        for (int j = y + 1; j <= std::min(last, y + h); ++j)
            addRows(window.below, gradientSumsRow(job, j), nullptr, n);
    }
    window.y = y;
}

// The band's window rows, or none where the row loop must stay (no storage,
// a half-size beyond kGradientWindowHalf).
GradientWindow bandWindow(const GradientJob& job, const TaskFuncParams& task)
{
    GradientWindow window;
    if (job.windowRows && job.half <= kGradientWindowHalf) {
        window.above = MP_BandStorage(job.windowRows, task, 2 * ((int64_t)job.width + 1));
        window.below = window.above + job.width + 1;
    }
    return window;
}

// The sums of all the window's rows at column offset i.
MP_AVX2 inline __m256i windowColumns8(const uint32_t* above, const uint32_t* centre, const uint32_t* below, int i)
{
    return _mm256_add_epi32(_mm256_add_epi32(load32(above + i), load32(centre + i)), load32(below + i));
}

// gradientSharpened() for the pixels x .. x + 7 of row y, the columns of whose
// windows (the gradient's and the 5 x 5 one) lie inside the image: the same
// operations in the same order, eight lanes at a time; each lane samples its
// own n + 1 points a line, the lanes of a shorter cross idle while the
// longest runs.
MP_AVX2 void sharpened8(const GradientJob& job, const GradientWindow& window, int x, int y, __m256 out[3])
{
    const int W = job.width, h = job.half;
    const int64_t first = (int64_t)y * W + x;
    const mp_avx2::Channels8 p = mp_avx2::loadPixels8(job.source + 3 * first);
    const __m256 v[3] = {mp_avx2::channelToFloat(p.r), mp_avx2::channelToFloat(p.g), mp_avx2::channelToFloat(p.b)};

    // Gradient from the running sums, row by row as windowGradientBySums.
    // With s the row's sums from x: the right half minus the left half is
    // s[h + 1] - s[1] - s[0] + s[-h] (the centre's h x I cancels), and the
    // whole row less its (2h + 1) x I is s[h + 1] - s[-h] - (2h + 1) x I, exact
    // in wrapping 32-bit lanes as the driver's range rule ensures.
    const __m256i I = load16(job.blurred + first);
    const __m256i rowI = _mm256_mullo_epi32(_mm256_set1_epi32(2 * h + 1), I);
    const int64_t stride = (int64_t)W + 1;
    __m256 gx = _mm256_setzero_ps(), gy = _mm256_setzero_ps();
    // The window's rows are clipped to the image as in gradientSharpened(); its
    // columns lie inside.
    const int j0 = std::max(-h, -y), j1 = std::min(h, job.height - 1 - y);
    if (window.above) {
        // The same totals from the window's sums (see GradientWindow): all
        // rows for gx, below minus above for gy, the centre row's (2h + 1) x I
        // counted once for each row below and taken once for each row above.
        const uint32_t* centre = gradientSumsRow(job, y) + x;
        const uint32_t* above = window.above + x;
        const uint32_t* below = window.below + x;
        const __m256i across =
            _mm256_add_epi32(_mm256_sub_epi32(windowColumns8(above, centre, below, h + 1),
                                              windowColumns8(above, centre, below, 1)),
                             _mm256_sub_epi32(windowColumns8(above, centre, below, -h),
                                              windowColumns8(above, centre, below, 0)));
        const __m256i belowRows = _mm256_sub_epi32(load32(below + h + 1), load32(below - h));
        const __m256i aboveRows = _mm256_sub_epi32(load32(above + h + 1), load32(above - h));
        const __m256i centres = _mm256_mullo_epi32(_mm256_set1_epi32(j1 + j0), rowI);
        gx = _mm256_cvtepi32_ps(across);
        gy = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_sub_epi32(belowRows, aboveRows), centres));
    }
    const uint32_t* sums = job.rowSums + (int64_t)(y + j0) * stride + x;
    for (int j = window.above ? j1 + 1 : j0; j <= j1; ++j, sums += stride) {
        const __m256i before = load32(sums - h), at = load32(sums), next = load32(sums + 1), after = load32(sums + h + 1);
        const __m256i across = _mm256_add_epi32(_mm256_sub_epi32(after, next), _mm256_sub_epi32(before, at));
        gx = _mm256_add_ps(gx, _mm256_cvtepi32_ps(across));
        if (j < 0)
            gy = _mm256_add_ps(gy, _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_add_epi32(rowI, before), after)));
        else if (j > 0)
            gy = _mm256_add_ps(gy, _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_sub_epi32(after, before), rowI)));
        else
            gy = _mm256_add_ps(gy, _mm256_setzero_ps());
    }
    const float A = (float)((2 * h + 1) * (j1 - j0 + 1));
    const __m256 q = _mm256_set1_ps(0.0030518044f / A * ((float)job.radius * job.amount));
    const __m256 ux = _mm256_mul_ps(q, gx), uy = _mm256_mul_ps(q, gy);

    // The cross.
    const __m256 two = _mm256_set1_ps(2.0f);
    const __m256 ux2 = _mm256_mul_ps(two, ux), uy2 = _mm256_mul_ps(two, uy);
    const __m256 length2 = _mm256_add_ps(_mm256_mul_ps(ux2, ux2), _mm256_mul_ps(uy2, uy2));
    const __m256i n =
        _mm256_max_epi32(_mm256_set1_epi32(1), _mm256_cvttps_epi32(_mm256_sqrt_ps(_mm256_sqrt_ps(length2))));
    alignas(32) int lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), n);
    int longest = lanes[0];
    for (int i = 1; i < 8; ++i)
        longest = std::max(longest, lanes[i]);
    // In most groups every n is 1 (n is at least 1): a division by 1 gives
    // its dividend, and one by the 2n + 2 = 4 samples below the product with
    // 0.25, an exact reciprocal, bit for bit; the divider is spared both.
    const bool singleSteps = longest == 1;
    const __m256 nf = _mm256_cvtepi32_ps(n);
    auto step = [&](__m256 span) MP_AVX2 { return singleSteps ? span : _mm256_div_ps(span, nf); };
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps((float)x), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 fy = _mm256_set1_ps((float)y);
    const __m256 ax = _mm256_sub_ps(fx, ux), ay = _mm256_sub_ps(fy, uy);
    const __m256 adx = step(_mm256_sub_ps(_mm256_add_ps(fx, ux), ax));
    const __m256 ady = step(_mm256_sub_ps(_mm256_add_ps(fy, uy), ay));
    const __m256 bx = _mm256_sub_ps(fx, uy), by = _mm256_add_ps(fy, ux);
    const __m256 bdx = step(_mm256_sub_ps(_mm256_add_ps(fx, uy), bx));
    const __m256 bdy = step(_mm256_sub_ps(_mm256_sub_ps(fy, ux), by));
    __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    if (job.wideCross)
        gradientCrossSums16(job, GradientCross8{ax, ay, adx, ady, bx, by, bdx, bdy, n, longest}, sum);
    else
        for (int k = 0; k <= longest; ++k) {
            const __m256i active =
                _mm256_cmpgt_epi32(_mm256_add_epi32(n, _mm256_set1_epi32(1)), _mm256_set1_epi32(k));
            const __m256 kf = _mm256_set1_ps((float)k);
            const __m256 along[2] = {_mm256_add_ps(ax, _mm256_mul_ps(kf, adx)),
                                     _mm256_add_ps(ay, _mm256_mul_ps(kf, ady))};
            const __m256 across[2] = {_mm256_add_ps(bx, _mm256_mul_ps(kf, bdx)),
                                      _mm256_add_ps(by, _mm256_mul_ps(kf, bdy))};
            mp_sampler_avx2::addBilinear8(along[0], along[1], W, job.height, job.source, active, sum[0], sum[1],
                                          sum[2]);
            mp_sampler_avx2::addBilinear8(across[0], across[1], W, job.height, job.source, active, sum[0], sum[1],
                                          sum[2]);
        }
    const __m256 samples = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(n, n), _mm256_set1_epi32(2)));
    const __m256 amount = _mm256_set1_ps(job.amount);
    const __m256 unit = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT);
    __m256 s[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        const __m256 total = _mm256_mul_ps(_mm256_cvtepi32_ps(sum[c]), unit);
        const __m256 mean = singleSteps ? _mm256_mul_ps(total, _mm256_set1_ps(0.25f)) : _mm256_div_ps(total, samples);
        s[c] = _mm256_sub_ps(v[c], _mm256_mul_ps(_mm256_sub_ps(mean, v[c]), amount));
    }

    // Contrast mix over the 5 x 5 window, its rows clipped to the image.
    const uint16_t* L = job.luminancePlane + first;
    const __m256i centre = load16(L);
    __m256i mad = _mm256_setzero_si256();
    const int m0 = std::max(-2, -y), m1 = std::min(2, job.height - 1 - y);
    if (m0 == -2 && m1 == 2) {
        // The whole window: fixed rows, unrolled.
#pragma GCC unroll 5
        for (int j = -2; j <= 2; ++j)
            mad = _mm256_add_epi32(mad, rowDistance5(L + (int64_t)j * W, centre));
    } else {
        for (int j = m0; j <= m1; ++j)
            mad = _mm256_add_epi32(mad, rowDistance5(L + (int64_t)j * W, centre));
    }
    const __m256 count = _mm256_set1_ps((float)(5 * (m1 - m0 + 1)));
    const __m256 t = _mm256_sqrt_ps(_mm256_mul_ps(_mm256_div_ps(_mm256_cvtepi32_ps(mad), count), unit));
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 mix = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(t, one), _mm256_set1_ps(job.contrast)), one);
    const __m256 w[3] = {mixed8(mix, v[0], s[0]), mixed8(mix, v[1], s[1]), mixed8(mix, v[2], s[2])};

    // Change limiter.
    const __m256 dY = _mm256_sub_ps(gradientLuminance8(job, w[0], w[1], w[2]), _mm256_mul_ps(_mm256_cvtepi32_ps(centre), unit));
    __m256 z = _mm256_sub_ps(one, _mm256_andnot_ps(_mm256_set1_ps(-0.0f), dY));
    const __m256 limit = _mm256_set1_ps(job.limit);
    z = _mm256_add_ps(_mm256_sub_ps(one, limit), _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(z, z), z), limit));
    const __m256 yv[3] = {mixed8(z, v[0], w[0]), mixed8(z, v[1], w[1]), mixed8(z, v[2], w[2])};

    // Colour mix.
    const __m256 Y2 = gradientLuminance8(job, yv[0], yv[1], yv[2]);
    const __m256 len2 =
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(v[0], v[0]), _mm256_mul_ps(v[1], v[1])), _mm256_mul_ps(v[2], v[2]));
    const __m256 positive = _mm256_cmp_ps(len2, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 len = _mm256_sqrt_ps(len2);
    const __m256 diagonal = _mm256_set1_ps(0.57734996f);
    __m256 u[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        u[c] = mp_avx2::select(positive, _mm256_div_ps(v[c], len), diagonal);
    __m256 Yu = gradientLuminance8(job, u[0], u[1], u[2]);
    Yu = mp_avx2::select(_mm256_cmp_ps(Yu, _mm256_setzero_ps(), _CMP_GT_OQ), Yu, _mm256_set1_ps(0.001f));
    const __m256 l = _mm256_set1_ps(job.lumaOnly);
    const __m256 k = _mm256_mul_ps(_mm256_div_ps(Y2, Yu), l);
    const __m256 rest = _mm256_sub_ps(one, l);
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        out[c] = _mm256_add_ps(_mm256_mul_ps(rest, yv[c]), _mm256_mul_ps(k, u[c]));
}

MP_AVX2 void storeSharpened8(const GradientJob& job, const GradientWindow& window, int x, int y)
{
    __m256 out[3];
    sharpened8(job, window, x, y, out);
    mp_avx2::storeFloatPixels8(job.destination + 3 * ((int64_t)y * job.width + x), out[0], out[1], out[2]);
}

// The effect colours of pixels x .. x + 7 into three planes of a row.
MP_AVX2 void keepSharpened8(const GradientJob& job, const GradientWindow& window, int x, int y,
                            float* const planes[3])
{
    __m256 out[3];
    sharpened8(job, window, x, y, out);
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        _mm256_storeu_ps(planes[c] + x, out[c]);
}

// The vector form covers the pixels whose windows' columns lie inside the
// image, and needs the running sums and 32-bit element offsets.
bool vectorForm(const GradientJob& job)
{
    return job.rowSums && MP_OperatorVectorPath() && (int64_t)job.width * job.height * 3 < 2147483647 - 2;
}

void MP_GradientSharpenWorker(TaskFuncParams task)
{
    const GradientJob& job = MP_JobOf<GradientJob>(task);
    const int reach = std::max(job.half, 2);
    const bool vector = vectorForm(job) && job.width - 2 * reach >= 8;
    GradientWindow window = vector ? bandWindow(job, task) : GradientWindow{};
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        if (window.above)
            moveGradientWindow(job, window, y);
        int x = 0;
        auto scalarTo = [&](int end) {
            for (; x < end; ++x) {
                const int64_t i = ((int64_t)y * job.width + x) * 3;
                MP_StoreFloatPixel(job.destination + i, gradientSharpened(job, x, y, MP_PixelToFloat(job.source + i)));
            }
        };
        if (vector) {
            scalarTo(reach);
            for (; x + 8 <= job.width - reach; x += 8)
                storeSharpened8(job, window, x, y);
            // The last group ends where the span ends, overlapping the one
            // before: a pixel's result does not depend on its group.
            if (x < job.width - reach) {
                x = job.width - reach - 8;
                storeSharpened8(job, window, x, y);
                x += 8;
            }
        }
        scalarTo(job.width);
    }
}

// The masked rows take the effect colours of the vector form where it
// covers the row, computed ahead into the band's three float planes.
void MP_GradientSharpenMaskedWorker(TaskFuncParams task)
{
    const GradientJob& job = MP_JobOf<GradientJob>(task);
    const int reach = std::max(job.half, 2);
    const bool vector = job.effectRows && vectorForm(job) && job.width - 2 * reach >= 8;
    float* planes[3] = {};
    if (vector) {
        float* band = MP_BandStorage(job.effectRows, task, 3 * (int64_t)job.width);
        for (int c = 0; c < 3; ++c)
            planes[c] = band + c * (int64_t)job.width;
    }
    GradientWindow window = vector ? bandWindow(job, task) : GradientWindow{};
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        if (window.above)
            moveGradientWindow(job, window, y);
        int spanEnd = reach;
        if (vector)
            for (; spanEnd + 8 <= job.width - reach; spanEnd += 8)
                keepSharpened8(job, window, spanEnd, y, planes);
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3, [&](int x, float3 v) {
            const float3 o = x >= reach && x < spanEnd ? float3{planes[0][x], planes[1][x], planes[2][x]}
                                                       : gradientSharpened(job, x, y, v);
            return float3{mp_blend::clamp01(o.x), mp_blend::clamp01(o.y), mp_blend::clamp01(o.z)};
        });
    }
}

}  // namespace

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int64_t pixels = (int64_t)width * height;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 10)));
    if (!scratch)
        return MP_OUTOFMEMORY;

    GradientJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = scratch + pixels * 3;
    uint16_t* blurred = job.luminancePlane + pixels;
    job.blurred = blurred;
    // Rows 0..5 are sliders; preset values beyond them are taken at the ends.
    const float s = params->previewscalingfactor;
    job.radius = 1 - MP_TruncToInt(std::clamp(params->p[0][0], 0.0f, 1.0f) * -24.0f * s);
    job.half = std::max(1, job.radius / 2);
    job.amount = 4.0f * sqrtf(std::clamp(params->p[1][0], 0.0f, 1.0f));
    job.limit = params->p[3][0];
    job.contrast = params->p[4][0];
    job.lumaOnly = params->p[5][0];
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    const int blurRadius = std::max(
        3, MP_TruncToInt((float)width * 0.75f * (float)MP_TruncToInt(std::clamp(params->p[2][0], 0.0f, 1.0f) * 100.0f) /
                         100.0f));
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    // The first pass reads the luminance plane and writes the blurred one:
    // the same values as blurring a copy in place, without the copy.
    // An unblurred plane would point the cross along noise: refuse instead.
    if (MP_MT_BoxBlurGrey16(blurRadius, 3, width, height, job.luminancePlane, blurred, 2, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The running sums spare the window loop; a window of 65,537 columns or
    // more would outgrow their 32 bits, and the reference form takes it.
    job.fast = MP_OperatorFastPath();
    job.wideCross = MP_OperatorWideLanes();
    MP_OperatorPlane rowSums(job.fast && job.half < 32768
                                 ? MP_ImageBytes(width + 1, height, sizeof(uint32_t))
                                 : 0);
    if (rowSums) {
        job.rowSums = rowSums.as<uint32_t>();
        MP_RunRowPass(rowSumWorker, &job, params, height);
    }
    // A row's cost follows the length of its crosses, which varies over the
    // image: the waves of the usual rounds are cut into more bands than
    // threads, so a thread that finishes early takes the next band.
    const int bands = kGradientBandsPerThread * MP_OperatorBands();
    MP_OperatorPlane effectRows(job.masked && rowSums ? (uint64_t)bands * MP_ImageBytes(width, 3, sizeof(float))
                                                      : 0);
    job.effectRows = effectRows.as<float>();
    MP_OperatorPlane windowRows(rowSums && job.half <= kGradientWindowHalf
                                    ? (uint64_t)bands * MP_ImageBytes(width + 1, 2, sizeof(uint32_t))
                                    : 0);
    job.windowRows = windowRows.as<uint32_t>();
    const float rowsPerWave = (float)(MP_ROUND_ROWS_PER_THREAD * std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunMainPass(job.masked ? MP_GradientSharpenMaskedWorker : MP_GradientSharpenWorker, &job, params, height,
                   MP_MainPassWaves(height, rowsPerWave), bands, MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, 6));
    return MP_SUCCESS;
}
