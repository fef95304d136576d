/*
 * Tests the retinex operators, from the recursive Gauss filter and its scales up to the colour and
 * luminance drivers. Most tests feed a picture with a dark, finely textured left half and a flat
 * bright right half through both drivers, called by name, and compare the bytes or the spread of
 * the dark half. The Iter entries take their work buffers from the caller and must give the
 * drivers' bytes. Tests that set the progress globals or the allocation hook reset them, since
 * these outlive the call.
 */
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/tonemapping/retinex.h"
#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"

#include <cmath>
#include <vector>

using namespace colourtest;

namespace {

std::vector<float> g_retinexReports;

void recordRetinexReport(int, float fraction)
{
    g_retinexReports.push_back(fraction);
}

std::unique_ptr<MP_Params> retinex(float quality, float intensity, float compression, float curve = 1.0f,
                                   float opacity = 100.0f)
{
    auto params = blankParams();
    params->p[0][0] = quality;
    params->p[1][0] = intensity;
    params->p[2][0] = compression;
    // A curve height of 0 switches the effect off, which one test relies on; the default of 1
    // applies it fully.
    setFlatCurve(params.get(), 5, curve);
    params->p[6][1] = opacity;
    return params;
}

// A dark textured left half (2,000 +- 200) and a bright right half.
Image darkAndBright(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] =
                    (uint16_t)(x < width / 2 ? 2000 + ((x * 31 + y * 17 + c * 5) % 21 - 10) * 20 : 50000 + 500 * c);
    return image;
}

double darkDeviation(const Image& image, int width, int height)
{
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2 - 20; ++x) {
            const double v = image[((size_t)y * width + x) * 3 + 1];
            sum += v;
            sq += v * v;
            ++n;
        }
    const double mean = sum / n;
    // Standard deviation as the root of the mean square minus the squared mean, so one pass over
    // the pixels is enough.
    return std::sqrt(sq / n - mean * mean);
}

}  // namespace

TEST(Retinex, GaussCoefficientsAndScales)
{
    MP_RecursiveGauss g;
    MP_RecursiveGaussCoefs(&g, 2.0f);
    EXPECT_NEAR(g.b0, 6.943975f, 2e-4f);
    EXPECT_NEAR(g.B, 0.227285f, 2e-5f);
    // b3 is 0.422205 times q cubed, so dividing and taking the cube root recovers q.
    EXPECT_NEAR(std::cbrt(g.b3 / 0.422205f), 1.153263f, 2e-5f);  // q
    // A constant line stays constant.
    std::vector<float> line(50, 3.0f), out(50), forward(53), backward(53);
    MP_RecursiveGaussLine(line.data(), out.data(), forward.data(), backward.data(), 50, 1, &g);
    for (float v : out)
        EXPECT_NEAR(v, 3.0f, 1e-4f);
    float scales[5];
    MP_RetinexScales(scales, 3, 1000 / 20);
    // The excess over 2 is 0, 6.25 and 25, so it grows with the square of the index. These values
    // are exact in a float, which allows a comparison without tolerance.
    EXPECT_EQ(scales[0], 2.0f);
    EXPECT_EQ(scales[1], 8.25f);
    EXPECT_EQ(scales[2], 27.0f);
    MP_RetinexScales(scales, 1, 250);
    // A single scale gets the smallest value, 2, even for a size of 250.
    EXPECT_EQ(scales[0], 2.0f);
}

