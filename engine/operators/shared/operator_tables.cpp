/*
 * Gives the shared operator tables their storage, which holds zeros until an operator fills it.
 */
#include "engine/operators/shared/operator_tables.h"

float MP_CurveLUT[MP_OPERATOR_LUT_SIZE];
float MP_DiffReciprocalLUT[MP_DIFF_LUT_SIZE];
float MP_DiffPowerLUT[MP_DIFF_LUT_SIZE];
float MP_RangeWeightLUT[MP_OPERATOR_LUT_SIZE];
float MP_KernelWeightTable[MP_KERNEL_TABLE_SIDE * MP_KERNEL_TABLE_SIDE];
