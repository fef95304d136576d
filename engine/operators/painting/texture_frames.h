#pragma once

// Three textures laid over the whole picture by one driver skeleton:
//
//   MP_calcPixelStructureFilmframe   a film-frame texture (slots 300..329)
//       stretched over the picture and multiplied into it by p[1][0];
//       layer row 2, geometry row 3.
//   MP_calcPixelStructureProjection  the picture cast onto a wall texture
//       (slots 340..345): red is the wall's light, green enlarges the
//       projected picture locally and darkens it. p[1][0] share of the
//       picture (0.8 p + 0.1), p[2][0] enlargement, p[3][0] above 0.5 turns
//       the projection by a half turn; layer row 4, geometry row 5.
//   MP_calcPixelStructureVignette    a vignette texture (slots 240..260, its
//       green read) through a window whose coordinates are bent by a power
//       curve. p[1][0] strength (4 p - 2: above 0 darkens, below lightens),
//       p[2][0] curve exponent p + 1, p[3][0..1] window position; layer row
//       4, geometry row 5.
//
// Textures are 8- or 16-bit RGB, chosen by p[0][0]; a negative choice or one
// past the family is an empty slot. Strengths and positions are clamped to
// [0, 1]. Source and destination may be one buffer. Returns 0, or -1 with
// nothing written when the slot is empty or a working buffer cannot be had;
// a cancelled run leaves the destination as it came.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The masked and plain compositors of the three.
void MP_FilmframeBlendWorker(TaskFuncParams task);
void MP_FilmframeWorker(TaskFuncParams task);
void MP_ProjectionBlendWorker(TaskFuncParams task);
void MP_ProjectionWorker(TaskFuncParams task);
void MP_VignetteTextureBlendWorker(TaskFuncParams task);
void MP_VignetteTextureWorker(TaskFuncParams task);
