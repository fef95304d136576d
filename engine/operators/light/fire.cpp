/*
 * Lets the pixels of a picture throw flames that rise along paths bent by the local slopes, and
 * adds their light to the picture. A field computed from the source gives lengths and steering;
 * the flames sum their light into one shared accumulator, which becomes floats scaled to a peak
 * from the settings. That light is added sharp, then blurred and blended in as a glow, or blended
 * once, unblurred, when the glow radius is 0. The field must be blurred and prescaled before the
 * flames run.
 */
#include "engine/filters/box_blur.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/glow_accumulator.h"
#include "engine/operators/light/glow_field.h"
#include "engine/operators/light/light_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

const float kFireUnit = MP_FLOAT_PIXEL_UNIT;

struct FireJob : MP_OperatorJob {
    const uint16_t* field = nullptr;
    int64_t* accumulator = nullptr;
    const float* light = nullptr;   // the scaled accumulator, three floats a pixel
    const uint16_t* original = nullptr;  // what the last pass blends against
    float target[3] = {};
    float decay = 0.0f;
    float startWeight = 0.0f;
    float drift = 0.0f;
    float steering = 0.0f;
    float lengthFactor = 0.0f;
    float passFactor = 0.0f;
    int maxSteps = 0;
    bool fixedPoint = true;
};

// One flame from pixel (x, y): rising from the pixel, pushed by the drift and
// steered by the slopes it crosses, fading towards the flame colour.
void castFlame(const FireJob& job, const MP_Params* params, int x, int y)
{
    const int w = job.width, h = job.height;
    const uint16_t* g = job.field + ((int64_t)y * w + x) * 3;
    // Values within 0.0025 of the middle give no flame. In a 1600 x 1600 picture the length factor
    // is 40 x 1600 = 64000, so a value of 0.51 gives (0.02 - 0.005) x 64000 = 960 steps before
    // region weight and cap.
    float len = (2.0f * std::fabs((float)g[1] * kFireUnit - 0.5f) - 0.005f) * job.lengthFactor;
    if (job.tail.geometryNeeded)
        len *= MP_calcGeometryMethodOpacity(x, y, w, h, 9, params);
    // The negated comparison also stops a length that is not a number.
    if (!(len >= 1.0f))
        return;
    len = std::min(len, (float)job.maxSteps);
    const int n = (int)len;
    const uint16_t* s = job.source + ((int64_t)y * w + x) * 3;
    float c[3], dc[3];
    // The colour covers 1 / len of the way to the target at each step, while n drops the fraction:
    // len 10.6 lays 10 points, the last at 9 / 10.6 of the way.
    for (int i = 0; i < 3; ++i) {
        c[i] = (float)s[i] * kFireUnit;
        dc[i] = (job.target[i] - c[i]) * (1.0f / len);
    }
    float wt = job.startWeight;
    const float vx = (float)g[0] * kFireUnit - 0.5f + job.drift;
    MP_GlowRun<3> run;
    // Lays the light first and advances afterwards, so point k weighs startWeight x decay^k.
    // Flames cross into rows and columns of other tasks, hence the one shared accumulator.
    auto lay = [&](int64_t at) {
        const float light[3] = {c[0] * wt, c[1] * wt, c[2] * wt};
        run.add(job.accumulator + at * 3, light);
        c[0] += dc[0];
        c[1] += dc[1];
        c[2] += dc[2];
        wt = wt * job.decay;
    };
    if (job.fixedPoint) {
        // -26213 is the other path's -0.8 times 32767. The driver takes this path only with both
        // sides below 32767, so a start of at most 32765 x 32767, about 1.07 billion, fits an int.
        int X = x * 32767, Y = y * 32767;
        int VX = (int)(vx * 32767.0f), VY = -26213;
        for (int step = 0; step < n; ++step) {
            const int px = X >> 15, py = Y >> 15;
            if (px < 0 || px >= w || py < 0 || py >= h)
                break;
            const int64_t at = (int64_t)py * w + px;
            lay(at);
            const uint16_t* f = job.field + at * 3;
            VX += (int)f[0] - 32767;
            VY += (int)f[2] - 32767;
            X += VX;
            Y += VY;
        }
        return;
    }
    float fx = (float)x, fy = (float)y, fvx = vx, fvy = -0.8f;
    const float sk = job.steering * kFireUnit;
    for (int step = 0; step < n; ++step) {
        // The sign is tested before the cast, because (int) truncates towards zero and would keep
        // -0.5 in column 0. The shift of the fixed-point path rounds down to -1 by itself.
        if (fx < 0.0f || fy < 0.0f || (int)fx >= w || (int)fy >= h)
            break;
        const int64_t at = (int64_t)(int)fy * w + (int)fx;
        lay(at);
        const uint16_t* f = job.field + at * 3;
        fvx += ((float)f[0] - 32767.0f) * sk;
        fvy += ((float)f[2] - 32767.0f) * sk;
        fx += fvx;
        fy += fvy;
    }
}

