#pragma once

// Luminance statistics of an engine image (interleaved 16-bit RGB, rows
// without padding) with the engine's luminance weights. Width and height
// arrive as floats and are truncated. A null or empty image gives 0 from the
// three averages.

#include <cstdint>

// Fast estimate over every fourth row and column, in [0, 1]. The sum is
// divided by (height >> 2) x (width >> 2), not by the sample count; an image
// with fewer than 4 rows or columns gives 0.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* data);
// The same value, its row sums taken in bands on the engine threads (for
// drivers already on the engine's launch thread).
float MP_MT_UI_GetAverageLuminance(float width, float height, const uint16_t* data);

// Exact mean of the weighted luminance, in [0, 1].
float MP_CalcAverageLuminance(float width, float height, const uint16_t* data);
float MP_MT_CalcAverageLuminance(float width, float height, const uint16_t* data);

// Smallest and largest weighted luminance in [0, 1] (14-bit fixed-point
// weights). Either output may be null. Without pixels the minimum is
// 2,147,483,647 / 1,073,725,440 and the maximum 0.
void MP_GetMinMaxLuminance(float width, float height, const uint16_t* data, float* minimum, float* maximum);
void MP_MT_GetMinMaxLuminance(float width, float height, const uint16_t* data, float* minimum, float* maximum);
