/*
 * Applies finished gain tables to rows of pixels: a weighted luminance becomes a table index, and
 * the entry found there scales the channels. MP_GradationWorker picks the function from the job: a
 * masked one, a scalar one for weights that vary by pixel, or a row worker with scalar and AVX2
 * forms for fixed weights. The tables, the weights and the tail must be ready before a worker
 * starts, because workers only read them. The scalar and vector forms have to stay in step,
 * operation by operation.
 */
#include "engine/operators/gradation/gradation_workers.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/gradation/gradation_gains.h"
#include "engine/params.h"

#include <algorithm>

namespace {

// Luminance weights of a pixel: fixed, or the prefilter's at that pixel.
struct GradationWeights {
    float r, g, b;
};

// Prefiltered = false drops the test for a weight image at compile time. The default true still
// accepts a job without one and falls back to the fixed weights, which the masked worker relies
// on.
template <bool Prefiltered = true>
inline GradationWeights weightsAt(const MP_GradationJob& job, const MP_Params* params, int64_t pixel)
{
    if (!Prefiltered || !job.weights)
        return GradationWeights{params->lumr, params->lumg, params->lumb};
    const uint16_t* w = job.weights + pixel * 3;
    // Three interleaved weights per pixel; a stored 16384 gives about 0.5.
    return GradationWeights{(float)w[0] / 32767.0f, (float)w[1] / 32767.0f, (float)w[2] / 32767.0f};
}

// The low 16 bits of the truncated index. The clamps (NaN goes to the upper
// one) keep the conversion defined for any weights a preset holds, without a
// branch in the pixel loop.
inline int gradationTableIndex(float v)
{
    // The mask keeps the index inside a table of 65,536 entries: a sum of 65540 reads entry 4. The
    // constant must stay the first argument of std::min, since a NaN then fails the comparison and
    // yields 2.0e9, which the mask turns into 37888.
    return (int)std::max(0.0f, std::min(2.0e9f, v)) & 0xFFFF;
}

inline uint16_t clampedProduct(float g, uint16_t X)
{
    const float v = g * (float)X;
    // Testing for "below" sends NaN to 65535 as well, so it never reaches the integer conversion.
    return v < 65535.0f ? (uint16_t)(int)v : 65535;
}

// The scalar loop for weights that change from pixel to pixel; MP_GradationWorker chooses it when
// a prefilter image exists. Plain is settled at compile time, so the pixel loop has no branch on
// it.
template <MP_GradationPlain Plain, bool Prefiltered>
void gradationPlainWorker(TaskFuncParams task)
{
    const MP_GradationJob& job = MP_JobOf<MP_GradationJob>(task);
    const float* gains = job.table;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        const uint16_t* s = job.source + first * 3;
        uint16_t* d = job.destination + first * 3;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3) {
            const GradationWeights w = weightsAt<Prefiltered>(job, task.params, first + x);
            // All three channels are read before the first store, because d may point at the same
            // pixel as s.
            const uint16_t X0 = s[0], X1 = s[1], X2 = s[2];
            if constexpr (Plain == MP_GradationPlain::RawSums) {
                // The raw sum is already on the scale of the table, so white with weights summing
                // to 1 lands at 65535. The float form below rounds at other places and may pick a
                // neighbouring entry.
                const float g = gains[gradationTableIndex(w.r * (float)X0 + w.g * (float)X1 + w.b * (float)X2)];
                d[0] = clampedProduct(g, X0);
                d[1] = clampedProduct(g, X1);
                d[2] = clampedProduct(g, X2);
            } else {
                const float3 c = MP_PixelToFloat(s);
                const int i = gradationTableIndex((w.r * c.x + w.g * c.y + w.b * c.z) * 65535.0f);
                if constexpr (Plain == MP_GradationPlain::FloatLuminance) {
                    const float g = gains[i];
                    // With 1.0f as the first argument, a NaN product comes out as 1 and is stored
                    // as 65535.
                    d[0] = (uint16_t)(int)(std::min(1.0f, g * c.x) * 65535.0f);
                    d[1] = (uint16_t)(int)(std::min(1.0f, g * c.y) * 65535.0f);
                    d[2] = (uint16_t)(int)(std::min(1.0f, g * c.z) * 65535.0f);
                } else {
                    d[0] = clampedProduct(gains[i], X0);
                    // The index is the same for the three channels; only the table changes, G
                    // starting 65,536 entries after R and B another 65,536 later.
                    d[1] = clampedProduct(gains[i + MP_GRADATION_TABLE_SIZE], X1);
                    d[2] = clampedProduct(gains[i + 2 * MP_GRADATION_TABLE_SIZE], X2);
                }
            }
        }
    }
}

