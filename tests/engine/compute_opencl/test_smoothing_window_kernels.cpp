// The chromatic aberration and colour clouds kernels on PoCL's CPU device
// against the engine's drivers, which are the reference: on random parts of a
// noisy gradient with a step, plain and with a layer row within a unit, with
// a geometry set within the kernel geometry's own tolerance, and in stripes
// against one pass.

#include "tests/engine/compute_opencl/opencl_test_support.h"
#include "tests/engine/operators/denoise/noisy_step.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/opencl_manager.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

using noisystep::Image;

// Worst deviation of a single channel value, in 16-bit steps. The loop runs over the size of a, so
// b must hold at least as many values.
int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        largest = std::max(largest, std::abs((int)a.data[i] - (int)b.data[i]));
    return largest;
}

// Averages the deviations, so a few far-off pixels weigh little here while largestDifference still
// shows them. The image must not be empty, or the division is 0 / 0.
double meanDifference(const Image& a, const Image& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.data.size(); ++i)
        sum += std::abs((int)a.data[i] - (int)b.data[i]);
    return sum / (double)a.data.size();
}

Image blankWindowImage(const Image& like)
{
    return Image{like.width, like.height, std::vector<uint16_t>(like.data.size(), 0)};
}

struct WindowKernel {
    const char* name;
    int layerRow;  // geometry in the row after it
    float p0Low, p0High;
};

// layerRow 2 is also how windowKernelBlock recognises chromatic aberration, so another kernel with
// that row would have the row cleared too.
const WindowKernel kKernels[] = {
    {"MP_calcPixelChromaticAberration", 2, 0.03f, 0.4f},
    {"MP_calcPixelColorClouds", 3, 0.004f, 0.06f},
};

// Builds the block a device run starts from. Without the layer row its two values are 0 and 100,
// with it 9 and 70; without geometry the following row stays as lumPatchParams left it.
std::unique_ptr<MP_Params> windowKernelBlock(const WindowKernel& kernel, float p0, float p1, bool layerRow, bool geometry)
{
    auto params = noisystep::lumPatchParams(p0, p1, 2, 1.0f);
    params->loopstep = 1;
    if (kernel.layerRow == 2)
        std::memset(params->p[2], 0, sizeof params->p[2]);  // chromatic aberration has no curve
    // Has to follow the memset, which for chromatic aberration clears this very row.
    params->p[kernel.layerRow][0] = layerRow ? 9.0f : 0.0f;  // screen
    params->p[kernel.layerRow][1] = layerRow ? 70.0f : 100.0f;
    if (geometry) {
        const float set[8] = {1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f};
        std::memcpy(params->p[kernel.layerRow + 1], set, sizeof set);
    }
    return params;
}

// Runs a kernel by name on the device (execute, onDevice) or through the engine's CPU driver
// (onCpu) with matching arguments, so a difference comes from the implementation and not from the
// call.
class WindowSmoothingKernels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
        testsupport::startOpenCLCpuTest();
    }
    void TearDown() override
    {
        // These settings belong to the engine and not to the fixture, so they would carry over
        // into the next test.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, testsupport::openCLCpuDevice().limit);
    }

    // Returns what executeKernel printed, from which the callers tell how the work was run. The
    // call may fill in the block, so callers pass a copy of their own.
    static std::string execute(const char* name, MP_Params* block, const Image& src, Image* out)
    {
        Image in = src;
        *out = blankWindowImage(src);
        testing::internal::CaptureStdout();
        const int result = testsupport::openCLCpuDevice().manager->executeKernel(
            name, src.width, src.height, in.data.data(), out->data.data(), 6, 6, block, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0) << name;
        return log;
    }

    static Image onDevice(const char* name, const MP_Params& base, const Image& src, MP_Params* filled = nullptr)
    {
        MP_Params params = base;
        Image out;
        const std::string log = execute(name, &params, src, &out);
        // The marker shows a run on the OpenCL CPU device in one piece. Without this check, a run
        // that went another way could still pass the comparison.
        EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
        if (filled)
            *filled = params;
        return out;
    }

    // The driver with the header executeKernel filled.
    static Image onCpu(const char* name, const MP_Params& filled, const Image& src)
    {
        MP_Params params = filled;
        Image in = src;
        Image out = blankWindowImage(src);
        EXPECT_EQ(MP_calcCPUKernel(name, src.width, src.height, in.data.data(), out.data.data(), 6, 6, &params, -1,
                                   0.0f, 1.0f),
                  0)
            << name;
        return out;
    }
};

}  // namespace

