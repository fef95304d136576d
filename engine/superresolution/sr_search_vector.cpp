// The single-best class walk of family 0 eight patches at a time (AVX2):
// the keys packed one byte a level (the packing ends in eight spare
// entries), the four cost terms gathered from the cost table or, for the
// table of squares, computed. The probed classes are costed as one run of
// patches, and of the patches the scalar walk could end on the one first in
// its order is taken, so both find the same patch.

#include "engine/superresolution/sr_search_frame.h"

#include <algorithm>
#include <vector>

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

// A group source gives the costs of eight patches from index i on as lanes
// in its own units, the units of a cost bound (cost <= bound exactly when
// lane <= units(bound)), the patch order of a lane mask and the exact cost of
// patch j of a group.

// Under a table of squares, T[256 + d] = 256 d^2: the sums of squared
// differences, computed instead of gathered. They stay unscaled, and in the
// order the pairwise add leaves them (patches 0, 1, 4, 5, 2, 3, 6, 7).
struct SquareGroups {
    const uint32_t* packed;
    __m256i block;

    __attribute__((target("avx2"))) __m256i costs(int32_t i) const
    {
        __m256i a = _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(packed + i))), block);
        __m256i b = _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(packed + i + 4))), block);
        a = _mm256_madd_epi16(a, a);  // two sums of two squares a patch: patches 0, 1 | 2, 3
        b = _mm256_madd_epi16(b, b);  // patches 4, 5 | 6, 7
        return _mm256_hadd_epi32(a, b);
    }
    static int32_t units(int32_t bound) { return bound >> 8; }
    static unsigned patchOrder(unsigned lanes) { return (lanes & 0xC3) | (lanes & 0x0C) << 2 | (lanes & 0x30) >> 2; }
    static int32_t costOf(const int32_t* lanes, int j)
    {
        static constexpr int kLane[8] = {0, 1, 4, 5, 2, 3, 6, 7};
        return lanes[kLane[j]] << 8;
    }
};

// Any other table: the four terms gathered, lanes in patch order.
struct GatheredGroups {
    const uint32_t* packed;
    const int32_t* c0;
    const int32_t* c1;
    const int32_t* c2;
    const int32_t* c3;

    __attribute__((target("avx2"))) __m256i costs(int32_t i) const
    {
        const __m256i low = _mm256_set1_epi32(0xFF);
        const __m256i keys = _mm256_loadu_si256((const __m256i*)(packed + i));
        __m256i cost = _mm256_i32gather_epi32(c0, _mm256_and_si256(keys, low), 4);
        cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c1, _mm256_and_si256(_mm256_srli_epi32(keys, 8), low), 4));
        cost = _mm256_add_epi32(cost, _mm256_i32gather_epi32(c2, _mm256_and_si256(_mm256_srli_epi32(keys, 16), low), 4));
        return _mm256_add_epi32(cost, _mm256_i32gather_epi32(c3, _mm256_srli_epi32(keys, 24), 4));
    }
    static int32_t units(int32_t bound) { return bound; }
    static unsigned patchOrder(unsigned lanes) { return lanes; }
    static int32_t costOf(const int32_t* lanes, int j) { return lanes[j]; }
};

// The visit number l of class k in a walk from `centre`: 1 for the centre,
// then 2, 3, 4, ... for centre - 1, centre + 1, centre - 2, ... Without a
// branch: which side of the centre a found patch lies on is a coin toss.
static inline int visitNumber(int k, int centre)
{
    const int d = k - centre;
    const int below = d >> 31;  // -1 below the centre, else 0
    return 2 * ((d ^ below) - below) + 1 + below;
}

// The run of patches the walk probes: the classes from centre - (probes - 1) / 2
// to centre + (probes - 2) / 2, which lie one after another in the list. False
// when there is nothing to walk or the best so far is already good enough.
static inline __attribute__((always_inline)) bool probedRun(const BlockQuery& q, int32_t bestCost, int32_t& first,
                                                             int32_t& last)
{
    if (q.probes < 2 || bestCost <= q.good)
        return false;
    const Context& cx = *q.cx;
    const int low = std::max(0, q.centre - (q.probes - 1) / 2);
    const int high = std::min(MP_SR_PATCH_CLASSES - 1, q.centre + (q.probes - 2) / 2);
    if (low > high)
        return false;
    first = cx.classStart[low];
    last = cx.classStart[high] + cx.classCount[high];
    return first < last;
}

