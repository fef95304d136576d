/*
 * Adds a coloured glow to a darkened picture in two threaded passes over one shared job. The first
 * pass marks in a one-channel plane how near each pixel's colour direction is to the neon
 * direction; a box blur then spreads that plane in place, and the second pass adds it, times the
 * neon colour, to the image looked up in the power table. The table and the blur must both be
 * finished before the second pass starts, because it reads both. Each unmasked worker hands whole
 * groups of eight pixels to a vector helper and finishes the row one by one.
 */
#include "engine/operators/denoise/neon_light.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// One per call. The workers take it as const and write only through its plane and destination
// pointers, each within its own rows.
struct NeonJob : MP_OperatorJob {
    float3 neon{};     // the neon colour, 0..1
    float gain = 0.0f;  // p[0][0] x 5
};

// The plane is read as signed because the blur treats it as short. The last factor is about
// 1/32767, so a full match gives exactly the gain: 16384 with a gain of 2.5 gives about 1.25.
// Values above 1 are normal here, and the callers cap the sum.
inline float glowOf(const NeonJob& job, int64_t i)
{
    return (float)(int16_t)job.luminancePlane[i] * job.gain * 0.00003051851f;
}

// The two workers' pixels eight at a time, the same operations in the same
// order; they return the column after the last pixel done.

MP_AVX2 inline __m256 maxFloat8(__m256 a, __m256 b)
{
    // The ordered compare is false when either side is NaN, so such a lane takes b.
    return mp_avx2::select(_mm256_cmp_ps(a, b, _CMP_GE_OQ), a, b);
}

// Handles one row, with source and plane pointing at its first pixel. The returned column is a
// multiple of eight, and the worker continues from there.
MP_AVX2 int hueMatch8(float3 target, const uint16_t* source, uint16_t* plane, int width)
{
    const __m256 unit = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT), offset = _mm256_set1_ps(0.001f);
    // Minus zero has only the sign bit set, so andnot with it yields the absolute value.
    const __m256 one = _mm256_set1_ps(1.0f), sign = _mm256_set1_ps(-0.0f);
    const __m256 t[3] = {_mm256_set1_ps(target.x), _mm256_set1_ps(target.y), _mm256_set1_ps(target.z)};
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const mp_avx2::Channels8 c = mp_avx2::loadPixels8(source + 3 * (int64_t)x);
        // The offset gives a black pixel a direction too: three equal components of 0.001
        // normalise to grey, about 0.577 each.
        __m256 p[3] = {_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c.r), unit), offset),
                       _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c.g), unit), offset),
                       _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c.b), unit), offset)};
        // MP_NormalizeVector3.
        const __m256 length = _mm256_sqrt_ps(_mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(p[0], p[0]), _mm256_mul_ps(p[1], p[1])), _mm256_mul_ps(p[2], p[2])));
        // Lanes without a positive length take the grey direction, 0.57735 being about 1/sqrt(3),
        // instead of the quotient of a division by zero.
        const __m256 positive = _mm256_cmp_ps(length, _mm256_setzero_ps(), _CMP_GT_OQ);
        __m256 m = _mm256_setzero_ps();
        for (int i = 0; i < 3; ++i) {
            const __m256 n = mp_avx2::select(positive, _mm256_div_ps(p[i], length), _mm256_set1_ps(0.57735f));
            const __m256 d = _mm256_andnot_ps(sign, _mm256_sub_ps(t[i], n));
            m = i == 0 ? d : maxFloat8(m, d);
        }
        // Worked through for a largest difference of 0.3: 1 - 0.3 - 0.4 leaves 0.3, divided by 0.6
        // is 0.5, the fourth power is 0.0625, and the plane gets 2047.
        const __m256 left = _mm256_sub_ps(_mm256_sub_ps(one, m), _mm256_set1_ps(0.4f));
        __m256 a = _mm256_div_ps(maxFloat8(_mm256_setzero_ps(), left), _mm256_set1_ps(0.6f));
        a = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(a, a), a), a);
        // The cap at 1 keeps the result within 32767, the largest value that stays positive when
        // the plane is later read as signed.
        const __m256i v = _mm256_cvttps_epi32(_mm256_mul_ps(mp_avx2::stdMin(one, a), _mm256_set1_ps(32767.0f)));
        // Packing the two 128-bit halves keeps the pixels in order; a 256-bit pack would
        // interleave its lanes.
        const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + x), packed);
    }
    return x;
}

