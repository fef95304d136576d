/*
 * Builds a retinex image in a separate buffer and mixes it into the source through a brightness
 * curve. The entry points differ only in who owns the buffers: runDriver allocates them and
 * reports the end of the run, while the Iter entries pass on the caller's. Both lead to
 * runRetinex, which fills MP_CurveLUT, runs the core, prepares the operator tail and starts a
 * blend worker. The destination is written by the blend at the end, so a failed core or tail
 * leaves it alone.
 */
#include "engine/operators/tonemapping/retinex.h"

#include "engine/filters/detail_prefilter.h"
#include "engine/filters/masked_worker.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cmath>
#include <memory>

namespace {

// Shared by the table pass and the blend workers, which get it back through MP_JobOf. The result
// pointer is borrowed and not freed here.
struct RetinexBlendJob : MP_OperatorJob {
    float factor = 0.0f;  // curve factor
    const uint16_t* result = nullptr;
};

// The mask curve of row 5 times the intensity.
void curveTableWorker(TaskFuncParams task)
{
    // The even entries of row 5 go in as one group of six and the odd entries as a second group.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, task.params->p[5][0], task.params->p[5][2],
                        task.params->p[5][4], task.params->p[5][6], task.params->p[5][8], task.params->p[5][10],
                        task.params->p[5][1], task.params->p[5][3], task.params->p[5][5], task.params->p[5][7],
                        task.params->p[5][9], task.params->p[5][11]);
    const float factor = MP_JobOf<RetinexBlendJob>(task).factor;
    // Each band scales just the entries it has filled itself, so the factor is applied once to
    // each entry however the table is split.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_CurveLUT[i] *= factor;
}

// Each pixel is computed from the same position in source and result, and t is fixed before the
// first channel is written. This is what lets source and destination be one buffer.
void plainWorker(TaskFuncParams task)
{
    const RetinexBlendJob& job = MP_JobOf<RetinexBlendJob>(task);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* s = job.source + i * 3;
        const uint16_t* r = job.result + i * 3;
        uint16_t* d = job.destination + i * 3;
        // The channel mean truncated to a table index: 30000, 20000 and 10000 give 19999. Full
        // white gives 65534, so the index stays in range.
        const float t = MP_CurveLUT[(int)(((float)s[0] + (float)s[1] + (float)s[2]) * 0.33333f) & 0xFFFF];
        for (int c = 0; c < 3; ++c)
            d[c] = (uint16_t)(int)((float)r[c] * t + (float)s[c] * (1.0f - t));
    }
}

// The same mix as plainWorker, but on colours as fractions of full scale, handed over by
// MP_MaskedRow. The mean is therefore multiplied by 65535 before it can index the curve, and the
// result pixel is converted to float before mixing.
void maskedWorker(TaskFuncParams task)
{
    const RetinexBlendJob& job = MP_JobOf<RetinexBlendJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const float t = MP_CurveLUT[(int)((c.x + c.y + c.z) * 0.33333f * 65535.0f) & 0xFFFF];
                         const float3 r = MP_PixelToFloat(job.result + (row + x) * 3);
                         return float3{c.x * (1.0f - t) + r.x * t, c.y * (1.0f - t) + r.y * t,
                                       c.z * (1.0f - t) + r.z * t};
                     });
    }
}

// Curve table, core, blend. The caller owns the result (and prefilter) buffers.
int runRetinex(bool luminance, int width, int height, const uint16_t* source, uint16_t* destination,
               MP_Params* params, uint16_t* result, uint16_t* prefilter)
{
    // These three settings give the scale count, the curve factor and the window width; a NaN here
    // would reach an integer conversion and every table entry.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    // p = 0 gives 1 scale, p = 0.5 gives 3 and p = 1 gives 5.
    const int scales = (int)(params->p[0][0] * 4.0f + 1.0f);
    const float d = luminance ? 1.25f + 2.25f * params->p[2][0] : 1.0f + 1.5f * params->p[2][0];
    RetinexBlendJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.result = result;
    // A negative base with a fractional exponent would give NaN, hence the limit at zero. An
    // intensity of 0.5 becomes about 0.57 here, but stays 0.5 in the plain variant.
    job.factor = luminance ? std::pow(std::max(0.0f, params->p[1][0]), 0.8f) : params->p[1][0];
    // Stays null when the prefilter is switched off or fails. That is no error: the core then
    // weighs the channels with the luminance settings.
    const uint16_t* weights = nullptr;
    if (luminance && MP_UI_GetPreFilterFlags() > 0 &&
        MP_MT_CalcDetailPrefilter(0.25f, source, prefilter, width, height, 6, 6))
        weights = prefilter;
    MP_RunTablePass(curveTableWorker, &job, params, MP_TablePassBands());
    const int core = luminance ? MP_LumRetinexCore(source, result, width, height, d, scales, params, weights)
                               : MP_RetinexCore(source, result, width, height, d, scales);
    // Both steps that can fail come before the first write to the destination. The tail is not
    // prepared if the core has failed.
    if (core != MP_SUCCESS || MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRounds(job.masked ? maskedWorker : plainWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}

int runDriver(bool luminance, int width, int height, const uint16_t* source, uint16_t* destination,
              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Six bytes a pixel: three channels of 16 bits.
    MP_OperatorPlane result(MP_ImageBytes(width, height, 6));
    std::unique_ptr<MP_OperatorPlane> prefilter;
    if (luminance)
        prefilter = std::make_unique<MP_OperatorPlane>(MP_ImageBytes(width, height, 6));
    int code = MP_OUTOFMEMORY;
    // The prefilter plane exists only for the luminance variant, so it is tested and dereferenced
    // only there.
    if (result && (!luminance || *prefilter))
        code = runRetinex(luminance, width, height, source, destination, params, result.as<uint16_t>(),
                          luminance ? prefilter->as<uint16_t>() : nullptr);
    // Reported on failure too, so progress reaches its end whatever the code.
    MP_ReportOperatorProgress(1.0f);
    return code;
}

}  // namespace

int MP_calcPixelRetinex(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runDriver(false, width, height, source, destination, params);
}

int MP_calcPixelLumRetinex(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runDriver(true, width, height, source, destination, params);
}

int MP_calcPixelRetinexIter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params, unsigned short* result)
{
    if (!result)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // No prefilter is needed, since runRetinex touches it only for the luminance variant.
    return runRetinex(false, width, height, source, destination, params, result, nullptr);
}

int MP_calcPixelLumRetinexIter(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params, unsigned short* result, unsigned short* prefilter)
{
    if (!result || !prefilter)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return runRetinex(true, width, height, source, destination, params, result, prefilter);
}
