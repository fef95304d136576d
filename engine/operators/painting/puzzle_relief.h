#pragma once

// Puzzle: the picture cut into jigsaw pieces whose edges catch the light.
// The texture's red and blue are the slopes of the piece edges; the cosine
// between that normal and the light picks a brightness factor from a power
// table, 1.2 q^(4 x contrast), that scales the picture without moving it.
//
// Rows read: p[0][0] texture choice (slots 33..39, stretched to the
// picture's shape), p[1][0] repeats (1 to 4 in each direction), p[2][0]
// contrast, p[3][0] and p[3][1] light position around 0.5, row 4 layer
// method and opacity, row 5 geometry sets; repeats and contrast clamped to
// [0, 1]. The table lives in the first shared float table and is rebuilt at
// every run. Source and destination may be one buffer. Returns 0, or -1 with
// nothing written when the slot is empty or the scratch image cannot be had.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_PuzzleWorker(TaskFuncParams task);
void MP_PuzzleBlendWorker(TaskFuncParams task);
// Entries [rowBegin, rowEnd) of the light table.
void MP_MT_CalcPuzzleLUT(TaskFuncParams task);
