/*
 * Fills the slot list with patches learned from the work image, then from the base image, the
 * training images and the selected materials, and hands it to FinalizePatches. Each source is
 * paired with its half-size copy, optionally again at two smaller scales, and the added sources
 * can also be learned in reflected orientations. The build runs either on one list, band after
 * band, or on one list per band, merged slot by slot at the end. Counts must be cleared before the
 * first stage and quotas prepared before the first added source; a stopped build is not finalized.
 */
#include "engine/superresolution/patch_lists.h"

#include "engine/progress_values.h"
#include "engine/settings.h"
#include "engine/superresolution/patch_classes.h"
#include "engine/superresolution/patch_record_workers.h"
#include "engine/superresolution/scaled_images.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_transforms.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr int kListFirstMaterialSlot = 990;
constexpr int kMaterials = 8;

enum PatchKind { Work, Base, Train, Material };

const char* const kThreadedWorkLogs[3] = {
    "%11.4f ms Create Threaded Patchlists (1/1 image)\r\n",
    "%11.4f ms Create Threaded Patchlists (1/2 image)\r\n",
    "%11.4f ms Create Threaded Patchlists (1/4 image)\r\n",
};
const char* const kSingleWorkLogs[3] = {
    "%11.4f ms Create Patchlist (1/1 Image)\r\n",
    "%11.4f ms Create Patchlist (1/2 Image) \r\n",
    "%11.4f ms Create Patchlist (1/4 Image) \r\n",
};
const char* const kBaseLogs[3] = {
    "%11.4f ms Add to Patchlist (1/1 Base as Train) \r\n",
    "%11.4f ms Add to Patchlist (1/2 Base as Train) \r\n",
    "%11.4f ms Add to Patchlist (1/4 Base as Train) \r\n",
};
const char* const kTrainLogs[3] = {
    "%11.4f ms Add to Patchlist (1/1 TrainImage: %d) \r\n",
    "%11.4f ms Add to Patchlist (1/2 TrainImage: %d) \r\n",
    "%11.4f ms Add to Patchlist (1/4 TrainImage: %d) \r\n",
};
const char* const kMaterialLogs[3] = {
    "%11.4f ms Add to Patchlist (1/1 Material: %d) \r\n",
    "%11.4f ms Add to Patchlist (1/2 Material: %d) \r\n",
    "%11.4f ms Add to Patchlist (1/4 Material: %d) \r\n",
};

// Slot work of the quota preparation and the merge.
struct SlotJob {
    int list;  // thread list of a preparation wave
    int lists;
};

void logTime(const char* format, double stamp, int total, int index = 0)
{
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[total] += ms;
    if (MP_UI_GetDebugOutput())
        printf(format, ms, index);
}

int patchListThreads()
{
    return std::max(1, MP_UI_GetIdealThreadCount());
}

// Slots a shape key can reach under the current mask.
int64_t keySpace()
{
    return MP_SR_settings.SRpr == 0xFC00 ? MP_SR_SLOTS_24BIT : MP_SR_SLOTS_20BIT;
}

// Both bounds matter: slot loops run up to `slots`, while a shape key can reach any slot of the
// key space, so a list shorter than either could be accessed past its end.
bool listUsable(const MP_SR_PatchList& list, int64_t entries, int64_t slots)
{
    return list.keys && list.quota && list.details && list.count && list.tag && entries >= slots &&
           entries >= keySpace();
}

bool engineListUsable()
{
    return listUsable(MP_SR_patchList, MP_SR_patchEntryCount, MP_SR_patchSlotCount) && MP_SR_classMembers;
}

// Thread lists 0..T-1 when all of them exist and hold every key; else 0.
int usableThreadLists()
{
    if (!MP_SR_threadedPatchMemory)
        return 0;
    const int lists = std::clamp(MP_SR_patchThreads, 0, MP_SR_MAX_PATCH_THREADS);
    // One unusable list makes the answer 0, and the threaded build then falls back to the single
    // list instead of working with fewer lists.
    for (int t = 0; t < lists; ++t)
        if (!listUsable(MP_SR_threadLists[t], MP_SR_threadSlotCount, MP_SR_patchSlotCount))
            return 0;
    return lists;
}

