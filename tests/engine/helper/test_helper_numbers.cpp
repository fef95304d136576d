/*
 * Pins the arithmetic helpers at the places where they tend to break: halves, reversed ranges,
 * negative input, zero divisors and the ends of int. Most cases are tables run through one loop,
 * whose failure message names the input of the failing row. The zoom case differs in that its
 * function takes no argument and depends on settings made just before the call. The geometry cases
 * apply the same clamping and rounding ideas to sizes, points and rectangles, including limits
 * given in the wrong order.
 */
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_zoom.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Helper;

TEST(HelperNumbers, RoundingHalvesAwayFromZero)
{
    EXPECT_EQ(Round(2.5f), 3);
    EXPECT_EQ(Round(-2.5f), -3);
    EXPECT_EQ(Round(2.49f), 2);
    EXPECT_EQ(Round(-0.4f), 0);

    EXPECT_EQ(RoundToDecimals(1.23456f, 2), 1.23f);
    EXPECT_EQ(RoundToDecimals(1.23456f, 9), 1.23456f);
    EXPECT_EQ(RoundToDecimals(-1.5f, 0), -2.0f);
    // A float holds -0.125 exactly, so this is a true half: -12.5 goes away from zero to -13.
    EXPECT_EQ(RoundToDecimals(-0.125f, 2), -0.13f);
    // Too large to scale into an int: nothing left to round.
    EXPECT_EQ(RoundToDecimals(3.0e7f, 8), 3.0e7f);
}

TEST(HelperNumbers, RangesAndComparisons)
{
    // The base comes first. Base 1 has a logarithm of 0 and would divide by zero; a value below 1,
    // which would give a negative result, also yields 0.
    EXPECT_EQ(LogBase(1.0f, 100.0f), 0.0f);
    EXPECT_EQ(LogBase(10.0f, 0.5f), 0.0f);
    EXPECT_NEAR(LogBase(2.0f, 8.0f), 3.0f, 1e-6f);

    EXPECT_TRUE(IsInRange(3, 3, 5));
    EXPECT_TRUE(IsInRange(5, 3, 5));
    // The ends are not swapped: a range given from 5 to 3 contains nothing, not even 4.
    EXPECT_FALSE(IsInRange(4, 5, 3));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(1, 1));
    EXPECT_FALSE(IsValidIndex(-1, 5));
    EXPECT_FALSE(IsValidIndex(0, INT_MIN));

    // The tolerance lies between these two. Floats near 1 are about 1.19e-7 apart, so the first
    // sum is stored as roughly 1 + 9.5e-7.
    EXPECT_TRUE(IsEqualF(1.0f, 1.0f + 1e-6f));
    EXPECT_FALSE(IsEqualF(1.0f, 1.0f + 2e-6f));
}

TEST(HelperNumbers, LerpsStayBetweenTheirEnds)
{
    struct Case {
        int a, b;
        float f;
        int expected;
    };
    // Factors outside 0 to 1 are held at the nearer end. In the last two rows the span of the ends
    // does not fit into an int, and a float cannot hold INT_MAX exactly, so the end has to be
    // reached without loss.
    const Case cases[] = {
        {0, 10, 0.25f, 3},   // 2.5 rounds away from zero
        {10, 0, 0.25f, 8},   // 7.5
        {0, -10, 0.25f, -3},
        {0, 10, 1.5f, 10},
        {0, 10, -1.0f, 0},
        {10, 0, 2.0f, 0},
        {INT_MIN, INT_MAX, 1.0f, INT_MAX},
        {INT_MAX, INT_MIN, 1.0f, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LerpInt(c.a, c.b, c.f), c.expected) << c.a << " " << c.b << " " << c.f;
    EXPECT_EQ(LerpU16(0, 65535, 0.5f), 32768);
    EXPECT_EQ(LerpU16(65535, 0, 3.0f), 0);

    // There and back; outside [0, 1] counts as the start.
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.0f), 0);
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.25f), 50);
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.5f), 100);
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.75f), 50);
    EXPECT_EQ(PingPongLerpInt(0, 100, 1.0f), 0);
    EXPECT_EQ(PingPongLerpInt(0, 100, 1.2f), 0);
    EXPECT_EQ(PingPongLerpInt(0, 100, -0.3f), 0);
}

