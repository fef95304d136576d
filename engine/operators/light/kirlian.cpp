/*
 * Draws an aura by sending a streak of fading light from each pixel along the local luminance
 * slope and adding the result to a smoothed picture. The smoothed picture feeds the glow field;
 * the field's contrast sets a streak's length and its two slopes set the direction, which a random
 * field and the slopes along the way can bend. Streaks cross the areas of other tasks, so they
 * meet in one fixed-point accumulator through atomic adds. Just when all rounds are done may the
 * final pass read the sums and write the destination.
 */
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/glow_accumulator.h"
#include "engine/operators/light/glow_field.h"
#include "engine/operators/light/light_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const float kKirlianUnit = MP_FLOAT_PIXEL_UNIT;

// Shared by the tasks of a run. The pointers are borrowed: MP_calcPixelKirlian owns the planes and
// keeps them until its last pass is over. Streak tasks change nothing here but the cells behind
// accumulator.
struct KirlianJob : MP_OperatorJob {
    const uint16_t* smoothed = nullptr;
    const uint16_t* field = nullptr;
    const int16_t* randomField = nullptr;
    int64_t* accumulator = nullptr;
    float target[3] = {};
    float decay = 0.0f;
    float startWeight = 0.0f;
    // Pixels moved per step for a slope of 1. Slopes lie within half a unit of neutral, so a scale
    // of 5 moves a straight streak at most 2.5 pixels a step on each axis. A negative scale
    // reverses the direction.
    float stepScale = 0.0f;
    float coherence = 0.0f;
    float unrest = 0.0f;
    float sizeFactor = 0.0f;
    float original = 0.0f;
    int maxSteps = 0;
    bool unrestOn = false;
    bool coherenceOn = false;
};

// One streak from pixel (x, y): n steps that add the fading colour into the
// accumulator, moving by the slope of its start and, when curved, turning
// with the random field and the slope field under it.
void castStreak(const KirlianJob& job, int x, int y)
{
    const int w = job.width;
    const int h = job.height;
    const uint16_t* g = job.field + ((int64_t)y * w + x) * 3;
    // Length follows the distance of the contrast from neutral, in both directions. A distance up
    // to 0.0025 is cancelled by the 0.005 and casts no streak, which leaves flat areas without
    // light.
    float len = (2.0f * std::fabs((float)g[1] * kKirlianUnit - 0.5f) - 0.005f) * job.sizeFactor * 5000.0f;
    if (len < 1.0f)
        return;
    len = std::min(len, (float)job.maxSteps);
    const int n = (int)len;
    float dx = ((float)g[0] * kKirlianUnit - 0.5f) * job.stepScale;
    float dy = ((float)g[2] * kKirlianUnit - 0.5f) * job.stepScale;
    const uint16_t* s = job.smoothed + ((int64_t)y * w + x) * 3;
    float c[3], dc[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = (float)s[i] * kKirlianUnit;
        // Spreads the change from the pixel's colour to the target over the capped length, so a
        // shortened streak still arrives close to the target colour.
        dc[i] = (job.target[i] - c[i]) * (1.0f / len);
    }
    float wt = job.startWeight;
    const bool curved = job.unrestOn || job.coherenceOn;
    // Gathers the light of steps that stay on one pixel. Its destructor writes the last sum, so
    // the breaks and the early return below need no flush of their own.
    MP_GlowRun<3> run;
    // Positions are held in int, scaled by 32767; below this size the largest start value, 32766 x
    // 32767, is about half the int range. Larger pictures take the float loop further down.
    if (w < 32767 && h < 32767) {
        // The factor 16383 keeps precision in the integer and is taken out again by the shift of
        // 14; the 32767 stays, so the turn has the same scale as DX and DY.
        const int U = (int)(job.unrest * kKirlianUnit * 16383.0f * 32767.0f);
        const int C = (int)(job.coherence * kKirlianUnit * 16383.0f * 32767.0f);
        int X = x * 32767, Y = y * 32767;
        int DX = (int)(dx * 32767.0f), DY = (int)(dy * 32767.0f);
        for (int step = 0; step < n; ++step) {
            // The shift rounds down, so a position slightly below zero becomes -1 and the bounds
            // test ends the streak there.
            const int px = X >> 15, py = Y >> 15;
            if (px < 0 || px >= w || py < 0 || py >= h)
                break;
            const int64_t at = (int64_t)py * w + px;
            const float light[3] = {c[0] * wt, c[1] * wt, c[2] * wt};
            run.add(job.accumulator + at * 3, light);
            c[0] += dc[0];
            c[1] += dc[1];
            c[2] += dc[2];
            wt = wt * job.decay;
            if (curved) {
                if (job.unrestOn) {
                    DX += (job.randomField[at * 2] * U) >> 14;
                    DY += (job.randomField[at * 2 + 1] * U) >> 14;
                }
                if (job.coherenceOn) {
                    const uint16_t* f = job.field + at * 3;
                    // Subtracts the stored neutral slope: 0.5 x 65535 is cut to 32767, so level
                    // ground does not turn the streak. Turns add to DX and DY and therefore act on
                    // all later steps.
                    DX += (((int)f[0] - 32767) * C) >> 14;
                    DY += (((int)f[2] - 32767) * C) >> 14;
                }
            }
            X += DX;
            Y += DY;
        }
        return;
    }
    float fx = (float)x, fy = (float)y;
    for (int step = 0; step < n; ++step) {
        const int px = (int)fx, py = (int)fy;
        // The sign is tested on the float itself, because the cast cuts towards zero and would
        // turn -0.5 into pixel 0.
        if (fx < 0.0f || fy < 0.0f || px >= w || py >= h)
            break;
        const int64_t at = (int64_t)py * w + px;
        const float light[3] = {c[0] * wt, c[1] * wt, c[2] * wt};
        run.add(job.accumulator + at * 3, light);
        c[0] += dc[0];
        c[1] += dc[1];
        c[2] += dc[2];
        wt = wt * job.decay;
        if (curved) {
            const uint16_t* f = job.field + at * 3;
            // The same turn as in the integer loop, in pixels. Both terms are added here even if
            // just one of them passed its threshold.
            dx = (float)job.randomField[at * 2] * job.unrest * kKirlianUnit + dx + ((float)f[0] - 32767.0f) * job.coherence * kKirlianUnit;
            dy = (float)job.randomField[at * 2 + 1] * job.unrest * kKirlianUnit + dy +
                 ((float)f[2] - 32767.0f) * job.coherence * kKirlianUnit;
        }
        fx += dx;
        fy += dy;
    }
}