// Cuts [0, n) into `tasks` ranges in single precision and runs them all.
void runSlotRanges(TaskFunc worker, SlotJob job, int64_t n, int tasks)
{
    TaskFuncParams templ{};
    templ.job = &job;
    for (int j = 0; j < tasks; ++j) {
        // The end of one range and the start of the next come from the same expression, so
        // neighbours meet without gap or overlap: 1000 slots in 3 tasks give 0..333, 333..666 and
        // 666..1000, ends excluded.
        templ.rowBegin = std::max(0, (int)((float)j * (float)n / (float)tasks));
        templ.rowEnd = std::min((int)n, (int)((float)(j + 1) * (float)n / (float)tasks));
        templ.taskIndex = j;
        templ.taskCount = tasks;
        if (templ.rowBegin < templ.rowEnd)
            runTask(worker, &templ);
    }
    // The tasks hold a pointer to `job`, which is a local copy, so the function may not return
    // before they are done.
    waitForTasks();
}

// The stepping entries whose 2 x 2 block stays inside the low image.
int usableEntries(const int32_t* table, int entries, int lowWidth)
{
    int e = 0;
    // The first column outside 0..lowWidth - 2 ends the list, even if later entries would fit.
    // With a low width of 10, columns 0 to 8 are accepted and a 9 cuts the table there.
    while (e < entries && table[e] >= 0 && table[e] <= lowWidth - 2)
        ++e;
    return e;
}

// Puts SRavg back on every way out of a build, early returns included. It must be created before
// the setting is changed, because it takes its copy on construction.
struct SettingRestore {
    int32_t saved = MP_SR_settings.SRavg;
    ~SettingRestore() { MP_SR_settings.SRavg = saved; }
};

// One build over all its sources, in either mode. The stepping table and the jobs are members
// because the tasks of a stage read them through pointers until the stage has waited for them.
class PatchListBuild {
public:
    PatchListBuild(bool threaded, int lists, int step, int symmetry, int blendSteps, int W, int H,
                   const uint16_t* work, int category, float offset, float span)
        : threaded_(threaded), lists_(lists), step_(step), symmetry_(symmetry), blendSteps_(blendSteps), W_(W),
          H_(H), work_(work), category_(category), f_(offset), g_(span)
    {
    }

    // Returns false when the build ended early (no stepping table, cancel).
    bool run()
    {
        countSources();
        workStages();
        // A negative step learns from the work image alone.
        if (step_ >= 0 && !stopped())
            addBase();
        if (step_ >= 0)
            for (int t = 0; t < MP_SR_TRAIN_SLOTS && !stopped(); ++t)
                addTrain(t);
        if (step_ >= 0)
            for (int m = 0; m < kMaterials && !stopped(); ++m)
                addMaterial(m);
        return !stopped();
    }

private:
    // A failed table allocation stays set, so the remaining sources are passed over and run()
    // reports false.
    bool stopped() const { return failed_ || MP_UI_GetCancelRequest(); }

    void countSources()
    {
        if (step_ < 0)
            return;
        // The same test as in addTrain, so the progress divisor counts the slots accepted there.
        // Materials are counted from the mask alone, and one whose pixels cannot be read still
        // counts.
        for (const MP_SR_TrainSlot& slot : MP_SR_trainImages)
            if (slot.image && slot.width > 0 && slot.height > 0)
                ++trainImages_;
        materials_ = std::popcount(MP_SR_values.materialMask & 0xFFu);
    }

    void progress(float value)
    {
        ProgressSetEngineValue(category_, value);
    }

