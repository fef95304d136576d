#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/filters/detail_prefilter.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>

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
    auto params = colourtest::blankParams();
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
            if (std::string(name) == "MP_calcPixelSoftContrast") {
                EXPECT_EQ(run(name, 8, *params, source, false, kW, kH), one) << name;
            }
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

namespace {

// Two flat halves, 0.3 on the left and 0.7 on the right.
Image flatHalves(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)(x < width / 2 ? 19660 : 45874);
    return image;
}

// Bright half's mean over the dark half's, 64 pixels or more from the seam.
double halvesRatio(const Image& image, int width, int height)
{
    double dark = 0, bright = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2 - 64; ++x) {
            dark += image[((size_t)y * width + x) * 3 + 1];
            bright += image[((size_t)y * width + width - 1 - x) * 3 + 1];
        }
    return bright / dark;
}

enum class IterKind { Contrast, Detail };

// Runs an Iter variant in place on `threads` threads with its three buffers (any of them left out on request).
int runIter(IterKind kind, int threads, const MP_Params& base, Image& image, int width, int height,
            bool plane = true, bool prefilter = true, bool temporary = true)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    std::vector<uint16_t> planeBuffer((size_t)width * height, 5);
    std::vector<uint16_t> prefilterBuffer((size_t)width * height * 3, 5);
    std::vector<uint16_t> temporaryBuffer((size_t)width * height, 5);
    auto* fn = kind == IterKind::Contrast ? &MP_calcPixelSoftContrastIter : &MP_calcPixelSoftDetailIter;
    const int result = fn(width, height, nullptr, image.data(), 6, 6, &params, plane ? planeBuffer.data() : nullptr,
                          prefilter ? prefilterBuffer.data() : nullptr,
                          temporary ? temporaryBuffer.data() : nullptr);
    MP_Release();
    return result;
}

std::unique_ptr<MP_Params> luminanceContrast(float strength, float radius, float brightness, float opacity = 100.0f)
{
    auto params = colourtest::blankParams();
    params->p[0][0] = strength;
    params->p[1][0] = radius;
    params->p[2][0] = brightness;
    setFlatCurve(params.get(), 3, 1.0f);
    params->p[4][1] = opacity;
    return params;
}

std::unique_ptr<MP_Params> astro(float strength, float radius, float opacity = 100.0f)
{
    auto params = colourtest::blankParams();
    params->p[0][0] = strength;
    params->p[1][0] = radius;
    params->p[2][1] = opacity;
    return params;
}

}  // namespace

TEST(SoftContrast, NeutralSettingsGiveTheInputBack)
{
    // Called directly (the dispatcher would skip it), neutral soft contrast writes the input byte for byte.
    const Image source = halves();
    MP_Init("", 3, 1920, 1080);
    Image out(source.size(), 0);
    EXPECT_EQ(MP_calcPixelSoftContrast(kW, kH, const_cast<uint16_t*>(source.data()), out.data(), 6, 6,
                                       soft(0.5f, 0.5f).get()),
              MP_SUCCESS);
    EXPECT_EQ(out, source);
    // Luminance contrast at strength 0 mixes nothing in: the input within the float round trip.
    Image lc = source;
    EXPECT_EQ(MP_calcPixelLuminanceContrast(kW, kH, lc.data(), lc.data(), 6, 6,
                                            luminanceContrast(0.0f, 0.5f, 0.5f).get()),
              MP_SUCCESS);
    MP_Release();
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_LE(std::abs((int)lc[i] - (int)source[i]), 1) << i;
}

TEST(SoftContrast, StrengthWidensOrNarrowsTheHalves)
{
    constexpr int w = 512, h = 64;
    const Image source = flatHalves(w, h);
    EXPECT_NEAR(halvesRatio(source, w, h), 0.7 / 0.3, 0.01);
    EXPECT_GT(halvesRatio(run("MP_calcPixelSoftContrast", 3, *soft(0.25f, 0.625f), source, false, w, h), w, h), 4.0);
    EXPECT_LT(halvesRatio(run("MP_calcPixelSoftContrast", 3, *soft(0.25f, 0.375f), source, false, w, h), w, h), 1.5);
}

