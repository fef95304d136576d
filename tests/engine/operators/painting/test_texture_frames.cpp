// Film frame, projection and vignette: what each does at the ends of its
// strength, the projection's flip, empty slots. Thread counts, in-place
// runs, blends and cancels are in the overlay invariance table.

#include "tests/engine/operators/painting/overlay_fixture.h"

#include "engine/operators/frame/fast_path.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> frameBlock(int layerRow)
{
    auto p = block(1);
    p->p[layerRow][1] = 100.0f;
    return p;
}

// Film frame texture of 100 x 100: black in its outer tenth, white inside.
void blackBorderFrame()
{
    installOverlayTextures();
    setTexture8(300, 100, 100, [](int x, int y, uint8_t* p) {
        const bool border = x < 10 || x >= 90 || y < 10 || y >= 90;
        p[0] = p[1] = p[2] = border ? 0 : 255;
    });
}

TEST(TextureFrames, FilmframeMultipliesTheFrameIn)
{
    const Image src = textured(120, 90);
    auto params = frameBlock(2);
    params->p[1][0] = 1.0f;
    const Image out = runOverlay("MP_calcPixelStructureFilmframe", 3, *params, src, false, nullptr, blackBorderFrame);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Texture column x x 100 / 120: below 9 only border texels are read.
            const bool border = x < 10 || x >= 110 || y < 8 || y >= 82;
            const bool inside = x >= 13 && x < 107 && y >= 10 && y < 80;
            for (int c = 0; c < 3; ++c) {
                if (border) {
                    ASSERT_EQ(out.at(x, y, c), 0) << x << ", " << y;
                }
                if (inside) {
                    ASSERT_NEAR(out.at(x, y, c), src.at(x, y, c), 0.004 * src.at(x, y, c) + 1) << x << ", " << y;
                }
            }
        }
    params->p[1][0] = 0.0f;
    EXPECT_LE(largestDifference(src, runOverlay("MP_calcPixelStructureFilmframe", 3, *params, src, false, nullptr,
                                                blackBorderFrame)),
              1);
}

void blackWall()
{
    installOverlayTextures();
    setFlat8(340, 16, 16, 0, 0, 0);
}

TEST(TextureFrames, ProjectionOnABlackWall)
{
    // Share 0.9, no enlargement: 0.9 x the picture; flipped, the picture
    // turned by a half turn (column i shows the source at width - i).
    const Image src = textured(64, 48);
    auto params = frameBlock(4);
    params->p[1][0] = 1.0f;
    params->p[2][0] = 1.0f;
    const Image out = runOverlay("MP_calcPixelStructureProjection", 3, *params, src, false, nullptr, blackWall);
    params->p[3][0] = 1.0f;
    const Image turned = runOverlay("MP_calcPixelStructureProjection", 3, *params, src, false, nullptr, blackWall);
    for (int y = 1; y < src.height; ++y)
        for (int x = 1; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(out.at(x, y, c), 0.9 * src.at(x, y, c), 3) << x << ", " << y;
                ASSERT_NEAR(turned.at(x, y, c), 0.9 * src.at(src.width - x, src.height - y, c), 3) << x << ", " << y;
            }
}

TEST(TextureFrames, ProjectionAddsTheWallLightAndDarkensByGreen)
{
    // A flat picture, so where the projection samples does not matter: the
    // red wall adds (1 - a) x R to every channel, a green wall about halves
    // the result.
    const Image src = flat(40, 30, 30000, 20000, 10000);
    auto params = frameBlock(4);
    params->p[1][0] = 0.5f;  // a = 0.5
    const Image lit = runOverlay("MP_calcPixelStructureProjection", 3, *params, src, false, nullptr, [] {
        installOverlayTextures();
        setFlat8(340, 16, 16, 255, 0, 0);
    });
    const Image shaded = runOverlay("MP_calcPixelStructureProjection", 3, *params, src, false, nullptr, [] {
        installOverlayTextures();
        setFlat8(340, 16, 16, 0, 255, 0);
    });
    const float dark = (1.0f - 65280.0f / 65535.0f) * 0.5f + 0.5f;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{20, 15}, std::pair{39, 29}})
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(lit.at(x, y, c), 0.5f * src.at(x, y, c) + 0.5f * 65280.0f, 3);
            EXPECT_NEAR(shaded.at(x, y, c), 0.5f * src.at(x, y, c) * dark, 3);
        }
}

// Textures whose every channel varies, smaller than the picture and
// narrower than one eight-pixel span's reach.
void rippledFrameAndWall()
{
    installOverlayTextures();
    for (int slot : {300, 340})
        setTexture8(slot, 29, 23, [](int x, int y, uint8_t* p) {
            p[0] = (uint8_t)(x * 37 + y * 11);
            p[1] = (uint8_t)(x * 5 + y * 23);
            p[2] = (uint8_t)(x * y * 3 + 40);
        });
}

// The same wall as 16-bit RGB, every value its own (the projection's spans
// read the slot in place, 8- or 16-bit).
void rippledWideWall()
{
    installOverlayTextures();
    const int w = 29, h = 23;
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)w * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = (uint16_t)(x * 9377 + y * 2711);
            p[1] = (uint16_t)(x * 1283 + y * 5903 + 17);
            p[2] = (uint16_t)(x * y * 771 + 40);
        }
    MP_SetTexture(340, w, h, data, 6);
}