// Here first is the index of the row's first pixel in the whole image, and it addresses the plane
// directly and the images times three.
MP_AVX2 int neonLight8(const NeonJob& job, int64_t first)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 gain = _mm256_set1_ps(job.gain), scale = _mm256_set1_ps(0.00003051851f);
    const __m256 neon[3] = {_mm256_set1_ps(job.neon.x), _mm256_set1_ps(job.neon.y), _mm256_set1_ps(job.neon.z)};
    int x = 0;
    for (; x + 8 <= job.width; x += 8) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(job.luminancePlane + first + x));
        // Sign extension matches the int16_t cast in glowOf, and gain comes before scale as it
        // does there, so both paths round alike.
        const __m256 glow = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(g)), gain), scale);
        const mp_avx2::Channels8 c = mp_avx2::loadPixels8(job.source + 3 * (first + x));
        const __m256i channel[3] = {c.r, c.g, c.b};
        __m256 out[3];
        // The raw 16-bit channel value is the table index, so the table needs an entry for each
        // value from 0 to 65535.
        for (int i = 0; i < 3; ++i)
            out[i] = mp_avx2::stdMin(one, _mm256_add_ps(_mm256_mul_ps(glow, neon[i]),
                                                        _mm256_i32gather_ps(MP_PowerLUT, channel[i], 4)));
        mp_avx2::storeFloatPixels8(job.destination + 3 * (first + x), out[0], out[1], out[2]);
    }
    return x;
}

}  // namespace

float MP_NeonLightGlowRadius(int width, int height, float size)
{
    // The longer side counts, so a picture and its rotated copy get the same radius. For 1920 x
    // 1080 and size 0.5: 1920 x 0.075 x 0.48 - 1 = 68.12. Small pictures end at the floor of 2.
    return std::max((float)std::max(width, height) * (size * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
}

void MP_NeonLightHueMatchWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    // The target gets the same offset as the pixels, so equal colours normalise to equal
    // directions and a black neon colour still has one.
    float3 t{job.neon.x + 0.001f, job.neon.y + 0.001f, job.neon.z + 0.001f};
    float3 target;
    MP_NormalizeVector3(&target, &t);
    const float k = MP_FLOAT_PIXEL_UNIT;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        // With a width of 1923 the helper does 1920 pixels and the loop below the last three;
        // without the vector path the loop does them all.
        const int x0 = vector ? hueMatch8(target, job.source + 3 * first, job.luminancePlane + first, job.width) : 0;
        for (int x = x0; x < job.width; ++x) {
            const uint16_t* c = job.source + 3 * (first + x);
            float3 p{(float)c[0] * k + 0.001f, (float)c[1] * k + 0.001f, (float)c[2] * k + 0.001f};
            float3 n;
            MP_NormalizeVector3(&n, &p);
            const float m = MP_MaxFloat(MP_MaxFloat(std::fabs(target.x - n.x), std::fabs(target.y - n.y)),
                                        std::fabs(target.z - n.z));
            // The floor at 0 has to come before the fourth power, which would make a negative
            // value positive: a difference of 1 would give -0.667 and then about 0.2 instead of 0.
            float a = MP_MaxFloat(0.0f, 1.0f - m - 0.4f) / 0.6f;
            a = a * a * a * a;
            job.luminancePlane[first + x] = (uint16_t)(int)(std::min(1.0f, a) * 32767.0f);
        }
    }
}

