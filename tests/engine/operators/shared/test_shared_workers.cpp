/*
 * Runs table and row workers through the pass runners and compares the global tables or output
 * plane they fill with values worked out by hand or by a direct call. A fixture brackets each test
 * with engine start and release and supplies fresh parameters. Inputs reach a worker through the
 * job and the parameter block, so both must be set before the pass runs.
 */
#include "engine/engine_init.h"
#include "engine/filters/spline_curve.h"
#include "engine/lookup_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class SharedWorkers : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 3, 1920, 1080);
        params = std::make_unique<MP_Params>();
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
    }
    void TearDown() override { MP_Release(); }

    std::unique_ptr<MP_Params> params;
};

TEST_F(SharedWorkers, LuminancePlane)
{
    // White with the engine's weights sits just below 65535; over-weighted presets are limited.
    const int w = 7, h = 5;
    std::vector<uint16_t> image(w * h * 3, 65535), plane(w * h, 1);
    image[3] = 1000;  // pixel 1: (1000, 65535, 65535)
    MP_OperatorJob job;
    job.width = w;
    job.height = h;
    job.source = image.data();
    job.luminancePlane = plane.data();
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params.get(), h);
    // The weights scale by 16384 and truncate to 5460, 5462 and 5460, together 16382; white gives
    // 16382 x 65535 >> 14 = 65527.
    EXPECT_EQ(plane[0], 65527);
    EXPECT_EQ(plane[1], (5460 * 1000 + 5462 * 65535 + 5460 * 65535) >> 14);
    EXPECT_EQ(plane[w * h - 1], 65527);

    // Three weights of 8192 would make white 98302, which without the limit would wrap in 16 bits.
    params->lumr = params->lumg = params->lumb = 0.5f;
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params.get(), h);
    EXPECT_EQ(plane[0], 65535);
}

TEST_F(SharedWorkers, SplineRowsFillTheCurveTable)
{
    // Knots lie as x, y pairs here, while the direct call takes the six x values first, then the
    // six y values.
    const float points[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.2f};
    std::vector<float> expected(65536);
    MP_splineToFloatLUT(0, 65536, expected.data(), points[0], points[2], points[4], points[6], points[8],
                        points[10], points[1], points[3], points[5], points[7], points[9], points[11]);
    struct Case {
        int row;
        TaskFunc worker;
    } cases[] = {{1, MP_MT_CalcSplineLUTRow1}, {3, MP_MT_CalcSplineLUTRow3B}};
    for (const Case& c : cases) {
        *params = MP_Params{};
        std::copy(points, points + 12, params->p[c.row]);
        // Both workers must give the same curve, so without this reset the second could write
        // nothing and still pass on the first one's entries.
        std::fill(MP_CurveLUT, MP_CurveLUT + 65536, -1.0f);
        MP_OperatorJob job;
        MP_RunTablePass(c.worker, &job, params.get(), MP_TablePassBands());
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(MP_CurveLUT[i], expected[i]) << "row " << c.row << ", entry " << i;
    }
}

TEST_F(SharedWorkers, LogPowerTableSharesStorageWithTheDifferenceTable)
{
    MP_OperatorJob job;
    job.exponent = 1.0f;
    // Dividing by ln 2 turns the natural logarithm into base 2, so the entries run from log2(1) =
    // 0 to log2(2) = 1.
    job.factor = 1.0f / std::log(2.0f);
    MP_RunTablePass(MP_MT_CalcLogPowerLUT, &job, params.get(), MP_TablePassBands());
    EXPECT_EQ(MP_PowerLUT[0], 0.0f);
    EXPECT_NEAR(MP_PowerLUT[32768], std::log2(1.5f), 1e-4f);
    EXPECT_NEAR(MP_PowerLUT[65535], 1.0f, 1e-6f);
    EXPECT_EQ(MP_DiffPowerLUT[65535], MP_PowerLUT[65535]);
    MP_DiffPowerLUT[100] = 5.0f;
    EXPECT_EQ(MP_PowerLUT[100], 5.0f);
}

TEST_F(SharedWorkers, KernelWeightTable)
{
    std::fill(MP_KernelWeightTable, MP_KernelWeightTable + MP_KERNEL_TABLE_SIDE * MP_KERNEL_TABLE_SIDE, -1.0f);
    MP_OperatorJob job;
    job.radius = 1;
    // The scale puts the corner, at squared distance 2, on index 65535; an edge, at 1, gives
    // 32767.5, cut to 32767.
    job.tableScale = 65535.0f / 2.0f;
    MP_RunKernelTablePass(MP_KernelWeightTableWorker, &job, params.get(), 1, 3);
    const float* k = MP_KernelWeightCentre;
    const int side = MP_KERNEL_TABLE_SIDE;
    EXPECT_EQ(k[0], 1.0f);
    for (int edge : {-1, 1, -side, side})
        EXPECT_EQ(k[edge], (float)std::exp(-32767.0 / 65535.0));
    for (int corner : {-side - 1, -side + 1, side - 1, side + 1})
        EXPECT_EQ(k[corner], (float)std::exp(-1.0));
    // Nothing outside the square of the radius.
    EXPECT_EQ(k[2], -1.0f);
    EXPECT_EQ(k[2 * side], -1.0f);

    // A Gaussian of radius 40 over many bands: every entry by the formula.
    const int r = 40;
    job.radius = r;
    job.tableScale = 65535.0f / (2.0f * r * r);
    MP_RunKernelTablePass(MP_KernelWeightTableWorker, &job, params.get(), r, 16);
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            int i = (int)((float)(x * x + y * y) * job.tableScale);
            // Float rounding may carry the corner's product past 65535, the last index of the
            // table.
            i = i > 65535 ? 65535 : i;
            ASSERT_EQ(k[y * side + x], MP_ExpFalloffLUT[i]) << x << ", " << y;
        }
    }
}

}  // namespace
