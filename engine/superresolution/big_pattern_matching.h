#pragma once

// Big pattern matching: every window of 2n x 2n pixels on a grid over the
// enlarged image (SRimage) finds, channel by channel, the most similar
// window of a pattern image (the base image, selected materials, training
// images). The windows found are summed with weights, and every pixel keeps
// the hue and saturation of the enlarged image and takes the brightness of
// the weighted average. Flat windows are never searched; a candidate is
// rejected by its window minimum, maximum and deviation before any cost.
//
// Weight sums are 32-bit (value sums 64-bit): the guard that stops adding
// near 65,535 lets a last contribution pass it, and that sum must not wrap.
// A channel that received nothing keeps its base value. Out of memory, the
// stage or the pass does nothing; under the cancel request the remaining
// grid rows are skipped and the stage finishes with what it has.

#include <cstdint>

// Rewrites SRimage in place from the patterns the SR settings select.
void MP_SR_ApplyBigPatternMatching();

// Candidates met and candidates whose cost was computed, summed over the
// passes since the last reset: how many the three comparisons rejected.
struct MP_SR_BigPatternCounts {
    int64_t candidates;
    int64_t costed;
};
MP_SR_BigPatternCounts MP_SR_getBigPatternCounts();
void MP_SR_resetBigPatternCounts();

// One pass: block size n on one pattern image (16-bit RGB, C x D), adding
// into the SRimage-sized accumulator planes (one element a pixel and channel).
void MP_SR_CalcBigPatternMatching(int n, const uint16_t* pattern, int patternWidth, int patternHeight,
                                  uint64_t* valueSums, uint32_t* weightSums);
