#pragma once

// Dust and scratches: up to 256 small pictures cut from one dust texture are
// stamped at repeatable random places and darken (or, with a strength below
// the middle, lighten) the pixels under them.
//
// Texture: slots 61..67 (p[0][0]), 16-bit RGB of at least 512 x 512, a 4 x 4
// grid of 128 x 128 tiles; a pixel whose green is 65,000 or more is empty.
// Rows read: p[1][0] particle count trunc(p x 127 + 1) held in [0, 256],
// p[2][0] particle size (side max(width, height) x p / 640 x 128 / 128),
// p[3][0] strength 2p - 1, p[4][0] variation (trunc(p x 1000) reseeds of
// the generator), p[5][0..1] shift of the particle field as fractions of the
// picture, wrapping once; all clamped to [0, 1]. Row 6 layer method and
// opacity, row 7 geometry sets.
//
// The same parameters give the same bytes. Source and destination may be
// one buffer. Returns 0, or -1 with nothing written when the slot is empty,
// the texture smaller than 512 x 512 or a working buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Draws every particle's rows that fall into the band into job.destination.
void MP_DustParticleWorker(TaskFuncParams task);