// Each task takes every taskCount-th column of the slice: with 4 tasks, task 1 starts streaks at x
// = 1, 5, 9 and so on. Neighbouring columns, often similar in streak length, are thus spread over
// the tasks.
void MP_KirlianAuraWorker(TaskFuncParams task)
{
    const KirlianJob& job = MP_JobOf<KirlianJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = task.taskIndex; x < job.width; x += task.taskCount)
            castStreak(job, x, y);
}

// Lays the accumulated light over the smoothed picture, scaled by the share of the original, not
// over the source. Sums above 1 are cut, so dense streaks burn out to full brightness.
inline float3 kirlianEffect(const KirlianJob& job, int64_t i)
{
    const uint16_t* s = job.smoothed + i * 3;
    const int64_t* a = job.accumulator + i * 3;
    return {std::min(1.0f, (float)s[0] * kKirlianUnit * job.original + MP_GlowSum(a[0])),
            std::min(1.0f, (float)s[1] * kKirlianUnit * job.original + MP_GlowSum(a[1])),
            std::min(1.0f, (float)s[2] * kKirlianUnit * job.original + MP_GlowSum(a[2]))};
}

void MP_KirlianWorker(TaskFuncParams task)
{
    const KirlianJob& job = MP_JobOf<KirlianJob>(task);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        MP_StoreFloatPixel(job.destination + i * 3, kirlianEffect(job, i));
}

void MP_KirlianMaskedWorker(TaskFuncParams task)
{
    const KirlianJob& job = MP_JobOf<KirlianJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        // The callback ignores the pixel it is handed, since the effect follows from the pixel's
        // index alone.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3) { return kirlianEffect(job, row + x); });
    }
}

