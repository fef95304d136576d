#pragma once

// The stencil window's edge view: a grey picture of edge strength laid over
// the image. A luminance plane ((R + 2G + B) / 8) is softened by two passes
// of the signed box blur (radius 3), the strength of its 3 x 3 differences
// goes through a curve of exponent 2 (0.8 - 0.5 x strength) and is mixed
// into every channel by b = (0.04 x strength + 0.96) x 256 / 256, then the
// result is stretched to the full luminance range by the automatic black
// and white point. Strength 0..1.
//
// Source and destination may be one buffer (interleaved 16-bit RGB). Does
// nothing when an image is null or its plane cannot be had; with the
// cancel flag set the destination keeps what it held.

#include "engine/task_runner.h"

void MP_StencilEdgeView(float strength, int width, int height, const unsigned short* source,
                        unsigned short* destination);

// The view's three steps, each one task of a band of rows or table entries.
void MP_StencilEdgePlaneWorker(TaskFuncParams task);
void MP_StencilEdgeCurveWorker(TaskFuncParams task);
void MP_StencilEdgeWorker(TaskFuncParams task);
