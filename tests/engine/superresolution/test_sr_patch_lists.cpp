/*
 * Builds patch lists from generated images, through one shared list or through several thread
 * lists that are merged, and compares the finished classes. Start() sets up engine, tables,
 * settings and memory, build() runs one of the two paths, and take() copies the result out of the
 * engine globals before the next build or release replaces it. The debug log shows which training
 * images were used, and copies made beforehand show that the engine left the base image and the
 * textures as they were.
 */
#include "sr_test_support.h"

#include "engine/scratch_buffer.h"
#include "engine/superresolution/patch_lists.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"
#include "engine/texture_store.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace srtest;

namespace {

constexpr int kW = 160;
constexpr int kH = 96;

// Shading, hard-edged blocks and a little noise: many shapes, some shared.
Image structuredImage(int w, int h, unsigned seed)
{
    Image image = noiseImage(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = image[((size_t)y * w + x) * 3 + c];
                // The largest sums pass 60,000 and wrap, which adds another hard edge: x 159, y
                // 95, channel 2 gives 84,700 and becomes 24,700.
                int base = 8000 + 300 * x + 200 * y + 5000 * c + (((x / 7) + (y / 5)) % 3 == 0 ? 20000 : 0);
                // The low ten bits of the noise add at most 1,023, so the value stays at or below
                // 61,022 and fits 16 bits.
                v = (uint16_t)(base % 60000 + (v & 0x3FF));
            }
    return image;
}

struct SrPatchLists : EngineThreads {
    void TearDown() override
    {
        release();
        EngineThreads::TearDown();
    }

    // Tests that restart the engine call this inside their loop, and the teardown runs it once
    // more, so it has to work when everything is already released.
    static void release()
    {
        MP_SR_freeImageMemory();
        // The base image points into a vector owned by the test, so the pointer must not outlive
        // it.
        MP_SR_base = MP_SR_BaseImage{};
        for (int m = 0; m < 8; ++m)
            MP_FreeTexture(990 + m);
        MP_SetAllocationHook(nullptr);
    }

    // The engine with the zoom panel's video settings and room for a 2x step.
    static void start(int threads, bool threadLists)
    {
        initEngine(threads);
        // The reset comes before the assignments below, so the build sees the values set here.
        MP_SR_ResetSettings();
        MP_SR_CreateIdentity(MP_SR_toneCurves[0]);
        MP_SR_CreateIdentity(MP_SR_bucketMaps[0]);
        MP_SR_values.bucketMap = MP_SR_bucketMaps[0];
        MP_SR_settings.SRavg = 20;
        MP_SR_settings.SReq = 1126;
        MP_SR_settings.SRpstp = 0.25f;
        MP_SR_values.patchtype = 21;
        // A failed ASSERT leaves only this function, not the test that called it; the test would
        // carry on with a half-prepared engine.
        ASSERT_EQ(MP_SR_AllocPatchMemory(), 1);
        if (threadLists) {
            ASSERT_EQ(MP_SR_allocThreadedPatchMemory(), 1);
        }
        ASSERT_EQ(MP_SR_AllocImageMemory(kW, kH, 0), 1);
    }
};

struct PatchListResult {
    std::vector<uint16_t> keys, details;
    std::vector<int32_t> counts, starts;
    int32_t patches;
    // The vectors compare by length and contents, so two results are equal only if patches, order
    // and class layout all match.
    bool operator==(const PatchListResult&) const = default;
};

PatchListResult take()
{
    PatchListResult r;
    r.patches = MP_SR_solidPatchCount;
    // Only the first solidPatchCount patches, four values each, belong to the result; the arrays
    // themselves are sized for the slots.
    r.keys.assign(MP_SR_patchList.keys, MP_SR_patchList.keys + (size_t)r.patches * 4);
    r.details.assign(MP_SR_patchList.details, MP_SR_patchList.details + (size_t)r.patches * 4);
    r.counts.assign(MP_SR_classCount, MP_SR_classCount + MP_SR_PATCH_CLASSES);
    r.starts.assign(MP_SR_classStart, MP_SR_classStart + MP_SR_PATCH_CLASSES);
    return r;
}

void build(bool threaded, const Image& work, int step = 1)
{
    // Both builds have the same signature, so one call with the same arguments serves either path
    // and the results can be compared.
    auto run = threaded ? MP_SR_MT_BuildThreadedPatchlists : MP_SR_MT_BuildPatchlist;
    run(step, 6, 0, 2, kW, kH, 1, work.data(), -1, 0.0f, 1.0f);
}

// Material textures as the program loads them: 16-bit RGB, 64 x 32.
std::vector<Image> installMaterials()
{
    std::vector<Image> materials;
    for (int m = 0; m < 8; ++m) {
        materials.push_back(structuredImage(64, 32, 100 + m));
        // The texture store gets its own heap copy, which release() hands back through
        // MP_FreeTexture. The returned vectors stay untouched as the reference for
        // materialsUnchanged().
        void* data = malloc(materials.back().size() * 2);
        memcpy(data, materials.back().data(), materials.back().size() * 2);
        MP_SetTexture(990 + m, 64, 32, data, 6);
    }
    return materials;
}

bool materialsUnchanged(const std::vector<Image>& materials)
{
    // Compares the store's present bytes with the reference, so a texture that a build changed in
    // place and did not restore is found.
    for (int m = 0; m < 8; ++m)
        if (memcmp(MP_GetTextureData(990 + m), materials[m].data(), materials[m].size() * 2) != 0)
            return false;
    return true;
}

}  // namespace

