#pragma once

// Shrinks width x height in steps of 1/10,000 of the scale until it holds at
// most `megapixels` million pixels. Width and height outputs are always
// written (truncated); the scale output may be null. Also sets the engine's
// preview scaling factor to the scale, clamped to [0, 1].
void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale);
