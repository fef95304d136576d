#include "light_fixture.h"

namespace {

using GlowProgressTest = EffectEngineTest;

// The first pass reports within the first tenth of the share, the paths
// within the other nine tenths, and the run ends at the share's end, even
// when the first pass leaves the stage narrowed behind it.
TEST_F(GlowProgressTest, ReportsRiseThroughTheWholeShare)
{
    const int w = 48, h = 40;
    const Image picture = glowTestImage(w, h);
    auto params = glowParams();
    for (int row = 0; row < 7; ++row)
        params->p[row][0] = 0.5f;
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 1.0f;
    params->p[3][1] = params->p[8][1] = 100.0f;
    MP_SetProgressEngineReporter(recordProgress);
    for (const char* name : {"MP_calcPixelKirlian", "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian",
                             "MP_calcPixelFire", "MP_calcPixelSmoke"}) {
        g_progress.clear();
        runSucceeding(name, w, h, picture, *params, false, 0);
        ASSERT_FALSE(g_progress.empty()) << name;
        for (size_t i = 1; i < g_progress.size(); ++i)
            EXPECT_GE(g_progress[i], g_progress[i - 1]) << name << " report " << i;
        EXPECT_GE(g_progress.front(), 0.0f) << name;
        EXPECT_NEAR(g_progress.back(), 1.0f, 1e-6f) << name;
    }
}

}  // namespace
