#include "sr_test_support.h"

#include "engine/progress_values.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_reconstruction.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"

#include <array>
#include <vector>

using namespace srtest;

namespace {

using Quad = std::array<uint16_t, 4>;

std::vector<float> g_progress;
void recordProgress(int, float value)
{
    g_progress.push_back(value);
}

// A patch list built by hand: patches appended class by class, the engine's
// pointers lent to these vectors for the test's lifetime.
struct SrReconstruction : EngineThreads {
    std::vector<uint16_t> keys, details, scaled = std::vector<uint16_t>(6);
    std::vector<int32_t> counts, tags, members;

    void SetUp() override
    {
        initEngine(1);
        MP_SR_ResetSettings();
        MP_SR_Settings& s = MP_SR_settings;
        s.SReq = 100;  // flat below a deviation of 185
        s.SRpcmp = 100;
        s.SRpfcd = 0;
        s.SRpfcf = 0.0f;
        s.SRbc = 20;
        s.SRmse = 0;  // only a cost of 0 is good enough
        s.SRpclen = -1;
        MP_SR_values.SRpds = 0;
        MP_SR_CreateCostTable(2.0f, 0);
        MP_SR_CreateIdentity(MP_SR_bucketMaps[0]);
        MP_SR_values.bucketMap = MP_SR_bucketMaps[0];
        std::fill(std::begin(MP_SR_classCount), std::end(MP_SR_classCount), 0);
        std::fill(std::begin(MP_SR_classStart), std::end(MP_SR_classStart), 0);
        g_progress.clear();
        MP_SetProgressEngineReporter(recordProgress);
    }

    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        MP_SR_patchList = MP_SR_PatchList{};
        MP_SR_classMembers = nullptr;
        MP_SR_scaledImage.level[0] = nullptr;
        MP_SR_freePatchCache();
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }

    // Patches must be added in ascending class order.
    void addPatch(int cls, Quad key, Quad detail)
    {
        const int32_t index = (int32_t)counts.size();
        if (MP_SR_classCount[cls] == 0)
            MP_SR_classStart[cls] = index;
        ++MP_SR_classCount[cls];
        keys.insert(keys.end(), key.begin(), key.end());
        details.insert(details.end(), detail.begin(), detail.end());
        counts.push_back(1);
        tags.push_back(cls * 4);
        members.push_back(index);
    }

    // Reconstructs a grey source (the three channels equal) into a fresh SRimage.
    Image run(const std::vector<uint16_t>& grey, int w, int h, int searchType = 0)
    {
        MP_SR_patchList = MP_SR_PatchList{keys.data(), nullptr, details.data(), counts.data(), tags.data()};
        MP_SR_classMembers = members.data();
        MP_SR_scaledImage.level[0] = scaled.data();
        Image source;
        for (uint16_t v : grey)
            source.insert(source.end(), {v, v, v});
        EXPECT_EQ(MP_SR_AllocImageMemory(w, h, 1), 1);
        MP_SR_MT_SuperResolution(0, 1, 0, searchType, 1, 0, 1, source.data(), w, h, 0, 28, 0.0f, 1.0f);
        return Image(MP_SR_SRimage.data, MP_SR_SRimage.data + (size_t)4 * w * h * 3);
    }

    // Red channel of the output block of source position (x, y) in an output `ow` wide.
    static Quad block(const Image& out, int ow, int x, int y)
    {
        auto at = [&](int px, int py) { return out[((size_t)py * ow + px) * 3]; };
        return {at(2 * x + 1, 2 * y + 1), at(2 * x + 2, 2 * y + 1), at(2 * x + 1, 2 * y + 2), at(2 * x + 2, 2 * y + 2)};
    }
};

// Block levels 0x1000, 0x3000, 0x5000, 0x7000: mean 0x4000, centre class 4096.
const std::vector<uint16_t> kBlock = {0x1000, 0x3000, 0x5000, 0x7000};
constexpr Quad kBlockKeys = {0x10, 0x30, 0x50, 0x70};

TEST_F(SrReconstruction, SourceOfWidthOneWritesNothingAndStillReportsProgress)
{
    addPatch(4096, kBlockKeys, {1, 2, 3, 4});
    const Image out = run({0x1000, 0x3000, 0x5000, 0x7000}, 1, 4);
    EXPECT_EQ(out, Image(out.size(), 0));
    ASSERT_FALSE(g_progress.empty());
    EXPECT_FLOAT_EQ(g_progress.back(), 1.0f);
}

