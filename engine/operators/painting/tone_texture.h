#pragma once

// MP_calcPixelStructureTone tints the picture with the colours of a small
// tone texture (slots 140..171, 8- or 16-bit RGB, chosen by p[0][0]; a
// negative choice or one past the family is an empty slot) stretched over
// the whole picture: the picture keeps its luminance and takes hue and
// saturation from the texture, its shadows and highlights are pulled toward
// middle grey, and a tone curve of its luminance decides where it applies.
//
// Rows read (strengths clamped to [0, 1]): p[1][0] share of the toned
// colour, p[2][0] texture rotation (none at 0.5), p[3][0] hue turn p - 0.5,
// p[4][0] saturation offset 2p - 1, p[5][0] shadow pull, p[6][0] highlight
// pull, row 7 the tone curve, row 8 layer method and opacity, row 9
// geometry sets.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty, a working buffer cannot be had or the
// texture cannot be turned; a cancelled run leaves the destination as it came.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The fraction of the texture seen across the picture for rotation p[2][0]:
// 0.95 upright and at every quarter turn, 0.525 at an eighth turn, so that
// the turned texture's empty corners stay outside.
float MP_ToneWindowScale(float rotation);

// The masked and plain compositors.
void MP_StructureToneBlendWorker(TaskFuncParams task);
void MP_StructureToneWorker(TaskFuncParams task);
