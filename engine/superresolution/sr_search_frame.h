#pragma once

// The worker frame shared by every reconstruction search family: the walk
// over a task's blocks, the channel shortcuts, the patch cache, the flat
// fill, the gamma-set loop with its adaptive reduction and the application
// of a found patch. A family supplies only its search, as a policy with
//   single(query, costTable, bestCost&) -> best (-1: none),
//   average(query, costTable, AverageState&),
//   applyBest(query, best, out, shift, boost),
//   patchOf(best) -> the patch whose details applyBest reads.
// Private to the reconstruction sources.

#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <emmintrin.h>

namespace MP_SR_search {

// Everything a task reads, fixed by the driver before the first pack.
struct Context {
    const uint16_t* source;
    uint16_t* out;
    int sourceWidth;
    int outWidth;
    int variants;
    int shift;      // J
    int flatShift;  // J - log2(variants)
    int flatLimit;  // F
    int storeLimit;  // C
    bool midRange;
    int offsetLimit;   // SRpfcd
    float ratioLimit;  // SRpfcf, 0 when the ratio test is off
    int pds;
    const uint16_t* bucketMap;
    const int32_t* costTables[MP_SR_COST_TABLES];
    const uint16_t* keys;
    const uint32_t* packedKeys;  // one byte a key level; null: the scalar walk
    const uint16_t* patchClass;  // the class of each packed patch
    const int32_t* squareCostTable;  // the cost table that holds 256 d^2, if one does
    const uint16_t* details;
    const int32_t* classStart;
    const int32_t* classCount;
    const int32_t* probes;  // by deviation
    const int32_t* good;
    int firstGamma;
    int lastGamma;
    int gammaAdaptive;
    // Reduction r (1..reductionSteps) applies while the first gamma image's
    // deviation is at most reductionBound[r]; 0 steps: no reduction.
    int reductionSteps;
    int64_t reductionBound[8];
    int cacheLife;
    int cacheBits;
    int32_t* stamps;  // null: cache off
    int16_t* entries;
    int32_t generation;
};

// One block as the search sees it: its key levels and search bounds.
struct BlockQuery {
    const Context* cx;
    int k[4];  // a >> 8, b >> 8, d >> 8, e >> 8
    int mean;
    int centre;
    int probes;
    int32_t good;
};

// Averaging search: sums and best kept across the metric variants.
struct AverageState {
    int64_t sum[4] = {0, 0, 0, 0};
    int32_t accepted = 0;
    int32_t best = -1;
    int32_t bestCost = 2147483647;

