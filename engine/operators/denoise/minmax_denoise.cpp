#include "engine/operators/denoise/minmax_denoise.h"

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct MinMaxJob : MP_OperatorJob {
    float S = 0.0f;
};

}  // namespace

MP_MinMaxStrength::MP_MinMaxStrength(float S)
    : b(powf(S, 0.25f)), rangeFactor((1.0f - powf(S, 4.0f)) * 10.0f + 1.0f)
{
}

void MP_DeNoiseMinMaxTableWorker(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow1(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = MP_MinMaxMeanRatio(i);
}

void MP_MinMaxGainRows(const TaskFuncParams& task, float S)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const MP_MinMaxStrength strength(S);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_ForNeighbourhoods3x3(job.luminancePlane, job.width, job.height, y, panorama,
                                [&](int x, int L, const MP_Neighbourhood3x3& n) {
                                    const float v = MP_MinMaxGain(L, n, strength, MP_MinMaxMeanRatio(L));
                                    const float k = MP_CurveLUT[L];
                                    const float g = k * v + (1.0f - k);
                                    d[3 * x] = MP_MinMaxChannel(s[3 * x], g);
                                    d[3 * x + 1] = MP_MinMaxChannel(s[3 * x + 1], g);
                                    d[3 * x + 2] = MP_MinMaxChannel(s[3 * x + 2], g);
                                });
    }
}

void MP_DeNoiseMinMaxWorker(TaskFuncParams task)
{
    MP_MinMaxGainRows(task, MP_JobOf<MinMaxJob>(task).S);
}

void MP_DeNoiseMinMaxMaskedWorker(TaskFuncParams task)
{
    const MinMaxJob& job = MP_JobOf<MinMaxJob>(task);
    const MP_MinMaxStrength strength(job.S);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const MP_PlaneRows3x3 rows(job.luminancePlane, job.width, job.height, y, panorama);
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            const int L = rows.centre(x);
            const float v = MP_MinMaxGain(L, rows.at(x), strength, MP_PowerLUT[L]);
            const float k = MP_CurveLUT[L];
            return float3{(1.0f - k) * o.x + k * (v * o.x), (1.0f - k) * o.y + k * (v * o.y),
                          (1.0f - k) * o.z + k * (v * o.z)};
        });
    }
}

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    MinMaxJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.luminancePlane = plane.as<uint16_t>();
    job.S = 0.99f * powf(std::max(0.0f, params->p[0][0]), 0.25f);  // a negative preset value is no strength
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_RunTablePass(MP_DeNoiseMinMaxTableWorker, &job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_DeNoiseMinMaxMaskedWorker : MP_DeNoiseMinMaxWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), 8);
    return MP_SUCCESS;
}