// The walk visits class h, then h - 1, h + 1, h - 2, ... while the visit
// number l stays below the probes, each class in table order, takes every
// patch cheaper than the best so far and stops at the first one good enough.
// So it ends on the first patch in that order whose cost is good enough, or
// else on the first of the cheapest. The classes lie one after another in the
// list, so the probed ones are one run of patches: it is costed straight
// through, once for the lowest cost and once more for the patches at the
// bound, and of those the first in the walk's order wins.
template <class Groups>
__attribute__((target("avx2"))) int32_t walkRun(const BlockQuery& q, const Groups& groups, int32_t& bestCost)
{
    const Context& cx = *q.cx;
    int32_t first, last;
    if (!probedRun(q, bestCost, first, last))
        return -1;
    const int centre = q.centre;

    // The lowest cost, and whether any cost is good enough. Lanes past the
    // run read the next patches or the padding and take no part. The costs
    // of the first groups are kept for the second look.
    constexpr int kKeptGroups = 64;
    alignas(32) int32_t kept[kKeptGroups * 8];
    const __m256i goodUnits = _mm256_set1_epi32(Groups::units(q.good));
    const __m256i outside = _mm256_set1_epi32(0x7FFFFFFF);
    const __m256i laneBits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    __m256i lowest = outside;
    __m256i allAbove = _mm256_set1_epi32(-1);
    for (int32_t i = first; i < last; i += 8) {
        __m256i cost = groups.costs(i);
        if (last - i < 8) {
            // Both lane orders swap lanes for patches one to one, so the
            // same mapping turns the patches inside into their lanes.
            const __m256i bits = _mm256_set1_epi32((int)Groups::patchOrder((1u << (last - i)) - 1));
            const __m256i inside = _mm256_cmpeq_epi32(_mm256_and_si256(bits, laneBits), laneBits);
            cost = _mm256_blendv_epi8(outside, cost, inside);
        }
        if (i - first < kKeptGroups * 8)
            _mm256_store_si256((__m256i*)(kept + (i - first)), cost);
        lowest = _mm256_min_epi32(lowest, cost);
        allAbove = _mm256_and_si256(allAbove, _mm256_cmpgt_epi32(cost, goodUnits));
    }
    const bool anyGood = _mm256_movemask_ps(_mm256_castsi256_ps(allAbove)) != 0xFF;
    __m128i m = _mm_min_epi32(_mm256_castsi256_si128(lowest), _mm256_extracti128_si256(lowest, 1));
    m = _mm_min_epi32(m, _mm_shuffle_epi32(m, 0x4E));
    m = _mm_min_epi32(m, _mm_shuffle_epi32(m, 0xB1));
    const int32_t lowestUnits = _mm_cvtsi128_si32(m);
    const int32_t one[8] = {lowestUnits};
    const int32_t lowestCost = Groups::costOf(one, 0);
    if (!anyGood && lowestCost >= bestCost)
        return -1;

    // The patches at the bound (lanes outside the run lie above it), the
    // first in the walk's order taken: the lowest visit number l of its
    // class, then the lowest index.
    const __m256i bound = _mm256_set1_epi32(anyGood ? Groups::units(q.good) : lowestUnits);
    int64_t bestKey = INT64_MAX;
    int32_t best = -1;
    int32_t cost = 0;
    for (int32_t i = first; i < last; i += 8) {
        alignas(32) int32_t recomputed[8];
        const int32_t* lanes = kept + (i - first);
        if (i - first >= kKeptGroups * 8) {
            __m256i c = groups.costs(i);
            if (last - i < 8) {
                const __m256i bits = _mm256_set1_epi32((int)Groups::patchOrder((1u << (last - i)) - 1));
                c = _mm256_blendv_epi8(outside, c, _mm256_cmpeq_epi32(_mm256_and_si256(bits, laneBits), laneBits));
            }
            _mm256_store_si256((__m256i*)recomputed, c);
            lanes = recomputed;
        }
        const unsigned above = (unsigned)_mm256_movemask_ps(
            _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_load_si256((const __m256i*)lanes), bound)));
        if (above == 0xFF)
            continue;
        unsigned mask = Groups::patchOrder(above ^ 0xFFu);
        while (mask) {
            const int j = __builtin_ctz(mask);
            mask &= mask - 1;
            const int k = cx.patchClass[i + j];
            const int l = visitNumber(k, centre);
            const int64_t key = (int64_t)l << 32 | (uint32_t)(i + j);
            if (key < bestKey) {
                bestKey = key;
                best = i + j;
                cost = Groups::costOf(lanes, j);
            }
        }
    }
    bestCost = cost;
    return best;
}