TEST(SoftContrast, TinyImageCompletesWithAnUnblurredPlane)
{
    Image tiny = flatImage(64, 20000, 30000, 40000);
    for (int i = 0; i < 64; i += 3)
        tiny[i * 3 + 1] = 60000;
    int result = -7;
    const Image out = run("MP_calcPixelSoftContrast", 3, *soft(0.01f, 0.8f), tiny, false, 8, 8, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    // With the plane unblurred each pixel meets its own luminance: the gain is the flat-image gain.
    EXPECT_NE(out, Image(tiny.size(), 0));
}

TEST(SoftContrast, OtherMembersSameBytesAtEveryThreadCount)
{
    const Image source = halves();
    struct Case {
        const char* name;
        std::unique_ptr<MP_Params> params;
        bool separate;  // reads the source, so a second buffer must give the same bytes
    };
    std::vector<Case> cases;
    cases.push_back({"MP_calcPixelLuminanceContrast", luminanceContrast(0.7f, 0.4f, 0.3f), false});
    cases.push_back({"MP_calcPixelLuminanceContrast", luminanceContrast(0.4f, 0.6f, 0.8f, 60.0f), false});
    cases.push_back({"MP_calcPixelSoftAstroDetail", astro(0.6f, 0.5f), true});
    cases.push_back({"MP_calcPixelSoftAstroDetail", astro(0.3f, 0.2f, 40.0f), true});
    for (const Case& c : cases) {
        const Image one = run(c.name, 1, *c.params, source, true, kW, kH);
        EXPECT_NE(one, source) << c.name;
        EXPECT_EQ(run(c.name, 3, *c.params, source, true, kW, kH), one) << c.name;
        EXPECT_EQ(run(c.name, 8, *c.params, source, true, kW, kH), one) << c.name;
        if (c.separate) {
            EXPECT_EQ(run(c.name, 8, *c.params, source, false, kW, kH), one) << c.name;
        }
    }
    // Astro detail multiplies by the pixel's own value: it never brightens.
    const Image a = run("MP_calcPixelSoftAstroDetail", 3, *astro(0.8f, 0.5f), source, false, kW, kH);
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(a[i], source[i]) << i;
}

TEST(SoftContrast, IterVariantsMatchTheirDriversAtEveryThreadCount)
{
    const Image source = halves();
    for (IterKind kind : {IterKind::Contrast, IterKind::Detail}) {
        const char* name = kind == IterKind::Contrast ? "MP_calcPixelSoftContrast" : "MP_calcPixelSoftDetail";
        const auto params = soft(0.4f, 0.8f);
        const Image driver = run(name, 3, *params, source, true, kW, kH);
        for (int threads : {1, 3, 8}) {
            Image image = source;
            EXPECT_EQ(runIter(kind, threads, *params, image, kW, kH), MP_SUCCESS);
            EXPECT_EQ(image, driver) << name << " at " << threads;
        }
    }
}

TEST(SoftContrast, IterVariantsWithoutTheirBuffers)
{
    const Image source = halves();
    const auto params = soft(0.4f, 0.8f);
    // Soft detail's variant needs all three buffers.
    for (int missing = 0; missing < 3; ++missing) {
        Image image = source;
        EXPECT_EQ(runIter(IterKind::Detail, 3, *params, image, kW, kH, missing != 0, missing != 1, missing != 2),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(image, source) << missing;
    }
    Image image = source;
    EXPECT_EQ(runIter(IterKind::Contrast, 3, *params, image, kW, kH, false), MP_OUTOFMEMORY);
    EXPECT_EQ(image, source);
    // Soft contrast's variant completes without the temporary, with the plane unblurred.
    EXPECT_EQ(runIter(IterKind::Contrast, 3, *params, image, kW, kH, true, true, false), MP_SUCCESS);
    EXPECT_NE(image, source);
    EXPECT_NE(image, run("MP_calcPixelSoftContrast", 3, *params, source, true, kW, kH));
}

TEST(SoftContrast, BlurWithoutWorkingStorageLeavesTheDestination)
{
    const Image source = halves();
    MP_Init("", 3, 1920, 1080);
    ASSERT_NE(MP_GetBuffer(MP_ImageBytes(kW, kH, 2)), nullptr);
    MP_SetAllocationHook([](uint64_t) { return false; });
    Image out(source.size(), 99);
    EXPECT_EQ(MP_calcPixelSoftContrast(kW, kH, const_cast<uint16_t*>(source.data()), out.data(), 6, 6,
                                       soft(0.4f, 0.8f).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(source.size(), 99));
    Image in = source;
    EXPECT_EQ(MP_calcPixelSoftDetail(kW, kH, in.data(), in.data(), 6, 6, soft(0.4f, 0.8f).get()), MP_OUTOFMEMORY);
    EXPECT_EQ(in, source);
    // Luminance contrast cannot have its own plane: nothing written either.
    EXPECT_EQ(MP_calcPixelLuminanceContrast(kW, kH, in.data(), in.data(), 6, 6,
                                            luminanceContrast(0.7f, 0.4f, 0.3f).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(in, source);
    MP_SetAllocationHook(nullptr);
    MP_Release();
}

TEST(SoftContrast, PrefilterWeightsChangeThePlane)
{
    // Linear prefilter weights favour the strongest channel, so a saturated picture changes.
    Image source = halves();
    for (size_t i = 0; i < source.size(); i += 3)
        source[i] = (uint16_t)(source[i] / 4);
    const auto params = soft(0.4f, 0.8f);
    auto runWith = [&](int threads, int flags) {
        MP_Init("", threads, 1920, 1080);
        MP_UI_SetPreFilterFlags(flags);
        Image out(source.size(), 0);
        MP_Params block = *params;
        EXPECT_EQ(MP_calcPixelSoftContrast(kW, kH, const_cast<uint16_t*>(source.data()), out.data(), 6, 6, &block),
                  MP_SUCCESS);
        MP_UI_SetPreFilterFlags(0);
        MP_Release();
        return out;
    };
    const Image weighted = runWith(3, MP_PREFILTER_LINEAR);
    EXPECT_NE(weighted, runWith(3, 0));
    EXPECT_EQ(runWith(8, MP_PREFILTER_LINEAR), weighted);
}
