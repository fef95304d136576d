/*
 * Checks the lookup tables used by the enlargement against values computed by hand or with
 * std::pow. Tests write into the engine's shared table slots and read them back, so anything to be
 * compared later is copied out first. Simple curves are checked at chosen entries, threaded ones
 * by rebuilding them under several thread counts, and gamma tables by how requests with the same
 * or another exponent treat a filled slot.
 */
#include "sr_test_support.h"

#include "engine/superresolution/sr_tables.h"

#include <cmath>
#include <vector>

using namespace srtest;

namespace {

struct SrTables : EngineThreads {
    void SetUp() override { initEngine(3); }
};

std::vector<uint16_t> curve(const uint16_t* table)
{
    return std::vector<uint16_t>(table, table + MP_SR_CURVE_SIZE);
}

}  // namespace

TEST_F(SrTables, PowerCurves)
{
    MP_SR_CreatePowerCurve(1.0f, 3);
    for (int i = 0; i < MP_SR_CURVE_SIZE; ++i)
        ASSERT_EQ(MP_SR_toneCurves[3][i], i);
    MP_SR_CreatePowerCurve(2.0f, 3);
    // 32768 squared over 65535 is 16384.25, cut to 16384.
    EXPECT_EQ(MP_SR_toneCurves[3][32768], 16384);
    EXPECT_EQ(MP_SR_toneCurves[3][65535], 65535);
    EXPECT_EQ(MP_SR_toneCurves[3][0], 0);
}

TEST_F(SrTables, CostTableEntries)
{
    MP_SR_CreateCostTable(2.0f, 0);
    // The index is the difference d plus 256, and the entry is |d| / 256 raised to the exponent,
    // times 16777216. For d = 128 and exponent 2 that is 0.25 x 16777216 = 4194304.
    EXPECT_EQ(MP_SR_costTables[0][0], 16777216);        // d = -256
    EXPECT_EQ(MP_SR_costTables[0][256 + 128], 4194304);  // d = 128
    EXPECT_EQ(MP_SR_costTables[0][256], 0);
    EXPECT_EQ(MP_SR_costTables[0][256 - 128], 4194304);
    MP_SR_CreateCostTable(1.5f, 7);
    EXPECT_EQ(MP_SR_costTables[7][256 + 64], (int)(std::pow(0.25, 1.5) * 16777216.0));
}

TEST_F(SrTables, SplineCurvesDoNotDependOnThreads)
{
    // Knots on y = x: close to the identity, yet not equal, as the ends lie at -0.01 and 1.01.
    MP_SR_MT_CreateSplineCurve(0, MP_SR_CURVE_SIZE, MP_SR_toneCurves[1], 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f,
                               0.6f, 0.8f, 1);
    int largest = 0, differing = 0;
    for (int i = 0; i < MP_SR_CURVE_SIZE; ++i) {
        const int d = std::abs(MP_SR_toneCurves[1][i] - i);
        largest = std::max(largest, d);
        differing += d != 0;
    }
    EXPECT_LE(largest, 1000);  // within 1.5 %
    EXPECT_GT(differing, 0);

    std::vector<std::vector<uint16_t>> results;
    for (int threads : {1, 3, 8}) {
        // SetUp has already started the engine, so it is released before each start with another
        // thread count. The tables are copied because the next round overwrites them.
        MP_Release();
        initEngine(threads);
        for (int k = 1; k <= 16; ++k)
            MP_SR_CreateToneCurve(k);
        for (int t = 1; t <= 7; ++t)
            MP_SR_CreateBucketMap(t);
        std::vector<uint16_t> all;
        for (int k = 1; k <= 16; ++k)
            all.insert(all.end(), MP_SR_toneCurves[k], MP_SR_toneCurves[k] + MP_SR_CURVE_SIZE);
        for (int t = 1; t <= 7; ++t)
            all.insert(all.end(), MP_SR_bucketMaps[t], MP_SR_bucketMaps[t] + MP_SR_CURVE_SIZE);
        results.push_back(all);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    // A darkening map stays below the identity in the middle.
    EXPECT_LT(MP_SR_bucketMaps[2][32768], 32768);
}

TEST_F(SrTables, GammaTablesAreBuiltOncePerKey)
{
    MP_SR_MT_CreateGammaTable(0.5f, 5, 0);
    EXPECT_EQ(MP_SR_gammaTables[5][65535], 65535);
    // The product is about 32767.75 and the cast cuts it to 32767; rounding would give 32768.
    EXPECT_EQ(MP_SR_gammaTables[5][16384], (uint16_t)(int)(std::pow(16384 / 65535.0, 0.5) * 65535.0));
    const auto built = curve(MP_SR_gammaTables[5]);
    MP_SR_gammaTables[5][100] = 7;  // a second request with the same key leaves it alone
    EXPECT_LT(MP_SR_MT_CreateGammaTable(0.5f, 5, 0), 0.01);
    EXPECT_EQ(MP_SR_gammaTables[5][100], 7);
    // A slot remembers one exponent only. Asking for 2.0 replaces the table, so going back to 0.5
    // must build it again, which also wipes out the marker 7.
    MP_SR_MT_CreateGammaTable(2.0f, 5, 0);
    MP_SR_MT_CreateGammaTable(0.5f, 5, 0);
    EXPECT_EQ(curve(MP_SR_gammaTables[5]), built);
    // Every table, not only the first, is built on its first request.
    MP_SR_MT_CreateGammaTable(0.0f, 9, 0);
    EXPECT_EQ(MP_SR_gammaTables[9][0], 65535);  // pow(0, 0) = 1
    EXPECT_EQ(MP_SR_gammaTables[9][40000], 65535);
}
