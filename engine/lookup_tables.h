#pragma once

// Lookup tables that engine start fills once and every later reader only
// reads: per-pixel code replaces exp, sqrt, pow and log by one indexed load.
// For the 65,536-entry tables entry k stands for x = k / 65535.

#include <cstdint>

#define MP_LUT_SIZE 65536
#define MP_INV_LENGTH_LUT_SIZE 196608
#define MP_DETAIL_GAIN_TABLE_SIZE 262144
#define MP_CLAMP_S16_LUT_SIZE 131072
#define MP_COLOR_DIRECTION_TABLE_SIZE 32768
#define MP_FRACTAL_PICTURE_SIZE 250
#define MP_CM_HSV_LEVELS 128

// exp(-x), the exponential taken in double precision and stored as float.
extern float MP_ExpFalloffLUT[MP_LUT_SIZE];
// sqrt(x).
extern float MP_SqrtLUT[MP_LUT_SIZE];
// sqrt(sqrt(x)).
extern float MP_FourthRootLUT[MP_LUT_SIZE];
// log(x + 1) / log(2); 0.001 where that is not above 0 (entry 0).
extern float MP_LogLUT[MP_LUT_SIZE];
// 1 / max(1e-8, sqrt(3 k / 196,607)): k is a squared length of three
// normalised channels on a 65,535 scale.
extern float MP_InvLengthLUT[MP_INV_LENGTH_LUT_SIZE];
// min(1, 2 (k / 262,143)^0.2) x 65,535, an 18-bit gain index.
extern float MP_DetailGainTable[MP_DETAIL_GAIN_TABLE_SIZE];
// Entry k: k - 65,536 clamped to [-32,767, 32,767]; a sum of two signed
// 16-bit values plus 65,536 looks up its saturated value.
extern int16_t MP_ClampS16LUT[MP_CLAMP_S16_LUT_SIZE];
// Unit direction of the colour (i, j, k) / 32 as 0xRRGGBB, entry (i x 32 + j) x 32 + k.
extern int32_t MP_colorDirectionTable[MP_COLOR_DIRECTION_TABLE_SIZE];
// Hue, saturation and value x 65,535 of the colour (r, g, b) / 127 at entry
// ((r x 128 + g) x 128 + b) x 3.
extern uint16_t MP_CM_HSVTable[MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS * 3];
// The fixed 250 x 250 fractal picture, 16-bit RGB, shown by the position picker.
extern uint16_t MP_fractalPicture[MP_FRACTAL_PICTURE_SIZE * MP_FRACTAL_PICTURE_SIZE * 3];

// Fills the 65,536-entry tables, then the inverse length, gain and clamp tables.
void MP_InitLookupTables();
void MP_InitColorDirectionTable();
void MP_CM_InitHSVTable();
// Fills MP_colorWheelTable from the colour wheel.
void MP_InitColorWheelTable();
// Renders MP_fractalPicture through the fractal operator (needs the thread count set).
void MP_InitFractalPicture();
