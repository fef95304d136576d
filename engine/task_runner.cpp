#include "engine/task_runner.h"

#include "engine/settings.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <vector>

namespace {

struct TaskGroup {
    TaskGroup() { handles.reserve(256); }
    std::vector<QFuture<void>> handles;
};

TaskGroup g_groups[MP_TASK_GROUPS];

}  // namespace

void runTaskInGroup(TaskFunc worker, const TaskFuncParams* params, int group)
{
    if (MP_UI_GetCancelRequest())
        return;
    TaskFuncParams copy = *params;
    g_groups[group].handles.push_back(QtConcurrent::run(QThreadPool::globalInstance(), worker, copy));
}

void runTask(TaskFunc worker, const TaskFuncParams* params)
{
    runTaskInGroup(worker, params, 0);
}

void waitForTasksInGroup(int group)
{
    std::vector<QFuture<void>>& handles = g_groups[group].handles;
    std::exception_ptr failure;
    for (QFuture<void>& handle : handles) {
        try {
            handle.waitForFinished();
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

int MP_RunBands(TaskFunc worker, const TaskFuncParams* templ, int rows, int bands)
{
    TaskFuncParams band = *templ;
    band.taskCount = bands;
    int submitted = 0;
    int previousEnd = 0;
    for (int i = 1; i <= bands; ++i) {
        const int end = MP_BandEnd(i, rows, bands);
        if (end <= previousEnd)
            continue;
        band.rowBegin = previousEnd;
        band.rowEnd = end;
        band.taskIndex = i - 1;
        runTask(worker, &band);
        previousEnd = end;
        ++submitted;
    }
    waitForTasks();
    return submitted;
}
