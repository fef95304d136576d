#include "engine/operators/deblur/psf_deconvolve.h"

#include "engine/operators/frame/operator_passes.h"

#include <algorithm>

void MP_RunPsfDeconvolution(TaskFunc worker, MP_PsfJob* job, MP_Params* params, int waves, int tasks,
                            float progressBase, float progressSpan)
{
    waves = std::max(1, waves);
    tasks = std::max(1, tasks);
    const int height = job->height;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = tasks;
    for (int r = 0; r < waves; ++r) {
        const int begin = std::min(height, (int)((float)r / (float)waves * (float)height));
        const int end = r == waves - 1 ? height : std::min(height, (int)((float)(r + 1) / (float)waves * (float)height));
        if (end <= begin)
            continue;
        task.rowBegin = begin;
        task.rowEnd = end;
        for (int i = 0; i < tasks; ++i) {
            task.taskIndex = i;
            runTask(worker, &task);
        }
        waitForTasks();
        MP_ReportOperatorProgress(progressBase + progressSpan * (float)end / (float)height);
    }
}