// A round of columns; each task every task-count-th row of them.
void MP_FireFlameWorker(TaskFuncParams task)
{
    // The row range holds columns here. With a task count of 4, task 1 takes rows 1, 5, 9 and so
    // on in its columns.
    const FireJob& job = MP_JobOf<FireJob>(task);
    for (int x = task.rowBegin; x < task.rowEnd; ++x)
        for (int y = task.taskIndex; y < job.height; y += task.taskCount)
            castFlame(job, task.params, x, y);
}

// The steering goes into the slope channels once, so a fixed-point flame
// step only adds; the prescaled slopes are centred on 32769.
void MP_FirePrescaleWorker(TaskFuncParams task)
{
    const FireJob& job = MP_JobOf<FireJob>(task);
    uint16_t* field = const_cast<uint16_t*>(job.field);
    // Channel 1, which sets the flame length, stays as it is. A second run would scale the slopes
    // again.
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        for (int c : {0, 2}) {
            uint16_t& v = field[i * 3 + c];
            const int t = (int)(((float)v - 32767.0f) * job.steering * kFireUnit * -32767.0f);
            v = (uint16_t)(32769 - t);
        }
}

// o + F x u per channel, u = (sum of F + 1) / (sum of o + 1), with the flame
// light F = factor x A.
inline float3 withFlameLight(const FireJob& job, int64_t i, float3 o)
{
    const float* a = job.light + i * 3;
    const float fr = job.passFactor * a[0], fg = job.passFactor * a[1], fb = job.passFactor * a[2];
    // Dark pixels gain more, and the added ones keep the divisor above 0. F = (0.5, 0.3, 0.2) on
    // black gives u = 2 and the result (1.0, 0.6, 0.4); on white u is 2 / 4, so half of F is
    // added.
    const float u = (fr + fg + fb + 1.0f) / (o.x + o.y + o.z + 1.0f);
    return {o.x + fr * u, o.y + fg * u, o.z + fb * u};
}

void MP_FireAddWorker(TaskFuncParams task)
{
    const FireJob& job = MP_JobOf<FireJob>(task);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        MP_StoreFloatPixel(job.destination + i * 3, withFlameLight(job, i, MP_PixelToFloat(job.source + i * 3)));
}

// The last pass: the layer method against `original`; regions act through the
// flame lengths only.
void MP_FireBlendWorker(TaskFuncParams task)
{
    const FireJob& job = MP_JobOf<FireJob>(task);
    // A copy, since the tasks share the job. Left on, the region weight would count a second time.
    MP_MaskedTail tail = job.tail;
    tail.geometryNeeded = 0;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(tail, y, 0, job.width, job.original + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 o) { return withFlameLight(job, row + x, o); });
    }
}

}  // namespace

