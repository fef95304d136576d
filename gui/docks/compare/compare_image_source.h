#pragma once

// What the compare view reads of the main window: whether post-processing is
// on, and the 16-bit RGB pictures it sets side by side, each with its size
// (null and 0 x 0 when there is none). An unset reader counts as "no picture"
// and "post-processing off".

#include <cstdint>
#include <functional>

struct SCompareImageSource {
    using ImageReader = std::function<const uint16_t*(int* width, int* height)>;

    std::function<bool()> isPostProcessing;
    // The merged working image, the post-processing display picture and the
    // master exposure.
    ImageReader hdrImage;
    ImageReader postProcessingImage;
    ImageReader masterImage;
};
