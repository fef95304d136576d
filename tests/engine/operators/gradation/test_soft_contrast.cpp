#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/scratch_buffer.h"

using namespace colourtest;

namespace {

constexpr int kW = 80;
constexpr int kH = 50;

// Dark left half, bright right half, a ramp in each.
Image halves()
{
    Image image(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                image[(y * kW + x) * 3 + c] = (uint16_t)((x < kW / 2 ? 10000 : 40000) + 200 * y + 3000 * c);
    return image;
}

std::unique_ptr<MP_Params> soft(float smoothing, float strength, float opacity = 100.0f)
{
    auto params = blankParams();
    params->p[0][0] = smoothing;
    params->p[1][0] = strength;
    setFlatCurve(params.get(), 2, 1.0f);
    params->p[3][1] = opacity;
    return params;
}

double sideContrast(const Image& image)
{
    // Mean of the bright side over the mean of the dark side, near the edge.
    double dark = 0, bright = 0;
    for (int y = 0; y < kH; ++y) {
        dark += image[(y * kW + kW / 2 - 2) * 3 + 1];
        bright += image[(y * kW + kW / 2 + 1) * 3 + 1];
    }
    return bright / dark;
}

}  // namespace

TEST(SoftContrast, NeutralStrengthKeepsThePictureAndTheSignChoosesTheDirection)
{
    EXPECT_EQ(MP_GetOperatorDriver("MP_calcPixelSoftContrast").driver, &MP_calcPixelSoftContrast);
    EXPECT_EQ(MP_GetOperatorDriver("MP_calcPixelSoftDetail").driver, &MP_calcPixelSoftDetail);
    const Image source = halves();
    EXPECT_EQ(run("MP_calcPixelSoftContrast", 3, *soft(0.5f, 0.5f), source, false, kW, kH), source);
    const double before = sideContrast(source);
    const Image more = run("MP_calcPixelSoftContrast", 3, *soft(0.3f, 0.7f), source, false, kW, kH);
    const Image less = run("MP_calcPixelSoftContrast", 3, *soft(0.3f, 0.3f), source, false, kW, kH);
    EXPECT_GT(sideContrast(more), before);
    EXPECT_NE(less, source);
    // Soft detail works on the destination: the source argument is not read.
    Image detail = source;
    Image ignored(source.size(), 7);
    MP_Init("", 3, 1920, 1080);
    auto params = soft(0.3f, 0.8f);
    EXPECT_EQ(MP_calcPixelSoftDetail(kW, kH, ignored.data(), detail.data(), 6, 6, params.get()), MP_SUCCESS);
    MP_Release();
    EXPECT_GT(sideContrast(detail), before);
}

TEST(SoftContrast, SameBytesAtEveryThreadCountInPlaceAndMasked)
{
    const Image source = halves();
    for (const char* name : {"MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail"}) {
        for (const auto& params : {soft(0.4f, 0.8f), soft(0.6f, 0.2f, 55.0f)}) {
            // Soft detail reads the destination, so it is compared in place only.
            const Image one = run(name, 1, *params, source, true, kW, kH);
            EXPECT_NE(one, source) << name;
            EXPECT_EQ(run(name, 3, *params, source, true, kW, kH), one) << name;
            EXPECT_EQ(run(name, 8, *params, source, true, kW, kH), one) << name;
            if (std::string(name) == "MP_calcPixelSoftContrast")
                EXPECT_EQ(run(name, 8, *params, source, false, kW, kH), one) << name;
        }
    }
}

TEST(SoftContrast, NoPlaneGivesMinusOneAndLeavesTheDestination)
{
    MP_Init("", 3, 1920, 1080);
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    Image source = halves();
    Image out(source.size(), 99);
    auto params = soft(0.4f, 0.8f);
    EXPECT_EQ(MP_calcPixelSoftContrast(kW, kH, source.data(), out.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(out, Image(source.size(), 99));
}