    // One stage: the worker over the low rows [0, Hl - 1) of a high/low pair.
    void stage(TaskFunc worker, const uint16_t* high, int wh, int hh, const uint16_t* low, int total,
               const char* log, int index, const std::function<void(int, int)>& afterBand)
    {
        const double stamp = MP_GetTimeStamp();
        const int wl = wh / 2;
        // A 2 x 2 block needs the row below it, so the last low row starts no block: a height of
        // 100 gives 50 low rows and 49 start rows.
        const int rows = hh / 2 - 1;
        int entries = CreatePatchSteppingTable(stepping_, MP_SR_settings.SRpstm, wl, MP_SR_settings.SRpstp);
        // The length returned for the table is cut to the allocated capacity before any entry is
        // read, then to the columns where a block fits.
        entries = usableEntries(stepping_, std::min(entries, steppingCapacity_), wl);
        MP_SR_Job job{};
        job.width = wh;
        job.height = hh;
        job.source = high;
        job.sourceWidth = wh;
        job.sourceHeight = hh;
        job.destination = const_cast<uint16_t*>(low);
        job.lowWidth = wl;
        job.steppingTable = stepping_;
        job.steppingLength = entries;
        job.divisor = symmetry_;
        job.blendSteps = blendSteps_;
        const int bands = threaded_ ? lists_ : patchListThreads();
        TaskFuncParams templ{};
        for (int k = 0; k < bands && rows > 0 && entries > 0; ++k) {
            // Threaded, band k gets thread list k alone, so bands need no locks, and each has its
            // own job because the list pointers differ. With one list the shared MP_SR_job is
            // refilled for every band, which only the wait after each band allows.
            const MP_SR_PatchList& list = threaded_ ? MP_SR_threadLists[k] : MP_SR_patchList;
            MP_SR_Job& bandJob = threaded_ ? jobs_[k] : MP_SR_job;
            bandJob = job;
            bandJob.slotKeys = list.keys;
            bandJob.slotQuota = list.quota;
            bandJob.slotDetails = list.details;
            bandJob.slotCount = list.count;
            bandJob.slotTag = list.tag;
            templ.job = &bandJob;
            // With 49 rows and 4 bands the ranges are 0..12, 12..24, 24..36 and 36..49, ends
            // excluded.
            templ.rowBegin = std::max(0, (int)((float)k * (float)rows / (float)bands));
            templ.rowEnd = std::min(rows, (int)((float)(k + 1) * (float)rows / (float)bands));
            templ.taskIndex = k;
            templ.taskCount = bands;
            if (templ.rowBegin < templ.rowEnd)
                runTask(worker, &templ);
            if (!threaded_)
                waitForTasks();  // one list: one band at a time
            // In a threaded build this runs once the band has been handed out, not when it is
            // finished.
            if (afterBand)
                afterBand(k, bands);
        }
        waitForTasks();
        logTime(log, stamp, total, index);
    }

    // The "1/1", "1/2" and "1/4" stages of a source whose half size is levels[0].
    void scales(TaskFunc worker, const uint16_t* image, int w, int h, uint16_t* const levels[3], int total,
                int scaledTotal, const char* const logs[3], int index, const std::function<void(int, int)>& first)
    {
        stage(worker, image, w, h, levels[0], total, logs[0], index, first);
        // Each further scale takes the low image of the previous stage as its high image: 800 x
        // 600 pairs with 400 x 300, then 400 x 300 with 200 x 150, then 200 x 150 with 100 x 75.
        // The caller has already requested levels[0]; the smaller ones are filled just before use.
        const int pgpd = MP_SR_values.SRpgpd;
        if (pgpd > 0 && levels[1] && !stopped()) {
            halve(levels[0], w / 2, h / 2, levels[1], scaledTotal);
            stage(worker, levels[0], w / 2, h / 2, levels[1], total, logs[1], index, {});
        }
        if (pgpd > 1 && levels[1] && levels[2] && !stopped()) {
            halve(levels[1], w / 4, h / 4, levels[2], scaledTotal);
            stage(worker, levels[1], w / 4, h / 4, levels[2], total, logs[2], index, {});
        }
    }

    static void halve(const uint16_t* source, int w, int h, uint16_t* target, int total)
    {
        const double stamp = MP_GetTimeStamp();
        MP_SR_MT_AreaDownscale((float)(w / 2), (float)(h / 2), (float)(w / 2), (float)w, (float)h, 0.0f, 0.0f,
                               (float)w, (float)h, source, target);
        MP_SR_timing[total] += MP_GetElapsedMs(stamp);
    }

    bool allocStepping(int lowWidth)
    {
        // One entry for each low column of the first and widest stage; the smaller scales reuse
        // the table.
        steppingCapacity_ = std::max(1, lowWidth);
        stepping_ = (int32_t*)MP_SR_Alloc((uint64_t)steppingCapacity_ * sizeof(int32_t));
        failed_ = stepping_ == nullptr;
        return !failed_;
    }

    void freeStepping()
    {
        free(stepping_);
        stepping_ = nullptr;
        steppingCapacity_ = 0;
    }

