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
