/*
 * Builds film grain in two stages and applies it to the image. First, seven tasks each stamp the
 * green channel of a grain texture into their own interleaved layer, which starts at a neutral
 * middle value. Once all have finished, row workers sum the seven layers per pixel, subtract the
 * neutral sum and add the signed result to the pixel, either per channel or to an HSV or HSL tone.
 * The three entry points differ only in the pair of workers they pass to the shared driver, which
 * picks the masked one when the job has a mask.
 */
#include "engine/operators/blur/analog_grain.h"

#include "engine/float_to_int.h"
#include "engine/operators/blur/grain_apply.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kAnalogLayers = 7;
// A byte fill of 0x7F makes each 16-bit value 0x7F7F = 32639, so a pixel without a stamp sums to 7
// x 32639 = 228473 and has grain 0.
constexpr int kNeutralSum = kAnalogLayers * 32639;  // every byte 0x7F
// The driver limits the stamp size to 11, so the largest half-width is 10 and a stamp needs about
// 21 columns.
constexpr int kMaxStampColumns = 64;

struct AnalogJob : MP_GrainJob {
    uint16_t* layers = nullptr;  // layer k of pixel i at 7 i + k
    const uint16_t* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    float stampSize = 1.0f;
    float strength = 0.0f;  // c
    float tint[3] = {1.0f, 1.0f, 1.0f};
    // The tint in 14-bit fixed point, 16384 standing for 1.0; the per-channel workers use it, the
    // tone workers take the float tint.
    int tintWeights[3] = {16384, 16384, 16384};
    int states[kAnalogLayers] = {};
};

// One step of a linear congruential generator. The result runs from -16383 to 16384, and the
// caller's state moves on by one draw.
inline int draw(uint32_t* state)
{
    *state = *state * 214013u + 2531011u;
    return (int)((*state >> 16) & 0x7FFFu) - 16383;
}

// Layer k: stamps on a grid of 2 sk, each at a jittered centre with its own
// signed strength. Only this task writes layer k.
void MP_AnalogStampWorker(TaskFuncParams task)
{
    const AnalogJob& job = MP_JobOf<AnalogJob>(task);
    const int k = task.taskIndex;
    // Each pass takes a tenth off the part above 1, so size 11 gives half-widths 10 for layer 0,
    // 9.1 for layer 1 and about 5.8 for layer 6. It never falls below 1, which keeps the grid step
    // positive.
    float sk = job.stampSize;
    for (int n = 0; n <= k; ++n)
        sk = sk * 0.9f + 0.1f;
    // At full strength r3 x F stays within about 1165 either way, so a texture value of 65535
    // changes a layer by at most about 4660 per stamp.
    const float F = job.strength / 7.0f * (1.0f / 65535.0f) * 32639.0f;
    // Scales a draw to a shift of at most sk, half the grid spacing, in either direction.
    const float J = sk / 16384.0f;
    const int tw = job.textureWidth, th = job.textureHeight;
    uint32_t state = (uint32_t)job.states[k];
    int columns[kMaxStampColumns];
    int texColumns[kMaxStampColumns];
    // The grid starts and ends outside the image, so jittered stamps also reach the border pixels.
    for (float cy = -sk; cy < (float)job.height + sk; cy += 2.0f * sk) {
        for (float cx = -sk; cx < (float)job.width + sk; cx += 2.0f * sk) {
            // The order of the three draws is part of the pattern: swapping them, or skipping one
            // for some stamps, changes every later stamp of the layer.
            const int r1 = draw(&state), r2 = draw(&state), r3 = draw(&state);
            const float x = (float)r1 * J + cx;
            const float y = (float)r2 * J + cy;
            const int a = (int)((float)r3 * F);
            // The cap on j1 keeps the index j - j0 inside the two column tables.
            const int j0 = (int)(x - sk), j1 = std::min((int)(x + sk), j0 + kMaxStampColumns - 1);
            for (int j = j0; j <= j1; ++j) {
                columns[j - j0] = MP_WrapIndex(j, job.width);
                // The stamp's width 2 sk is mapped to the texture width, mirrored. With tw = 100
                // and sk = 10, the column at x - 10 gives 100 and is clamped to 99, the centre
                // gives 50 and x + 10 gives 0.
                texColumns[j - j0] = std::clamp((int)((float)tw / 2.0f + (x - (float)j) * (float)tw / (2.0f * sk)),
                                                0, tw - 1);
            }
            for (int i = (int)(y - sk); i <= (int)(y + sk); ++i) {
                const int row = MP_WrapIndex(i, job.height);
                const int tr = std::clamp((int)((float)th / 2.0f + (y - (float)i) * (float)th / (2.0f * sk)), 0,
                                          th - 1);
                const uint16_t* texRow = job.texture + (int64_t)tr * tw;
                // Starting at offset k and moving in steps of 7 keeps this task on its own layer,
                // so the seven tasks need no locking.
                uint16_t* layerRow = job.layers + (int64_t)row * job.width * kAnalogLayers + k;
                for (int n = 0; n <= j1 - j0; ++n) {
                    uint16_t& v = layerRow[(int64_t)columns[n] * kAnalogLayers];
                    // The factor a is signed, so a stamp brightens or darkens; overlapping stamps
                    // add up.
                    v = (uint16_t)(v + ((texRow[texColumns[n]] * a) >> 14));
                }
            }
        }
    }
}

