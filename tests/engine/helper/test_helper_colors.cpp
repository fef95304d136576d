/*
 * Pins exact results of the colour helpers and of the painters that work on a QImage in place. The
 * colour cases pass plain values in and compare every channel, so rounding and the handling of
 * alpha are fixed along with the hue. The image cases first try arguments that must be refused,
 * then paint and probe single pixels on both sides of an edge. Expected values are worked out from
 * the geometry or the channel weights, so a change of rounding or of the centre shows up as a
 * failed pixel.
 */
#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_images.h"

#include <gtest/gtest.h>

#include <array>

using namespace Helper;

TEST(HelperColors, MixingAndDistances)
{
    const QColor a(0, 100, 200, 255);
    const QColor b(100, 0, 200, 55);
    // Alpha is mixed like the other channels: a quarter of the way from 255 to 55 is 205, just as
    // green goes from 100 to 75.
    EXPECT_EQ(LerpColor(a, b, 0.25f), QColor(25, 75, 200, 205));
    EXPECT_EQ(LerpColor(a, b, 2.0f), b);
    // The way there and back fits into one unit, so 0.25 is already halfway to b: red 50, green
    // 50, alpha 155.
    EXPECT_EQ(PingPongColor(a, b, 0.25f), QColor(50, 50, 200, 155));
    EXPECT_EQ(PingPongColor(a, b, 1.0f), a);
    EXPECT_EQ(ColorDistance(a, b), 200);

    // The largest channel is raised to 255 and the others by the same factor, here 255 / 102 =
    // 2.5: 51 becomes 127.5 and rounds to 128. Alpha stays 10.
    EXPECT_EQ(NormalizeColor(QColor(0, 51, 102, 10)).rgba(), qRgba(0, 128, 255, 10));
    // Black has no largest channel to divide by and must come back as black.
    EXPECT_EQ(NormalizeColor(QColor(0, 0, 0)).rgba(), qRgb(0, 0, 0));
    const QColor hsv = QColor::fromHsv(120, 100, 100);
    EXPECT_EQ(NormalizeColor(hsv).spec(), QColor::Hsv);
}

TEST(HelperColors, GreyAndContrastKeepAlpha)
{
    EXPECT_EQ(GreyOfRgb(qRgba(255, 255, 255, 7)), qRgba(255, 255, 255, 7));
    // The weights are those of qGray, (11 r + 16 g + 5 b) / 32 without rounding up: 32 * 11 / 32 =
    // 11, and pure blue below gives 1275 / 32 = 39.
    EXPECT_EQ(GreyOfRgb(qRgba(32, 0, 0, 200)), qRgba(11, 11, 11, 200));
    EXPECT_EQ(GreyOfRgb(qRgb(0, 0, 255)), qRgb(39, 39, 39));

    const QRgb c = qRgba(0, 100, 255, 33);
    EXPECT_EQ(ContrastRgb(c, 1.0f), c);
    EXPECT_EQ(ContrastRgb(c, 5.0f), c);
    EXPECT_EQ(ContrastRgb(c, 0.0f), qRgba(128, 128, 128, 33));
    EXPECT_EQ(ContrastRgb(c, -1.0f), qRgba(128, 128, 128, 33));
    // lo 64, hi 192: 0 -> 64, 100 -> 114, 255 -> 191.5 -> 192.
    EXPECT_EQ(ContrastRgb(c, 0.5f), qRgba(64, 114, 192, 33));
}

TEST(HelperImages, CheckerboardCells)
{
    QImage image(480, 100, QImage::Format_ARGB32);
    EXPECT_FALSE(DrawCheckerboard(image, 0, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 24, QColor(), Qt::white));
    QImage null;
    EXPECT_FALSE(DrawCheckerboard(null, 24, Qt::black, Qt::white));

    // 480 / 24 = 20 pixel cells; the source composition replaces alpha too.
    image.fill(Qt::transparent);
    ASSERT_TRUE(DrawCheckerboard(image, 24, QColor(10, 20, 30), QColor(200, 210, 220, 128)));
    const QRgb base = qRgb(10, 20, 30);
    const QRgb cell = qRgba(200, 210, 220, 128);
    // A cell is painted where column plus row of the grid is odd. Pixel (459, 99) lies in column
    // 22, row 4 and keeps the base; (479, 99) lies in column 23 and is painted.
    EXPECT_EQ(image.pixel(19, 0), base);
    EXPECT_EQ(image.pixel(20, 0), cell);
    EXPECT_EQ(image.pixel(39, 19), cell);
    EXPECT_EQ(image.pixel(40, 19), base);
    EXPECT_EQ(image.pixel(0, 20), cell);
    EXPECT_EQ(image.pixel(459, 99), base);
    EXPECT_EQ(image.pixel(479, 99), cell);
}

