// Tone texture: the pulls and the share at their ends, the luminance kept
// while the hue is taken, the window scale of a turned texture, a turn that
// cannot run and empty slots. Thread counts, in-place runs, blends and
// cancels are in the overlay invariance table.

#include "tests/engine/operators/painting/overlay_fixture.h"

#include "engine/operators/painting/tone_texture.h"
#include "engine/scratch_buffer.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> toneBlock()
{
    auto p = block(1);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    flatCurve(p.get(), 7, 1.0f);
    p->p[8][1] = 100.0f;
    return p;
}

TEST(ToneTexture, NoShareAndNoPullsKeepThePicture)
{
    // y = x, gain2 = 0.999: every channel (x + 0.001) x 0.999.
    const Image src = textured(50, 40);
    auto params = toneBlock();
    params->p[1][0] = 0.0f;
    const Image out = runOverlay("MP_calcPixelStructureTone", 3, *params, src);
    for (size_t i = 0; i < src.data.size(); ++i) {
        const double x = src.data[i] / 65535.0;
        ASSERT_NEAR(out.data[i], std::floor(std::min(1.0, (x + 0.001) * 0.999) * 65535.0), 1.0) << "value " << i;
    }
}

TEST(ToneTexture, FullShareTakesTheHueAndKeepsTheLuminance)
{
    // A red texture at full share: every pixel red, its luminance that of
    // the source (lifted by 0.001, times 0.999).
    const Image src = textured(40, 30);
    auto params = toneBlock();
    const Image out = runOverlay("MP_calcPixelStructureTone", 3, *params, src, false, nullptr, [] {
        installOverlayTextures();
        setFlat8(140, 16, 16, 200, 40, 40);
    });
    auto lum = [&](const Image& im, int x, int y) {
        return 0.299 * im.at(x, y, 0) + 0.587 * im.at(x, y, 1) + 0.114 * im.at(x, y, 2);
    };
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (out.at(x, y, 0) == 65535)
                continue;  // clipped red
            ASSERT_NEAR(lum(out, x, y), (lum(src, x, y) + 65.5) * 0.999, 40.0) << x << ", " << y;
            ASSERT_GT(out.at(x, y, 0), out.at(x, y, 1)) << x << ", " << y;
            ASSERT_NEAR(out.at(x, y, 1), out.at(x, y, 2), 2) << x << ", " << y;
        }
    // Strengths from presets are held in [0, 1].
    auto over = toneBlock();
    over->p[1][0] = 7.0f;
    EXPECT_TRUE(sameImage(out, runOverlay("MP_calcPixelStructureTone", 3, *over, src, false, nullptr, [] {
        installOverlayTextures();
        setFlat8(140, 16, 16, 200, 40, 40);
    })));
}

TEST(ToneTexture, PullsMoveTowardMiddleGrey)
{
    const Image dark = flat(20, 10, 5000, 5000, 5000);
    const Image bright = flat(20, 10, 60000, 60000, 60000);
    auto params = toneBlock();
    params->p[1][0] = 0.0f;
    params->p[5][0] = 1.0f;  // shadows fully to 0.5
    const Image darkOut = runOverlay("MP_calcPixelStructureTone", 3, *params, dark);
    const Image brightOut = runOverlay("MP_calcPixelStructureTone", 3, *params, bright);
    EXPECT_NEAR(darkOut.at(5, 5, 0), 0.5 * 0.999 / (5000 / 65535.0 + 0.001) * (5000 / 65535.0 + 0.001) * 65535, 2);
    EXPECT_NEAR(brightOut.at(5, 5, 0), (60000 / 65535.0 + 0.001) * 0.999 * 65535, 1) << "highlights not pulled";
}

TEST(ToneTexture, WindowScaleShrinksAtAnEighthTurn)
{
    EXPECT_FLOAT_EQ(MP_ToneWindowScale(0.5f), 0.95f);
    EXPECT_FLOAT_EQ(MP_ToneWindowScale(0.25f), 0.95f);
    EXPECT_FLOAT_EQ(MP_ToneWindowScale(0.0f), 0.95f);
    EXPECT_NEAR(MP_ToneWindowScale(0.375f), 0.525f, 1e-6);
    EXPECT_NEAR(MP_ToneWindowScale(0.625f), 0.525f, 1e-6);
}

TEST(ToneTexture, TurnThatCannotRunIsRefused)
{
    // The texture copy (32 x 32 x 6 bytes) is granted, the turn's image of
    // the same size is not: -1 and nothing written.
    const Image src = textured(40, 30);
    auto params = toneBlock();
    params->p[2][0] = 0.3f;
    static int textureSized = 0;
    textureSized = 0;
    MP_Init("", 3, 1920, 1080);
    installOverlayTextures();
    MP_SetAllocationHook([](uint64_t size) { return size != 32 * 32 * 6 || textureSized++ == 0; });
    Image image = src;
    Image out = flat(src.width, src.height, 1, 2, 3);
    const Image untouched = out;
    MP_Params copy = *params;
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelStructureTone", src.width, src.height, image.data.data(),
                               out.data.data(), 6, 6, &copy, -1, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(textureSized, 2);
    EXPECT_TRUE(sameImage(untouched, out));
    EXPECT_TRUE(sameImage(src, image));
}

TEST(ToneTexture, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    const Image src = textured(30, 20);
    for (float choice : {-0.3f, 1.5f, std::nanf(""), 0.5f}) {
        SCOPED_TRACE(choice);
        auto params = toneBlock();
        params->p[0][0] = choice;
        expectOverlayRefused("MP_calcPixelStructureTone", *params, src);
    }
}

}  // namespace
