/*
 * Turns patch records into learnt slots. For each visited low pixel the records are collected,
 * mapped through each tone curve, tested for contrast and given a bucket, then folded into the
 * slot tables in several corner orders. Both workers share one template, whose flag picks between
 * the count limit and the quota. Prefetching and folding walk the same list of corner orders, so a
 * change to that list reaches both. Slots are updated without locks, so bands that share a patch
 * list must not run at the same time.
 */
#include "engine/superresolution/patch_record_workers.h"

#include "engine/settings.h"
#include "engine/superresolution/patch_records.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Key position j takes the record's value at position p[j] (a = 0 .. d = 3).
struct Variant {
    uint8_t p[4];
};

// Together the six groups hold each of the 24 orders of four corners once. Group 2 is made of
// group 1 orders with a and b swapped, such as 1, 0, 2, 3 from 0, 1, 2, 3, so it brings new keys
// only when a and b differ under the mask.
constexpr Variant kGroup1[] = {{{0, 1, 2, 3}}, {{1, 0, 3, 2}}, {{2, 3, 0, 1}}, {{3, 2, 1, 0}}, {{1, 3, 0, 2}}, {{2, 0, 3, 1}}};
constexpr Variant kGroup2[] = {{{0, 3, 1, 2}}, {{3, 2, 0, 1}}, {{2, 1, 3, 0}}, {{1, 0, 2, 3}}};
constexpr Variant kGroup3[] = {{{3, 0, 2, 1}}, {{1, 2, 0, 3}}, {{2, 3, 1, 0}}, {{0, 1, 3, 2}}};
constexpr Variant kGroup4[] = {{{3, 1, 0, 2}}, {{2, 0, 1, 3}}, {{0, 3, 2, 1}}};
constexpr Variant kGroup5[] = {{{0, 2, 3, 1}}, {{1, 3, 2, 0}}, {{3, 0, 1, 2}}, {{1, 2, 3, 0}}, {{2, 1, 0, 3}}};
constexpr Variant kGroup6[] = {{{3, 1, 2, 0}}, {{0, 2, 1, 3}}};

struct Fold {
    const MP_SR_Job* job;
    int SRpr;
    int limit;  // create worker: SRavg
    int32_t bucket;
};

// The key levels of variant v of a record (into L) and their slot.
inline int32_t variantKey(const Variant& v, const uint16_t low[4], int SRpr, uint16_t L[4])
{
    for (int j = 0; j < 4; ++j)
        L[j] = low[v.p[j]];
    return MP_SR_ShapeKey(L, SRpr);
}

// The first record of a slot sets its bucket and key levels; later ones only add their details, so
// the slot keeps the exact levels of the record that came first. A record with corners that match
// under the mask can reach one slot through several variants and is then counted once for each.
template <bool add>
inline void foldVariant(const Fold& f, const Variant& v, const uint16_t low[4], const uint16_t high[4])
{
    uint16_t L[4];
    const int32_t key = variantKey(v, low, f.SRpr, L);
    const MP_SR_Job& job = *f.job;
    int32_t& count = job.slotCount[key];
    if (add) {
        // The quota alone decides here. SRavg is not looked at, so the count may pass it.
        if (job.slotQuota[key] == 0)
            return;
    } else if (count >= f.limit) {
        return;
    }
    uint16_t* sums = job.slotDetails + (int64_t)key * 4;
    if (count == 0) {
        job.slotTag[key] = f.bucket;
        uint16_t* keys = job.slotKeys + (int64_t)key * 4;
        for (int j = 0; j < 4; ++j) {
            keys[j] = L[j];
            // Details are permuted exactly like the levels, so each sum stays with the corner its
            // key level belongs to.
            sums[j] = high[v.p[j]];
        }
    } else {
        // Details are at most 255, so a 16-bit sum has room for 257 records: 257 x 255 = 65535.
        for (int j = 0; j < 4; ++j)
            sums[j] = (uint16_t)(sums[j] + high[v.p[j]]);
    }
    ++count;
    if (add)
        --job.slotQuota[key];
}

template <size_t n, class Visit>
inline void visitGroup(const Variant (&group)[n], Visit&& visit)
{
    for (const Variant& v : group)
        visit(v);
}

