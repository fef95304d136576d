/*
 * Resamples red, green and blue at slightly different radial scales around a chosen centre, so
 * that colour fringes growing with the distance from it can be added or cancelled. The driver
 * derives one factor per channel and a common zoom, stores them in the job and runs the rows into
 * a separate buffer. A row computes its source positions either one pixel or eight pixels at a
 * time, by the same formula. The finished buffer is copied over the destination last.
 */
#include "engine/operators/blur/chromatic_zoom.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Filled once by the driver and only read by the rows; the centre and the diagonal are in pixels.
struct ChromaticZoomJob : MP_OperatorJob {
    float cx = 0.0f, cy = 0.0f;
    float invZoom = 1.0f;
    float diagonal = 1.0f;
    float kRed = 0.0f, kGreen = 0.0f, kBlue = 0.0f;
};

// Factor of one channel strength: -0.025 .. 0.025, 0 at the neutral 0.5.
float channelFactor(float p)
{
    const float t = p - 0.5f;
    // Squaring gives fine control near neutral and the sign restores the direction: p = 0.75 gives
    // 0.00625, p = 0.25 gives -0.00625 and p = 1 gives 0.025.
    return MP_SignFloat(t) * t * t * 2.0f * 0.05f;
}

struct ChromaticZoomRow {
    static constexpr int kReach = 0;
    const ChromaticZoomJob& job;
    float dy;

    float3 operator()(int x, float3) const
    {
        const ChromaticZoomJob& j = job;
        const float dx = (float)x - j.cx;
        // Divided by the full diagonal, so with the centre in the middle of the picture r is about
        // 0.5 at the corners.
        const float r = std::sqrt(dx * dx + dy * dy) / j.diagonal;
        const float fw = (float)j.width, fh = (float)j.height;
        // Maps the output pixel to where one channel is read; a positive k reads farther from the
        // centre. The return value is false outside the image, and for NaN, since every comparison
        // then fails.
        auto position = [&](float k, float* sx, float* sy) {
            const float s = r * k + 1.0f;
            *sx = s * dx * j.invZoom + j.cx;
            *sy = s * dy * j.invZoom + j.cy;
            return *sx >= 0.0f && *sx < fw && *sy >= 0.0f && *sy < fh;
        };
        float sx, sy;
        // Each channel is tested on its own and stays 0 when its position lies outside, so at a
        // border one channel may be missing while the others are present.
        float3 out{0.0f, 0.0f, 0.0f};
        if (position(j.kGreen, &sx, &sy))
            out.y = MP_getPixelBilinearG(sx, sy, j.width, j.height, j.source);
        if (position(j.kBlue, &sx, &sy))
            out.z = MP_getPixelBilinearB(sx, sy, j.width, j.height, j.source);
        if (position(j.kRed, &sx, &sy))
            out.x = MP_getPixelBilinearR(sx, sy, j.width, j.height, j.source);
        return out;
    }
};

