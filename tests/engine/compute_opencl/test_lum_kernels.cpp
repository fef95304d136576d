// The two luminance patch-similarity kernels on PoCL's CPU device against the
// engine's drivers, which are the reference, on random parts of a noisy
// gradient with a step. The kernels differ from the engine by design: the
// weight is the exponential of the exact patch distance (the engine reads a
// table at the distance cut to 16 bits), the curve is evaluated at the exact
// luminance, and the sharpen kernel has filter width factor 0.2 and gain 1
// where the engine has 0.09 and 1.2. The sharpen comparison gives the engine
// the strength and curve that cancel those two differences.

#include "tests/engine/compute_opencl/opencl_test_support.h"
#include "tests/engine/operators/denoise/noisy_step.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/opencl_manager.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/sharpen/lum_sharpen.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace {

using noisystep::Image;

std::unique_ptr<MP_Params> lumParams(float strength, float quality, float curve, bool layerRow)
{
    auto params = noisystep::lumPatchParams(strength, quality, 2, curve);
    params->loopstep = 1;
    params->p[3][0] = layerRow ? 9.0f : 0.0f;  // screen
    params->p[3][1] = layerRow ? 70.0f : 100.0f;
    return params;
}

struct Difference {
    double mean = 0.0;
    int largest = 0;
};

Difference differenceOf(const Image& a, const Image& b)
{
    Difference d;
    for (size_t i = 0; i < a.data.size(); ++i) {
        const int v = std::abs((int)a.data[i] - (int)b.data[i]);
        d.mean += v;
        d.largest = std::max(d.largest, v);
    }
    d.mean /= (double)a.data.size();
    return d;
}

class LumKernels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
        testsupport::startOpenCLCpuTest();
    }
    void TearDown() override { MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); }

    // The kernel through the back end, which must have run it on the device.
    static Image onDevice(const char* name, const MP_Params& base, const Image& src)
    {
        MP_Params params = base;
        Image out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
        Image in = src;
        testing::internal::CaptureStdout();
        const int result = testsupport::openCLCpuDevice().manager->executeKernel(
            name, src.width, src.height, in.data.data(), out.data.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0);
        EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/"), std::string::npos) << log;
        return out;
    }

    static Image onCpu(noisystep::Driver driver, const MP_Params& base, const Image& src)
    {
        MP_Params params = base;
        Image out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
        EXPECT_EQ(driver(src.width, src.height, const_cast<uint16_t*>(src.data.data()), out.data.data(), 6, 6,
                         &params),
                  0);
        return out;
    }
};

// Tolerances, in 16-bit units over all channels of a part: the mean absolute
// difference and the largest one. The engine's table step moves a weight by
// the slope of the exponential over 1/65535 of distance, which shows only at
// small strengths, where the weights are steep (there up to a few dozen
// units); a wrong formula or shape shows in the thousands, as far as the
// operator moves the pixels.
constexpr double kMeanTolerance = 8.0;
constexpr int kLargestTolerance = 128;

TEST_F(LumKernels, AgreeWithTheEngineOnRandomParts)
{
    const noisystep::NoisyStep fixture;
    std::mt19937 rng(77031);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); };
    for (int i = 0; i < 6; ++i) {
        const int width = std::uniform_int_distribution<int>(9, 90)(rng);
        const int height = std::uniform_int_distribution<int>(5, 60)(rng);
        const Image part = fixture.crop(std::uniform_int_distribution<int>(0, 256 - width)(rng),
                                        std::uniform_int_distribution<int>(0, 256 - height)(rng), width, height);
        // From strengths where most weights are near 1 down to ones where
        // the noise itself weighs candidates apart.
        const float strength = std::exp(uniform(std::log(0.03f), std::log(0.6f)));
        const float quality = uniform(0.0f, 1.0f);
        const bool layerRow = i % 2 == 1;
        const std::string what = std::to_string(width) + " x " + std::to_string(height) + ", strength " +
                                 std::to_string(strength) + ", quality " + std::to_string(quality) +
                                 (layerRow ? ", with layer row" : "");

        const auto denoise = lumParams(strength, quality, 1.0f, layerRow);
        const Difference d = differenceOf(onDevice("MP_calcPixelDeNoiseLumHD", *denoise, part),
                                          onCpu(MP_calcPixelDeNoiseLumHD, *denoise, part));
        const Difference changed = differenceOf(onCpu(MP_calcPixelDeNoiseLumHD, *denoise, part), part);
        printf("denoise %s: mean %.2f, largest %d (the operator changes %.1f on average)\n", what.c_str(), d.mean,
               d.largest, changed.mean);
        EXPECT_LE(d.mean, kMeanTolerance) << what;
        EXPECT_LE(d.largest, kLargestTolerance) << what;

        const auto device = lumParams(strength, quality, 1.0f, layerRow);
        const auto engine = lumParams(strength * std::sqrt(0.2f / 0.09f), quality, 1.0f / 1.2f, layerRow);
        const Difference s = differenceOf(onDevice("MP_calcPixelHDLumSharpen", *device, part),
                                          onCpu(MP_calcPixelHDLumSharpen, *engine, part));
        printf("sharpen %s: mean %.2f, largest %d\n", what.c_str(), s.mean, s.largest);
        EXPECT_LE(s.mean, kMeanTolerance) << what;
        EXPECT_LE(s.largest, kLargestTolerance) << what;
    }
}

}  // namespace
