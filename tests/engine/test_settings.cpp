/*
 * Exercises the engine's global settings and the services beside them: frame clock, progress,
 * random generators, display fitting, zoom tables, colour shades, and the queries for memory, disk
 * and time. Setters write shared state that getters and calculations read back, so the fixture
 * calls MP_InitSettings before a test to undo what an earlier one changed. The SystemQueries tests
 * need no such reset and run without the fixture. Where a query depends on the machine, just its
 * bounds and relations are checked.
 */
#include "engine/settings.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override { MP_InitSettings(4, 1920, 1080); }
};

}  // namespace

TEST_F(Settings, InitAssignsDefaultsAndClampsThreads)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 4);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 1080);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_EQ(MP_UI_GetFloatGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetDeGhostLocal(), 1);
    EXPECT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetVideoFPS(), 30.0f);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);

    // A second start resets what the first run changed.
    MP_UI_SetCancelRequest(1);
    // The memory limits belong to the reset as well; calculation modes depend on them, so a stale
    // limit would make a mode look available.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1.0e9);
    MP_InitSettings(0, 800, 600);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 0.0);
    MP_InitSettings(100, 800, 600);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 64);
}

TEST_F(Settings, CalcModeFallsBackToAvailableModes)
{
    // After a start the limits are 0. An OpenCL mode counts as available once its limit is above
    // 0, so this request ends at the CPU.
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);

    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1 << 20);
    // With a limit for the OpenCL CPU alone, a GPU request steps down to that mode, not straight
    // to the plain CPU.
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1 << 20);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetCalcMode(-1);
    // An invalid mode ended at the CPU above but ends at the GPU here, where the GPU has a limit
    // and is already selected.
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    // Setting the limit to 0 withdraws a mode. The fallback goes down to the CPU even though the
    // GPU is still available.
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
}

TEST_F(Settings, MemoryLimitsAndPictureSize)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    // The result is in millions of pixels at 12 bytes each: 1,073,741,824 / 12 / 1,000,000 =
    // 89.478485.
    EXPECT_NEAR(MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU), 89.478485, 1e-6);
    EXPECT_EQ(MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    // Indices outside the array neither store nor read past it.
    MP_UI_SetMaxMemAllocSize(4, 5.0);
    MP_UI_SetMaxMemAllocSize(-1, 5.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
}

TEST_F(Settings, SettersClampAsDocumented)
{
    MP_UI_SetProgressBarUpdateDelayTime(0);
    // Zero and negative delays select the default of 250 instead of being clamped to a smallest
    // value.
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    MP_UI_SetProgressBarUpdateDelayTime(-3);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 1000);

    MP_UI_SetScalingFactor(1.5f);
    EXPECT_EQ(MP_UI_GetScalingFactor(), 1.0f);
    MP_UI_SetScalingFactor(-0.5f);
    EXPECT_EQ(MP_UI_GetScalingFactor(), 0.0f);
    MP_UI_SetFloatGamma(0.0f);
    // Gamma is held within 0.01 to 9.99, so it cannot reach 0.
    EXPECT_EQ(MP_UI_GetFloatGamma(), 0.01f);
    MP_UI_SetFloatGamma(12.0f);
    EXPECT_EQ(MP_UI_GetFloatGamma(), 9.99f);

    MP_UI_SetCompressionLevel(-2);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetTM3d(-4);
    EXPECT_EQ(MP_UI_GetTM3d(), 0);

    // 2 and 6 are kept, while the unsupported 3 and 0 are replaced by 4, not rounded to a
    // neighbour.
    for (auto [in, stored] : {std::pair{2, 2}, {6, 6}, {3, 4}, {0, 4}}) {
        MP_UI_SetAlignMTBSize(in);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), stored) << in;
    }

    // One setter feeds two values: the multiplier takes the argument as it is, and the exponent is
    // derived from it, 0.3 for 1.0.
    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
}

TEST_F(Settings, FrameClockAndProgressMax)
{
    MP_SetFrameNumber(-5);
    EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 0);
    MP_SetFrameNumber(60);
    // Frame 60 at the default 30 frames per second lies at 2 seconds.
    EXPECT_EQ(MP_GetFrameTime(), 2.0f);
    MP_UI_SetVideoFPS(0.0f);
    // A rate of 0 is raised to 0.001, which keeps the division finite.
    EXPECT_EQ(MP_GetFrameTime(), 60.0f / 0.001f);

    MP_UpdateProgressMax(0.4f);
    MP_UpdateProgressMax(0.2f);
    // The maximum does not fall back when a lower value arrives later, and it is capped at 1; a
    // reset is what brings it down to 0.
    EXPECT_EQ(MP_UI_GetProgressMax(), 0.4f);
    MP_UpdateProgressMax(3.0f);
    EXPECT_EQ(MP_UI_GetProgressMax(), 1.0f);
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_UI_GetProgressMax(), 0.0f);
}

