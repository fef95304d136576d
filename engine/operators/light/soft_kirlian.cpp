#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/glow_field.h"
#include "engine/operators/light/light_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const float kSoftKirlianUnit = MP_FLOAT_PIXEL_UNIT;

// The fluid form works on transposed copies, so that the bands of its path
// stage are image columns; `pixelStride` and `lineStride` address pixel (x, y)
// of those buffers as x x pixelStride + y x lineStride, in pixels.
struct FlowJob : MP_OperatorJob {
    const uint16_t* paths = nullptr;  // the picture the paths average
    const uint16_t* field = nullptr;
    float* colours = nullptr;         // three floats a pixel, 0 .. 65535
    int64_t pixelStride = 1;
    int64_t lineStride = 0;
    int steps = 1;
    float flow = 0.0f;
    bool fluid = false;
    bool fixedPoint = true;
};

inline int64_t at(const FlowJob& job, int x, int y)
{
    return (int64_t)x * job.pixelStride + (int64_t)y * job.lineStride;
}

// The mean source colour along the flow path of image pixel (x, y).
void followPath(const FlowJob& job, const MP_Params* params, int x, int y)
{
    const int w = job.width, h = job.height;
    const float weight = job.tail.geometryNeeded ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, params) : 1.0f;
    const int n = std::max(1, (int)((float)job.steps * weight));
    int64_t sum[3] = {0, 0, 0};
    int s = 0;
    if (job.fixedPoint) {
        int X = (int)(((float)x + 0.5f) * 32767.0f), Y = (int)(((float)y + 0.5f) * 32767.0f);
        int vx = 0, vy = 0;
        while (s < n) {
            const int xi = X >> 15, yi = Y >> 15;
            if (xi < 0 || xi >= w || yi < 0 || yi >= h)
                break;
            const int64_t i = at(job, xi, yi) * 3;
            sum[0] += job.paths[i];
            sum[1] += job.paths[i + 1];
            sum[2] += job.paths[i + 2];
            ++s;
            vx += (int)job.field[i] - 32767;
            X += vx;
            vy += (int)job.field[i + 2] - 32767;
            Y += vy;
        }
    } else {
        const float q = job.flow * kSoftKirlianUnit;
        float xf = (float)x + 0.5f, yf = (float)y + 0.5f, vx = 0.0f, vy = 0.0f;
        while (s < n) {
            if (xf < 0.0f || yf < 0.0f || (int)xf >= w || (int)yf >= h)
                break;
            const int64_t i = at(job, (int)xf, (int)yf) * 3;
            sum[0] += job.paths[i];
            sum[1] += job.paths[i + 1];
            sum[2] += job.paths[i + 2];
            ++s;
            if (job.fluid) {
                vy = vy + ((float)job.field[i + 2] - 32767.0f) * q - 0.15f;
                vx = vx + ((float)job.field[i] - 32767.0f) * q * 2.0f;
            } else {
                vx = vx + ((float)job.field[i] - 32767.0f) * q;
                vy = vy + ((float)job.field[i + 2] - 32767.0f) * q;
            }
            xf = xf + vx;
            yf = yf + vy;
        }
    }
    float* out = job.colours + at(job, x, y) * 3;
    const float mean = 1.0f / (float)s;
    out[0] = (float)sum[0] * mean;
    out[1] = (float)sum[1] * mean;
    out[2] = (float)sum[2] * mean;
}

// Soft: the rows of the band, each task every task-count-th column.
void MP_SoftKirlianPathWorker(TaskFuncParams task)
{
    const FlowJob& job = MP_JobOf<FlowJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = task.taskIndex; x < job.width; x += task.taskCount)
            followPath(job, task.params, x, y);
}

// Fluid: the band is a run of image columns, each task every
// task-count-th image row of them.
void MP_FluidKirlianPathWorker(TaskFuncParams task)
{
    const FlowJob& job = MP_JobOf<FlowJob>(task);
    for (int x = task.rowBegin; x < task.rowEnd; ++x)
        for (int y = task.taskIndex; y < job.height; y += task.taskCount)
            followPath(job, task.params, x, y);
}

