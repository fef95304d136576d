/*
 * Enlarges a source image, for one gamma table or a range of them, by searching the patch list for
 * each block. A call first builds the list if asked, then gathers settings, job and tables into
 * one Context and runs search tasks over the source in packs of rows. The tasks only read that
 * context, which lives on the driver's stack until the last wait. Both entries share
 * runReconstructionDriver, where the search type, SRpds and the gamma flag choose the worker.
 * Family 0 without averaging can use packed keys and the vector walk.
 */
#include "engine/superresolution/sr_reconstruction.h"

#include "engine/progress_values.h"
#include "engine/settings.h"
#include "engine/superresolution/patch_lists.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_search_frame.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

namespace {

using namespace MP_SR_search;

// Family 0: the block is matched as it lies.
struct SearchType0 {
    // bestCost is both the bound to beat and the result: a member must cost strictly less than the
    // incoming value, so ties keep the earlier one, and -1 is returned when none is better.
    static int32_t single(const BlockQuery& q, const int32_t* table, int32_t& bestCost)
    {
        const Corners t(q, table);
        const uint16_t* keys = q.cx->keys;
        int32_t best = -1;
        walkClasses<true>(q, bestCost, [&](int32_t i) {
            const uint16_t* key = keys + (int64_t)i * 4;
            const int32_t partial = t.corner[1][key[1]] + t.corner[2][key[2]] + t.corner[0][key[0]];
            // Three corners can already rule a member out, because the fourth only adds to the
            // cost as long as the table holds no negative entries.
            if (partial >= bestCost)
                return false;
            const int32_t cost = partial + t.corner[3][key[3]];
            if (cost >= bestCost)
                return false;
            bestCost = cost;
            best = i;
            return cost <= q.good;
        });
        return best;
    }

    static void average(const BlockQuery& q, const int32_t* table, AverageState& st)
    {
        const Corners t(q, table);
        const Context& cx = *q.cx;
        // With good at 1,000 the limit is 33,768: a member costing 20,000 can be accepted, while
        // one at 40,000 can only become the best.
        const int32_t limit = q.good + 32768;
        walkClasses<false>(q, st.bestCost, [&](int32_t i) {
            const uint16_t* key = cx.keys + (int64_t)i * 4;
            const int32_t cost =
                t.corner[0][key[0]] + t.corner[1][key[1]] + t.corner[2][key[2]] + t.corner[3][key[3]];
            if (cost < st.bestCost) {
                st.bestCost = cost;
                st.best = i;
            }
            // At most cx.pds patches are accepted, in walk order and not by cost. The callback
            // still returns false afterwards, so later members compete for the best.
            if (cost < limit && st.accepted < cx.pds)
                st.accept(cx.details + (int64_t)i * 4);
            return false;
        });
        // A best cost at or over the limit means that no member passed the test above, so the
        // nearest one is used.
        if (st.best >= 0 && st.bestCost >= limit)
            st.accept(cx.details + (int64_t)st.best * 4);
    }

    static void applyBest(const BlockQuery& q, int32_t best, uint16_t* const out[4], int shift, int boost)
    {
        const uint16_t* h = q.cx->details + (int64_t)best * 4;
        const int32_t detail[4] = {h[0], h[1], h[2], h[3]};
        applyDetails(detail, q.mean, out, shift, boost);
    }

