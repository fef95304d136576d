#include "engine/operators/tonemapping/tone_mapping_driver.h"

#include <cmath>

namespace {

// The neighbourhood's mean colour, scaled by (lum0 + 0.001) / (lumsum +
// 0.001) and by the inverse fourth root of its channel product, mixed with
// the compressed colour by s. It reads neighbouring colours, so its output
// goes through the scratch buffer.
struct MeanDiff : MP_TMMember {
    static constexpr int Sums = MP_TM_COLOUR_SUMS;
    static constexpr MP_TMBuffers buffers = MP_TMBuffers::OutputInScratch;
    static float strength(float p) { return p * 0.99f + 0.01f; }
    template <MP_TMKind K>
    static float3 tone(const MP_TMJob& job, const MP_TMCentre& c, float3 b, const MP_TMSums& s, const MP_TMStats& t)
    {
        const float n = t.inv * MP_FLOAT_PIXEL_UNIT;
        const float3 a{s.r * n, s.g * n, s.b * n};
        const float q = 1.0f / sqrtf(sqrtf(a.y * a.x * a.z + 0.001f));
        const float f = (c.lum0 + 0.001f) / (t.lumsum + 0.001f) * job.strength;
        const float k = 1.0f - job.strength;
        return float3{k * b.x + f * a.x * q, k * b.y + f * a.y * q, k * b.z + f * a.z * q};
    }
    static constexpr bool vectorUnit = true;
    MP_AVX2 static MP_TMFloat8 tone8(const MP_TMJob& job, const MP_TMLanes8& l, const MP_TMFloat8& b)
    {
        const __m256 n = _mm256_mul_ps(l.inv, _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT));
        const __m256 ar = _mm256_mul_ps(l.r, n), ag = _mm256_mul_ps(l.g, n), ab = _mm256_mul_ps(l.b, n);
        const __m256 product = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(ag, ar), ab), _mm256_set1_ps(0.001f));
        const __m256 q = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_sqrt_ps(_mm256_sqrt_ps(product)));
        const __m256 s = _mm256_set1_ps(job.strength);
        const __m256 f = _mm256_mul_ps(_mm256_div_ps(_mm256_add_ps(l.lum0, _mm256_set1_ps(0.001f)),
                                                     _mm256_add_ps(l.lumsum, _mm256_set1_ps(0.001f))),
                                       s);
        const __m256 k = _mm256_set1_ps(1.0f - job.strength);
        auto channel = [&](__m256 bc, __m256 ac) MP_AVX2 __attribute__((always_inline)) {
            return _mm256_add_ps(_mm256_mul_ps(k, bc), _mm256_mul_ps(_mm256_mul_ps(f, ac), q));
        };
        return MP_TMFloat8{channel(b.x, ar), channel(b.y, ag), channel(b.z, ab)};
    }
    static constexpr bool vectorUnit16 = true;
    MP_TM_AVX512 static MP_TMFloat16 tone16(const MP_TMJob& job, const MP_TMLanes16& l, const MP_TMFloat16& b)
    {
        const __m512 n = _mm512_mul_ps(l.inv, _mm512_set1_ps(MP_FLOAT_PIXEL_UNIT));
        const __m512 ar = _mm512_mul_ps(l.r, n), ag = _mm512_mul_ps(l.g, n), ab = _mm512_mul_ps(l.b, n);
        const __m512 product = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(ag, ar), ab), _mm512_set1_ps(0.001f));
        const __m512 q = _mm512_div_ps(_mm512_set1_ps(1.0f), _mm512_sqrt_ps(_mm512_sqrt_ps(product)));
        const __m512 s = _mm512_set1_ps(job.strength);
        const __m512 f = _mm512_mul_ps(_mm512_div_ps(_mm512_add_ps(l.lum0, _mm512_set1_ps(0.001f)),
                                                     _mm512_add_ps(l.lumsum, _mm512_set1_ps(0.001f))),
                                       s);
        const __m512 k = _mm512_set1_ps(1.0f - job.strength);
        auto channel = [&](__m512 bc, __m512 ac) MP_TM_AVX512 __attribute__((always_inline)) {
            return _mm512_add_ps(_mm512_mul_ps(k, bc), _mm512_mul_ps(_mm512_mul_ps(f, ac), q));
        };
        return MP_TMFloat16{channel(b.x, ar), channel(b.y, ag), channel(b.z, ab)};
    }
};

}  // namespace

MP_TM_DRIVER(TMmeandiff, MeanDiff)
