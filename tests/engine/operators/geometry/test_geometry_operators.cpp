// What each geometry operator does to a picture, on fixtures that show it.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

class GeometryOperators : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetFrameNumber(0);
        MP_Release();
    }
};

bool isWhite(const uint16_t* p)
{
    return p[0] == 65535 && p[1] == 65535 && p[2] == 65535;
}

bool isBlack(const uint16_t* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// Column x and row y of the brightest red value.
std::pair<int, int> brightest(const Image& image, int width, int height)
{
    std::pair<int, int> at{-1, -1};
    int best = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(image, width, x, y)[0] > best) {
                best = pixelAt(image, width, x, y)[0];
                at = {x, y};
            }
    return at;
}

}  // namespace

TEST_F(GeometryOperators, RotateTurnsAQuarterEitherWay)
{
    Image source = flatImage(100, 100, 0);
    uint16_t* white = &source[((size_t)70 * 100 + 50) * 3];
    white[0] = white[1] = white[2] = 65535;
    auto params = blankParams();
    params->p[1][0] = 0.5f;  // no twist
    params->p[2][0] = 0.0f;  // no zoom
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    params->p[0][0] = 0.25f;
    EXPECT_EQ(brightest(runOperator("MP_calcPixelRotate", 100, 100, source, *params), 100, 100),
              std::make_pair(70, 50));
    params->p[0][0] = 0.75f;
    EXPECT_EQ(brightest(runOperator("MP_calcPixelRotate", 100, 100, source, *params), 100, 100),
              std::make_pair(30, 50));

    // Unturned, the centre pixel maps onto itself.
    const Image coded = codedImage(100, 100);
    params->p[0][0] = 0.5f;
    const Image same = runOperator("MP_calcPixelRotate", 100, 100, coded, *params);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixelAt(same, 100, 50, 50)[c], pixelAt(coded, 100, 50, 50)[c]);
}

TEST_F(GeometryOperators, HorizonUnturnedStillEnlargesSlightly)
{
    const Image source = codedImage(80, 60);
    auto params = blankParams();
    params->p[0][0] = 0.5f;
    params->p[2][0] = params->p[2][1] = 0.5f;
    params->p[3][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelHorizon", 80, 60, source, *params);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixelAt(out, 80, 40, 30)[c], pixelAt(source, 80, 40, 30)[c]);
    // Far from the centre the picture is pulled in by 1 / 0.9995: the red of
    // column 0 lies between columns 0 and 1.
    const int red = pixelAt(out, 80, 0, 30)[0];
    EXPECT_GT(red, pixelAt(source, 80, 0, 30)[0]);
    EXPECT_LT(red, pixelAt(source, 80, 1, 30)[0]);
}

TEST_F(GeometryOperators, AddFrameShowsHalfThePictureInABlackSurround)
{
    const Image source = flatImage(100, 100, 65535);
    auto params = blankParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = params->p[1][1] = 0.5f;
    params->p[2][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelAddFrame", 100, 100, source, *params);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 25 && x <= 75 && y >= 25 && y <= 75;
            ASSERT_TRUE(inside ? isWhite(pixelAt(out, 100, x, y)) : isBlack(pixelAt(out, 100, x, y))) << x << ", " << y;
        }
}

TEST_F(GeometryOperators, OffsetWrapsHalfAWidth)
{
    const Image source = codedImage(100, 60);
    auto params = blankParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelOffset", 100, 60, source, *params);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(pixelAt(out, 100, x, y)[c], pixelAt(source, 100, (x + 50) % 100, y)[c]) << x << ", " << y;
}

TEST_F(GeometryOperators, TrapezScalesAndKeystones)
{
    const Image source = codedImage(80, 60);
    auto params = blankParams();
    for (int r = 0; r < 4; ++r)
        params->p[r][0] = 0.5f;
    params->p[2][0] = 1.0f;  // vertical scale: the top half fills the height
    params->p[4][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelTrapez", 80, 60, source, *params);
    for (int x = 0; x < 80; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(pixelAt(out, 80, x, 40)[c], pixelAt(source, 80, x, 20)[c]) << x;

    // The full horizontal keystone samples only rows 15 to 45 at the left edge.
    params->p[2][0] = 0.5f;
    params->p[1][0] = 0.0f;
    const Image keyed = runOperator("MP_calcPixelTrapez", 80, 60, source, *params);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixelAt(keyed, 80, 0, 0)[c], pixelAt(source, 80, 0, 15)[c]);
}

TEST_F(GeometryOperators, StretchSqueezesTheHeightToTwoThirds)
{
    const Image source = flatImage(60, 90, 65535);
    auto params = blankParams();
    params->p[0][0] = 0.5f;
    params->p[1][0] = 0.0f;
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelStretch", 60, 90, source, *params);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool white = y >= 15 && y <= 74;
            ASSERT_TRUE(white ? isWhite(pixelAt(out, 60, x, y)) : isBlack(pixelAt(out, 60, x, y))) << x << ", " << y;
        }
}

TEST_F(GeometryOperators, NeutralSettingsGiveTheSource)
{
    const Image source = codedImage(64, 48);
    // Magnet without radius and zoom, and the neutral shear, stretch and tilt.
    for (const char* name : {"MP_calcPixelMagnet", "MP_calcPixelScissor", "MP_calcPixelStretch",
                             "MP_calcPixelPerspective"}) {
        SCOPED_TRACE(name);
        auto params = blankParams();
        const bool magnet = std::string(name) == "MP_calcPixelMagnet";
        params->p[0][0] = magnet ? 0.8f : 0.5f;
        params->p[1][0] = magnet ? 0.0f : 0.5f;
        params->p[2][0] = 0.0f;
        params->p[3][0] = params->p[3][1] = 0.5f;
        params->p[4][1] = 100.0f;
        EXPECT_EQ(runOperator(name, 64, 48, source, *params), source);
    }
}

TEST_F(GeometryOperators, MagnetPushesInsideTheDiscOnly)
{
    const Image source = codedImage(64, 64);
    auto params = blankParams();
    params->p[0][0] = 1.0f;  // bulge
    params->p[1][0] = 0.5f;  // radius 32
    params->p[2][0] = 0.0f;
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelMagnet", 64, 64, source, *params);
    // Outside the disc and at its centre nothing moves; at half the radius
    // the pixel samples 5 % of the radius nearer the centre.
    EXPECT_EQ(pixelAt(out, 64, 0, 0)[0], pixelAt(source, 64, 0, 0)[0]);
    EXPECT_EQ(pixelAt(out, 64, 32, 32)[0], pixelAt(source, 64, 32, 32)[0]);
    const int red = pixelAt(out, 64, 48, 32)[0];
    EXPECT_LT(red, pixelAt(source, 64, 47, 32)[0]);
    EXPECT_GT(red, pixelAt(source, 64, 46, 32)[0]);
}

TEST_F(GeometryOperators, ScissorShiftsRowsOppositeWaysAboutTheCentre)
{
    const Image source = codedImage(80, 80);
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 0.5f;
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelScissor", 80, 80, source, *params);
    // The bottom row takes its pixels from further right, the top row from
    // further left; the corners they leave are black.
    const int red = pixelAt(out, 80, 10, 79)[0];
    EXPECT_GT(red, pixelAt(source, 80, 29, 79)[0]);
    EXPECT_LT(red, pixelAt(source, 80, 30, 79)[0]);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixelAt(out, 80, 70, 0)[c], pixelAt(source, 80, 50, 0)[c]);
    EXPECT_TRUE(isBlack(pixelAt(out, 80, 79, 79)));
    EXPECT_TRUE(isBlack(pixelAt(out, 80, 0, 0)));
}