// An empty or cancelled run returns MP_SUCCESS. The out-of-memory returns all come before the
// first pass that writes the destination. ps is a divisor, so it must be above 0.
int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor;
    FireJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    const int blurRadius = (int)(std::sqrt(ps) * params->p[0][0] * 25.0f);
    job.decay = 0.989f + 0.01f * std::sqrt(params->p[1][0]) * std::sqrt(ps);
    job.startWeight = 0.001f + params->p[2][0] / std::sqrt(ps) * 2.0f * 0.006f;
    const float peak = params->p[2][0] * params->p[2][0] * 10.0f * (ps + 1.0f) + 0.25f;
    const float firstFactor = 1.0f - params->p[3][0] * 0.5f;
    const float secondFactor = params->p[3][0] * 2.0f;
    job.drift = (params->p[4][0] * 2.0f - 1.0f) * 1.5f;
    job.steering = (params->p[5][0] + 0.1f) * 0.1f;
    MP_GlowTargetColour(params, 7, job.target);
    job.lengthFactor = std::sqrt(std::sqrt((float)height * (float)width)) * (float)width;
    job.maxSteps = MP_GlowMaxSteps(job.startWeight, job.decay, width);
    job.fixedPoint = width < 32767 && height < 32767;
    const int glowBlurRadius = (int)(std::sqrt(ps) * (float)(height + width) * 0.2f);

    const int64_t pixels = (int64_t)width * height;
    MP_OperatorPlane field(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane accumulator(MP_ImageBytes(width, height, 3 * (int)sizeof(int64_t)));
    if (!field || !accumulator)
        return MP_OUTOFMEMORY;
    if (MP_RunContrastGlowField(width, height, source, sourceBytesPerPixel, destinationBytesPerPixel, params,
                                field.as<uint16_t>()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_BlurGlowSlopes(width, height, field.as<uint16_t>(), blurRadius);
    job.field = field.as<uint16_t>();
    if (job.fixedPoint)
        MP_RunRowPass(MP_FirePrescaleWorker, &job, params, height);
    // No stage reads these draws; they leave the generator where every run of
    // the family leaves it.
    MP_SetRandomSeed(0x12345678);
    for (int64_t i = 0; i < 2 * pixels; ++i)
        MP_Random();

    job.accumulator = accumulator.as<int64_t>();
    std::fill(job.accumulator, job.accumulator + pixels * 3, 0);
    const int bands = MP_OperatorBands();
    const int rounds = std::max(1, width / (8 * bands));
    TaskFuncParams task = MP_OperatorTask(&job, params);
    // The flame worker strides its rows by this count, so it must match the number of tasks per
    // round, or rows would be left out or done twice.
    task.taskCount = bands;
    MP_RunGlowRounds(MP_FireFlameWorker, task, width, rounds, bands, 1);
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    float* light = MP_GlowSumsToFloats(job.accumulator, pixels * 3);
    float largest = 0.0f;
    for (int64_t i = 0; i < pixels * 3; ++i)
        largest = std::max(largest, light[i]);
    // Stays 0 when no flame was laid, and must not divide then. One factor for all channels keeps
    // the hue: peak 5.25 over a largest sum of 21 scales by 0.25.
    if (largest > 0.0f) {
        const float scale = peak / largest;
        for (int64_t i = 0; i < pixels * 3; ++i)
            light[i] *= scale;
    }
    job.light = light;
    job.original = source;
    job.passFactor = firstFactor;
    // The sharp light has to be added before the blur overwrites it in place. p[3][0] = 0.5 gives
    // 0.75 of the sharp and 1.0 of the blurred light.
    if (glowBlurRadius > 0) {
        MP_RunRowPass(MP_FireAddWorker, &job, params, height);
        MP_MT_BoxBlurFloatRGB(glowBlurRadius, 5, width, height, light, light, 12, 12);
        job.original = destination;
        job.passFactor = secondFactor;
    }
    MP_RunRowPass(MP_FireBlendWorker, &job, params, height);
    return MP_SUCCESS;
}