    void accept(const uint16_t* detail)
    {
        for (int i = 0; i < 4; ++i)
            sum[i] += detail[i];
        ++accepted;
    }
    void accept(const int32_t* detail)
    {
        for (int i = 0; i < 4; ++i)
            sum[i] += detail[i];
        ++accepted;
    }
};

inline int shiftCount(int s)
{
    return std::clamp(s, 0, 31);
}

inline uint16_t clampU16(int64_t v)
{
    return (uint16_t)std::clamp<int64_t>(v, 0, 65535);
}

// Mean and deviation of a block; the root in single precision, truncated.
// The sum of squares of 16-bit values about their floored mean stays below
// 2^32 (at most 65535^2 + 1), so 32-bit unsigned arithmetic holds it exactly.
inline void measure(int a, int b, int d, int e, int& mean, int& deviation)
{
    mean = (a + b + d + e) >> 2;
    const uint32_t da = (uint32_t)(a - mean), db = (uint32_t)(b - mean), dd = (uint32_t)(d - mean),
                   de = (uint32_t)(e - mean);
    const uint32_t squares = da * da + db * db + dd * dd + de * de;
    deviation = (int)sqrtf((float)squares * 0.25f);
}

// The lowest and highest of a block's four values, taken by value: the
// reference forms of std::min and std::max compile to branches here, and
// which value is lowest is a coin toss.
inline int lowestOf(int a, int b, int d, int e)
{
    const int ab = a < b ? a : b, de = d < e ? d : e;
    return ab < de ? ab : de;
}

inline int highestOf(int a, int b, int d, int e)
{
    const int ab = a > b ? a : b, de = d > e ? d : e;
    return ab > de ? ab : de;
}

// The bilinear fill of a block, each term times `weight` (16-bit). Its four
// values sit where the patch output puts them, a quarter source pixel in from
// the block's corners, so flat areas line up with the reconstructed ones.
inline void addFill(uint16_t* const out[4], int a, int b, int d, int e, int shift, int weight = 1)
{
    const int s = shiftCount(shift);
    *out[0] = (uint16_t)(*out[0] + (((9 * a + 3 * b + 3 * d + e + 8) >> 4) >> s) * weight);
    *out[1] = (uint16_t)(*out[1] + (((3 * a + 9 * b + d + 3 * e + 8) >> 4) >> s) * weight);
    *out[2] = (uint16_t)(*out[2] + (((3 * a + b + 9 * d + 3 * e + 8) >> 4) >> s) * weight);
    *out[3] = (uint16_t)(*out[3] + (((a + 3 * b + 3 * d + 9 * e + 8) >> 4) >> s) * weight);
}

// Adds four details (times 2^boost), or moves them onto the block's mean
// and clamps when their own mean lies 32768 or more away.
inline void applyDetails(const int32_t detail[4], int mean, uint16_t* const out[4], int shift, int boost)
{
    const int s = shiftCount(shift);
    const int64_t total = ((int64_t)detail[0] << s) + ((int64_t)detail[1] << s) + ((int64_t)detail[2] << s) +
                          ((int64_t)detail[3] << s);
    const int64_t diff = mean - (total >> 2);
    if (diff > -32768 && diff < 32768) {
        for (int i = 0; i < 4; ++i)
            *out[i] = (uint16_t)(*out[i] + (detail[i] << shiftCount(boost)));
        return;
    }
    for (int i = 0; i < 4; ++i)
        *out[i] = clampU16(((((int64_t)detail[i] << s) + diff) >> s) + *out[i]);
}

inline void applyAverage(const AverageState& st, int mean, uint16_t* const out[4], int shift, int boost)
{
    const int32_t detail[4] = {(int32_t)(st.sum[0] / st.accepted), (int32_t)(st.sum[1] / st.accepted),
                               (int32_t)(st.sum[2] / st.accepted), (int32_t)(st.sum[3] / st.accepted)};
    applyDetails(detail, mean, out, shift, boost);
}

// Cost-table rows of the four corners: corner[q][key level] is the cost of
// that key level against corner q (top left, top right, bottom left, bottom
// right) of the block.
struct Corners {
    const int32_t* corner[4];
    Corners(const BlockQuery& q, const int32_t* table)
    {
        for (int i = 0; i < 4; ++i)
            corner[i] = table + 256 - q.k[i];
    }
};

// Visits the patches of the probed classes (h, h-1, h+1, h-2, ...; classes
// outside the table skipped) in table order until visit(index) returns true.
// A single-best walk also ends once the best cost is good enough.
template <bool StopWhenGood, class Visit>
inline void walkClasses(const BlockQuery& q, const int32_t& bestCost, Visit&& visit)
{
    const Context& cx = *q.cx;
    for (int l = 1; l < q.probes && (!StopWhenGood || bestCost > q.good); ++l) {
        const int k = (l & 1) ? q.centre + (l >> 1) : q.centre - (l >> 1);
        if (k < 0 || k >= MP_SR_PATCH_CLASSES)
            continue;
        const int32_t first = cx.classStart[k], last = first + cx.classCount[k];
        for (int32_t i = first; i < last; ++i)
            if (visit(i))
                return;
    }
}

// The family-0 single-best walk over packed keys, eight patches at a time;
// it finds what SearchType0::single finds. Only where vectorWalkAvailable().
bool vectorWalkAvailable();
int32_t singleBestPacked(const BlockQuery& q, const int32_t* table, int32_t& bestCost);

// The context of a task: the driver's record, on its stack for the call.
inline const Context& contextOf(const TaskFuncParams& task)
{
    return *static_cast<const Context*>(task.job);
}

// Details of patch `index` placed through an arrangement: corner q (top
// left, top right, bottom left, bottom right) takes detail row[q].
inline void arrangedDetails(const Context& cx, int32_t index, const uint8_t* row, int32_t detail[4])
{
    const uint16_t* h = cx.details + (int64_t)index * 4;
    for (int q = 0; q < 4; ++q)
        detail[q] = h[row[q]];
}

// A best found through an arrangement is coded as patch x 32 + row.
inline int32_t arrangedBest(int32_t index, int row)
{
    return index * 32 + row;
}

// The level whose bucket centres a block's search: its mean, or the middle
// of its range.
inline int bucketLevel(const Context& cx, int a, int b, int d, int e, int mean)
{
    return cx.midRange ? (highestOf(a, b, d, e) + lowestOf(a, b, d, e)) / 2 : mean;
}

// A found patch whose details are not added yet. They are asked for from
// memory when the patch is found and added after the next search, whose
// work hides the wait, or before anything else reads or writes the output:
// every output value still takes its terms in the same order.
template <class Search>
struct PendingBest {
    BlockQuery q;
    int32_t best = -1;
    uint16_t* out[4];
    int shift = 0;
    int boost = 0;