    void workStages()
    {
        CreateScaledImage(W_, H_, W_ / 2, H_ / 2, work_);
        // Missing image or list memory skips the work image without marking the build as failed,
        // so run() still goes on to the later sources.
        if (!work_ || !MP_SR_scaledImage.level[0] || !MP_SR_SRimage.data || !engineListUsable() || stopped())
            return;
        if (!allocStepping(W_ / 2))
            return;
        // With offset 0, span 1 and one training image, the first stage ends at 0.25 / 2 = 0.125.
        // Threaded, that value is set in one jump with the last band; with one list it is
        // approached band by band.
        const float f = f_, g = g_, n = (float)trainImages_, threads = (float)patchListThreads();
        std::function<void(int, int)> afterBand;
        if (threaded_) {
            afterBand = [=, this](int k, int bands) {
                if (k == bands - 1)
                    progress(f + g * 0.25f / (n + 1.0f));
            };
        } else {
            progress(f);
            afterBand = [=, this](int k, int) { progress(f + g * 0.25f * (float)(k + 1) / (threads * (n + 1.0f))); };
        }
        scales(MP_SR_taskCreatePatchlist, work_, W_, H_, MP_SR_scaledImage.level, MP_SR_T_CREATE_MAIN_PATCHLIST,
               MP_SR_T_CREATE_SCALED_BASE, threaded_ ? kThreadedWorkLogs : kSingleWorkLogs, 0, afterBand);
        freeStepping();
    }

    // Reflection skipping of the threaded build: an orientation that an even
    // side and the symmetric variants already give adds nothing new.
    bool skipped(int pass, int w, int h) const
    {
        if (!threaded_ || MP_SR_settings.SRrskp != 1)
            return false;
        const int pt = MP_SR_values.patchtype;
        // For a 640 x 480 image and patchtype 20, passes 1 to 3 are all left out; with patchtype
        // 10, pass 2 remains. A width of 641 brings passes 1 and 2 back, since both conditions ask
        // for an even width.
        const bool evenW = w % 2 == 0, evenH = h % 2 == 0;
        return (pass == 1 && pt >= 10 && evenW) || (pass == 2 && pt >= 20 && evenW && evenH) ||
               (pass == 3 && pt >= 10 && evenH);
    }

    struct Orientation {
        uint16_t* image;
        int w, h;
        bool mirrored = false, flipped = false;
        void to(bool mirror, bool flip)
        {
            // Mirroring and flipping each undo themselves when repeated, so applying just the
            // difference from the current state reaches any orientation from any other.
            if (mirrored != mirror)
                MP_SR_MT_MirrorImageUncancelled(image, w, h);
            if (flipped != flip)
                MP_SR_MT_FlipImageUncancelled(image, w, h);
            mirrored = mirror;
            flipped = flip;
        }
    };

    // Orientation passes of one add source; `processPass` runs a pass in its
    // orientation and says whether it reached the stages.
    void passes(PatchKind kind, int index, uint16_t* image, int w, int h, int count, bool leaveOutFirst)
    {
        Orientation o{image, w, h};
        for (int i = 0; i < count && !stopped(); ++i) {
            if ((i == 0 && leaveOutFirst) || skipped(i, w, h))
                continue;
            // Passes 0 to 3 are plain, mirrored, mirrored and flipped, and flipped, so
            // neighbouring passes differ by a single reflection. The threaded build profits from
            // this by not turning back in between.
            o.to(i == 1 || i == 2, i == 2 || i == 3);
            addPass(kind, index, image, w, h, i == count - 1);
            if (!threaded_)
                o.to(false, false);
        }
        // The source pixels themselves were reflected, so they are turned back here even when a
        // cancel or a failure ended the loop.
        o.to(false, false);
    }

