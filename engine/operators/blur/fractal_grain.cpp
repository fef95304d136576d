/*
 * Sums noise of several grain sizes into one plane and adds it to the image, either to the three
 * channels or to an HSV or HSL tone. The entry points differ just in the workers they hand to
 * runFractalGrain, which seeds the noise bands, sets the accumulation to neutral, has
 * buildAccumulation add the levels from coarse to fine, and then runs the plain or masked worker.
 * A single FractalJob carries the current level's size and amplitude between passes, so those
 * fields may change only while no worker is running.
 */
#include "engine/operators/blur/fractal_grain.h"

#include "engine/float_to_int.h"
#include "engine/operators/blur/grain_apply.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Accumulation is unsigned, so signed grain is stored around this value: 33000 stands for a grain
// of 361, and 32639 for none.
constexpr int kFractalNeutral = 32639;  // 0x7F7F: an accumulation value of no grain
constexpr int kNoiseBands = 8;

// level and accumulation are borrowed from planes local to runFractalGrain. Both are packed with
// levelWidth as their row stride, so a level smaller than the image uses just the start of each
// plane.
struct FractalJob : MP_GrainJob {
    int16_t* level = nullptr;
    uint16_t* accumulation = nullptr;
    int levelWidth = 0;
    int levelHeight = 0;
    int amplitude = 1;
    int states[kNoiseBands] = {};  // start state of each noise band
};

// Band l of a level's rows from its own generator state; the same state for
// every level.
void MP_FractalNoiseWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    const int l = task.taskIndex;
    const int lh = job.levelHeight;
    // Neighbouring bands compute their shared border with the same expression, so they meet
    // without gap or overlap: with 100 rows, band 3 covers rows 37 to 49 and band 4 starts at 50.
    // A fixed split with one state per band makes the noise independent of the thread count.
    const int first = std::max(0, (int)((float)l * 0.125f * (float)lh));
    const int end = std::min(lh, (int)((float)(l + 1) * 0.125f * (float)lh));
    uint32_t state = (uint32_t)job.states[l];
    const int a = job.amplitude;
    for (int64_t i = (int64_t)first * job.levelWidth; i < (int64_t)end * job.levelWidth; ++i) {
        state = state * 214013u + 2531011u;
        const int r = (int)((state >> 16) & 0x7FFFu);
        // r is 0..32767, so the noise runs from -a to just under a, and r = 16384 gives 0.
        job.level[i] = (int16_t)(((r * a) >> 14) - a);
    }
}

void MP_FractalAccumulateWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    // The sum is formed as int and clamped, because wrapping in 16 bits would turn the strongest
    // grain into its opposite.
    for (int64_t i = (int64_t)task.rowBegin * job.levelWidth; i < (int64_t)task.rowEnd * job.levelWidth; ++i)
        job.accumulation[i] = (uint16_t)std::clamp(job.accumulation[i] + job.level[i], 0, 65535);
}

inline int fractalGrainAt(const FractalJob& job, int64_t i)
{
    return job.accumulation[i] - kFractalNeutral;
}

void MP_FractalGrainWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    MP_GrainApplyPlain(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) {
        const int gv = fractalGrainAt(job, i);
        for (int k = 0; k < 3; ++k)
            g[k] = MP_AddGrainClamped(c[k], gv);
    });
}

void MP_FractalGrainMaskedWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    MP_GrainApplyMasked(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) {
        const int gv = fractalGrainAt(job, i);
        for (int k = 0; k < 3; ++k)
            g[k] = MP_AddGrainClamped(c[k], gv);
    });
}

const float kNoTint[3] = {1.0f, 1.0f, 1.0f};

float fractalGrainedTone(const FractalJob& job, int64_t i, float t)
{
    // The factor maps the full grain swing to about half the tone range either way, so a grain of
    // 3277 shifts the tone by 0.05.
    return t + (float)fractalGrainAt(job, i) * 0.5f * (1.0f / 32767.0f);
}

template <class Tone>
void MP_FractalToneWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    MP_GrainApplyTonePlain<Tone>(job, task, kNoTint, [&](int64_t i, float t) { return fractalGrainedTone(job, i, t); });
}

template <class Tone>
void MP_FractalToneMaskedWorker(TaskFuncParams task)
{
    const FractalJob& job = MP_JobOf<FractalJob>(task);
    MP_GrainApplyToneMasked<Tone>(job, task, kNoTint,
                                  [&](int64_t i, float t) { return fractalGrainedTone(job, i, t); });
}

// Seeds of the eight noise bands, from the engine generator after the frame advance.
void seedNoiseBands(FractalJob* job, int variation)
{
    // The fixed seed, the number of discarded draws and the order of these calls together
    // determine the band states. Changing any of them changes the grain that existing settings
    // produce.
    MP_SetRandomSeed(0x12345678);
    for (int n = 0; n < 17351; ++n)
        MP_Random();
    MP_AdvanceGrainSeedByFrames(0x12345678);
    MP_SeedGrainGenerators(job->states, kNoiseBands, variation);
}

