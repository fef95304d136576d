// The effect drivers' additions to the operator frame: the rounds' band ends
// and progress rounds, the masked decision, the final blend, the shared sine
// table workers and the spline-row curve of row 3.

#include "engine/engine_init.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/band_rounds.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Records the bands a launch hands out.
std::mutex g_bandsMutex;
// Begin and end row of each band, the end being exclusive, in the order the workers got to them.
// Only the writes take the mutex; the tests read the list after the launch has returned.
std::vector<std::pair<int, int>> g_bands;

// Runs on the worker threads, hence the lock. It reads nothing but the row range, so the jobs
// below need no image buffers.
void recordBand(TaskFuncParams task)
{
    std::lock_guard<std::mutex> lock(g_bandsMutex);
    g_bands.emplace_back(task.rowBegin, task.rowEnd);
}

// With several threads the arrival order differs from run to run; sorting makes the ends
// comparable with a fixed list.
std::vector<int> sortedEnds()
{
    std::vector<int> ends;
    for (const auto& band : g_bands)
        ends.push_back(band.second);
    std::sort(ends.begin(), ends.end());
    return ends;
}

std::vector<float> g_effectFrameReports;

// Appends without a lock, unlike recordBand, so it relies on reports arriving one at a time. The
// order of the list is the order of the reports.
void recordEffectFrameReport(int, float fraction)
{
    g_effectFrameReports.push_back(fraction);
}

// There is no SetUp because the tests choose their own thread counts and call MP_Init themselves.
// TearDown puts the global progress and cancel state back even when an ASSERT ends a test early.
class EffectFrame : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        g_iProgressStageId = -1;
        g_fProgressOffset = 0.0f;
        g_fProgressScale = 1.0f;
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }

    // Starts an engine with the wanted thread count and leaves the bands of this run in g_bands,
    // where the contiguity check below picks them up.
    std::vector<int> effectEnds(int threads, int height)
    {
        MP_Init("", threads, 1920, 1080);
        g_bands.clear();
        MP_OperatorJob job;
        job.height = height;
        MP_RunEffectRounds(recordBand, &job, nullptr);
        return sortedEnds();
    }

    // The same measurement for the other launcher, which takes the height as an argument instead
    // of from a job. The two are expected to split the rows identically.
    std::vector<int> bandRoundEnds(int threads, int height)
    {
        MP_Init("", threads, 1920, 1080);
        g_bands.clear();
        TaskFuncParams templ{};
        MP_RunBandRounds(recordBand, &templ, height);
        return sortedEnds();
    }
};

}  // namespace

TEST_F(EffectFrame, BandEndsOfTheRounds)
{
    // Sixteen bands over 1080 rows are 67.5 rows apart, with the ends truncated: 67.5 gives 67,
    // twice that is 135, and 202.5 gives 202. Bands are thus 67 or 68 rows high.
    const std::vector<int> hd = {67,  135, 202, 270, 337, 405, 472, 540,
                                 607, 675, 742, 810, 877, 945, 1012, 1080};
    EXPECT_EQ(effectEnds(8, 1080), hd);
    EXPECT_EQ(bandRoundEnds(8, 1080), hd);

    // Round i starts at (i / R) x H: the sixth band of 800 rows on one thread
    // ends at 399 in single precision, not 400.
    for (auto ends : {effectEnds(1, 800), bandRoundEnds(1, 800)}) {
        ASSERT_EQ(ends.size(), 12u);
        EXPECT_EQ(ends[5], 399);
        EXPECT_EQ(ends.back(), 800);
    }

    // Fewer rows than bands: one band a row. The last end is forced to the height.
    EXPECT_EQ(effectEnds(8, 3), (std::vector<int>{1, 2, 3}));
    // Six bands of 385 rows are about 64.17 apart: the fifth end, 320.8, truncates to 320, and the
    // last band takes 65 rows. The expected band counts in this test match the height divided by
    // 64 and rounded down, as in 385 to 6, 800 to 12 and 1080 to 16, until rows run short.
    const std::vector<int> short385 = effectEnds(1, 385);
    EXPECT_EQ(short385, (std::vector<int>{64, 128, 192, 256, 320, 385}));
    EXPECT_EQ(bandRoundEnds(1, 385), short385);
    EXPECT_TRUE(effectEnds(8, 0).empty());

    // Bands are contiguous and cover every row once.
    for (int threads : {1, 3, 8}) {
        for (int height : {1, 7, 385, 1279, 2160}) {
            const std::vector<int> ends = effectEnds(threads, height);
            // Copied before bandRoundEnds is called further down, since that clears g_bands.
            std::vector<std::pair<int, int>> bands = g_bands;
            std::sort(bands.begin(), bands.end());
            int next = 0;
            for (const auto& band : bands) {
                // Each band has to begin where the previous one ended, which rules out gaps and
                // overlaps alike. Together with the final check against the height this proves
                // full coverage.
                ASSERT_EQ(band.first, next) << threads << " threads, " << height << " rows";
                ASSERT_GT(band.second, band.first);
                next = band.second;
            }
            EXPECT_EQ(next, height);
            EXPECT_EQ(bandRoundEnds(threads, height), ends);
        }
    }
}

