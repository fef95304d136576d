/*
 * Clamps positions and rectangle edges into ranges that travel with each value. The point and
 * rectangle setters pass every coordinate to its own bounded value, so edges are never compared
 * with each other and left may end up beyond right. Changing a rectangle's range stores the old
 * values again to pull them inside.
 */
#include "engine/helper/bounded_values.h"

#include "engine/helper/helper_numbers.h"

#include <algorithm>

BoundedFloat::BoundedFloat(float v)
{
    SetValue(v);
}

float BoundedFloat::SetValue(float v)
{
    // NaN has no place in a range: the value stays as it was.
    if (v != v)
        return value;
    // std::clamp needs its lower bound first, so a reversed range is swapped here. With min 1 and
    // max 0, a v of 2 becomes 1.
    value = max >= min ? std::clamp(v, min, max) : std::clamp(v, max, min);
    return value;
}

BoundedPointF::BoundedPointF(float xValue, float yValue)
{
    SetValues(xValue, yValue);
}

void BoundedPointF::SetValues(float xValue, float yValue)
{
    x.SetValue(xValue);
    y.SetValue(yValue);
}

void BoundedPointF::Reset()
{
    SetValues(0.0f, 0.0f);
}

void BoundedRectF::SetValues(float l, float t, float r, float b)
{
    left.SetValue(l);
    top.SetValue(t);
    right.SetValue(r);
    bottom.SetValue(b);
}

int BoundedInt::Clamp(int v) const
{
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

void BoundedPoint::ResetValues()
{
    x.SetValue(0);
    y.SetValue(0);
}

void BoundedRect::SetValues(int left, int top, int right, int bottom)
{
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

void BoundedRect::SetRangeX(int min, int max)
{
    for (BoundedInt* x : {&topLeft.x, &bottomRight.x}) {
        x->min = min;
        x->max = max;
        x->SetValue(x->value);
    }
}

void BoundedRect::SetRangeY(int min, int max)
{
    for (BoundedInt* y : {&topLeft.y, &bottomRight.y}) {
        y->min = min;
        y->max = max;
        y->SetValue(y->value);
    }
}

void BoundedRect::SetRangesToValues()
{
    // Both edges are end points of the new range, so neither moves, even when left is greater than
    // right.
    SetRangeX(Left(), Right());
    SetRangeY(Top(), Bottom());
}

void BoundedRect::Maximize()
{
    SetValues(topLeft.x.min, topLeft.y.min, bottomRight.x.max, bottomRight.y.max);
}

BoundedRect BoundedRect::FromRelative(const BoundedRect& ref, const BoundedRectF& rel)
{
    BoundedRect r;
    // The ranges must come before the values: a new rectangle has ranges of 0..0, which would
    // clamp every edge to 0.
    r.SetRangeX(ref.topLeft.x.min, ref.topLeft.x.max);
    r.SetRangeY(ref.topLeft.y.min, ref.topLeft.y.max);
    // A reversed ref counts as zero extent. With left 10 and right 110, a relative 0.25 lands on
    // 35 and 1 on the inclusive right edge, 110.
    const float wx = static_cast<float>(std::max(ref.Right() - ref.Left(), 0));
    const float wy = static_cast<float>(std::max(ref.Bottom() - ref.Top(), 0));
    r.SetValues(ref.Left() + Helper::Round(wx * rel.left.value), ref.Top() + Helper::Round(wy * rel.top.value),
                ref.Left() + Helper::Round(wx * rel.right.value), ref.Top() + Helper::Round(wy * rel.bottom.value));
    return r;
}
