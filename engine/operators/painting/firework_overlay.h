#pragma once

// MP_calcPixelStructureFirework adds a firework picture (slots 720..737, 8-
// or 16-bit RGB, chosen by p[0][0]; a negative choice or one past the family
// is an empty slot) to the picture as light: turned, stamped at a chosen
// place and size with a fixed-seed per-texel jitter, and added three times,
// sharp and then with two growing blurs, so that the bursts glow.
//
// Rows read (strengths clamped to [0, 1]): p[1][0] size (stamp width
// (0.39 p + 0.01) x the longer side), p[2][0] turn (none at 0.5), p[3][0]
// intensity 1.9 p, p[4][0] hue turn p - 0.5, p[5][0] saturation offset
// 2p - 1, p[6][0] jitter (reseeding steps and amplitude), p[7][0..1] the
// stamp centre as fractions of the picture (any value, so the stamp may lie
// outside), row 8 layer method and opacity (the method in the first pass
// only), row 9 geometry sets.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty or a working buffer cannot be had; a
// cancelled run leaves the destination as it came.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Stamps the jittered texture into the rows of the band.
void MP_FireworkStampWorker(TaskFuncParams task);
// The masked and plain compositors that add the stamp as light.
void MP_FireworkBlendWorker(TaskFuncParams task);
void MP_FireworkWorker(TaskFuncParams task);
