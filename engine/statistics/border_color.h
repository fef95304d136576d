#pragma once

// Average colour of a band along the four borders of a display image (32-bit
// pixels, bytes blue, green, red, alpha; rows without padding), sampled every
// fourth pixel. The band is min(side / 25, 10) deep; corners count twice.
// An image too small to have a band gives the views' fixed background
// 0x2E2E2E. Null outputs are skipped.

#include <cstdint>

void MP_GetBorderAverageColor(int width, int height, const uint32_t* image, uint8_t* red, uint8_t* green,
                              uint8_t* blue);