// The plain curves with the fixed weights as row workers of the frame, so
// that their rows take the vector span. plain() is the scalar form.
template <MP_GradationPlain Plain>
struct FixedWeightRow {
    // Zero, since a pixel's result depends on no neighbour.
    static constexpr int kReach = 0;
    // One table, or three consecutive ones when Plain is Channels.
    const float* gains;
    // Copies of lumr, lumg and lumb, the same for the whole image.
    float r, g, b;

    // Repeats the arithmetic of gradationPlainWorker with constant weights. vector8 does the same
    // in lanes, so a change here needs its twin there, or pixels would differ by which form
    // handled them.
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        // Local copies again, because the source and destination row may be one.
        const uint16_t X0 = s[0], X1 = s[1], X2 = s[2];
        if constexpr (Plain == MP_GradationPlain::RawSums) {
            const float gain = gains[gradationTableIndex(r * (float)X0 + g * (float)X1 + b * (float)X2)];
            d[0] = clampedProduct(gain, X0);
            d[1] = clampedProduct(gain, X1);
            d[2] = clampedProduct(gain, X2);
        } else {
            const float3 c = MP_PixelToFloat(s);
            const int i = gradationTableIndex((r * c.x + g * c.y + b * c.z) * 65535.0f);
            if constexpr (Plain == MP_GradationPlain::FloatLuminance) {
                const float gain = gains[i];
                d[0] = (uint16_t)(int)(std::min(1.0f, gain * c.x) * 65535.0f);
                d[1] = (uint16_t)(int)(std::min(1.0f, gain * c.y) * 65535.0f);
                d[2] = (uint16_t)(int)(std::min(1.0f, gain * c.z) * 65535.0f);
            } else {
                d[0] = clampedProduct(gains[i], X0);
                d[1] = clampedProduct(gains[i + MP_GRADATION_TABLE_SIZE], X1);
                d[2] = clampedProduct(gains[i + 2 * MP_GRADATION_TABLE_SIZE], X2);
            }
        }
    }

    // min(65535, g x X) with the scalar's conversion: truncation, then the low
    // 16 bits; NaN and 65535 or more give 65535.
    MP_AVX2 static __m256i product(__m256 gain, __m256i X)
    {
        const __m256 v = _mm256_mul_ps(gain, _mm256_cvtepi32_ps(X));
        // Lanes too large for an int convert to a meaningless value here; the blend below replaces
        // them with 65535.
        const __m256i t = _mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_set1_epi32(0xFFFF));
        // The ordered comparison is false for NaN, which matches the scalar test v < 65535.
        const __m256i below = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(65535.0f), _CMP_LT_OQ));
        return _mm256_blendv_epi8(_mm256_set1_epi32(65535), t, below);
    }

    // (uint16_t)(int)(min(1, g x c) x 65535): truncation, then the low 16 bits.
    MP_AVX2 static __m256i unitProduct(__m256 gain, __m256 c)
    {
        // The constant comes first, as in the scalar std::min, so that the order of arguments
        // decides NaN the same way.
        const __m256 v = mp_avx2::stdMin(_mm256_set1_ps(1.0f), _mm256_mul_ps(gain, c));
        return _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f))),
                                _mm256_set1_epi32(0xFFFF));
    }

    // gradationTableIndex: bounded to [0, 2e9] (NaN to the top), truncated, low 16 bits.
    MP_AVX2 static __m256i index(__m256 v)
    {
        // The upper bound lies below the largest int, 2147483647, so the truncation that follows
        // cannot overflow.
        const __m256 bounded = mp_avx2::stdMax(_mm256_setzero_ps(), mp_avx2::stdMin(_mm256_set1_ps(2.0e9f), v));
        return _mm256_and_si256(_mm256_cvttps_epi32(bounded), _mm256_set1_epi32(0xFFFF));
    }

    // Eight pixels, 24 channel values, are loaded in full before the store, so working in place
    // holds here too.
    MP_AVX2 void vector8(int, const uint16_t* s, uint16_t* d) const
    {
        const mp_avx2::Channels8 X = mp_avx2::loadPixels8(s);
        const __m256 wr = _mm256_set1_ps(r), wg = _mm256_set1_ps(g), wb = _mm256_set1_ps(b);
        if constexpr (Plain == MP_GradationPlain::RawSums) {
            // Multiplications and additions stay separate and in the order (r + g) + b of plain();
            // another order or a fused form may round to a different index.
            const __m256 sum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wr, _mm256_cvtepi32_ps(X.r)),
                                                           _mm256_mul_ps(wg, _mm256_cvtepi32_ps(X.g))),
                                             _mm256_mul_ps(wb, _mm256_cvtepi32_ps(X.b)));
            const __m256 gain = mp_avx2::readTable8(gains, index(sum));
            mp_avx2::storePixels8(d, product(gain, X.r), product(gain, X.g), product(gain, X.b));
        } else {
            // The floats serve both the luminance and, for FloatLuminance, the product; the
            // Channels form multiplies the integers instead, as its scalar twin does.
            const __m256 cr = mp_avx2::channelToFloat(X.r), cg = mp_avx2::channelToFloat(X.g),
                         cb = mp_avx2::channelToFloat(X.b);
            const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wr, cr), _mm256_mul_ps(wg, cg)),
                                           _mm256_mul_ps(wb, cb));
            const __m256i i = index(_mm256_mul_ps(l, _mm256_set1_ps(65535.0f)));
            if constexpr (Plain == MP_GradationPlain::FloatLuminance) {
                const __m256 gain = mp_avx2::readTable8(gains, i);
                mp_avx2::storePixels8(d, unitProduct(gain, cr), unitProduct(gain, cg), unitProduct(gain, cb));
            } else {
                const __m256 gr = mp_avx2::readTable8(gains, i);
                // One index vector reads three tables at the offsets used in plain().
                const __m256 gg = mp_avx2::readTable8(gains + MP_GRADATION_TABLE_SIZE, i);
                const __m256 gb = mp_avx2::readTable8(gains + 2 * MP_GRADATION_TABLE_SIZE, i);
                mp_avx2::storePixels8(d, product(gr, X.r), product(gg, X.g), product(gb, X.b));
            }
        }
    }
};

