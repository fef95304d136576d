#include "engine/render/curve_diagram.h"
#include "engine/render/filmstrip.h"
#include "engine/render/option_icons.h"
#include "engine/render/position_picker.h"
#include "engine/render/style_color_field.h"
#include "engine/result_codes.h"
#include "engine/statistics/white_value.h"
#include "render_fixtures.h"

using namespace renderfx;

namespace {

const uint32_t kStripGrey = 0xFF2E2E2Eu;

// Three frames of 30 x 20 in pure red, green and blue.
struct ThreeFrames {
    Image frames[3] = {constantImage(30, 20, 0xFFFF, 0, 0), constantImage(30, 20, 0, 0xFFFF, 0),
                       constantImage(30, 20, 0, 0, 0xFFFF)};
    const uint16_t* pointers[3] = {frames[0].data(), frames[1].data(), frames[2].data()};
};

}  // namespace

// Thumbnails are as high as the strip (20) and keep the frames' aspect (30
// wide); a 90-pixel strip holds three, the first at the left edge and the
// last at the right edge, under rows of sprocket holes.
TEST_F(RenderTest, FilmstripOfThreeFrames)
{
    ThreeFrames f;
    const int SW = 90, SH = 20;
    Picture out(SW * SH, 0);
    ASSERT_EQ(MP_RenderFilmstrip(30, 20, SW, SH, 3, f.pointers, out.data(), false), MP_SUCCESS);
    auto at = [&](int x, int y) { return out[y * SW + x]; };
    EXPECT_EQ(at(15, 10), argb(255, 0, 0));
    EXPECT_EQ(at(45, 10), argb(0, 255, 0));
    EXPECT_EQ(at(75, 10), argb(0, 0, 255));
    // Sprockets: rows 0..6 and 13..19 are grey except 4 x 3 holes every 8 pixels.
    for (int x = 0; x < SW; ++x) {
        EXPECT_EQ(at(x, 0), kStripGrey);
        EXPECT_EQ(at(x, 6), kStripGrey);
        const bool hole = x % 8 >= 2 && x % 8 <= 5;
        EXPECT_EQ(at(x, 4) == kStripGrey, !hole) << x;
        EXPECT_EQ(at(x, SH - 5) == kStripGrey, !hole) << x;
    }
    EXPECT_EQ(at(10, 3), argb(255, 0, 0));

    // 3.5 thumbnails' width: three thumbnails at 0, (SW - TW) / 2 and SW - TW.
    Picture wide(105 * SH);
    ASSERT_EQ(MP_RenderFilmstrip(30, 20, 105, SH, 3, f.pointers, wide.data(), false), MP_SUCCESS);
    EXPECT_EQ(wide[10 * 105 + 0], argb(255, 0, 0));
    EXPECT_EQ(wide[10 * 105 + 37], argb(0, 255, 0));
    EXPECT_EQ(wide[10 * 105 + 36], kStripGrey);  // gaps show the strip
    EXPECT_EQ(wide[10 * 105 + 74], kStripGrey);
    EXPECT_EQ(wide[10 * 105 + 75], argb(0, 0, 255));
    EXPECT_EQ(wide[10 * 105 + 104], argb(0, 0, 255));

    // Cross-fade: thumbnail 1 lies a third of the way between frames 0 and 1.
    ASSERT_EQ(MP_RenderFilmstrip(30, 20, SW, SH, 3, f.pointers, out.data(), true), MP_SUCCESS);
    const int A = (int)((2.0f * 30.0f / 90.0f) * 256.0f);
    EXPECT_EQ(at(45, 10), argb((((256 - A) * 0xFFFF) >> 8) >> 8, ((A * 0xFFFF) >> 8) >> 8, 0));
    // With one frame both neighbours are frame 0.
    ASSERT_EQ(MP_RenderFilmstrip(30, 20, SW, SH, 1, f.pointers, out.data(), true), MP_SUCCESS);
    EXPECT_EQ(at(75, 10), argb(255, 0, 0));

    // A strip exactly one thumbnail wide; a null frame leaves the output alone.
    Picture one(30 * SH);
    ASSERT_EQ(MP_RenderFilmstrip(30, 20, 30, SH, 3, f.pointers, one.data(), false), MP_SUCCESS);
    EXPECT_EQ(one[10 * 30 + 29], argb(255, 0, 0));
    const uint16_t* broken[2] = {f.pointers[0], nullptr};
    Picture kept(SW * SH, 7u);
    EXPECT_EQ(MP_RenderFilmstrip(30, 20, SW, SH, 2, broken, kept.data(), false), MP_ZEROPOINTER);
    EXPECT_EQ(kept, Picture(SW * SH, 7u));
}

