#include "engine/operators/painting/fabric_relief.h"

#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/operators/painting/texel_rows_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

float3 fabricEffect(const MP_ReliefJob& job, int x, int y)
{
    return MP_ReliefStep(job, x, y, MP_ReliefTextureGreen8(job, x, y));
}

// The AVX2 form of the direct step: eight pixels of fabricEffect at a time,
// the same operations in the same order, over values read from the job once
// a row (as far as the compiler knows, the streaming stores of the row
// loop may change the job, so it would read them again for every eight
// pixels). `greens` holds the row's texture green blended between its two
// texel rows, one entry a texel column (the vertical step of the 8-bit
// sampler), and 0 at entry textureWidth.
struct FabricSpan {
    const int32_t* columnTexel0;
    const int32_t* columnTexel1;
    const int32_t* columnWeight;
    const int32_t* greens;
    const uint16_t* source;
    int width, height, y;
    float depth, strength, shade;

    // `Finite`: the depth is finite, so every sample position is, and the
    // sampler need not test them.
    template <bool Finite>
    MP_AVX2 inline __attribute__((always_inline)) void effect8(int x, __m256 out[3]) const
    {
        const __m256i one14 = _mm256_set1_epi32(16384);
        const __m256 inv = _mm256_set1_ps(mp_sampler_detail::kInv65535);
        // The texture value t and the shift e.
        const __m256i wx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columnWeight + x));
        const __m256i left =
            _mm256_i32gather_epi32(greens, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columnTexel0 + x)), 4);
        const __m256i right =
            _mm256_i32gather_epi32(greens, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columnTexel1 + x)), 4);
        const __m256i green = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(left, _mm256_sub_epi32(one14, wx)), _mm256_mullo_epi32(right, wx)), 14);
        const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(green), inv);
        const __m256 e = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), t), _mm256_set1_ps(1.0f)),
                                       _mm256_set1_ps(depth));
        const __m256 px = _mm256_sub_ps(
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))), e);
        const __m256 py = _mm256_add_ps(_mm256_set1_ps((float)y), e);
        // The shifted sample; a position that is not finite reads black.
        __m256i sample[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        if constexpr (Finite)
            mp_sampler_avx2::addFiniteBilinear8(px, py, width, height, source, _mm256_set1_epi32(-1), sample[0],
                                                sample[1], sample[2]);
        else
            mp_sampler_avx2::addBilinear8(px, py, width, height, source, _mm256_set1_epi32(-1), sample[0],
                                          sample[1], sample[2]);
        const __m256 k = _mm256_add_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_set1_ps(strength)),
                                       _mm256_mul_ps(_mm256_mul_ps(t, _mm256_set1_ps(shade)), _mm256_set1_ps(strength)));
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            out[c] = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sample[c]), inv), k);
    }
};

// Pixels x .. x + 7 stored in place.
template <bool Finite>
MP_AVX2 inline void fabricStore8(const FabricSpan& span, int x, uint16_t* out)
{
    __m256 v[3];
    span.effect8<Finite>(x, v);
    mp_avx2::storeFloatPixels8(out + 3 * x, v[0], v[1], v[2]);
}

// One row of the direct step. Where the row starts on 16 bytes, its whole
// sixteens bypass the cache: the scratch plane is read only by the final
// copy, and its lines need not be read before they are written.
template <bool Finite>
MP_AVX2 __attribute__((flatten)) void fabricRow(const FabricSpan& row, uint16_t* out)
{
    // A copy of its own, which the compiler sees the stores cannot change.
    const FabricSpan span = row;
    int x = 0;
    if ((reinterpret_cast<uintptr_t>(out) & 15) == 0) {
        for (; x + 16 <= span.width; x += 16) {
            __m256 first[3], second[3];
            span.effect8<Finite>(x, first);
            span.effect8<Finite>(x + 8, second);
            MP_StreamFloatPixels16(out + 3 * x, first, second);
        }
    }
    // The last span overlaps the one before where the width is not a
    // multiple of eight; it writes the same values again.
    for (; x < span.width; x += 8)
        fabricStore8<Finite>(span, x + 8 <= span.width ? x : span.width - 8, out);
}

// The row's texture green blended between its two texel rows, one entry a
// texel column (0 for a black row), eight columns at a time where ten
// texels follow.
MP_AVX2 void fabricGreenRow(const MP_ReliefJob& job, const MP_ReliefAxis& cy, int32_t* greens)
{
    int c = 0;
    if (!cy.black) {
        for (; c + 10 <= job.textureWidth; c += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(greens + c),
                                MP_BlendTexelRows8(job.texture + cy.i0 + 3 * (size_t)c,
                                                   job.texture + cy.i1 + 3 * (size_t)c, 1, cy.weight, 0, 6));
    }
    for (; c < job.textureWidth; ++c)
        greens[c] = cy.black ? 0
                             : ((int)job.texture[cy.i0 + 3 * (size_t)c + 1] * (16384 - cy.weight) +
                                (int)job.texture[cy.i1 + 3 * (size_t)c + 1] * cy.weight) >> 6;
}

// The direct step over the task's rows, eight pixels at a time, for a
// picture at least eight pixels wide.
void fabricDirectRows(const TaskFuncParams& task, const MP_ReliefJob& job)
{
    std::vector<int32_t> greens((size_t)job.textureWidth + 1, 0);
    const bool finite = std::isfinite(job.depth);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        fabricGreenRow(job, job.rows[y], greens.data());
        const FabricSpan span{job.columnTexel0, job.columnTexel1, job.columnWeight, greens.data(), job.source,
                              job.width,        job.height,       y,                job.depth,     job.strength,
                              job.shade};
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        if (finite)
            fabricRow<true>(span, out);
        else
            fabricRow<false>(span, out);
    }
    _mm_sfence();
}

int runFabric(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, int first)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_ReliefJob job;
    job.width = width;
    job.height = height;
    const bool texture = MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 7, first));
    if (!texture || MP_PrepareReliefRun(&job, width, height, source, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_CentreReliefTexture(&job, MP_PaintingUnit(params->p[1][0]) * 5.0f + 1.0f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.strength = MP_PaintingUnit(params->p[2][0]);
    job.depth = MP_PaintingUnit(params->p[3][0]) * 20.0f * params->previewscalingfactor;
    job.shade = 1.8f;
    // The vector spans address the picture with 32-bit element offsets and
    // need eight columns; without their tables the rows take the reference
    // form.
    if (!job.masked && MP_OperatorVectorPath() && width >= 8 && (int64_t)width * height * 3 < INT32_MAX)
        MP_ReliefColumnTexels(&job);
    MP_RunRoundsFine(job.masked ? MP_TextureReliefBlendWorker : MP_TextureReliefWorker, &job, params, height,
                     MP_PROGRESS_EVERY_4TH_ROUND);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}

}  // namespace

void MP_TextureReliefWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    if (job.columnTexel0 && MP_OperatorVectorPath()) {
        fabricDirectRows(task, job);
        return;
    }
    MP_ReliefDirectRows(task, [&](int x, int y) { return fabricEffect(job, x, y); });
}

void MP_TextureReliefBlendWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return fabricEffect(job, x, y); });
}

int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 4);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 11);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 46);
}
