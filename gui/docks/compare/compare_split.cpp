/*
 * Turns an orientation and a position of 0..1 into a line in label pixels, and pointer events back
 * into a position. GetSplitLine is the centre of it: it shifts the reference line across the span,
 * and hit testing, dragging, painting and the renderer's fractions all start from its rounded,
 * clipped result. SetImageRect has to supply an area first, since the pointer handlers and Paint
 * do nothing on an empty one. A press sets the drag state and anchor, moves use them, and a
 * release clears them.
 */
#include "gui/docks/compare/compare_split.h"

#include "gui/docks/compare/label_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Pointer distance that counts as over the line.
const float kHoverDistance = 13.0f;
const int kMinImageSize = 10;

// How close the line may come to the edges of its span.
float marginFor(unsigned orientation)
{
    // Relies on the diagonals having the highest enum values; an orientation added after them
    // would get 20 as well.
    return orientation >= CCompareSplit::eDIAGONAL1 ? 20.0f : 10.0f;
}

// Moves p along a line of the given slopes onto the rectangle's border,
// one side after the other; the steps are truncated.
QPoint clipAlongLine(QPoint p, float slope, float inverseSlope, const BoundedRect& r)
{
    // Each step moves one coordinate onto the border and the other along the slope. With slope 2
    // and a left edge of 0, the point (-5, 10) becomes (0, 20); a y pushed past the bottom by this
    // is caught by the last step.
    if (p.x() < r.Left()) {
        p.ry() += static_cast<int>(slope * static_cast<float>(r.Left() - p.x()));
        p.setX(r.Left());
    }
    if (p.y() < r.Top()) {
        p.rx() += static_cast<int>(inverseSlope * static_cast<float>(r.Top() - p.y()));
        p.setY(r.Top());
    }
    if (p.x() > r.Right()) {
        p.ry() += static_cast<int>(slope * static_cast<float>(r.Right() - p.x()));
        p.setX(r.Right());
    }
    if (p.y() > r.Bottom()) {
        p.rx() += static_cast<int>(inverseSlope * static_cast<float>(r.Bottom() - p.y()));
        p.setY(r.Bottom());
    }
    return p;
}

QPoint roundPoint(const QPointF& p)
{
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

}  // namespace

void CCompareSplit::Reset()
{
    m_bHovered = false;
    m_bDragging = false;
    // Without an orientation the span is 0 and the line has no length, so the pointer can neither
    // hover over it nor move it.
    m_uOrientation = eNONE;
    m_ptAnchor = QPoint(0, 0);
    m_fPosition = BoundedFloat(0.0f);
    m_rImage = BoundedRect();
}

bool CCompareSplit::IsImageRectEmpty() const
{
    return m_rImage.Right() - m_rImage.Left() <= 0 || m_rImage.Bottom() - m_rImage.Top() <= 0;
}

void CCompareSplit::SetImageRect(const BoundedRect& rect)
{
    m_rImage.SetValues(0, 0, 0, 0);
    if (rect.Right() - rect.Left() < kMinImageSize || rect.Bottom() - rect.Top() < kMinImageSize)
        return;
    m_rImage = rect;
    // The renderer's right and bottom are exclusive, the area's inclusive.
    m_rImage.SetRight(m_rImage.Right() - 1);
    m_rImage.SetBottom(m_rImage.Bottom() - 1);
    // Done last, when both corners are final. A rectangle from 0 to 10 is just large enough and
    // ends up as 0 to 9.
    m_rImage.SetRangesToValues();
}