TEST(HelperImages, ConversionsAndGreyscale)
{
    const uchar argb[] = {1, 2, 3, 4, 255, 0, 128, 9};  // B, G, R, A
    std::array<unsigned short, 6> rgb{};
    ARGB32ToRGB48(QSize(2, 1), argb, rgb.data());
    // Multiplying by 257 stretches 8 bits over the full 16, so 255 becomes exactly 65535. The
    // order turns from B, G, R to R, G, B and alpha is dropped.
    EXPECT_EQ(rgb, (std::array<unsigned short, 6>{3 * 257, 2 * 257, 257, 128 * 257, 0, 65535}));
    rgb.fill(7);
    ARGB32ToRGB48(QSize(2, 0), argb, rgb.data());
    ARGB32ToRGB48(QSize(2, 1), nullptr, rgb.data());
    EXPECT_EQ(rgb[0], 7);

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 77));
    ASSERT_TRUE(ToGreyscale(image));
    EXPECT_EQ(image.pixel(2, 1), qRgba(39, 39, 39, 77));

    // Rows of another length stay as they are.
    QImage rgb888(4, 2, QImage::Format_RGB888);
    rgb888.fill(qRgb(0, 0, 255));
    // The result is true although no pixel changed: a row takes 12 bytes here, where four 32-bit
    // pixels would take 16.
    EXPECT_TRUE(ToGreyscale(rgb888));
    EXPECT_EQ(rgb888.pixel(0, 0), qRgb(0, 0, 255));
    QImage null;
    EXPECT_FALSE(ToGreyscale(null));
}

TEST(HelperImages, ColorWheel)
{
    QImage image(101, 101, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 4));
    // A margin of 60 is wider than the radius of 51, and in the next call the inner radius of 60
    // lies outside it; neither leaves a ring to paint.
    EXPECT_FALSE(DrawColorWheel(image, 60.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_FALSE(DrawColorWheel(image, 0.0f, 60.0f, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_EQ(image.pixel(0, 0), qRgba(1, 2, 3, 4)) << "a refused wheel paints nothing";

    // Centre (51, 51), outer radius 51 - 1 = 50, inner radius 10.
    ASSERT_TRUE(DrawColorWheel(image, 1.0f, 10.0f, 1.0f, 0.0f, 1.0f, true, false));
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(51, 51), qRgba(0, 0, 0, 0));
    // Hue runs clockwise from red straight down; full saturation on the rim,
    // none on the inner radius.
    EXPECT_EQ(image.pixel(51, 1), qRgb(0, 255, 255));
    EXPECT_EQ(image.pixel(1, 51), QColor::fromHsvF(0.25f, 1.0f, 1.0f).rgba());
    EXPECT_EQ(image.pixel(51, 41), qRgb(255, 255, 255));
    // This pixel lies 30 below the centre, so its saturation is (30 - 10) / (50 - 10) = 0.5.
    const QColor halfway = image.pixelColor(51, 81);
    EXPECT_EQ(halfway.hsvHue(), 0);
    EXPECT_NEAR(halfway.hsvSaturationF(), 0.5f, 0.01f);
    EXPECT_EQ(halfway.alpha(), 255);
}

// The colour module's wheels put red on top: hue 0.25 at 3 o'clock.
TEST(HelperImages, ColorWheelWithRedOnTop)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    ASSERT_TRUE(DrawColorWheel(image, 6.0f, 50.0f, 1.0f, 0.1f, 1.0f, true, false, 0.0f));
    const struct {
        int x, y;
        float hue;
    } points[] = {{100, 7, 0.0f}, {193, 100, 0.25f}, {100, 193, 0.5f}, {7, 100, 0.75f}};
    // Each point lies 93 from the centre (100, 100), between the inner radius 50 and the outer 100
    // - 6 = 94. That is 43 / 44 of the way out, hence a saturation just short of full.
    for (const auto& p : points) {
        const QColor c = image.pixelColor(p.x, p.y);
        EXPECT_NEAR(c.hsvHueF(), p.hue, 0.003f) << p.x << "," << p.y;
        EXPECT_GT(c.hsvSaturationF(), 0.95f);
    }
}
