#include "engine/task_runner.h"

#include "engine/settings.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

namespace {

// One started task and its handle. Lighter than a future: the pool runs it, or
// the waiting thread takes it back from the queue and runs it itself, so a
// launcher never deadlocks against a full pool.
class Task final : public QRunnable {
public:
    Task(TaskFunc worker, const TaskFuncParams& params) : m_worker(worker), m_params(params) { setAutoDelete(false); }

    // The group's handle and the running thread each hold the task: the
    // store below lets the waiting thread drop its handle, so this thread
    // keeps its own reference until the notification is out.
    void holdWhileRunning(std::shared_ptr<Task> self) { m_self = std::move(self); }

    void run() override
    {
        const std::shared_ptr<Task> self = std::move(m_self);
        try {
            m_worker(m_params);
        } catch (...) {
            m_error = std::current_exception();
        }
        m_done.store(true, std::memory_order_release);
        m_done.notify_one();
    }

    // Waits until the task has run; rethrows what it threw.
    void wait()
    {
        if (QThreadPool::globalInstance()->tryTake(this))
            run();
        m_done.wait(false, std::memory_order_acquire);
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    TaskFunc m_worker;
    TaskFuncParams m_params;
    std::atomic<bool> m_done{false};
    std::exception_ptr m_error;
    std::shared_ptr<Task> m_self;
};

struct TaskGroup {
    TaskGroup() { handles.reserve(256); }
    std::vector<std::shared_ptr<Task>> handles;
};

TaskGroup g_groups[MP_TASK_GROUPS];

}  // namespace

bool runTaskInGroup(TaskFunc worker, const TaskFuncParams* params, int group)
{
    if (MP_UI_GetCancelRequest())
        return false;
    std::vector<std::shared_ptr<Task>>& handles = g_groups[group].handles;
    std::shared_ptr<Task> task = std::make_shared<Task>(worker, *params);
    task->holdWhileRunning(task);
    handles.push_back(task);
    QThreadPool::globalInstance()->start(task.get());
    return true;
}

bool runTask(TaskFunc worker, const TaskFuncParams* params)
{
    return runTaskInGroup(worker, params, 0);
}

void waitForTasksInGroup(int group)
{
    std::vector<std::shared_ptr<Task>>& handles = g_groups[group].handles;
    std::exception_ptr failure;
    for (std::shared_ptr<Task>& handle : handles) {
        try {
            handle->wait();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    handles.clear();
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