// The signed grain of pixel i: positive where the stamps raised the layers on balance, negative
// where they lowered them.
inline int analogGrainAt(const AnalogJob& job, int64_t i)
{
    const uint16_t* l = job.layers + i * kAnalogLayers;
    return l[0] + l[1] + l[2] + l[3] + l[4] + l[5] + l[6] - kNeutralSum;
}

inline void tinted(const AnalogJob& job, int64_t i, const uint16_t* c, uint16_t* g)
{
    const int G = analogGrainAt(job, i);
    for (int k = 0; k < 3; ++k)
        g[k] = MP_AddGrainClamped(c[k], (G * job.tintWeights[k]) >> 14);
}

void MP_AnalogGrainWorker(TaskFuncParams task)
{
    const AnalogJob& job = MP_JobOf<AnalogJob>(task);
    MP_GrainApplyPlain(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) { tinted(job, i, c, g); });
}

void MP_AnalogGrainMaskedWorker(TaskFuncParams task)
{
    const AnalogJob& job = MP_JobOf<AnalogJob>(task);
    MP_GrainApplyMasked(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) { tinted(job, i, c, g); });
}

// Darker pixels receive less grain.
inline float analogGrainedTone(const AnalogJob& job, int64_t i, float t)
{
    // The grain factor is 2 (t + 1) / 7: 2/7 at tone 0 and 4/7 at tone 1, applied to the grain sum
    // divided by 32767.
    return (((t + 1.0f) * 0.5f * 4.0f * (float)analogGrainAt(job, i)) / 7.0f) * (1.0f / 32767.0f) + t;
}

// Tone selects the colour model, HSV or HSL; the grain formula is the same for both, and the float
// tint goes to the shared apply step.
template <class Tone>
void MP_AnalogToneWorker(TaskFuncParams task)
{
    const AnalogJob& job = MP_JobOf<AnalogJob>(task);
    MP_GrainApplyTonePlain<Tone>(job, task, job.tint, [&](int64_t i, float t) { return analogGrainedTone(job, i, t); });
}

template <class Tone>
void MP_AnalogToneMaskedWorker(TaskFuncParams task)
{
    const AnalogJob& job = MP_JobOf<AnalogJob>(task);
    MP_GrainApplyToneMasked<Tone>(job, task, job.tint, [&](int64_t i, float t) { return analogGrainedTone(job, i, t); });
}

// The tint divided by its largest component; none (or nothing positive) is white.
void normaliseTint(AnalogJob* job, const float* rgb)
{
    const float largest = std::max({rgb[0], rgb[1], rgb[2]});
    for (int k = 0; k < 3; ++k) {
        // A tint of (0.5, 0.25, -1) becomes (1, 0.5, 0), with weights 16384, 8192 and 0.
        job->tint[k] = largest > 0.0f ? std::max(0.0f, rgb[k]) / largest : 1.0f;
        job->tintWeights[k] = MP_TruncToInt(job->tint[k] * 16384.0f);
    }
}

