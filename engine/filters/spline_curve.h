#pragma once

// Tone curves through six knots: a natural cubic spline over 0..1. The end
// positions x1 and x6 are accepted but not used: the first knot always sits
// at -0.01 and the last at 1.01, so the curve covers the whole range with
// margins; x2..x5 must increase strictly (nothing defines a curve
// otherwise). All arithmetic is single precision. Every call computes the
// coefficients afresh; nothing is cached.

struct MP_Params;

// The curve at x; below -0.01 the first cubic goes on, from 1.01 on the value
// is y6. When all six y are equal, y1 comes back at once, unclamped.
// Otherwise the result is clamped to 0..1 when `clamp` is not 0.
float MP_evalSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                    float y3, float y4, float y5, float y6, int clamp);

// Writes a, b, c, d and xp of the block (index 1..5 the intervals, 6 the flat
// tail, 0 a guard) for the kernels; nothing else of the block is touched.
void MP_calcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                               float y3, float y4, float y5, float y6, MP_Params* params);

// Entries first .. end-1 of a 65,536-entry table: the curve at i / 65535,
// clamped to 0..1 (float table) or that value x 65535 truncated (16-bit
// table). Table workers call them with their band of 0..65536.
void MP_splineToFloatLUT(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6);
void MP_splineToLUT(int first, int end, unsigned short* table, float x1, float x2, float x3, float x4, float x5,
                    float x6, float y1, float y2, float y3, float y4, float y5, float y6);
