#include "engine/task_runner.h"

#include "engine/settings.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace {

struct Band {
    TaskFunc worker;
    TaskFuncParams params;
};

class TaskGroup;

// A pool thread's share of a launch.
class Helper final : public QRunnable {
public:
    Helper() { setAutoDelete(false); }
    void run() override;
    TaskGroup* group = nullptr;
};

// The bands started since the group's last wait. They run at the wait: the
// waiting thread and up to thread count - 1 pool threads, each woken once a
// launch, claim them one at a time from a counter, which costs far less than
// a wake-up and a handle per band. Bands write disjoint data, so the order in
// which they run changes no result.
// The waiter counts only helpers that have actually joined the launch: a pool
// thread that could not be created (no address space or threads left) never
// runs its helper, and waiting for it would hang.
class TaskGroup {
public:
    TaskGroup()
    {
        bands.reserve(256);
        for (Helper& helper : helpers)
            helper.group = this;
    }

    // Runs unclaimed bands until none is left; keeps the failure of the
    // earliest band in submission order.
    void work()
    {
        const int count = (int)bands.size();
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                bands[(size_t)i].worker(bands[(size_t)i].params);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (i < failedBand) {
                    failedBand = i;
                    error = std::current_exception();
                }
            }
        }
    }

    std::vector<Band> bands;
    std::atomic<int> next{0};
    Helper helpers[MP_TASK_GROUPS];
    std::mutex launchMutex;
    std::condition_variable helpersDone;
    bool launchOpen = false;
    int helpersJoined = 0;
    std::mutex errorMutex;
    int failedBand = INT_MAX;
    std::exception_ptr error;
};

void Helper::run()
{
    // A helper that comes late finds the launch closed and leaves, or joins
    // the group's next launch, which counts it like its own.
    {
        std::lock_guard<std::mutex> lock(group->launchMutex);
        if (!group->launchOpen)
            return;
        ++group->helpersJoined;
    }
    group->work();
    std::lock_guard<std::mutex> lock(group->launchMutex);
    if (--group->helpersJoined == 0)
        group->helpersDone.notify_one();
}

TaskGroup g_groups[MP_TASK_GROUPS];

}  // namespace

bool runTaskInGroup(TaskFunc worker, const TaskFuncParams* params, int group)
{
    if (MP_UI_GetCancelRequest())
        return false;
    g_groups[group].bands.push_back(Band{worker, *params});
    return true;
}

bool runTask(TaskFunc worker, const TaskFuncParams* params)
{
    return runTaskInGroup(worker, params, 0);
}

void waitForTasksInGroup(int group)
{
    TaskGroup& g = g_groups[group];
    const int count = (int)g.bands.size();
    if (count == 0)
        return;
    g.next.store(0, std::memory_order_relaxed);
    g.failedBand = INT_MAX;
    g.error = nullptr;
    const int threads = std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
    const int helpers = std::min(count, threads) - 1;
    QThreadPool* pool = QThreadPool::globalInstance();
    if (helpers > 0) {
        std::lock_guard<std::mutex> lock(g.launchMutex);
        g.launchOpen = true;
    }
    for (int h = 0; h < helpers; ++h)
        pool->start(&g.helpers[h]);
    g.work();
    if (helpers > 0) {
        // Helpers still queued have nothing left to claim: take them back.
        for (int h = 0; h < helpers; ++h)
            pool->tryTake(&g.helpers[h]);
        std::unique_lock<std::mutex> lock(g.launchMutex);
        g.launchOpen = false;
        g.helpersDone.wait(lock, [&] { return g.helpersJoined == 0; });
    }
    g.bands.clear();
    std::exception_ptr failure = std::move(g.error);
    g.error = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void waitForTasks()
{
    waitForTasksInGroup(0);
}

int MP_BandCountRuleA(int threads, int64_t pixels)
{
    if (threads > 8 && pixels < 250000)
        return 8;
    if (threads > 12 && pixels < 500000)
        return 12;
    if (threads > 16 && pixels < 1000000)
        return 16;
    if (threads > 32 && pixels < 1500000)
        return 32;
    return threads;
}

int MP_BandCountRuleB(int threads, int64_t pixels)
{
    const int c = threads < 64 ? threads : 64;
    const float p = (float)pixels;
    if (p < 125000.0f && c > 1)
        return 1;
    if (p < 250000.0f && c > 2)
        return 2;
    if (p < 500000.0f && c > 4)
        return 4;
    if (p < 1000000.0f && c > 8)
        return 8;
    return c;
}

namespace {

template <class Submit>
int cutBands(const TaskFuncParams* templ, int first, int end, int bands, Submit submit)
{
    TaskFuncParams band = *templ;
    band.taskCount = bands;
    const int rows = end - first;
    int cut = 0;
    int previousEnd = 0;
    for (int i = 1; i <= bands; ++i) {
        const int bandEnd = MP_BandEnd(i, rows, bands);
        if (bandEnd <= previousEnd)
            continue;
        band.rowBegin = first + previousEnd;
        band.rowEnd = first + bandEnd;
        band.taskIndex = i - 1;
        submit(band);
        previousEnd = bandEnd;
        ++cut;
    }
    return cut;
}

}  // namespace

int MP_RunBandsRange(TaskFunc worker, const TaskFuncParams* templ, int first, int end, int bands)
{
    if (end <= first || bands < 1)
        return 0;
    const int cut = cutBands(templ, first, end, bands, [&](const TaskFuncParams& band) { runTask(worker, &band); });
    waitForTasks();
    return cut;
}

void MP_RunBandsToCompletion(TaskFunc worker, const TaskFuncParams* templ, int rows, int bands)
{
    if (rows <= 0 || bands < 1)
        return;
    TaskFuncParams refused[MP_TASK_GROUPS];
    int refusedCount = 0;
    cutBands(templ, 0, rows, bands, [&](const TaskFuncParams& band) {
        if (runTask(worker, &band))
            return;
        if (refusedCount < MP_TASK_GROUPS)
            refused[refusedCount++] = band;
        else
            worker(band);
    });
    waitForTasks();
    for (int i = 0; i < refusedCount; ++i)
        worker(refused[i]);
}