    static int32_t patchOf(int32_t best) { return best; }
};

// Family 0 with the vector walk; averaging and applying as the scalar form.
struct SearchType0Packed : SearchType0 {
    // Hides the scalar form by name; the tasks pick this type only when the context has packed
    // keys.
    static int32_t single(const BlockQuery& q, const int32_t* table, int32_t& bestCost)
    {
        return singleBestPacked(q, table, bestCost);
    }
};

// Read in packKeys, so a change takes effect with the next driver call.
bool g_srVectorSearch = true;

// Whether every class starts where the one before it ends: the vector walk
// then costs the probed classes as one run.
bool classesFollowEachOther()
{
    if (MP_SR_classStart[0] < 0)
        return false;
    // If class 4 starts at 100 with 7 members, class 5 must start at 107; an empty class passes
    // when the next one repeats its start.
    for (int k = 0; k < MP_SR_PATCH_CLASSES; ++k)
        if (MP_SR_classCount[k] < 0 ||
            (k + 1 < MP_SR_PATCH_CLASSES && MP_SR_classStart[k + 1] != MP_SR_classStart[k] + MP_SR_classCount[k]))
            return false;
    return true;
}

// Key levels of the class members packed one byte a level, in table order,
// and the class of each. Empty when the vector walk is off, the classes do
// not follow each other or memory is short (the scalar walk runs).
struct PackedKeys {
    std::unique_ptr<uint32_t[]> keys;
    std::unique_ptr<uint16_t[]> classes;
};

PackedKeys packKeys()
{
    if (!g_srVectorSearch || !vectorWalkAvailable() || !classesFollowEachOther())
        return {};
    int64_t members = 0;
    for (int k = 0; k < MP_SR_PATCH_CLASSES; ++k)
        if (MP_SR_classCount[k] > 0)
            members = std::max<int64_t>(members, (int64_t)MP_SR_classStart[k] + MP_SR_classCount[k]);
    // 32 spare entries: the walk reads two whole pairs of groups of eight past its last full ones.
    PackedKeys packed;
    // The trailing () zeroes the arrays, so the spare entries hold defined values when the walk
    // reads past the members.
    packed.keys.reset(new (std::nothrow) uint32_t[members + 32]());
    packed.classes.reset(new (std::nothrow) uint16_t[members + 32]());
    if (!packed.keys || !packed.classes)
        return {};
    const uint16_t* keys = MP_SR_patchList.keys;
    for (int64_t i = 0; i < members; ++i) {
        const uint16_t* key = keys + i * 4;
        // Levels 10, 20, 30 and 40 pack to 0x281E140A, the first in the lowest byte. Only the low
        // eight bits survive, so levels have to stay within 0 to 255.
        packed.keys[i] = (uint32_t)(key[0] & 0xFF) | (uint32_t)(key[1] & 0xFF) << 8 |
                         (uint32_t)(key[2] & 0xFF) << 16 | (uint32_t)(key[3] & 0xFF) << 24;
    }
    for (int k = 0; k < MP_SR_PATCH_CLASSES; ++k)
        for (int32_t i = 0; i < MP_SR_classCount[k]; ++i)
            packed.classes[MP_SR_classStart[k] + i] = (uint16_t)k;
    return packed;
}

// Whether a cost table is that of the exponent 2, 256 d^2 at 256 + d: the
// vector walk then computes its entries instead of gathering them.
bool holdsSquares(const int32_t* table)
{
    // All 512 entries must match: d = -256 gives 16,777,216 at index 0, and d = 3 gives 2,304 at
    // index 259.
    for (int d = -256; d < 256; ++d)
        if (table[256 + d] != 256 * d * d)
            return false;
    return true;
}

// Probes and good-enough cost depend on the deviation alone: one table per
// (SRbc, SRmse), filled with the same single-precision formula.
struct DeviationTables {
    int32_t srbc = -1;
    int32_t srmse = -1;
    int32_t probes[65536];
    int32_t good[65536];
};
DeviationTables g_deviation;

void prepareDeviationTables()
{
    const int32_t srbc = MP_SR_settings.SRbc;
    const int32_t srmse = MP_SR_settings.SRmse;
    // The fill takes 65,536 steps with two powf calls each, so it is repeated only when SRbc or
    // SRmse changes. It runs before the tasks are queued.
    if (g_deviation.srbc == srbc && g_deviation.srmse == srmse)
        return;
    for (int s = 0; s < 65536; ++s) {
        const float f = (float)s / 65535.0f;
        // At s = 65535 with SRbc 100 this gives 65535 x 200 >> 16 = 199 probes; at s = 0 it gives
        // 0, which the next line lifts to 2.
        const int64_t scaled = ((int64_t)(int32_t)(powf(f, 0.15f) * 65535.0f) * srbc * 2) >> 16;
        g_deviation.probes[s] = (int32_t)std::max<int64_t>(2, std::min<int64_t>(scaled, 1 << 30));
        // Grows with the deviation from SRmse at 0 to 3.5 times SRmse at 65535, so blocks with
        // more contrast settle for a less exact match.
        g_deviation.good[s] = (int32_t)((powf(f, 0.19f) * 2.5f + 1.0f) * (float)srmse);
    }
    g_deviation.srbc = srbc;
    g_deviation.srmse = srmse;
}

void fillContext(bool gammaSet, Context& cx)
{
    const MP_SR_Settings& set = MP_SR_settings;
    const MP_SR_Job& job = MP_SR_job;
    cx.source = job.source;
    cx.out = MP_SR_SRimage.data;
    cx.sourceWidth = job.sourceWidth;
    cx.outWidth = job.width;
    cx.variants = std::clamp(job.metricVariants, 1, MP_SR_COST_TABLES);
    cx.shift = job.totalShift & 0xFF;
    // For a power of two countr_zero is its log2: 4 variants and a shift of 10 give 8. An odd
    // count leaves the shift as it is.
    cx.flatShift = cx.shift - std::countr_zero((unsigned)cx.variants);
    cx.flatLimit = set.SReq * 185 / 100;
    cx.storeLimit = cx.flatLimit * set.SRpcmp / 100;
    cx.midRange = MP_SR_values.SRpmthd != 0;
    cx.offsetLimit = set.SRpfcd;
    cx.ratioLimit = set.gammaaliasps == 99 ? set.SRpfcf : 0.0f;
    cx.pds = MP_SR_values.SRpds;
    cx.bucketMap = MP_SR_values.bucketMap ? MP_SR_values.bucketMap : MP_SR_bucketMaps[0];
    for (int v = 0; v < MP_SR_COST_TABLES; ++v)
        cx.costTables[v] = MP_SR_costTables[v];
    cx.keys = MP_SR_patchList.keys;
    cx.packedKeys = nullptr;
    cx.patchClass = nullptr;
    cx.squareCostTable = nullptr;
    for (int v = 0; v < cx.variants && !cx.squareCostTable; ++v)
        if (holdsSquares(cx.costTables[v]))
            cx.squareCostTable = cx.costTables[v];
    cx.details = MP_SR_patchList.details;
    cx.classStart = MP_SR_classStart;
    cx.classCount = MP_SR_classCount;
    cx.probes = g_deviation.probes;
    cx.good = g_deviation.good;
    cx.firstGamma = gammaSet ? std::clamp(job.tableIndex, 0, MP_SR_GAMMA_TABLES - 1) : 0;
    cx.lastGamma = gammaSet ? std::clamp(job.lastGammaIndex, cx.firstGamma, MP_SR_GAMMA_TABLES - 1) : 0;
    cx.gammaAdaptive = MP_SR_values.gammaadaptive;
    // The bounds of the adaptive reduction, fixed by the set and SReq.
    cx.reductionSteps = 0;
    const int span = cx.lastGamma - cx.firstGamma;
    if (gammaSet && cx.gammaAdaptive > 0 && span >= 3) {
        for (int r = 1; r <= 7; ++r) {
            // Step 1 needs only the span of 3 tested above, step r a span of 2^r: a span of 8
            // gives 3 steps, as 8 < 16 ends the loop at r = 4.
            if (r > 1 && span < (1 << r))
                break;
            // Each step halves the adaptive part: with gammaAdaptive 256 and flatLimit 185 the
            // bounds are 370, 277 and 231, closing in on the flat limit.
            cx.reductionBound[r] = ((((int64_t)cx.gammaAdaptive >> (r - 1)) + 256) * (int64_t)cx.flatLimit) >> 8;
            cx.reductionSteps = r;
        }
    }
    // SRpcbit may have changed since the cache was allocated; comparing the key count keeps arrays
    // of another size out of the context.
    const bool cacheBits = (set.SRpcbit == 6 || set.SRpcbit == 7) &&
                           MP_SR_getPatchCacheKeyCount() == (int64_t)1 << (4 * set.SRpcbit);
    cx.cacheLife = set.SRpclen;
    cx.cacheBits = set.SRpcbit;
    cx.stamps = cacheBits && set.SRpclen >= 0 ? MP_SR_getPatchCacheStamps() : nullptr;
    cx.entries = cx.stamps ? MP_SR_getPatchCacheEntries() : nullptr;
    if (!cx.entries)
        cx.stamps = nullptr;
    cx.generation = MP_SR_patchCacheGeneration;
}

TaskFunc workerFor(int searchType, bool average, bool gammaSet)
{
    static const TaskFunc kWorkers[3][2][2] = {
        {{MP_SR_taskSearchType0, MP_SR_taskSearchType0GammaSet},
         {MP_SR_taskSearchType0Average, MP_SR_taskSearchType0AverageGammaSet}},
        {{MP_SR_taskSearchType1, MP_SR_taskSearchType1GammaSet},
         {MP_SR_taskSearchType1Average, MP_SR_taskSearchType1AverageGammaSet}},
        {{MP_SR_taskSearchType2, MP_SR_taskSearchType2GammaSet},
         {MP_SR_taskSearchType2Average, MP_SR_taskSearchType2AverageGammaSet}},
    };
    // With null the driver queues no task but still steps through the packs and reports progress.
    if (searchType < 0 || searchType > 2)
        return nullptr;
    return kWorkers[searchType][average ? 1 : 0][gammaSet ? 1 : 0];
}

int oneImageTasks(int threads, int pixels)
{
    if (pixels <= 1000000)
        return threads;
    if (pixels <= 2000000)
        return 2 * threads;
    if (pixels <= 4000000)
        return 4 * threads;
    if (pixels <= 8000000)
        return 8 * threads;
    if (pixels <= 16000000)
        return 16 * threads;
    if (pixels <= 32000000)
        return 32 * threads;
    return 64 * threads;
}

// Four times the tasks of the size table: with the table's count each thread
// held about two tasks a pack, so one thread that started late or was
// descheduled held the whole pack back by up to a task. Tasks take
// interleaved column runs, so the count changes no value.
int gammaSetTasks(int threads, int pixels, int packs)
{
    int factor = 8;
    if (pixels <= 250000)
        return threads;
    if (pixels <= 500000)
        factor = 2;
    else if (pixels <= 1000000)
        factor = 4;
    else if (pixels <= 2000000)
        factor = 6;
    // Each pack queues this many tasks, hence the division: 8 threads, 2 packs and factor 8 give 4
    // x 8 x 8 / 2 = 128. The max keeps a task for each thread when there are many packs.
    return std::max(threads, 4 * factor * threads / packs);
}

bool inputsPresent(const uint16_t* source)
{
    return source && MP_SR_scaledImage.level[0] && MP_SR_SRimage.data && MP_SR_patchList.keys &&
           MP_SR_patchList.details && MP_SR_patchList.count && MP_SR_patchList.tag && MP_SR_classMembers;
}

void runReconstructionDriver(bool gammaSet, int trainSelect, int variantCount, int firstGamma, int lastGamma, int build,
               int searchType, int listArg1, int listArg2, int listArg3, const uint16_t* source, int sourceWidth,
               int sourceHeight, int totalShift, int progressId, float progressBase, float progressSpan)
{
    const int threads = std::clamp(MP_UI_GetIdealThreadCount(), 1, 64);
    const int outWidth = MP_SR_SRimage.width;
    const int outHeight = MP_SR_SRimage.height;
    // The build comes first because the context and the packed keys are taken from the list it
    // leaves. With build 0 the list is searched as it stands.
    if (build) {
        if (MP_SR_threadedPatchMemory && MP_SR_patchThreads > 1)
            MP_SR_MT_BuildThreadedPatchlists(trainSelect, listArg1, listArg2, listArg3, sourceWidth, sourceHeight,
                                             totalShift, source, progressId, progressBase, progressSpan);
        else
            MP_SR_MT_BuildPatchlist(trainSelect, listArg1, listArg2, listArg3, sourceWidth, sourceHeight,
                                    totalShift, source, progressId, progressBase, progressSpan);
    }
    if (!inputsPresent(source))
        return;

    const double stamp = MP_GetTimeStamp();
    MP_SR_Job& job = MP_SR_job;
    job.width = outWidth;
    job.height = outHeight;
    job.sourceWidth = sourceWidth;
    job.sourceHeight = sourceHeight;
    job.source = source;
    job.totalShift = totalShift;
    job.metricVariants = variantCount;
    if (gammaSet) {
        job.tableIndex = firstGamma;
        job.lastGammaIndex = lastGamma;
    }
    prepareDeviationTables();
    Context context;
    fillContext(gammaSet, context);
    // The averaging search has no vector form here, so keys are packed only without it. The packed
    // arrays have to live until the last wait, as the context holds bare pointers into them.
    const PackedKeys packed = searchType == 0 && MP_SR_values.SRpds == 0 ? packKeys() : PackedKeys{};
    context.packedKeys = packed.keys.get();
    context.patchClass = packed.classes.get();

    // An output height of 4,320 with 8 threads gives 4,320 / 512 = 8 packs; small images get one.
    const int packs = std::max(1, (int)((float)outHeight / (float)(threads * 64)));
    const int pixels = (int)((uint32_t)sourceWidth * (uint32_t)sourceHeight);
    const int tasks = gammaSet ? gammaSetTasks(threads, pixels, packs) : oneImageTasks(threads, pixels);
    const TaskFunc worker = workerFor(searchType, MP_SR_values.SRpds != 0, gammaSet);
    // The workers read the context; the job block stays filled for its readers.
    TaskFuncParams templ = MP_SR_TaskTemplate();
    templ.job = &context;
    for (int p = 0; p < packs; ++p) {
        if (p == 0)
            ProgressSetEngineValue(progressId, progressBase + progressSpan * 0.25f);
        // A pack's end and the next one's begin come from the same expression, so the ranges join:
        // 1,080 rows in 8 packs split at 134, 269 and so on. The last ends at 1,079, as a 2 x 2
        // block needs a row below it.
        templ.rowBegin = std::max(0, (int)((float)p / (float)packs * (float)(sourceHeight - 1)));
        templ.rowEnd = std::min(sourceHeight - 1, (int)((float)(p + 1) / (float)packs * (float)(sourceHeight - 1)));
        if (worker) {
            for (int i = 0; i < tasks; ++i) {
                templ.taskIndex = i;
                templ.taskCount = tasks;
                runTask(worker, &templ);
            }
        }
        // The next pack starts only after this wait, and the last wait keeps the context on this
        // stack frame alive for its tasks.
        waitForTasks();
        // With a build, 2 of 4 finished packs put the bar at 0.25 + 0.75 x 0.5 = 0.625 of the
        // span; without one, at 0.5.
        const float done = (float)(p + 1) / (float)packs;
        ProgressSetEngineValue(progressId,
                               build ? progressBase + progressSpan * (0.25f + 0.75f * done)
                                     : progressBase + progressSpan * done);
    }

    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_CALC_SR_PIXEL] += ms;
    if (!MP_UI_GetDebugOutput())
        return;
    if (gammaSet)
        printf("%11.4f ms SuperResolution (Thr: %d, Packs: %d, %d/%d, PpT: %d) \r\n", ms, tasks, packs, sourceWidth,
               sourceHeight, (int)((float)sourceWidth * (float)sourceHeight / (float)packs / (float)tasks));
    else
        printf("%11.4f ms SuperResolution (Thr: %d, Packs: %d) \r\n\r\n", ms, tasks, packs);
}

}  // namespace

