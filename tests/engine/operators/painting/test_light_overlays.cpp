// Glow, light border, laser and light fault: where the light lands, the
// intensity 0 case, a stamp wholly outside, empty slots and tiny pictures.
// Thread counts, in-place runs and cancels are in the overlay invariance table.

#include "tests/engine/operators/painting/overlay_fixture.h"

namespace {

using namespace overlaytest;

const char* const kStretched[] = {"MP_calcPixelLightBorder", "MP_calcPixelStructureLaser",
                                  "MP_calcPixelFaultExposure"};

std::unique_ptr<MP_Params> lightBlock()
{
    auto p = block(1);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.1f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.5f;
    flatCurve(p.get(), 7, 1.0f);
    p->p[8][1] = 100.0f;
    return p;
}

void whiteGlow()
{
    setFlat8(600, 64, 64, 255, 255, 255);
}

int change(const Image& a, const Image& b, int x, int y)
{
    return (int)a.at(x, y, 1) - (int)b.at(x, y, 1);
}

TEST(LightOverlays, GlowIsBrightestAtTheStampCentre)
{
    // The stamp is a square of 30 pixels about the centre (60, 45); the sharp
    // pass saturates it, the blurred glow falls off around it.
    const Image src = flat(120, 90, 20000, 20000, 20000);
    const Image out = runOverlay("MP_calcPixelStructureGlow", 3, *lightBlock(), src, false, nullptr, [] {
        installOverlayTextures();
        whiteGlow();
    });
    const int centre = change(out, src, 60, 45);
    EXPECT_EQ(out.at(60, 45, 0), 65535);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            ASSERT_LE(change(out, src, x, y), centre) << x << ", " << y;
    // Along the diagonal towards each corner the change never grows.
    for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
        int last = centre;
        for (int k = 0; k < 45; ++k) {
            const int c = change(out, src, 60 + dx * k, 45 + dy * k);
            EXPECT_LE(c, last) << dx << ", " << dy << " step " << k;
            last = c;
        }
        EXPECT_LT(last, centre);
        EXPECT_GT(change(out, src, 60 + dx * 22, 45 + dy * 22), 0) << "the glow reaches past the stamp";
    }
}

TEST(LightOverlays, NoIntensityKeepsThePicture)
{
    // p[3][0] = 0 (and no glow for the stretched ones): every channel stays
    // within the two float round trips of the source.
    const Image src = textured(61, 47);
    for (const char* name : {"MP_calcPixelStructureGlow", "MP_calcPixelLightBorder", "MP_calcPixelStructureLaser",
                             "MP_calcPixelFaultExposure"}) {
        SCOPED_TRACE(name);
        auto params = lightBlock();
        params->p[3][0] = 0.0f;
        params->p[4][0] = std::string(name) == "MP_calcPixelStructureGlow" ? 0.5f : 0.0f;
        EXPECT_LE(largestDifference(src, runOverlay(name, 3, *params, src)), 2);
    }
}

TEST(LightOverlays, StampWhollyOutsideAddsNoLight)
{
    const Image src = textured(61, 47);
    auto params = lightBlock();
    params->p[6][0] = 3.0f;
    params->p[6][1] = 3.0f;
    const Image out = runOverlay("MP_calcPixelStructureGlow", 3, *params, src);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_LE((int)out.data[i], (int)src.data[i]) << "value " << i;
    EXPECT_LE(largestDifference(src, out), 2);
}

TEST(LightOverlays, CentreFromAPresetFarOutside)
{
    // Centres at the ends of the float range or not numbers: the rectangle
    // is held in range and lies outside, so no light lands.
    const Image src = textured(31, 23);
    const float huge = 1e30f;
    for (const auto& [x, y] : {std::pair{huge, -huge}, std::pair{-huge, huge}, std::pair{std::nanf(""), 0.5f},
                               std::pair{INFINITY, -INFINITY}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        auto params = lightBlock();
        params->p[1][0] = 1.0f;
        params->p[6][0] = x;
        params->p[6][1] = y;
        EXPECT_LE(largestDifference(src, runOverlay("MP_calcPixelStructureGlow", 3, *params, src)), 2);
    }
}

TEST(LightOverlays, StretchedLightsBrightenThePicture)
{
    const Image src = flat(80, 60, 15000, 15000, 15000);
    for (const char* name : kStretched) {
        SCOPED_TRACE(name);
        const Image out = runOverlay(name, 3, *lightBlock(), src);
        // The disc's centre lands on the picture's centre.
        EXPECT_GT(out.at(40, 30, 0), 30000);
        int brighter = 0;
        for (size_t i = 0; i < src.data.size(); ++i) {
            ASSERT_GE((int)out.data[i] + 2, (int)src.data[i]);
            brighter += out.data[i] > src.data[i] + 2;
        }
        EXPECT_GT(brighter, 1000);
    }
}

TEST(LightOverlays, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    const Image src = textured(30, 20);
    for (const char* name : {"MP_calcPixelStructureGlow", "MP_calcPixelLightBorder", "MP_calcPixelStructureLaser",
                             "MP_calcPixelFaultExposure"}) {
        for (float choice : {-0.3f, 1.5f, std::nanf("")}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(choice));
            auto params = lightBlock();
            params->p[0][0] = choice;
            expectOverlayRefused(name, *params, src);
        }
        // A choice inside the family whose slot was never filled.
        SCOPED_TRACE(std::string(name) + " empty slot");
        auto params = lightBlock();
        params->p[0][0] = 1.0f;
        expectOverlayRefused(name, *params, src);
    }
}

TEST(LightOverlays, TinyPictures)
{
    // Stamps far larger than the picture, fewer rows than bands.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{1, 9}}) {
        for (const char* name : kStretched) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + " x " + std::to_string(h));
            const Image src = textured(w, h);
            auto params = lightBlock();
            params->p[1][0] = 1.0f;
            params->p[4][0] = 1.0f;
            EXPECT_TRUE(sameImage(runOverlay(name, 1, *params, src), runOverlay(name, 8, *params, src)));
        }
    }
}

}  // namespace