    void hold(const BlockQuery& query, int32_t found, uint16_t* const target[4], int s, int r)
    {
        __builtin_prefetch(query.cx->details + (int64_t)Search::patchOf(found) * 4);
        q = query;
        best = found;
        for (int i = 0; i < 4; ++i)
            out[i] = target[i];
        shift = s;
        boost = r;
    }
    void flush()
    {
        if (best < 0)
            return;
        Search::applyBest(q, best, out, shift, boost);
        best = -1;
    }
};

// Search and apply of one non-flat block (values already mapped) over all
// metric variants; `shift` and `boost` are J' and r of the gamma-set form.
template <class Search, bool Average>
inline __attribute__((always_inline)) void searchBlock(const Context& cx, int a, int b, int d, int e, int mean,
                                                       int deviation, uint16_t* const out[4], int shift, int boost,
                                                       PendingBest<Search>& pending)
{
    BlockQuery q;
    q.cx = &cx;
    q.k[0] = a >> 8;
    q.k[1] = b >> 8;
    q.k[2] = d >> 8;
    q.k[3] = e >> 8;
    q.mean = mean;
    q.centre = cx.bucketMap[bucketLevel(cx, a, b, d, e, mean)] >> 2;
    q.probes = cx.probes[deviation];
    q.good = cx.good[deviation];
    if constexpr (Average) {
        pending.flush();
        AverageState st;
        for (int v = 0; v < cx.variants; ++v) {
            Search::average(q, cx.costTables[v], st);
            if (st.accepted <= 0)
                addFill(out, a, b, d, e, shift);
            else
                applyAverage(st, mean, out, shift, boost);
        }
    } else {
        for (int v = 0; v < cx.variants; ++v) {
            int32_t bestCost = 2147483647;
            const int32_t best = Search::single(q, cx.costTables[v], bestCost);
            pending.flush();
            if (best < 0)
                addFill(out, a, b, d, e, shift);
            else
                pending.hold(q, best, out, shift, boost);
        }
    }
}

// One source image. Returns whether the block is worth caching.
template <class Search, bool Average>
bool reconstructOne(const Context& cx, int a, int b, int d, int e, uint16_t* const out[4],
                    PendingBest<Search>& pending)
{
    int mean, deviation;
    measure(a, b, d, e, mean, deviation);
    if (deviation < cx.flatLimit) {
        pending.flush();
        addFill(out, a, b, d, e, cx.flatShift);
    } else {
        searchBlock<Search, Average>(cx, a, b, d, e, mean, deviation, out, cx.shift, 0, pending);
    }
    return deviation >= cx.storeLimit;
}

// Every gamma image of the set; blocks that stay flat under low gamma
// images visit 2^r times fewer images, each worth 2^r times more.
template <class Search, bool Average>
bool reconstructGammaSet(const Context& cx, int a, int b, int d, int e, uint16_t* const out[4],
                         PendingBest<Search>& pending)
{
    // An image's values of the block and their measures.
    struct Mapped {
        int a, b, d, e, mean, deviation;
    };
    const auto mapped = [&](int g) {
        const uint16_t* t = MP_SR_gammaTables[g];
        Mapped m{t[a], t[b], t[d], t[e], 0, 0};
        measure(m.a, m.b, m.d, m.e, m.mean, m.deviation);
        return m;
    };
    int last = cx.lastGamma;
    int reduction = 0;
    const int g0 = cx.firstGamma;
    // The first image's measures serve the reduction and its visit alike.
    Mapped next = mapped(g0);
    for (int r = 1; r <= cx.reductionSteps; ++r)
        if (next.deviation <= cx.reductionBound[r])
            reduction = r;
    const int shift = cx.shift - reduction;
    const int flatShift = cx.flatShift - reduction;
    last >>= reduction;
    bool vote = false;
    for (int g = g0; g <= last; ++g) {
        const Mapped image = next;
        if (g < last) {
            // The next image is measured and its search bounds are asked for
            // now: its table reads and root then overlap this image's search.
            next = mapped(g + 1);
            __builtin_prefetch(cx.bucketMap + bucketLevel(cx, next.a, next.b, next.d, next.e, next.mean));
            __builtin_prefetch(cx.probes + next.deviation);
            __builtin_prefetch(cx.good + next.deviation);
        }
        const int ag = image.a, bg = image.b, dg = image.d, eg = image.e;
        const int mean = image.mean, deviation = image.deviation;
        if (deviation >= cx.storeLimit)
            vote = true;
        if (deviation < cx.flatLimit) {
            pending.flush();
            if ((g & 1) == 0) {
                addFill(out, a, b, d, e, flatShift, last - g + 1);
                break;
            }
            addFill(out, ag, bg, dg, eg, flatShift);
            continue;
        }
        searchBlock<Search, Average>(cx, ag, bg, dg, eg, mean, deviation, out, shift, reduction, pending);
    }
    return vote;
}

// Channel c (1 or 2) copied from channel k: by mean offset when every value
// lies within SRpfcd, or by the mean ratio when all ratios agree within
// SRpfcf. The first test that holds sets the channel. The four values of a
// channel sit in the lanes of one register; the ratios are the same single
// precision quotients either way.
// `beforeOutput()` runs before the shortcut reads or writes the output.
template <class BeforeOutput>
inline bool channelShortcut(const Context& cx, const uint16_t* const src[4], int c, uint16_t* const out[4],
                            BeforeOutput&& beforeOutput)
{
    const int tries = c == 2 ? 2 : 1;
    const __m128i valuesC = _mm_setr_epi32(src[0][c], src[1][c], src[2][c], src[3][c]);
    if (cx.offsetLimit > 0) {
        // Every |difference| below the limit: none left over after taking
        // limit - 1 off with unsigned saturation.
        const __m128i within = _mm_set1_epi16((int16_t)(uint16_t)std::min(cx.offsetLimit - 1, 65535));
        for (int k = 0; k < tries; ++k) {
            const __m128i valuesK = _mm_setr_epi32(src[0][k], src[1][k], src[2][k], src[3][k]);
            const __m128i difference = _mm_or_si128(_mm_subs_epu16(valuesC, valuesK), _mm_subs_epu16(valuesK, valuesC));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(difference, within), _mm_setzero_si128())) != 0xFFFF)
                continue;
            int sumC = 0, sumK = 0;
            for (int i = 0; i < 4; ++i) {
                sumC += src[i][c];
                sumK += src[i][k];
            }
            const int offset = (sumC - sumK) >> 2;
            beforeOutput();
            for (int i = 0; i < 4; ++i)
                out[i][c] = clampU16((int64_t)out[i][k] + offset);
            return true;
        }
    }
    if (cx.ratioLimit > 0.0f) {
        const __m128i bias = _mm_set1_epi32(128);
        const __m128 numerators = _mm_cvtepi32_ps(_mm_add_epi32(valuesC, bias));
        for (int k = 0; k < tries; ++k) {
            if (lowestOf(src[0][k], src[1][k], src[2][k], src[3][k]) < 1024)
                continue;
            const __m128i valuesK = _mm_setr_epi32(src[0][k], src[1][k], src[2][k], src[3][k]);
            const __m128 ratios = _mm_div_ps(numerators, _mm_cvtepi32_ps(_mm_add_epi32(valuesK, bias)));
            // Rounding keeps the order of differences, so every pair agrees
            // exactly when the widest one does.
            __m128 lowest = _mm_min_ps(ratios, _mm_shuffle_ps(ratios, ratios, 0x4E));
            __m128 highest = _mm_max_ps(ratios, _mm_shuffle_ps(ratios, ratios, 0x4E));
            lowest = _mm_min_ps(lowest, _mm_shuffle_ps(lowest, lowest, 0xB1));
            highest = _mm_max_ps(highest, _mm_shuffle_ps(highest, highest, 0xB1));
            if (!(_mm_cvtss_f32(highest) - _mm_cvtss_f32(lowest) < cx.ratioLimit))
                continue;
            alignas(16) float r[4];
            _mm_store_ps(r, ratios);
            const float gain = std::max(0.0f, (r[0] + r[1] + r[2] + r[3]) * 0.25f);
            beforeOutput();
            for (int i = 0; i < 4; ++i)
                out[i][c] = clampU16((int64_t)((float)out[i][k] * gain));
            return true;
        }
    }
    return false;
}