// The two zeros passed on stand for the gamma range, which goes unread when gammaSet is false.
void MP_SR_MT_SuperResolution(int trainSelect, int variantCount, int buildPatchLists, int searchType, int listArg1,
                              int listArg2, int listArg3, const uint16_t* source, int sourceWidth, int sourceHeight,
                              int totalShift, int progressId, float progressBase, float progressSpan)
{
    runReconstructionDriver(false, trainSelect, variantCount, 0, 0, buildPatchLists, searchType, listArg1, listArg2, listArg3,
              source, sourceWidth, sourceHeight, totalShift, progressId, progressBase, progressSpan);
}

void MP_SR_MT_SuperResolutionGammaSet(int trainSelect, int variantCount, int firstGamma, int lastGamma,
                                      int buildPatchLists, int searchType, int listArg1, int listArg2, int listArg3,
                                      const uint16_t* source, int sourceWidth, int sourceHeight, int totalShift,
                                      int progressId, float progressBase, float progressSpan)
{
    runReconstructionDriver(true, trainSelect, variantCount, firstGamma, lastGamma, buildPatchLists, searchType, listArg1,
              listArg2, listArg3, source, sourceWidth, sourceHeight, totalShift, progressId, progressBase,
              progressSpan);
}

void MP_SR_setVectorSearch(int on)
{
    g_srVectorSearch = on != 0;
}

void MP_SR_taskSearchType0(TaskFuncParams task)
{
    const Context& cx = contextOf(task);
    // Null when packing was not possible or not wanted; choosing here settles the search type once
    // for the whole task.
    if (cx.packedKeys)
        runWorker<SearchType0Packed, false, false>(cx, task);
    else
        runWorker<SearchType0, false, false>(cx, task);
}

// Stays on the scalar walk even with vector search on, since the driver packs no keys when SRpds
// is not 0.
void MP_SR_taskSearchType0Average(TaskFuncParams task)
{
    runWorker<SearchType0, true, false>(contextOf(task), task);
}

void MP_SR_taskSearchType0GammaSet(TaskFuncParams task)
{
    const Context& cx = contextOf(task);
    if (cx.packedKeys)
        runWorker<SearchType0Packed, false, true>(cx, task);
    else
        runWorker<SearchType0, false, true>(cx, task);
}

// The two flags are averaging and gamma set, in the index order of kWorkers, and have to agree
// with this task's place there.
void MP_SR_taskSearchType0AverageGammaSet(TaskFuncParams task)
{
    runWorker<SearchType0, true, true>(contextOf(task), task);
}
