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

// Gain curve of p[1][0] = u: d = (u - 0.5) x 2, g = |d| x 10 + 1, gain g
// (1 / g for d < 0); every sample i becomes i x gain, clipped at 65535. The
// table lives on the stack; always 0.
int MP_ApplyGainCurve(int width, int height, const uint16_t* source, uint16_t* destination, int sourceBytes,
                      int destinationBytes, const MP_Params* params);

// The average luminance (0..1) the image would have after MP_ApplyGainCurve
// with the same parameter; the image is not changed.
float MP_CalcGainedLuminance(int width, int height, const uint16_t* image, const MP_Params* params);

// Bisection (at most ten trials) of the curve parameter on a quarter-size
// copy of the preview until its luminance is within 0.0001 of the target;
// the best curve is then applied to the full-size image and the preview.
// 0, or -1 with both images unchanged when the copy cannot be had.
int MP_OptimizeLatitudeGamma(int width, int height, int previewWidth, int previewHeight, float luminance,
                             float target, uint16_t* image, uint16_t* preview);

// The gain found coarse to fine (steps of 0.1 down to 0.0001) on a
// quarter-size copy of the preview, then applied to both images. Nothing
// happens when the target is within 0.001. 0, or -1 with both images
// unchanged when the copy cannot be had.
int MP_OptimizeLatitudeGain(int width, int height, int previewWidth, int previewHeight, float luminance, float target,
                            uint16_t* image, uint16_t* preview);