TEST_F(Settings, RandomGeneratorsFollowTheLinearCongruence)
{
    MP_SetRandomSeed(0);
    // From seed 0 the state becomes 0 x 214013 + 2531011, and its upper half, 2531011 >> 16, is
    // 38.
    EXPECT_EQ(MP_Random(), 38);  // state 2,531,011
    // Next state 2531011 * 214013 + 2531011 wraps in 32 bits.
    EXPECT_EQ(MP_Random(), (int)((((uint32_t)2531011u * 214013u + 2531011u) >> 16) & 0x7FFF));

    // Indexed generators run independently of the main one and of each other.
    MP_SetRandomSeedAt(3, 0);
    MP_SetRandomSeedAt(4, 0);
    EXPECT_EQ(MP_RandomAt(3), 38);
    // This extra draw moves generator 3 ahead; generator 4 must still give the first value of its
    // own sequence.
    MP_RandomAt(3);
    EXPECT_EQ(MP_RandomAt(4), 38);
    EXPECT_EQ(MP_RandomAt(16), 0);

    // A negative state shifts arithmetically; the mask keeps 15 bits.
    MP_SetRandomSeed(-1);
    const int r = MP_Random();
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 0x7FFF);

    MP_SetRandomSeed(0);
    MP_ShuffleRandomSeed();  // main state becomes 38
    MP_SetRandomSeedAt(0, 38);
    EXPECT_EQ(MP_Random(), MP_RandomAt(0));
}

TEST_F(Settings, FitDisplaySizeHalvesUntilItFits)
{
    struct Case {
        int w, h, outW, outH, reduction;
    };
    // Both sides are halved together and the reduction doubles with each halving: 70000 x 100 goes
    // to 35000 x 50, then 17500 x 25, which makes 4.
    for (const Case& c : {Case{40000, 100, 20000, 50, 2}, Case{70000, 100, 17500, 25, 4},
                          Case{30000, 30000, 15000, 15000, 2}, Case{1920, 1080, 1920, 1080, 1}}) {
        int w = 0, h = 0;
        MP_FitDisplaySize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetDisplayReduction(), c.reduction) << c.w << "x" << c.h;
    }
    // Tiny images keep the reduction the previous fit stored.
    int w = 0, h = 0;
    MP_FitDisplaySize(40000, 100, &w, &h);
    // 1920 x 1080 stored a reduction of 1 above, but this 20 x 20 image leaves the 2 in place, so
    // after a tiny image the value does not describe that image.
    MP_FitDisplaySize(20, 20, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(MP_UI_GetDisplayReduction(), 2);
}

TEST_F(Settings, PreviewScalingFactor)
{
    EXPECT_EQ(MP_CalcPreviewScalingFactor(4000, 3000, 1000, 750), 0.25f);
    EXPECT_EQ(MP_CalcPreviewScalingFactor(3000, 4000, 750, 1000), 0.25f);
    // An empty picture gives 1 instead of a division by zero.
    EXPECT_EQ(MP_CalcPreviewScalingFactor(0, 0, 10, 10), 1.0f);
}

TEST_F(Settings, ZoomTables)
{
    MP_UI_CalcZoomTable(1);
    EXPECT_EQ(MP_ZoomTable[0], 0);
    // Entries are fixed-point with 16384 standing for 1. The linear curve gives 128 / 255 x 16384
    // = 8224.1, cut to 8224.
    EXPECT_EQ(MP_ZoomTable[128], 8224);
    EXPECT_EQ(MP_ZoomTable[255], 16384);

    // Every curve runs from 0 to 1, point-symmetric about the middle, and never falls.
    for (int type = 1; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(MP_ZoomTable[0], 0) << type;
        EXPECT_EQ(MP_ZoomTable[255], 16384) << type;
        for (int i = 1; i < 256; ++i) {
            ASSERT_GE(MP_ZoomTable[i], MP_ZoomTable[i - 1]) << type << " at " << i;
            // Mirrored entries should add up to 16384; the tolerance of 2 covers the fractions
            // lost when the two are stored as integers.
            ASSERT_NEAR(MP_ZoomTable[i] + MP_ZoomTable[255 - i], 16384, 2) << type << " at " << i;
        }
    }
    // Square root: steep at the centre. Entry 128 has t = 0.5/255, a = 1/255.
    MP_UI_CalcZoomTable(2);
    EXPECT_EQ(MP_ZoomTable[128], (int)((sqrtf(2.0f * fabsf(128.0f / 255.0f - 0.5f)) + 1.0f) / 2.0f * 16384.0f));
    // Entry 128 is about 8705 and its mirror 7679, a jump near 1026 where the linear curve climbs
    // by about 64.
    EXPECT_GT(MP_ZoomTable[128] - MP_ZoomTable[127], 1000);

    // An unknown type clears the table, so the previous curve does not linger.
    MP_UI_CalcZoomTable(9);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(MP_ZoomTable[i], 0);
}