TEST(Retinex, ProgressOfTheCoreAndTheDriver)
{
    constexpr int w = 60, h = 40;
    const Image source = darkAndBright(w, h);
    MP_Init("", 3, 1920, 1080);
    MP_SetProgressEngineReporter(recordRetinexReport);
    g_iProgressStageId = 0;
    g_fProgressOffset = 0.0f;
    g_fProgressScale = 1.0f;
    g_retinexReports.clear();
    Image out(source.size(), 0);
    EXPECT_EQ(MP_calcPixelRetinex(w, h, const_cast<uint16_t*>(source.data()), out.data(), 6, 6,
                                  retinex(0.5f, 1.0f, 0.5f).get()),
              MP_SUCCESS);
    std::vector<float> expected;
    // Nine equal steps lead up to 0.7; the list below starts with 0.7 again, so that value is
    // expected twice and the total is 13 reports.
    for (int j = 1; j <= 9; ++j)
        expected.push_back(0.7f * (float)j / 9.0f);
    for (float f : {0.7f, 0.8f, 0.9f, 1.0f})
        expected.push_back(f);
    // The loop indexes both lists by the expected length, so a shorter recording must stop the
    // test here.
    ASSERT_EQ(g_retinexReports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(g_retinexReports[i], expected[i], 1e-6f) << i;
    MP_SetProgressEngineReporter(nullptr);
    g_iProgressStageId = -1;
    MP_Release();
}

TEST(Retinex, NoCurveOrNoIntensityKeepsTheSource)
{
    constexpr int w = 60, h = 40;
    const Image source = darkAndBright(w, h);
    for (const char* name : {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"}) {
        // Zero intensity under a full curve, then full intensity under a zero curve: either one
        // alone must return the source bytes.
        EXPECT_EQ(run(name, 3, *retinex(0.5f, 0.0f, 0.5f), source, false, w, h), source) << name;
        EXPECT_EQ(run(name, 3, *retinex(0.5f, 1.0f, 0.5f, 0.0f), source, false, w, h), source) << name;
    }
}

TEST(Retinex, BringsOutDetailInTheShadows)
{
    constexpr int w = 120, h = 80;
    const Image source = darkAndBright(w, h);
    // The texture's deviation is about 121 levels before the run, so the outputs must reach
    // roughly 363.
    const double before = darkDeviation(source, w, h);
    for (const char* name : {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"}) {
        const Image out = run(name, 3, *retinex(0.5f, 1.0f, 0.5f), source, false, w, h);
        EXPECT_GE(darkDeviation(out, w, h), 3.0 * before) << name;
    }
}

TEST(Retinex, SameBytesAtEveryThreadCountInPlaceAndMasked)
{
    constexpr int w = 70, h = 50;
    const Image source = darkAndBright(w, h);
    for (const char* name : {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"})
        for (const auto& params : {retinex(1.0f, 0.6f, 0.3f), retinex(0.25f, 0.8f, 0.7f, 1.0f, 60.0f)}) {
            // The single-thread result is the reference for 3 and 8 threads and for the in-place
            // run.
            const Image one = run(name, 1, *params, source, false, w, h);
            EXPECT_NE(one, source) << name;
            EXPECT_EQ(run(name, 3, *params, source, false, w, h), one) << name;
            EXPECT_EQ(run(name, 8, *params, source, false, w, h), one) << name;
            EXPECT_EQ(run(name, 8, *params, source, true, w, h), one) << name;
        }
}

TEST(Retinex, IterEntriesMatchTheDriversAndFailWithoutBuffers)
{
    constexpr int w = 50, h = 30;
    const Image source = darkAndBright(w, h);
    const auto params = retinex(0.5f, 0.7f, 0.5f);
    const Image driver = run("MP_calcPixelRetinex", 3, *params, source, false, w, h);
    const Image lumDriver = run("MP_calcPixelLumRetinex", 3, *params, source, false, w, h);
    MP_Init("", 3, 1920, 1080);
    Image result(source.size()), prefilter(source.size());
    Image image = source;
    MP_Params block = *params;
    // The calls work in place, so a missing buffer has to be noticed before the first pixel is
    // written; the comparison with the source below checks that.
    EXPECT_EQ(MP_calcPixelRetinexIter(w, h, image.data(), image.data(), 6, 6, &block, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelLumRetinexIter(w, h, image.data(), image.data(), 6, 6, &block, result.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(image, source);
    EXPECT_EQ(MP_calcPixelRetinexIter(w, h, image.data(), image.data(), 6, 6, &block, result.data()), MP_SUCCESS);
    EXPECT_EQ(image, driver);
    // The previous call overwrote the picture, so the luminance entry needs a fresh copy.
    image = source;
    EXPECT_EQ(MP_calcPixelLumRetinexIter(w, h, image.data(), image.data(), 6, 6, &block, result.data(),
                                         prefilter.data()),
              MP_SUCCESS);
    EXPECT_EQ(image, lumDriver);
    MP_Release();
}

TEST(Retinex, CoreWithoutBuffersLeavesTheDestination)
{
    // The core's planes cannot be had: the driver fails and writes nothing.
    constexpr int w = 50, h = 30;
    const Image source = darkAndBright(w, h);
    MP_Init("", 3, 1920, 1080);
    // Static, so that the lambda below can read it without a capture. It is 50 * 30 * 6 = 9000
    // bytes, one 16-bit RGB image.
    static uint64_t s_resultBytes = (uint64_t)w * h * 6;
    // Fetched before the hook goes in, while a request of 18000 bytes can still succeed.
    ASSERT_NE(MP_GetBuffer((uint64_t)w * h * 12), nullptr);
    // From here only requests of exactly 9000 bytes are granted, so the core's planes of other
    // sizes are refused.
    MP_SetAllocationHook([](uint64_t size) { return size == s_resultBytes; });
    Image out(source.size(), 99);
    for (auto* fn : {&MP_calcPixelRetinex, &MP_calcPixelLumRetinex})
        EXPECT_EQ(fn(w, h, const_cast<uint16_t*>(source.data()), out.data(), 6, 6, retinex(0.5f, 1.0f, 0.5f).get()),
                  MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    // Both drivers share this destination, so a write by either would show against the fill of 99.
    EXPECT_EQ(out, Image(source.size(), 99));
}
