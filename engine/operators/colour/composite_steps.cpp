/*
 * Small steps from which composite looks are put together: some write curve or blend rows into a
 * parameter block, one calls a curve driver, and one blends or copies the finished work image into
 * the destination. MP_CompositeProgress saves the two global progress values when it is built and
 * puts them back when it goes out of scope, so it must be created before an inner driver changes
 * them.
 */
#include "engine/operators/colour/composite_steps.h"

#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cstring>

namespace {

MP_CurveHandOverHook g_curveHook = nullptr;

}  // namespace

void MP_SetCompositeCurve(MP_Params* params, int row, const float x[6], const float y[6])
{
    for (int j = 0; j < 6; ++j) {
        params->p[row][2 * j] = x[j];
        params->p[row][2 * j + 1] = y[j];
    }
}

void MP_SetCompositeFlatCurve(MP_Params* params, int row)
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    static const float y[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    MP_SetCompositeCurve(params, row, x, y);
}

void MP_SetCompositeNoBlend(MP_Params* params, int row)
{
    params->p[row][0] = 0.0f;
    params->p[row][1] = 100.0f;
}

void MP_ClearCompositeRow(MP_Params* params, int row)
{
    std::memset(params->p[row], 0, sizeof(params->p[row]));
}

int MP_RunCompositeCurve(MP_CompositeDriver driver, int width, int height, unsigned short* source,
                         unsigned short* destination, MP_Params* params)
{
    if (g_curveHook)
        g_curveHook(driver, params);
    // Both sixes are bytes per pixel: three channels of 16 bits.
    return driver(width, height, source, destination, 6, 6, params);
}

void MP_SetCurveHandOverHook(MP_CurveHandOverHook hook)
{
    g_curveHook = hook;
}

int MP_FinishComposite(int width, int height, const uint16_t* source, const uint16_t* effect,
                       uint16_t* destination, MP_Params* params, int blendRow)
{
    MP_BWPointJob job = MP_BWPointJobFor(width, height, const_cast<uint16_t*>(source), destination);
    if (MP_PrepareOperatorTail(&job, params, blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // A cancelled run still returns MP_SUCCESS, so a caller cannot tell from the result that the
    // destination was left alone.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    if (job.masked) {
        job.effect = effect;
        const int threads = MP_UI_GetIdealThreadCount();
        MP_RunMainPass(MP_BlendEffectImageWorker, &job, params, height,
                       MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), MP_PROGRESS_NEVER);
    } else {
        MP_CopyFrame(effect, destination, MP_ImageBytes(width, height, 6));
    }
    return MP_SUCCESS;
}

MP_CompositeProgress::MP_CompositeProgress() : m_offset(g_fProgressOffset), m_scale(g_fProgressScale) {}

MP_CompositeProgress::~MP_CompositeProgress()
{
    g_fProgressOffset = m_offset;
    g_fProgressScale = m_scale;
}

void MP_CompositeProgress::narrow(float from, float width) const
{
    // Both values derive from the saved span, not from the current globals, so repeated calls do
    // not compound. With a saved offset of 0.2 and scale of 0.5, narrow(0.5, 0.25) sets the offset
    // to 0.45 and the scale to 0.125.
    g_fProgressOffset = m_offset + from * m_scale;
    g_fProgressScale = width * m_scale;
}

void MP_CompositeProgress::report(float done) const
{
    ProgressSetEngineValue(g_iProgressStageId, done * m_scale + m_offset);
}