// Rescales the slope channels for the fixed-point paths: the flow strength
// (and for the fluid form the doubled horizontal pull and the rise) goes into
// the field once.
void MP_FlowFieldScaleWorker(TaskFuncParams task)
{
    const FlowJob& job = MP_JobOf<FlowJob>(task);
    uint16_t* field = const_cast<uint16_t*>(job.field);
    const float hk = job.flow * kSoftKirlianUnit;
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        uint16_t* g = field + i * 3;
        if (job.fluid) {
            g[0] = (uint16_t)(32769 + (int)(((float)g[0] - 32767.0f) * job.flow * kSoftKirlianUnit * 2.0f * 32767.0f));
            g[2] = (uint16_t)(32769 + (int)((((float)g[2] - 32767.0f) * job.flow * kSoftKirlianUnit - 0.15f) * 32767.0f));
        } else {
            g[0] = (uint16_t)(32769 + (int)(((float)g[0] - 32767.0f) * hk * 32767.0f));
            g[2] = (uint16_t)(32769 + (int)(((float)g[2] - 32767.0f) * hk * 32767.0f));
        }
    }
}

// Rows of the transposed picture: transposed row x holds image column x.
void MP_TransposeRGB48Worker(TaskFuncParams task)
{
    const FlowJob& job = MP_JobOf<FlowJob>(task);
    uint16_t* out = job.destination;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + ((int64_t)y * job.width + x) * 3;
            uint16_t* d = out + ((int64_t)x * job.height + y) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
}

// The final stage: the layer method of each pixel with its path colour; the
// soft form applies no region weight (its regions act through the path
// lengths), the fluid form the whole masked sequence.
void MP_FlowBlendWorker(TaskFuncParams task)
{
    const FlowJob& job = MP_JobOf<FlowJob>(task);
    MP_MaskedTail tail = job.tail;
    if (!job.fluid)
        tail.geometryNeeded = 0;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3, [&](int x, float3) {
            const float* c = job.colours + at(job, x, y) * 3;
            return float3{c[0] * kSoftKirlianUnit, c[1] * kSoftKirlianUnit, c[2] * kSoftKirlianUnit};
        });
    }
}

int runFlow(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
            bool fluid)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor;
    FlowJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.fluid = fluid;
    job.steps = std::max(1, (int)(std::sqrt(ps) * params->p[1][0] * 100.0f));
    job.flow = (params->p[2][0] - 0.5f) * 2.0f;
    job.fixedPoint = width < 32767 && height < 32767;
    const int blurRadius = (int)(std::sqrt(ps) * params->p[0][0] * 25.0f);
    const uint64_t pixels = (uint64_t)width * (uint64_t)height;

    // Every buffer is had before anything is written: a refusal leaves the
    // destination and the caller's source as they were.
    float* plane = static_cast<float*>(MP_GetBuffer(pixels * 4));
    MP_OperatorPlane field(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane colours(MP_ImageBytes(width, height, 12));
    MP_OperatorPlane turnedSource(fluid ? MP_ImageBytes(width, height, 6) : 0);
    MP_OperatorPlane turnedField(fluid ? MP_ImageBytes(width, height, 6) : 0);
    if (!plane || !field || !colours || (fluid && (!turnedSource || !turnedField)))
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_RunGlowFieldStage(width, height, source, plane, field.as<uint16_t>(), MP_GlowKernelRadius(params), params);
    MP_BlurGlowSlopes(width, height, field.as<uint16_t>(), blurRadius);
    job.field = field.as<uint16_t>();
    if (job.fixedPoint)
        MP_RunRowPass(MP_FlowFieldScaleWorker, &job, params, height);
    job.colours = colours.as<float>();
    std::memset(job.colours, 0, pixels * 12);
    job.paths = source;
    job.pixelStride = 1;
    job.lineStride = width;

    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int bands = MP_OperatorBands();
    int lines = height;
    int rounds = std::max(1, height / (threads * 8));
    TaskFunc pathWorker = MP_SoftKirlianPathWorker;
    if (fluid) {
        FlowJob turn = job;
        turn.destination = turnedSource.as<uint16_t>();
        MP_RunRowPass(MP_TransposeRGB48Worker, &turn, params, height);
        turn.source = job.field;
        turn.destination = turnedField.as<uint16_t>();
        MP_RunRowPass(MP_TransposeRGB48Worker, &turn, params, height);
        job.paths = turnedSource.as<uint16_t>();
        job.field = turnedField.as<uint16_t>();
        job.pixelStride = height;
        job.lineStride = 1;
        lines = width;
        rounds = std::max(1, width / (threads * 32));
        pathWorker = MP_FluidKirlianPathWorker;
    }
    TaskFuncParams task = MP_OperatorTask(&job, params);
    task.taskCount = bands;
    MP_RunGlowRounds(pathWorker, task, lines, rounds, bands, 1);
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunRowPass(MP_FlowBlendWorker, &job, params, height);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return runFlow(width, height, source, destination, params, false);
}

int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runFlow(width, height, source, destination, params, true);
}
