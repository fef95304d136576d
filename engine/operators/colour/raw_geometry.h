#pragma once

// Geometry correction of a developed camera image in one resampling pass:
// lens distortion, vertical and horizontal perspective, rotation and
// magnification, two keystones, two stretches, aspect and shift. Every
// destination pixel samples the source bilinearly where it maps; points
// outside the source are black. The optional fit searches the smallest
// magnification at which no border pixel maps outside the source. The result
// is built in the scratch (source and destination may be one buffer); -1 when
// the scratch cannot hold it (nothing written). CPU only.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelRAWGeometry(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Maps and samples the rows of the task into the output image.
void MP_RAWGeometryRowWorker(TaskFuncParams task);
// Counts the border pixels of the task's rows that map outside the source,
// into the counter of its band; stops at the first.
void MP_RAWGeometryFitWorker(TaskFuncParams task);

// The settings the mapping is built from, for one magnification.
struct MP_RAWGeometryMap {
    float W, H, cx, cy;
    bool lens;
    bool lensOutward;  // L above 0.5
    float mu, q, c, f;
    float av, ah;
    // The turn and the magnification as one matrix: sine and cosine of the
    // angle, each times the radius factor.
    float turnSin, turnCos;
    float m, n, e, o;
    float alpha, shiftX, shiftY;
};

void MP_SetRAWGeometryMap(MP_RAWGeometryMap* map, int width, int height, const MP_Params* params,
                          float magnification);
// The source position of destination pixel (x, y).
void MP_RAWGeometrySourcePosition(const MP_RAWGeometryMap& map, float x, float y, float* sx, float* sy);
