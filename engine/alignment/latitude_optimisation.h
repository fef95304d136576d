#pragma once

// Exposure latitude: the power curve that brightens or darkens an exposure
// and the search that finds the curve under which the exposure's average
// luminance meets a target. Images are 16-bit RGB, three samples a pixel.

#include <cstdint>

struct MP_Params;

// Power curve of p[0][0] = a and p[1][0] = b: every sample i becomes
// (int)((i / 65535)^e x 65535), e = (1.5 - b)^1.3 / (1.5 - a)^1.3. In place
// when source and destination are one buffer; 0, or -1 with nothing written
// when the curve table cannot be had. The byte counts are not read.
int MP_ApplyGammaCurve(int width, int height, const uint16_t* source, uint16_t* destination, int sourceBytes,
                       int destinationBytes, const MP_Params* params);

// Bisection (at most ten trials) of the curve parameter on a quarter-size
// copy of the preview until its luminance is within 0.0001 of the target;
// the best curve is then applied to the full-size image and the preview.
// 0, or -1 with both images unchanged when the copy cannot be had.
int MP_OptimizeLatitudeGamma(int width, int height, int previewWidth, int previewHeight, float luminance,
                             float target, uint16_t* image, uint16_t* preview);