// The single-list build runs its bands in row order, so its classes are the
// same for every engine thread count; material mask 0 reads no material.
TEST_F(SrPatchLists, SingleListBuildIsTheSameForOneAndEightThreads)
{
    const Image work = structuredImage(kW, kH, 1);
    const Image base = structuredImage(kW / 2, kH / 2, 2);
    PatchListResult results[2];
    for (int i = 0; i < 2; ++i) {
        start(i == 0 ? 1 : 8, false);
        const std::vector<Image> materials = installMaterials();
        // The base image is half the work size on each axis, and must stay alive until release()
        // clears the pointer.
        MP_SR_base = MP_SR_BaseImage{base.data(), kW / 2, kH / 2, 0, 0, 0, 0};
        MP_SR_values.SRrefl = 2;
        MP_SR_values.SRpgpd = 2;
        MP_SR_values.materialMask = 0;
        MP_UI_SetDebugOutput(1);
        testing::internal::CaptureStdout();
        build(false, work);
        fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetDebugOutput(0);
        EXPECT_NE(log.find("Create Patchlist (1/4 Image)"), std::string::npos);
        EXPECT_NE(log.find("Add to Patchlist (1/1 Base as Train)"), std::string::npos);
        EXPECT_EQ(log.find("Material"), std::string::npos);
        EXPECT_TRUE(materialsUnchanged(materials));
        EXPECT_EQ(MP_SR_settings.SRavg, 20);
        results[i] = take();
        release();
        // The next round needs a new engine, because the thread count is given when it starts.
        MP_Release();
    }
    // Two empty results would also be equal, so the comparison needs a filled list to mean
    // anything.
    EXPECT_GT(results[0].patches, 1000);
    EXPECT_TRUE(results[0] == results[1]);
    // The engine was released in the loop, but the fixture's teardown works on a running one.
    initEngine(1);
}

