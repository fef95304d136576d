#include "sr_test_support.h"

#include "engine/superresolution/patch_record_workers.h"
#include "engine/superresolution/patch_records.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"

#include <memory>
#include <vector>

using namespace srtest;

namespace {

struct SrPatchRecords : EngineThreads {
    void SetUp() override
    {
        initEngine(3);
        MP_SR_CreateIdentity(MP_SR_toneCurves[0]);
        MP_SR_CreateIdentity(MP_SR_bucketMaps[0]);
        MP_SR_values.bucketMap = MP_SR_bucketMaps[0];
    }
};

// A 2 x 2 block with the given low values per channel (TL, TR, BL, BR).
Image block(const int (&channels)[3][4])
{
    Image image(4 * 3);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 4; ++i)
            image[(size_t)i * 3 + c] = (uint16_t)channels[c][i];
    return image;
}

struct Records {
    MP_SR_Quad q[MP_SR_RECORD_CAPACITY];
};

int collect(const Image& low, int blendSteps, Records* lowOut = nullptr)
{
    auto lowRecords = std::make_unique<Records>();
    auto highRecords = std::make_unique<Records>();
    int count = 0;
    MP_SR_CollectPatchRecords(low.data(), 2, low.data(), 2, lowRecords->q, highRecords->q, &count, blendSteps);
    if (lowOut)
        *lowOut = *lowRecords;
    return count;
}

}  // namespace

TEST_F(SrPatchRecords, RecordsOfABlock)
{
    EXPECT_EQ(collect(block({{1000, 9000, 30000, 60000}, {1000, 9000, 30000, 60000}, {1000, 9000, 30000, 60000}}), 1), 1);
    // Differing only in the low byte still counts as grey.
    EXPECT_EQ(collect(block({{1000, 9000, 30000, 60000}, {1001, 9010, 30020, 60030}, {1005, 9005, 30005, 60005}}), 1), 1);
    EXPECT_EQ(collect(block({{500, 500, 500, 500}, {8000, 8000, 8000, 8000}, {0, 0, 0, 0}}), 1), 0);
    // Full range against a different channel, one blend step: two channels and one mix halfway.
    auto records = std::make_unique<Records>();
    EXPECT_EQ(collect(block({{0, 65535, 0, 65535}, {40000, 0, 40000, 0}, {0, 65535, 0, 65535}}), 1, records.get()), 4);  // channel 2 repeats 0: pairs (0, 1) and (1, 2)
    EXPECT_EQ(records->q[2][0], (0 * 1 + 40000 * 1) / 2);
    EXPECT_EQ(records->q[2][1], 65535 / 2);
    // Ten blend steps over the full range: nineteen mixes per pair.
    EXPECT_EQ(collect(block({{0, 65535, 0, 65535}, {40000, 0, 40000, 0}, {20000, 20000, 65535, 0}}), 10), 3 + 3 * 19);
}

TEST_F(SrPatchRecords, RecordCapHolds)
{
    // Three channels, ten blend steps: 3 + 57 records per block; the cap is 1,023 whatever the caller's count.
    const Image low = block({{0, 65535, 0, 65535}, {40000, 0, 40000, 0}, {20000, 20000, 65535, 0}});
    auto lowRecords = std::make_unique<Records>();
    auto highRecords = std::make_unique<Records>();
    int count = 1000;
    MP_SR_CollectPatchRecords(low.data(), 2, low.data(), 2, lowRecords->q, highRecords->q, &count, 10);
    EXPECT_EQ(count, 1023);
}

TEST_F(SrPatchRecords, ShapeKeys)
{
    const uint16_t low[4] = {0x1234, 0xFFFF, 0x0800, 0x8000};
    EXPECT_EQ(MP_SR_ShapeKey(low, 0xF800), 0x807E2);
    EXPECT_EQ(MP_SR_ShapeKey(low, 0xFC00), 0x802FC4);
    const uint16_t mirrored[4] = {0xFFFF, 0x1234, 0x8000, 0x0800};
    EXPECT_EQ(MP_SR_ShapeKey(mirrored, 0xF800), 0xC05F);
    EXPECT_EQ(MP_SR_ShapeKey(low, 0xF000), -1);
}

TEST_F(SrPatchRecords, SteppingTable)
{
    std::vector<int32_t> table(960);
    ASSERT_EQ(CreatePatchSteppingTable(table.data(), 100, 960, 0.5f), 530);
    EXPECT_EQ(std::vector<int32_t>(table.begin(), table.begin() + 7), (std::vector<int32_t>{0, 1, 3, 5, 7, 9, 10}));
    EXPECT_LE(table[529], 958);
    ASSERT_EQ(CreatePatchSteppingTable(table.data(), 100, 50, 0.5f), 49);
    EXPECT_EQ(table[48], 48);
    EXPECT_EQ(CreatePatchSteppingTable(nullptr, 100, 960, 0.5f), 1);
}

TEST_F(SrPatchRecords, FlatnessThresholdIsInclusive)
{
    // One grey record whose mean absolute deviation is exactly SReq: folded; one below: skipped.
    const int threshold = 768;
    MP_SR_settings.SReq = threshold;
    MP_SR_settings.SRpm = 1;
    MP_SR_settings.SRavg = 255;
    std::vector<uint16_t> keys(1 << 22), details(1 << 22);
    std::vector<int32_t> count(1 << 20), tag(1 << 20);
    std::vector<int32_t> stepping = {0};
    for (int deviation : {threshold, threshold - 4}) {
        std::fill(count.begin(), count.end(), 0);
        const int m = 30000, d = deviation;
        // Values m - d, m + d twice each: mean m, deviation d; the collector sees it as not flat either way
        // only when d >= SReq, so the collector runs with a lower threshold here.
        const Image low = block({{m - d, m + d, m + d, m - d}, {m - d, m + d, m + d, m - d}, {m - d, m + d, m + d, m - d}});
        Image lowImage(2 * 2 * 3), high(4 * 4 * 3, 0);
        lowImage = low;
        MP_SR_job = MP_SR_Job{};
        MP_SR_job.source = high.data();
        MP_SR_job.sourceWidth = 4;
        MP_SR_job.destination = lowImage.data();
        MP_SR_job.lowWidth = 2;
        MP_SR_job.steppingTable = stepping.data();
        MP_SR_job.steppingLength = 1;
        MP_SR_job.divisor = 1;
        MP_SR_job.blendSteps = 1;
        MP_SR_job.slotKeys = keys.data();
        MP_SR_job.slotDetails = details.data();
        MP_SR_job.slotCount = count.data();
        MP_SR_job.slotTag = tag.data();
        // The block records pass the collector's test with a threshold one below.
        MP_SR_settings.SReq = threshold;
        TaskFuncParams band = MP_SR_TaskTemplate();
        band.rowBegin = 0;
        band.rowEnd = 1;
        MP_SR_taskCreatePatchlist(band);
        int folded = 0;
        for (int32_t c : count)
            folded += c;
        EXPECT_EQ(folded, deviation >= threshold ? 1 : 0) << deviation;
    }
}
