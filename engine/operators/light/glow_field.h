#pragma once

// The glow field stage of the glow family (Kirlian, its soft and fluid
// variants, fire and smoke): a float luminance plane of a prepared picture,
// the two glow weight tables and per pixel three slope values of the
// luminance within the kernel footprint:
//   channel 0  horizontal slope, 0.5 + 10 Sx / Wx
//   channel 1  relative contrast, (Sd / (L + 0.001)) / N x 0.5 + 0.5
//   channel 2  vertical slope, 0.5 + 10 Sy / Wy
// each clamped to [0, 1] and stored as trunc(v x 65535). The footprint is the
// caller's kernel shape (lx) of the parameter block within rows -r .. r.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

#define MP_GLOW_TABLE_REACH 500

// The family's kernel radius max(1, trunc(ps x 25 x ukm)), held to the 500
// offsets the weight tables and the kernel shape have.
int MP_GlowKernelRadius(const MP_Params* params);

// Steps until w0 multiplied by q falls below 0.0001, at most `limit`; 0 when
// w0 itself is below.
int MP_GlowMaxSteps(float w0, float q, int limit);

// The target colour (r, g, b) / sqrt(max(r² + g² + b², 0.001)) of row `row`
// (elements 2, 3, 4).
void MP_GlowTargetColour(const MP_Params* params, int row, float target[3]);

struct MP_GlowFieldJob : MP_OperatorJob {
    // K(i) = sign(i) r / (|i| + 1) and |K(i)| at index 500 + i; offsets past
    // r weigh 0. Every entry is set, so a kernel shape made for a larger
    // radius than r never reads a value of an earlier run.
    float weight[2 * MP_GLOW_TABLE_REACH + 1];
    float absWeight[2 * MP_GLOW_TABLE_REACH + 1];
    uint16_t* field = nullptr;
};

// Fills both weight tables of the job for radius r.
void MP_FillGlowWeightTables(MP_GlowFieldJob* job, int r);

// Rows of the glow field: job.source the picture, job.floatPlane its
// luminance plane, job.field the output, job.radius r.
void MP_GlowFieldWorker(TaskFuncParams task);

// The path stages' interleaved rounds: [0, lines) cut into `rounds` slices;
// on each slice `bands` tasks of the worker run at once (task i with index
// i x indexStep, so a worker can take every second line), a wait, progress.
void MP_RunGlowRounds(TaskFunc worker, TaskFuncParams task, int lines, int rounds, int bands, int indexStep);

// The stage: the luminance plane of `image` into `plane` (width x height
// floats, the caller's), the weight tables for r and the glow field of
// `image` into `field` (three 16-bit channels a pixel). The slope blur is the
// caller's, with its own radius.
void MP_RunGlowFieldStage(int width, int height, const uint16_t* image, float* plane, uint16_t* field, int r,
                          MP_Params* params);

// Five box blur passes of radius `blurRadius` over channels 0 and 2 of the
// field, in place; nothing for a radius of 0 or less.
void MP_BlurGlowSlopes(int width, int height, uint16_t* field, int blurRadius);

// Derives a working block for the smoothing or contrast pass the family runs
// first: `copy` becomes *params with p0 = radiusFactor, p1 = strength, row 2
// the flat curve through six points, blend row 3 none at full opacity, row 4
// without geometry sets, and its kernel shape for trunc(ps x shapeRadius x ukm).
void MP_GlowPrePassBlock(const MP_Params* params, MP_Params* copy, float radiusFactor, float strength,
                         float shapeRadius);

// Runs `pass` (the image smoothing or the local contrast) on the copy from
// `source` into `image` inside the first tenth of the running operator's
// progress share, then leaves offset and scale on the other nine tenths.
// The pass's result code.
typedef int (*MP_GlowPrePass)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
int MP_RunGlowPrePass(MP_GlowPrePass pass, int width, int height, unsigned short* source, uint16_t* image,
                      int sourceBytes, int destinationBytes, MP_Params* copy);

// The first stages of fire and smoke: the local contrast of `source` at
// radius 0.2 (into a copy the stage owns), its luminance plane in the engine
// scratch block and its glow field for the family's radius into `field`.
// MP_SUCCESS, or MP_OUTOFMEMORY with `field` and the picture untouched when
// the copy, the plane or the contrast pass fails.
int MP_RunContrastGlowField(int width, int height, unsigned short* source, int sourceBytes, int destinationBytes,
                            MP_Params* params, uint16_t* field);
