/*
 * Chains three stages over one private block: a variance denoise fills the work image, repeated
 * gain passes refine it, and a masked blend joins it with the source. A gain pass reads the work
 * image and its luminance plane, writes the second image and is copied back, so the work image
 * holds the newest result between passes. The destination is written only by the final blend,
 * which means a failure before it leaves the destination alone.
 */
#include "engine/operators/denoise/iterative_denoise.h"

#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/denoise/variance_denoise.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct IterativeJob : MP_OperatorJob {
    float S = 0.0f;                     // strength of the running pass
    const uint16_t* result = nullptr;   // the work image, for the final blend
};

// The block of the variance step: this operator's radius, its strength as
// edge keeping, its curve, no layer method and no geometry.
std::unique_ptr<MP_Params> varianceStepParams(const MP_Params& params)
{
    // Working on a copy keeps the caller's block intact for the later stages, which still need its
    // own curve, blend and geometry rows. The values are read from the original, so overwriting
    // rows of the copy cannot disturb them.
    auto copy = std::make_unique<MP_Params>(params);
    copy->p[0][0] = params.p[0][0];
    copy->p[1][0] = params.p[2][0];
    std::memcpy(copy->p[2], params.p[3], sizeof copy->p[2]);
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    std::memset(copy->p[4], 0, sizeof copy->p[4]);
    return copy;
}

}  // namespace

void MP_DeNoiseIterativeStepWorker(TaskFuncParams task)
{
    MP_MinMaxGainRows(task, MP_JobOf<IterativeJob>(task).S);
}

void MP_DeNoiseIterativeBlendWorker(TaskFuncParams task)
{
    const IterativeJob& job = MP_JobOf<IterativeJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* result = job.result + row;
        // The effect ignores the colour it is offered and returns the finished pixel, so the
        // masked sequence does nothing here but mix two images.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3) { return MP_PixelToFloat(result + 3 * x); });
    }
}

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    // Slider values of 0, 0.5 and 1 give 1, 5 and 10 passes. The lower bound keeps a negative
    // setting at one pass and the divisions by the count valid.
    const int passes = std::max(1, MP_TruncToInt(params->p[1][0] * 9.0f + 1.0f));
    const float A = 0.99f * params->p[2][0];

    // Work image, second image and luminance plane in one block.
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    // For 6 bytes per pixel this is 14: two images of 6 bytes each and 2 bytes of luminance.
    MP_OperatorPlane block(MP_ImageBytes(width, height, (destinationBytesPerPixel + 1) * 2));
    if (!block)
        return MP_OUTOFMEMORY;
    uint16_t* work = block.as<uint16_t>();
    uint16_t* second = (uint16_t*)((uint8_t*)work + imageBytes);
    uint16_t* plane = (uint16_t*)((uint8_t*)second + imageBytes);

    // The variance step reports into the first half of the progress range. Moving the offset by
    // the halved scale afterwards gives the passes the second half: a range of 0 to 1 splits at
    // 0.5.
    g_fProgressScale *= 0.5f;
    const auto stepParams = varianceStepParams(*params);
    // Without the variance result the work image holds nothing: stop before
    // anything reaches the destination.
    if (MP_calcPixelDeNoiseVariance(width, height, source, work, sourceBytesPerPixel, destinationBytesPerPixel,
                                    stepParams.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    g_fProgressOffset += g_fProgressScale;

    IterativeJob job;
    job.width = width;
    job.height = height;
    job.luminancePlane = plane;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, threads);
    const int waves = MP_MainPassWaves(height, (float)(threads * 64));
    for (int j = 0; j < passes; ++j) {
        job.source = work;
        // Each pass changes the work image, so its luminance has to be taken again. Otherwise the
        // gains would follow the previous image.
        MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
        // For A = 0.9 and three passes the strengths are 0.9, 0.6 and 0.3; the last one is A / N
        // and not zero.
        job.S = A - A * (float)j / (float)passes;
        job.destination = second;
        MP_RunMainPass(MP_DeNoiseIterativeStepWorker, &job, params, height, waves, MP_OperatorBands(),
                       MP_PROGRESS_NEVER);
        std::memcpy(work, second, (size_t)imageBytes);
        MP_ReportOperatorProgress((float)(j + 1) / (float)passes);
    }
    // The blend needs the caller's source again, because the passes had pointed the job at the
    // work image.
    job.source = source;
    job.result = work;
    job.destination = destination;
    MP_RunMainPass(MP_DeNoiseIterativeBlendWorker, &job, params, height, waves, MP_OperatorBands(),
                   MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
