/*
 * Pins down the integer arithmetic that decides a kernel's shape and cost: the table of row
 * widths, the loop step and the pixel count of a kernel pack. Most tests start from a zeroed
 * parameter block and set the fields the calculation needs, so an expected value can be worked out
 * by hand. Blocks are reused between calls on purpose, which shows that a new table replaces the
 * old one. The pack test calls MP_Init and sets the pack limit first, since its results are
 * multiples of that limit.
 */
#include "engine/compute/kernel_shape.h"
#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

MP_Params zeroed()
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    return params;
}

int nonZeroEntries(const MP_Params& params)
{
    int count = 0;
    for (short value : params.lx)
        count += value != 0;
    return count;
}

}  // namespace

// Row g of the kernel sits at index 500 + g, so radius 10 fills 490 to 510. Its centre width of 10
// is stored as the odd 11. Radius 501 would put its first row at index -1; the table is then left
// cleared, while lx_max still reports 501.
TEST(KernelShapeTable, CentreRowOddHalfWidthsAndOversizedRadius)
{
    MP_Params params = zeroed();
    params.kernel_exponent = 1.0f;
    std::fill(std::begin(params.lx), std::end(params.lx), (short)7);  // stale entries must go

    MP_CalcKernelShapeTable(0, &params);
    EXPECT_EQ(params.lx[500], 1);
    EXPECT_EQ(nonZeroEntries(params), 1);
    EXPECT_EQ(params.lx_max, 1);

    MP_CalcKernelShapeTable(10, &params);  // a circle
    EXPECT_EQ(params.lx[500], 11);
    EXPECT_EQ(params.lx[510], 1);
    EXPECT_EQ(params.lx[490], 1);
    EXPECT_EQ(params.lx[511], 0);
    EXPECT_EQ(params.lx_max, 11);
    for (int g = 0; g <= 10; ++g) {
        EXPECT_EQ(params.lx[500 + g] % 2, 1) << g;
        EXPECT_EQ(params.lx[500 + g], params.lx[500 - g]) << g;
    }

    MP_CalcKernelShapeTable(501, &params);
    EXPECT_EQ(nonZeroEntries(params), 0);
    EXPECT_EQ(params.lx_max, 501);
}

TEST(KernelShapeTable, ExponentShapesTheKernel)
{
    MP_Params square = zeroed(), diamond = zeroed();
    square.kernel_exponent = 0.01f;
    diamond.kernel_exponent = 2.0f;
    MP_CalcKernelShapeTable(100, &square);
    MP_CalcKernelShapeTable(100, &diamond);
    // Halfway out, a near-square keeps almost its full width, a diamond half of it.
    EXPECT_GE(square.lx[550], 99);
    // Half of 100 is 50, stored as the odd 51.
    EXPECT_EQ(diamond.lx[550], 51);
}

TEST(KernelLoopStep, IntegerQuotientOfTheTruncatedMultiplier)
{
    MP_Params params = zeroed();
    params.cpu_loopstep_mulitplier = 7.9f;
    // 7.9 is cut to 7, 20 / 7 gives 2, and the base step 1 makes 3.
    EXPECT_EQ(MP_calcLoopstep(1, 20, &params), 3);
    params.cpu_loopstep_mulitplier = 0.5f;  // held at 1: no division by zero
    EXPECT_EQ(MP_calcLoopstep(2, 20, &params), 22);
}

TEST(KernelPack, PixelsPerPackFollowRadiusExponentAndPassCount)
{
    MP_Init("", 2, 1920, 1080);
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_Params params = zeroed();
    params.unit_kernel_multiplier = 0.5f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 4.0f;

    // Radius 0: multiplier 128, no exponent factor.
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelColorSpaceConversion", &params), 128 * 8192);
    // Radius 0.4 x 500 = 200, scaled 100: multiplier 64, (4 + 1) x 0.5 x 64 = 160.
    params.p[0][0] = 0.4f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelLocalContrast", &params), 160 * 8192);
    // The HD operators take their pass count: p[1][0] = 0 gives 64.
    params.p[1][0] = 0.0f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelDeNoiseLumHD", &params), 64 * 8192);
    // Cut to 256 at most.
    params.kernel_exponent = 999.0f;
    // Uncut, this would be (999 + 1) x 0.5 x 64 = 32000.
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelLocalContrast", &params), 256 * 8192);
}
