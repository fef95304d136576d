/*
 * Prepares and schedules the luminance patch search. MP_RunLumPatchPasses takes one scratch block,
 * fills the weight and curve tables and the float working image, then runs the pixel workers wave
 * by wave into a 16-bit image behind the working image. The size functions turn the quality
 * setting into K, L and the wave rule before that. The plain driver copies the finished image to
 * the destination; other callers can take the result and reuse the working image.
 */
#include "engine/operators/denoise/lum_patch.h"

#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void MP_MT_CalcDeNoiseLumTables(TaskFuncParams task)
{
    MP_FillPatchWeightTables(task, MP_JobOf<MP_LumPatchJob>(task).curveRow);
}

void MP_MT_CalcRGBYPlane(TaskFuncParams task)
{
    const MP_LumPatchJob& job = MP_JobOf<MP_LumPatchJob>(task);
    const MP_Params* params = task.params;
    // The job holds the plane as const for the search workers, which only read it; this pass fills
    // it before they start.
    float* work = const_cast<float*>(job.work);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        const uint16_t* s = job.source + row * 3;
        float* w = work + row * 4;
        for (int x = 0; x < job.width; ++x, s += 3, w += 4) {
            w[0] = MP_ChannelToFloat(s[0]);
            w[1] = MP_ChannelToFloat(s[1]);
            w[2] = MP_ChannelToFloat(s[2]);
            w[3] = params->lumg * w[1] + params->lumr * w[0] + params->lumb * w[2];
        }
    }
}

void MP_LumPatchSizeHD(const MP_Params* params, MP_LumPatchSpec* spec)
{
    const int step = MP_PatchQualityStep(params->p[1][0]);
    // Step 0 gives K 1 and L 1, step 1 gives K 1 and L 2, and step 2 is the first with K 2, at L
    // 3.
    spec->K = step < 2 ? 1 : 2;
    spec->L = step + 1;
    spec->wavesByRadius = false;
}

void MP_LumPatchSizeUHD(const MP_Params* params, MP_LumPatchSpec* spec)
{
    spec->K = 2;
    spec->L = MP_PatchQualityStep(params->p[1][0]) + 11;
    spec->wavesByRadius = true;
}

void MP_LumPatchSizeU2HD(const MP_Params* params, MP_LumPatchSpec* spec)
{
    spec->K = 2;
    // The extra 0.001 keeps a product that rounds just below a whole number from losing a step to
    // truncation. Quality 0.5 gives 25.501 and so L 25; quality 1 gives L 50.
    spec->L = std::clamp(MP_TruncToInt(params->p[1][0] * 49.0f + 1.0f + 0.001f), 0, MP_LUM_MAX_L);
    spec->wavesByRadius = true;
}

namespace {

// Waves of the pixel pass: n = sqrt(width x height) / (64 x threads), at
// least 1, times max(1, L / 8) for the wide windows.
int pixelPassWaves(int width, int height, int L, bool byRadius)
{
    const int threads = MP_UI_GetIdealThreadCount();
    // A 6000 x 4000 image with 8 threads gives 4899 / 512, so 9 waves; with byRadius and L 50 the
    // factor is 50 / 8 = 6, which makes 54 shorter waves.
    int n = MP_TruncToInt(sqrtf((float)width * (float)height) / (float)(64 * threads));
    n = std::max(1, n);
    return byRadius ? n * std::max(1, L / 8) : n;
}

// The tasks of a wave split its rows by interleaved column blocks, so every
// task gets an equal share of every row whatever the image content.
void runPixelPass(TaskFunc worker, MP_LumPatchJob* job, MP_Params* params, int waves, int tasks)
{
    TaskFuncParams task = MP_OperatorTask(job, params);
    const int height = job->height;
    for (int k = 0; k < waves; ++k) {
        // One wave's end and the next one's begin come from the same expression, so the waves meet
        // without gap or overlap: height 10 in 4 waves splits at 0, 2, 5, 7 and 10. With more
        // waves than rows some are empty and start no tasks.
        const int begin = std::max(0, MP_TruncToInt((float)k / (float)waves * (float)height));
        const int end = std::min(height, MP_TruncToInt((float)(k + 1) / (float)waves * (float)height));
        if (end > begin) {
            for (int l = 0; l < tasks; ++l) {
                task.rowBegin = begin;
                task.rowEnd = end;
                // This is the index of the task's first column block, not a pixel column; the
                // worker multiplies it by MP_LUM_RUN.
                task.colBegin = l;
                task.colEnd = job->width;
                task.taskIndex = l;
                task.taskCount = tasks;
                runTask(worker, &task);
            }
            // Tasks of the next wave use the same distance buffers by task index, so this wave
            // must be finished first. The last wait also keeps the caller's job and buffers alive
            // until no task uses them.
            waitForTasks();
        }
        MP_ReportOperatorProgress((float)(k + 1) / (float)waves);
    }
}

}  // namespace

