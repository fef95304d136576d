/*
 * Checks the step that turns a sparse table of patch slots into a dense list sorted into classes.
 * Slots are filled by hand or from a fixed random seed, FinalizePatches packs the used ones to the
 * front of the same arrays, and the class counts and starts are read afterwards. Since input and
 * output share their arrays, the slots have to be filled again before each run.
 */
#include "sr_test_support.h"

#include "engine/superresolution/patch_classes.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"

#include <random>
#include <vector>

using namespace srtest;

namespace {

struct SrPatchClasses : EngineThreads {
    void TearDown() override
    {
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
};

// A filled patch list: every 7th slot used, with random low values, sums and
// bucket codes, one class crowded past its limit.
void fillList()
{
    std::mt19937 random(11);
    MP_SR_PatchList& list = MP_SR_patchList;
    for (int64_t s = 0; s < MP_SR_patchSlotCount; ++s) {
        // The fixed seed gives each run the same list, whatever the thread count.
        list.count[s] = s % 7 == 0 ? 1 + (int)(random() % 40) : 0;
        for (int j = 0; j < 4; ++j) {
            list.keys[s * 4 + j] = (uint16_t)random();
            // The sum of count values of at most 255 lies between 0 and count x 255, at most
            // 10,200 here. The + 1 includes the upper end and keeps the modulus at 1 for an empty
            // slot.
            list.details[s * 4 + j] = (uint16_t)(random() % (list.count[s] * 255 + 1));
        }
        // The class is the tag divided by 4. Used slots tagged for class 77 are the multiples of
        // 700, 1,498 of them in 1,048,576 slots, which is more than the class can keep.
        list.tag[s] = s % 100 == 0 ? 4 * 77 : (int32_t)(random() & 0xFFFF);
    }
}

struct Result {
    std::vector<uint16_t> keys, details;
    std::vector<int32_t> counts, starts;
    int32_t patches;
};

Result finalizeWith(int threads, int shift)
{
    initEngine(threads);
    EXPECT_EQ(MP_SR_AllocPatchMemory(), 1);
    fillList();
    FinalizePatches(shift);
    Result r;
    r.patches = MP_SR_solidPatchCount;
    // Copied before the memory is freed below; each kept patch has four values.
    r.keys.assign(MP_SR_patchList.keys, MP_SR_patchList.keys + (size_t)r.patches * 4);
    r.details.assign(MP_SR_patchList.details, MP_SR_patchList.details + (size_t)r.patches * 4);
    r.counts.assign(MP_SR_classCount, MP_SR_classCount + MP_SR_PATCH_CLASSES);
    r.starts.assign(MP_SR_classStart, MP_SR_classStart + MP_SR_PATCH_CLASSES);
    MP_SR_freeImageMemory();
    MP_Release();
    return r;
}

}  // namespace

TEST_F(SrPatchClasses, OneSlotGivesItsDetails)
{
    initEngine(3);
    ASSERT_EQ(MP_SR_AllocPatchMemory(), 1);
    for (int shift : {0, 9}) {
        // Zero counts are enough to empty the list, whatever the other arrays still hold from the
        // previous round.
        memset(MP_SR_patchList.count, 0, (size_t)MP_SR_patchSlotCount * 4);
        const uint16_t sums[4] = {300, 600, 765, 0};
        const uint16_t low[4] = {0x12FF, 0x0100, 0xFFFF, 0};
        MP_SR_patchList.count[500] = 3;
        MP_SR_patchList.tag[500] = 65535;
        memcpy(MP_SR_patchList.details + 500 * 4, sums, 8);
        memcpy(MP_SR_patchList.keys + 500 * 4, low, 8);
        FinalizePatches(shift);
        ASSERT_EQ(MP_SR_solidPatchCount, 1);
        const std::vector<uint16_t> details(MP_SR_patchList.details, MP_SR_patchList.details + 4);
        // Each sum becomes a mean in 8.8 fixed point, then is shifted down: 300 x 256 / 3 =
        // 25,600, and 25,600 >> 9 = 50. For 765 it is 65,280, and 127.5 is cut to 127.
        EXPECT_EQ(details, shift == 0 ? (std::vector<uint16_t>{25600, 51200, 65280, 0})
                                      : (std::vector<uint16_t>{50, 100, 127, 0}));
        // Keys keep just their high byte, without rounding: 0x12FF gives 0x12.
        EXPECT_EQ(std::vector<uint16_t>(MP_SR_patchList.keys, MP_SR_patchList.keys + 4),
                  (std::vector<uint16_t>{0x12, 0x01, 0xFF, 0}));
        // Tag 65535 / 4 rounds down to class 16383.
        EXPECT_EQ(MP_SR_classCount[16383], 1);
        EXPECT_EQ(MP_SR_classStart[16383], 0);
    }
}

TEST_F(SrPatchClasses, ResultsDoNotDependOnThreads)
{
    const Result one = finalizeWith(1, 2);
    EXPECT_GT(one.patches, 100000);
    EXPECT_EQ(one.counts[77], 1023);  // the crowded class keeps limit - 1
    for (int threads : {3, 8}) {
        const Result many = finalizeWith(threads, 2);
        EXPECT_EQ(many.patches, one.patches) << threads;
        EXPECT_EQ(many.keys, one.keys) << threads;
        EXPECT_EQ(many.details, one.details) << threads;
        EXPECT_EQ(many.counts, one.counts) << threads;
        EXPECT_EQ(many.starts, one.starts) << threads;
    }
    initEngine(1);  // for the fixture's release
}