TEST_F(Settings, ColourShades)
{
    MP_UI_SetLineColor(0x8F4020);
    // Index 0 halves the channels, cutting fractions: 0x8F is 143, and 143 / 2 gives 71, or 0x47.
    // Index 3 doubles them and caps at 0xFF, since 286 would spill into the next channel.
    EXPECT_EQ(MP_UI_GetLineColor(0), 0x472010);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x8F4020);
    EXPECT_EQ(MP_UI_GetLineColor(2), 0xD66030);  // 0x8F * 1.5 = 214
    EXPECT_EQ(MP_UI_GetLineColor(3), 0xFFC060);
    // An index outside the four shades returns the plain colour.
    EXPECT_EQ(MP_UI_GetLineColor(7), 0x8F4020);

    // (30 x 0x2E + 70 x highlight) / 100 per channel.
    EXPECT_EQ(MP_UI_GetAccentColor(), (((30 * 0x2E + 70 * 0xFF) / 100) << 16) |
                                          (((30 * 0x2E + 70 * 0x85) / 100) << 8) | ((30 * 0x2E + 70 * 0x28) / 100));

    // ((0x2E + 60) x 50 / 100) = 53 per channel, scaled by level / 100.
    EXPECT_EQ(MP_UI_GetBackgroundShade(100), 0x353535);
    EXPECT_EQ(MP_UI_GetBackgroundShade(-5), 0);
    EXPECT_EQ(MP_UI_GetBackgroundShade(1000), 0xFFFFFF);  // 530 capped
    EXPECT_EQ(MP_UI_GetBackgroundShade(5000), 0xFFFFFF);
}

TEST_F(Settings, TMIterParamsToleratesNullOutputs)
{
    int n = 0;
    float f0 = -1, f1 = -1, f11 = -1;
    // The last output sits behind a run of nulls, so this also shows that skipping one does not
    // stop the later ones from being written.
    MP_UI_GetTMIterParams(&n, &f0, &f1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, &f11);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(f0, 3.0f);
    EXPECT_EQ(f1, 1.0f);
    EXPECT_EQ(f11, 0.0f);
}

TEST(SystemQueries, MemoryStatusParsing)
{
    const char* meminfo =
        "MemTotal:       16384000 kB\n"
        "MemFree:          100000 kB\n"
        "MemAvailable:     512000 kB\n"
        "Buffers:           10000 kB\n";
    float total = 0, available = 0;
    EXPECT_TRUE(MP_ParseMemoryStatus(meminfo, &total, &available));
    // The file counts in kB and the results are in MB: 16,384,000 / 1024 = 16,000, and 512,000 /
    // 1024 = 500.
    EXPECT_EQ(total, 16000.0f);
    EXPECT_EQ(available, 1024.0f);  // 500 MB is raised to 1,024

    EXPECT_TRUE(MP_ParseMemoryStatus("MemTotal: 8388608 kB\nMemAvailable: 4194304 kB\n", &total, nullptr));
    EXPECT_EQ(total, 8192.0f);
    MP_ParseMemoryStatus("MemTotal: 8388608 kB\nMemAvailable: 4194304 kB\n", nullptr, &available);
    EXPECT_EQ(available, 4096.0f);

    // A failed parse still writes both outputs, 0 for the total and the floor of 1,024 for the
    // available memory, so the return value is what signals the failure.
    EXPECT_FALSE(MP_ParseMemoryStatus("garbage", &total, &available));
    EXPECT_EQ(total, 0.0f);
    EXPECT_EQ(available, 1024.0f);

    // This machine.
    MP_GetMemoryStatus(&total, &available);
    EXPECT_GT(total, 0.0f);
    EXPECT_GE(available, 1024.0f);
}

TEST(SystemQueries, DiskSpace)
{
    double total = 0, free = 0;
    // The encoded path is kept in a variable because constData points into it and would dangle
    // once a temporary was gone.
    const QByteArray home = QFile::encodeName(testsupport::homeDir());
    MP_GetDiskSpace(home.constData(), &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    // A file not written yet lives on the drive of its nearest folder.
    double total2 = 0, free2 = 0;
    const QByteArray unborn = QFile::encodeName(testsupport::homeDir() + "/nicht da/Ärger/out.mp4");
    MP_GetDiskSpace(unborn.constData(), &total2, &free2);
    // Just the totals are compared, as free space may change between the two calls.
    EXPECT_EQ(total2, total);

    MP_GetDiskSpace(nullptr, &total, &free);
    // -1 marks an unknown size, which keeps it apart from a full drive with 0 bytes free.
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_GetDiskSpace("", &total, &free);
    EXPECT_EQ(total, -1.0);
}

TEST(SystemQueries, TimersCountForward)
{
    // The timer has to start before the stamp is taken; the last check relies on it covering at
    // least the span since the stamp.
    MP_StartTimer();
    const double stamp = MP_GetTimeStamp();
    // The volatile sink stops the compiler from removing the loop, which has to use up measurable
    // time.
    volatile double sink = 0;
    for (int i = 0; i < 100000; ++i)
        sink = sink + i;
    const double elapsed = MP_GetElapsedMs(stamp);
    EXPECT_GT(elapsed, 0.0);
    EXPECT_GE(MP_GetTimerMs(), elapsed);
}
