#pragma once

// The closing step of the masked denoise, sharpen and local-contrast
// operators: every channel of each destination pixel is pulled towards a grey
// level, the tone curve (second shared float table, entry v = curve at
// v / 65535) at the guide luminance times the mask factor, by the weight W in
// 1/16384 units, limited by the operator's geometry sets.
//
// Callers fill an MP_MaskCurveBlendJob, submit MP_MaskCurveBlendWorker over
// row bands only when W > 2 (skipping empty bands, with the MP_Params pointer
// in TaskFuncParams::params) and wait for task group 0. The geometry row must
// have been prepared for the image when geometry_needed is not 0.

#include "engine/task_runner.h"

#include <cstdint>

struct MP_MaskCurveBlendJob {
    int width;
    int height;
    uint16_t* destination;   // 16-bit RGB, rewritten in place
    const uint16_t* guide;   // luminance plane of the source
    const uint16_t* factor;  // the finished mask plane
    int weight;              // W = (int)(row 6 element 0 x 16384)
    int geometryRow;
};

void MP_MaskCurveBlendWorker(TaskFuncParams params);

// Frees the buffers of the colour-map cache that exist and resets its
// recorded size; safe to call any number of times.
void MP_free_TMcalcColmap();
