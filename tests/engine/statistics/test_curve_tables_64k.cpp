/*
 * Checks three lookup tables of 65,536 entries: their end points, sample values from the formula,
 * and when a call rebuilds them. The tables are globals that the tests also write to: a marker
 * that survives a call proves the table was kept, and one that vanishes proves a rebuild. The
 * tests therefore depend on the order of their calls, since the builders remember the last
 * parameters.
 */
#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/filters/curve_tables_64k.h"

#include <cmath>

using namespace stats_test;

namespace {

class CurveTables : public EngineTest {};

TEST_F(CurveTables, PowerFalloffIsBuiltOnceForTheSamePair)
{
    // The curve is 1 - (i / 65535)^2 * 0.5, so it falls from 1 at entry 0 to 0.5 at the last
    // entry.
    MP_MT_CalcPowerFalloffLUT(2.0f, 0.5f);
    EXPECT_EQ(MP_EdgeProtectLUT[0], 1.0f);
    EXPECT_EQ(MP_EdgeProtectLUT[65535], 0.5f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[32768], 1.0f - std::pow(32768.0f / 65535.0f, 2.0f) * 0.5f);

    // A marker survives a call with the same pair: the table was not rebuilt.
    MP_EdgeProtectLUT[100] = -7.0f;
    MP_MT_CalcPowerFalloffLUT(2.0f, 0.5f);
    EXPECT_EQ(MP_EdgeProtectLUT[100], -7.0f);

    // Too small an amount is remembered but builds nothing ...
    MP_MT_CalcPowerFalloffLUT(2.0f, 0.0005f);
    EXPECT_EQ(MP_EdgeProtectLUT[100], -7.0f);
    // ... so the pair before it counts as new again.
    MP_MT_CalcPowerFalloffLUT(2.0f, 0.5f);
    EXPECT_NE(MP_EdgeProtectLUT[100], -7.0f);
}

TEST_F(CurveTables, TonePowerRunsFromZeroToOneAndSkipsTheSameX)
{
    MP_MT_CalcTonePowerLUT(0.0f);
    EXPECT_EQ(MP_TonePowerLUT[0], 0.0f);
    EXPECT_EQ(MP_TonePowerLUT[65535], 1.0f);
    // The exponent is 1.001 for x = 0 and 2.0 for x = 1, as the last check shows.
    EXPECT_FLOAT_EQ(MP_TonePowerLUT[1000], std::pow(1000.0f / 65535.0f, 1.001f));

    // The curve stays between 0 and 1, so -1 cannot be one of its values.
    MP_TonePowerLUT[5] = -1.0f;
    MP_MT_CalcTonePowerLUT(0.0f);
    EXPECT_EQ(MP_TonePowerLUT[5], -1.0f);
    MP_MT_CalcTonePowerLUT(1.0f);
    EXPECT_FLOAT_EQ(MP_TonePowerLUT[1000], std::pow(1000.0f / 65535.0f, 2.0f));
}

TEST_F(CurveTables, SignedContrastIsAnOddCurve)
{
    MP_MT_CalcSignedContrastLUT(0.25f);  // s = 0.5
    EXPECT_EQ(MP_SignedContrastLUT[32768], 0);
    // 0.5 * 32767 = 16383.5, cut toward zero.
    EXPECT_EQ(MP_SignedContrastLUT[0], -16383);
    // Entry 0 has no mirror image, because 32768 + 32768 lies past the table's end; k therefore
    // stops at 32767.
    for (int k = 1; k < 32768; k += 97)
        ASSERT_EQ(MP_SignedContrastLUT[32768 + k], -MP_SignedContrastLUT[32768 - k]) << k;
    EXPECT_EQ(MP_SignedContrastLUT[32768 + 16384], (int)(std::pow(0.5f, 0.75f) * 0.5f * 32767.0f));

    MP_MT_CalcSignedContrastLUT(1.0f);  // s = 2: saturates from |v| = 0.5 on
    EXPECT_EQ(MP_SignedContrastLUT[32768 + 16384], 32767);
    EXPECT_EQ(MP_SignedContrastLUT[16384], -32767);
    EXPECT_EQ(MP_SignedContrastLUT[0], -32767);
    EXPECT_EQ(MP_SignedContrastLUT[65535], 32767);
    EXPECT_LT(MP_SignedContrastLUT[32768 + 16383], 32767);
}

TEST(CurveTablesThreads, TablesDoNotDependOnTheThreadCount)
{
    std::vector<int16_t> one;
    for (int threads : {1, 7, 64}) {
        MP_Init("", threads, 1920, 1080);
        // Wiping the table before each build keeps the previous round's values from passing as
        // this round's result.
        std::fill(std::begin(MP_SignedContrastLUT), std::end(MP_SignedContrastLUT), (int16_t)12345);
        MP_MT_CalcSignedContrastLUT(0.4f);
        std::vector<int16_t> table(std::begin(MP_SignedContrastLUT), std::end(MP_SignedContrastLUT));
        // The first round, with one thread, becomes the reference for the other two.
        if (one.empty())
            one = table;
        EXPECT_EQ(table, one) << threads;
    }
    MP_Release();
}

TEST_F(CurveTables, TablesAreCompleteEvenUnderACancelRequest)
{
    // A remembered key must never stand for a table that was not filled.
    std::fill(std::begin(MP_TonePowerLUT), std::end(MP_TonePowerLUT), -1.0f);
    MP_UI_SetCancelRequest(1);
    MP_MT_CalcTonePowerLUT(0.3f);
    MP_MT_CalcSignedContrastLUT(0.25f);
    // The request is withdrawn only after both builds, so each ran while it was set.
    MP_UI_SetCancelRequest(0);
    EXPECT_EQ(MP_TonePowerLUT[65535], 1.0f);
    // A minimum of 0 or more proves that no entry still holds the -1 fill.
    EXPECT_GE(*std::min_element(std::begin(MP_TonePowerLUT), std::end(MP_TonePowerLUT)), 0.0f);
    EXPECT_EQ(MP_SignedContrastLUT[0], -16383);
}

}  // namespace