TEST(TextureFrames, FastSpansGiveTheReferenceBytes)
{
    // A width that leaves a scalar tail; plain and blended, projected with
    // enlargement, flipped, in place.
    const Image src = textured(131, 37);
    struct Case {
        const char* name;
        int layerRow;
        float p1, p2, p3;
        int method;
        float opacity;
        bool inPlace;
    };
    const Case cases[] = {
        {"MP_calcPixelStructureFilmframe", 2, 0.8f, 0.0f, 0.0f, 0, 100.0f, false},
        {"MP_calcPixelStructureFilmframe", 2, 0.6f, 0.0f, 0.0f, 3, 70.0f, true},
        {"MP_calcPixelStructureProjection", 4, 0.7f, 0.3f, 0.0f, 0, 100.0f, false},
        {"MP_calcPixelStructureProjection", 4, 0.4f, 0.0f, 1.0f, 0, 100.0f, true},
        {"MP_calcPixelStructureProjection", 4, 0.9f, 0.6f, 1.0f, 2, 60.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " method " + std::to_string(c.method));
        auto params = block(1);
        params->p[1][0] = c.p1;
        if (c.layerRow == 4) {
            params->p[2][0] = c.p2;
            params->p[3][0] = c.p3;
        }
        params->p[c.layerRow][0] = (float)c.method;
        params->p[c.layerRow][1] = c.opacity;
        for (void (*install)() : {rippledFrameAndWall, rippledWideWall}) {
            MP_SetOperatorFastPath(false);
            const Image reference = run(c.name, 3, *params, src, c.inPlace, nullptr, 0, install);
            MP_SetOperatorFastPath(true);
            EXPECT_GT(largestDifference(reference, src), 1000);
            EXPECT_TRUE(sameImage(reference, run(c.name, 3, *params, src, c.inPlace, nullptr, 0, install)));
        }
    }
}

// Vignette texture of 64 x 64: green dark in its outer quarter, white inside.
void darkRimVignette()
{
    installOverlayTextures();
    setTexture8(240, 64, 64, [](int x, int y, uint8_t* p) {
        const bool rim = x < 16 || x >= 48 || y < 16 || y >= 48;
        p[0] = p[2] = 128;
        p[1] = rim ? 0 : 255;
    });
}

TEST(TextureFrames, VignetteDarkensOrLightensTheCorners)
{
    const Image src = flat(81, 61, 20000, 30000, 10000);
    auto params = frameBlock(4);
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[1][0] = 1.0f;
    const Image dark = runOverlay("MP_calcPixelStructureVignette", 3, *params, src, false, nullptr, darkRimVignette);
    params->p[1][0] = 0.0f;
    const Image light = runOverlay("MP_calcPixelStructureVignette", 3, *params, src, false, nullptr, darkRimVignette);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{80, 0}, std::pair{0, 60}, std::pair{80, 60}})
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(dark.at(x, y, c), 0) << x << ", " << y;
            EXPECT_GT(light.at(x, y, c), 2 * src.at(x, y, c)) << x << ", " << y;
        }
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dark.at(40, 30, c), src.at(40, 30, c), 0.01 * src.at(40, 30, c)) << c;
    // At p[1][0] = 0.5 the factor is 1 everywhere.
    params->p[1][0] = 0.5f;
    EXPECT_TRUE(sameImage(src, runOverlay("MP_calcPixelStructureVignette", 3, *params, src, false, nullptr,
                                          darkRimVignette)));
}

TEST(TextureFrames, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    const Image src = textured(30, 20);
    for (const char* name :
         {"MP_calcPixelStructureFilmframe", "MP_calcPixelStructureProjection", "MP_calcPixelStructureVignette"})
        for (float choice : {-0.3f, 1.5f, std::nanf(""), 0.5f}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(choice));
            auto params = frameBlock(4);
            params->p[2][1] = 100.0f;
            params->p[0][0] = choice;
            expectOverlayRefused(name, *params, src);
        }
}

TEST(TextureFrames, TinyPicturesOfTheWholeFamily)
{
    // One pixel, fewer rows than bands, one column; stamps far larger than
    // the picture. Each of the six overlays of this family runs and keeps
    // every value in range.
    const char* const names[] = {"MP_calcPixelStructureFilmframe", "MP_calcPixelStructureProjection",
                                 "MP_calcPixelStructureVignette",  "MP_calcPixelStructureTone",
                                 "MP_calcPixelLightWindow",        "MP_calcPixelStructureFirework"};
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{1, 9}})
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + " x " + std::to_string(h));
            auto params = block(1);
            for (int row = 1; row < 8; ++row)
                params->p[row][0] = 0.7f;
            params->p[7][1] = 0.5f;
            for (int row = 2; row <= 8; row += 2)
                params->p[row][1] = 100.0f;
            const Image src = textured(w, h);
            int status = -2;
            runOverlay(name, 8, *params, src, false, &status, installToneAndFrameTextures);
            EXPECT_EQ(status, MP_SUCCESS);
        }
}

}  // namespace