// The same positions eight pixels at a time, each channel through the
// eight-lane form of the sampler.
struct ChromaticZoomRow8 : ChromaticZoomRow {
    // Keep the arithmetic in step with the scalar operator, which this type inherits; otherwise
    // the two forms would place samples differently.
    MP_AVX2 void effect8(int x, const uint16_t*, __m256 out[3]) const
    {
        const ChromaticZoomJob& j = job;
        const __m256 column = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        const __m256 cx = _mm256_set1_ps(j.cx), cy = _mm256_set1_ps(j.cy);
        const __m256 invZoom = _mm256_set1_ps(j.invZoom);
        const __m256 dx = _mm256_sub_ps(column, cx), dy8 = _mm256_set1_ps(dy);
        const __m256 r = _mm256_div_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_set1_ps(dy * dy))),
                                       _mm256_set1_ps(j.diagonal));
        const __m256 zero = _mm256_setzero_ps();
        const __m256 fw = _mm256_set1_ps((float)j.width), fh = _mm256_set1_ps((float)j.height);
        // Red, green, blue: the index also selects the sampled channel and the output slot.
        const float factors[3] = {j.kRed, j.kGreen, j.kBlue};
        for (int c = 0; c < 3; ++c) {
            const __m256 s = _mm256_add_ps(_mm256_mul_ps(r, _mm256_set1_ps(factors[c])), _mm256_set1_ps(1.0f));
            const __m256 sx = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(s, dx), invZoom), cx);
            const __m256 sy = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(s, dy8), invZoom), cy);
            const __m256 inside =
                _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, fw, _CMP_LT_OQ)),
                              _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, fh, _CMP_LT_OQ)));
            // With all eight positions outside there is nothing to sample.
            if (_mm256_movemask_ps(inside) == 0) {
                out[c] = zero;
                continue;
            }
            const __m256i value = mp_sampler_avx2::bilinearChannel8(sx, sy, j.width, j.height, j.source, c);
            // Lanes outside hold an all-zero mask, so the AND turns their sample into 0, as in the
            // scalar form.
            out[c] = _mm256_and_ps(
                _mm256_mul_ps(_mm256_cvtepi32_ps(value), _mm256_set1_ps(mp_sampler_detail::kInv65535)), inside);
        }
    }
};

template <class Row>
struct ChromaticZoomRows {
    const ChromaticZoomJob& job;
    Row at(int y) const
    {
        // The vertical distance is fixed for the row. The eight-lane type adds no fields, so it is
        // built from this scalar row alone.
        const ChromaticZoomRow row{job, (float)y - job.cy};
        if constexpr (std::is_same_v<Row, ChromaticZoomRow>)
            return row;
        else
            return Row{row};
    }
};

// Picks the row form by image size: a square picture takes the eight-lane path up to 26754 pixels
// a side and the scalar one beyond.
void chromaticZoomWorker(TaskFuncParams task)
{
    const ChromaticZoomJob& job = MP_JobOf<ChromaticZoomJob>(task);
    // The eight-lane sampler addresses values with 32-bit offsets.
    if ((int64_t)job.width * job.height * 3 < 2147483647 - 2)
        MP_RunRows(task, ChromaticZoomRows<ChromaticZoomRow8>{job});
    else
        MP_RunRows(task, ChromaticZoomRows<ChromaticZoomRow>{job});
}

}  // namespace

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float green = params->p[0][0], blue = params->p[1][0], red = params->p[2][0];
    // A NaN or infinite setting would spread into every position, so the picture is then passed
    // through unchanged.
    if (!MP_SettingsFinite({green, blue, red, params->p[4][0], params->p[4][1]}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    // Samples come from other places than the pixel being written, so working in place would read
    // results already stored.
    uint16_t* result = (uint16_t*)MP_GetBuffer(bytes);
    if (!result)
        return MP_OUTOFMEMORY;

    ChromaticZoomJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.kGreen = channelFactor(green);
    job.kBlue = channelFactor(blue);
    job.kRed = channelFactor(red);
    // Only strengths above neutral enlarge a channel; the common zoom pulls
    // every sample back so that the image stays filled.
    float q = 0.0f;
    // The strongest setting decides for all channels; a shared zoom keeps their relative scales as
    // set. A p of 0.75 gives q = 0.25.
    for (const float p : {green, blue, red})
        if (p > 0.5f)
            q = std::max(q, ((p - 0.5f) * 2.0f) * ((p - 0.5f) * 2.0f));
    // With the centre in the middle, p = 1 scales a corner by 1.0125, and 1.0125 / 1.015 is about
    // 0.9975, still inside. An off-centre setting has larger r and can exceed this margin.
    job.invZoom = 1.0f / (1.0f + 0.015f * q);
    job.cx = (float)width * params->p[4][0];
    job.cy = (float)height * params->p[4][1];
    job.diagonal = std::sqrt((float)width * (float)width + (float)height * (float)height);
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunEffectRounds(chromaticZoomWorker, &job, params);
    MP_CopyScratchToDestination(result, destination, bytes);
    return MP_SUCCESS;
}