// Fixed weights make each image row alike, so at() ignores the row number and returns the same
// worker by reference.
template <MP_GradationPlain Plain>
struct FixedWeightRows {
    FixedWeightRow<Plain> row;
    const FixedWeightRow<Plain>& at(int) const { return row; }
};

template <MP_GradationPlain Plain>
void fixedWeightWorker(TaskFuncParams task)
{
    const MP_GradationJob& job = MP_JobOf<MP_GradationJob>(task);
    const MP_Params* params = task.params;
    // The braces fill FixedWeightRow in the order of its fields: gains, r, g, b.
    MP_PlainRows(task, FixedWeightRows<Plain>{FixedWeightRow<Plain>{job.table, params->lumr, params->lumg, params->lumb}});
}

// Effect colour min(1, g x x) per channel, with one table or one per channel.
template <bool PerChannel>
void gradationMaskedWorker(TaskFuncParams task)
{
    const MP_GradationJob& job = MP_JobOf<MP_GradationJob>(task);
    const float* gains = job.table;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        // The lambda computes the effect colour alone; the mixing with the layer is left to
        // MP_MaskedRow and the job's tail.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + first * 3, 3, job.destination + first * 3, 3,
                          [&](int x, float3 c) {
                              const GradationWeights w = weightsAt(job, task.params, first + x);
                              // The index comes from the float luminance in this worker, also for
                              // curves whose plain form uses raw sums.
                              const int i = gradationTableIndex((w.r * c.x + w.g * c.y + w.b * c.z) * 65535.0f);
                              const float gr = gains[i];
                              // The condition keeps the read inside the buffer: without PerChannel
                              // there is one table, and an offset of 65,536 would lie past its
                              // end.
                              const float gg = PerChannel ? gains[i + MP_GRADATION_TABLE_SIZE] : gr;
                              const float gb = PerChannel ? gains[i + 2 * MP_GRADATION_TABLE_SIZE] : gr;
                              return float3{std::min(1.0f, gr * c.x), std::min(1.0f, gg * c.y),
                                            std::min(1.0f, gb * c.z)};
                          });
    }
}

}  // namespace

// Reads job.masked and job.weights, so both must have their final values before the call. RawSums
// and FloatLuminance share one masked worker, as they differ only in how the plain path indexes
// and stores.
TaskFunc MP_GradationWorker(const MP_GradationJob& job, MP_GradationPlain plain)
{
    using P = MP_GradationPlain;
    const bool perChannel = plain == P::Channels;
    if (job.masked)
        return perChannel ? gradationMaskedWorker<true> : gradationMaskedWorker<false>;
    const bool pre = job.weights != nullptr;
    switch (plain) {
    case P::RawSums:
        return pre ? gradationPlainWorker<P::RawSums, true> : fixedWeightWorker<P::RawSums>;
    case P::FloatLuminance:
        return pre ? gradationPlainWorker<P::FloatLuminance, true> : fixedWeightWorker<P::FloatLuminance>;
    case P::Channels:
        break;
    }
    // The plain colour curves use the fixed weights whatever job.weights holds.
    return fixedWeightWorker<P::Channels>;
}
