/*
 * Checks that bounded numbers, points and rectangles hold each value inside its own min and max,
 * and that an image reference counts as valid only with data and a positive size. The tests set a
 * range first and then go through a setter, since the range is applied when a value is set;
 * writing to a value field directly is used to place a known start value. Composite types are
 * checked coordinate by coordinate, so that one clamped or refused coordinate is seen to leave its
 * neighbours alone.
 */
#include "engine/helper/bounded_values.h"
#include "engine/helper/image_ref.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BoundedValues, FloatsClampIntoTheirRangeInEitherOrder)
{
    BoundedFloat f;
    EXPECT_EQ(f.value, 0.0f);
    EXPECT_EQ(BoundedFloat(1.5f).value, 1.0f);
    EXPECT_EQ(BoundedFloat(-0.5f).value, 0.0f);
    EXPECT_EQ(f.SetValue(0.25f), 0.25f);

    BoundedFloat reversed;
    reversed.min = 1.0f;
    reversed.max = 0.0f;
    // With min 1 and max 0 the smaller bound still acts as the lower one, so 2.0 ends at 1.0 and
    // -1.0 at 0.0.
    EXPECT_EQ(reversed.SetValue(2.0f), 1.0f);
    EXPECT_EQ(reversed.SetValue(-1.0f), 0.0f);
    EXPECT_EQ(reversed.SetValue(0.5f), 0.5f);

    BoundedRectF r;
    r.SetValues(-0.2f, 0.5f, 1.2f, 0.5f);
    EXPECT_EQ(r.left.value, 0.0f);
    EXPECT_EQ(r.top.value, 0.5f);
    EXPECT_EQ(r.right.value, 1.0f);
    EXPECT_EQ(r.bottom.value, 0.5f);

    BoundedPointF p(2.0f, 0.75f);
    EXPECT_EQ(p.x.value, 1.0f);
    EXPECT_EQ(p.y.value, 0.75f);
    p.x.min = 0.5f;
    // Reset goes to each coordinate's own min, not to zero: x lands on the raised 0.5, y on 0.
    p.Reset();
    EXPECT_EQ(p.x.value, 0.5f);
    EXPECT_EQ(p.y.value, 0.0f);
}

TEST(BoundedValues, NaNKeepsTheOldValue)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    BoundedFloat f(0.25f);
    EXPECT_EQ(f.SetValue(nan), 0.25f);
    EXPECT_EQ(f.value, 0.25f);
    // Nothing was set before, so the value kept is the initial 0.
    EXPECT_EQ(BoundedFloat(nan).value, 0.0f);
    BoundedPointF p(0.5f, 0.75f);
    p.SetValues(nan, 0.1f);
    EXPECT_EQ(p.x.value, 0.5f);
    EXPECT_EQ(p.y.value, 0.1f);
}

