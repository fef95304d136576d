// The single-best class walk of family 0 eight patches at a time (AVX2):
// the keys packed one byte a level (the packing ends in eight spare
// entries), the four cost terms gathered from the cost table or, for the
// table of squares, computed. Every lane that beats the best cost is then taken in table
// order exactly as the scalar walk takes it, so both find the same patch.

#include "engine/superresolution/sr_search_frame.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_SR_HAVE_AVX2_WALK 1
#endif

namespace MP_SR_search {

#if defined(MP_SR_HAVE_AVX2_WALK)

bool vectorWalkAvailable()
{
    return __builtin_cpu_supports("avx2");
}

// Costs of eight patches under a table of squares, T[256 + d] = 256 d^2: the
// same values the table holds, from differences instead of four gathers.
__attribute__((target("avx2"))) inline __m256i squareCosts(const uint32_t* packed, __m256i block)
{
    __m256i a = _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)packed)), block);
    __m256i b = _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(packed + 4))), block);
    a = _mm256_madd_epi16(a, a);  // two sums of two squares a patch: patches 0, 1 | 2, 3
    b = _mm256_madd_epi16(b, b);  // patches 4, 5 | 6, 7
    const __m256i sums = _mm256_permute4x64_epi64(_mm256_hadd_epi32(a, b), 0xD8);
    return _mm256_slli_epi32(sums, 8);
}

__attribute__((target("avx2"))) int32_t singleBestPacked(const BlockQuery& q, const int32_t* table,
                                                         int32_t& bestCostRef)
{
    const Context& cx = *q.cx;
    const uint32_t* packed = cx.packedKeys;
    const int32_t* c0 = table + 256 - q.k[0];
    const int32_t* c1 = table + 256 - q.k[1];
    const int32_t* c2 = table + 256 - q.k[2];
    const int32_t* c3 = table + 256 - q.k[3];
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const bool squares = table == cx.squareCostTable;
    const __m256i block = _mm256_set1_epi64x((int64_t)q.k[0] | (int64_t)q.k[1] << 16 | (int64_t)q.k[2] << 32 |
                                             (int64_t)q.k[3] << 48);
    int32_t bestCost = bestCostRef;
    int32_t best = -1;
    for (int l = 1; l < q.probes && bestCost > q.good; ++l) {
        const int k = (l & 1) ? q.centre + (l >> 1) : q.centre - (l >> 1);
        if (k < 0 || k >= MP_SR_PATCH_CLASSES)
            continue;
        const int32_t first = cx.classStart[k], last = first + cx.classCount[k];
        // Eight lanes at a time; the lanes past the class read the padding or
        // the next class and take no part.
        for (int32_t i = first; i < last; i += 8) {
            __m256i cost;
            if (squares) {
                cost = squareCosts(packed + i, block);
            } else {
                const __m256i keys = _mm256_loadu_si256((const __m256i*)(packed + i));
                cost = _mm256_i32gather_epi32(c0, _mm256_and_si256(keys, low), 4);
                cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c1, _mm256_and_si256(_mm256_srli_epi32(keys, 8), low), 4));
                cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c2, _mm256_and_si256(_mm256_srli_epi32(keys, 16), low), 4));
                cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c3, _mm256_srli_epi32(keys, 24), 4));
            }
            const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(last - i), lanes);
            const __m256i lower = _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(bestCost), cost), inside);
            unsigned mask = (unsigned)_mm256_movemask_ps(_mm256_castsi256_ps(lower));
            if (!mask)
                continue;
            alignas(32) int32_t costs[8];
            _mm256_store_si256((__m256i*)costs, cost);
            while (mask) {
                const int j = __builtin_ctz(mask);
                mask &= mask - 1;
                if (costs[j] >= bestCost)
                    continue;
                bestCost = costs[j];
                best = i + j;
                if (bestCost <= q.good) {
                    bestCostRef = bestCost;
                    return best;
                }
            }
        }
    }
    bestCostRef = bestCost;
    return best;
}

#else

bool vectorWalkAvailable()
{
    return false;
}

int32_t singleBestPacked(const BlockQuery&, const int32_t*, int32_t&)
{
    return -1;
}

#endif

}  // namespace MP_SR_search