    void prepareQuota(int passCount)
    {
        if (threaded_) {
            // With SRpapr at 1 the quotas follow the counts anew before each pass; otherwise those
            // of the first pass stay for the whole build.
            if (MP_SR_values.SRpapr == 1 || !prepared_)
                MP_SR_MT_PreparePatchlist();
            prepared_ = true;
            return;
        }
        // One list: what a slot may still take, shared over the passes.
        const int avg = MP_SR_settings.SRavg;
        const int divisor = 2 * std::max(1, passCount);
        MP_SR_PatchList& list = MP_SR_patchList;
        for (int64_t s = 0; s < MP_SR_patchSlotCount; ++s) {
            const int count = list.count[s];
            // An empty slot may take the full setting. With avg 32, a count of 8 and 4 passes the
            // quota is 24 / 8 = 3; a count far enough above avg gives a negative value, which the
            // clamp turns into 0.
            const int quota = count == 0 ? avg : (avg - count) / divisor;
            list.quota[s] = (uint16_t)std::clamp(quota, 0, 0xFFFF);
        }
    }

    void addPass(PatchKind kind, int index, uint16_t* image, int w, int h, bool lastPass)
    {
        uint16_t* levels[3];
        int total, scaledTotal, passCount;
        const char* const* logs;
        if (kind == Base) {
            // The half-size copy is requested from the image in its current orientation, so every
            // pass has to do this again.
            CreateScaledBaseImage(w, h, w / 2, h / 2, image);
            std::copy(MP_SR_scaledBase.level, MP_SR_scaledBase.level + 3, levels);
            total = MP_SR_T_BASE_AS_TRAIN_TO_PATCHLIST;
            scaledTotal = MP_SR_T_CREATE_SCALED_BASE;
            logs = kBaseLogs;
            passCount = MP_SR_values.SRrefl;
        } else if (kind == Train) {
            CreateScaledTrainImage(index, w, h, w / 2, h / 2, image);
            for (int l = 0; l < 3; ++l)
                levels[l] = MP_SR_scaledTrain[l][index];
            total = MP_SR_T_TRAINIMAGES_TO_PATCHLIST;
            scaledTotal = MP_SR_T_CREATE_SCALED_TRAINIMAGES;
            logs = kTrainLogs;
            passCount = std::max(1, MP_SR_values.SRrefl);
        } else {
            CreateScaledMaterialImage(w, h, w / 2, h / 2, image);
            std::copy(MP_SR_scaledMaterial.level, MP_SR_scaledMaterial.level + 3, levels);
            total = MP_SR_T_MATERIALS_TO_PATCHLIST;
            scaledTotal = MP_SR_T_CREATE_SCALED_MATERIALS;
            logs = kMaterialLogs;
            passCount = std::max(1, MP_SR_values.SRrefl);
        }
        if (!levels[0] || !MP_SR_SRimage.data || !engineListUsable() || stopped())
            return;
        // Quotas depend on the counts left by earlier sources, so they are set after the source is
        // known to be usable and before its first stage.
        prepareQuota(passCount);
        if (!allocStepping(w / 2))
            return;
        // Training images and materials report progress by passes.
        const float f = f_, g = g_, threads = (float)patchListThreads();
        const float done = (float)(kind == Train ? trainPasses_ : materialPasses_);
        const float sources = (float)(kind == Train ? trainImages_ : materials_) + 1.0f;
        std::function<void(int, int)> afterBand;
        if (!threaded_ && lastPass && kind != Base)
            afterBand = [=, this](int k, int) { progress(f + g * 0.25f * (done + (float)(k + 1) / threads) / sources); };
        scales(MP_SR_taskAddToPatchlist, image, w, h, levels, total, scaledTotal, logs, index, afterBand);
        freeStepping();
        if (kind == Base)
            return;
        (kind == Train ? trainPasses_ : materialPasses_) += 1;
        if (threaded_)
            progress(f + g * 0.25f * (done + (float)(lists_ + 1) / threads) / sources);
    }

    void addBase()
    {
        // The const is cast away because reflected passes turn the base pixels in place; passes()
        // restores them.
        uint16_t* base = const_cast<uint16_t*>(MP_SR_base.SRbaseImage);
        const int w = MP_SR_base.SRbaseWidth, h = MP_SR_base.SRbaseHeight;
        if (!base || w <= 0 || h <= 0)
            return;
        // An SRrefl of 0 gives no base pass at all, while training images and materials get at
        // least one. With step 0 the unreflected base is left out and only reflected passes
        // remain.
        passes(Base, 0, base, w, h, std::min(MP_SR_values.SRrefl, 4), step_ == 0);
    }

