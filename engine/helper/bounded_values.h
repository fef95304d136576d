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
// A reversed range (min > max) clamps into [max, min]. Setting a range alone
// never moves a value; the setters of the rectangle below say when they do.
struct BoundedInt {
    int value = 0;
    int min = 0;
    int max = 0;

    // v clamped into the range.
    int Clamp(int v) const;
    void SetValue(int v) { value = Clamp(v); }
};

struct BoundedPoint {
    BoundedInt x;
    BoundedInt y;

    // Both values back to 0, clamped into their ranges.
    void ResetValues();
    QPoint ToPoint() const { return QPoint(x.value, y.value); }
};

// Left and top are the top-left corner's x and y, right and bottom the
// bottom-right corner's; right and bottom are inclusive, as in QRect. Left and
// right share one range, top and bottom another; every setter clamps.
struct BoundedRect {
    BoundedPoint topLeft;
    BoundedPoint bottomRight;

    int Left() const { return topLeft.x.value; }
    int Top() const { return topLeft.y.value; }
    int Right() const { return bottomRight.x.value; }
    int Bottom() const { return bottomRight.y.value; }

    void SetLeft(int v) { topLeft.x.SetValue(v); }
    void SetTop(int v) { topLeft.y.SetValue(v); }
    void SetRight(int v) { bottomRight.x.SetValue(v); }
    void SetBottom(int v) { bottomRight.y.SetValue(v); }
    void SetValues(int left, int top, int right, int bottom);

    // The range of left and right (or top and bottom); both values are then
    // clamped into it.
    void SetRangeX(int min, int max);
    void SetRangeY(int min, int max);
    // The ranges become the current extent: (left, right) and (top, bottom).
    void SetRangesToValues();
    // The whole allowed area: left and top at their range minimum, right and
    // bottom at their maximum.
    void Maximize();

    // A rectangle inside ref placed by relative values 0..1 of ref's extent
    // (products in single precision, rounded half away from zero); it takes
    // ref's ranges and is clamped into them.
    static BoundedRect FromRelative(const BoundedRect& ref, const BoundedRectF& rel);

    QRect ToRect() const { return QRect(topLeft.ToPoint(), bottomRight.ToPoint()); }
};