TEST_F(GeometryOperators, PerspectiveZoomEnlargesAboutTheCentre)
{
    const Image source = codedImage(80, 60);
    auto params = blankParams();
    params->p[0][0] = params->p[1][0] = 0.5f;
    params->p[2][0] = 1.0f;
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelPerspective", 80, 60, source, *params);
    // Column 0 shows column 20, row 0 row 15.
    EXPECT_EQ(pixelAt(out, 80, 0, 0)[0], pixelAt(source, 80, 20, 15)[0]);
    EXPECT_EQ(pixelAt(out, 80, 0, 0)[1], pixelAt(source, 80, 20, 15)[1]);
}

TEST_F(GeometryOperators, LensCorrection)
{
    const Image source = codedImage(60, 40);
    auto params = blankParams();
    params->p[0][0] = 0.5f;
    params->p[1][0] = params->p[1][1] = 0.5f;
    params->p[2][1] = 100.0f;
    // Neutral: every pixel samples itself, but the last column and row fail
    // the inside test and are black.
    const Image neutral = runOperator("MP_calcPixelLensCorrection", 60, 40, source, *params);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            if (x == 59 || y == 39)
                ASSERT_TRUE(isBlack(pixelAt(neutral, 60, x, y))) << x << ", " << y;
            else
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(pixelAt(neutral, 60, x, y)[c], pixelAt(source, 60, x, y)[c]) << x << ", " << y;
        }
    // Barrel at full strength magnifies the middle and blackens the corners
    // of a square picture; pincushion shrinks the middle.
    const Image square = codedImage(64, 64);
    params->p[0][0] = 0.0f;
    const Image barrel = runOperator("MP_calcPixelLensCorrection", 64, 64, square, *params);
    EXPECT_TRUE(isBlack(pixelAt(barrel, 64, 0, 0)));
    EXPECT_LT(pixelAt(barrel, 64, 42, 32)[0], pixelAt(square, 64, 42, 32)[0]);
    params->p[0][0] = 1.0f;
    const Image cushion = runOperator("MP_calcPixelLensCorrection", 64, 64, square, *params);
    EXPECT_FALSE(isBlack(pixelAt(cushion, 64, 0, 0)));
    EXPECT_GT(pixelAt(cushion, 64, 42, 32)[0], pixelAt(square, 64, 42, 32)[0]);
}