// Gives every layer its own start state before any task runs. Each worker continues from a private
// copy, so the pattern does not depend on the order in which threads take the layers.
void seedLayers(AnalogJob* job, int variation)
{
    MP_SetRandomSeed(0x12345678);
    MP_AdvanceGrainSeedByFrames(0x12345678);
    MP_SeedGrainGenerators(job->states, kAnalogLayers, variation);
}

// Failures return before any worker gets to write the destination, so the checks and allocations
// must stay ahead of the launches.
int runAnalogGrain(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                   TaskFunc plain, TaskFunc masked)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Rows 0..3 come from presets; beyond the sliders a stamp outgrows its
    // column table and the stamp strength overflows.
    const float type = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const float iso = std::clamp(params->p[1][0], 0.0f, 1.0f);
    const float size = std::clamp(params->p[2][0], 0.0f, 1.0f);
    const float pattern = std::clamp(params->p[3][0], 0.0f, 1.0f);
    const float scale = std::clamp(params->previewscalingfactor, 0.0f, 1.0f);

    AnalogJob job;
    // The 0.05 absorbs float error just below a whole number before truncation. A type of 0.5
    // gives 8.55 and so slot 908.
    const int slot = MP_GRAIN_TEXTURE_FIRST_SLOT + (int)(type * 17.0f + 0.05f);
    job.strength = std::min(sqrtf(iso), 32767.0f);
    // Size 0.25 at scale 1 gives 0.125 x 10 + 1 = 2.25. A smaller preview scale shrinks the stamps
    // along with the picture, down to size 1.
    job.stampSize = powf(size, 1.5f) * 10.0f * scale + 1.0f;
    normaliseTint(&job, &params->p[5][2]);
    // Strength enters the variation too: pattern 0.5 at strength 1 gives 500 + 253 = 753, so
    // changing the strength also changes the pattern.
    const int variation = (int)(pattern * 1000.0f) - (int)(job.strength * -253.0f);

    const auto* texture = static_cast<const uint16_t*>(MP_GetTextureData(slot));
    job.textureWidth = MP_GetTextureWidth(slot);
    job.textureHeight = MP_GetTextureHeight(slot);
    // Six bytes per pixel means three 16-bit channels, the layout the copy of the green channel
    // below relies on.
    if (!texture || MP_GetTextureBytesPerPixel(slot) != 6 || job.textureWidth <= 0 || job.textureHeight <= 0)
        return MP_OUTOFMEMORY;
    MP_OperatorPlane plane(MP_ImageBytes(job.textureWidth, job.textureHeight, 2));
    job.layers = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 2 * kAnalogLayers)));
    if (!plane || !job.layers)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    MP_SetGrainLuminanceWeights(&job, params);
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FillGrainWeights(params, 4);

    uint16_t* green = plane.as<uint16_t>();
    // A compact single-channel copy lets the stamp worker index the texture by row and column
    // alone.
    for (int64_t i = 0; i < (int64_t)job.textureWidth * job.textureHeight; ++i)
        green[i] = texture[i * 3 + 1];
    job.texture = green;
    seedLayers(&job, variation);
    // Must come before the stamp tasks, which only add to what the layers hold.
    std::memset(job.layers, 0x7F, MP_ImageBytes(width, height, 2 * kAnalogLayers));

    TaskFuncParams task = MP_OperatorTask(&job, params);
    task.taskCount = kAnalogLayers;
    for (int k = 0; k < kAnalogLayers; ++k) {
        task.taskIndex = k;
        runTask(MP_AnalogStampWorker, &task);
    }
    // The grain workers read all seven layers of a pixel, so every stamp task has to be done
    // first.
    waitForTasks();
    MP_RunRounds(job.masked ? masked : plain, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelAnalogGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return runAnalogGrain(width, height, source, destination, params, MP_AnalogGrainWorker,
                          MP_AnalogGrainMaskedWorker);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return runAnalogGrain(width, height, source, destination, params, MP_AnalogToneWorker<MP_HSVTone>,
                          MP_AnalogToneMaskedWorker<MP_HSVTone>);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return runAnalogGrain(width, height, source, destination, params, MP_AnalogToneWorker<MP_HSLTone>,
                          MP_AnalogToneMaskedWorker<MP_HSLTone>);
}
