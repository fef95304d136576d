#pragma once

#include <cstdint>

// Adds every channel value of a 16-bit RGB image to the same element of a
// width x height x 3 sum image (32-bit integer addition), rows in bands.
// Returns 0; null buffers or sizes below 1 add nothing.
int MP_MT_AccumulateRGB48(int width, int height, int32_t* sum, const uint16_t* image);