TEST_F(SrReconstruction, ExactKeysCostNothingAndAddTheirDetails)
{
    addPatch(4096, {0x11, 0x30, 0x50, 0x70}, {9, 9, 9, 9});
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    addPatch(4096, kBlockKeys, {7, 7, 7, 7});  // as good, but met later
    const Image out = run(kBlock, 2, 2);
    EXPECT_EQ(block(out, 4, 0, 0), (Quad{100, 200, 300, 400}));
}

TEST_F(SrReconstruction, OfEqualCostsTheFirstFoundWins)
{
    // Both patches are one level off the block: equal, non-zero cost. The
    // first probe (the centre class) is met before its neighbour.
    addPatch(4095, {0x11, 0x30, 0x50, 0x70}, {5, 5, 5, 5});
    addPatch(4096, {0x11, 0x30, 0x50, 0x70}, {100, 200, 300, 400});
    addPatch(4096, {0x10, 0x30, 0x50, 0x71}, {7, 7, 7, 7});
    const Image out = run(kBlock, 2, 2);
    EXPECT_EQ(block(out, 4, 0, 0), (Quad{100, 200, 300, 400}));
}

TEST_F(SrReconstruction, FlatBlocksAndEmptyClassesTakeTheBilinearFill)
{
    addPatch(0, {0, 0, 0, 0}, {1, 1, 1, 1});  // a list whose only class is far away
    // Each output pixel takes the block bilinearly at its own centre, a
    // quarter of a source pixel in from the block's corner.
    const Image flat = run({1000, 1040, 1080, 1120}, 2, 2);
    EXPECT_EQ(block(flat, 4, 0, 0), (Quad{1030, 1050, 1070, 1090}));
    const Image unmatched = run(kBlock, 2, 2);
    EXPECT_EQ(block(unmatched, 4, 0, 0), (Quad{0x2800, 0x3800, 0x4800, 0x5800}));
}

TEST_F(SrReconstruction, AveragingSearchAveragesTheAcceptedPatches)
{
    MP_SR_values.SRpds = 2;
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    addPatch(4096, {0x10, 0x31, 0x50, 0x70}, {200, 300, 400, 501});
    addPatch(4096, kBlockKeys, {9000, 9000, 9000, 9000});  // over the limit of two
    const Image out = run(kBlock, 2, 2);
    EXPECT_EQ(block(out, 4, 0, 0), (Quad{150, 250, 350, 450}));
}

TEST_F(SrReconstruction, ChannelWithinTheOffsetLimitCopiesTheFirstChannel)
{
    MP_SR_settings.SRpfcd = 4096;
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    MP_SR_patchList = MP_SR_PatchList{keys.data(), nullptr, details.data(), counts.data(), tags.data()};
    MP_SR_classMembers = members.data();
    MP_SR_scaledImage.level[0] = scaled.data();
    // Green lies 2000 above red everywhere; blue is below 1024 in one place.
    Image source = {0x1000, 0x1000 + 2000, 0x1000, 0x3000, 0x3000 + 2000, 500,
                    0x5000, 0x5000 + 2000, 0x5000, 0x7000, 0x7000 + 2000, 0x7000};
    ASSERT_EQ(MP_SR_AllocImageMemory(2, 2, 1), 1);
    MP_SR_MT_SuperResolution(0, 1, 0, 0, 1, 0, 1, source.data(), 2, 2, 0, 28, 0.0f, 1.0f);
    const uint16_t* topLeft = MP_SR_SRimage.data + (4 + 1) * 3;
    EXPECT_EQ(topLeft[0], 100);
    EXPECT_EQ(topLeft[1], 2100);
    EXPECT_NE(topLeft[2], topLeft[0]);  // searched on its own
}

TEST_F(SrReconstruction, PatchCacheServesALaterBlockWithTheSameKey)
{
    // Blocks 0 and 2 share their top six bits but match different patches.
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    addPatch(4288, {0x13, 0x33, 0x53, 0x73}, {11, 22, 33, 44});
    const std::vector<uint16_t> grey = {0x1000, 0x3000, 0x1300, 0x3300, 0x5000, 0x7000, 0x5300, 0x7300};
    const Image uncached = run(grey, 4, 2);
    EXPECT_EQ(block(uncached, 8, 2, 0), (Quad{11, 22, 33, 44}));

    MP_SR_settings.SRpclen = 0;
    MP_SR_settings.SRpcbit = 6;
    MP_SR_AllocPatchCacheMemory(1);
    ASSERT_NE(MP_SR_getPatchCacheStamps(), nullptr);
    ++MP_SR_patchCacheGeneration;
    const Image cached = run(grey, 4, 2);
    EXPECT_EQ(block(cached, 8, 0, 0), (Quad{100, 200, 300, 400}));
    EXPECT_EQ(block(cached, 8, 2, 0), (Quad{100, 200, 300, 400}));
}

