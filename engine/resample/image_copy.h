#pragma once

#include <cstdint>

// Copies a width x height 16-bit RGB image in row bands over the task runner;
// small images use fewer, larger bands. Returns when every band is done.
// Null buffers or a size below 1 copy nothing.
void MP_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height);
