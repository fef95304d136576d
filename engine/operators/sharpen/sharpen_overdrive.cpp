/*
 * Sharpens a frame by pushing each channel away from the mean that a patch-similarity search finds
 * for it. The driver fills a specification and hands it to the shared patch driver, which is given
 * the workers to use. A worker receives the means for runs of pixels or for single pixels, derives
 * a gain from local contrast and the mix curve, and either stores 16-bit results or returns a
 * float colour for masking. Pixel values and channel sums come from float planes of the job, so
 * the callbacks do not read the destination they write.
 */
#include "engine/operators/sharpen/sharpen_overdrive.h"

#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

#include <algorithm>

namespace {

// Index of the gain table: the mean squared difference of the channel sums
// of the 8 neighbours (edges repeated) to the pixel's, a third each.
inline int detailIndex(const MP_PatchJob& job, const float* sums, int x, int y)
{
    // Plane 3 holds the sum of the three channels, hence the factor of a third in each difference.
    const float own = sums[(int64_t)y * job.width + x];
    float sum = 0.0f;
    auto add = [&](float v) {
        const float d = (v - own) * 0.33333f;
        sum = sum + d * d;
    };
    if (x > 0 && x < job.width - 1 && y > 0 && y < job.height - 1) {
        // Inside the frame no neighbour is repeated: the same sum in the
        // same order, without the edge addressing.
        const float* p = sums + (int64_t)y * job.width + x;
        const float* above = p - job.width;
        const float* below = p + job.width;
        add(above[-1]), add(above[0]), add(above[1]);
        add(p[-1]), add(p[1]);
        add(below[-1]), add(below[0]), add(below[1]);
    } else {
        // Visits the neighbours in the same row by row order as the branch above. Float sums
        // depend on their order, so another order could change the index.
        for (int j = -1; j <= 1; ++j) {
            const float* row = sums + (int64_t)MP_NeighbourRow(y + j, job.height) * job.width;
            for (int i = -1; i <= 1; ++i)
                if (i != 0 || j != 0)
                    add(row[MP_ClampIndex(x + i, job.width)]);
        }
    }
    const float D = 0.125f * sum;
    // If all eight sums lie 0.3 above the pixel's, each squared third is about 0.01, D is about
    // 0.01 and the index is 2621 before the mask. The mask keeps the lookup inside the table and
    // relies on a table size that is a power of two.
    return MP_TruncToInt(D * 262143.0f) & (MP_DETAIL_GAIN_TABLE_SIZE - 1);
}

inline uint16_t overdriven(float g, float s, float m, float c)
{
    // This equals 65535 x c + g x s x (c - m), with c and m in 0..1 and g in 0..65535. For c =
    // 0.5, m = 0.4, s = 1 and g = 65535 it gives about 39321; g = 0 gives back the input in 16-bit
    // units.
    const float out = g * ((c - m) * s + c) + (65535.0f - g) * c;
    return (uint16_t)(int)std::clamp(out, 0.0f, 65535.0f);
}

// MP_TruncToInt(v) & mask lane by lane.
MP_AVX2 inline __m256i truncToIntMasked(__m256 v, int mask)
{
    // A gather does no bounds check, so the mask is what keeps each lane inside its table.
    return _mm256_and_si256(mp_avx2::truncToInt(v), _mm256_set1_epi32(mask));
}

MP_AVX2 inline __m256 addSquaredThird(__m256 sum, const float* neighbour, __m256 own)
{
    const __m256 d = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(neighbour), own), _mm256_set1_ps(0.33333f));
    return _mm256_add_ps(sum, _mm256_mul_ps(d, d));
}

