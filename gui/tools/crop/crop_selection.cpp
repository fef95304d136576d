/*
 * Keeps and edits a crop rectangle inside an image rectangle, both in label pixels with inclusive
 * right and bottom edges. SetImageRect starts the geometry and Reset ends it; in between, mouse
 * events set hover and drag flags on the handles, and a drag or a key move rewrites the crop. A
 * resize takes its limits from EdgeRanges, moves the dragged edges, lets ApplyAspect enforce a
 * ratio and clamps once more. UpdateHandles has to run after a crop change, because hit tests and
 * drags read the positions and visibility it stores.
 */
#include "gui/tools/crop/crop_selection.h"

#include "engine/helper/helper_numbers.h"
#include "gui/tools/crop/crop_label.h"
#include "gui/tools/crop/crop_window.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by EHandle, with sums of EEdges bits as values: the top left corner is eLEFT + eTOP = 3,
// the bottom right one eRIGHT + eBOTTOM = 12. A change to either enum has to be carried over here.
constexpr int kHandleEdges[CCropSelection::eCOUNT] = {3, 6, 12, 9, 2, 8, 1, 4, 16};

bool sameRect(const BoundedRect& a, const BoundedRect& b)
{
    return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}

// Edges are inclusive, yet a rectangle whose right equals its left counts as empty, which keeps
// later divisions by the extent away from zero.
bool isEmpty(const BoundedRect& rect) { return rect.Right() - rect.Left() <= 0 || rect.Bottom() - rect.Top() <= 0; }

bool contains(const BoundedRect& rect, const QPoint& point)
{
    return point.x() >= rect.Left() && point.x() <= rect.Right() && point.y() >= rect.Top() &&
           point.y() <= rect.Bottom();
}

// The value between the two bounds, whichever of them is smaller.
float clampBetween(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

}  // namespace

// ---- handles ----

void CCropHandle::Clear()
{
    m_bVisible = false;
    m_bHovered = false;
    m_bDragging = false;
    m_Position = QPoint();
    m_DragOffset = QPoint();
}

// The centre handle ignores its own position and visibility and answers for the whole crop area,
// so an unchanged crop cannot be grabbed for moving. The others use a circle: with a handle unit
// of 4 the radius is 12, so an offset of (8, 8) at distance 11.3 hits and (9, 8) at 12.04 misses.
bool CCropHandle::HitTest(const QPoint& point) const
{
    if (m_iEdges == eCENTRE)
        return m_pOwner->IsChanged() && contains(m_pOwner->CropRect(), point);
    if (!m_bVisible)
        return false;
    const double dx = point.x() - m_Position.x();
    const double dy = point.y() - m_Position.y();
    return std::sqrt(dx * dx + dy * dy) <= 3.0 * m_pOwner->HandleUnit();
}

// ---- selection ----

int CCropSelection::SRange::Clamp(int v) const { return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min); }

CCropSelection::CCropSelection(CCropLabel* owner, CCropWindow* window)
    : m_pOwner(owner)
    , m_pWindow(window)
{
    // The order also ranks the handles, because MouseMove takes the first dragging one: corners,
    // then sides, then the centre.
    for (int i = 0; i < eCOUNT; ++i)
        m_pHandles[i] = new CCropHandle(this, kHandleEdges[i]);
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle* handle : m_pHandles)
        delete handle;
}

int CCropSelection::HandleUnit() const { return m_pWindow->m_iHandleUnit; }

// Along a side, two corner arms of 3 units and a middle bar of 6 units take up the 12 units; the 4
// pixels keep them apart. A unit of 4 gives 52.
int CCropSelection::MinimumExtent() const { return 12 * HandleUnit() + 4; }

// The image rectangle alone decides whether editing is possible; the crop may be empty on its own,
// which Move checks separately.
bool CCropSelection::HasGeometry() const { return !isEmpty(m_ImageRect); }

bool CCropSelection::IsDragging() const
{
    for (const CCropHandle* handle : m_pHandles)
        if (handle->m_bVisible && handle->m_bDragging)
            return true;
    return false;
}

// The handle objects stay and lose just their state. With the image rectangle empty, SetImageRect
// accepts a new one, and the orientation of -1 makes PaintSpiral choose afresh.
void CCropSelection::Reset()
{
    for (BoundedRect* rect : {&m_ImageRect, &m_InitialRect, &m_CropRect})
        rect->SetValues(0, 0, 0, 0);
    m_DrawnColumns.clear();
    m_DrawnRows.clear();
    m_iSpiralOrientation = -1;
    for (CCropHandle* handle : m_pHandles)
        handle->Clear();
}

