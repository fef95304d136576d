#pragma once

// Building and combining mask planes: unsigned 16-bit planes, one value a
// pixel, rows back to back, where 65535 means fully selected. Every function
// works on caller-owned buffers, cuts the rows into bands on the task runner
// and returns when they are done. They share one job descriptor and the two
// tables below, so they must not run concurrently with each other.
//
// The standard band count for n tasks over P = width x height pixels is
// lowering rule A of the task runner: 8, 12, 16 or 32 for small images on
// machines with more threads, else n.
//
// Luminance coupling c in [-1, 1] (callers derive it from a slider t as
// ((t - 0.5) x 2)^2 with the sign of t - 0.5): for a pixel of luminance L the
// term is max(0, L - 32768) x 2 x c when c > 0 and (min(32767, L) x 2 - 65534)
// x c when c < 0; a plane value v becomes min(v + trunc(term), 65535). A
// negative sign value stores 65535 minus the result.

#include <cstdint>

struct MP_Params;

// Normalisation table: plane value -> stretched value. Built by normalising
// and by the local detail plane (whose caller applies it).
extern int32_t MP_maskNormalizeTable[65536];

// Luminance plane of a 16-bit RGB image: (wr R + wg G + wb B) >> 14 with the
// block's weights lumr, lumg, lumb as trunc(w x 16384). The prefiltered copy
// is only made behind the detail pre-filter gate, which stays closed: it is
// accepted and not read.
void MP_MT_CalcLuminancePlane(const unsigned short* image, const unsigned short* prefiltered,
                              unsigned short* plane, int width, int height, MP_Params* params);

// Detail plane (local contrast strength) of a luminance plane: the weighted
// 3x3 variance mapped through a power table of 524,288 entries for strength
// s, which is rebuilt only when `rebuild` is set and s differs from the
// strength it was built for. `tasks` is the task count n of the band rule.
// Nothing happens when a plane pointer is null. In panorama mode the first
// and last columns take their left/right neighbours from the other side.
void MP_MT_CalcDetailPlane(float strength, float coupling, float sign, int rebuild, int tasks, int width,
                           int height, const unsigned short* luminance, unsigned short* output, MP_Params* params);
// The same in at most 64 bands, and builds MP_maskNormalizeTable from the
// plane's smallest and largest value without applying it.
void MP_MT_CalcDetailPlaneLocal(float strength, float coupling, float sign, int rebuild, int tasks, int width,
                                int height, const unsigned short* luminance, unsigned short* output,
                                MP_Params* params);

// 8x8 block-grid plane: dark in the middle of each block, 65535 at its corners,
// d^((1 - s) x 7 + 1) x 65535 with d the distance from the block centre over
// 3.5 sqrt(2). Nothing happens when a plane pointer is null.
void MP_MT_CalcBlockGridPlane(float strength, float coupling, float sign, int tasks, int width, int height,
                              const unsigned short* luminance, unsigned short* output, MP_Params* params);

// Stretches the plane so that its smallest value becomes 0 and its largest
// 65532; a flat plane is left as it is.
void MP_MT_NormalizeMaskPlane(unsigned short* plane, int width, int height, MP_Params* params);

// Box blur in place: nothing below radius 1, two passes above 1, else one.
// In panorama mode the wrapping blur runs with the radius split over the
// passes; otherwise the multithreaded plane blur with the truncated radius.
void MP_BlurMaskPlane(unsigned short* plane, int width, int height, float radius);
// As above with the caller's temporary plane (its contents are overwritten);
// outside panorama mode each pass then has radius / passes.
void MP_BlurMaskPlaneWithTemp(unsigned short* plane, int width, int height, float radius,
                              unsigned short* temporary);

// Complements every value when the flag is not 0.
void MP_MT_InvertMaskPlane(unsigned short* plane, int width, int height, int flag, MP_Params* params);

// target = per-pixel minimum of target and other.
void MP_MT_MinMaskPlanes(unsigned short* target, const unsigned short* other, int width, int height,
                         MP_Params* params);

// Blends the plane as grey into the three channels of the image with
// strength a in 0..16384 (x (16384 - a) + a m) >> 14; nothing below 3.
void MP_MT_PaintMaskOverImage(unsigned short* image, const unsigned short* plane, int width, int height,
                              int strength, MP_Params* params);

// current = (f current + (16384 - f) saved) >> 14 per channel with f = mask >> 2,
// so a mask of 0 restores the saved image. Nothing when a buffer is null.
void MP_MT_BlendByMaskPlane(int width, int height, const unsigned short* saved, unsigned short* current,
                            const unsigned short* mask);
