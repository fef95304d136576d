#pragma once

// Detail prefilter: per-pixel luminance weights that some operators use in
// place of the fixed weights lumr, lumg, lumb: proportional to the channels,
// to their squares or to their cubes. The program's prefilter flags stay 0
// (their only writers store 0 and restore it), so no operator runs this;
// the other bits (the "other curve" 0x800, the smoothing stages 0xF000 and
// 0xF0000) are never set and are ignored.

#include <cstdint>

// Prefilter flag bits that choose the weighting curve.
#define MP_PREFILTER_LINEAR 0x100
#define MP_PREFILTER_SQUARED 0x200
#define MP_PREFILTER_CUBED 0x400

// Writes into `copy` (width x height x 3 values) three weights per pixel of
// `source`, proportional to the chosen curve of its channels and summing to
// at most 32,767 (0, 0, 0 for a black pixel). The curve comes from
// MP_UI_GetPreFilterFlags; with none of the weighting bits set nothing is
// written and the result is false, and the caller keeps its fixed weights.
// The radius and the two bytes-per-pixel values belong to the smoothing
// stages and are not read. Runs on the task runner with a job of its own.
bool MP_MT_CalcDetailPrefilter(float radius, const uint16_t* source, uint16_t* copy, int width, int height,
                               int sourceBytesPerPixel, int destinationBytesPerPixel);
