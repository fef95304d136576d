#pragma once

// 3x3 filters of an unsigned 16-bit plane, in place, `iterations` times, with
// the engine scratch buffer as their only work buffer (the plane must not live
// in it). Neighbours beyond the border are the border pixels themselves.
// Results, checked in this order after the scratch buffer was requested:
// MP_ZEROPOINTER for a null plane, MP_NORESOLUTION for an empty size,
// MP_OUTOFMEMORY without scratch buffer, else 0. A run cancelled through the
// engine's cancel flag never copies the scratch buffer over the plane.

// Soft erosion: each neighbour darker than the centre pulls it down, with
// weight 16 for edge neighbours and 8 for diagonal ones; flat areas and local
// minima keep their value.
int MP_MT_ErodeGrey16Soft(int iterations, int width, int height, unsigned short* plane);
// Exact median of the 3x3 neighbourhood.
int MP_MT_MedianGrey16(int iterations, int width, int height, unsigned short* plane);
