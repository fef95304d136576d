/*
 * Adds up to three RGB rows column by column and splits the sums into one plane per channel. The
 * AVX2 part handles whole groups of eight pixels and returns the first column it left; the scalar
 * loop carries on from there, or does the whole row when the vector path is off or the row count
 * is outside 1 to 3.
 */
#include "engine/operators/frame/column_sums.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"

namespace {

MP_AVX2 inline __m256i load(const uint16_t* at)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

// The rows are added as they lie (eight interleaved values a register, in
// 32 bits), then the sums are sorted into their channels: two blends gather a
// channel's eight values out of the three registers, a permute orders them.
template <int rowCount>
MP_AVX2 int columnSums8(const uint16_t* const* rowList, int width, int32_t* const planes[3])
{
    const uint16_t* rows[rowCount];
    for (int j = 0; j < rowCount; ++j)
        rows[j] = rowList[j];
    const __m256i order[3] = {_mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5), _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6),
                              _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7)};
    int x = 0;
    // Eight pixels are 24 values, exactly three loads of eight, so the last load ends at or before
    // value 3 * width and never reads past the row.
    for (; x + 8 <= width; x += 8) {
        __m256i block[3];
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            block[k] = load(rows[0] + 3 * (int64_t)x + 8 * k);
#pragma GCC unroll 3
            for (int j = 1; j < rowCount; ++j)
                block[k] = _mm256_add_epi32(block[k], load(rows[j] + 3 * (int64_t)x + 8 * k));
        }
        // Red lies at values 0, 3, 6 of the first register, 1, 4, 7 of the second (mask 0x92) and
        // 2, 5 of the third (mask 0x24). The blended lanes hold pixels 0 3 6 1 4 7 2 5, and the
        // permute puts them back in order.
        const __m256i r = _mm256_blend_epi32(_mm256_blend_epi32(block[0], block[1], 0x92), block[2], 0x24);
        const __m256i g = _mm256_blend_epi32(_mm256_blend_epi32(block[0], block[1], 0x24), block[2], 0x49);
        const __m256i b = _mm256_blend_epi32(_mm256_blend_epi32(block[0], block[1], 0x49), block[2], 0x92);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[0] + x), _mm256_permutevar8x32_epi32(r, order[0]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[1] + x), _mm256_permutevar8x32_epi32(g, order[1]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[2] + x), _mm256_permutevar8x32_epi32(b, order[2]));
    }
    return x;
}

}  // namespace

void MP_ColumnSums(const uint16_t* const* rows, int rowCount, int width, int32_t* const planes[3])
{
    int x = 0;
    if (MP_OperatorVectorPath() && rowCount >= 1 && rowCount <= 3)
        x = rowCount == 3 ? columnSums8<3>(rows, width, planes)
                          : (rowCount == 2 ? columnSums8<2>(rows, width, planes) : columnSums8<1>(rows, width, planes));
    // Finishes the remainder: for a width of 21 the vector part covers columns 0 to 15 and this
    // loop 16 to 20. Three rows sum to at most 196605, well inside 32 bits.
    for (; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            int32_t v = 0;
            for (int j = 0; j < rowCount; ++j)
                v += rows[j][3 * (int64_t)x + c];
            planes[c][x] = v;
        }
}