QLineF CCompareSplit::GetReferenceLine() const
{
    const double left = m_rImage.Left(), top = m_rImage.Top();
    const double right = m_rImage.Right(), bottom = m_rImage.Bottom();
    const double cx = left + (right - left) / 2.0;
    const double cy = top + (bottom - top) / 2.0;
    // The order of the end points fixes the normal in GetSplitLine and so the side where position
    // 0 lies: left for vertical, bottom for horizontal, upper left for the first diagonal, lower
    // left for the second. DistanceToLine takes its sign from the same order, so swapping the ends
    // here would turn the meaning of stored positions around.
    switch (m_uOrientation) {
    case eVERTICAL:
        return QLineF(cx, top, cx, bottom);
    case eHORIZONTAL:
        return QLineF(left, cy, right, cy);
    case eDIAGONAL1:
        return QLineF(right, top, left, bottom);
    case eDIAGONAL2:
        return QLineF(left, top, right, bottom);
    default:
        return QLineF();
    }
}

float CCompareSplit::GetSpan() const
{
    const float w = static_cast<float>(m_rImage.Right() - m_rImage.Left());
    const float h = static_cast<float>(m_rImage.Bottom() - m_rImage.Top());
    switch (m_uOrientation) {
    case eVERTICAL:
        return w;
    case eHORIZONTAL:
        return h;
    case eDIAGONAL1:
    case eDIAGONAL2: {
        // The rectangle's width along the normal of its diagonal, taken as
        // the diagonal of the small triangle plus twice a corner offset.
        const float s = std::min(w, h), L = std::max(w, h);
        if (L <= 0.0f)
            return 0.0f;
        // For 400 x 300: l = 225, a = 87.5, b = 65.625 and o = 52.5, so the span is 375 + 105 =
        // 480, which equals 2 * w * h / diagonal.
        const float l = s * s / L;
        const float a = (L - l) / 2.0f;
        const float b = (s / L) * a;
        // A square has a = b = 0, and the quotient would be 0 / 0.
        const float o = (a == 0.0f || b == 0.0f) ? 0.0f : a * b / std::sqrt(a * a + b * b);
        return std::sqrt(s * s + l * l) + 2.0f * o;
    }
    default:
        return 0.0f;
    }
}

QLine CCompareSplit::GetSplitLine() const
{
    const QLineF reference = GetReferenceLine();
    // No orientation or an empty area; the normal below would divide by zero.
    if (reference.length() <= 0.0)
        return QLine();
    const QPointF mid = reference.center();
    const QPointF normal = QPointF(reference.dy(), -reference.dx()) / reference.length();
    const float span = GetSpan();
    const float margin = marginFor(m_uOrientation);
    // With span 399 and margin 10, position 0 gives offset 10 and position 1 gives 389. A span of
    // at most two margins puts the line in the middle, as std::clamp needs its lower bound not
    // above the upper.
    const float offset =
        span > 2.0f * margin ? std::clamp(span * m_fPosition.value, margin, span - margin) : span / 2.0f;
    const QPointF spanStart = mid - normal * (span / 2.0);
    const QPointF shift = spanStart + normal * static_cast<double>(offset) - mid;
    QPoint p1 = roundPoint(reference.p1() + shift);
    QPoint p2 = roundPoint(reference.p2() + shift);

    const int dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
    // Slope 0 also stands for a vertical line, and the inverse slope 0 for a horizontal one:
    // clipping then leaves the other coordinate alone.
    const float slope = dx != 0 ? static_cast<float>(dy) / static_cast<float>(dx) : 0.0f;
    const float inverseSlope = dy != 0 ? static_cast<float>(dx) / static_cast<float>(dy) : 0.0f;
    return QLine(clipAlongLine(p1, slope, inverseSlope, m_rImage), clipAlongLine(p2, slope, inverseSlope, m_rImage));
}

QPoint CCompareSplit::GetSplitCentre() const
{
    const QLine line = GetSplitLine();
    return roundPoint(QPointF(line.p1() + line.p2()) / 2.0);
}

float CCompareSplit::DistanceToLine(const QPoint& p) const
{
    const QLine line = GetSplitLine();
    const float x1 = static_cast<float>(line.x1()), y1 = static_cast<float>(line.y1());
    const float x2 = static_cast<float>(line.x2()), y2 = static_cast<float>(line.y2());
    const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (length <= 0.0f)
        return FLT_MAX;
    const float px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    // For a vertical line at x = 100 and p at x = 130 this is -30, so with a span of 300 the
    // position rises by 0.1.
    return ((y1 - py) * (x1 - x2) - (x1 - px) * (y1 - y2)) / length;
}

