#pragma once

// Colour normalisation of SRimage against a reference image: every pixel
// keeps its brightness (channel sum) and takes the colour ratios of the
// reference, sampled bilinearly (14-bit weights) at the matching position.
// A black reference pixel gives a black pixel.
//
// Nothing happens without a reference or SRimage, or under the cancel
// request; the progress is set to offset + span either way.

#include <cstdint>

void MP_SR_MT_ColorNormalization(const uint16_t* reference, int referenceWidth, int referenceHeight,
                                 int progressCategory, float progressOffset, float progressSpan);
