#include "../effect_test_support.h"

#include "engine/compute/kernel_shape.h"

namespace {

using TinyLocalContrastTest = EffectEngineTest;

// A window sampled on a coarse grid can miss every row of a picture one or
// two pixels high; such a pixel must keep a finite mean instead of indexing
// the tables with a NaN.
TEST_F(TinyLocalContrastTest, PicturesSmallerThanTheSamplingStep)
{
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{1, 4}}) {
        auto params = blankParams();
        params->kernel_exponent = 2.0f;
        params->p[0][0] = 0.2f;
        params->p[1][0] = 0.6f;
        for (int i = 0; i < 6; ++i) {
            params->p[2][2 * i] = 0.2f * (float)i;
            params->p[2][2 * i + 1] = 1.0f;
        }
        params->p[3][1] = 100.0f;
        MP_CalcKernelShapeTable(100, params.get());
        const Image picture = codedImage(c.width, c.height);
        const Image out = runSucceeding("MP_calcPixelLocalContrast", c.width, c.height, picture, *params);
        EXPECT_EQ(out.size(), picture.size());
    }
}

}  // namespace
