#include "engine/engine_init.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/progress_values.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

struct CountingJob : MP_OperatorJob {
    std::atomic<int>* hits = nullptr;
};

void countRows(TaskFuncParams task)
{
    const CountingJob& job = MP_JobOf<CountingJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        job.hits[y].fetch_add(1);
}

int g_roundReports = 0;

void countReport(int, float)
{
    ++g_roundReports;
}

class GradationRounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SetProgressEngineReporter(countReport);
        g_iProgressStageId = 0;
        g_fProgressOffset = 0.0f;
        g_fProgressScale = 1.0f;
    }
    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        MP_Release();
    }

    // Runs `launch` with a counting worker; expects every row exactly once
    // and returns the number of progress reports.
    template <class Launch>
    int runCounting(int threads, int height, Launch launch)
    {
        std::unique_ptr<std::atomic<int>[]> hits(new std::atomic<int>[height]());
        CountingJob job;
        job.width = 1;
        job.height = height;
        job.hits = hits.get();
        g_roundReports = 0;
        launch(&job);
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(hits[y].load(), 1) << "threads " << threads << ", height " << height << ", row " << y;
        return g_roundReports;
    }
};

TEST_F(GradationRounds, EveryRowOnceAndProgressByCadence)
{
    for (int threads : {1, 3, 8, 64}) {
        MP_Init("", threads, 1920, 1080);
        for (int height : {1, 2, 63, 385, 1000}) {
            const int rounds = std::max(1, height / (64 * threads));
            // Reports after rounds 0, 8, 16, ...; after every round; once.
            EXPECT_EQ(runCounting(threads, height,
                                  [&](CountingJob* job) {
                                      MP_RunRounds(countRows, job, nullptr, height, MP_ROUND_ROWS_PER_THREAD,
                                                   MP_PROGRESS_EVERY_8TH_ROUND);
                                  }),
                      (rounds - 1) / 8 + 1)
                << "threads " << threads << ", height " << height;
            const int windowRounds = std::max(1, height / (16 * threads));
            EXPECT_EQ(runCounting(threads, height,
                                  [&](CountingJob* job) {
                                      MP_RunRounds(countRows, job, nullptr, height, MP_WINDOW_ROUND_ROWS_PER_THREAD,
                                                   MP_PROGRESS_EVERY_WAVE);
                                  }),
                      windowRounds);
            EXPECT_EQ(runCounting(threads, height,
                                  [&](CountingJob* job) {
                                      MP_RunRounds(countRows, job, nullptr, height, MP_WINDOW_ROUND_ROWS_PER_THREAD,
                                                   MP_PROGRESS_EVERY_4TH_ROUND);
                                  }),
                      (windowRounds - 1) / 4 + 1);
            EXPECT_EQ(runCounting(threads, height,
                                  [&](CountingJob* job) {
                                      job->width = 4000;  // large enough for the uncapped band count
                                      MP_RunSingleRound(countRows, job, nullptr, height);
                                  }),
                      1);
        }
        MP_Release();
    }
}

TEST_F(GradationRounds, SingleRoundBandsFollowPixelCount)
{
    MP_Init("", 64, 1920, 1080);
    EXPECT_EQ(MP_PixelCountBands(1, 1), 2);
    EXPECT_EQ(MP_PixelCountBands(500, 249), 2);  // 124,500 pixels
    EXPECT_EQ(MP_PixelCountBands(500, 250), 4);
    EXPECT_EQ(MP_PixelCountBands(500, 500), 8);
    EXPECT_EQ(MP_PixelCountBands(1000, 500), 64);
    MP_Release();
    MP_Init("", 3, 1920, 1080);
    EXPECT_EQ(MP_PixelCountBands(500, 250), 3);
    EXPECT_EQ(MP_PixelCountBands(3840, 2160), 3);
    MP_Release();
    MP_Init("", 1, 1920, 1080);
    EXPECT_EQ(MP_PixelCountBands(10, 10), 1);
}

}  // namespace
