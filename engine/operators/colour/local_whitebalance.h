#pragma once

// Local white balance: the bilateral mean colour of each pixel's
// neighbourhood is taken as the local illuminant, and every channel is pushed
// away from the illuminant's dominant channels. Neighbour colours are read
// from the source, so the result is built in the scratch and copied at the
// end (source and destination may be one buffer). -1 when the scratch or the
// luminance plane cannot be had (nothing written).

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Square table (MP_SharedFloatTable1) and the signed difference weights over
// the indices [rowBegin, rowEnd) of 0 .. 65,535.
void MP_MT_CalcLocalWhitebalanceLUTs(TaskFuncParams task);

void MP_LocalWhitebalanceRowWorker(TaskFuncParams task);
void MP_LocalWhitebalanceMaskedRowWorker(TaskFuncParams task);
