#pragma once

// Fabric, crack and linen: a tiling texture pressed into the picture. Each
// pixel is fetched from a position shifted by the texture's green value and
// shaded by the same value (the relief step of relief_frame.h).
//
// Rows read: p[0][0] texture choice among seven (fabric slots 4..10, crack
// 11..17, linen 46..52), p[1][0] tiling (1 to 6 tiles over the shorter
// side), p[2][0] shading strength, p[3][0] relief depth (up to 20 pixels x
// previewscalingfactor), row 4 layer method and opacity, row 5 geometry
// sets; the three sliders clamped to [0, 1]. Source and destination may be
// one buffer. Returns 0, or -1 with nothing written when the slot is empty
// or the scratch image cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The direct and the blended relief step over the band's rows.
void MP_TextureReliefWorker(TaskFuncParams task);
void MP_TextureReliefBlendWorker(TaskFuncParams task);