    void addTrain(int t)
    {
        const MP_SR_TrainSlot& slot = MP_SR_trainImages[t];
        if (!slot.image || slot.width <= 0 || slot.height <= 0)
            return;
        passes(Train, t, slot.image, slot.width, slot.height, std::clamp(MP_SR_values.SRrefl, 1, 4), false);
    }

    void addMaterial(int m)
    {
        // Bit m selects texture slot 990 + m, so bit 3 stands for slot 993.
        if (!(MP_SR_values.materialMask & (1u << m)))
            return;
        const int slot = kListFirstMaterialSlot + m;
        uint16_t* data = (uint16_t*)MP_GetTextureData(slot);
        const int w = MP_GetTextureWidth(slot), h = MP_GetTextureHeight(slot);
        // Only 16-bit RGB pixels can be read as a learning image.
        if (!data || w <= 0 || h <= 0 || MP_GetTextureBytesPerPixel(slot) != 6)
            return;
        passes(Material, m, data, w, h, std::clamp(MP_SR_values.SRrefl, 1, 4), false);
    }

    const bool threaded_;
    const int lists_;
    const int step_, symmetry_, blendSteps_, W_, H_;
    const uint16_t* const work_;
    const int category_;
    const float f_, g_;
    int trainImages_ = 0, materials_ = 0;
    int trainPasses_ = 0, materialPasses_ = 0;
    bool prepared_ = false;
    bool failed_ = false;
    int32_t* stepping_ = nullptr;
    int steppingCapacity_ = 0;
    MP_SR_Job jobs_[MP_SR_MAX_PATCH_THREADS] = {};
};

// Only the counts are zeroed: FinalizePatches takes a slot as used by its count alone, so old
// keys, tags and details in an empty slot are ignored.
void clearEngineCounts()
{
    const double stamp = MP_GetTimeStamp();
    const int64_t slots = std::min(MP_SR_patchSlotCount, MP_SR_patchEntryCount);
    if (MP_SR_patchList.count && slots > 0)
        memset(MP_SR_patchList.count, 0, (size_t)slots * sizeof(int32_t));
    logTime("%11.4f ms Clear Patch Memory\r\n", stamp, MP_SR_T_CLEAR_PATCH_MEMORY);
}

void mergeThreadedLists(int lists)
{
    const double stamp = MP_GetTimeStamp();
    const int threads = patchListThreads();
    // Each range covers its own slots across all thread lists, so no two tasks write the same slot
    // of the engine list.
    runSlotRanges(MP_SR_taskMergeThreadedPatchLists, SlotJob{0, lists}, MP_SR_patchSlotCount, threads);
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_MERGE_THREADED_PATCHLISTS] += ms;
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Merge Threaded Patchlists (thr: %d) \r\n", ms, threads);
}

void buildSingle(int step, int symmetry, int blendSteps, int W, int H, int totalShift, const uint16_t* work,
                 int category, float offset, float span)
{
    SettingRestore restore;
    MP_SR_settings.SRavg = std::clamp(MP_SR_settings.SRavg, 0, 255);  // a slot never takes more
    clearEngineCounts();
    // Stays 0 when the build is stopped, so it does not describe a list that was only partly
    // filled.
    MP_SR_solidPatchCount = 0;
    PatchListBuild build(false, 1, step, symmetry, blendSteps, W, H, work, category, offset, span);
    if (build.run())
        FinalizePatches(totalShift);
}

}  // namespace

