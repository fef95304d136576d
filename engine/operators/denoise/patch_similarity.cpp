/*
 * Runs a patch-similarity operator from one spec and supplies the parts its workers share. The
 * driver allocates one scratch block, fills the range-weight and mix-curve tables, converts the
 * source to float planes and then starts the main pass, whose workers read those tables and
 * planes. Results gather in the scratch block and are copied to the destination at the end. The
 * tables sit outside the job, so they belong to the latest table pass.
 */
#include "engine/operators/denoise/patch_similarity.h"

#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

// The tiny first term keeps the width above zero when strength or psf is 0, so 1 / (h x h) in the
// weight table stays finite. Strength 0.5, psf 1 and factor 0.27 give about 0.0675.
float MP_PatchFilterWidth(float strength, float psf, float factor)
{
    psf = std::clamp(psf, 0.0f, 1.0f);
    return 0.000001f + factor * powf(strength, 2.0f) * powf(psf, 1.0f) * (1.0f - powf(1.0f - psf, 0.5f));
}

// The added 0.1 lifts products that rounding left just below a whole number: a quality of 1/3
// gives 3.1 and step 3, while 0.5 gives 4.6 and step 4.
int MP_PatchQualityStep(float quality)
{
    return std::clamp(MP_TruncToInt(quality * 9.0f + 0.1f), 0, 9);
}

void MP_MT_CalcPatchWeightLUT(TaskFuncParams task)
{
    MP_FillPatchWeightTables(task, 2);
}

void MP_FillPatchWeightTables(const TaskFuncParams& task, int curveRow)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const float inverse = 1.0f / (job.h * job.h);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float d = (float)i * MP_FLOAT_PIXEL_UNIT;
        MP_PowerLUT[i] = expf(-(d * d) * inverse);
    }
    const float* p = task.params->p[curveRow];
    // The row holds its curve values in pairs, and the call takes the six even entries first, then
    // the six odd ones.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
}

void MP_FloatRGBPlaneWorker(TaskFuncParams task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const int64_t width = job.width;
    // The product is 64-bit because an image of 50000 x 50000 pixels already exceeds an int.
    const int64_t plane = width * job.height;
    float* R = job.floatPlane;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * width * 3;
        const int64_t row = (int64_t)y * width;
        for (int64_t x = 0; x < width; ++x, s += 3) {
            const float r = MP_ChannelToFloat(s[0]);
            const float g = MP_ChannelToFloat(s[1]);
            const float b = MP_ChannelToFloat(s[2]);
            R[row + x] = r;
            R[plane + row + x] = g;
            R[2 * plane + row + x] = b;
            // A fourth plane has storage only when the spec asked for one, since the scratch size
            // follows spec.planes.
            if (job.planes > 3)
                R[3 * plane + row + x] = r + g + b;
        }
    }
}

float MP_PatchMixFactor(const MP_Params* params, float r, float g, float b)
{
    const float Y = params->lumr * r + params->lumg * g + params->lumb * b;
    // The mask keeps the index inside the table when the weights push Y past 1: Y = 1.1 gives
    // 72088, which reads entry 6552.
    return MP_CurveLUT[MP_TruncToInt(Y * 65535.0f) & 0xFFFF];
}

MP_PatchDriverSpec MP_PatchSpecHD(int height, const MP_Params* params)
{
    static const int kPatchRadius[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    const int step = MP_PatchQualityStep(params->p[1][0]);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_PatchDriverSpec spec;
    spec.K = kPatchRadius[step];
    spec.L = step + 1;
    spec.h = MP_PatchFilterWidth(params->p[0][0], params->previewscalingfactor);
    spec.waves = MP_MainPassWaves(height, (float)(16 * threads));
    spec.bands = MP_OperatorBands();
    spec.cadence = step >= 5 ? MP_PROGRESS_EVERY_WAVE : 4;
    return spec;
}

int MP_RunPatchDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                      MP_Params* params, const MP_PatchDriverSpec& spec)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A non-finite strength or preview scale makes the filter width or the
    // overdrive's strength non-finite: no effect rather than a black image.
    if (!MP_SettingsFinite({spec.h, spec.strength, params->p[0][0], params->previewscalingfactor}))
        return MP_KeepInput(width, height, source, destination);
    // The main pass writes a result image behind the float planes; only a
    // finished pass reaches the destination, so a cancel leaves it as it was.
    const uint64_t planeBytes = MP_ImageBytes(width, height, 4 * spec.planes);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    unsigned char* scratch = (unsigned char*)MP_GetBuffer(planeBytes + imageBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // The planes take whole floats, so the 16-bit image behind them is aligned.
    uint16_t* result = (uint16_t*)(scratch + planeBytes);

    MP_PatchJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.floatPlane = (float*)scratch;
    job.planes = spec.planes;
    // Must precede the worker choice below, as nothing else here sets job.masked.
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The table pass divides by the square of this width, so it is set first.
    job.h = spec.h;
    MP_RunTablePass(MP_MT_CalcPatchWeightLUT, &job, params, MP_TablePassBands());
    MP_RunRowPass(MP_FloatRGBPlaneWorker, &job, params, height);

    job.a = 1.0f;
    // The spatial weight table of the search is sized for MP_PATCH_MAX_K, so a larger radius would
    // index outside it.
    job.K = std::clamp(spec.K, 0, MP_PATCH_MAX_K);
    job.L = std::clamp(spec.L, 0, MP_PATCH_MAX_L);
    job.strength = spec.strength;
    job.detailGain = spec.detailGain;
    MP_RunMainPass(job.masked ? spec.masked : spec.plain, &job, params, height, spec.waves, spec.bands,
                   spec.cadence);
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