// Pixels x .. x + 7 of row y, none on the frame's edge, their means at mr:
// lane by lane the operations, and their order, of the scalar step.
MP_AVX2 void overdriveEight(const MP_PatchJob& job, const MP_Params* params, int x, int y, const float* mr)
{
    // The means lie in three blocks of this many floats, one for each channel, and mr points at
    // the first pixel of the eight in the red block.
    constexpr int plane = MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN;
    const int64_t at = (int64_t)y * job.width + x;
    __m256 c[3], m[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = _mm256_loadu_ps(MP_PatchPlane(job, k) + at);
        m[k] = _mm256_loadu_ps(mr + k * plane);
    }
    const __m256 Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(params->lumr), c[0]),
                                                 _mm256_mul_ps(_mm256_set1_ps(params->lumg), c[1])),
                                   _mm256_mul_ps(_mm256_set1_ps(params->lumb), c[2]));
    const __m256 f =
        _mm256_i32gather_ps(MP_CurveLUT, truncToIntMasked(_mm256_mul_ps(Y, _mm256_set1_ps(65535.0f)), 0xFFFF), 4);

    // The loads around p reach from x - 1 to x + 8 and one row up and down, so the caller must
    // keep x at 1 or more, x + 8 below the width and y off the first and last row.
    const float* p = MP_PatchPlane(job, 3) + at;
    const float* above = p - job.width;
    const float* below = p + job.width;
    const __m256 own = _mm256_loadu_ps(p);
    __m256 sum = _mm256_setzero_ps();
    sum = addSquaredThird(sum, above - 1, own);
    sum = addSquaredThird(sum, above, own);
    sum = addSquaredThird(sum, above + 1, own);
    sum = addSquaredThird(sum, p - 1, own);
    sum = addSquaredThird(sum, p + 1, own);
    sum = addSquaredThird(sum, below - 1, own);
    sum = addSquaredThird(sum, below, own);
    sum = addSquaredThird(sum, below + 1, own);
    const __m256 D = _mm256_mul_ps(_mm256_set1_ps(0.125f), sum);
    const __m256i index = truncToIntMasked(_mm256_mul_ps(D, _mm256_set1_ps(262143.0f)), MP_DETAIL_GAIN_TABLE_SIZE - 1);
    // The curve factor enters the gain here, and rest is taken from 65535, so table gain and curve
    // together decide how much of the pushed colour is used.
    const __m256 gain = _mm256_mul_ps(_mm256_i32gather_ps(job.detailGain, index, 4), f);

    const __m256 s = _mm256_set1_ps(job.strength);
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(65535.0f), gain);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 top = _mm256_set1_ps(65535.0f);
    __m256i out[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 o = _mm256_add_ps(_mm256_mul_ps(gain, _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(c[k], m[k]), s), c[k])),
                                       _mm256_mul_ps(rest, c[k]));
        // std::clamp(o, 0, 65535) is std::min(std::max(o, 0), 65535), NaN included.
        out[k] = _mm256_cvttps_epi32(mp_avx2::stdMin(mp_avx2::stdMax(o, zero), top));
    }
    mp_avx2::storePixels8(job.destination + at * 3, out[0], out[1], out[2]);
}