void MP_SR_MT_BuildThreadedPatchlists(int step, int symmetry, int second, int blendSteps, int W, int H,
                                      int totalShift, const uint16_t* workImage, int category, float offset,
                                      float span)
{
    const int lists = usableThreadLists();
    // The fallback comes before SRavg is divided, so the single list works with the full setting.
    if (lists < 1 || !engineListUsable()) {
        buildSingle(step, symmetry, blendSteps, W, H, totalShift, workImage, category, offset, span);
        return;
    }
    (void)second;
    SettingRestore restore;
    // The setting is shared out: 100 over 8 lists gives 12 each. With more lists than the setting
    // allows for, the share is still 1.
    const int h = std::max(1, std::clamp(MP_SR_settings.SRavg, 0, 255) / lists);
    MP_SR_settings.SRavg = h;
    MP_SR_quotaTable[0] = h;
    // The table gives the quota for a present count. For h = 12 and a count of 4, 8 are left; with
    // SRpapr at 1 and SRrefl at 2 this becomes 8 / 4 = 2. Counts from 12 up give 0.
    for (int k = 1; k < 256; ++k) {
        const int left = h - k;
        MP_SR_quotaTable[k] =
            k > h ? 0 : (MP_SR_values.SRpapr == 1 ? left / (2 * std::max(1, MP_SR_values.SRrefl)) : left);
    }
    // Needed although the stages fill other lists: the merge leaves a slot untouched when no
    // thread list used it, so an old count there would pass for a patch.
    clearEngineCounts();
    const double stamp = MP_GetTimeStamp();
    MP_SR_MT_ClearThreadedPatchlists();
    logTime("%11.4f ms Clear Threaded Patch Memory\r\n", stamp, MP_SR_T_CLEAR_THREADED_PATCH_MEMORY);
    MP_SR_solidPatchCount = 0;

    PatchListBuild build(true, lists, step, symmetry, blendSteps, W, H, workImage, category, offset, span);
    // After an early end nothing is merged, and the engine list keeps its zero counts.
    if (!build.run())
        return;
    mergeThreadedLists(lists);
    if (!MP_UI_GetCancelRequest())
        FinalizePatches(totalShift);
}

void MP_SR_MT_BuildPatchlist(int step, int symmetry, int second, int blendSteps, int W, int H, int totalShift,
                             const uint16_t* workImage, int category, float offset, float span)
{
    (void)second;
    buildSingle(step, symmetry, blendSteps, W, H, totalShift, workImage, category, offset, span);
}

void MP_SR_MT_PreparePatchlist()
{
    const int lists = usableThreadLists();
    if (lists < 1)
        return;
    const double stamp = MP_GetTimeStamp();
    for (int t = 0; t < lists; ++t) {
        runSlotRanges(MP_SR_taskPreparePatchlist, SlotJob{t, lists}, MP_SR_patchSlotCount, patchListThreads());
    }
    logTime("%11.4f ms Prepare Patchlist \r\n", stamp, MP_SR_T_PREPARE_PATCHLIST);
}

void MP_SR_taskPreparePatchlist(TaskFuncParams range)
{
    const SlotJob& job = *static_cast<const SlotJob*>(range.job);
    const MP_SR_PatchList& list = MP_SR_threadLists[job.list];
    for (int32_t s = range.rowBegin; s < range.rowEnd; ++s) {
        const int32_t count = list.count[s];
        // A count outside the 256 table entries gives quota 0 instead of a read beyond the table.
        list.quota[s] = (uint16_t)(count >= 0 && count < 256 ? MP_SR_quotaTable[count] : 0);
    }
}

void MP_SR_taskMergeThreadedPatchLists(TaskFuncParams range)
{
    const SlotJob& job = *static_cast<const SlotJob*>(range.job);
    const MP_SR_PatchList& out = MP_SR_patchList;
    for (int32_t s = range.rowBegin; s < range.rowEnd; ++s) {
        int l = 0;
        // The first list that used the slot supplies keys and tag, later ones only add to its sums
        // and count. Counts 0, 3 and 2 with detail sums 600 and 400 in the last two lists give
        // count 5, sum 1000 and the keys of the second list.
        while (l < job.lists && MP_SR_threadLists[l].count[s] <= 0)
            ++l;
        if (l == job.lists)
            continue;
        const MP_SR_PatchList& first = MP_SR_threadLists[l];
        const int64_t at = (int64_t)s * 4;
        memcpy(out.keys + at, first.keys + at, 8);
        out.tag[s] = first.tag[s];
        uint16_t sums[4];
        memcpy(sums, first.details + at, 8);
        int32_t count = first.count[s];
        for (int k = l + 1; k < job.lists; ++k) {
            const MP_SR_PatchList& other = MP_SR_threadLists[k];
            if (other.count[s] <= 0)
                continue;
            // The sums are added undivided because FinalizePatches divides by the merged count;
            // merging averages would give lists with few patches too much weight.
            for (int j = 0; j < 4; ++j)
                sums[j] = (uint16_t)(sums[j] + other.details[at + j]);
            count += other.count[s];
        }
        memcpy(out.details + at, sums, 8);
        out.count[s] = count;
    }
}