void CCompareSplit::GetRelativeLine(float line[4]) const
{
    std::fill(line, line + 4, 0.0f);
    if (IsImageRectEmpty())
        return;
    const float w = static_cast<float>(m_rImage.Right() - m_rImage.Left());
    const float h = static_cast<float>(m_rImage.Bottom() - m_rImage.Top());
    const QLine split = GetSplitLine();
    const QPoint ends[2] = {split.p1(), split.p2()};
    for (int i = 0; i < 2; ++i) {
        line[2 * i] = std::clamp(static_cast<float>(ends[i].x() - m_rImage.Left()) / w, 0.0f, 1.0f);
        line[2 * i + 1] = std::clamp(static_cast<float>(ends[i].y() - m_rImage.Top()) / h, 0.0f, 1.0f);
    }
}

bool CCompareSplit::IsInside(const QPoint& p) const
{
    return p.x() >= m_rImage.Left() && p.x() <= m_rImage.Right() && p.y() >= m_rImage.Top() &&
           p.y() <= m_rImage.Bottom();
}

void CCompareSplit::OnMouseMove(const QPoint& p, bool noButton)
{
    if (IsImageRectEmpty())
        return;
    const float span = GetSpan();
    // Subtracting the anchor keeps the grip: a line centred at x = 100 and grabbed at 105 goes to
    // 120, not 125, when the pointer reaches 125. The hover state is left alone during a drag.
    if (m_bDragging && span > 0.0f)
        m_fPosition.SetValue(m_fPosition.value - DistanceToLine(p - m_ptAnchor) / span);
    else if (noButton)
        m_bHovered = IsInside(p) && std::fabs(DistanceToLine(p)) < kHoverDistance;
}

void CCompareSplit::BeginDragIfHovered(const QPoint& p)
{
    if (m_bDragging || !m_bHovered)
        return;
    m_ptAnchor = p - GetSplitCentre();
    m_bDragging = true;
}

void CCompareSplit::OnMousePress(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (IsImageRectEmpty() || event->button() != Qt::LeftButton || !IsInside(p))
        return;
    BeginDragIfHovered(p);
    const float span = GetSpan();
    if (m_bDragging || span <= 0.0f)
        return;
    // Away from the line: bring the line under the pointer and drag on.
    m_fPosition.SetValue(m_fPosition.value - DistanceToLine(p) / span);
    OnMouseMove(p, true);
    BeginDragIfHovered(p);
}

void CCompareSplit::OnMouseRelease(const QMouseEvent* event)
{
    if (IsImageRectEmpty() || event->button() != Qt::LeftButton)
        return;
    // The drag flag must be cleared before OnMouseMove, which would otherwise shift the line again
    // instead of testing for hover.
    m_bHovered = false;
    m_bDragging = false;
    m_ptAnchor = QPoint(0, 0);
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareSplit::Paint(QPainter* painter) const
{
    painter->save();
    if (IsImageRectEmpty()) {
        painter->restore();
        return;
    }
    painter->setClipRect(m_rImage.ToRect());
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QLine line = GetSplitLine();
    painter->setPen(QPen(LineColor(m_bHovered ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter->drawLine(line);
    painter->setPen(QPen(LineColor(m_bHovered ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter->drawLine(line);

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const int l = m_rImage.Left(), t = m_rImage.Top(), r = m_rImage.Right(), b = m_rImage.Bottom();
    painter->setPen(QPen(LineColor(0), 1, Qt::SolidLine));
    painter->drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
    painter->setPen(QPen(LineColor(1), 1, Qt::SolidLine));
    // drawRect with a one pixel pen reaches one pixel beyond the QRect, hence r - 1 and b - 1:
    // with l = 0 and r = 99 the frame covers columns 0 to 99.
    painter->drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    painter->restore();
}
