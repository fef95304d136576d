#pragma once

// Blocks and pictures of the composite look tests.

#include "../effect_test_support.h"

#include "engine/compute/kernel_shape.h"
#include "engine/operators/styles/style_chain.h"
#include "engine/scratch_buffer.h"

#include <string>
#include <vector>

// One look: its name, blend row and the values that make it change a picture.
struct StyleLook {
    const char* name;
    int blendRow;
    void (*fill)(MP_Params* params);
};

// A block with small kernels (preview scale 0.1, so the largest table is 50
// rows), the look's values and its blend row at no method, full opacity.
inline std::unique_ptr<MP_Params> styleParams(const StyleLook& look)
{
    auto params = blankParams();
    params->previewscalingfactor = 0.1f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    MP_CalcKernelShapeTable(5, params.get());
    look.fill(params.get());
    params->p[look.blendRow][0] = 0.0f;
    params->p[look.blendRow][1] = 100.0f;
    return params;
}

// Coloured ramps with yellow-greens in them, so every look has work to do.
inline Image styleTestImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(6000 + (x * 52000) / width);
            p[1] = (uint16_t)(9000 + (y * 50000) / height);
            p[2] = (uint16_t)(((x + y) % 7) * 3000 + 2000);
        }
    return image;
}

// The names of the operators a look runs, in order, and the working copy at
// each, seen through the chain's step hook.
struct StyleStepRecord {
    std::string name;
    MP_Params copy;
};
inline std::vector<StyleStepRecord> g_styleSteps;

inline void recordStyleStep(const char* name, const MP_Params* copy)
{
    g_styleSteps.push_back({name, *copy});
}
