#pragma once

// Local kernel sharpen: a kernel per 2 x 2 block and colour channel, whose
// taps weight each neighbour offset by how similar the patch around the
// block is to the patch around that neighbour; each pixel is then raised by
// its relative excess over the kernel-weighted neighbourhood. Reads only a
// copy of the source, so in place and two buffers give the same result.
// Result 0, or -1 when a buffer is null or the scratch or the geometry state
// cannot be had (nothing written).

#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;
struct MP_PsfJob;
struct MP_PsfScratch;

// Largest kernel radius: the per-task kernel store holds offsets -10 .. 10.
#define MP_LOCAL_KERNEL_MAX_RADIUS 10

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The rectangle [colBegin, colEnd) x [rowBegin, rowEnd) of the destination;
// both begins are even, so no block is split between tasks. Taps a block did
// not compute weigh 0, and a block whose upper left pixel the geometry sets
// leave out has no kernel: its pixels are not written.
void MP_PSFLocalWorker(TaskFuncParams task);

// Kernel radius R = (int)min(127, 9 v s + 1.05) of the radius slider v,
// limited to 1 .. MP_LOCAL_KERNEL_MAX_RADIUS.
int MP_LocalKernelRadius(const MP_Params* params);

// The final blend of a local kernel driver, run once the passes are done.
using MP_LocalKernelBlend = void (*)(MP_PsfJob& job, const MP_PsfScratch& scratch, MP_Params* params);

// Everything up to the final blend, shared with the super-resolution pass:
// settings, scratch, copies, noise weight table, detail plane, geometry of
// row 5 and the stripes of MP_PSFLocalWorker; then `blend` and the finish.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with nothing written; when the
// settings are not numbers the input is kept as it is and `blend` not run.
int MP_RunLocalKernelSharpen(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                             MP_LocalKernelBlend blend);
