#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <QThreadPool>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct CountJob {
    std::atomic<int> tasks{0};
    std::vector<std::atomic<int>>* rowWrites = nullptr;
};

void countWorker(TaskFuncParams t)
{
    auto* job = static_cast<CountJob*>(t.job);
    job->tasks.fetch_add(1);
    if (job->rowWrites)
        for (int r = t.rowBegin; r < t.rowEnd; ++r)
            (*job->rowWrites)[r].fetch_add(1);
}

void throwingWorker(TaskFuncParams t)
{
    if (t.taskIndex == 1)
        throw std::runtime_error("band failed");
}

class TaskRunner : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 4, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

}  // namespace

TEST_F(TaskRunner, FourThreadsOverThreeRowsRunThreeTasksCoveringEachRowOnce)
{
    std::vector<std::atomic<int>> rows(3);
    CountJob job;
    job.rowWrites = &rows;
    TaskFuncParams templ{};
    templ.job = &job;
    EXPECT_EQ(MP_RunBands(countWorker, &templ, 3, MP_UI_GetIdealThreadCount()), 3);
    EXPECT_EQ(job.tasks.load(), 3);
    for (auto& r : rows)
        EXPECT_EQ(r.load(), 1);
}

TEST_F(TaskRunner, BandEndsFollowTheSinglePrecisionRule)
{
    // T = 4, H = 3: ends 0 (skipped), 1, 2, 3.
    EXPECT_EQ(MP_BandEnd(1, 3, 4), 0);
    EXPECT_EQ(MP_BandEnd(2, 3, 4), 1);
    EXPECT_EQ(MP_BandEnd(3, 3, 4), 2);
    EXPECT_EQ(MP_BandEnd(4, 3, 4), 3);
}

TEST_F(TaskRunner, CancelFlagRefusesSubmission)
{
    CountJob job;
    TaskFuncParams templ{};
    templ.job = &job;
    MP_UI_SetCancelRequest(1);
    runTask(countWorker, &templ);
    waitForTasks();
    EXPECT_EQ(job.tasks.load(), 0);
}

TEST_F(TaskRunner, GroupGrowsPastItsFirstRoomWithoutLosingTasks)
{
    CountJob job;
    TaskFuncParams templ{};
    templ.job = &job;
    for (int i = 0; i < 300; ++i)
        runTaskInGroup(countWorker, &templ, 5);
    waitForTasksInGroup(5);
    EXPECT_EQ(job.tasks.load(), 300);
}

TEST_F(TaskRunner, FailedTaskIsReportedOnceAndDoesNotPoisonLaterLaunches)
{
    TaskFuncParams templ{};
    for (int i = 0; i < 4; ++i) {
        templ.taskIndex = i;
        runTask(throwingWorker, &templ);
    }
    EXPECT_ANY_THROW(waitForTasks());

    CountJob job;
    templ.job = &job;
    EXPECT_NO_THROW(MP_RunBands(countWorker, &templ, 8, 4));
    EXPECT_EQ(job.tasks.load(), 4);
}

namespace {

// Bands of a launch of rounds: each records that it ran, checks that no
// other running band holds its thread slot, and may set the cancel flag.
struct RoundsJob {
    std::vector<std::atomic<int>> ran;
    std::atomic<int> slotBusy[64] = {};
    std::atomic<int> slotClashes{0};
    std::atomic<int> slotOutOfRange{0};
    int cancelAtBand = -1;
    std::atomic<bool> cancelSet{false};
    std::vector<std::vector<int>> ranWhenReported;  // per report: bands run so far
    std::vector<int> reportedRounds;
    explicit RoundsJob(int bands) : ran(bands) {}
};

void roundBandWorker(TaskFuncParams t)
{
    auto* job = static_cast<RoundsJob*>(t.job);
    if (t.threadSlot < 0 || t.threadSlot >= MP_TaskSlots()) {
        job->slotOutOfRange.fetch_add(1);
        return;
    }
    if (job->slotBusy[t.threadSlot].exchange(1) != 0)
        job->slotClashes.fetch_add(1);
    // A later band that began before the cancel holds its thread until the
    // cancel is set: however the threads are scheduled, each other thread
    // begins at most one band past the cancelling one.
    if (job->cancelAtBand >= 0 && t.taskIndex > job->cancelAtBand)
        while (!job->cancelSet.load())
            std::this_thread::yield();
    for (volatile int spin = 0; spin < 20000; spin = spin + 1) {
    }
    job->ran[(size_t)t.taskIndex].fetch_add(1);
    if (t.taskIndex == job->cancelAtBand) {
        MP_UI_SetCancelRequest(1);
        job->cancelSet.store(true);
    }
    job->slotBusy[t.threadSlot].store(0);
}

void recordRound(int round, void* context)
{
    auto* job = static_cast<RoundsJob*>(context);
    job->reportedRounds.push_back(round);
    std::vector<int> ran;
    for (auto& r : job->ran)
        ran.push_back(r.load());
    job->ranWhenReported.push_back(ran);
}

// Submits `rounds` rounds of `perRound` bands, numbered through.
std::vector<int> submitRounds(RoundsJob* job, int rounds, int perRound)
{
    std::vector<int> ends;
    TaskFuncParams templ{};
    templ.job = job;
    for (int r = 0; r < rounds; ++r) {
        for (int b = 0; b < perRound; ++b) {
            templ.taskIndex = r * perRound + b;
            runTask(roundBandWorker, &templ);
        }
        ends.push_back((r + 1) * perRound);
    }
    return ends;
}

}  // namespace