inline int64_t cacheKey(int bits, int a, int b, int d, int e)
{
    const int drop = 16 - bits;
    return (int64_t)(a >> drop) | ((int64_t)(b >> drop) << bits) | ((int64_t)(d >> drop) << (2 * bits)) |
           ((int64_t)(e >> drop) << (3 * bits));
}

// An entry is four int16 deltas read and written as one 64-bit word, so a
// reader sees either the old or the new entry, never half of each.
union CacheEntry {
    uint64_t word;
    int16_t delta[4];
};

// Tasks take runs of this many columns in turn: a block writes only its own
// output pixels, so the split changes no value, and runs keep every task
// out of the cache lines of the others.
constexpr int kColumnRun = 16;

// Asks for the source and output lines of the run from column x of source
// row y. A task's runs lie a stride of several runs apart, too far for the
// hardware to fetch ahead on its own. Always inlined: out of line, the
// compiler takes a function of nothing but prefetches for one without effect
// and drops its calls.
inline __attribute__((always_inline)) void prefetchRun(const Context& cx, int x, int y)
{
    const int64_t sourceRow = (int64_t)cx.sourceWidth * 3;
    const int64_t outRow = (int64_t)cx.outWidth * 3;
    const int columns = std::min(kColumnRun + 1, cx.sourceWidth - x);
    for (int r = 0; r < 2; ++r) {
        const char* first = reinterpret_cast<const char*>(cx.source + (y + r) * sourceRow + (int64_t)x * 3);
        for (int at = 0; at < columns * 6; at += 64)
            __builtin_prefetch(first + at);
        __builtin_prefetch(first + columns * 6 - 1);
    }
    for (int r = 1; r <= 2; ++r) {
        const char* first = reinterpret_cast<const char*>(cx.out + (2 * y + r) * outRow + (int64_t)(2 * x + 1) * 3);
        for (int at = 0; at < 2 * (columns - 1) * 6; at += 64)
            __builtin_prefetch(first + at, 1);
        __builtin_prefetch(first + 2 * (columns - 1) * 6 - 1, 1);
    }
}

