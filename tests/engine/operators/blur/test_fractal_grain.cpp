/*
 * Runs the three fractal grain drivers and compares whole pictures byte for byte. applyFractal()
 * starts and releases the engine around each call, so thread count, frame number and parameter
 * block fully describe a run. The tests then vary one of them at a time: threads and in-place
 * output must not matter, frame and variation must, and a zero curve or a picture that is too
 * small must return the source.
 */
#include "engine/engine_init.h"
#include "engine/operators/blur/fractal_grain.h"
#include "engine/result_codes.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

namespace {

using FractalDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct Op {
    const char* name;
    FractalDriver driver;
};
// The order counts: the grey test picks entries 1 and 2 as the forms that act on tone alone.
const Op kOps[] = {{"rgb", MP_calcPixelFractalGrain},
                   {"hsv", MP_calcPixelFractalHSVGrain},
                   {"hsl", MP_calcPixelFractalHSLGrain}};

// Catalogue defaults: ISO 0.125, Zufall 0.5, Iterationen 0.5125; curve `y`.
MP_Params fractalBlock(float curveY, float opacity = 100.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5125f;
    // Six curve points stored as x, y pairs, x running from 0 to 1 in steps of 0.2. With the same
    // y in all of them the curve is flat, so the grain has one strength at every tone.
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = 0.2f * (float)k;
        p.p[3][2 * k + 1] = curveY;
    }
    p.p[4][1] = opacity;
    return p;
}

Pixels applyFractal(FractalDriver driver, int w, int h, const Pixels& in, MP_Params params, int threads, int frame,
            bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetVideoFPS(30.0f);
    // The pattern depends on the frame number, so a repeatable run has to set it.
    MP_SetFrameNumber(frame);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(driver(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

}  // namespace

TEST(FractalGrain, PerFrameGrainTheSameAtAnyThreadCount)
{
    constexpr int W = 160, H = 120;
    const Pixels in = texturedImage(W, H, 0);
    for (const Op& op : kOps) {
        for (float opacity : {100.0f, 80.0f}) {
            SCOPED_TRACE(testing::Message() << op.name << " opacity " << opacity);
            const MP_Params block = fractalBlock(1.0f, opacity);
            // One thread, separate destination and frame 4 form the baseline. The calls below
            // change the thread count, write in place, and finally move to frame 5, which must
            // give another pattern.
            const Pixels one = applyFractal(op.driver, W, H, in, block, 1, 4);
            EXPECT_NE(one, in);
            EXPECT_EQ(applyFractal(op.driver, W, H, in, block, 3, 4), one);
            EXPECT_EQ(applyFractal(op.driver, W, H, in, block, 8, 4, true), one);
            EXPECT_NE(applyFractal(op.driver, W, H, in, block, 3, 5), one);
        }
    }
    // The variation changes the pattern.
    MP_Params other = fractalBlock(1.0f);
    other.p[1][0] = 0.7f;
    EXPECT_NE(applyFractal(MP_calcPixelFractalGrain, W, H, in, other, 2, 0),
              applyFractal(MP_calcPixelFractalGrain, W, H, in, fractalBlock(1.0f), 2, 0));
}

TEST(FractalGrain, ToneFormsKeepGreyAndCurveZeroOrTinyImagesKeepTheSource)
{
    constexpr int W = 160, H = 120;
    const Pixels greyImage((size_t)W * H * 3, 30000);
    for (const Op& op : {kOps[1], kOps[2]}) {
        SCOPED_TRACE(op.name);
        const Pixels out = applyFractal(op.driver, W, H, greyImage, fractalBlock(1.0f), 2, 0);
        EXPECT_NE(out, greyImage);
        // Compares the three channels of each pixel with each other, not with 30000, since the
        // grain may move the level but must move it equally.
        for (size_t i = 0; i < out.size(); i += 3)
            ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << i;
    }
    const Pixels in = texturedImage(W, H);
    EXPECT_EQ(applyFractal(MP_calcPixelFractalGrain, W, H, in, fractalBlock(0.0f), 2, 0), in);
    // No level of 16 x 16 fits: no grain.
    const Pixels small = texturedImage(15, 40);
    // The width of 15 alone rules the level out, although the height of 40 would allow it.
    EXPECT_EQ(applyFractal(MP_calcPixelFractalGrain, 15, 40, small, fractalBlock(1.0f), 2, 0), small);
}
