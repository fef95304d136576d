// The pencil kernel on PoCL's CPU device against the engine's driver, which
// is the reference. The kernel evaluates the luminance, the difference power
// and the edge curve directly instead of from the 16-bit plane and tables, so
// the two agree within a tolerance: a mean absolute difference below 1 % of
// full scale (655 units) over all channels of a textured picture.

#include "tests/engine/operators/painting/painting_fixture.h"
#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/opencl_manager.h"

#include <cmath>

namespace {

using namespace paintingtest;

constexpr double kTolerance = 0.01 * 65535.0;

double meanAbsoluteDifference(const Image& a, const Image& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.data.size(); ++i)
        sum += std::abs((int)a.data[i] - (int)b.data[i]);
    return sum / (double)a.data.size();
}

TEST(PencilDevice, KernelFollowsTheDriver)
{
    ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
    const Image src = textured(160, 120);
    for (bool blended : {false, true}) {
        SCOPED_TRACE(blended ? "blended" : "direct");
        testsupport::startOpenCLCpuTest();
        auto params = block(1);
        params->previewscalingfactor = 0.5f;  // radius 12
        params->p[0][0] = 0.7f;
        params->p[1][0] = 0.6f;
        flatCurve(params.get(), 2, 0.9f);
        params->p[2][5] = 0.4f;  // a curve that falls in the bright middle
        params->p[3][0] = blended ? 9.0f : 0.0f;
        params->p[3][1] = blended ? 70.0f : 100.0f;
        if (blended)
            ellipse(params.get(), 4);

        Image in = src;
        Image device = flat(src.width, src.height, 0, 0, 0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(testsupport::openCLCpuDevice().manager->executeKernel(
                      "MP_calcPixelPencilPaint", src.width, src.height, in.data.data(), device.data.data(), 6, 6,
                      params.get(), -1, 0.0f, 1.0f, true, true),
                  0);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("MP_calcPixelPencilPaint/OCL_CPU/komplett"), std::string::npos) << log;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

        // The driver with the header executeKernel filled (kernel shape, rows).
        MP_Params filled = *params;
        Image cpu = flat(src.width, src.height, 0, 0, 0);
        in = src;
        EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelPencilPaint", src.width, src.height, in.data.data(), cpu.data.data(),
                                   6, 6, &filled, -1, 0.0f, 1.0f),
                  0);
        EXPECT_GT(largestDifference(cpu, src), 5000) << "the drawing changes the picture";
        const double mean = meanAbsoluteDifference(cpu, device);
        EXPECT_LT(mean, kTolerance);
        RecordProperty(blended ? "mean_difference_blended" : "mean_difference_direct", std::to_string(mean));
    }
}

}  // namespace
