#include "engine/operators/frame/column_sums.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"

namespace {

MP_AVX2 int columnSums8(const uint16_t* const* rows, int rowCount, int width, int32_t* const planes[3])
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        mp_avx2::Channels8 sum = mp_avx2::loadPixels8(rows[0] + 3 * (int64_t)x);
        for (int j = 1; j < rowCount; ++j) {
            const mp_avx2::Channels8 p = mp_avx2::loadPixels8(rows[j] + 3 * (int64_t)x);
            sum.r = _mm256_add_epi32(sum.r, p.r);
            sum.g = _mm256_add_epi32(sum.g, p.g);
            sum.b = _mm256_add_epi32(sum.b, p.b);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[0] + x), sum.r);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[1] + x), sum.g);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[2] + x), sum.b);
    }
    return x;
}

}  // namespace

void MP_ColumnSums(const uint16_t* const* rows, int rowCount, int width, int32_t* const planes[3])
{
    int x = MP_OperatorVectorPath() ? columnSums8(rows, rowCount, width, planes) : 0;
    for (; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            int32_t v = 0;
            for (int j = 0; j < rowCount; ++j)
                v += rows[j][3 * (int64_t)x + c];
            planes[c][x] = v;
        }
}
