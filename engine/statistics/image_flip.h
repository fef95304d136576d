#pragma once

// Mirroring and flipping the working image (interleaved 16-bit RGB, rows
// without padding) in place, split over the engine threads.
//
// A flip runs completely or not at all: when the cancel flag is already set
// the image is left untouched and the call returns false; once started, every
// band is flipped (a band the runner refused to start runs on the calling
// thread), and the call returns true.

#include <cstdint>

bool MP_MT_FlipHorizontal(uint16_t* data, int width, int height);
bool MP_MT_FlipVertical(uint16_t* data, int width, int height);
