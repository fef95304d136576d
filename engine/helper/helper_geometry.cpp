/*
 * Computes distances, angles, aspect fits and clamped positions from the arguments alone, with no
 * shared state. The integer aspect fit goes through the floating-point one and rounds only its
 * result. The bounding functions share one clamp that sorts its limits first, so swapped corners
 * give the same answer.
 */
#include "engine/helper/helper_geometry.h"

#include "engine/helper/helper_numbers.h"

#include <algorithm>
#include <cmath>

namespace Helper {

namespace {

// std::clamp is undefined when the low limit exceeds the high one, so the ends are sorted first:
// limits 9 and 2 turn 12 into 9.
template <typename T>
T clampToSpan(T v, T a, T b)
{
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

float AngleBetween(const QPointF& from, const QPointF& to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return WrapAngle(0.0f);
    // Negating dy turns the downward screen axis up: a point 10 pixels above gives atan2(10, 0),
    // which is 90 degrees.
    const double degrees = std::atan2(-dy, dx) * 180.0 / M_PI;
    return WrapAngle(static_cast<float>(degrees));
}

float Distance(const QPointF& a, const QPointF& b)
{
    return std::sqrt(DistanceSquared(a, b));
}

float DistanceSquared(const QPointF& a, const QPointF& b)
{
    const float dx = static_cast<float>(b.x() - a.x());
    const float dy = static_cast<float>(b.y() - a.y());
    return dx * dx + dy * dy;
}

bool RectExceedsSize(const QRect& r, const QPoint& limit)
{
    return r.isValid() && r.width() > limit.x() && r.height() > limit.y();
}

QSizeF FitAspectF(const QSizeF& size, const QSizeF& reference, int mode)
{
    if (size.width() <= 0 || size.height() <= 0 || reference.width() <= 0 || reference.height() <= 0)
        return size;
    const float width = static_cast<float>(size.width());
    const float height = static_cast<float>(size.height());
    const float f = static_cast<float>(reference.width()) / static_cast<float>(reference.height());
    const float own = width / height;
    QSizeF result = size;
    // Without a fixed side the result fits inside the original: 400x200 against a square has f = 1
    // below own = 2, so the width drops to 200. Equal ratios change nothing.
    if (mode == 1)
        result.setHeight(width / f);
    else if (mode == 2 || f < own)
        result.setWidth(f * height);
    else if (f > own)
        result.setHeight(width / f);
    return result;
}

QSize FitAspect(const QSize& size, const QSize& reference, int mode)
{
    return FitAspectF(QSizeF(size), QSizeF(reference), mode).toSize();
}

QSize ToSize(const QSizeF& s, bool round)
{
    if (round)
        return QSize(Round(static_cast<float>(s.width())), Round(static_cast<float>(s.height())));
    return QSize(static_cast<int>(s.width()), static_cast<int>(s.height()));
}

QSize MinSize(const QSize& a, const QSize& b)
{
    return QSize(std::min(a.width(), b.width()), std::min(a.height(), b.height()));
}

QPoint MaxPoint(const QPoint& a, const QPoint& b)
{
    return QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

QPoint BoundPoint(const QPoint& p, const QPoint& min, const QPoint& max)
{
    return QPoint(clampToSpan(p.x(), min.x(), max.x()), clampToSpan(p.y(), min.y(), max.y()));
}

QPointF BoundPointF(const QPointF& p, const QPointF& min, const QPointF& max)
{
    return QPointF(clampToSpan(p.x(), min.x(), max.x()), clampToSpan(p.y(), min.y(), max.y()));
}

// Each setter moves one edge and leaves the opposite one, so the size may change. Columns 50 to 59
// bounded by 0 to 9 both end at 9, one pixel wide.
void BoundRect(QRect& r, const QRect& bound)
{
    r.setLeft(clampToSpan(r.left(), bound.left(), bound.right()));
    r.setRight(clampToSpan(r.right(), bound.left(), bound.right()));
    r.setTop(clampToSpan(r.top(), bound.top(), bound.bottom()));
    r.setBottom(clampToSpan(r.bottom(), bound.top(), bound.bottom()));
}

}  // namespace Helper