// Levels 0..L from the coarsest up: noise, accumulation, and the enlargement
// to the next level's size. Levels below 16 x 16 are skipped.
void buildAccumulation(FractalJob* job, MP_Params* params, int levels, uint16_t* scratch)
{
    const int width = job->width, height = job->height;
    for (int k = 0; k <= levels; ++k) {
        const int b = levels - k;
        // A level is the image divided by b + 1, and its enlargement target is the size of the
        // next level. With width 1000 and levels = 3 the widths go 250, 333, 500, 1000, and the
        // last level needs no enlargement.
        const int u = width / std::max(1, b + 1), lh = height / std::max(1, b + 1);
        const int nu = width / std::max(1, b), nh = height / std::max(1, b);
        // Skipped levels are the coarsest ones, so the accumulation is still uniformly neutral
        // when the first level that qualifies adds its noise. If even the full image is under 16
        // pixels on a side, no level runs and the grain stays zero.
        if (u >= 16 && lh >= 16 && nu >= 16 && nh >= 16) {
            job->levelWidth = u;
            job->levelHeight = lh;
            TaskFuncParams task = MP_OperatorTask(job, params);
            task.taskCount = kNoiseBands;
            for (int l = 0; l < kNoiseBands; ++l) {
                task.taskIndex = l;
                runTask(MP_FractalNoiseWorker, &task);
            }
            // The noise of the whole level has to be complete before the accumulation pass reads
            // it.
            waitForTasks();
            MP_RunRounds(MP_FractalAccumulateWorker, job, params, lh, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
            if (k < levels) {
                // The enlarged image goes to scratch first, since writing into the accumulation
                // would overwrite samples still to be read.
                MP_MT_ResampleGrey16Bilinear((float)nu, (float)nh, (float)nu, (float)u, (float)lh, 0.0f, 0.0f,
                                             (float)u, (float)lh, job->accumulation, scratch);
                std::memcpy(job->accumulation, scratch, (size_t)nu * nh * sizeof(uint16_t));
            }
        }
    }
    MP_ReportOperatorProgress(1.0f);
}

int runFractalGrain(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                    TaskFunc plain, TaskFunc masked)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Preset values beyond the sliders would run thousands of levels or advances.
    const float strength = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const int variation = MP_TruncToInt(std::clamp(params->p[1][0], 0.0f, 1.0f) * 1000.0f);
    // Up to 50, which makes at most 51 passes of the level loop, as it counts from 0 to levels
    // inclusive.
    const int levels = MP_TruncToInt(std::clamp(params->p[2][0], 0.0f, 1.0f) * 50.0f);

    FractalJob job;
    job.amplitude = std::min(32767, MP_TruncToInt(powf(strength, 0.75f) * 32766.0f + 1.0f));
    seedNoiseBands(&job, variation);

    MP_OperatorPlane level(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane scratch(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane accumulation(MP_ImageBytes(width, height, 2));
    if (!level || !scratch || !accumulation)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.level = level.as<int16_t>();
    job.accumulation = accumulation.as<uint16_t>();
    MP_SetGrainLuminanceWeights(&job, params);
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FillGrainWeights(params, 3);
    // Has to happen before buildAccumulation, which adds to what the plane already holds.
    std::fill(job.accumulation, job.accumulation + (size_t)width * height, (uint16_t)kFractalNeutral);

    // Each level gets a share, so that the sum does not grow in step with the number of levels:
    // levels = 4 divides by 3, and levels = 0 leaves the amplitude whole. At strength 0 the
    // amplitude is 1, which any level count above 0 truncates to 0, meaning no grain.
    const int levelAmplitude = MP_TruncToInt((float)job.amplitude / (sqrtf((float)levels) + 1.0f));
    const int total = job.amplitude;
    // The noise worker reads its amplitude from the job, so the per-level value stands in during
    // the build and the total is put back before the final pass.
    job.amplitude = levelAmplitude;
    buildAccumulation(&job, params, levels, scratch.as<uint16_t>());
    job.amplitude = total;

    MP_RunRounds(job.masked ? masked : plain, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelFractalGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runFractalGrain(width, height, source, destination, params, MP_FractalGrainWorker,
                           MP_FractalGrainMaskedWorker);
}

int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    return runFractalGrain(width, height, source, destination, params, MP_FractalToneWorker<MP_HSVTone>,
                           MP_FractalToneMaskedWorker<MP_HSVTone>);
}

int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    return runFractalGrain(width, height, source, destination, params, MP_FractalToneWorker<MP_HSLTone>,
                           MP_FractalToneMaskedWorker<MP_HSLTone>);
}