void CCropSelection::SetImageRect(const BoundedRect& labelRect)
{
    // Repeated layout updates end here, so the user's crop survives them; a new image place is
    // taken after a Reset.
    if (HasGeometry())
        return;
    m_ImageRect = labelRect;
    // Turns the exclusive right and bottom into the last pixel inside: a label rectangle of 8..392
    // becomes 8..391.
    m_ImageRect.SetRight(labelRect.Right() - 1);
    m_ImageRect.SetBottom(labelRect.Bottom() - 1);
    // Has to come before FitAspect, which works on a copy of this rectangle, so the ranges set
    // here go along into the initial and the crop rectangle.
    m_ImageRect.SetRangesToValues();
    m_InitialRect = FitAspect(m_ImageRect);
    m_CropRect = m_InitialRect;
}

// Keeps the full height when the ratio is no wider than the rectangle, otherwise the full width,
// and splits the spare room evenly. For 0..800 by 0..600 a ratio of 1 gives a width of 600 at
// 100..700; a ratio of 2 gives a height of 400 at 100..500.
BoundedRect CCropSelection::FitAspect(const BoundedRect& rect) const
{
    const float ratio = m_pWindow->m_sCropData.fAspectRatio;
    const float w = static_cast<float>(rect.Right() - rect.Left());
    const float h = static_cast<float>(rect.Bottom() - rect.Top());
    // Written as negations so that a NaN ratio also counts as free; the height test guards the
    // division w / h.
    if (!(ratio > 0.0f) || !(h > 0.0f))
        return rect;
    const float fittedWidth = ratio <= w / h ? h * ratio : w;
    const float fittedHeight = ratio <= w / h ? h : w / ratio;
    const float ox = std::max(0.0f, (w - fittedWidth) / 2.0f);
    const float oy = std::max(0.0f, (h - fittedHeight) / 2.0f);
    BoundedRect fitted = rect;
    fitted.SetValues(Helper::Round(rect.Left() + ox), Helper::Round(rect.Top() + oy),
                     Helper::Round(rect.Left() + fittedWidth + ox), Helper::Round(rect.Top() + fittedHeight + oy));
    return fitted;
}

bool CCropSelection::IsChanged() const
{
    if (!HasGeometry())
        return false;
    // Under another preset with a ratio, the fitted initial rectangle already counts as changed
    // when it is smaller than the image.
    if (m_pWindow->m_sCropData.sAspect.iIndex == 1)
        return !sameRect(m_CropRect, m_InitialRect);
    return !sameRect(m_CropRect, m_ImageRect);
}

BoundedRectF CCropSelection::GetRelativeRect() const
{
    BoundedRectF rect;
    rect.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    if (!IsChanged() || !HasGeometry())
        return rect;
    const float width = static_cast<float>(std::max(0, m_ImageRect.Right() - m_ImageRect.Left()));
    const float height = static_cast<float>(std::max(0, m_ImageRect.Bottom() - m_ImageRect.Top()));
    auto fraction = [](int offset, float extent) { return static_cast<float>(std::max(0, offset)) / extent; };
    rect.SetValues(fraction(m_CropRect.Left() - m_ImageRect.Left(), width),
                   fraction(m_CropRect.Top() - m_ImageRect.Top(), height),
                   fraction(m_CropRect.Right() - m_ImageRect.Left(), width),
                   fraction(m_CropRect.Bottom() - m_ImageRect.Top(), height));
    return rect;
}

// Neither Move nor MouseMove calls this, so it has to follow them: the stored positions feed the
// hit test, the drag offset and the centre handle's next step.
void CCropSelection::UpdateHandles()
{
    if (!HasGeometry())
        return;
    const int left = m_CropRect.Left();
    const int top = m_CropRect.Top();
    const int right = m_CropRect.Right();
    const int bottom = m_CropRect.Bottom();
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const QPoint positions[eCOUNT] = {{left, top},  {right, top}, {right, bottom}, {left, bottom}, {cx, top},
                                      {cx, bottom}, {left, cy},   {right, cy},     {cx, cy}};
    const int w = std::max(0, right - left);
    const int h = std::max(0, bottom - top);
    const int minimum = MinimumExtent();
    // Corners are offered just for a free ratio, because ApplyAspect works from one moved edge and
    // fits the other axis to it.
    const bool free = !(m_pWindow->m_sCropData.fAspectRatio > 0.0f);
    for (int i = 0; i < eCOUNT; ++i) {
        CCropHandle* handle = m_pHandles[i];
        handle->m_Position = positions[i];
        // Relies on EHandle listing the four corners first.
        if (i <= eBOTTOM_LEFT)
            handle->m_bVisible = free && w >= minimum && h >= minimum;
        else if (i == eLEFT || i == eRIGHT)
            handle->m_bVisible = w >= minimum;
        else if (i == eTOP || i == eBOTTOM)
            handle->m_bVisible = h >= minimum;
        else
            handle->m_bVisible = true;
    }
}