// Levels 0x4000..0x40FF: key levels all 0x40, yet not flat once SReq is low.
const std::vector<uint16_t> kFaintBlock = {0x4000, 0x4080, 0x40C0, 0x40FF};
constexpr int kFaintClass = ((0x4000 + 0x4080 + 0x40C0 + 0x40FF) / 4) >> 2;

TEST_F(SrReconstruction, SearchTypeOneMatchesTurnedPatches)
{
    // Mirrored left-right: cost 0 in orientation 1, details land mirrored.
    addPatch(4096, {0x30, 0x10, 0x70, 0x50}, {1, 2, 3, 4});
    EXPECT_EQ(block(run(kBlock, 2, 2, 1), 4, 0, 0), (Quad{2, 1, 4, 3}));
    EXPECT_EQ(block(run(kBlock, 2, 2, 0), 4, 0, 0), (Quad{1, 2, 3, 4}));  // as stored, the best of a poor lot

    // Equal costs as stored and turned by 180 degrees: as stored wins.
    keys.clear(), details.clear(), counts.clear(), tags.clear(), members.clear();
    std::fill(std::begin(MP_SR_classCount), std::end(MP_SR_classCount), 0);
    addPatch(4096, {0x10, 0x30, 0x30, 0x10}, {1, 2, 3, 4});
    EXPECT_EQ(block(run(kBlock, 2, 2, 1), 4, 0, 0), (Quad{1, 2, 3, 4}));
}

TEST_F(SrReconstruction, SearchTypeOneAveragingCountsAPatchOncePerOrientation)
{
    MP_SR_settings.SReq = 10;
    MP_SR_values.SRpds = 6;
    addPatch(kFaintClass, {0x40, 0x40, 0x40, 0x40}, {100, 200, 300, 600});
    addPatch(kFaintClass, {0x40, 0x40, 0x40, 0x40}, {9000, 9000, 9000, 9000});
    // Top left over the six orientations: details 0, 1, 2, 3, 1, 2.
    const int32_t topLeft = (100 + 200 + 300 + 600 + 200 + 300) / 6;
    const int32_t topRight = (200 + 100 + 600 + 300 + 600 + 100) / 6;
    const int32_t bottomLeft = (300 + 600 + 100 + 200 + 100 + 600) / 6;
    const int32_t bottomRight = (600 + 300 + 200 + 100 + 300 + 200) / 6;
    EXPECT_EQ(block(run(kFaintBlock, 2, 2, 1), 4, 0, 0),
              (Quad{(uint16_t)topLeft, (uint16_t)topRight, (uint16_t)bottomLeft, (uint16_t)bottomRight}));
}

TEST_F(SrReconstruction, SearchTypeTwoPlacesDetailsByTheWinningArrangement)
{
    struct Case {
        Quad key;
        Quad expected;
        const char* what;
    };
    const Case cases[] = {
        {{0x50, 0x70, 0x30, 0x10}, {4, 3, 1, 2}, "row 3201"},
        {{0x10, 0x50, 0x30, 0x70}, {1, 3, 2, 4}, "main-diagonal mirror, row 0213"},
        {{0x10, 0x40, 0x40, 0x70}, {1, 2, 3, 4}, "row 0 keeps an equal cost"},
    };
    for (const Case& c : cases) {
        keys.clear(), details.clear(), counts.clear(), tags.clear(), members.clear();
        std::fill(std::begin(MP_SR_classCount), std::end(MP_SR_classCount), 0);
        addPatch(4096, c.key, {1, 2, 3, 4});
        EXPECT_EQ(block(run(kBlock, 2, 2, 2), 4, 0, 0), c.expected) << c.what;
    }
}

TEST_F(SrReconstruction, SearchTypeTwoGroupBoundIncludesEquality)
{
    // After an exact match every further group starts at the best cost 0:
    // the second exact patch adds nothing to the sums.
    MP_SR_values.SRpds = 10;
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    addPatch(4096, kBlockKeys, {9000, 9000, 9000, 9000});
    EXPECT_EQ(block(run(kBlock, 2, 2, 2), 4, 0, 0), (Quad{100, 200, 300, 400}));
}

TEST_F(SrReconstruction, AveragingThatAcceptsNothingFillsBilinearly)
{
    MP_SR_values.SRpds = -1;  // reachable through the API only
    addPatch(4096, kBlockKeys, {100, 200, 300, 400});
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(block(run(kBlock, 2, 2, type), 4, 0, 0), (Quad{0x2800, 0x3800, 0x4800, 0x5800})) << type;
}

}  // namespace
