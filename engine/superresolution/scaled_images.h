#pragma once

// Half, quarter and eighth size copies of the images the patch lists learn
// from: an area-average downscale over row bands, followed by a light HD
// denoise when the learning denoise (SRpdn) is on, and the buffers that keep
// these copies for the work image, the base image, the material of the
// current pass (grow-only) and every training slot (fresh on every call).
//
// A buffer that cannot be had stays null and the downscale into it is
// skipped; the patch-list stages that need it skip as well.

#include <cstdint>

// Target (tw x th, rows of `targetRowLength` pixels) = area means of the
// source window (x0, y0)-(x1, y1) of a sw x sh source. For a halving each
// target pixel is the mean of source columns max(0, 2i - 1)..2i and rows
// max(0, 2d - 1)..2d. Nothing happens when the column table cannot be had.
void MP_SR_MT_AreaDownscale(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                            float sourceHeight, float x0, float y0, float x1, float y1, const uint16_t* source,
                            uint16_t* target);

// The set holds at least `bytes` at level 1 (a quarter and a sixteenth of it
// at levels 2 and 3); a larger request reallocates all three.
void MP_SR_EnsureImagePyramid(int64_t bytes);
void MP_SR_EnsureBasePyramid(int64_t bytes);
void MP_SR_EnsureMaterialPyramid(int64_t bytes);

// Level 1 of the set = the whole W x H source halved to W2 x H2 (W / 2 and
// H / 2), when the source, level 1 and SRimage exist.
void CreateScaledImage(int W, int H, int W2, int H2, const uint16_t* source);
void CreateScaledBaseImage(int W, int H, int W2, int H2, const uint16_t* source);
void CreateScaledMaterialImage(int W, int H, int W2, int H2, const uint16_t* source);
// Training slot t (0..9, others ignored): its three levels are freed and
// allocated anew, then level 1 is made as above.
void CreateScaledTrainImage(int t, int W, int H, int W2, int H2, const uint16_t* source);