TEST(HelperNumbers, WrapIntoRange)
{
    struct Case {
        int value, low, high, expected;
    };
    // Both ends belong to the range, so the period is high - low + 1: 370 in 1..360 gives 10, and
    // 0 gives 360. For INT_MIN in -10..10 the period is 21 and the result lies 8 above the low
    // end, at -2; the distance must be computed without overflowing.
    const Case cases[] = {
        {5, 0, 9, 5},    {10, 0, 9, 0},    {-1, 0, 9, 9},  {25, 0, 9, 5}, {-25, 0, 9, 5},
        {370, 1, 360, 10}, {0, 1, 360, 360}, {7, 3, 3, 3},
        {5, 9, 0, 5},    {12, 9, 0, 9},    // a reversed range only clamps
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, -10, 10, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapIntoRange(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
}

TEST(HelperNumbers, SnapToStep)
{
    struct Case {
        int value, step;
        bool up;
        int expected;
    };
    // A step of zero or less and a negative value come back unchanged, and so does a value already
    // on a step. Rounding INT_MAX up to a multiple of 2 would overflow, so it stays as it is.
    const Case cases[] = {
        {7, 2, false, 6},  {7, 2, true, 8},  {1919, 2, false, 1918},
        {7, 4, true, 8},   {7, 4, false, 4}, {5, 4, true, 8},
        {8, 4, true, 8},   {8, 4, false, 8}, {0, 4, true, 0},
        {7, 0, true, 7},   {7, -4, false, 7}, {-7, 4, false, -7},
        {INT_MAX, 2, true, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapToStep(c.value, c.step, c.up), c.expected) << c.value << " step " << c.step << " up " << c.up;
}

TEST(HelperNumbers, DigitCount)
{
    // The sign does not count as a digit. INT_MIN is listed because negating it overflows an int.
    const std::pair<int, int> cases[] = {{0, 1},          {9, 1},          {-9, 1},  {10, 2},       {-100, 3},
                                         {999999999, 9}, {1000000000, 10}, {INT_MAX, 10}, {INT_MIN, 10}};
    for (const auto& [n, digits] : cases)
        EXPECT_EQ(DigitCount(n), digits) << n;
}

TEST(HelperNumbers, AnglesAndPhases)
{
    // The result lies in 0 up to but not including 360. For -1e-6 adding 360 rounds to exactly 360
    // in a float, which has to become 0 again.
    const std::pair<float, float> wraps[] = {{-30.0f, 330.0f}, {370.0f, 10.0f}, {360.0f, 0.0f}, {720.0f, 0.0f},
                                             {-360.0f, 0.0f},  {0.0f, 0.0f},    {-1e-6f, 0.0f}, {359.5f, 359.5f}};
    for (const auto& [in, out] : wraps)
        EXPECT_FLOAT_EQ(WrapAngle(in), out) << in;

    // Screen coordinates: y grows downwards, angles run counter-clockwise.
    const QPointF c(10, 10);
    EXPECT_FLOAT_EQ(AngleBetween(c, QPointF(20, 10)), 0.0f);
    EXPECT_FLOAT_EQ(AngleBetween(c, QPointF(10, 0)), 90.0f);
    EXPECT_FLOAT_EQ(AngleBetween(c, QPointF(0, 10)), 180.0f);
    EXPECT_FLOAT_EQ(AngleBetween(c, QPointF(10, 20)), 270.0f);
    // Two equal points have no direction; the angle is defined as 0.
    EXPECT_FLOAT_EQ(AngleBetween(c, c), 0.0f);
    EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, -4)), 5.0f);
    EXPECT_FLOAT_EQ(DistanceSquared(QPointF(1, 1), QPointF(4, 5)), 25.0f);

    EXPECT_EQ(AnimationPhase(0.0f, 2000.0f, 0.0f), 0.0f);
    // A duration of zero gives phase 0 instead of a division by zero.
    EXPECT_EQ(AnimationPhase(500.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationPhase(500.0f, 2000.0f, 0.0f), 0.25f);
    // With 0 as the last argument the phase stops at its end, so 5000 / 2000 = 2.5 gives 1. With
    // 0.5 it starts over instead, and the same times give 0.
    EXPECT_FLOAT_EQ(AnimationPhase(5000.0f, 2000.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationPhase(1500.0f, 2000.0f, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(AnimationPhase(5000.0f, 2000.0f, 0.5f), 0.0f);
}

TEST(HelperNumbers, ZoomLimitsFollowTheScreenWidth)
{
    const std::pair<int, float> screens[] = {{1920, 10.0f}, {2559, 10.0f}, {2560, 15.0f}, {3839, 15.0f}, {3840, 20.0f}};
    for (const auto& [width, factor] : screens) {
        // The limit is derived from the screen width set here, so this call must come before each
        // query. The widths stand on both sides of the steps at 2560 and 3840.
        MP_InitSettings(2, width, 1080);
        EXPECT_EQ(GetMaxZoomFactor(), factor) << width;
    }
    EXPECT_EQ(GetMinZoomFactor(), 1.0f);
}

TEST(HelperGeometry, FitAspect)
{
    // 16:9 reference; mode 1 keeps the width, mode 2 the height, 0 shrinks.
    const QSize wide(160, 90);
    // 100 * 9 / 16 = 56.25 rounds to 56, and 100 * 16 / 9 = 177.8 rounds to 178.
    EXPECT_EQ(FitAspect(QSize(100, 100), wide, 1), QSize(100, 56));
    EXPECT_EQ(FitAspect(QSize(100, 100), wide, 2), QSize(178, 100));
    EXPECT_EQ(FitAspect(QSize(100, 100), wide, 0), QSize(100, 56));
    // Mode 0 reduces whichever side is too long: the square above loses height, this wide size
    // loses width. Neither side ever grows.
    EXPECT_EQ(FitAspect(QSize(400, 100), wide, 0), QSize(178, 100));
    EXPECT_EQ(FitAspect(QSize(320, 180), wide, 0), QSize(320, 180));
    // A size or a reference with a side of zero or less has no usable ratio, and the input comes
    // back unchanged.
    EXPECT_EQ(FitAspect(QSize(0, 100), wide, 1), QSize(0, 100));
    EXPECT_EQ(FitAspect(QSize(100, 100), QSize(160, -1), 1), QSize(100, 100));
    const QSizeF fitted = FitAspectF(QSizeF(100, 100), QSizeF(4, 3), 0);
    EXPECT_DOUBLE_EQ(fitted.width(), 100.0);
    EXPECT_NEAR(fitted.height(), 75.0, 1e-4);

    EXPECT_EQ(ToSize(QSizeF(2.5, -2.5), true), QSize(3, -3));
    EXPECT_EQ(ToSize(QSizeF(2.9, 3.9), false), QSize(2, 3));
}

TEST(HelperGeometry, BoundsAndLimits)
{
    EXPECT_TRUE(RectExceedsSize(QRect(0, 0, 11, 11), QPoint(10, 10)));
    EXPECT_FALSE(RectExceedsSize(QRect(0, 0, 10, 11), QPoint(10, 10)));
    // The corners are reversed, so the width is 0 - 5 + 1 = -4 and the limit is negative too. A
    // plain signed comparison would find both sides above -10 and answer true.
    EXPECT_FALSE(RectExceedsSize(QRect(QPoint(5, 0), QPoint(0, 20)), QPoint(-10, -10)));

    EXPECT_EQ(MinSize(QSize(5, 9), QSize(7, 3)), QSize(5, 3));
    EXPECT_EQ(MaxPoint(QPoint(5, -9), QPoint(-7, 3)), QPoint(5, 3));
    // The limits may be swapped on one axis only: x is bounded by 10 and 0, y by 0 and 10, and
    // each axis is sorted by itself.
    EXPECT_EQ(BoundPoint(QPoint(-5, 50), QPoint(10, 0), QPoint(0, 10)), QPoint(0, 10));
    EXPECT_EQ(BoundPointF(QPointF(0.5, 2.0), QPointF(1, 1), QPointF(0, 0)), QPointF(0.5, 1.0));

    QRect r(QPoint(-5, 3), QPoint(50, 200));
    // The rectangle is changed in place, corner by corner: left -5 moves to 0, right 50 to 20 and
    // bottom 200 to 100, while top 3 already fits.
    BoundRect(r, QRect(QPoint(0, 0), QPoint(20, 100)));
    EXPECT_EQ(r, QRect(QPoint(0, 3), QPoint(20, 100)));
    QRect reversed(QPoint(-5, 3), QPoint(50, 200));
    BoundRect(reversed, QRect(QPoint(20, 100), QPoint(0, 0)));
    EXPECT_EQ(reversed, QRect(QPoint(0, 3), QPoint(20, 100)));
}
