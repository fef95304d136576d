/*
 * Applies brightness and contrast and then a tabulated power curve to each 16-bit RGB pixel,
 * weighted by a curve share read at the pixel's luminance. The entry point turns the sliders into
 * a job, has MP_PowerLUT and MP_CurveLUT filled, and runs one of two row workers that both use
 * Adjust. The tables are shared by all bands, so both must be complete before the main pass
 * starts.
 */
#include "engine/operators/sharpen/basic_tools.h"

#include "engine/float_to_int.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

namespace {

// The defaults are neutral: (0 + x - 0.5) x 1 + 0.5 gives x back.
struct BasicToolsJob : MP_OperatorJob {
    float brightness = 0.0f;
    float contrast = 1.0f;
};

struct Adjust {
    float b, c, lr, lg, lb;

    Adjust(const BasicToolsJob& job, const MP_Params* params)
        : b(job.brightness), c(job.contrast), lr(params->lumr), lg(params->lumg), lb(params->lumb)
    {
    }

    // The curve share A mixes the adjusted value with the source before the
    // gamma table and again after it.
    float channel(float x, float A) const
    {
        // A also scales the brightness inside the bracket. With x = 0.5, b = 0.2, c = 1.5 and A =
        // 0.5 the bracket is 0.65 and C = 0.65 x 0.5 + 0.5 x 0.5 = 0.575. At A = 0 the result is x
        // itself, whatever the table holds. The clamp keeps the table index in 0..65535.
        const float C = mp_blend::clamp01(((A * b + x - 0.5f) * c + 0.5f) * A + (1.0f - A) * x);
        return A * MP_PowerLUT[(int)(C * 65535.0f)] + (1.0f - A) * x;
    }

    float3 operator()(float3 v) const
    {
        // The share comes from the unadjusted pixel, so the three channels use the same A.
        const uint16_t Y = (uint16_t)MP_TruncToInt((v.x * lr + v.y * lg + v.z * lb) * 65535.0f);
        const float A = MP_CurveLUT[Y];
        return float3{channel(v.x, A), channel(v.y, A), channel(v.z, A)};
    }
};

void basicToolsWorker(TaskFuncParams task)
{
    const BasicToolsJob& job = MP_JobOf<BasicToolsJob>(task);
    const Adjust adjust(job, task.params);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // Widened before multiplying: 30000 x 30000 pixels of 3 values exceed a 32-bit int.
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3)
            MP_StoreFloatPixel(d, adjust(MP_PixelToFloat(s)));
    }
}

void basicToolsMaskedWorker(TaskFuncParams task)
{
    const BasicToolsJob& job = MP_JobOf<BasicToolsJob>(task);
    const Adjust adjust(job, task.params);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3,
                     [&](int x, float3) { return adjust(MP_PixelToFloat(s + 3 * x)); });
    }
}

}  // namespace

int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A NaN or infinite slider would spread through brightness, contrast or exponent to the whole
    // picture, so this is settled before any table is filled.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->previewscalingfactor}))
        return MP_KeepInput(width, height, source, destination);
    // The main pass writes the scratch; only a finished pass reaches the
    // destination, so a cancel leaves it as it was.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* result = (uint16_t*)MP_GetBuffer(imageBytes);
    if (!result)
        return MP_OUTOFMEMORY;
    BasicToolsJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    job.contrast = params->p[1][0] * 2.0f;
    // p = 0.5 gives q = 1, the neutral exponent, and both branches below meet there. p = 0 gives q
    // = 1.995 and an exponent of about 3.98; at p = 1 the 0.005 keeps it above zero.
    const float q = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    job.exponent = q >= 1.0f ? q * q : q;
    job.table = MP_PowerLUT;
    // Nothing else here sets job.masked, which picks the worker below, so this call has to precede
    // the main pass.
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, threads);
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, threads);
    MP_RunMainPass(job.masked ? basicToolsMaskedWorker : basicToolsWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), 8);
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