void CCropSelection::Move(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || isEmpty(m_CropRect) || !HasGeometry())
        return;
    const int width = m_CropRect.Right() - m_CropRect.Left();
    const int height = m_CropRect.Bottom() - m_CropRect.Top();
    int left = m_CropRect.Left() + dx;
    int top = m_CropRect.Top() + dy;
    int right = m_CropRect.Right() + dx;
    int bottom = m_CropRect.Bottom() + dy;
    if (left < m_ImageRect.Left()) {
        left = m_ImageRect.Left();
        right = left + width;
    }
    if (top < m_ImageRect.Top()) {
        top = m_ImageRect.Top();
        bottom = top + height;
    }
    if (right > m_ImageRect.Right()) {
        right = m_ImageRect.Right();
        left = right - width;
    }
    if (bottom > m_ImageRect.Bottom()) {
        bottom = m_ImageRect.Bottom();
        top = bottom - height;
    }
    m_CropRect.SetValues(left, top, right, bottom);
}

// Does no hit test of its own: a drag starts from the hover flag that an earlier move or release
// left. Several handles can be hovered at once, such as a corner and the centre, and then all of
// them are marked as dragging.
void CCropSelection::MousePress(QMouseEvent* event)
{
    if (!HasGeometry())
        return;
    for (CCropHandle* handle : m_pHandles) {
        if (handle->m_bVisible && handle->m_bHovered && event->button() == Qt::LeftButton) {
            handle->m_bDragging = true;
            // Remembers how far off the handle's position the press was, so the edge does not jump
            // to the pointer on the first move.
            handle->m_DragOffset = event->position().toPoint() - handle->m_Position;
        }
    }
}

void CCropSelection::MouseRelease(QMouseEvent* event)
{
    if (!HasGeometry())
        return;
    const QPoint point = event->position().toPoint();
    for (CCropHandle* handle : m_pHandles) {
        if (!handle->m_bVisible || event->button() != Qt::LeftButton)
            continue;
        handle->m_bHovered = false;
        handle->m_bDragging = false;
        handle->m_DragOffset = QPoint();
        // Qt leaves the released button out of buttons(), so hovering returns at once unless
        // another button is still down.
        if (event->buttons() == Qt::NoButton)
            handle->m_bHovered = handle->HitTest(point);
    }
}

void CCropSelection::ReleaseHandles()
{
    for (CCropHandle* handle : m_pHandles) {
        if (!handle->m_bVisible)
            continue;
        handle->m_bHovered = false;
        handle->m_bDragging = false;
        handle->m_DragOffset = QPoint();
    }
}

