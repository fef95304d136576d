// The plastic-surface and radial-streak kernels on PoCL's CPU device against
// the engine's drivers, which are the reference: within one unit a channel
// on random pictures, plain and through a layer row. Inside a geometry set
// the kernel source's geometry weight differs from the engine's by design
// (fixed-point tables; the geometry twins allow 0.005 on average and 0.03 at
// a few pixels), so there the bound is that weight's: a mean difference
// below 0.005 and a largest below 0.03 of full scale.

#include "tests/support/opencl_cpu_device.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/opencl_manager.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

enum DeviceBlend { Plain, LayerRow, GeometrySet };

std::unique_ptr<MP_Params> deviceBlock(int blendRow, DeviceBlend blend)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = 1;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 2.0f;
    params->unit_kernel_multiplier = 1.0f;
    params->cpu_loopstep_mulitplier = 17.5f;
    params->gpu_loopstep_mulitplier = 17.5f;
    params->p[blendRow][0] = blend == LayerRow ? 9.0f : 0.0f;
    params->p[blendRow][1] = blend == LayerRow ? 70.0f : 100.0f;
    if (blend == GeometrySet) {
        const float set[8] = {1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f};
        std::memcpy(params->p[blendRow + 1], set, sizeof set);
    }
    return params;
}

int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs((int)a[i] - (int)b[i]));
    return largest;
}

void compareWithDriver(const char* name, const MP_Params& block, int width, int height, bool geometry)
{
    std::mt19937 random(11);
    Image source((size_t)width * height * 3);
    for (uint16_t& v : source)
        v = (uint16_t)(random() & 0xFFFF);

    testsupport::startOpenCLCpuTest();
    auto params = std::make_unique<MP_Params>(block);
    Image in = source, device(source.size(), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(testsupport::openCLCpuDevice().manager->executeKernel(name, width, height, in.data(), device.data(), 6,
                                                                    6, params.get(), -1, 0.0f, 1.0f, true, true),
              0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

    // The driver with the header executeKernel filled (kernel shape, rows).
    MP_Params filled = *params;
    in = source;
    Image cpu(source.size(), 0);
    EXPECT_EQ(MP_calcCPUKernel(name, width, height, in.data(), cpu.data(), 6, 6, &filled, -1, 0.0f, 1.0f), 0);
    EXPECT_GT(largestDifference(cpu, source), 5000) << "the effect changes the picture";
    if (!geometry) {
        EXPECT_LE(largestDifference(cpu, device), 1);
        return;
    }
    double sum = 0.0;
    for (size_t i = 0; i < cpu.size(); ++i)
        sum += std::abs((int)cpu[i] - (int)device[i]);
    EXPECT_LT(sum / (double)cpu.size(), 0.005 * 65535.0);
    EXPECT_LT(largestDifference(cpu, device), (int)(0.03 * 65535.0));
}

}  // namespace

TEST(ReliefDevice, PlasticsKernelFollowsTheDriver)
{
    ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
    for (DeviceBlend blend : {Plain, LayerRow, GeometrySet}) {
        SCOPED_TRACE(blend);
        auto params = deviceBlock(3, blend);
        params->previewscalingfactor = 0.3f;  // radius 7
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.6f;
        params->p[2][0] = 0.8f;
        params->p[2][1] = 0.3f;
        compareWithDriver("MP_calcPixelPlastics", *params, 120, 90, blend == GeometrySet);
    }
}

TEST(ReliefDevice, WarpKernelFollowsTheDriver)
{
    ASSERT_TRUE(testsupport::openCLCpuDevice().ready) << "PoCL's CPU device must be usable";
    for (DeviceBlend blend : {Plain, LayerRow, GeometrySet}) {
        SCOPED_TRACE(blend);
        auto params = deviceBlock(4, blend);
        params->p[0][0] = 0.6f;
        params->p[1][0] = 0.4f;
        params->p[2][0] = 0.3f;
        params->p[2][1] = 0.6f;
        for (int i = 0; i < 6; ++i) {
            params->p[3][2 * i] = 0.2f * (float)i;
            params->p[3][2 * i + 1] = 0.9f;
        }
        compareWithDriver("MP_calcPixelWarp", *params, 120, 90, blend == GeometrySet);
    }
}