void overdrivePlainRows(const TaskFuncParams& task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    const float* sums = MP_PatchPlane(job, 3);
    const float s = job.strength;
    const float* R = MP_PatchPlane(job, 0);
    const float* G = MP_PatchPlane(job, 1);
    const float* B = MP_PatchPlane(job, 2);
    constexpr int plane = MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN;
    const bool vector = MP_PatchVectorSearchOn();
    MP_ForPatchBlockRows(job, task.rowBegin, task.rowEnd, search, [&](int y, int x0, int x1, const float* mr) {
        const int64_t row = (int64_t)y * job.width;
        // The reference form for one pixel. Its means are indexed from the start of the run x0,
        // while the colour planes are indexed by frame position.
        auto pixel = [&](int x) {
            const int i = x - x0;
            const float c[3] = {R[row + x], G[row + x], B[row + x]};
            const float m[3] = {mr[i], mr[plane + i], mr[2 * plane + i]};
            const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
            const float gain = job.detailGain[detailIndex(job, sums, x, y)] * f;
            uint16_t* d = job.destination + (row + x) * 3;
            for (int k = 0; k < 3; ++k)
                d[k] = overdriven(gain, s, m[k], c[k]);
        };
        int x = x0;
        // Eight at a time where every neighbour lies inside the frame.
        if (vector && y > 0 && y < job.height - 1) {
            for (; x < 1; ++x)
                pixel(x);
            // Stops one column short of the right edge, because the last lane still needs a
            // neighbour. With a width of 20 and a run from 0 to 20, pixel 0 is scalar, 1 to 16 go
            // in two groups and 17 to 19 fall to the loop below.
            for (const int end = std::min(x1, job.width - 1); x + 8 <= end; x += 8)
                overdriveEight(job, params, x, y, mr + (x - x0));
        }
        for (; x < x1; ++x)
            pixel(x);
    });
}

}  // namespace

// Shares its body with the worker for any radius; the search object built from the job carries the
// patch settings.
void MP_SharpenOverdriveWorkerR1(TaskFuncParams task)
{
    overdrivePlainRows(task);
}

void MP_SharpenOverdriveWorker(TaskFuncParams task)
{
    overdrivePlainRows(task);
}

void MP_SharpenOverdriveMaskedWorker(TaskFuncParams task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    const float* sums = MP_PatchPlane(job, 3);
    const float s = job.strength;
    MP_MaskedPatchRows(job, task.rowBegin, task.rowEnd, search, [&](int x, int y, const float* c, const float* m) {
        const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
        // The gain is brought to float units here and the curve factor is kept apart, unlike in
        // the plain rows, since the result is a float colour and not a 16-bit one.
        const float gain = job.detailGain[detailIndex(job, sums, x, y)] * MP_FLOAT_PIXEL_UNIT;
        // The strength enters as in the plain result: c + gain x f x s x (c - m).
        float e[3];
        // With c = 0.5, m = 0.4, s = 1, f = 0.5 and gain = 1 this gives 0.5 x 0.6 + 0.5 x 0.5 =
        // 0.55. The value is not clamped here and can leave 0..1.
        for (int k = 0; k < 3; ++k)
            e[k] = gain * (f * ((c[k] - m[k]) * s + c[k]) + (1.0f - f) * c[k]) + (1.0f - gain) * c[k];
        return float3{e[0], e[1], e[2]};
    });
}

int MP_SR_SharpenOverdrive(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const int step = MP_PatchQualityStep(params->p[1][0]);
    MP_PatchDriverSpec spec;
    spec.K = 1;
    spec.L = step + 1;
    spec.h = MP_PatchFilterWidth(1.0f, params->previewscalingfactor);
    spec.strength = params->p[0][0];
    // Three colour planes and the channel sums that detailIndex reads; with fewer, the lookups in
    // plane 3 would have no data.
    spec.planes = 4;
    // Multiplied as doubles so that a very large frame cannot overflow an int.
    const double pixels = (double)width * (double)height;
    const int factor = pixels >= 8000000.0 ? 5 : pixels >= 4000000.0 ? 4 : pixels >= 2000000.0 ? 3
                     : pixels >= 1000000.0 ? 2 : 1;
    spec.waves = 1;
    // Larger frames are cut into more and therefore smaller bands: 3000 x 2000 is 6 million
    // pixels, so the factor is 4.
    spec.bands = MP_OperatorBands() * factor;
    spec.cadence = MP_PROGRESS_NEVER;
    spec.plain = spec.K == 1 ? MP_SharpenOverdriveWorkerR1 : MP_SharpenOverdriveWorker;
    spec.masked = MP_SharpenOverdriveMaskedWorker;
    spec.detailGain = MP_DetailGainTable;
    return MP_RunPatchDriver(width, height, source, destination, params, spec);
}
