#pragma once

// Whole-image measures of the 16-bit engine image (R, G, B a pixel, top row
// first), summed in single precision per task and combined in task order.
// Each prints its time and result while the debug output is on (not during a
// realtime preview). Images too small for a measure give 0.

#include <cstdint>

// Ten times the estimated noise standard deviation (0..1 scale) from the
// Laplacian-difference estimate on R + G + B, sampling every `step`-th row and
// column (values below 1 count as 1). 0 when the sampled area has no inner
// positions.
float MP_EstimateDeNoise(int width, int height, const uint16_t* image, int step);

// Mean brightness in 0..1 over every second pixel of every second row.
float MP_EstimateGamma(int width, int height, const uint16_t* image);

// Mean change of the image under every shift of an N x N window, sampled every
// `step`-th row and column inside a border of N / 2. 0 when no position lies
// inside the border or N is below 1.
float MP_EstimateSharpen(int width, int height, int step, const uint16_t* image, int windowSize);