// The variants a record folds into, in folding order.
template <class Visit>
inline void forEachVariant(int symmetry, int SRpr, const uint16_t low[4], Visit&& visit)
{
    // Below 3 the record is used as it stands, from 3 both mirror images join it, and from 6 the
    // half turn and the two quarter turns.
    if (symmetry < 3) {
        visit(kGroup1[0]);
        return;
    }
    if (symmetry < 6) {
        for (int i = 0; i < 3; ++i)
            visit(kGroup1[i]);
        return;
    }
    visitGroup(kGroup1, visit);
    if (symmetry < 24)
        return;
    // The remaining groups depend on which corners differ under the mask, which leaves out orders
    // whose keys other groups already give. When a equals b and all else differs, groups 2 to 4
    // are skipped and 6 + 5 + 2 = 13 variants remain.
    const int ma = low[0] & SRpr, mb = low[1] & SRpr, mc = low[2] & SRpr, md = low[3] & SRpr;
    if (ma != mb)
        visitGroup(kGroup2, visit);
    if (ma != mb && ma != mc)
        visitGroup(kGroup3, visit);
    if (ma != mb && mb != mc)
        visitGroup(kGroup4, visit);
    if (ma != mc)
        visitGroup(kGroup5, visit);
    if (ma != mc && mb != md)
        visitGroup(kGroup6, visit);
}

template <bool add>
void foldRecord(const Fold& f, int symmetry, const uint16_t low[4], const uint16_t high[4])
{
    forEachVariant(symmetry, f.SRpr, low, [&](const Variant& v) { foldVariant<add>(f, v, low, high); });
}

// Asks for the slots a record will fold into: they lie all over the slot
// tables, and fetching them together lets the misses overlap.
inline void prefetchSlots(const MP_SR_Job& job, int symmetry, int SRpr, const uint16_t low[4])
{
    forEachVariant(symmetry, SRpr, low, [&](const Variant& v) {
        uint16_t L[4];
        const int64_t key = variantKey(v, low, SRpr, L);
        __builtin_prefetch(job.slotCount + key, 1);
        __builtin_prefetch(job.slotDetails + key * 4, 1);
        __builtin_prefetch(job.slotKeys + key * 4, 1);
        __builtin_prefetch(job.slotTag + key, 1);
    });
}