TEST_F(GeometryOperators, ChromaticMoveKeepsGreyGreyWithEqualOffsets)
{
    Image grey(60 * 40 * 3);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i] = grey[i + 1] = grey[i + 2] = (uint16_t)(i * 41 % 65536);
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = params->p[2][0] = params->p[3][0] = 0.4f;
    params->p[4][0] = 0.3f;
    params->p[4][1] = 0.6f;
    params->p[5][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelChromaticMove", 60, 40, grey, *params);
    EXPECT_NE(out, grey);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i / 3;
        ASSERT_EQ(out[i], out[i + 2]) << i / 3;
    }
    // Different offsets split the channels; the pixel at the position keeps its colour.
    const Image coded = codedImage(60, 40);
    params->p[1][0] = 1.0f;
    params->p[2][0] = params->p[3][0] = 0.0f;
    params->p[4][0] = params->p[4][1] = 0.5f;
    const Image fringed = runOperator("MP_calcPixelChromaticMove", 60, 40, coded, *params);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixelAt(fringed, 60, 30, 20)[c], pixelAt(coded, 60, 30, 20)[c]);
}

TEST_F(GeometryOperators, DissolveScattersByAtMostThree)
{
    constexpr int W = 70, H = 50;
    const Image source = codedImage(W, H);
    auto params = blankParams();
    params->p[0][0] = 0.0f;  // one pass
    params->p[1][0] = 0.3f;
    params->p[2][0] = 0.0f;  // no smoothing
    params->p[3][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelDissolve", W, H, source, *params);
    EXPECT_NE(out, source);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t* p = pixelAt(out, W, x, y);
            const int sx = (p[0] - 3) / 257, sy = (p[1] - 5) / 263;
            ASSERT_LE(std::abs(sx - x), 3) << x << ", " << y;
            ASSERT_LE(std::abs(sy - y), 3) << x << ", " << y;
            const uint16_t* s = pixelAt(source, W, sx, sy);
            ASSERT_TRUE(p[0] == s[0] && p[1] == s[1] && p[2] == s[2]) << x << ", " << y;
        }

    // The same frame time gives the same pattern; another frame another one.
    EXPECT_EQ(runOperator("MP_calcPixelDissolve", W, H, source, *params), out);
    MP_UI_SetVideoFPS(30.0f);
    MP_SetFrameNumber(30);
    ASSERT_EQ(MP_GetFrameTime(), 1.0f);
    const Image later = runOperator("MP_calcPixelDissolve", W, H, source, *params);
    EXPECT_NE(later, out);
    EXPECT_EQ(runOperator("MP_calcPixelDissolve", W, H, source, *params), later);

    // A one-row picture lies in the last of the sixteen bands.
    const Image row = codedImage(W, 1);
    int result = -9;
    const Image scattered = runOperator("MP_calcPixelDissolve", W, 1, row, *params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_NE(scattered, Image(row.size(), 0x5A5A));
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(pixelAt(scattered, W, x, 0)[1], 5);
}

TEST_F(GeometryOperators, MirrorsCopyOneSideOntoTheOther)
{
    const Image source = codedImage(100, 40);
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const Image out = runOperator("MP_calcPixelHorMirror", 100, 40, source, *params);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x <= 99; ++x)
            for (int c = 0; c < 3; ++c) {
                const int expected = pixelAt(source, 100, x > 50 ? 100 - x : x, y)[c];
                ASSERT_NEAR(pixelAt(out, 100, x, y)[c], expected, 1) << x << ", " << y;
            }

    // The vertical mirror with p0 = 0 fills the rows above the axis from below.
    params->p[0][0] = 0.0f;
    params->p[1][1] = 0.5f;
    const Image ver = runOperator("MP_calcPixelVerMirror", 100, 40, source, *params);
    for (int y = 0; y < 40; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(pixelAt(ver, 100, 7, y)[c], pixelAt(source, 100, 7, y > 0 && y < 20 ? 40 - y : y)[c], 1) << y;

    // Off (p0 = 0.5) the picture keeps its values within one unit.
    params->p[0][0] = 0.5f;
    const Image off = runOperator("MP_calcPixelHorMirror", 100, 40, source, *params);
    for (size_t i = 0; i < off.size(); ++i)
        ASSERT_NEAR(off[i], source[i], 1) << i;
}

// The "Holga" style runs the chromatic move as its first step with a block of
// its own: brightening at its opacity, no geometry sets. The whole destination
// is written and the source is left alone.
TEST_F(GeometryOperators, ChromaticMoveAsTheHolgaStepWritesTheWholeDestination)
{
    const Image source = codedImage(64, 48);
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 1.0f;
    params->p[2][0] = params->p[3][0] = 0.0f;
    params->p[4][0] = 0.4f;
    params->p[4][1] = 0.6f;
    params->p[5][0] = 1.0f;
    params->p[5][1] = 60.0f;
    Image sourceAfter;
    int result = -9;
    const Image out = runOperator("MP_calcPixelChromaticMove", 64, 48, source, *params, false, &result, &sourceAfter);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(sourceAfter, source);
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_FALSE(out[i] == 0x5A5A && out[i + 1] == 0x5A5A && out[i + 2] == 0x5A5A) << i / 3;
    // Brightening never darkens.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i] + 1, source[i]) << i;
}
