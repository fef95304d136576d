/*
 * Fills the shared display table from the current gamma setting and launches row bands of a
 * renderer with the engine's own thread count.
 */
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
    TaskFuncParams templ = {};
    templ.job = job;
    MP_RunBandsRange(worker, &templ, first, end, MP_UI_GetIdealThreadCount());
}
