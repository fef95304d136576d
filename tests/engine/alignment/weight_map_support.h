/*
 * Feeds weight operators by name through MP_calcCPUKernel and gives the tests small checks on the
 * one-channel map that comes out. A test takes a block from weightParams, changes its sliders,
 * hands it to runWeights with a three-channel picture and looks at the map through at or allEqual.
 * runWeights works on copies of block and picture, so one set-up can serve several runs.
 * WeightEngineTest brackets each test with the engine's initialisation and release.
 */
#pragma once

// Shared set-up of the weight-map tests: runs a weight operator by name into
// a separate u16 plane and builds the parameter blocks and pictures.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using RGB = std::vector<uint16_t>;
using WeightMap = std::vector<uint16_t>;

// Fills the map before a run, so a pixel that still holds it afterwards shows that the operator
// did not write there.
constexpr uint16_t kUntouched = 0x5A5A;

// A block as the operator runner leaves it: luminance weights that sum to 1,
// the window's half-widths filled for the radius p[0][0] x 50.
inline std::unique_ptr<MP_Params> weightParams(float radiusFactor = 0.0f)
{
    auto params = std::make_unique<MP_Params>();
    *params = MP_Params{};
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    params->cpu_loopstep_mulitplier = 3.0f;
    params->loopstep = 1;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->p[0][0] = radiusFactor;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[5][0] = 1.0f;
    return params;
}

inline void fillKernelShape(MP_Params* params)
{
    // Both casts cut off the fraction, and the max keeps the radius handed on at 1 or more. With
    // the scales at 1, a slider of 0.5 gives 25 and a slider of 0 gives 1.
    const int r = (int)(params->p[0][0] * 50.0f * params->previewscalingfactor);
    MP_CalcKernelShapeTable(std::max(1, (int)((float)r * params->unit_kernel_multiplier)), params);
}

inline WeightMap runWeights(const char* name, int width, int height, const RGB& source, const MP_Params& block,
                            int* result = nullptr)
{
    // The kernel shape is written into the block, so the run needs a copy of its own and the
    // caller's block stays as it was.
    auto params = std::make_unique<MP_Params>(block);
    fillKernelShape(params.get());
    RGB src = source;
    WeightMap map((size_t)width * height, kUntouched);
    // A source pixel takes 6 bytes (three u16 values), a map pixel 2. The last three arguments are
    // the progress stage, offset and scale.
    const int r = MP_calcCPUKernel(name, width, height, src.data(), map.data(), 6, 2, params.get(), -1, 0.0f, 1.0f);
    // A caller that passes result judges the code itself. Without it, anything but success fails
    // the test, yet the map is still returned.
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    EXPECT_EQ(src, source) << name << ": the source is only read";
    return map;
}

inline RGB flatRGB(int width, int height, uint16_t value) { return RGB((size_t)width * height * 3, value); }

// Grey noise of a fixed seed, every channel its own value.
inline RGB noiseRGB(int width, int height, unsigned seed = 7)
{
    // The C++ standard fixes the sequence of mt19937 and no distribution is used, so a seed gives
    // the same picture on every platform.
    std::mt19937 random(seed);
    RGB image((size_t)width * height * 3);
    for (auto& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// An empty map counts as equal to any value.
inline bool allEqual(const WeightMap& map, uint16_t value)
{
    for (uint16_t v : map)
        if (v != value)
            return false;
    return true;
}

// The position must lie inside the map and width must be its row length. The cast comes first so
// that the row offset is computed in size_t.
inline uint16_t at(const WeightMap& map, int width, int x, int y) { return map[(size_t)y * width + x]; }

// The per-pixel members, then the windowed ones.
inline const std::vector<const char*>& hdrWeightNames()
{
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // the rest of the test run.
    static const std::vector<const char*> names = {
        "MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",   "MP_calcPixelFastHDRmaxentropy",
        "MP_calcPixelFastHDRabsdist",    "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
        "MP_calcPixelFastHDRrgrbgb",     "MP_calcPixelHDRlinear",        "MP_calcPixelHDRquadriclinear",
        "MP_calcPixelHDRloglinear",      "MP_calcPixelHDRlumrgb",        "MP_calcPixelHDRsatlig",
        "MP_calcPixelHDRlumentropy",     "MP_calcPixelHDRdetail",        "MP_calcPixelHDRrgbdetail"};
    return names;
}

inline const std::vector<const char*>& focusStackNames()
{
    static const std::vector<const char*> names = {
        "MP_calcPixelHDRfocusstackpsflum",     "MP_calcPixelHDRfocusstackpsfrgb",
        "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
        "MP_calcPixelHDRfocusstackmce",        "MP_calcPixelHDRfocusstackmse",
        "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackrgb",
        "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
        "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb"};
    return names;
}

class WeightEngineTest : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};
