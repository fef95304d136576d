#pragma once

// Points, sizes and rectangles of the views: distances and angles, aspect
// fitting and keeping positions inside bounds. All functions are pure.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace Helper {

// Angle in degrees, in [0, 360), from one point to another, counter-clockwise
// on screen (y grows downwards); 0 for (nearly) the same point.
float AngleBetween(const QPointF& from, const QPointF& to);

float Distance(const QPointF& a, const QPointF& b);
float DistanceSquared(const QPointF& a, const QPointF& b);

// r is valid and both its width and its height exceed the limit.
bool RectExceedsSize(const QRect& r, const QPoint& limit);

// size brought to reference's aspect ratio. Mode 1 keeps the width, mode 2
// keeps the height; any other mode shrinks the side that is too long. A size
// with a side of 0 or less on either argument comes back unchanged.
QSizeF FitAspectF(const QSizeF& size, const QSizeF& reference, int mode);
QSize FitAspect(const QSize& size, const QSize& reference, int mode);

// Each side rounded (halves away from zero) or truncated.
QSize ToSize(const QSizeF& s, bool round);

QSize MinSize(const QSize& a, const QSize& b);
QPoint MaxPoint(const QPoint& a, const QPoint& b);

// Each coordinate clamped into the span of min and max (either order).
QPoint BoundPoint(const QPoint& p, const QPoint& min, const QPoint& max);
QPointF BoundPointF(const QPointF& p, const QPointF& min, const QPointF& max);

// In place: left and right clamped into bound's horizontal span, top and
// bottom into its vertical span (either order).
void BoundRect(QRect& r, const QRect& bound);

}  // namespace Helper