TEST_F(TaskRunner, RoundsRunEveryBandOnceAndReportEachRoundInOrderAfterItsBands)
{
    for (int threads : {1, 3, 8}) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        RoundsJob job(5 * 12);
        const std::vector<int> ends = submitRounds(&job, 5, 12);
        waitForRounds(ends.data(), 5, recordRound, &job);
        EXPECT_EQ(job.reportedRounds, (std::vector<int>{0, 1, 2, 3, 4})) << threads;
        for (size_t k = 0; k < job.ranWhenReported.size(); ++k)
            for (int b = 0; b < 12 * ((int)k + 1); ++b)
                EXPECT_EQ(job.ranWhenReported[k][(size_t)b], 1) << "round " << k << " band " << b;
        for (auto& r : job.ran)
            EXPECT_EQ(r.load(), 1);
        EXPECT_EQ(job.slotClashes.load(), 0) << threads;
        EXPECT_EQ(job.slotOutOfRange.load(), 0) << threads;
    }
}

TEST_F(TaskRunner, RoundsSkipTheBandsNotBegunOnceCancelledAndStillReportEveryRound)
{
    MP_Release();
    MP_Init("", 3, 1920, 1080);
    RoundsJob job(4 * 16);
    job.cancelAtBand = 3;
    const std::vector<int> ends = submitRounds(&job, 4, 16);
    waitForRounds(ends.data(), 4, recordRound, &job);
    EXPECT_EQ(job.reportedRounds, (std::vector<int>{0, 1, 2, 3}));
    int ran = 0;
    for (auto& r : job.ran)
        ran += r.load();
    // Band 3 and those already begun beside it ran; nothing of the last rounds.
    EXPECT_GE(ran, 4);
    EXPECT_LE(ran, 3 + 3);
    EXPECT_EQ(job.ran[63].load(), 0);
}

TEST(TaskRunnerRules, BandCountRules)
{
    struct Case {
        int threads;
        int64_t pixels;
        int ruleA;
        int ruleB;
    };
    const Case cases[] = {
        {64, 200000, 8, 2},     {64, 400000, 12, 4},    {64, 900000, 16, 8},
        {64, 1200000, 32, 64},  {64, 2000000, 64, 64},  {16, 100000, 8, 1},
        {16, 600000, 16, 8},    {16, 2000000, 16, 16},  {1, 100, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MP_BandCountRuleA(c.threads, c.pixels), c.ruleA) << c.threads << " " << c.pixels;
        EXPECT_EQ(MP_BandCountRuleB(c.threads, c.pixels), c.ruleB) << c.threads << " " << c.pixels;
    }
}

TEST_F(TaskRunner, RunToCompletionFinishesBandsTheCancelFlagRefused)
{
    std::vector<std::atomic<int>> rows(10);
    CountJob job;
    job.rowWrites = &rows;
    TaskFuncParams templ{};
    templ.job = &job;
    MP_UI_SetCancelRequest(1);
    MP_RunBandsToCompletion(countWorker, &templ, 10, 4);
    EXPECT_EQ(job.tasks.load(), 4);
    for (auto& r : rows)
        EXPECT_EQ(r.load(), 1);
}

TEST_F(TaskRunner, RangeLaunchOffsetsTheBands)
{
    std::vector<std::atomic<int>> rows(12);
    CountJob job;
    job.rowWrites = &rows;
    TaskFuncParams templ{};
    templ.job = &job;
    EXPECT_EQ(MP_RunBandsRange(countWorker, &templ, 5, 9, 3), 3);
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(rows[r].load(), (r >= 5 && r < 9) ? 1 : 0) << r;
}

// Many short launches: the waiting thread frees each task as soon as it sees
// it done, while the pool thread may still be signalling. The sanitizer
// build reports any touch of a freed task here.
TEST_F(TaskRunner, ShortTasksAreFreedOnlyAfterTheirThreadLetsGo)
{
    CountJob job;
    const int launches = 3000, tasksPerLaunch = 8;
    for (int launch = 0; launch < launches; ++launch) {
        for (int i = 0; i < tasksPerLaunch; ++i) {
            TaskFuncParams t{0, 0, 0, 0, i, tasksPerLaunch, nullptr, &job};
            ASSERT_TRUE(runTask(countWorker, &t));
        }
        waitForTasks();
    }
    EXPECT_EQ(job.tasks.load(), launches * tasksPerLaunch);
}

// Runs a launch of 64 bands while no new thread can get its stack; 0 when
// every row was written exactly once.
int runBandsWithoutNewThreads()
{
    alarm(30);  // a launch waiting for a helper that never runs ends here, by signal
    QThreadPool::globalInstance()->waitForDone();  // no idle pool thread left to help
    // A stack size no stack cached from an ended thread has: each new thread
    // needs a new mapping, which the cap below refuses.
    QThreadPool::globalInstance()->setStackSize(24u << 20);
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t cap = pages * (rlim_t)sysconf(_SC_PAGESIZE) + (4u << 20);
    rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    std::vector<std::atomic<int>> rows(64);
    CountJob job;
    job.rowWrites = &rows;
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(countWorker, &templ, 64, 8);
    for (auto& r : rows)
        if (r.load() != 1)
            return 1;
    return 0;
}

// A pool thread that cannot be created never runs its share of a launch; the
// launch still ends, on the threads it has.
TEST_F(TaskRunner, LaunchEndsWhenNoPoolThreadCanBeCreated)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(runBandsWithoutNewThreads()), ::testing::ExitedWithCode(0), "");
}