// Gives the limits for a drag from the current crop, so it has to run before the crop is changed.
// The inner limit of an edge keeps the minimum extent, the outer one keeps it inside the image.
CCropSelection::SEdgeRanges CCropSelection::EdgeRanges() const
{
    const int il = m_ImageRect.Left(), it = m_ImageRect.Top(), ir = m_ImageRect.Right(), ib = m_ImageRect.Bottom();
    const int l = m_CropRect.Left(), t = m_CropRect.Top(), r = m_CropRect.Right(), b = m_CropRect.Bottom();
    const float m = static_cast<float>(MinimumExtent());
    const SCropData& data = m_pWindow->m_sCropData;
    const float cx = (l + r) * 0.5f;
    const float cy = (t + b) * 0.5f;
    SEdgeRanges ranges;
    if (!data.bSymmetric) {
        // With an image of 0..400, a crop of 100..300 and a minimum of 52, left may go from 0 to
        // 248 and right from 152 to 400.
        ranges.left = {il, Helper::Round(r - m)};
        ranges.right = {Helper::Round(l + m), ir};
        ranges.top = {it, Helper::Round(b - m)};
        ranges.bottom = {Helper::Round(t + m), ib};
    } else {
        // Both edges move about a fixed centre, so the outer limit is the opposite image edge
        // mirrored through it. For a crop of 50..250 in an image of 0..400, right ends at 300,
        // because left is then at 0.
        ranges.left = {l + r - ir, Helper::Round(cx - m / 2)};
        ranges.right = {Helper::Round(cx + m / 2), l + r - il};
        ranges.top = {t + b - ib, Helper::Round(cy - m / 2)};
        ranges.bottom = {Helper::Round(cy + m / 2), t + b - it};
    }
    const SRange xExtent{il, ir};
    const SRange yExtent{it, ib};
    auto clampInto = [](SRange& range, const SRange& extent) {
        range.min = extent.Clamp(range.min);
        range.max = extent.Clamp(range.max);
    };
    // In a crop or image below the minimum extent a range can end up with min above max;
    // SRange::Clamp accepts the bounds in either order for that reason, where std::clamp alone
    // would be undefined.
    clampInto(ranges.left, xExtent);
    clampInto(ranges.right, xExtent);
    clampInto(ranges.top, yExtent);
    clampInto(ranges.bottom, yExtent);

    const float ratio = data.fAspectRatio;
    if (data.bSymmetric && ratio > 0.0f) {
        // Narrowed about the centre so that the smallest and the largest
        // crop the ranges allow both keep the ratio.
        float minWidth = static_cast<float>(ranges.right.min - ranges.left.max);
        float maxWidth = static_cast<float>(ranges.right.max - ranges.left.min);
        float minHeight = static_cast<float>(ranges.bottom.min - ranges.top.max);
        float maxHeight = static_cast<float>(ranges.bottom.max - ranges.top.min);
        // Grows the smaller side of the minimum. With a ratio of 2 and a minimum of 52 by 52, the
        // width becomes 104; the later height test then finds nothing to do.
        if (minHeight > minWidth / ratio) {
            minWidth = minHeight * ratio;
            ranges.right.min = Helper::Round(cx + minWidth / 2);
            ranges.left.max = Helper::Round(cx - minWidth / 2);
        }
        // Shrinks the larger side of the maximum: 400 by 150 at a ratio of 2 becomes 300 by 150.
        if (maxHeight < maxWidth / ratio) {
            maxWidth = maxHeight * ratio;
            ranges.right.max = Helper::Round(cx + maxWidth / 2);
            ranges.left.min = Helper::Round(cx - maxWidth / 2);
        }
        if (minHeight < minWidth / ratio) {
            minHeight = minWidth / ratio;
            ranges.bottom.min = Helper::Round(cy + minHeight / 2);
            ranges.top.max = Helper::Round(cy - minHeight / 2);
        }
        if (maxHeight > maxWidth / ratio) {
            maxHeight = maxWidth / ratio;
            ranges.bottom.max = Helper::Round(cy + maxHeight / 2);
            ranges.top.min = Helper::Round(cy - maxHeight / 2);
        }
        // The new limits were grown and rounded about the centre and can lie outside the image
        // again.
        clampInto(ranges.left, xExtent);
        clampInto(ranges.right, xExtent);
        clampInto(ranges.top, yExtent);
        clampInto(ranges.bottom, yExtent);
    }
    return ranges;
}

// Expects a ratio above zero and a single edge; a value other than eLEFT or eRIGHT is treated as a
// vertical drag. The other axis is centred on the crop's old middle, since m_CropRect still holds
// the state before the drag.
void CCropSelection::ApplyAspect(int edge, int& left, int& top, int& right, int& bottom) const
{
    const SCropData& data = m_pWindow->m_sCropData;
    const float ratio = data.fAspectRatio;
    const float halfMinimum = MinimumExtent() / 2.0f;
    const float cx = (m_CropRect.Left() + m_CropRect.Right()) * 0.5f;
    const float cy = (m_CropRect.Top() + m_CropRect.Bottom()) * 0.5f;
    if (edge == CCropHandle::eLEFT || edge == CCropHandle::eRIGHT) {
        // The other axis grows both ways from the centre, so the nearer image edge sets the limit:
        // a centre at 100 in an image of 0..250 leaves 100. That can be less than half the
        // minimum, hence clampBetween.
        const float room = std::min(m_ImageRect.Bottom() - cy, cy - m_ImageRect.Top());
        // At a ratio of 2, edges at 100 and 299 span 200 pixels, which gives a half height of 50.
        const float halfHeight = clampBetween((right - left + 1) / (2.0f * ratio), halfMinimum, room);
        top = Helper::Round(cy - halfHeight);
        bottom = Helper::Round(cy + halfHeight);
        // The dragged edge follows the height it got, so a height stopped by
        // the image edge keeps the width at the ratio too.
        if (!data.bSymmetric) {
            const float width = (bottom - top + 1) * ratio;
            if (edge == CCropHandle::eLEFT)
                left = Helper::Round(right - width);
            else
                right = Helper::Round(left + width);
        }
    } else {
        const float room = std::min(m_ImageRect.Right() - cx, cx - m_ImageRect.Left());
        const float halfWidth =
            clampBetween(static_cast<float>(Helper::Round(ratio * 0.5f * (bottom - top + 1))), halfMinimum, room);
        left = Helper::Round(cx - halfWidth);
        right = Helper::Round(cx + halfWidth);
        // In a symmetric drag both vertical edges have moved about the centre, and EdgeRanges has
        // already fitted their limits to the ratio.
        if (!data.bSymmetric) {
            const float height = (right - left + 1) / ratio;
            if (edge == CCropHandle::eTOP)
                top = Helper::Round(bottom - height);
            else
                bottom = Helper::Round(top + height);
        }
    }
}