TEST(BoundedValues, IntegerVariantsConvertToQtTypes)
{
    BoundedRect r;
    // Both corners at the origin make a QRect of one pixel, not an empty one.
    EXPECT_EQ(r.ToRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    r.topLeft.x.value = 2;
    r.topLeft.y.value = 3;
    r.bottomRight.x.value = 11;
    r.bottomRight.y.value = 7;
    EXPECT_EQ(r.ToRect(), QRect(2, 3, 10, 5));  // right and bottom are inclusive
    EXPECT_EQ(r.bottomRight.ToPoint(), QPoint(11, 7));
}

TEST(BoundedValues, IntegersClampIntoTheirRangeInEitherOrder)
{
    struct Case {
        int min, max, in, out;
    } const cases[] = {
        {0, 640, -20, 0}, {0, 640, 700, 640}, {0, 640, 320, 320},
        {100, 0, 150, 100}, {100, 0, -5, 0}, {100, 0, 50, 50},  // reversed range
    };
    for (const Case& c : cases) {
        BoundedInt b;
        b.min = c.min;
        b.max = c.max;
        b.SetValue(c.in);
        EXPECT_EQ(b.value, c.out) << c.min << ".." << c.max << " <- " << c.in;
    }

    BoundedPoint p;
    p.x.min = 5;
    p.x.max = 9;
    p.x.value = 7;
    p.y.value = 3;
    p.ResetValues();
    EXPECT_EQ(p.ToPoint(), QPoint(5, 0));
}

TEST(BoundedValues, RectangleSettersKeepEachCoordinateInItsRange)
{
    BoundedRect r;
    r.SetRangeX(0, 640);
    r.SetRangeY(0, 480);
    r.SetValues(-20, 10, 500, 900);
    EXPECT_EQ(r.ToRect(), QRect(QPoint(0, 10), QPoint(500, 480)));

    r.SetRangeX(0, 320);  // moves the right edge in, not only the range
    EXPECT_EQ(r.Right(), 320);

    const BoundedRect copy = r;
    r.SetLeft(50);
    EXPECT_EQ(copy.Left(), 0);
    EXPECT_EQ(copy.bottomRight.x.max, 320);

    r.SetRangesToValues();
    EXPECT_EQ(r.ToRect(), QRect(QPoint(50, 10), QPoint(320, 480)));
    r.SetLeft(10);  // the range now ends at the old extent
    EXPECT_EQ(r.Left(), 50);

    BoundedRect whole;
    whole.SetRangeX(0, 639);
    whole.SetRangeY(0, 479);
    whole.SetValues(100, 100, 200, 200);
    // Each edge goes to the end of its range; 0 to 639 inclusive is 640 pixels wide.
    whole.Maximize();
    EXPECT_EQ(whole.ToRect(), QRect(0, 0, 640, 480));
}

TEST(BoundedValues, FromRelativePlacesInsideTheReference)
{
    BoundedRect ref;
    ref.SetRangeX(0, 639);
    ref.SetRangeY(0, 479);
    ref.SetValues(100, 50, 300, 250);
    BoundedRectF rel;
    rel.SetValues(0.25f, 0.5f, 1.0f, 1.0f);

    // The extent is right minus left, without the inclusive extra pixel: left is 100 + 0.25 x 200
    // = 150, top 50 + 0.5 x 200 = 150. The result takes over the reference's ranges, not its
    // edges, as limits.
    const BoundedRect r = BoundedRect::FromRelative(ref, rel);
    EXPECT_EQ(r.ToRect(), QRect(QPoint(150, 150), QPoint(300, 250)));
    EXPECT_EQ(r.bottomRight.x.max, 639);
    EXPECT_EQ(r.bottomRight.y.max, 479);

    // Halves round away from zero: 201 x 0.5 = 100.5.
    ref.SetValues(0, 0, 201, 201);
    rel.SetValues(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(BoundedRect::FromRelative(ref, rel).Left(), 101);

    // A reference whose right edge lies left of its left edge has no extent.
    ref.SetValues(300, 250, 100, 50);
    rel.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    // The extent counts as 0 rather than -200, so both corners fall on the reference's top left.
    EXPECT_EQ(BoundedRect::FromRelative(ref, rel).ToRect(), QRect(QPoint(300, 250), QPoint(300, 250)));
}

TEST(ImageRef, ValidOnlyWithDataAndPositiveSize)
{
    unsigned short pixels[30] = {};
    Helper::SImageRef ref;
    EXPECT_FALSE(ref.IsValid());
    // A default QSize is (-1, -1), so the zero size has to be set explicitly, here and in Reset.
    EXPECT_EQ(ref.size, QSize(0, 0));
    ref.Set(pixels, QSize(10, 0));
    EXPECT_FALSE(ref.IsValid());
    ref.Set(pixels, QSize(10, 1));
    EXPECT_TRUE(ref.IsValid());
    EXPECT_FALSE(Helper::SImageRef(nullptr, QSize(10, 1)).IsValid());
    ref.Reset();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(ref.data, nullptr);
    EXPECT_EQ(ref.size, QSize(0, 0));
}
