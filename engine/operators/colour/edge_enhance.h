#pragma once

// Edge-enhancing operators: each pixel's luminance is compared with an
// edge-preserving (bilateral) weighted neighbourhood of the luminance plane,
// and the pixel's colour is scaled by the result.
//   MP_calcPixelEnhance         detail from the signed root of the differences,
//                               faded by the gradation curve of row 3;
//   MP_calcPixelColorEnhance    a signed power of the differences, only for
//                               colours close to the reference colour;
//   MP_calcPixelArtworkEnhance  a signed power of the differences to the
//                               neighbourhood's bilateral mean luminance.
// Neighbours are read from the plane only, so source and destination may be
// one buffer. -1 when the scratch cannot hold the plane (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table tasks over the indices [rowBegin, rowEnd) of 0 .. 65,535.
void MP_MT_CalcEnhanceLUTs(TaskFuncParams task);
void MP_MT_CalcColorEnhanceLUTs(TaskFuncParams task);
void MP_MT_CalcArtworkEnhanceLUTs(TaskFuncParams task);

// Row tasks, plain and with the blend row and geometry.
void MP_EnhanceRowWorker(TaskFuncParams task);
void MP_EnhanceMaskedRowWorker(TaskFuncParams task);
void MP_ColorEnhanceRowWorker(TaskFuncParams task);
void MP_ColorEnhanceMaskedRowWorker(TaskFuncParams task);
void MP_ArtworkEnhanceRowWorker(TaskFuncParams task);
void MP_ArtworkEnhanceMaskedRowWorker(TaskFuncParams task);
