#pragma once

// A texture laid over the whole picture through a movable window into it
// (half as wide and high as the texture), weighted by a tone curve of the
// picture's luminance:
//
//   MP_calcPixelStructureLight   a coloured light texture (slots 110..139)
//       added as light, recoloured by hue and saturation; the result's
//       luminance range is then stretched by the automatic black and white
//       point, blended by the same layer method, opacity and geometry sets.
//       The caller's block is left holding that stage's set-up: rows 0 to 10
//       cleared but p[0][0] (layer method), p[0][1] (opacity in percent) and
//       row 1 (the geometry sets of row 7 as given), lummin and lummax from
//       the composed picture.
//   MP_calcPixelStructureDouble  a second picture mixed in as in a double
//       exposure: a double-exposure texture (slots 281..291) or, for the
//       first choice, the picture itself reduced to the size of slot 280,
//       which then holds that reduced picture.
//
// Textures are 8- or 16-bit RGB, chosen by p[0][0]; a negative choice or one
// past the family is an empty slot. Rows read (strengths clamped to [0, 1]):
// p[1][0] intensity (double: mix 0.75 p), p[2][0] hue turn p - 0.5 (light)
// or contrast 2p (double), p[3][0] saturation offset 2p - 1, p[4][0..1] the
// window position (1, 1 the upper-left quarter), row 5 the tone curve, row 6
// layer method and opacity, row 7 geometry sets.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty or a working buffer cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The masked and plain compositors of the two.
void MP_StructureLightBlendWorker(TaskFuncParams task);
void MP_StructureLightWorker(TaskFuncParams task);
void MP_DoubleExposureBlendWorker(TaskFuncParams task);
void MP_DoubleExposureWorker(TaskFuncParams task);
