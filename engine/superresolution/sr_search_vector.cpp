// The single-best class walk of family 0 eight patches at a time (AVX2):
// the keys packed one byte a level, the four cost terms gathered from the
// cost table. Every lane that beats the best cost is then taken in table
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
    int32_t bestCost = bestCostRef;
    int32_t best = -1;
    for (int l = 1; l < q.probes && bestCost > q.good; ++l) {
        const int k = (l & 1) ? q.centre + (l >> 1) : q.centre - (l >> 1);
        if (k < 0 || k >= MP_SR_PATCH_CLASSES)
            continue;
        const int32_t first = cx.classStart[k], last = first + cx.classCount[k];
        int32_t i = first;
        for (; i + 8 <= last; i += 8) {
            const __m256i keys = _mm256_loadu_si256((const __m256i*)(packed + i));
            __m256i cost = _mm256_i32gather_epi32(c0, _mm256_and_si256(keys, low), 4);
            cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c1, _mm256_and_si256(_mm256_srli_epi32(keys, 8), low), 4));
            cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c2, _mm256_and_si256(_mm256_srli_epi32(keys, 16), low), 4));
            cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c3, _mm256_srli_epi32(keys, 24), 4));
            const __m256i lower = _mm256_cmpgt_epi32(_mm256_set1_epi32(bestCost), cost);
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
        for (; i < last; ++i) {
            const uint32_t key = packed[i];
            const int32_t cost = c0[key & 0xFF] + c1[(key >> 8) & 0xFF] + c2[(key >> 16) & 0xFF] + c3[key >> 24];
            if (cost >= bestCost)
                continue;
            bestCost = cost;
            best = i;
            if (cost <= q.good) {
                bestCostRef = bestCost;
                return best;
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
