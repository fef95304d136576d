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
    EXPECT_EQ(BoundedFloat(nan).value, 0.0f);
    BoundedPointF p(0.5f, 0.75f);
    p.SetValues(nan, 0.1f);
    EXPECT_EQ(p.x.value, 0.5f);
    EXPECT_EQ(p.y.value, 0.1f);
}

TEST(BoundedValues, IntegerVariantsConvertToQtTypes)
{
    BoundedRect r;
    EXPECT_EQ(r.ToRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    r.topLeft.x.value = 2;
    r.topLeft.y.value = 3;
    r.bottomRight.x.value = 11;
    r.bottomRight.y.value = 7;
    EXPECT_EQ(r.ToRect(), QRect(2, 3, 10, 5));  // right and bottom are inclusive
    EXPECT_EQ(r.bottomRight.ToPoint(), QPoint(11, 7));
}

TEST(ImageRef, ValidOnlyWithDataAndPositiveSize)
{
    unsigned short pixels[30] = {};
    Helper::SImageRef ref;
    EXPECT_FALSE(ref.IsValid());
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
