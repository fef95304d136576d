#pragma once

// Shows an operator's mask in the image: per pixel, unless its geometry
// opacity g is 0, grey = ((int)(t x 16383) x m) >> 14 with m the mask value
// and t = MP_CurveLUT at the pixel's luminance-plane value; each channel c
// becomes (S grey + c (16384 - S)) >> 14 and the pixel moves from its old
// colour to that one by g, stored through the float convention. A pixel with
// g = 0 goes through the float round trip unchanged.

#include "engine/operators/frame/operator_job.h"

struct MP_MaskOverlayJob : MP_OperatorJob {
    const uint16_t* mask = nullptr;  // with luminancePlane, width x height values
    int strength = 0;                // S, 0..16384
    int geometryRow = -1;            // prepared geometry row, or -1 for none
};

// Rows [rowBegin, rowEnd) of job.destination, in place.
void MP_MaskOverlayWorker(TaskFuncParams task);