void MP_NeonLightWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    const float neon[3] = {job.neon.x, job.neon.y, job.neon.z};
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        const int x0 = vector ? neonLight8(job, first) : 0;
        for (int x = x0; x < job.width; ++x) {
            const float glow = glowOf(job, first + x);
            const uint16_t* c = job.source + 3 * (first + x);
            uint16_t* out = job.destination + 3 * (first + x);
            // Glow is added after darkening, so a pixel far from the neon hue can still light up
            // from its neighbours. The sum is capped before conversion: 1.25 x 0.8 + 0.3 becomes
            // 1.
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = MP_FloatToChannel(std::min(1.0f, glow * neon[ch] + MP_PowerLUT[c[ch]]));
        }
    }
}

void MP_NeonLightMaskedWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    // Turns a 0..1 channel back into a table index, 0.5 becoming 32767. A value outside 0..1 would
    // index outside the table.
    auto darkened = [](float c) { return MP_PowerLUT[(int)(c * 65535.0f)]; };
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + 3 * first, 3, job.destination + 3 * first, 3,
                     [&](int x, float3 o) {
                         const float glow = glowOf(job, first + x);
                         return float3{std::min(1.0f, glow * job.neon.x + darkened(o.x)),
                                       std::min(1.0f, glow * job.neon.y + darkened(o.y)),
                                       std::min(1.0f, glow * job.neon.z + darkened(o.z))};
                     });
    }
}

// The workers write three 16-bit channels per pixel, so destinationBytesPerPixel must be at least
// 6 for the result to fit in front of the plane. An empty image succeeds without touching either
// buffer.
int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][2], params->p[3][3],
                            params->p[3][4]}))
        return MP_KeepInput(width, height, source, destination);
    // The result first and the hue-match plane behind it: the result reaches
    // the destination only once the whole image is done, so a cancelled run
    // keeps the destination.
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    auto* scratch = (uint16_t*)MP_GetBuffer(imageBytes + MP_ImageBytes(width, height, 2));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // The offset is in bytes, hence the step through char*.
    auto* plane = (uint16_t*)((char*)scratch + imageBytes);
    NeonJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = plane;
    job.neon = float3{params->p[3][2], params->p[3][3], params->p[3][4]};
    job.gain = params->p[0][0] * 5.0f;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    job.table = MP_PowerLUT;
    // The exponent runs from 1 at setting 0 through 3.5 at 0.5 to 11 at 1.
    job.exponent = 10.0f * powf(params->p[2][0], 2.0f) + 1.0f;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    const int waves = MP_MainPassWaves(height, (float)(threads * 64));
    // This pass has to end before the blur, which reads rows written by other bands.
    MP_RunMainPass(MP_NeonLightHueMatchWorker, &job, params, height, waves, MP_OperatorBands(), MP_PROGRESS_NEVER);

    // The glow, two box passes of half the radius each. Without its working
    // plane the glow would be a sharp copy of the mask, so the call fails.
    const float R = MP_NeonLightGlowRadius(width, height, params->p[1][0]);
    auto* signedPlane = (short*)plane;
    int blurred;
    // The wrapping blur takes radius and pass count through a parameter block and gets the radius
    // with its fraction; the plain one gets it truncated, 68.12 as 68.
    if (MP_UI_GetPanoramaMode()) {
        auto blurParams = std::make_unique<MP_Params>();
        blurParams->p[0][0] = R;
        blurParams->p[1][0] = 2.0f;
        blurred = MP_MT_BoxBlurSigned16Wrap(width, height, signedPlane, signedPlane, 2, 2, blurParams.get());
    } else {
        blurred = MP_MT_BoxBlurSigned16((int)R, 2, width, height, signedPlane, signedPlane, 2, 2);
    }
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The job's destination is the scratch, so the source stays unchanged while workers read it,
    // even if it is also the caller's destination.
    MP_RunMainPass(job.masked ? MP_NeonLightMaskedWorker : MP_NeonLightWorker, &job, params, height, waves,
                   MP_OperatorBands(), 8);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
