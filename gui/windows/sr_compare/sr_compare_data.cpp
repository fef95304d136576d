/*
 * Repacks the compare record into the engine's job structure and hands the renderer's result
 * straight back to the caller.
 */
#include "gui/windows/sr_compare/sr_compare_data.h"

#include "engine/render/compare_view.h"

int RenderCompareData(SSRCompareData* data)
{
    // The job is filled by position, so this order must match the members of MP_CompareViewJob.
    MP_CompareViewJob job{data->pOriginal,     data->iOriginalWidth,  data->iOriginalHeight, data->pProcessed,
                          data->iProcessedWidth, data->iProcessedHeight, data->pTarget,         data->iTargetWidth,
                          data->iTargetHeight,   data->iSplit,           data->fTop,            data->fLeft,
                          data->fBottom,         data->fRight,           data->iMode,           data->iQuality};
    return MP_MT_RenderCompareView(&job);
}
