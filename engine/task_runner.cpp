#include "engine/task_runner.h"

#include "engine/settings.h"

#include <QRunnable>
#include <QThreadPool>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <exception>
#include <memory>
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
// A helper whose launch is done lingers a moment for the group's next one:
// passes follow each other closely, and joining at once spares the wake-up
// of a sleeping pool thread, which costs a sizeable part of a short pass.
class TaskGroup {
public:
    TaskGroup()
    {
        bands.reserve(256);
        for (Helper& helper : helpers)
            helper.group = this;
    }

    int claim() { return next.fetch_add(1, std::memory_order_relaxed); }

    // Runs band i on thread slot `slot`; keeps the failure of the earliest
    // band in submission order. In a launch of rounds a band is skipped once
    // the cancel flag is set, and counted off its round either way.
    void runBand(int i, int slot)
    {
        const Band& band = bands[(size_t)i];
        if (roundLeft == nullptr || !MP_UI_GetCancelRequest()) {
            TaskFuncParams params = band.params;
            params.threadSlot = slot;
            try {
                band.worker(params);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (i < failedBand) {
                    failedBand = i;
                    error = std::current_exception();
                }
            }
        }
        if (roundLeft != nullptr)
            roundLeft[bandRound[(size_t)i]].fetch_sub(1, std::memory_order_acq_rel);
    }

    // Runs unclaimed bands until none is left.
    void work(int slot)
    {
        const int count = (int)bands.size();
        for (int i = claim(); i < count; i = claim())
            runBand(i, slot);
    }

    // Hands the bands to up to thread count - 1 helpers, lingering ones
    // first; the caller then works as slot 0 and ends the launch with finish().
    void start()
    {
        next.store(0, std::memory_order_relaxed);
        failedBand = INT_MAX;
        error = nullptr;
        startedHelpers = std::min((int)bands.size(), MP_TaskSlots()) - 1;
        queuedHelpers = 0;
        if (startedHelpers <= 0)
            return;
        {
            std::lock_guard<std::mutex> lock(launchMutex);
            launchOpen = true;
            slotsGiven = 0;
            slotLimit = startedHelpers;
            queuedHelpers = std::max(0, startedHelpers - lingering);
        }
        launches.fetch_add(1, std::memory_order_release);
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int h = 0; h < queuedHelpers; ++h)
            pool->start(&helpers[h]);
    }

    // Waits for the helpers that joined (helpers still queued have nothing
    // left to claim: they are taken back).
    void joinHelpers()
    {
        if (startedHelpers <= 0)
            return;
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int h = 0; h < queuedHelpers; ++h)
            (void)pool->tryTake(&helpers[h]);
        std::unique_lock<std::mutex> lock(launchMutex);
        launchOpen = false;
        helpersDone.wait(lock, [&] { return helpersJoined == 0; });
    }

    // A slot of the open launch, or 0 when it has none left. Under launchMutex.
    int takeSlot()
    {
        if (!launchOpen || slotsGiven >= slotLimit)
            return 0;
        ++helpersJoined;
        return ++slotsGiven;
    }

    // Leaves the launch as a lingering helper; returns the launch count seen.
    unsigned leave()
    {
        const unsigned seen = launches.load(std::memory_order_acquire);
        std::lock_guard<std::mutex> lock(launchMutex);
        ++lingering;
        if (--helpersJoined == 0)
            helpersDone.notify_one();
        return seen;
    }

    // Waits up to kLinger for a launch after `seen`; its slot, or 0 when the
    // helper gives its pool thread back. A launch that counted this helper
    // as lingering is always looked at before leaving.
    int linger(unsigned seen)
    {
        const auto deadline = std::chrono::steady_clock::now() + kLinger;
        for (;;) {
            const bool late = std::chrono::steady_clock::now() >= deadline;
            if (late || launches.load(std::memory_order_acquire) != seen) {
                std::lock_guard<std::mutex> lock(launchMutex);
                seen = launches.load(std::memory_order_relaxed);
                if (const int slot = takeSlot()) {
                    --lingering;
                    return slot;
                }
                if (late) {
                    --lingering;
                    return 0;
                }
            }
            for (int i = 0; i < 16; ++i) {
#if defined(__x86_64__) || defined(__i386__)
                _mm_pause();
#endif
            }
        }
    }

    // A few wake-ups of a pool thread, which take tens of microseconds on
    // a virtual machine.
    static constexpr std::chrono::microseconds kLinger{300};

    // Empties the group and rethrows the earliest failure.
    void finish()
    {
        bands.clear();
        std::exception_ptr failure = std::move(error);
        error = nullptr;
        if (failure)
            std::rethrow_exception(failure);
    }

    std::vector<Band> bands;
    std::atomic<int> next{0};
    Helper helpers[MP_TASK_GROUPS];
    int startedHelpers = 0;
    int queuedHelpers = 0;
    std::atomic<unsigned> launches{0};
    int lingering = 0;
    std::mutex launchMutex;
    std::condition_variable helpersDone;
    bool launchOpen = false;
    int helpersJoined = 0;
    int slotsGiven = 0;
    int slotLimit = 0;
    std::mutex errorMutex;
    int failedBand = INT_MAX;
    std::exception_ptr error;
    // A launch of rounds: each band's round and the bands each round has left.
    std::vector<int> bandRound;
    std::atomic<int>* roundLeft = nullptr;
};

void Helper::run()
{
    // A helper that comes late finds the launch closed and leaves, or joins
    // the group's next launch while that launch has slots left.
    int slot;
    {
        std::lock_guard<std::mutex> lock(group->launchMutex);
        slot = group->takeSlot();
    }
    while (slot != 0) {
        group->work(slot);
        slot = group->linger(group->leave());
    }
}

// Never destroyed: a lingering helper may still look at its group while the
// program ends.
TaskGroup* const g_groups = new TaskGroup[MP_TASK_GROUPS];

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
    if (g.bands.empty())
        return;
    g.start();
    g.work(0);
    g.joinHelpers();
    g.finish();
}

int MP_TaskSlots()
{
    return std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
}

void waitForTasks()
{
    waitForTasksInGroup(0);
}

void waitForRounds(const int* roundEnds, int rounds, void (*roundDone)(int round, void* context), void* context)
{
    TaskGroup& g = g_groups[0];
    const int count = (int)g.bands.size();
    std::unique_ptr<std::atomic<int>[]> left(new std::atomic<int>[(size_t)std::max(rounds, 1)]);
    g.bandRound.assign((size_t)count, rounds - 1);
    int first = 0;
    for (int k = 0; k < rounds; ++k) {
        const int end = std::clamp(roundEnds[k], first, count);
        for (int i = first; i < end; ++i)
            g.bandRound[(size_t)i] = k;
        left[k].store(end - first + (k == rounds - 1 ? count - end : 0), std::memory_order_relaxed);
        first = end;
    }
    int reported = 0;
    auto reportFinished = [&] {
        while (reported < rounds && left[reported].load(std::memory_order_acquire) == 0)
            roundDone(reported++, context);
    };
    if (count > 0 && rounds > 0) {
        g.roundLeft = left.get();
        g.start();
        for (int i = g.claim(); i < count; i = g.claim()) {
            g.runBand(i, 0);
            reportFinished();
        }
        g.joinHelpers();
        g.roundLeft = nullptr;
    }
    reportFinished();
    g.bandRound.clear();
    g.finish();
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