TEST_F(WindowSmoothingKernels, AgreeWithTheDriversOnRandomParts)
{
    const noisystep::NoisyStep fixture;
    std::mt19937 rng(5150);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); };
    for (const WindowKernel& kernel : kKernels)
        for (int i = 0; i < 8; ++i) {
            const int width = std::uniform_int_distribution<int>(9, 90)(rng);
            const int height = std::uniform_int_distribution<int>(5, 60)(rng);
            // The upper bounds keep the part inside 256 columns and rows: a width of 90 allows a
            // left edge of at most 166.
            const Image part = fixture.crop(std::uniform_int_distribution<int>(0, 256 - width)(rng),
                                            std::uniform_int_distribution<int>(0, 256 - height)(rng), width, height);
            // Drawn evenly on a log scale, so small values come up as often as large ones: for
            // chromatic aberration about half the draws lie below sqrt(0.03 x 0.4) = 0.11.
            const float p0 = std::exp(uniform(std::log(kernel.p0Low), std::log(kernel.p0High)));
            const float p1 = uniform(0.0f, 1.0f);
            // The layer row is on at odd i, geometry at 2, 3, 6 and 7, panorama at 0, 3 and 6, so
            // i = 0 to 3 already pairs the first two in every way.
            const bool layerRow = i % 2 == 1;
            const bool geometry = i % 4 >= 2;
            MP_UI_SetPanoramaMode(i % 3 == 0);
            const std::string what = std::string(kernel.name) + " " + std::to_string(width) + " x " +
                                     std::to_string(height) + ", p0 " + std::to_string(p0) + ", p1 " +
                                     std::to_string(p1) + (layerRow ? ", layer row" : "") +
                                     (geometry ? ", geometry set" : "") + (i % 3 == 0 ? ", panorama" : "");
            const auto block = windowKernelBlock(kernel, p0, p1, layerRow, geometry);
            MP_Params filled;
            const Image device = onDevice(kernel.name, *block, part, &filled);
            // Has to come after onDevice, which supplies the filled block, and under the same
            // panorama mode.
            const Image engine = onCpu(kernel.name, filled, part);
            if (geometry) {
                // The kernel source's geometry sets differ from the engine's
                // by design (fixed-point tables; see the kernel twins), by a
                // few thousandths of weight on average, which a layer method that
                // moves the pixel far turns into a few units.
                EXPECT_LE(meanDifference(device, engine), 16.0) << what;
                EXPECT_LE(largestDifference(device, engine), 256) << what;
            } else {
                EXPECT_LE(largestDifference(device, engine), 1) << what;
            }
            // If the engine left the picture unchanged, agreement would prove nothing.
            EXPECT_GT(largestDifference(engine, part), 0) << what;
        }
}

TEST_F(WindowSmoothingKernels, StripesGiveTheOnePassBytes)
{
    // The values set below peak at 10000 + 30 x 1299 + 65535 / 16 = 53065, so the ramp stays
    // within 16 bits.
    const int w = 96, h = 1300;
    Image input{w, h, opencltest::noiseImage(w, h, 4711)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                input.at(x, y, c) = (uint16_t)(10000 + 30 * y + input.at(x, y, c) / 16);
    for (const WindowKernel& kernel : kKernels)
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            const auto block = windowKernelBlock(kernel, kernel.p0High, 0.8f, true, true);
            // The previous round left the low limit in force; with it this run would be split and
            // onDevice's check would fail.
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, testsupport::openCLCpuDevice().limit);
            const Image onePass = onDevice(kernel.name, *block, input);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1000000.0);
            MP_Params params = *block;
            Image striped;
            const std::string log = execute(kernel.name, &params, input, &striped);
            // Shows that the lowered limit really split the run; otherwise two one-pass results
            // would be compared.
            EXPECT_NE(log.find(std::string(kernel.name) + "/OCL_CPU/zerlegt("), std::string::npos) << log;
            // Both results come from the device, so the bytes must match exactly even with a
            // geometry set.
            EXPECT_TRUE(opencltest::sameImage(onePass.data, striped.data)) << kernel.name << " panorama " << panorama;
        }
}
