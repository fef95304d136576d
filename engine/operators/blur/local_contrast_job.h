#pragma once

// What the local-contrast drivers compute from the block once per call, and
// the job their row workers read.

#include "engine/operators/blur/bilateral_window.h"
#include "engine/operators/frame/operator_job.h"

#include <functional>

struct MP_Params;

struct MP_LocalContrastJob : MP_OperatorJob {
    MP_BilateralWindow window;
    const uint16_t* mask = nullptr;
    float strength = 0.0f;  // s, -1.25 .. 7.5; 0 at p[1][0] = 0.25
    int reach = 0;          // widest half-width of the window's rows
};

struct MP_LocalContrastSize {
    int radius;   // R: a multiple of step, at least 1
    int step;
    float falloff;  // A = 65535 / (2 R R)
};

// Radius and loop step of radius factor p[0][0]; the radius is limited to
// 0..500 (the kernel tables' reach), the step is at least 1.
MP_LocalContrastSize MP_LocalContrastSizeOf(const MP_Params* params);
// s of p[1][0].
float MP_LocalContrastStrength(float p10);
// The window over `luminance` for the block's lx, and its widest row.
void MP_SetLocalContrastWindow(MP_LocalContrastJob* job, const MP_LocalContrastSize& size, const MP_Params* params,
                               const uint16_t* luminance);
// The kernel weight table for the window: rows -R..R, every column a row samples.
void MP_FillLocalContrastKernel(MP_LocalContrastJob* job, const MP_LocalContrastSize& size, MP_Params* params,
                                int bands);
// The min/max-smoothed copy the statistics are taken from, on a copy of the
// block (strength 0.5, flat curve, no blend, no geometry); with
// `narrowProgress` the progress scale is divided by 10 around the call.
// The smoothing's result: -1 when it could not run (the copy is then unwritten).
int MP_SmoothForLocalContrast(int width, int height, uint16_t* source, uint16_t* smoothed, int sourceBytesPerPixel,
                               int destinationBytesPerPixel, const MP_Params* params, bool narrowProgress);
// The prefilter image, or null when there is none or the flags select none.
uint16_t* MP_LocalContrastPrefilter(uint16_t* prefilter, const MP_Params* params, uint16_t* smoothed, int width,
                                    int height, int sourceBytesPerPixel, int destinationBytesPerPixel);

// The buffers of one run: the operator, its Iter form and the masked-detail
// variant find them differently.
struct MP_LocalContrastBuffers {
    uint16_t* mask;
    uint16_t* smoothed;
    uint16_t* prefilter;  // may be null
};

// What the forms of the operator choose.
struct MP_LocalContrastSteps {
    TaskFunc tables = nullptr;  // curve, power and inverse-difference tables
    int tableBands = 1;
    int kernelBands = 1;
    int blendRow = 3;  // geometry in the row after it
    bool reportProgress = true;  // and narrow it to the second half for the passes
    // Builds the detail mask from the luminance plane of the smoothed copy.
    void (*buildMask)(const uint16_t* luminance, uint16_t* mask, int width, int height, float strength,
                      MP_Params* params) = nullptr;
    std::function<void()> afterSmoothing;
    std::function<void(const MP_LocalContrastJob&, const uint16_t* luminance)> afterPasses;
};

// Smoothing, luminance, tables, mask, kernel and the passes, in that order.
// 0, or -1 when the smoothing or the luminance plane cannot be had (nothing
// written).
int MP_RunLocalContrastSteps(int width, int height, uint16_t* source, uint16_t* destination, int sourceBpp,
                             int destinationBpp, MP_Params* params, const MP_LocalContrastBuffers& buffers,
                             const MP_LocalContrastSteps& steps);
