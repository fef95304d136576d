#pragma once

// Process-wide tables of the denoise and sharpen operators. An operator fills
// what it reads before its main pass, so no result depends on what an earlier
// operator left; one operator runs at a time.

#define MP_OPERATOR_LUT_SIZE 65536
#define MP_DIFF_LUT_SIZE 131072
#define MP_KERNEL_TABLE_SIDE 1001
#define MP_KERNEL_TABLE_REACH 500

// The operator's curve at x = i / 65535.
extern float MP_CurveLUT[MP_OPERATOR_LUT_SIZE];

// Signed-difference tables: entries 65536 + d and 65536 - d hold the value
// for |d|, so a neighbour minus centre difference indexes them directly.
extern float MP_DiffReciprocalLUT[MP_DIFF_LUT_SIZE];
extern float MP_DiffPowerLUT[MP_DIFF_LUT_SIZE];

// A per-operator function of i / 65535. It is the first half of
// MP_DiffPowerLUT: filling that table overwrites this one.
constexpr float* MP_PowerLUT = MP_DiffPowerLUT;

// Entry i = 1 / (i x k + c), read at an absolute luminance difference.
extern float MP_RangeWeightLUT[MP_OPERATOR_LUT_SIZE];

// Circular kernel weights for offsets x, y in -500..500.
extern float MP_KernelWeightTable[MP_KERNEL_TABLE_SIDE * MP_KERNEL_TABLE_SIDE];

// The weight of offset (x, y): centre + y x 1001 + x.
constexpr float* MP_KernelWeightCentre =
    MP_KernelWeightTable + MP_KERNEL_TABLE_REACH * MP_KERNEL_TABLE_SIDE + MP_KERNEL_TABLE_REACH;
