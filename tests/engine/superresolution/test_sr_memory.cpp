/*
 * Checks how super-resolution memory is estimated, allocated, reused and released, and how the
 * patch cache is saved and loaded. The allocations live in engine globals, so each test starts
 * from the fixture's three-thread engine and the teardown hands the memory back before the engine
 * goes. Shortage of memory is simulated with an allocation hook that refuses requests from
 * 100,000,000 bytes up. Contents planted in a buffer show whether a later call kept it, cleared it
 * or made a new one.
 */
#include "sr_test_support.h"

#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/superresolution/sr_memory_estimate.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

using namespace srtest;

namespace {

struct SrMemory : EngineThreads {
    void SetUp() override { initEngine(3); }
    void TearDown() override
    {
        // The hook goes first: PatchCacheFollowsItsAllocationKeys ends with it still set, and the
        // next test's large allocations would otherwise be refused.
        MP_SetAllocationHook(nullptr);
        MP_SR_freeImageMemory();
        MP_SR_freePatchCache();
        EngineThreads::TearDown();
    }
};

std::string tempFile(const char* name)
{
    return (testsupport::tempDir() + "/" + name).toStdString();
}

uint64_t fileSize(const std::string& path)
{
    // Opening at the end makes tellg() the size. A file that cannot be opened gives -1, which the
    // cast turns into the largest uint64_t, so it cannot pass for an expected size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return (uint64_t)in.tellg();
}

}  // namespace

// With N = 1,048,576 slots, 1,248 N is exactly 1,248 MiB. Sixteen times the slots therefore add 15
// x 1,248 = 18,720 MiB, which is the difference the last check expects.
TEST_F(SrMemory, EstimateFollowsTheFormula)
{
    // Zoom 1, 1080p, nothing allocated: 12 x pixels + 1,248 N + step bytes.
    EXPECT_NEAR(MP_SR_estimateMemory(1.0f, 1920, 1080, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0),
                (24883200.0 + 1308622848.0 + 15925248.0) / 1048576.0 + 200.0, 1e-9);
    // The same call against a worked-out figure: 1,349,431,296 bytes are 1,286.918 MiB, and the
    // fixed 200 makes it 1,486.918.
    EXPECT_NEAR(MP_SR_estimateMemory(1.0f, 1920, 1080, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0), 1486.918, 0.001);
    // The zoom panel's video defaults: zoom 2, sharpen 0.35 with overdrive, 8 gamma images.
    // Step bytes 2,073,600 x 6 x 4 x 1.28; overdrive 4 x 3840 x 3840 beats the deblur 10 x 2,073,600.
    const double expected = (24883200.0 + 1308622848.0 + 63700992.0 + 58982400.0) / 1048576.0 + 200.0;
    EXPECT_NEAR(MP_SR_estimateMemory(2.0f, 1920, 1080, 0xF800, 0, 0.35f, 1, 0, 0, 0, 0, 8, 0, 0), expected, 1e-9);
    // The 24-bit patch list counts sixteen times the slots.
    EXPECT_NEAR(MP_SR_estimateMemory(1.0f, 1920, 1080, 0xFC00, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0) - 1486.918,
                1248.0 * 15.0, 0.001);
}

TEST_F(SrMemory, ImageMemoryGrowsOnlyAndKeepsContents)
{
    // The final image is twice the requested size on each axis: 200 x 100 gives 400 x 200, or
    // 240,000 values with three channels.
    ASSERT_EQ(MP_SR_AllocImageMemory(200, 100, 1), 1);
    int w = 0, h = 0;
    uint16_t* first = MP_SR_getFinalImage(&w, &h);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(first[400 * 200 * 3 - 1], 0);
    first[0] = 1234;
    first[77] = 4321;
    // The smaller request needs only 60,000 of the 240,000 values, so the block stays where it is.
    // Only the reported size changes, and the planted values must survive.
    ASSERT_EQ(MP_SR_AllocImageMemory(100, 50, 0), 1);
    EXPECT_EQ(MP_SR_getFinalImage(&w, nullptr), first);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(MP_SR_SRimage.height, 100);
    EXPECT_EQ(first[0], 1234);
    EXPECT_EQ(first[77], 4321);
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), first);

    MP_SR_freeImageMemory();
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), nullptr);
    // A nonzero width is therefore no sign that an image exists; the pointer has to be tested.
    EXPECT_EQ(MP_SR_SRimage.width, 200);  // sizes stay
}