// The 16-bit lanes of `costs` above `limit`, two mask bits a lane; all set
// (0xFFFFFFFF) when none is at or below it.
static inline __attribute__((target("avx2"), always_inline)) unsigned lanesAbove(__m256i costs, __m256i limit)
{
    return (unsigned)_mm256_movemask_epi8(_mm256_cmpgt_epi16(costs, limit));
}

// The walk of walkRun under the table of squares, its costs kept as 16-bit
// lanes: two groups of eight packed with signed saturation, so a cost of
// 32767 or more reads 32767. The good-enough bound (at most 4 x 255^2 / 256
// units) and every lowest cost below 32767 compare exactly; a run whose
// lowest cost saturates goes to walkRun.
// Inlined into its one caller: a search is short enough for the call to count.
static inline __attribute__((target("avx2"), always_inline)) int32_t walkSquares(const BlockQuery& q,
                                                                                 const SquareGroups& groups,
                                                                                 int32_t& bestCost)
{
    const Context& cx = *q.cx;
    int32_t first, last;
    if (!probedRun(q, bestCost, first, last))
        return -1;
    const int centre = q.centre;

    // Lane j of a pair of groups holds patch kPairLane[j] of the sixteen.
    static constexpr uint8_t kPairLane[16] = {0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15};
    constexpr int16_t kSaturated = 32767;
    // Runs up to the stack buffer keep their costs there, longer ones in the thread's own.
    // Both hold two pairs more than the run: its end is written as two whole pairs.
    constexpr size_t kStackLanes = 2048;
    alignas(32) int16_t stackLanes[kStackLanes + 32];
    const size_t keptSize = (size_t)(last - first + 15) & ~(size_t)15;
    int16_t* lanes = stackLanes;
    if (keptSize > kStackLanes) {
        thread_local std::vector<int16_t> kept;
        if (kept.size() < keptSize + 32)
            kept.resize(keptSize + 32);
        lanes = kept.data();
    }
    // Pair p of groups (lanes 16 p .. 16 p + 15) sets bit p of `goodPairs`
    // when it holds a good-enough cost; runs of more pairs than the bits
    // are marked again below.
    const int32_t goodUnits = SquareGroups::units(q.good);
    const __m256i good = _mm256_set1_epi16((int16_t)goodUnits);
    const bool pairBits = keptSize <= 64 * 16;
    uint64_t goodPairs = 0;
    const auto notePair = [&](int32_t at, __m256i cost) __attribute__((target("avx2"), always_inline)) {
        goodPairs |= (uint64_t)(lanesAbove(cost, good) != 0xFFFFFFFFu) << ((at >> 4) & 63);
    };
    __m256i lowest = _mm256_set1_epi16(kSaturated);
    int32_t i = first;
    for (; last - i >= 32; i += 32) {
        const __m256i cost0 = _mm256_packs_epi32(groups.costs(i), groups.costs(i + 8));
        const __m256i cost1 = _mm256_packs_epi32(groups.costs(i + 16), groups.costs(i + 24));
        _mm256_storeu_si256((__m256i*)(lanes + (i - first)), cost0);
        _mm256_storeu_si256((__m256i*)(lanes + (i - first) + 16), cost1);
        lowest = _mm256_min_epi16(lowest, _mm256_min_epi16(cost0, cost1));
        notePair(i - first, cost0);
        notePair(i - first + 16, cost1);
    }
    // The last 0 to 31 patches as two pairs, always both: which of the
    // shorter forms a run ends in is a coin toss. Lanes past the run read the
    // next patches or the padding and take no part.
    const __m256i patchOfLane = _mm256_setr_epi16(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    for (int pair = 0; pair < 2; ++pair, i += 16) {
        const __m256i inside = _mm256_cmpgt_epi16(_mm256_set1_epi16((int16_t)(last - i)), patchOfLane);
        const __m256i cost = _mm256_blendv_epi8(_mm256_set1_epi16(kSaturated),
                                                _mm256_packs_epi32(groups.costs(i), groups.costs(i + 8)), inside);
        _mm256_storeu_si256((__m256i*)(lanes + (i - first)), cost);
        lowest = _mm256_min_epi16(lowest, cost);
        notePair(i - first, cost);
    }
    const __m128i halves = _mm_min_epu16(_mm256_castsi256_si128(lowest), _mm256_extracti128_si256(lowest, 1));
    const int32_t lowestUnits = _mm_cvtsi128_si32(_mm_minpos_epu16(halves)) & 0xFFFF;
    const bool anyGood = lowestUnits <= goodUnits;
    if (!anyGood && lowestUnits >= kSaturated)
        return walkRun(q, groups, bestCost);
    if (!anyGood && (lowestUnits << 8) >= bestCost)
        return -1;

    // The patches at the bound, the first in the walk's order taken: the
    // lowest visit number l of its class, then the lowest index.
    const int32_t boundUnits = anyGood ? goodUnits : lowestUnits;
    const __m256i bound = _mm256_set1_epi16((int16_t)boundUnits);
    int64_t bestKey = INT64_MAX;
    int32_t best = -1;
    int32_t cost = 0;
    // The patches of a pair of groups (16 lanes) not above the bound.
    const auto takeAtBound = [&](int32_t at, unsigned above) {
        unsigned mask = ~above;
        while (mask) {
            const int lane = __builtin_ctz(mask) >> 1;
            mask &= ~(3u << (2 * lane));
            const int32_t patch = first + at + kPairLane[lane];
            const int k = cx.patchClass[patch];
            const int l = visitNumber(k, centre);
            const int64_t key = (int64_t)l << 32 | (uint32_t)patch;
            if (key < bestKey) {
                bestKey = key;
                best = patch;
                cost = (int32_t)lanes[at + lane] << 8;
            }
        }
    };
    const auto pairAt = [&](int32_t at) __attribute__((target("avx2"), always_inline)) {
        return _mm256_loadu_si256((const __m256i*)(lanes + at));
    };
    const auto lookAt = [&](int32_t at) __attribute__((target("avx2"), always_inline)) {
        takeAtBound(at, lanesAbove(pairAt(at), bound));
    };
    // The pairs that hold a patch at the bound: known already when it is the
    // good-enough cost, else marked without a branch, 64 pairs at a time.
    const auto lookAtPairs = [&](uint64_t pairs, int32_t base) __attribute__((target("avx2"), always_inline)) {
        for (; pairs; pairs &= pairs - 1)
            lookAt(base + 16 * __builtin_ctzll(pairs));
    };
    if (anyGood && pairBits) {
        lookAtPairs(goodPairs, 0);
    } else {
        const int32_t run = last - first;
        for (int32_t base = 0; base < run; base += 64 * 16) {
            uint64_t pairs = 0;
            for (int32_t at = base; at < std::min(run, base + 64 * 16); at += 16)
                pairs |= (uint64_t)(lanesAbove(pairAt(at), bound) != 0xFFFFFFFFu) << ((at - base) >> 4);
            lookAtPairs(pairs, base);
        }
    }
    bestCost = cost;
    return best;
}

__attribute__((target("avx2"))) int32_t singleBestPacked(const BlockQuery& q, const int32_t* table,
                                                         int32_t& bestCost)
{
    const Context& cx = *q.cx;
    if (table == cx.squareCostTable) {
        const SquareGroups groups{cx.packedKeys,
                                  _mm256_set1_epi64x((int64_t)q.k[0] | (int64_t)q.k[1] << 16 |
                                                     (int64_t)q.k[2] << 32 | (int64_t)q.k[3] << 48)};
        return walkSquares(q, groups, bestCost);
    }
    const GatheredGroups groups{cx.packedKeys, table + 256 - q.k[0], table + 256 - q.k[1], table + 256 - q.k[2],
                                table + 256 - q.k[3]};
    return walkRun(q, groups, bestCost);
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
