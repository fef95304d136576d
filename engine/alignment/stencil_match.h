#pragma once

// The best source point of a stencil: the circle whose surroundings best
// continue the picture around the stencil's destination. The destination
// side is sampled on a polar grid (the rings and spoke density of the
// search settings) and compared with every candidate centre by a hue term
// (the colour direction table) and the plain channel differences; the
// candidate columns are shared out over min(64, T) tasks, every task seeing
// the whole height, and a candidate is abandoned once its partial error
// reaches the task's best. No candidate whose circle would overlap the
// destination circle of any stencil (its own included) qualifies.
//
// scale below 1 searches a reduced copy of the image. Arrays are relative
// destination points and radii (see stencil_copy.h); the image is
// interleaved 16-bit RGB. Results: 0 with the relative source point in the
// outputs; -1 (MP_OUTOFMEMORY) a working buffer cannot be had; -2
// (MP_ZEROPOINTER) an array, the image or an output is null (outputs
// untouched); -3 the stencil's destination lies outside [0, 1], the index is
// not one of the stencils, or no source point qualifies. On -1 and -3 both
// outputs are -1. With the debug output on, every call that has its radius
// array prints one trace line.

#include "engine/task_runner.h"

int MP_StencilFindBestMatch(float scale, int count, int index, const float* destinationX, const float* destinationY,
                            const float* radius, int width, int height, const unsigned short* image, float* sourceX,
                            float* sourceY);

// Sets the bytes of a filled disc (relative centre, radius relative to the
// smaller side) in a width x height mask to 1. 0, or -2 when the mask is null.
int MP_DrawStencilDisc(float x, float y, float radius, int width, int height, unsigned char* mask);

// One task of the search: the columns taskIndex, taskIndex + taskCount, ...
void MP_StencilMatchWorker(TaskFuncParams task);