TEST_F(SrMemory, OutOfMemoryLeavesTheEngineUsable)
{
    // A 5000 x 5000 request becomes 10000 x 10000 x 3 values of 2 bytes, 600,000,000 bytes, well
    // above this limit.
    MP_SetAllocationHook([](uint64_t size) { return size < 100000000; });
    // Image: capacity 0 and a null result, no crash.
    EXPECT_EQ(MP_SR_AllocImageMemory(5000, 5000, 1), 0);
    EXPECT_EQ(MP_SR_getFinalImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(MP_SR_SRimage.capacity, 0u);
    // Patch memory: all or nothing.
    MP_SR_patchSlotCount = MP_SR_SLOTS_24BIT;
    EXPECT_EQ(MP_SR_AllocPatchMemory(), 0);
    // A partial failure must not leave some arrays behind, so the pointers are checked to be null
    // together with an entry count of 0.
    EXPECT_EQ(MP_SR_patchList.keys, nullptr);
    EXPECT_EQ(MP_SR_patchList.count, nullptr);
    EXPECT_EQ(MP_SR_classMembers, nullptr);
    EXPECT_EQ(MP_SR_patchEntryCount, 0);
    // Threaded memory too.
    EXPECT_EQ(MP_SR_allocThreadedPatchMemory(), 0);
    EXPECT_EQ(MP_SR_threadLists[0].keys, nullptr);

    // Memory comes back: the same engine allocates normally.
    MP_SetAllocationHook(nullptr);
    // The slot count has to be set before the allocation, which takes its size from it.
    MP_SR_patchSlotCount = MP_SR_SLOTS_20BIT;
    ASSERT_EQ(MP_SR_AllocPatchMemory(), 1);
    EXPECT_EQ(MP_SR_patchEntryCount, MP_SR_SLOTS_20BIT);
    EXPECT_EQ(MP_SR_maxPerClass, 1024);
    ASSERT_EQ(MP_SR_allocThreadedPatchMemory(), 1);
    EXPECT_EQ(MP_SR_patchThreads, MP_SR_PATCH_LIST_THREADS);
    // The count arrays of the lists lie back to back, so list 1 begins one full set of slots after
    // list 0.
    EXPECT_EQ(MP_SR_threadLists[1].count, MP_SR_threadLists[0].count + MP_SR_SLOTS_20BIT);
    // A mark in the third list shows that clearing reaches beyond the first one.
    MP_SR_threadLists[2].count[5] = 9;
    MP_SR_MT_ClearThreadedPatchlists();
    EXPECT_EQ(MP_SR_threadLists[2].count[5], 0);
    EXPECT_EQ(MP_SR_AllocImageMemory(50, 50, 1), 1);
}

TEST_F(SrMemory, OneEngineThreadStillLearnsInTheThreadLists)
{
    // The fixture has already started three threads, so that engine is released before one with a
    // single thread starts.
    MP_Release();
    initEngine(1);
    EXPECT_EQ(MP_SR_allocThreadedPatchMemory(), 1);
    EXPECT_EQ(MP_SR_patchThreads, MP_SR_PATCH_LIST_THREADS);
}

TEST_F(SrMemory, PatchCacheFollowsItsAllocationKeys)
{
    MP_SR_settings.SRpclen = -1;
    MP_SR_AllocPatchCacheMemory(1);
    EXPECT_EQ(MP_SR_getPatchCacheStamps(), nullptr);

    MP_SR_settings.SRpclen = 3;
    MP_SR_AllocPatchCacheMemory(1);
    int32_t* stamps = MP_SR_getPatchCacheStamps();
    ASSERT_NE(stamps, nullptr);
    ASSERT_NE(MP_SR_getPatchCacheEntries(), nullptr);
    EXPECT_EQ(stamps[0], MP_SR_NEVER_STORED);
    // This is the last of 16,777,216 stamps, so the fill is checked at both ends.
    EXPECT_EQ(stamps[16777215], MP_SR_NEVER_STORED);
    // The mark tells a kept cache from a fresh one, whose stamps all start as never stored.
    stamps[7] = 2;
    MP_SR_AllocPatchCacheMemory(1);  // same keys: kept
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[7], 2);
    MP_SR_settings.SRpclen = -1;
    MP_SR_AllocPatchCacheMemory(1);  // off, keys match: still kept
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[7], 2);
    MP_SR_settings.SRpclen = 3;
    MP_SR_settings.gammaaliasps = 1;  // other keys: fresh cache
    MP_SR_AllocPatchCacheMemory(1);
    ASSERT_NE(MP_SR_getPatchCacheStamps(), nullptr);
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[7], MP_SR_NEVER_STORED);
    EXPECT_EQ(MP_SR_settings.allocatedGammaaliasps, 1);

    // Half a cache is no cache.
    MP_SR_freePatchCache();
    // The stamps take 4 x 16,777,216 = 67,108,864 bytes and pass the hook; the entries take
    // 134,217,728 and are refused. The stamps that did fit must then be given up too.
    MP_SetAllocationHook([](uint64_t size) { return size < 100000000; });
    MP_SR_AllocPatchCacheMemory(1);
    EXPECT_EQ(MP_SR_getPatchCacheStamps(), nullptr);
    EXPECT_EQ(MP_SR_getPatchCacheEntries(), nullptr);
}