// The random direction field: per pixel an x and a y value, each an odd
// number in [-32767, 32767], drawn in row order from the fixed seed.
void fillRandomField(int16_t* field, int64_t pixels)
{
    MP_SetRandomSeed(0x12345678);
    // A draw of 0 gives -32767, 16384 gives 1 and 32767 gives 32767: the range is symmetric, fits
    // int16_t and has no zero.
    for (int64_t i = 0; i < 2 * pixels; ++i)
        field[i] = (int16_t)(2 * (MP_Random() & 32767) - 32767);
}

}  // namespace

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor;
    KirlianJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    const int r = MP_GlowKernelRadius(params);
    const int blurRadius = (int)(std::sqrt(ps) * params->p[0][0] * 25.0f);
    // With a scaling factor of 1 the decay runs from 0.989 to 0.999 as the parameter goes from 0
    // to 1. A start weight of 0.007 then lasts about 384 or 4250 steps.
    job.decay = 0.989f + 0.01f * std::sqrt(params->p[1][0]) * std::sqrt(ps);
    job.startWeight = 0.001f + params->p[2][0] / std::sqrt(ps) * 2.0f * 0.006f;
    job.original = params->p[3][0];
    // Maps 0, 0.5 and 1 to 1, 0 and -1, so the middle setting gives streaks no starting motion and
    // the two ends send them opposite ways.
    const float o = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    job.stepScale = o * 5.0f;
    // Using the sign of o ties the bend to the streak direction: a parameter above 0.5 pulls
    // against the way a new streak would take at that pixel, below 0.5 along it, and 0.5 turns it
    // off.
    job.coherence = MP_SignFloat(o) * (params->p[5][0] * 2.0f - 1.0f) * (-0.01f) * 5.0f;
    job.unrest = params->p[6][0] * 0.02f;
    MP_GlowTargetColour(params, 7, job.target);
    job.sizeFactor = 0.5f * std::sqrt(std::sqrt((float)height * (float)width));
    // Needs the decay and start weight set above; it ends streaks where their light has become
    // negligible.
    job.maxSteps = MP_GlowMaxSteps(job.startWeight, job.decay, 5000);
    job.unrestOn = job.unrest / 65535.0f * 65535.0f >= 0.001f;
    job.coherenceOn = std::fabs(job.coherence) >= 0.001f;

    const uint64_t pixels = (uint64_t)width * (uint64_t)height;
    MP_OperatorPlane smoothed(MP_ImageBytes(width, height, 6));
    if (!smoothed)
        return MP_OUTOFMEMORY;
    auto copy = std::make_unique<MP_Params>();
    MP_GlowPrePassBlock(params, copy.get(), 0.1f, params->p[0][0], 50.0f);
    if (MP_RunGlowPrePass(MP_calcPixelImageSmooth, width, height, source, smoothed.as<uint16_t>(),
                          sourceBytesPerPixel, destinationBytesPerPixel, copy.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.smoothed = smoothed.as<uint16_t>();

    float* plane = static_cast<float*>(MP_GetBuffer(pixels * 4));
    MP_OperatorPlane field(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane accumulator(MP_ImageBytes(width, height, 3 * (int)sizeof(int64_t)));
    if (!plane || !field || !accumulator)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunGlowFieldStage(width, height, job.smoothed, plane, field.as<uint16_t>(), r, params);
    // Blurred before any streak is cast, so that streaks start and turn by the smoothed slopes.
    MP_BlurGlowSlopes(width, height, field.as<uint16_t>(), blurRadius);
    job.field = field.as<uint16_t>();

    // The plane is done with; the random field takes its place.
    int16_t* randomField = static_cast<int16_t*>(MP_GetBuffer(pixels * 4));
    if (!randomField)
        return MP_OUTOFMEMORY;
    fillRandomField(randomField, (int64_t)pixels);
    job.randomField = randomField;

    job.accumulator = accumulator.as<int64_t>();
    std::fill(job.accumulator, job.accumulator + pixels * 3, 0);
    const int bands = MP_OperatorBands();
    // Makes slices of about two rows per band: 1080 rows with 8 bands give 67 rounds of 16 or 17
    // rows.
    const int rounds = std::max(1, height / (2 * bands));
    TaskFuncParams task = MP_OperatorTask(&job, params);
    // The worker uses this as its column stride, so it must equal the number of tasks started per
    // slice; otherwise columns would be left out or cast twice.
    task.taskCount = bands;
    MP_RunGlowRounds(MP_KirlianAuraWorker, task, height, rounds, bands, 1);
    // An aura cut short by a cancel must not reach the picture.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunRowPass(job.masked ? MP_KirlianMaskedWorker : MP_KirlianWorker, &job, params, height);
    return MP_SUCCESS;
}