// The threaded build depends on its list count, not on the engine threads;
// no merged slot holds more than lists x (SRavg / lists) records.
TEST_F(SrPatchLists, ThreadedBuildFollowsItsListCount)
{
    const Image work = structuredImage(kW, kH, 3);
    PatchListResult results[2];
    for (int i = 0; i < 2; ++i) {
        start(i == 0 ? 2 : 8, true);
        // Set after start(), because allocating the thread lists puts the count back to
        // MP_SR_PATCH_LIST_THREADS. With two lists, each may take 20 / 2 = 10 records per slot.
        MP_SR_patchThreads = 2;  // as the entry lowers it for a small step
        const std::vector<Image> materials = installMaterials();
        MP_UI_SetDebugOutput(1);
        testing::internal::CaptureStdout();
        build(true, work);
        fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetDebugOutput(0);
        EXPECT_NE(log.find("Merge Threaded Patchlists"), std::string::npos);
        EXPECT_EQ(log.find("Material"), std::string::npos);
        EXPECT_TRUE(materialsUnchanged(materials));
        // The limit of 10 per list must not leak into the setting, or a following build would
        // halve it again.
        EXPECT_EQ(MP_SR_settings.SRavg, 20);
        // The merged count of a slot is the sum over the lists, each list at most h = 10.
        int32_t largest = 0, mismatches = 0;
        // After the build the counts are still indexed by slot, although keys and details have
        // been packed to the front, so the sum can be checked slot by slot.
        for (int64_t s = 0; s < MP_SR_patchSlotCount; ++s) {
            const int32_t a = MP_SR_threadLists[0].count[s], b = MP_SR_threadLists[1].count[s];
            // Bad slots are added up and tested once after the loop, so a fault does not print a
            // message for each slot.
            mismatches += MP_SR_patchList.count[s] != a + b || a > 10 || b > 10;
            largest = std::max(largest, MP_SR_patchList.count[s]);
        }
        EXPECT_EQ(mismatches, 0);
        // One list alone stops at 10, so a larger count proves that records of both lists met in
        // one slot.
        EXPECT_GT(largest, 10);
        results[i] = take();
        release();
        MP_Release();
    }
    EXPECT_GT(results[0].patches, 1000);
    EXPECT_TRUE(results[0] == results[1]);
    initEngine(1);
}

// One thread list learns exactly what the single list learns.
TEST_F(SrPatchLists, OneThreadListEqualsTheSingleList)
{
    const Image work = structuredImage(kW, kH, 9);
    start(3, true);
    MP_SR_values.SRpgpd = 1;
    build(false, work);
    // The second build writes to the same global list, so the first result has to be copied out
    // now.
    const PatchListResult single = take();
    // With one list the share is 20 / 1 = 20, the same limit the single-list build has.
    MP_SR_patchThreads = 1;
    build(true, work);
    EXPECT_GT(single.patches, 1000);
    EXPECT_TRUE(take() == single);
}

TEST_F(SrPatchLists, SelectedMaterialsAreLearntAndHandedBack)
{
    const Image work = structuredImage(kW, kH, 4);
    start(3, true);
    const std::vector<Image> materials = installMaterials();
    // Bits 0 and 2 select materials 0 and 2; material 1 lies between them and must not appear in
    // the log.
    MP_SR_values.materialMask = 0x05;
    MP_SR_values.SRrefl = 4;
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    build(true, work);
    fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugOutput(0);
    EXPECT_NE(log.find("(1/1 Material: 0)"), std::string::npos);
    EXPECT_NE(log.find("(1/1 Material: 2)"), std::string::npos);
    EXPECT_EQ(log.find("Material: 1)"), std::string::npos);
    EXPECT_TRUE(materialsUnchanged(materials));
    // A step below 0 leaves the materials out.
    testing::internal::CaptureStdout();
    MP_UI_SetDebugOutput(1);
    // The mask still selects two materials, so only the negative step can keep them out.
    build(true, work, -1);
    MP_UI_SetDebugOutput(0);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Material"), std::string::npos);
}

