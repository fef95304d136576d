#pragma once

// Shared set-up of the effect operator tests: images, parameter blocks and
// a run through the CPU dispatcher by name.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"

#include <cstdint>
#include <memory>
#include <vector>

using Image = std::vector<uint16_t>;

// Every pixel different: red follows x, green y, blue both.
inline Image codedImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(x * 257 + 3);
            p[1] = (uint16_t)(y * 263 + 5);
            p[2] = (uint16_t)((x * 7919 + y * 104729) & 0xFFFF);
        }
    return image;
}

inline Image flatImage(int width, int height, uint16_t value)
{
    return Image((size_t)width * height * 3, value);
}

inline std::unique_ptr<MP_Params> blankParams()
{
    auto params = std::make_unique<MP_Params>();
    *params = MP_Params{};
    params->previewscalingfactor = 1.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    return params;
}

// Runs the operator by name; the destination is the source buffer when
// inPlace, else a separate buffer filled with 0x5A5A. The block is copied, so
// a run never changes the caller's.
inline Image runOperator(const char* name, int width, int height, const Image& source, const MP_Params& block,
                         bool inPlace = false, int* result = nullptr, Image* sourceAfter = nullptr)
{
    auto params = std::make_unique<MP_Params>(block);
    Image src = source;
    Image dst(source.size(), 0x5A5A);
    const int r = MP_calcCPUKernel(name, width, height, src.data(), inPlace ? src.data() : dst.data(), 6, 6,
                                   params.get(), -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    if (sourceAfter)
        *sourceAfter = src;
    return inPlace ? src : dst;
}

inline const uint16_t* pixelAt(const Image& image, int width, int x, int y)
{
    return &image[((size_t)y * width + x) * 3];
}
