#pragma once

// The error-diffusion pass of artefact removal and dithering: one sequential
// walk in Floyd-Steinberg order (rows top to bottom, columns left to right).
// Each pixel of the working image is quantised to the largest multiple of
// 1 / levels not above it; its error, truncated to errorScale steps, goes to
// the right, below-left, below and below-right neighbours with the factors
// 7, 3, 5 and 1, each share (weight x factor x error) >> 11 added to the
// working image and capped at 65535. The quantised colour is the effect
// colour of the masked sequence against the unprocessed pixel; a pixel whose
// geometry weight is 0 is written back unchanged and passes no error on.
// Progress after every 1,024th row, in 0.7..1 of the operator's share.

#include "engine/filters/masked_worker.h"

#include <cstdint>

struct MP_DiffusionPass {
    int width = 0;
    int height = 0;
    // The image before the operator: the colours the masked sequence blends
    // against, and the share weights when flatness is null. Never written
    // before the pass has read it, so it may be the destination itself.
    const uint16_t* unprocessed = nullptr;
    uint16_t* working = nullptr;  // quantised; receives the shares
    uint16_t* destination = nullptr;
    // One share weight per pixel for all three channels (0..65535); null:
    // each channel's weight is the receiver's own unprocessed value.
    const uint16_t* flatness = nullptr;
    float levels = 65535.0f;
    int errorScale = 128;
    const MP_MaskedTail* tail = nullptr;
};

void MP_RunErrorDiffusion(const MP_DiffusionPass& pass);
