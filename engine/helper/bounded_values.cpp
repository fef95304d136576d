#include "engine/helper/bounded_values.h"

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