TEST_F(RenderTest, PositionPickerCurveTicksAndColourCorners)
{
    const int P = 100;
    Picture out(P * P);
    const float identity[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    ASSERT_EQ(MP_RenderPositionPicker(0, 0, nullptr, P, P, out.data(), identity, 0x2E00, 0x2E00, 0x2E00, true, false,
                                      false, false, false, true, false, 0, 0, false),
              MP_SUCCESS);
    // Curve kind 0: tick columns in the ramp bar at 9, 18, ..., 90.
    const int row = P - 5;
    auto separatorGrey = [&](int l) { return ((77823 - (int)((float)l / P * 65535.0f)) >> 1) >> 8; };
    for (int k = 1; k <= 10; ++k) {
        const int l = (int)((100.0f / 11.0f) * (float)k);
        EXPECT_EQ(out[row * P + l], grey(separatorGrey(l))) << l;
        EXPECT_NE(out[row * P + l + 1], grey(separatorGrey(l + 1))) << l;
    }
    EXPECT_EQ(out[(P - 12) * P + 50], grey(separatorGrey(50)));  // the separator row

    // Colour mode with pure red: the corner triangles have legs of 31 pixels.
    const float red[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};
    ASSERT_EQ(MP_RenderPositionPicker(0, 0, nullptr, P, P, out.data(), red, 0, 0, 0, true, false, false, false, false,
                                      false, true, 0, 0, false),
              MP_SUCCESS);
    EXPECT_EQ(out[0 * P + 30], argb(255, 0, 0));
    EXPECT_NE(out[0 * P + 31], argb(255, 0, 0));
    EXPECT_EQ(out[(P - 1) * P + (P - 31)], argb(255, 0, 0));
    EXPECT_EQ(out[15 * P + 15], argb(255, 0, 0));
    EXPECT_EQ(out[1 * P + 31], argb(0, 0, 0));  // black outside the wheel

    EXPECT_EQ(MP_RenderPositionPicker(0, 0, nullptr, P, P, nullptr, red, 0, 0, 0, true, false, false, false, false,
                                      false, true, 0, 0, false),
              MP_ZEROPOINTER);
}

TEST_F(RenderTest, PositionPickerKindsAndTypes)
{
    const int P = 64;
    Picture out(P * P);
    const float centre[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    auto position = [&](int type) {
        MP_RenderPositionPicker(0, 0, nullptr, P, P, out.data(), centre, 0x2E00, 0x2E00, 0x2E00, true, false, true,
                                false, false, false, false, type, 0, false);
        return out[32 * P + 38];  // on the crosshair's right arm
    };
    EXPECT_EQ(position(0), grey(255));
    EXPECT_NE(position(1), grey(255));  // the sun has no crosshair
    EXPECT_EQ(position(5), grey(0x2E));  // other types: only the grid
    EXPECT_EQ(out[32 * P + 32], grey(0x2E));

    // A line through two coinciding points has no direction: no line, only the markers.
    ASSERT_EQ(MP_RenderPositionPicker(0, 0, nullptr, P, P, out.data(), centre, 0x2E00, 0x2E00, 0x2E00, true, false,
                                      false, true, false, false, false, 0, 0, false),
              MP_SUCCESS);
    EXPECT_EQ(out[33 * P + 10], grey(0x2E));
}

TEST_F(RenderTest, OptionIcons)
{
    const int W = 40, H = 30;
    Picture dst(W * H);
    auto at = [&](int x, int y) { return dst[y * W + x]; };

    ASSERT_EQ(MP_RenderKernelShapeIcon(dst.data(), W, H, W, 2.0f), MP_SUCCESS);
    EXPECT_EQ(at(W / 2, 0), 0xFFFFFFFFu);  // the axes
    EXPECT_EQ(at(0, H / 2), 0xFFFFFFFFu);
    EXPECT_EQ(at(W - 1, 0), 0xFF2E2E2Eu);
    EXPECT_EQ(at(W / 2 + 5, H / 2 + 3), 0xFFFFFFFFu);  // inside the diamond
    EXPECT_EQ(at(2, 2), 0xFF2E2E2Eu);

    // Power 1: a diagonal ramp.
    ASSERT_EQ(MP_RenderPowerCurveIcon(dst.data(), W, H, W, 1.0f), MP_SUCCESS);
    EXPECT_EQ(at(20, H - 1), grey(127));
    EXPECT_EQ(at(20, 15), grey(127));
    EXPECT_EQ(at(20, 14), 0xFF2E2E2Eu);

    // Temperature strip with the marker at 1: inverted last column, light band left of it.
    float r, g, b;
    MP_CalcColorTemperatureRGB(2000.0f + 8000.0f * (W - 1) / W, &r, &g, &b);
    EXPECT_FLOAT_EQ(MP_RenderTemperatureStrip(dst.data(), W, H, W, 2000.0f, 10000.0f, 1.0f), 10000.0f);
    EXPECT_EQ(at(W - 1, 5), argb((int)((1 - r) * 255), (int)((1 - g) * 255), (int)((1 - b) * 255)));
    MP_CalcColorTemperatureRGB(2000.0f + 8000.0f * (W - 2) / W, &r, &g, &b);
    EXPECT_EQ(at(W - 2, 5), argb((int)((r + 0.7f) * 0.5f * 255), (int)((g + 0.7f) * 0.5f * 255),
                                 (int)((b + 0.7f) * 0.5f * 255)));
    EXPECT_FLOAT_EQ(MP_RenderTemperatureStrip(nullptr, W, H, W, 2000.0f, 10000.0f, 1.0f), -2.0f);

    // The sigmoid clamps its strength, so 3 draws what 1 draws and nothing outside.
    Picture guarded(W * H + 8, 7u);
    ASSERT_EQ(MP_RenderSigmoidDiagram(guarded.data(), W, H, W, 3.0f), MP_SUCCESS);
    EXPECT_EQ(guarded[W * H], 7u);
    Picture clamped(W * H);
    MP_RenderSigmoidDiagram(clamped.data(), W, H, W, 1.0f);
    EXPECT_TRUE(std::equal(clamped.begin(), clamped.end(), guarded.begin()));
    EXPECT_EQ(clamped[(H - 1) * W + W - 1], grey((int)((float)(W - 1) / W * 255.0f)));

    Picture wheel(W * W);
    ASSERT_EQ(MP_RenderColorWheelIcon(wheel.data(), W, W, W), MP_SUCCESS);
    EXPECT_EQ(wheel[20 * W + 20], grey(255));  // the white centre
    EXPECT_EQ(wheel[0], argb(0, 0, 0));
    EXPECT_EQ(MP_RenderColorWheelLuminanceIcon(nullptr, W, H, W, 1, 0, 0), MP_ZEROPOINTER);
}

TEST_F(RenderTest, StyleColorFieldAndItsInverse)
{
    const int W = 60, H = 40;
    Picture dst(W * H);
    // A marker outside the field: no colour, no marker.
    EXPECT_EQ(MP_RenderStyleColorField(dst.data(), W, H, W, 1.0f, 1.0f, 1), 0x5F5F5F);
    const int expected = (int)(dst[10 * W + 15] & 0xFFFFFFu);
    EXPECT_EQ(MP_RenderStyleColorField(nullptr, W, H, W, 0.25f, 0.25f, 1), 0x5F5F5F);

    // The colour under the marker is read before the marker is drawn.
    const int colour = MP_RenderStyleColorField(dst.data(), W, H, W, 0.25f, 0.25f, 1);
    EXPECT_EQ(colour, expected);
    EXPECT_EQ(dst[10 * W + 15], grey(229));  // light inside
    EXPECT_EQ(dst[7 * W + 15], grey(25));    // dark ring
    EXPECT_NE(dst[10 * W + 19], grey(25));  // outside the 7 x 7 square

    // Searching the field for that colour finds the marker's place.
    float x = -1, y = -1;
    MP_FindStyleColorPosition(W, H, colour, 1, &x, &y);
    EXPECT_NEAR(x, 0.25f, 1.5f / W);
    EXPECT_NEAR(y, 0.25f, 1.5f / H);
}

TEST_F(RenderTest, CurveDiagramPieces)
{
    const int W = 10, H = 10;
    std::vector<uint16_t> pic(W * H * 3, 0);
    auto v = [&](int x, int y) { return pic[(y * W + x) * 3]; };
    // A marker at x = 0 sits on column 1; its ring is clipped at the edge.
    MP_DrawMarkerRGB48(0, 5, W, H, W, 1, pic.data());
    EXPECT_EQ(v(1, 5), 0xFFFF);
    EXPECT_EQ(v(0, 5), 0x3FFF);
    EXPECT_EQ(v(0, 4), 0);  // corner left out
    EXPECT_EQ(v(2, 6), 0);

    // Grid: edge dots are 0xBFFF, inner dots half way towards it.
    std::fill(pic.begin(), pic.end(), 0);
    MP_DrawGridRGB48(pic.data(), W, H, W, 3);
    EXPECT_EQ(v(0, 0), 0xBFFF);
    EXPECT_EQ(v(2, 9), 0xBFFF);
    EXPECT_EQ(v(3, 4), 24575);  // column 3, row 4: an inner dot of a black picture
    EXPECT_EQ(v(1, 1), 0);

    // A curve overshooting 1 is drawn in orange at the top, one below 0 in blue at the bottom.
    const int P = 60;
    std::vector<uint16_t> curve(P * P * 3, 0);
    const float wave[12] = {0.0f, 0.5f, 0.2f, 1.4f, 0.4f, 0.5f, 0.6f, -0.4f, 0.8f, 0.5f, 1.0f, 0.5f};
    ASSERT_EQ(MP_RenderSplineCurveRGB48(curve.data(), P, P, P, wave, 0), MP_SUCCESS);
    int orangeTop = 0, blueBottom = 0;
    for (int x = 0; x < P; ++x) {
        const uint16_t* top = &curve[x * 3];
        const uint16_t* bottom = &curve[((P - 1) * P + x) * 3];
        orangeTop += top[0] == 52000 && top[1] == 22000 && top[2] == 16000;
        blueBottom += bottom[0] == 16000 && bottom[1] == 16000 && bottom[2] == 52000;
    }
    EXPECT_GT(orangeTop, 0);
    EXPECT_GT(blueBottom, 0);
    EXPECT_EQ(MP_RenderSplineCurveRGB48(curve.data(), P, P, P, nullptr, 0), MP_ZEROPOINTER);
}
