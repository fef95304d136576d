#pragma once

// The frame of the edge-keeping window operators (image and channel
// smoothing, chromatic aberration, veiling glare, colour clouds): each output
// pixel is built from the luminance-guided sums of its kernel window, so the
// result goes into the engine scratch block and is copied to the
// destination at the end (source and destination may be one buffer).
//
// A sample n of the window of a pixel with luminance L0 weighs
// w = K(kx, ky) x D(L_n - L0): K the kernel weight table, D the signed
// inverse-difference table (MP_DiffReciprocalLUT) that the operator fills
// with its own constant. The window itself is the denoise family's kernel
// window: grid of the loop step, rows clipped, columns clipped or wrapped in
// panorama mode, radius and half-widths clamped to the 1,001 x 1,001 table.

#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/shared/operator_tables.h"

#include <cstdint>
#include <type_traits>

struct MP_Params;

struct MP_WindowSmoothJob : MP_KernelWindowJob {
    float amounts[3] = {0.0f, 0.0f, 0.0f};  // channel smoothing: red, green, blue
    float power = 0.0f;                     // chromatic aberration: p[1][0] x 20
};

// What a driver hands to the frame.
struct MP_WindowSmoothSteps {
    int blendRow = 3;    // geometry in the row after it
    int radius = 1;      // before the table clamp
    int step = 1;
    float kernelScale = 0.0f;  // falloff factor of the kernel weight table; 0: 65535 / (2 r r)
    TaskFunc tables = nullptr;  // fills the operator's tables over 0..65536
    int tableBands = 1;
    TaskFunc plain = nullptr;
    TaskFunc masked = nullptr;
};

// Plane, scratch, geometry, kernel weights, tables, luminance plane, the
// rounds of 64 rows a thread with progress after each, and the copy (left
// out when the run was cancelled, so the destination keeps its input).
// 0, or -1 with the destination untouched when the luminance plane, the
// scratch or the geometry state cannot be had.
int MP_RunWindowSmoothing(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                          MP_WindowSmoothJob* job, const MP_WindowSmoothSteps& steps);

// Fills the signed inverse-difference table 1 / (|d| / 65535 + constant) for
// the indices [begin, end).
void MP_FillInverseDifference(int begin, int end, float constant);

// Sums over the window of (x, y): the weight, the colour channels (when
// `Colours`) and the weighted per-sample term extra(n, Ln) (when not
// MP_NoWindowTerm), n the sample's pixel number and Ln its luminance.
struct MP_WindowSums {
    float weight = 0.0f;
    float term = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
};
struct MP_NoWindowTerm {};

template <bool Interior, bool Colours, class Term>
inline MP_WindowSums MP_SumWindow(const MP_WindowSmoothJob& job, int x, int y, int L0, Term&& term)
{
    MP_WindowSums s;
    const uint16_t* lum = job.luminancePlane;
    const uint16_t* src = job.source;
    const float* D = MP_DiffReciprocalLUT + 65536 - L0;
    MP_ForKernelWindow<Interior>(job.window, x, y, [&](int kx, int ky, int64_t n) {
        const int Ln = lum[n];
        const float w = MP_KernelWeightCentre[ky * MP_KERNEL_TABLE_SIDE + kx] * D[Ln];
        s.weight += w;
        if constexpr (!std::is_same_v<std::decay_t<Term>, MP_NoWindowTerm>)
            s.term += w * term(n, Ln);
        if constexpr (Colours) {
            const uint16_t* c = src + n * 3;
            s.c[0] += w * (float)c[0];
            s.c[1] += w * (float)c[1];
            s.c[2] += w * (float)c[2];
        }
    });
    return s;
}

// Runs the rows of a plain worker: pixel(x, y, L0, source pixel, out pixel,
// interior) for every column, the border columns with the edge tests.
template <class Pixel>
inline void MP_WindowSmoothPlainRows(const MP_WindowSmoothJob& job, const TaskFuncParams& task, Pixel&& pixel)
{
    MP_ForKernelWindowRows(job, task, 0, job.width, [&](int x, int y, uint16_t* out, auto interior) {
        const int64_t i = (int64_t)y * job.width + x;
        pixel(x, y, (int)job.luminancePlane[i], job.source + i * 3, out, interior);
    });
}
