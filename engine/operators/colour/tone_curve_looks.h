#pragma once

// Tone curves computed from sliders and applied by the curve operators
// (MP_calcPixelColorGradation: rows 0..2 one curve per channel, blend row 3;
// MP_calcPixelGradationLagrange: one luminance curve in row 0, blend row 1).
//
//   MP_calcPixelBWcorrection   highlight and shadow toning. Rows 0..3: the
//       highlight brightness and tints towards red, green and blue; rows 4..7
//       the same for the shadows; 0.5 neutral, a step runs only when its
//       value q = +-(2 p - 1) x 1.1 exceeds 0.001 in size. The bends follow
//       the source's median luminance. Blend row 8, geometry row 9.
//   MP_calcPixelToneCalibrate  per-channel and luminance curves bent about a
//       reference colour (row 6, clamped to 0.01..0.99): rows 0..3 the red,
//       green, blue and luminance strengths (2 p - 1), row 4 the strength of
//       the outer points; with p[5][0] >= 0.5 the four curves are drawn as a
//       diagram over the whole picture (pictures of at least 3 x 3 pixels).
//       Blend row 7, geometry row 8.
//
// Source and destination may be one buffer; the caller's block is not
// changed. Result 0, or -1 when the work image, the diagram tables or the
// geometry state cannot be had (destination untouched).

#include <cstdint>

struct MP_Params;

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelToneCalibrate(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The median offset of the toning: (u / 16384 - 0.5) x 2 for the first of
// 16,384 luminance bins (every third pixel of every third row) at which the
// running count reaches half the samples.
float MP_ToningMedianOffset(int width, int height, const uint16_t* source, const MP_Params* params);

// The toning curve of amount L at median offset v: x and y of six points.
void MP_ToningHighlightCurve(float v, float L, float x[6], float y[6]);
void MP_ToningShadowCurve(float v, float L, float x[6], float y[6]);

// The calibration curve about the reference value t at strength c, with the
// outer-point strength s.
void MP_CalibrationCurve(float t, float c, float s, float x[6], float y[6]);

// Draws the four curves (tables of 65,536 floats: red, green, blue,
// luminance) into the picture; nothing below 3 x 3 pixels.
void MP_DrawCalibrationDiagram(int width, int height, uint16_t* image, const float* const tables[4]);
