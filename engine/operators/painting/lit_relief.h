#pragma once

// Metal and wave: the texture read as a normal map (red and blue the
// slopes, from -8 to 8) lights the picture from an adjustable direction;
// the picture is fetched along the slopes and pulled towards white or black
// by a brightness pattern, which metal takes from the texture's green and
// wave from the fetched picture itself.
//
// Metal rows: p[0][0] texture choice (slots 25..31), p[1][0] tiling (1 to
// 2.5 tiles over the shorter side), p[2][0] strength, p[3][0] depth (up to
// 16 pixels x previewscalingfactor), p[4][0] and p[4][1] light position
// around 0.5, row 5 layer method and opacity, row 6 geometry sets.
//
// Wave rows: p[0][0] texture choice (slots 400..403, stretched once over the
// picture), p[1][0] strength, p[2][0] depth (up to 256 pixels x
// previewscalingfactor), p[3][0] and p[3][1] light position, row 4 layer
// method and opacity, row 5 geometry sets. Over the frames of a video the
// strength and depth breathe with the frame time; the strength never falls
// below 0, so a weak wave never turns a frame black.
//
// Strengths, tiling and depth are clamped to [0, 1]. Source and destination
// may be one buffer. Both return 0, or -1 with nothing written when the slot
// is empty or the scratch image cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_MetalReliefWorker(TaskFuncParams task);
void MP_MetalReliefBlendWorker(TaskFuncParams task);
void MP_WaveReliefWorker(TaskFuncParams task);
void MP_WaveReliefBlendWorker(TaskFuncParams task);
