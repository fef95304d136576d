#pragma once

// The kernel window of the neighbourhood denoise operators (banding, colour,
// flatten, and the recovery, smoothing and bloom operators that reuse it).
//
// The window of pixel (x, y) visits every step-th row offset ky of -r..r and,
// in row ky, every step-th column offset of -h..h, h the caller's half-width
// lx[500 + ky]. Rows never wrap: without panorama mode the first row is the
// first grid row inside the image; with it the window of a top row starts at
// image row 0 itself. Columns are clipped to the image in the same way, or in
// panorama mode run the whole row and wrap by a true modulo, so a half-width
// above the image width still samples inside it.
//
// Half-widths come from the parameter block, so the window takes them clamped
// to the 1,001 x 1,001 kernel weight table; the radius is clamped likewise.

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/shared/operator_tables.h"

#include <cstdint>
#include <type_traits>

struct MP_Params;

struct MP_KernelWindow {
    int width = 0;
    int height = 0;
    int radius = 1;    // r, a multiple of the step
    int step = 1;      // s
    int reach = 0;     // the largest half-width of rows -r..r
    int panorama = 0;  // MP_UI_GetPanoramaMode() when the window was set
    // Half-width of row ky at halfWidth[MP_KERNEL_TABLE_REACH + ky].
    short halfWidth[MP_KERNEL_TABLE_SIDE] = {};

    int rowHalfWidth(int ky) const { return halfWidth[MP_KERNEL_TABLE_REACH + ky]; }
};

// The job of a kernel-window operator: the frame's record plus its window and
// strength.
struct MP_KernelWindowJob : MP_OperatorJob {
    MP_KernelWindow window;
    float strength = 0.0f;
};

// False when a window setting from a preset (the three sliders, the preview
// scale, the kernel unit) is NaN or infinite: such an operator keeps its input.
bool MP_KernelWindowSettingsFinite(const MP_Params* params);

// The radius rule of the banding and flatten operators:
// r0 = (int)(slider x maxRadius x previewscalingfactor x unit_kernel_multiplier)
// in single precision, s = MP_calcLoopstep(loopstep, r0), r = r0 - r0 mod s,
// at least 1. A negative r0 counts as 0 and a step below 1 as 1.
void MP_LoopstepRadius(float slider, float maxRadius, MP_Params* params, int* radius, int* step);
// The same with r0 cut to maxKernelsize before the step is taken, for
// operators whose slider may come from a preset beyond its range.
void MP_LoopstepRadius(float slider, float maxRadius, MP_Params* params, int* radius, int* step,
                       int maxKernelsize);

// Fills the window for radius r and step s from the block's lx and the
// engine's panorama mode. A radius beyond the table is brought down to the
// largest multiple of s that fits.
void MP_SetKernelWindow(MP_KernelWindow* window, int width, int height, int radius, int step,
                        const MP_Params* params);

// Fills MP_KernelWeightTable for the window: scale 65535 / (r x 2 x r) and
// the whole square out to the window's reach, so every sample has a weight of
// the same Gaussian formula whatever an earlier operator left in the table.
void MP_FillKernelWindowWeights(MP_KernelWindowJob* job, MP_Params* params);
// The same with the operator's own table scale (an almost flat kernel for
// scale 1 / r^2).
void MP_FillKernelWindowWeights(MP_KernelWindowJob* job, MP_Params* params, float scale);

// Calls sample(kx, ky, index) for every sample of the window of (x, y), rows
// top to bottom and columns left to right; index is the sample's pixel number
// (row x width + column). `Interior` is for columns whose whole window lies
// inside the image (see MP_ForKernelWindowRow): it skips the column tests.
template <bool Interior, class Sample>
inline void MP_ForKernelWindow(const MP_KernelWindow& win, int x, int y, Sample&& sample)
{
    const int r = win.radius;
    const int s = win.step;
    const int w = win.width;
    int y1 = -r;
    if (y - r < 0) {
        if (win.panorama)
            y1 = -y;
        else
            y1 += (r - y + s - 1) / s * s;
    }
    const int y2 = y + r < win.height - 1 ? r : win.height - 1 - y;
    for (int ky = y1; ky <= y2; ky += s) {
        const int h = win.rowHalfWidth(ky);
        const int64_t row = (int64_t)(y + ky) * w;
        if (Interior) {
            for (int kx = -h; kx <= h; kx += s)
                sample(kx, ky, row + x + kx);
        } else if (win.panorama) {
            int c = (x - h) % w;
            if (c < 0)
                c += w;
            for (int kx = -h; kx <= h; kx += s) {
                sample(kx, ky, row + c);
                c += s;
                if (c >= w)
                    c %= w;
            }
        } else {
            int x1 = -h;
            if (x + x1 < 0)
                x1 += (-(x + x1) + s - 1) / s * s;
            const int x2 = x + h < w - 1 ? h : w - 1 - x;
            for (int kx = x1; kx <= x2; kx += s)
                sample(kx, ky, row + x + kx);
        }
    }
}

