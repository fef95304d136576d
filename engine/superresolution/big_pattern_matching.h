#pragma once

// Big pattern matching: windows of 2n x 2n pixels of the enlarged image take
// the brightness of the most similar windows of the unenlarged base image.
//
// Least form: the stage is not built yet. It leaves SRimage as it is and
// says so in one line, so a run with SRbps set is never mistaken for a
// matched one. The full stage replaces this file.

// Rewrites SRimage in place from the base image and the SR settings.
void MP_SR_ApplyBigPatternMatching();