// On one thread a round is one band of 64 rows. Reports come after rounds 0, 8 and 16, when 1, 9
// and 17 rounds are done: 64, 576 and 1088 rows. Scaled by 0.5 and shifted by 0.25 they read
// 0.275, 0.475 and 0.675. The last round, 19, sends no report, so the sequence stops short of the
// stage's end at 0.75.
TEST_F(EffectFrame, ProgressAfterEveryEighthRound)
{
    MP_Init("", 1, 1920, 1080);
    MP_SetProgressEngineReporter(recordEffectFrameReport);
    g_iProgressStageId = 2;
    g_fProgressOffset = 0.25f;
    g_fProgressScale = 0.5f;
    g_effectFrameReports.clear();
    MP_OperatorJob job;
    job.height = 1280;  // 20 rounds of 64 rows
    MP_RunEffectRounds(recordBand, &job, nullptr);
    ASSERT_EQ(g_effectFrameReports.size(), 3u);
    EXPECT_FLOAT_EQ(g_effectFrameReports[0], 64.0f / 1280.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(g_effectFrameReports[1], 576.0f / 1280.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(g_effectFrameReports[2], 1088.0f / 1280.0f * 0.5f + 0.25f);
}

TEST_F(EffectFrame, UnpausedMainPassHandsOutTheBandsAndProgressOfThePausedOne)
{
    MP_SetProgressEngineReporter(recordEffectFrameReport);
    g_iProgressStageId = 2;
    g_fProgressOffset = 0.0f;
    g_fProgressScale = 1.0f;
    for (int threads : {1, 3, 8}) {
        MP_Init("", threads, 1920, 1080);
        MP_OperatorJob job;
        job.height = 2160;
        std::vector<std::pair<int, int>> bands[2];
        std::vector<float> reports[2];
        // Index 0 holds the paused pass, index 1 the unpaused one. Bands are sorted because
        // workers finish in varying order; reports are compared unsorted, so their sequence must
        // agree as well.
        for (int unpaused = 0; unpaused < 2; ++unpaused) {
            g_bands.clear();
            g_effectFrameReports.clear();
            (unpaused ? MP_RunMainPassUnpaused : MP_RunMainPass)(recordBand, &job, nullptr, 2160, 9, 24, 4);
            bands[unpaused] = g_bands;
            std::sort(bands[unpaused].begin(), bands[unpaused].end());
            reports[unpaused] = g_effectFrameReports;
        }
        EXPECT_EQ(bands[1], bands[0]) << threads << " threads";
        EXPECT_EQ(reports[1], reports[0]) << threads << " threads";
        EXPECT_EQ(reports[1].size(), 3u);  // after rounds 0, 4 and 8
        MP_Release();
    }
}

// The layer method is cut to a whole number before it is tested: 0.9 becomes 0 and leaves the job
// unmasked, while 1.0 masks it. An opacity below 100, even 99.9, masks it whatever the method.
TEST_F(EffectFrame, MaskedDecisionTruncatesTheLayerMethod)
{
    MP_Init("", 2, 1920, 1080);
    auto params = std::make_unique<MP_Params>();
    const struct {
        float method, opacity;
        bool masked;
    } cases[] = {{0.9f, 100.0f, false}, {0.0f, 99.9f, true}, {1.0f, 100.0f, true}, {0.0f, 100.0f, false}};
    // Block and job are new for each case, so nothing the preparation wrote for one case can
    // decide the next.
    for (const auto& c : cases) {
        *params = MP_Params{};
        params->p[4][0] = c.method;
        params->p[4][1] = c.opacity;
        MP_OperatorJob job;
        job.width = job.height = 8;
        ASSERT_EQ(MP_PrepareOperatorTail(&job, params.get(), 4), MP_SUCCESS);
        EXPECT_EQ(job.masked, c.masked) << c.method << " at " << c.opacity << " %";
    }
}

TEST_F(EffectFrame, FinalBlend)
{
    constexpr int W = 40, H = 36;
    MP_Init("", 3, 1920, 1080);
    std::vector<uint16_t> original((size_t)W * H * 3), composite(original.size());
    // Two unrelated patterns, so that a mix-up of the inputs shows. The remainder is taken before
    // the subtraction, which keeps the composite within 0 to 65535: for i = 1 the original is 977
    // and the composite 65204.
    for (size_t i = 0; i < original.size(); ++i) {
        original[i] = (uint16_t)(i * 977 % 65536);
        composite[i] = (uint16_t)(65535 - i * 331 % 65536);
    }
    // Blend row 6 of region row 7; with a set, one of opacity 0.5 around the
    // centre. The preparation converts a set in place, so every run gets a
    // fresh block.
    auto block = [](bool withSet) {
        auto params = std::make_unique<MP_Params>();
        params->p[6][1] = 100.0f;
        if (withSet) {
            float* set = params->p[7];
            set[0] = 1.0f;
            set[1] = set[2] = 0.2f;
            set[3] = 1.0f;
            set[5] = 0.5f;
            set[6] = set[7] = 0.5f;
        }
        return params;
    };

    // Not masked: the composite itself.
    std::vector<uint16_t> out(original.size(), 7);
    ASSERT_EQ(MP_RunFinalBlend(W, H, original.data(), composite.data(), out.data(), block(false).get(), 7),
              MP_SUCCESS);
    EXPECT_EQ(out, composite);

    // Region weight 0.5 at the centre: the mean of original and composite;
    // pixels outside every set keep the original through the float round trip.
    std::vector<uint16_t> blended(original.size(), 7);
    ASSERT_EQ(MP_RunFinalBlend(W, H, original.data(), composite.data(), blended.data(), block(true).get(), 7),
              MP_SUCCESS);
    // Pixel (20, 18), at value index 2220. Its red is 6252 in the original and 51611 in the
    // composite, so half weight should give about 28931.5; the tolerance of 1 leaves room for
    // rounding.
    const size_t centre = ((size_t)(H / 2) * W + W / 2) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(blended[centre + c], (original[centre + c] + composite[centre + c]) / 2.0, 1.0);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(blended[c], original[c], 1.0);

    // In place over the original gives the same bytes.
    std::vector<uint16_t> inPlace = original;
    // Only original and destination share a buffer; the composite stays separate.
    ASSERT_EQ(MP_RunFinalBlend(W, H, inPlace.data(), composite.data(), inPlace.data(), block(true).get(), 7),
              MP_SUCCESS);
    EXPECT_EQ(inPlace, blended);

    // A cancelled run writes nothing, masked or not.
    MP_UI_SetCancelRequest(1);
    // The request is already set when these runs start, and they still return MP_SUCCESS. Both
    // write to the same buffer, so one comparison at the end covers the two paths.
    std::vector<uint16_t> untouched(original.size(), 9);
    for (bool withSet : {true, false})
        EXPECT_EQ(MP_RunFinalBlend(W, H, original.data(), composite.data(), untouched.data(), block(withSet).get(), 7),
                  MP_SUCCESS);
    EXPECT_EQ(untouched, std::vector<uint16_t>(original.size(), 9));
}

TEST_F(EffectFrame, SineTablesAndTheirIndex)
{
    // The step divides the circle by 65535, not 65536, so the last entry, 65535, stands at a full
    // turn and repeats the angle of entry 0.
    EXPECT_EQ((float)(2.0 * 3.14159265358979323846 / 65535.0), 9.5875264e-05f);
    for (int threads : {1, 3}) {
        MP_Init("", threads, 1920, 1080);
        for (TaskFunc worker : {MP_MT_CalcSineLUT, MP_MT_CalcSineTable}) {
            // 5 is no possible sine, so an entry that a worker skips fails the check, and the
            // first worker's table cannot pass for the second's.
            std::fill(MP_SharedFloatTable1, MP_SharedFloatTable1 + 65536, 5.0f);
            MP_RunTablePass(worker, nullptr, nullptr, threads);
            EXPECT_EQ(MP_SharedFloatTable1[0], 0.0f);
            EXPECT_NEAR(MP_SharedFloatTable1[16384], 1.0f, 1e-6f);
            EXPECT_NEAR(MP_SharedFloatTable1[49151], -1.0f, 1e-4f);
            for (int i = 0; i < 65536; i += 7)
                ASSERT_NEAR(MP_SharedFloatTable1[i], std::sin(2.0 * M_PI * i / 65535.0), 2e-5) << i;
        }
        MP_Release();
    }
    // The rotation's worker multiplies once; the geometry worker in three steps.
    EXPECT_EQ(MP_SineIndex(0.0f), 0);
    // The factor is 65536 / 2 pi, about 10430.378, and the product is truncated. Only the low 16
    // bits are kept, so angles past a turn wrap: 7 gives 73012, which becomes 7476, and -1 gives
    // 55106.
    EXPECT_EQ(MP_SineIndex(1.0f), 10430);
    EXPECT_EQ(MP_SineIndex(-1.0f), 65536 - 10430);  // low bits of -10430
    EXPECT_EQ(MP_SineIndex(7.0f), (int)(7.0f * 10430.378f) & 0xFFFF);
    // Not-a-number and infinity have no meaningful index; the expected 0 keeps a lookup inside the
    // table.
    EXPECT_EQ(MP_SineIndex(NAN), 0);
    EXPECT_EQ(MP_SineIndex(INFINITY), 0);
}

TEST_F(EffectFrame, SplineRowCurveOfRowThree)
{
    MP_Init("", 3, 1920, 1080);
    auto params = std::make_unique<MP_Params>();
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {0.1f, 0.3f, 0.2f, 0.7f, 0.9f, 0.95f};
    for (int k = 0; k < 6; ++k) {
        // The row interleaves the knots: x in the even slots, y in the odd ones, twelve floats in
        // all.
        params->p[3][2 * k] = x[k];
        params->p[3][2 * k + 1] = y[k];
    }
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3A, nullptr, params.get(), 3);
    // Samples both ends and two inner knots exactly, as 13107 / 65535 is 0.2 and 52428 / 65535 is
    // 0.8. The reference puts the outer knots at -0.01 and 1.01 in place of the row's 0 and 1, so
    // positions 0 and 1 fall inside the curve's range.
    for (int i : {0, 1, 13107, 30000, 52428, 65535})
        EXPECT_NEAR(MP_SharedFloatTable1[i],
                    MP_evalSpline((float)i / 65535.0f, -0.01f, x[1], x[2], x[3], x[4], 1.01f, y[0], y[1], y[2], y[3],
                                  y[4], y[5], 1),
                    1e-5f)
            << i;
}

TEST(EffectImageBytes, SixtyFourBitsOrRefused)
{
    uint64_t bytes = 0;
    ASSERT_TRUE(MP_EffectImageBytes(3840, 2160, &bytes));
    EXPECT_EQ(bytes, 3840ull * 2160ull * 6ull);
    ASSERT_TRUE(MP_EffectImageBytes(100000, 100000, &bytes));  // past 32 bits
    EXPECT_EQ(bytes, 60000000000ull);
    // About 2.77e19 bytes exceed the 64-bit limit of about 1.84e19, so the function has to return
    // false rather than a wrapped size.
    EXPECT_FALSE(MP_EffectImageBytes(2147483647, 2147483647, &bytes));
}
