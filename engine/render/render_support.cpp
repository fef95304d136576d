#include "engine/render/render_support.h"

#include "engine/settings.h"

#include <cmath>

void MP_BuildDisplayGammaLUT()
{
    const float g = MP_UI_GetFloatGamma();
    int32_t* table = MP_DisplayLUT();
    for (int i = 0; i < 65536; ++i)
        table[i] = (int32_t)(std::pow((float)i / 65535.0f, g) * 65535.0f);
}

void MP_RunRenderBands(TaskFunc worker, void* job, int first, int end)
{
    if (end <= first)
        return;
    TaskFuncParams band = {};
    band.job = job;
    const int rows = end - first;
    const int bands = MP_UI_GetIdealThreadCount();
    band.taskCount = bands;
    int start = first;
    for (int i = 1; i <= bands; ++i) {
        const int stop = first + MP_BandEnd(i, rows, bands);
        if (stop <= start)
            continue;
        band.rowBegin = start;
        band.rowEnd = stop;
        band.taskIndex = i - 1;
        runTask(worker, &band);
        start = stop;
    }
    waitForTasks();
}
