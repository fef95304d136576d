#pragma once

// Values that keep a position or rectangle of a view inside its allowed
// range. The float variants hold relative coordinates, by default in [0, 1],
// and clamp on every assignment; a range may be given in either order.

#include <QPoint>
#include <QRect>

struct BoundedFloat {
    float value = 0.0f;
    float min = 0.0f;
    float max = 1.0f;

    BoundedFloat() = default;
    // Range [0, 1], v clamped into it (NaN gives 0).
    BoundedFloat(float v);

    // Stores v clamped into the range and returns the stored value; NaN
    // keeps the old value.
    float SetValue(float v);
};

struct BoundedPointF {
    BoundedFloat x;
    BoundedFloat y;

    BoundedPointF() = default;
    BoundedPointF(float xValue, float yValue);

    void SetValues(float xValue, float yValue);
    // Both values back to 0, clamped into their ranges.
    void Reset();
};

struct BoundedRectF {
    BoundedFloat left;
    BoundedFloat top;
    BoundedFloat right;
    BoundedFloat bottom;

    void SetValues(float l, float t, float r, float b);
};

// The integer variants of the image labels: value and range, all 0 at first.
struct BoundedInt {
    int value = 0;
    int min = 0;
    int max = 0;
};

struct BoundedPoint {
    BoundedInt x;
    BoundedInt y;

    QPoint ToPoint() const { return QPoint(x.value, y.value); }
};

// Left and top are the top-left corner's x and y, right and bottom the
// bottom-right corner's; right and bottom are inclusive, as in QRect.
struct BoundedRect {
    BoundedPoint topLeft;
    BoundedPoint bottomRight;

    QRect ToRect() const { return QRect(topLeft.ToPoint(), bottomRight.ToPoint()); }
};