TEST_F(SrMemory, CacheFileIsWrittenReadBackAndCheckedAsOutsideInput)
{
    MP_SR_settings.SRpclen = 0;
    MP_SR_AllocPatchCacheMemory(1);
    ASSERT_NE(MP_SR_getPatchCacheEntries(), nullptr);
    int16_t* entries = MP_SR_getPatchCacheEntries();
    entries[40] = 99;  // a stale delta of a key never stored
    const std::string empty = tempFile("empty.stm");
    ASSERT_EQ(MP_SR_savePatchCache(empty.c_str()), MP_SUCCESS);
    // Each of the 16,777,216 keys has four int16 deltas: 16,777,216 x 8 bytes. Stamps are not part
    // of the file.
    ASSERT_EQ(fileSize(empty), 134217728u);
    {
        std::ifstream in(empty, std::ios::binary);
        std::vector<char> data(134217728);
        in.read(data.data(), (std::streamsize)data.size());
        // The 99 planted at entry 40 belongs to key 10, which has no stamp, so saving must write
        // zeros in its place.
        EXPECT_EQ(std::count(data.begin(), data.end(), 0), (long)data.size());
    }

    // A stored entry round-trips and counts as stored.
    MP_SR_getPatchCacheStamps()[3] = 0;
    // Key 3 owns entries 12 to 15; the first and the last of them are set.
    entries[12] = -5;
    entries[15] = 300;
    const std::string one = tempFile("one.stm");
    ASSERT_EQ(MP_SR_savePatchCache(one.c_str()), MP_SUCCESS);
    // A fresh cache proves that the values come from the file. From here on the local entries
    // pointer is stale, so the checks fetch it anew.
    MP_SR_freePatchCache();
    MP_SR_AllocPatchCacheMemory(1);
    ASSERT_EQ(MP_SR_loadPatchCache(one.c_str()), MP_SUCCESS);
    EXPECT_EQ(MP_SR_getPatchCacheEntries()[12], -5);
    EXPECT_EQ(MP_SR_getPatchCacheEntries()[15], 300);
    // As the file carries no stamps, loading marks a key with deltas as stored in the current
    // generation, while key 4, all zeros, stays never stored.
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[3], MP_SR_patchCacheGeneration);
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[4], MP_SR_NEVER_STORED);

    // Truncated, too long or foreign: refused, the cache starts empty.
    const std::string shortFile = tempFile("short.stm");
    const std::string longFile = tempFile("long.stm");
    {
        std::ofstream(shortFile, std::ios::binary) << std::string(1000, 'x');
        std::ofstream out(longFile, std::ios::binary);
        // One entry of 8 bytes too many, filled with nonzero bytes so that anything taken over
        // would show. The block closes the stream, so the file is complete before it is loaded.
        out << std::string(134217728 + 8, '\1');
    }
    for (const std::string& bad : {shortFile, longFile, tempFile("missing.stm")}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_SR_loadPatchCache(bad.c_str()), MP_NOPATH) << bad;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("MP_SR_loadPatchCache() -> "), std::string::npos) << bad;
    }
    // Key 3 held -5 before the refused loads, so a refusal also drops what the cache already
    // contained.
    EXPECT_EQ(MP_SR_getPatchCacheEntries()[12], 0);
    EXPECT_EQ(MP_SR_getPatchCacheStamps()[3], MP_SR_NEVER_STORED);

    MP_SR_freePatchCache();
    // The path still names a valid file, so the error of the load below can only come from the
    // missing cache.
    EXPECT_EQ(MP_SR_savePatchCache(one.c_str()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_SR_loadPatchCache(one.c_str()), MP_ZEROPOINTER);
}