void CCropSelection::MouseMove(QMouseEvent* event)
{
    if (!HasGeometry())
        return;
    const QPoint point = event->position().toPoint();
    CCropHandle* dragged = nullptr;
    for (CCropHandle* handle : m_pHandles) {
        if (handle->m_bVisible && handle->m_bDragging) {
            dragged = handle;
            break;
        }
    }
    // Without a drag, a move just refreshes the hover flags, and these stay frozen while a button
    // is held.
    if (!dragged) {
        for (CCropHandle* handle : m_pHandles)
            if (handle->m_bVisible && !handle->m_bDragging && event->buttons() == Qt::NoButton)
                handle->m_bHovered = handle->HitTest(point);
        return;
    }

    const QPoint target = point - dragged->m_DragOffset;
    // A pointer outside the image acts as if it were on the nearest image edge.
    const int px = std::clamp(target.x(), m_ImageRect.Left(), m_ImageRect.Right());
    const int py = std::clamp(target.y(), m_ImageRect.Top(), m_ImageRect.Bottom());
    if (dragged->m_iEdges == CCropHandle::eCENTRE) {
        // The step is measured from the centre that UpdateHandles stored last. Without an update
        // between two moves, the same distance would be added again.
        Move(px - dragged->m_Position.x(), py - dragged->m_Position.y());
        return;
    }

    const SEdgeRanges ranges = EdgeRanges();
    const SCropData& data = m_pWindow->m_sCropData;
    const int oldLeft = m_CropRect.Left(), oldTop = m_CropRect.Top();
    const int oldRight = m_CropRect.Right(), oldBottom = m_CropRect.Bottom();
    int left = oldLeft, top = oldTop, right = oldRight, bottom = oldBottom;
    const int edges = dragged->m_iEdges;
    // The bits are tested one by one, so a corner moves an edge on each axis.
    if (edges & CCropHandle::eLEFT) {
        left = ranges.left.Clamp(px);
        // Mirrors the edge through the old centre: with a crop of 100..300, left dragged to 120
        // puts right at 280.
        if (data.bSymmetric)
            right = ranges.right.Clamp(oldLeft + oldRight - left);
    }
    if (edges & CCropHandle::eRIGHT) {
        right = ranges.right.Clamp(px);
        if (data.bSymmetric)
            left = ranges.left.Clamp(oldLeft + oldRight - right);
    }
    if (edges & CCropHandle::eTOP) {
        top = ranges.top.Clamp(py);
        if (data.bSymmetric)
            bottom = ranges.bottom.Clamp(oldTop + oldBottom - top);
    }
    if (edges & CCropHandle::eBOTTOM) {
        bottom = ranges.bottom.Clamp(py);
        if (data.bSymmetric)
            top = ranges.top.Clamp(oldTop + oldBottom - bottom);
    }
    if (data.fAspectRatio > 0.0f)
        ApplyAspect(edges, left, top, right, bottom);

    // ApplyAspect derives edges by rounding and may leave the allowed ranges, so all four are
    // clamped again before they are stored.
    m_CropRect.SetLeft(ranges.left.Clamp(left));
    m_CropRect.SetTop(ranges.top.Clamp(top));
    m_CropRect.SetRight(ranges.right.Clamp(right));
    m_CropRect.SetBottom(ranges.bottom.Clamp(bottom));
}