// Orientation passes of the base image: which run, and the base image ends
// as it started.
TEST_F(SrPatchLists, BaseImagePasses)
{
    struct Case {
        bool threaded;
        int step, refl, rskp, patchtype, w, h, passes;
    };
    // At step 0, SRrefl 4 runs three passes in both builds and SRrefl 1 runs none. At step 1 with
    // SRrskp 1 and patch type 15, the threaded build runs two passes where the single-list build
    // runs four.
    const Case cases[] = {
        {true, 0, 1, 0, 21, 64, 48, 0},  {true, 0, 4, 0, 21, 64, 48, 3},  {false, 0, 4, 0, 21, 64, 48, 3},
        {true, 1, 0, 0, 21, 64, 48, 0},  {true, 1, 4, 1, 15, 64, 48, 2},  {true, 1, 4, 1, 25, 65, 48, 3},
        {false, 1, 4, 1, 15, 64, 48, 4},
    };
    const Image work = structuredImage(kW, kH, 5);
    start(3, true);
    for (const Case& c : cases) {
        const Image original = structuredImage(c.w, c.h, 6);
        // The engine works on this copy, so any change it fails to undo shows against the
        // original.
        Image base = original;
        MP_SR_base = MP_SR_BaseImage{base.data(), c.w, c.h, 0, 0, 0, 0};
        MP_SR_values.SRrefl = c.refl;
        MP_SR_settings.SRrskp = c.rskp;
        MP_SR_values.patchtype = c.patchtype;
        MP_UI_SetDebugOutput(1);
        testing::internal::CaptureStdout();
        build(c.threaded, work, c.step);
        fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetDebugOutput(0);
        int passes = 0;
        // Each pass logs this text once; searching on from at + 1 finds the next one.
        for (size_t at = log.find("1/1 Base as Train"); at != std::string::npos;
             at = log.find("1/1 Base as Train", at + 1))
            ++passes;
        EXPECT_EQ(passes, c.passes) << c.threaded << " step " << c.step << " refl " << c.refl << " pt "
                                    << c.patchtype << " w " << c.w;
        EXPECT_TRUE(base == original) << c.threaded << " refl " << c.refl;
        EXPECT_GT(MP_SR_solidPatchCount, 0);
    }
}

TEST_F(SrPatchLists, QuotaTableAndPreparation)
{
    const Image work = structuredImage(kW, kH, 7);
    start(2, true);
    MP_SR_patchThreads = 2;  // as the entry lowers it for a small step
    MP_SR_settings.SRavg = 16;  // h = 8
    MP_SR_values.SRpapr = 1;
    MP_SR_values.SRrefl = 4;
    // This build fills the quota table that the preparation below reads.
    build(true, work);
    // An empty slot may take the full 8 records. With 3 already held, the integer division gives
    // 0, and 9 lies beyond h.
    EXPECT_EQ(MP_SR_quotaTable[0], 8);
    EXPECT_EQ(MP_SR_quotaTable[3], 0);  // (8 - 3) / 8
    EXPECT_EQ(MP_SR_quotaTable[9], 0);
    // Counts planted in the second list show that the preparation looks up each slot's own count:
    // 3 gives 0, and 0 gives 8.
    MP_SR_threadLists[1].count[10] = 3;
    MP_SR_threadLists[1].count[11] = 0;
    MP_SR_threadLists[1].count[12] = 100000;  // beyond the table: no quota
    MP_SR_MT_PreparePatchlist();
    EXPECT_EQ(MP_SR_threadLists[1].quota[10], 0);
    EXPECT_EQ(MP_SR_threadLists[1].quota[11], 8);
    EXPECT_EQ(MP_SR_threadLists[1].quota[12], 0);
}

TEST_F(SrPatchLists, NoSteppingTableEndsTheBuild)
{
    const Image work = structuredImage(kW, kH, 8);
    start(3, true);
    build(true, work);
    // The list must be filled first, so that the zero below shows it was emptied by the failed
    // build.
    ASSERT_GT(MP_SR_solidPatchCount, 0);
    // Refuse the stepping table (W / 2 int32) and nothing else.
    MP_SetAllocationHook([](uint64_t size) { return size != (uint64_t)(kW / 2) * 4; });
    build(true, work);
    EXPECT_EQ(MP_SR_solidPatchCount, 0);
    // The early exit must restore the setting just as a complete build does.
    EXPECT_EQ(MP_SR_settings.SRavg, 20);
    build(false, work);
    EXPECT_EQ(MP_SR_solidPatchCount, 0);
    MP_SetAllocationHook(nullptr);
    // Once memory is available the same engine learns again, so the failure leaves nothing behind
    // that blocks a build.
    build(false, work);
    EXPECT_GT(MP_SR_solidPatchCount, 0);
}
