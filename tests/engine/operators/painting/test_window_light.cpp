// Window light: the darkening of both passes without light, the lift under
// a white window, the full turn, empty slots. Thread counts, in-place runs,
// blends and cancels are in the overlay invariance table.

#include "tests/engine/operators/painting/overlay_fixture.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> windowLightBlock()
{
    auto p = block(1);
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.0f;
    flatCurve(p.get(), 5, 1.0f);
    p->p[6][1] = 100.0f;
    return p;
}

void blackWindow()
{
    installOverlayTextures();
    setFlat8(790, 40, 30, 0, 0, 0);
}

void whiteWindow()
{
    installOverlayTextures();
    setFlat8(790, 40, 30, 255, 255, 255);
}

// A window whose quarters differ, so any turn shows.
void quarteredWindow()
{
    installOverlayTextures();
    setTexture8(790, 40, 40, [](int x, int y, uint8_t* p) {
        p[0] = (uint8_t)(x * 6);
        p[1] = (uint8_t)(y * 6);
        p[2] = x < 20 && y < 20 ? 255 : 0;
    });
}

TEST(WindowLight, WithoutLightBothPassesDarken)
{
    // A black window: every channel x^1.8 taken twice (the table index may
    // fall one step low in each pass, about two units each).
    const Image src = textured(48, 36);
    const Image out = runOverlay("MP_calcPixelLightWindow", 3, *windowLightBlock(), src, false, nullptr, blackWindow);
    for (size_t i = 0; i < src.data.size(); ++i) {
        const double once = std::floor(std::pow(src.data[i] / 65535.0, 1.8) * 65535.0);
        ASSERT_NEAR(out.data[i], std::floor(std::pow(once / 65535.0, 1.8) * 65535.0), 4.0) << "value " << i;
    }
}

TEST(WindowLight, WhiteWindowLiftsToWhite)
{
    // The window 1.2 times the picture, so its edges (which the stamp leaves
    // unlit) lie outside.
    const Image src = textured(48, 36);
    auto params = windowLightBlock();
    params->p[1][0] = 0.2f;
    const Image out = runOverlay("MP_calcPixelLightWindow", 3, *params, src, false, nullptr, whiteWindow);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_GE(out.data[i], 64900) << "value " << i;
    // A curve at 0 admits nothing: the picture through the float round trips.
    auto none = windowLightBlock();
    flatCurve(none.get(), 5, 0.0f);
    EXPECT_LE(largestDifference(src, runOverlay("MP_calcPixelLightWindow", 3, *none, src, false, nullptr,
                                                whiteWindow)),
              2);
}

TEST(WindowLight, AFullTurnKeepsTheOrientation)
{
    const Image src = textured(48, 36);
    auto params = windowLightBlock();
    params->p[3][0] = 0.6f;
    params->p[4][0] = 0.5f;
    const Image upright = runOverlay("MP_calcPixelLightWindow", 3, *params, src, false, nullptr, quarteredWindow);
    params->p[2][0] = 1.0f;
    const Image turned = runOverlay("MP_calcPixelLightWindow", 3, *params, src, false, nullptr, quarteredWindow);
    EXPECT_TRUE(sameImage(upright, turned));
    params->p[2][0] = 0.25f;
    EXPECT_GT(largestDifference(upright, runOverlay("MP_calcPixelLightWindow", 3, *params, src, false, nullptr,
                                                    quarteredWindow)),
              1000)
        << "a quarter turn shows";
}

TEST(WindowLight, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    const Image src = textured(30, 20);
    for (float choice : {-0.3f, 1.5f, std::nanf(""), 0.5f}) {
        SCOPED_TRACE(choice);
        auto params = windowLightBlock();
        params->p[0][0] = choice;
        expectOverlayRefused("MP_calcPixelLightWindow", *params, src);
    }
}

}  // namespace