int MP_RunLumPatchPasses(int width, int height, const unsigned short* source, MP_Params* params,
                         const MP_LumPatchSpec& spec, uint16_t** result, void** work)
{
    // Limits K to the two radii that have workers, which also keeps K - 1 a valid index into the
    // spec's worker arrays.
    const int K = std::clamp(spec.K, 1, 2);
    const int L = std::clamp(spec.L, 0, MP_LUM_MAX_L);
    const float h = MP_PatchFilterWidth(params->p[0][0], params->previewscalingfactor, spec.hFactor);
    // The working image takes 16 bytes a pixel (four floats) and the result 6 (three 16-bit
    // channels), in one block so that a single request covers both.
    const uint64_t workBytes = MP_ImageBytes(width, height, 16);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    unsigned char* scratch = (unsigned char*)MP_GetBuffer(workBytes + imageBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    uint16_t* out = (uint16_t*)(scratch + workBytes);
    if (work)
        *work = scratch;

    // A strength, scale or luminance weight that is not a number would turn
    // the weights into NaN: no effect rather than a black image.
    if (!MP_SettingsFinite({h, params->p[0][0], params->previewscalingfactor, params->lumr, params->lumg,
                            params->lumb})) {
        std::memcpy(out, source, imageBytes);
        *result = out;
        return MP_SUCCESS;
    }

    // Distance buffers for every task slot before anything is written, so a
    // missing one cannot leave pixels unset.
    const int tasks = MP_OperatorBands();
    const int64_t slotFloats = MP_LumPatchSlotFloats(K, L);
    // For K 2 and L 11 a slot is 10416 floats, or 41664 bytes, and there is one slot per task.
    MP_OperatorPlane slots((uint64_t)tasks * (uint64_t)slotFloats * sizeof(float));
    if (!slots)
        return MP_OUTOFMEMORY;

    MP_LumPatchJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = out;
    job.work = (float*)scratch;
    job.curveRow = spec.curveRow;
    job.slotBuffers = slots.as<float>();
    job.slotFloats = slotFloats;
    if (MP_PrepareOperatorTail(&job, params, spec.blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The filter width must be in the job before the table pass, which builds MP_PowerLUT from it.
    // The pixel pass reads both tables and the working image, so these two passes precede it.
    job.h = h;
    MP_RunTablePass(MP_MT_CalcDeNoiseLumTables, &job, params, MP_TablePassBands());
    MP_RunRowPass(MP_MT_CalcRGBYPlane, &job, params, height);

    job.a = 1.0f;
    job.K = K;
    job.L = L;
    const TaskFunc worker = job.masked ? spec.masked[K - 1] : spec.plain[K - 1];
    runPixelPass(worker, &job, params, pixelPassWaves(width, height, L, spec.wavesByRadius), tasks);
    *result = out;
    return MP_SUCCESS;
}

int MP_RunLumPatchDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                         MP_Params* params, const MP_LumPatchSpec& spec)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint16_t* result = nullptr;
    const int status = MP_RunLumPatchPasses(width, height, source, params, spec, &result);
    if (status != MP_SUCCESS)
        return status;
    // The destination is touched only here, after every pixel has read its neighbours, which is
    // what allows it to be the source buffer.
    MP_CopyScratchToDestination(result, destination, MP_ImageBytes(width, height, 6));
    return MP_SUCCESS;
}
