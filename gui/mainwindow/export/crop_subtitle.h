#pragma once

// The export crop and the burnt-in caption of the crop window's record,
// applied by the result writer before it writes.

#include <cstdint>
#include <memory>

struct SCropData;

// The crop rectangle in pixels of a width x height image: x1, y1 inclusive,
// x2, y2 exclusive, held to the record's aspect around its centre. Any out
// pointer may be null. Returns the crop height; width and height may come out
// 0 or less (a left edge right of the right edge).
int GetCropRect(const SCropData& crop, int width, int height, int* x1, int* x2, int* y1, int* y2, int* cropWidth,
                int* cropHeight);

// The cropped copy with the caption blended in (white text, a soft shadow and,
// on request, a dark box), and its size. Null when the whole image is to be
// written as it is: an empty crop, or no memory for the work buffers (then an
// information message on progress category 4). The input is never changed.
std::unique_ptr<uint16_t[]> ApplyCropAndSubtitle(const uint16_t* image, int width, int height,
                                                 const SCropData& crop, int* outWidth, int* outHeight);
