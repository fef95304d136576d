#pragma once

// The colour wheel: a position in the unit square (x to the right, y
// downwards) maps to a colour with the hue by angle (red at the top, hues
// clockwise), saturation equal to the radius and value falling from 1 at the
// centre to 0 at the rim; outside the disc the colour is black.

#include <cstdint>

#define MP_COLOR_WHEEL_SIZE 80

// 80 x 80 pixels of 16-bit RGB: pixel (c, r) is MP_ColorWheelToRGB(c / 80, r / 80)
// x 65535, truncated. Filled once by engine initialisation.
extern uint16_t MP_colorWheelTable[MP_COLOR_WHEEL_SIZE * MP_COLOR_WHEEL_SIZE * 3];

// Writes the wheel colour at (x, y), each channel in [0, 1].
void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue);

// Writes the wheel position (multiples of 1/256) whose colour is nearest to
// (red, green, blue): a coarse search every 4/256, then the 9 x 9 positions
// around the best one.
void MP_RGBToColorWheel(float red, float green, float blue, float* x, float* y);