// Runs pixel(x, interior) for the columns [x0, x1) of a row, split into the
// three column ranges of the plain workers: the border ranges
// [0, reach) and [max(reach, width - reach - 1), width) take interior =
// false, the middle range, where the whole window lies inside the image,
// takes interior = true. An image narrower than 2 x reach + 1 has no middle
// range. Every column gives the same result either way; the middle range only
// saves the edge tests.
// The middle column range [*left, *right) of MP_ForKernelWindowRow.
inline void MP_KernelWindowInterior(const MP_KernelWindow& win, int* left, int* right)
{
    *left = win.reach < win.width ? win.reach : win.width;
    *right = win.width - win.reach - 1 > *left ? win.width - win.reach - 1 : *left;
}

template <class Pixel>
inline void MP_ForKernelWindowRow(const MP_KernelWindow& win, int x0, int x1, Pixel&& pixel)
{
    int left = 0, right = 0;
    MP_KernelWindowInterior(win, &left, &right);
    int x = x0;
    for (; x < x1 && x < left; ++x)
        pixel(x, std::false_type{});
    for (; x < x1 && x < right; ++x)
        pixel(x, std::true_type{});
    for (; x < x1; ++x)
        pixel(x, std::false_type{});
}

// The plain workers' loop: pixel(x, y, out, interior) for the rows of the
// task and the columns [x0, x1), out pointing at the pixel in the job's
// destination, interior as MP_ForKernelWindowRow gives it.
template <class Pixel>
inline void MP_ForKernelWindowRows(const MP_KernelWindowJob& job, const TaskFuncParams& task, int x0, int x1,
                                   Pixel&& pixel)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* row = job.destination + (int64_t)y * job.width * 3;
        MP_ForKernelWindowRow(job.window, x0, x1, [&](int x, auto interior) { pixel(x, y, row + 3 * x, interior); });
    }
}

// The masked workers' loop: effect(x, y, lc, colour) through the job's masked
// sequence for the rows of the task, lc the job's luminance plane at (x, y).
template <class Effect>
inline void MP_KernelWindowMaskedRows(const MP_OperatorJob& job, const TaskFuncParams& task, Effect&& effect)
{
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + 3 * first, 3, job.destination + 3 * first, 3,
                     [&](int x, float3 o) { return effect(x, y, (int)job.luminancePlane[first + x], o); });
    }
}

// A pixel whose window the caller's shape left without samples keeps its value.
inline void MP_KeepPixel(const uint16_t* source, uint16_t* out)
{
    out[0] = source[0];
    out[1] = source[1];
    out[2] = source[2];
}

// The start that the weighted window drivers share, in this order: the
// scratch (width x height x destination bytes per pixel, MP_GetBuffer) and the
// luminance plane (the driver's own `plane` of width x height values), the
// geometry of blend row 3, the luminance plane of the source, the window for
// radius and step with its kernel weights, and the operator's table pass over
// 0..65536 in MP_TablePassBands() bands. Fills the job (its destination is the
// scratch) and returns the scratch, or null when the scratch, the plane or the
// geometry state cannot be had: the driver then returns -1 with nothing written.
class MP_OperatorPlane;
uint16_t* MP_StartWeightedWindow(MP_KernelWindowJob* job, const MP_OperatorPlane& plane, int width, int height,
                                 const uint16_t* source, int destinationBytesPerPixel, MP_Params* params,
                                 int radius, int step, TaskFunc tableWorker);
