// The synthetic exposure kernel on PoCL's CPU device against the CPU driver,
// which is the reference. The kernel evaluates the power per pixel where the
// driver reads a table of the same 16-bit luminance steps; the device's power
// function and the fused multiply-adds of "-cl-mad-enable" (which can move
// the luminance to the next table step) may move a value by at most
// kTolerance 16-bit steps.

#include "tests/engine/operators/colour/colour_test_support.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/opencl_manager.h"
#include "engine/compute/speed_flags.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

using namespace colourtest;

namespace {

constexpr int kTolerance = 2;

OpenCLManager* g_manager = nullptr;

class SyntheticExposeDevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { g_manager = testsupport::openCLCpuDevice().manager; }

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
        testsupport::startOpenCLCpuTest();
    }

    void TearDown() override { MP_UI_SetCalcForceMode(MP_CALCMODE_NONE); }

    // Runs `name` through executeKernel in place; returns the log.
    static std::string execute(const char* name, Image& image, MP_Params params)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(g_manager->executeKernel(name, W, H, image.data(), image.data(), 6, 6, &params, -1, 0.0f, 1.0f,
                                           true, true),
                  MP_SUCCESS);
        return testing::internal::GetCapturedStdout();
    }

    static Image cpu(MP_OperatorDriver driver, const Image& source, MP_Params params)
    {
        Image out = source;
        EXPECT_EQ(driver(W, H, out.data(), out.data(), 6, 6, &params), MP_SUCCESS);
        return out;
    }
};

int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs((int)a[i] - (int)b[i]));
    return largest;
}

}  // namespace

TEST_F(SyntheticExposeDevice, KernelEqualsTheCpuDriverWithinTolerance)
{
    const Image source = everyValue();
    for (float v : {0.0f, 0.2f, 0.5f, 0.65f, 1.0f}) {
        auto params = blankParams();
        params->p[0][0] = v;
        const Image expected = cpu(&MP_calcPixelSyntheticExposePicture, source, *params);
        Image device = source;
        const std::string log = execute("MP_calcPixelSyntheticExposePicture", device, *params);
        EXPECT_NE(log.find("MP_calcPixelSyntheticExposePicture/OCL_CPU/"), std::string::npos) << log;
        EXPECT_LE(largestDifference(expected, device), kTolerance) << "v = " << v;
    }
}

TEST_F(SyntheticExposeDevice, NonFiniteExposureLeavesTheImageOnTheDevice)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][0] = std::numeric_limits<float>::quiet_NaN();
    Image device = source;
    execute("MP_calcPixelSyntheticExposePicture", device, *params);
    EXPECT_EQ(device, source);
}

// Re-exposure has a kernel in the source but always runs on the CPU.
TEST_F(SyntheticExposeDevice, ReExposeRunsOnTheCpuEvenWhenADeviceIsForced)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][0] = 0.5f;
    params->p[1][0] = 0.9f;
    const Image expected = cpu(&MP_calcPixelReExposePicture, source, *params);
    Image image = source;
    const std::string log = execute("MP_calcPixelReExposePicture", image, *params);
    EXPECT_EQ(image, expected);
    EXPECT_EQ(log.find("OCL_CPU"), std::string::npos) << log;
}
