#pragma once

// Film grain of the super-resolution engine: a noise value per pixel from a
// hash of its position and the video frame number (0 for stills), so a frame
// gets the same grain at any band split or thread count, and a still image
// the same grain on every run. Space 0 scales the RGB channels (strongest in
// the mid tones), 1 moves the HSV value, 2 the HSL lightness; other spaces
// add nothing. Nothing happens for a null image or under the cancel request.

#include <cstdint>

void MP_SR_MT_AddGrain(uint16_t* image, float strength, int space, int width, int height);