template <class Search, bool Average, bool GammaSet>
void runWorker(const Context& cx, TaskFuncParams task)
{
    const int width = cx.sourceWidth;
    const int64_t outRow = (int64_t)cx.outWidth * 3;
    PendingBest<Search> pending;
    const auto flush = [&pending] { pending.flush(); };
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* row0 = cx.source + (int64_t)y * width * 3;
        const uint16_t* row1 = row0 + (int64_t)width * 3;
        uint16_t* outTop = cx.out + (int64_t)(2 * y + 1) * outRow;
        for (int x = task.taskIndex * kColumnRun; x < width - 1; ++x) {
            if (x % kColumnRun == 0 && x / kColumnRun % task.taskCount != task.taskIndex) {
                x += (task.taskCount - 1) * kColumnRun - 1;  // past the runs of the other tasks
                continue;
            }
            if (x % kColumnRun == 0) {
                const int next = x + task.taskCount * kColumnRun;
                if (next < width - 1)
                    prefetchRun(cx, next, y);
                else if (y + 1 < task.rowEnd && task.taskIndex * kColumnRun < width - 1)
                    prefetchRun(cx, task.taskIndex * kColumnRun, y + 1);
            }
            const uint16_t* const src[4] = {row0 + x * 3, row0 + x * 3 + 3, row1 + x * 3, row1 + x * 3 + 3};
            uint16_t* const pix[4] = {outTop + (int64_t)(2 * x + 1) * 3, outTop + (int64_t)(2 * x + 2) * 3,
                                      outTop + outRow + (int64_t)(2 * x + 1) * 3,
                                      outTop + outRow + (int64_t)(2 * x + 2) * 3};
            for (int c = 0; c < 3; ++c) {
                const int a = src[0][c], b = src[1][c], d = src[2][c], e = src[3][c];
                if (c > 0 && lowestOf(a, b, d, e) >= 1024 && channelShortcut(cx, src, c, pix, flush))
                    continue;
                uint16_t* const out[4] = {pix[0] + c, pix[1] + c, pix[2] + c, pix[3] + c};
                int64_t key = 0;
                if (cx.stamps) {
                    pending.flush();
                    key = cacheKey(cx.cacheBits, a, b, d, e);
                    const int32_t stamp = __atomic_load_n(cx.stamps + key, __ATOMIC_ACQUIRE);
                    if ((int64_t)stamp + cx.cacheLife >= cx.generation) {
                        CacheEntry entry;
                        entry.word = __atomic_load_n(reinterpret_cast<uint64_t*>(cx.entries + key * 4), __ATOMIC_RELAXED);
                        for (int i = 0; i < 4; ++i)
                            *out[i] = (uint16_t)(*out[i] + entry.delta[i]);
                        continue;
                    }
                }
                uint16_t before[4] = {0, 0, 0, 0};
                if (cx.stamps)
                    for (int i = 0; i < 4; ++i)
                        before[i] = *out[i];
                const bool worth = GammaSet ? reconstructGammaSet<Search, Average>(cx, a, b, d, e, out, pending)
                                            : reconstructOne<Search, Average>(cx, a, b, d, e, out, pending);
                if (cx.stamps)
                    pending.flush();
                if (cx.stamps && worth && __atomic_load_n(cx.stamps + key, __ATOMIC_RELAXED) != cx.generation) {
                    CacheEntry entry;
                    for (int i = 0; i < 4; ++i)
                        entry.delta[i] = (int16_t)(uint16_t)(*out[i] - before[i]);
                    __atomic_store_n(reinterpret_cast<uint64_t*>(cx.entries + key * 4), entry.word, __ATOMIC_RELAXED);
                    __atomic_store_n(cx.stamps + key, cx.generation, __ATOMIC_RELEASE);
                }
            }
        }
    }
    pending.flush();
}

}  // namespace MP_SR_search
