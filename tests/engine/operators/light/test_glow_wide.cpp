#include "light_fixture.h"

namespace {

// A side of 32767 pixels or more takes the float positions in every path
// stage: in place equals two buffers, and (but for smoke, whose start
// columns follow the thread count) one thread equals eight.
TEST(GlowWidePictures, FloatPositionsInPlaceAndOnEveryThreadCount)
{
    const int w = 32800, h = 3;
    Image picture((size_t)w * h * 3);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                picture[((size_t)y * w + x) * 3 + c] = (uint16_t)((x / 7) % 2 ? 52000 - 9000 * c : 3000 + 400 * y);
    auto params = glowParams();
    params->previewscalingfactor = 0.2f;
    fillGlowKernelShape(params.get());
    for (int row = 0; row < 7; ++row)
        params->p[row][0] = 0.7f;
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 1.0f;
    params->p[3][1] = params->p[8][1] = 100.0f;
    for (const char* name : {"MP_calcPixelKirlian", "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian",
                             "MP_calcPixelFire", "MP_calcPixelSmoke"}) {
        Image reference;
        for (int threads : {1, 8}) {
            MP_Init("", threads, 1920, 1080);
            const Image apart = runSucceeding(name, w, h, picture, *params);
            EXPECT_NE(apart, picture) << name;
            EXPECT_EQ(runSucceeding(name, w, h, picture, *params, true), apart) << name << " " << threads;
            if (reference.empty())
                reference = apart;
            else if (std::string(name) != "MP_calcPixelSmoke")
                EXPECT_EQ(apart, reference) << name;
            MP_Release();
        }
    }
}

}  // namespace