template <bool add>
void patchRecordRows(TaskFuncParams band)
{
    const MP_SR_Job& job = *static_cast<const MP_SR_Job*>(band.job);
    const MP_SR_Settings& s = MP_SR_settings;
    if (!job.source || !job.destination || !job.steppingTable || !job.slotCount || !job.slotKeys ||
        !job.slotDetails || !job.slotTag || (add && !job.slotQuota))
        return;
    // foldVariant uses the key as an index without a test, and MP_SR_ShapeKey gives -1 for other
    // masks, so they have to stop here.
    if (s.SRpr != 0xF800 && s.SRpr != 0xFC00)
        return;  // records would still be collected, but nothing is folded
    const uint16_t* bucketMap = MP_SR_values.bucketMap ? MP_SR_values.bucketMap : MP_SR_bucketMaps[0];
    int curves = add ? s.SRpmt : s.SRpm;
    curves = std::clamp(curves, 1, MP_SR_TONE_CURVES);
    const Fold fold0{&job, s.SRpr, s.SRavg, 0};
    MP_SR_Quad lowRecords[MP_SR_RECORD_CAPACITY];
    MP_SR_Quad highRecords[MP_SR_RECORD_CAPACITY];
    // The records of one position and curve that are folded: mapped levels
    // and details, and their bucket.
    struct Mapped {
        uint16_t L[4], h[4];
        int32_t bucket;
    };
    Mapped mapped[MP_SR_RECORD_CAPACITY];
    // Row y also reads low row y + 1 and high row 2y + 1, so rowEnd must stay below the height of
    // the low image.
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        for (int e = 0; e < job.steppingLength; ++e) {
            const int x = job.steppingTable[e];
            int count = 0;
            MP_SR_CollectPatchRecords(job.destination + ((int64_t)y * job.lowWidth + x) * 3, job.lowWidth,
                                      job.source + ((int64_t)(2 * y) * job.sourceWidth + 2 * x) * 3,
                                      job.sourceWidth, lowRecords, highRecords, &count, job.blendSteps);
            for (int k = 0; k < curves; ++k) {
                const uint16_t* curve = MP_SR_toneCurves[k];
                int kept = 0;
                for (int r = 0; r < count; ++r) {
                    // A rejected record does not raise kept, so the next one overwrites its place.
                    Mapped& m = mapped[kept];
                    for (int i = 0; i < 4; ++i) {
                        m.L[i] = curve[lowRecords[r][i]];
                        m.h[i] = (uint16_t)(curve[highRecords[r][i]] >> 8);
                    }
                    const uint16_t* L = m.L;
                    const int mean = (L[0] + L[1] + L[2] + L[3]) >> 2;
                    const int deviation =
                        (std::abs(L[0] - mean) + std::abs(L[1] - mean) + std::abs(L[2] - mean) + std::abs(L[3] - mean)) >> 2;
                    // Contrast is tested again after the curve, because a curve can flatten a
                    // record that passed at collection, and channel mixes were not tested there.
                    // Levels 10000, 10000, 10000, 50000 have mean 20000 and deviation 15000.
                    if (deviation < s.SReq)
                        continue;
                    int level = mean;
                    // For those levels this gives (50000 + 10000) / 2 = 30000 instead of 20000,
                    // which can pick another bucket. Either way the level lies in 0..65535, the
                    // range the bucket map must cover.
                    if (MP_SR_values.SRpmthd != 0)
                        level = (std::max(std::max(L[0], L[1]), std::max(L[2], L[3])) +
                                 std::min(std::min(L[0], L[1]), std::min(L[2], L[3]))) / 2;
                    m.bucket = bucketMap[level];
                    prefetchSlots(job, job.divisor, s.SRpr, L);
                    ++kept;
                }
                // Folding waits for a second pass, so that the slots of all kept records have been
                // requested before the first one is touched.
                for (int r = 0; r < kept; ++r) {
                    Fold fold = fold0;
                    fold.bucket = mapped[r].bucket;
                    foldRecord<add>(fold, job.divisor, mapped[r].L, mapped[r].h);
                }
            }
        }
    }
}

}  // namespace

// Each level gives its top 5 or 6 bits, with low[0] in the lowest field. Under 0xF800 the levels
// 0x0800, 0x1000, 0, 0 give 1 + (2 << 5) = 65. The fields do not overlap, so the slot tables need
// 2^20 or 2^24 slots.
int32_t MP_SR_ShapeKey(const uint16_t low[4], int SRpr)
{
    const int32_t m0 = low[0] & SRpr, m1 = low[1] & SRpr, m2 = low[2] & SRpr, m3 = low[3] & SRpr;
    if (SRpr == 0xF800)
        return (m0 >> 11) + (m1 >> 6) + (m2 >> 1) + (m3 << 4);
    if (SRpr == 0xFC00)
        return (m0 >> 10) + (m1 >> 4) + (m2 << 2) + (m3 << 8);
    return -1;
}

void MP_SR_taskCreatePatchlist(TaskFuncParams band)
{
    patchRecordRows<false>(band);
}

void MP_SR_taskAddToPatchlist(TaskFuncParams band)
{
    patchRecordRows<true>(band);
}

int CreatePatchSteppingTable(int32_t* table, int steps, int width, float fraction)
{
    if (!table)
        return 1;
    const double stamp = MP_GetTimeStamp();
    int written;
    if (steps < width) {
        // With 20 steps, width 100 and fraction 0.5, c is 20 + 40 = 60 and the columns run 0, 1,
        // 3, 5 up to 98. The table needs room for max(1, width - 1) entries.
        int c = steps + (int)((float)(width - steps) * fraction);
        c = std::clamp(c, 1, std::max(1, width - 1));
        for (int i = 0; i < c; ++i)
            table[i] = std::min(width - 1, (int)((float)i * (float)width / (float)c));
        written = c;
    } else {
        // The last column is left out because a block at x also reads x + 1.
        for (int i = 0; i < width - 1; ++i)
            table[i] = i;
        written = std::max(0, width - 1);
    }
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms CreatePatchSteppingTable %d/%d (%4.2f) \r\n", MP_GetElapsedMs(stamp), written, width,
               fraction);
    return written;
}
