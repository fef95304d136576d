#include "engine/operators/painting/fabric_relief.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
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

// The clamp rule of the bilinear sampler on one axis for eight positions:
// the two indices and the 14-bit weight.
MP_AVX2 inline __m256i fabricClampAxis8(__m256 v, int size, __m256i* i0, __m256i* i1)
{
    const __m256 far = _mm256_set1_ps(16777216.0f);
    v = _mm256_max_ps(_mm256_min_ps(v, far), _mm256_sub_ps(_mm256_setzero_ps(), far));
    const __m256i i = _mm256_cvttps_epi32(v);
    const __m256i last = _mm256_set1_epi32(size - 1);
    *i0 = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), last);
    *i1 = _mm256_min_epi32(_mm256_add_epi32(*i0, _mm256_set1_epi32(1)), last);
    return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(i)), _mm256_set1_ps(16384.0f)));
}

// One channel of the 16-bit bilinear blend from its four corners (s01 the
// lower row of the left column), vertical step first, as a float; 0 where
// `finite` is clear.
MP_AVX2 inline __m256 fabricBlend8(__m256i s00, __m256i s01, __m256i s10, __m256i s11, __m256i wx, __m256i wy,
                                   __m256i finite)
{
    const __m256i one14 = _mm256_set1_epi32(16384);
    const __m256i wy1 = _mm256_sub_epi32(one14, wy), wx1 = _mm256_sub_epi32(one14, wx);
    const __m256i l = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(s00, wy1), _mm256_mullo_epi32(s01, wy)), 14);
    const __m256i r = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(s10, wy1), _mm256_mullo_epi32(s11, wy)), 14);
    const __m256i v = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(l, wx1), _mm256_mullo_epi32(r, wx)), 14);
    return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(v, finite)), _mm256_set1_ps(mp_sampler_detail::kInv65535));
}

// The AVX2 form of the direct step: eight pixels of fabricEffect at a time,
// the same operations in the same order. `greens` holds the row's texture
// green blended between its two texel rows, one entry a texel column (the
// vertical step of the 8-bit sampler), and 0 at entry textureWidth.
MP_AVX2 void fabricSpan8(const MP_ReliefJob& job, const int32_t* greens, int x, int y, uint16_t* out)
{
    const __m256i one14 = _mm256_set1_epi32(16384);
    const __m256 inv = _mm256_set1_ps(mp_sampler_detail::kInv65535);
    // The texture value t and the shift e.
    const __m256i wx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.columnWeight + x));
    const __m256i left = _mm256_i32gather_epi32(greens, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.columnTexel0 + x)), 4);
    const __m256i right = _mm256_i32gather_epi32(greens, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.columnTexel1 + x)), 4);
    const __m256i green = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(left, _mm256_sub_epi32(one14, wx)), _mm256_mullo_epi32(right, wx)), 14);
    const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(green), inv);
    const __m256 e = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), t), _mm256_set1_ps(1.0f)),
                                   _mm256_set1_ps(job.depth));
    const __m256 px = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))), e);
    const __m256 py = _mm256_add_ps(_mm256_set1_ps((float)y), e);
    // A position that is not finite reads black.
    const __m256 infinity = _mm256_set1_ps(INFINITY);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256i finite = _mm256_castps_si256(_mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(px, absMask), infinity, _CMP_LT_OQ),
                                                             _mm256_cmp_ps(_mm256_and_ps(py, absMask), infinity, _CMP_LT_OQ)));
    __m256i x0, x1, y0, y1;
    const __m256i fx = fabricClampAxis8(px, job.width, &x0, &x1);
    const __m256i fy = fabricClampAxis8(py, job.height, &y0, &y1);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i stride = _mm256_set1_epi32(job.width * 3);
    x0 = _mm256_mullo_epi32(x0, three);
    x1 = _mm256_mullo_epi32(x1, three);
    y0 = _mm256_mullo_epi32(y0, stride);
    y1 = _mm256_mullo_epi32(y1, stride);
    const __m256i corner[4] = {_mm256_add_epi32(y0, x0), _mm256_add_epi32(y1, x0), _mm256_add_epi32(y0, x1),
                               _mm256_add_epi32(y1, x1)};
    // Red and green of each corner from one 32-bit read, blue from the next.
    const int* source = reinterpret_cast<const int*>(job.source);
    __m256i rg[4], gb[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        rg[k] = _mm256_i32gather_epi32(source, corner[k], 2);
        gb[k] = _mm256_i32gather_epi32(source, _mm256_add_epi32(corner[k], _mm256_set1_epi32(1)), 2);
    }
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256 red = fabricBlend8(_mm256_and_si256(rg[0], low), _mm256_and_si256(rg[1], low),
                                    _mm256_and_si256(rg[2], low), _mm256_and_si256(rg[3], low), fx, fy, finite);
    const __m256 grn = fabricBlend8(_mm256_srli_epi32(rg[0], 16), _mm256_srli_epi32(rg[1], 16),
                                    _mm256_srli_epi32(rg[2], 16), _mm256_srli_epi32(rg[3], 16), fx, fy, finite);
    const __m256 blu = fabricBlend8(_mm256_srli_epi32(gb[0], 16), _mm256_srli_epi32(gb[1], 16),
                                    _mm256_srli_epi32(gb[2], 16), _mm256_srli_epi32(gb[3], 16), fx, fy, finite);
    const __m256 strength = _mm256_set1_ps(job.strength);
    const __m256 k = _mm256_add_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), strength),
                                   _mm256_mul_ps(_mm256_mul_ps(t, _mm256_set1_ps(job.shade)), strength));
    mp_avx2::storeFloatPixels8(out + 3 * x, _mm256_mul_ps(red, k), _mm256_mul_ps(grn, k), _mm256_mul_ps(blu, k));
}

// The direct step over the task's rows, eight pixels at a time, for a
// picture at least eight pixels wide.
void fabricDirectRows(const TaskFuncParams& task, const MP_ReliefJob& job)
{
    std::vector<int32_t> greens((size_t)job.textureWidth + 1, 0);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const MP_ReliefAxis& cy = job.rows[y];
        for (int c = 0; c < job.textureWidth; ++c)
            greens[c] = cy.black ? 0
                                 : ((int)job.texture[cy.i0 + 3 * (size_t)c + 1] * (16384 - cy.weight) +
                                    (int)job.texture[cy.i1 + 3 * (size_t)c + 1] * cy.weight) >> 6;
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        // The last span overlaps the one before where the width is not a
        // multiple of eight; it writes the same values again.
        for (int x = 0; x < job.width; x += 8)
            fabricSpan8(job, greens.data(), x + 8 <= job.width ? x : job.width - 8, y, out);
    }
}

int runFabric(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, int first,
              MP_ReliefCopy copy)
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
    MP_RunReliefRows(&job, params, MP_TextureReliefWorker, MP_TextureReliefBlendWorker);
    MP_FinishReliefRun(&job, destination, copy);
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
    return runFabric(width, height, source, destination, params, 4, MP_ReliefCopy::Image);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 11, MP_ReliefCopy::Block);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 46, MP_ReliefCopy::Block);
}
