#pragma once

// A run of pixels of one row for the polar mappings (Horizon, Rotate): per
// pixel x = x0 .. x0 + n - 1, dx = x - cx, the scaled radius
// r2 = radius x sqrt(dx^2 + dy^2) and the sine table index
// MP_PolarSineIndex(dy, dx, a, r2 x twist). The AVX2 form (where
// MP_OperatorVectorPath allows it) does eight pixels at a time with the same
// operations in the same order, so both forms give the same values; pixels it
// cannot decide go through the scalar form.

// n is at most MP_POLAR_ROW_MAX.
#define MP_POLAR_ROW_MAX 64

void MP_PolarRow(float dy, float cx, int x0, int n, float radius, float a, float twist, bool vector, float* r2,
                 int* index);
