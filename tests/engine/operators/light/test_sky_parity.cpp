#include "sky_fixture.h"

// Each of the sky and weather effects gives the same bytes on 1, 3 and 8
// threads, in place and with two buffers, plain and through the masked blend;
// with two buffers the source is only read.
TEST(SkyRuns, SameBytesOnEveryThreadCountInPlaceOrNot)
{
    const int w = 64, h = 48;
    const Image picture = skyImage(w, h);
    for (const SkyCase& c : kSkyCases) {
        SCOPED_TRACE(c.name);
        auto plain = c.params();
        expectSameOnEveryThreadCountInPlaceOrNot(c.name, w, h, picture, *plain, installSkyTextures);
        auto masked = c.params();
        setBlend(*masked, c.blendRow, Blend::MethodAndSet, 9.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(c.name, w, h, picture, *masked, installSkyTextures);
    }
}

// A picture narrower and lower than a band of every thread.
TEST(SkyRuns, TinyPicturesOnEightThreads)
{
    for (const SkyCase& c : kSkyCases) {
        SCOPED_TRACE(c.name);
        for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 9}}) {
            MP_Init("", 8, 1920, 1080);
            installSkyTextures();
            const Image picture = skyImage(w, h);
            auto params = c.params();
            const Image once = runSucceeding(c.name, w, h, picture, *params);
            EXPECT_EQ(runSucceeding(c.name, w, h, picture, *params, true), once) << w << " x " << h;
            MP_Release();
        }
    }
}

// Stars larger than the picture wrap modulo its sides: in bounds on a small preview.
TEST_F(SkyTest, StarsOnASmallPreviewWithLargeStars)
{
    const int w = 40, h = 30;
    const Image picture = skyImage(w, h);
    for (float density : {1.0f, 2.0f}) {
        auto params = starsParams();
        params->p[0][0] = density;
        params->p[1][0] = 1.0f;
        params->p[3][1] = 1.0f;
        const Image out = runSucceeding("MP_calcPixelStars", w, h, picture, *params);
        EXPECT_GT(changedPixels(out, picture, 1), w * h / 2) << density;
        EXPECT_EQ(runSucceeding("MP_calcPixelStars", w, h, picture, *params, true), out) << density;
    }
}
