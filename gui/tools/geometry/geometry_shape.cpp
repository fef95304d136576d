/*
 * Converts one shape slot between its image-relative data and label pixels, and turns mouse events
 * into changes of state, centre and radii. Press() decides between moving, resizing and
 * deselecting, Move() applies the pointer, and MouseRelease() returns to the selected state and
 * emits SigUpdateGeometry. Handles cache their own position and visibility, so UpdateHandles() has
 * to run after the shape or the image rectangle changes and before handles are hit or drawn. The
 * label links the slots: it supplies the image rectangle and the siblings that a new selection
 * sets to idle.
 */
#include "gui/tools/geometry/geometry_shape.h"

#include "engine/helper/helper_numbers.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/widgets/position_picker.h"

#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Handle sides in creation order: the four corners, then the edge centres.
constexpr int kGeometryHandleSides[CGeometry::kHandleCount] = {3, 6, 12, 9, 1, 2, 4, 8};

// Finite values only; anything else (NaN, infinities from a damaged preset)
// reads as 0.
float geometryFiniteValue(float v) { return std::isfinite(v) ? v : 0.0f; }

// The direction of a stored float: rounded (halves away from zero) to 1 or
// 2, else none. Values far outside never reach the rounding, whose int
// conversion they would overflow.
int geometryDirectionOf(float v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1000.0f)
        return eGEOMETRY_NONE;
    // With halves rounded away from zero, 0.5 and 1.4 read as positive, 1.5 and 2.4 as negative,
    // 0.4 and 2.5 as a free slot.
    const int rounded = Helper::Round(v);
    return rounded == 1 ? eGEOMETRY_POSITIVE : (rounded == 2 ? eGEOMETRY_NEGATIVE : eGEOMETRY_NONE);
}

// QRect counts its right and bottom edge as part of the rectangle, so right == left is a valid
// width of one pixel, while a default QRect has right -1 and fails.
bool geometryRectValid(const QRect& r) { return r.right() >= r.left() && r.bottom() >= r.top(); }

QRect geometryImageRect(const CGeometryLabel* label)
{
    // Built from two corners rather than from a size, so that right() and bottom() return exactly
    // the label's Right() and Bottom(); Update() compares edges for equality.
    const BoundedRect& i = label->ImageRect();
    return QRect(QPoint(i.Left(), i.Top()), QPoint(i.Right(), i.Bottom()));
}

}  // namespace

// ---------------------------------------------------------------------------
// SGeometryData

void SGeometryData::Clear()
{
    iDirection = eGEOMETRY_NONE;
    for (BoundedFloat* f : {&fRadiusX, &fRadiusY, &fSharpness, &fExponent, &fIntensity, &fCenterX, &fCenterY})
        f->SetValue(0.0f);
}

void SGeometryData::Assign(const SGeometryData& other) { *this = other; }

// ---------------------------------------------------------------------------
// SGeometryHandle

void SGeometryHandle::Reset()
{
    // pOwner and iSides stay: the CGeometry constructor sets them once and nothing here would
    // restore them.
    bVisible = false;
    bHovered = false;
    bDragging = false;
    position = QPoint(0, 0);
    dragOffset = QPoint(0, 0);
}

void SGeometryHandle::Update(const QRect& R, const QRect& I, const QPoint& C)
{
    // Hidden until proven otherwise: with an invalid rectangle the handle keeps its old position
    // but can be neither hit nor drawn.
    bVisible = false;
    if (!geometryRectValid(R) || !geometryRectValid(I))
        return;
    int x = C.x();
    bool xOk = false;
    if (iSides & eSIDE_LEFT) {
        x = R.left();
        // The edge must be 10 pixels from the centre, or 22 where it lies on the image border.
        // With the centre at x 100 and the left edge at 85 the distance of 15 is enough, unless
        // the image also begins at 85.
        xOk = C.x() - R.left() >= (R.left() == I.left() ? 22 : 10);
    } else if (iSides & eSIDE_RIGHT) {
        x = R.right();
        xOk = R.right() - C.x() >= (R.right() == I.right() ? 22 : 10);
    } else {
        // A top or bottom handle sits at the centre's x, between the corners, and needs more than
        // 42 pixels on the longer half; halves of 20 and 43 pass.
        xOk = std::max(C.x() - R.left(), R.right() - C.x()) > 42;
    }
    int y = C.y();
    bool yOk = false;
    if (iSides & eSIDE_TOP) {
        y = R.top();
        yOk = C.y() - R.top() >= (R.top() == I.top() ? 22 : 10);
    } else if (iSides & eSIDE_BOTTOM) {
        y = R.bottom();
        yOk = R.bottom() - C.y() >= (R.bottom() == I.bottom() ? 22 : 10);
    } else {
        yOk = std::max(C.y() - R.top(), R.bottom() - C.y()) > 42;
    }
    position = QPoint(x, y);
    // Both axes must pass, so a flat, wide shape can lose its corners although its width alone
    // would allow them.
    bVisible = xOk && yOk;
}

int SGeometryHandle::Clearance() const
{
    // INT_MAX stands for "no neighbour": a hidden handle, or a corner without visible neighbours,
    // ends at the upper limit of 30.
    int d = INT_MAX;
    if (bVisible && pOwner) {
        const QPoint c = pOwner->CenterPx();
        if (iSides == eSIDE_LEFT || iSides == eSIDE_RIGHT)
            d = std::abs(position.x() - c.x());
        else if (iSides == eSIDE_TOP || iSides == eSIDE_BOTTOM)
            d = std::abs(position.y() - c.y());
        for (int i = 0; i < CGeometry::kHandleCount; ++i) {
            const SGeometryHandle& other = pOwner->Handle(i);
            if (&other == this || !other.bVisible)
                continue;
            // Equal top and bottom bits mean the same row. For the top left corner these are the
            // top edge and the top right corner; for the left edge, only the right edge.
            if ((other.iSides & (eSIDE_TOP | eSIDE_BOTTOM)) == (iSides & (eSIDE_TOP | eSIDE_BOTTOM)))
                d = std::min(d, std::abs(other.position.x() - position.x()));
            if ((other.iSides & (eSIDE_LEFT | eSIDE_RIGHT)) == (iSides & (eSIDE_LEFT | eSIDE_RIGHT)))
                d = std::min(d, std::abs(other.position.y() - position.y()));
        }
        d = std::max(d, 0);
    }
    // A distance of 50 gives 24, 20 gives 9 and is raised to 10, 70 gives 34 and is cut to 30.
    return std::clamp(d / 2 - 1, 10, 30);
}

bool SGeometryHandle::Hit(const QPoint& point) const
{
    const double dx = point.x() - position.x();
    const double dy = point.y() - position.y();
    // The distance is truncated, so 10.9 pixels still hit at a clearance of 10. Visibility is not
    // tested here; MouseMove() does that first.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy)) <= Clearance();
}

void SGeometryHandle::MouseMove(const QPoint& pointer, Qt::MouseButtons buttons)
{
    if (!bVisible || !pOwner)
        return;
    const QRect image = geometryImageRect(pOwner->Label());
    if (!geometryRectValid(image))
        return;
    if (bDragging) {
        // Taking off the grab offset keeps the handle from jumping its middle to the pointer when
        // the drag begins.
        const QPoint p = pointer - dragOffset;
        const QPoint c = pOwner->CenterPx();
        const QPoint r = pOwner->RadiusPx();
        // At least 11 pixels: a handle dragged across the centre never
        // collapses or mirrors the shape.
        int dx = r.x();
        // The radius is measured from the fixed centre, so dragging one edge moves the opposite
        // edge as well. An edge handle leaves the other axis at its present radius.
        if (iSides & eSIDE_LEFT)
            dx = std::max(c.x() - p.x(), 11);
        else if (iSides & eSIDE_RIGHT)
            dx = std::max(p.x() - c.x(), 11);
        int dy = r.y();
        if (iSides & eSIDE_TOP)
            dy = std::max(c.y() - p.y(), 11);
        else if (iSides & eSIDE_BOTTOM)
            dy = std::max(p.y() - c.y(), 11);
        pOwner->SetRadiusPx(dx, dy);
    } else if (buttons == Qt::NoButton) {
        // Hover changes only while no button is down; the flag therefore still holds at the press,
        // where StartHandleDrag() relies on it.
        bHovered = pOwner->Label()->ContainsPoint(pointer) && Hit(pointer);
    }
}

// ---------------------------------------------------------------------------
// CGeometry

CGeometry::CGeometry(CGeometryLabel* label, int slotIndex) : QObject(label), m_iIndex(slotIndex), m_pLabel(label)
{
    // The handles keep a plain pointer to this slot, which stays valid because a QObject cannot be
    // copied and the handles are its members.
    for (int i = 0; i < kHandleCount; ++i) {
        m_aHandles[i].pOwner = this;
        m_aHandles[i].iSides = kGeometryHandleSides[i];
    }
    Clear();
}

void CGeometry::Clear()
{
    // The state is set without SigSelectionChanged, so a caller that clears a selected slot has to
    // refresh dependants itself.
    m_iState = eGEOSTATE_IDLE;
    m_MoveOffset = QPoint(0, 0);
    m_Data.Clear();
    ResetHandles();
}

void CGeometry::InitNew(bool positive)
{
    Clear();
    m_Data.iDirection = positive ? eGEOMETRY_POSITIVE : eGEOMETRY_NEGATIVE;
    // A radius of 0.25 around the centre 0.5 covers 0.25 to 0.75 of each axis.
    m_Data.fRadiusX.SetValue(0.25f);
    m_Data.fRadiusY.SetValue(0.25f);
    m_Data.fSharpness.SetValue(0.5f);
    m_Data.fExponent.SetValue(0.5f);
    m_Data.fIntensity.SetValue(1.0f);
    m_Data.fCenterX.SetValue(0.5f);
    m_Data.fCenterY.SetValue(0.5f);
}

void CGeometry::ReadFromPicker(const HDRPositionPicker* picker)
{
    // Cleared before the null check, so a missing picker leaves a free slot instead of the former
    // shape.
    Clear();
    if (!picker)
        return;
    float g[8] = {};
    picker->getPointGroup(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], static_cast<unsigned>(m_iIndex));
    m_Data.iDirection = geometryDirectionOf(g[0]);
    BoundedFloat* values[7] = {&m_Data.fRadiusX,  &m_Data.fRadiusY,   &m_Data.fSharpness, &m_Data.fExponent,
                               &m_Data.fIntensity, &m_Data.fCenterX, &m_Data.fCenterY};
    // g[0] is the direction, so value i comes from g[i + 1]. The table's order must match the
    // argument order in WriteToPicker() and the indices in WriteToRow().
    for (int i = 0; i < 7; ++i)
        values[i]->SetValue(geometryFiniteValue(g[i + 1]));
}

void CGeometry::WriteToPicker(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    const float direction =
        m_Data.iDirection == eGEOMETRY_POSITIVE ? 1.0f : (m_Data.iDirection == eGEOMETRY_NEGATIVE ? 2.0f : 0.0f);
    // Free slots are written too, with direction 0; this is what marks the group of a deleted
    // shape as free.
    picker->setPointGroup(direction, m_Data.fRadiusX.value, m_Data.fRadiusY.value, m_Data.fSharpness.value,
                          m_Data.fExponent.value, m_Data.fIntensity.value, m_Data.fCenterX.value,
                          m_Data.fCenterY.value, static_cast<unsigned>(m_iIndex));
}

void CGeometry::WriteToRow(float* row) const
{
    if (!row)
        return;
    const CGeometryPainter* painter = m_pLabel->Painter();
    const bool all = painter && painter->DisplayMode() == 2;
    // The slot's eight floats are left untouched here, so the caller has to pass a row in which a
    // skipped slot already reads as free.
    if (!all && m_iState == eGEOSTATE_IDLE)
        return;
    // Slot 3 starts at float 24; slot 31 ends at float 255, the last one of the row.
    float* g = row + 8 * m_iIndex;
    g[0] = m_Data.iDirection == eGEOMETRY_POSITIVE ? 1.0f : (m_Data.iDirection == eGEOMETRY_NEGATIVE ? 2.0f : 0.0f);
    g[1] = m_Data.fRadiusX.value;
    g[2] = m_Data.fRadiusY.value;
    g[3] = m_Data.fSharpness.value;
    g[4] = m_Data.fExponent.value;
    g[5] = m_Data.fIntensity.value;
    g[6] = m_Data.fCenterX.value;
    g[7] = m_Data.fCenterY.value;
}

void CGeometry::CopyFrom(const CGeometry& other)
{
    // Clear() runs before the data is read, so other must be a different slot. The copy starts
    // idle and keeps its own index and label.
    Clear();
    m_Data.Assign(other.m_Data);
}

QColor CGeometry::GetColor() const
{
    if (m_Data.iDirection == eGEOMETRY_POSITIVE)
        return QColor(128, 255, 128);
    if (m_Data.iDirection == eGEOMETRY_NEGATIVE)
        return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

QPoint CGeometry::CenterPx() const
{
    const BoundedRect& r = m_pLabel->ImageRect();
    const int ex = r.Right() - r.Left();
    const int ey = r.Bottom() - r.Top();
    if (ex <= 0 || ey <= 0)
        return QPoint(0, 0);
    // The extent is the distance from the first to the last pixel, so 1.0 lands on Right(). With
    // Left() 10 and Right() 110, a centre of 0.25 gives 10 + 25 = 35.
    const int x = r.Left() + Helper::Round(static_cast<float>(ex) * m_Data.fCenterX.value);
    const int y = r.Top() + Helper::Round(static_cast<float>(ey) * m_Data.fCenterY.value);
    return QPoint(std::clamp(x, r.Left(), r.Right()), std::clamp(y, r.Top(), r.Bottom()));
}

QPoint CGeometry::RadiusPx() const
{
    const BoundedRect& r = m_pLabel->ImageRect();
    const int ex = r.Right() - r.Left();
    const int ey = r.Bottom() - r.Top();
    if (ex <= 0 || ey <= 0)
        return QPoint(0, 0);
    return QPoint(std::clamp(Helper::Round(static_cast<float>(ex) * m_Data.fRadiusX.value), 0, ex),
                  std::clamp(Helper::Round(static_cast<float>(ey) * m_Data.fRadiusY.value), 0, ey));
}

QRect CGeometry::RectPx() const
{
    const BoundedRect& r = m_pLabel->ImageRect();
    if (r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0)
        return QRect();
    const QPoint c = CenterPx();
    const QPoint d = RadiusPx();
    // Each side is cut at the image border on its own, so the centre need not be the middle: in an
    // image from 0 to 100, centre 20 and radius 50 give 0 to 70.
    const int left = std::clamp(c.x() - d.x(), r.Left(), r.Right());
    const int right = std::clamp(c.x() + d.x(), r.Left(), r.Right());
    const int top = std::clamp(c.y() - d.y(), r.Top(), r.Bottom());
    const int bottom = std::clamp(c.y() + d.y(), r.Top(), r.Bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CGeometry::SetCenterPx(const QPoint& point)
{
    const BoundedRect& r = m_pLabel->ImageRect();
    const int ex = r.Right() - r.Left();
    const int ey = r.Bottom() - r.Top();
    if (ex <= 0 || ey <= 0)
        return;
    // Inverse of CenterPx(): with Left() 10 and Right() 110, x 35 gives 25 / 100 = 0.25.
    m_Data.fCenterX.SetValue(static_cast<float>(point.x() - r.Left()) / static_cast<float>(ex));
    m_Data.fCenterY.SetValue(static_cast<float>(point.y() - r.Top()) / static_cast<float>(ey));
}

void CGeometry::SetRadiusPx(int dx, int dy)
{
    const BoundedRect& r = m_pLabel->ImageRect();
    const int ex = r.Right() - r.Left();
    const int ey = r.Bottom() - r.Top();
    if (ex <= 0 || ey <= 0)
        return;
    m_Data.fRadiusX.SetValue(std::max(static_cast<float>(dx) / static_cast<float>(ex), 0.0f));
    m_Data.fRadiusY.SetValue(std::max(static_cast<float>(dy) / static_cast<float>(ey), 0.0f));
}

bool CGeometry::HitCenter(const QPoint& point) const
{
    // Only idle and hovered shapes are caught by their centre; from the selected state on,
    // HitShape() decides.
    if (!m_pLabel->ContainsPoint(point) || m_iState >= eGEOSTATE_SELECTED)
        return false;
    const QPoint c = CenterPx();
    const double dx = point.x() - c.x();
    const double dy = point.y() - c.y();
    return static_cast<int>(std::sqrt(dx * dx + dy * dy)) <= 30;
}

bool CGeometry::HitShape(const QPoint& point) const
{
    const QRect rect = RectPx();
    // The bounding rectangle counts, not the curve, so a press in its corner outside the
    // superellipse still hits.
    if (geometryRectValid(rect) && !rect.isNull() && rect.contains(point))
        return true;
    // A handle's clearance reaches beyond the rectangle; without this test a press just outside
    // the edge would deselect instead of resize.
    for (const SGeometryHandle& h : m_aHandles)
        if (h.bVisible && h.bHovered)
            return true;
    return false;
}

void CGeometry::ResetHandles()
{
    for (SGeometryHandle& h : m_aHandles)
        h.Reset();
}

void CGeometry::UpdateHandles()
{
    if (!IsUsed())
        return;
    const QRect rect = RectPx();
    const QRect image = geometryImageRect(m_pLabel);
    const QPoint c = CenterPx();
    for (SGeometryHandle& h : m_aHandles)
        h.Update(rect, image, c);
}

void CGeometry::StartHandleDrag(const QPoint& point)
{
    // The minimum clearance of 10 lets close handles overlap; all that are hovered start dragging
    // together.
    for (SGeometryHandle& h : m_aHandles)
        if (h.bVisible && h.bHovered) {
            h.bDragging = true;
            h.dragOffset = point - h.position;
        }
}

void CGeometry::EndHandleDrag()
{
    for (SGeometryHandle& h : m_aHandles)
        if (h.bVisible) {
            h.bHovered = false;
            h.bDragging = false;
            h.dragOffset = QPoint(0, 0);
        }
}

void CGeometry::IdleOthers()
{
    for (int i = 0; i < CGeometryLabel::kSlotCount; ++i) {
        CGeometry* other = m_pLabel->Slot(i);
        if (other && other != this && other->m_iState != eGEOSTATE_IDLE)
            other->m_iState = eGEOSTATE_IDLE;
    }
}

void CGeometry::MousePress(QMouseEvent* event)
{
    if (IsUsed())
        Press(event->position().toPoint(), event->button(), false);
}

void CGeometry::Press(const QPoint& point, Qt::MouseButton button, bool waiveHitTest)
{
    if (button != Qt::LeftButton)
        return;
    if (m_iState == eGEOSTATE_HOVER) {
        // Run before this slot becomes selected, so that at most one slot is selected when the
        // signal goes out.
        IdleOthers();
        m_iState = eGEOSTATE_SELECTED;
        emit SigSelectionChanged();
        // The same press also starts a move. The hit test is waived because the centre's circle of
        // 30 pixels can exceed a small shape: at radius 11 a press 25 pixels away would otherwise
        // deselect at once.
        Press(point, button, true);
        return;
    }
    if (m_iState != eGEOSTATE_SELECTED)
        return;
    if (waiveHitTest || HitShape(point)) {
        StartHandleDrag(point);
        bool dragging = false;
        for (const SGeometryHandle& h : m_aHandles)
            dragging = dragging || h.bDragging;
        if (dragging) {
            m_iState = eGEOSTATE_RESIZING;
        } else {
            m_iState = eGEOSTATE_MOVING;
            // Remembers where the shape was grabbed, so that the first move does not pull its
            // centre to the pointer.
            m_MoveOffset = point - CenterPx();
        }
    } else {
        m_iState = eGEOSTATE_IDLE;
    }
}

void CGeometry::MouseMove(QMouseEvent* event)
{
    if (IsUsed())
        Move(event->position().toPoint(), event->buttons());
}

void CGeometry::Move(const QPoint& point, Qt::MouseButtons buttons)
{
    switch (m_iState) {
    case eGEOSTATE_IDLE:
    case eGEOSTATE_HOVER:
        // With a button held the hover state is frozen, so dragging another shape across this one
        // does not highlight it.
        if (buttons == Qt::NoButton)
            m_iState = HitCenter(point) ? eGEOSTATE_HOVER : eGEOSTATE_IDLE;
        break;
    case eGEOSTATE_SELECTED:
    case eGEOSTATE_RESIZING:
        // While selected this refreshes the hover flags; while resizing, the handles with
        // bDragging set change the radii.
        for (SGeometryHandle& h : m_aHandles)
            h.MouseMove(point, buttons);
        break;
    case eGEOSTATE_MOVING:
        SetCenterPx(point - m_MoveOffset);
        break;
    default:
        break;
    }
}

void CGeometry::MouseRelease(QMouseEvent* event)
{
    if (!IsUsed())
        return;
    const bool left = event->button() == Qt::LeftButton;
    // Has to precede Move() below, which would otherwise resize once more through a handle still
    // marked as dragging. Releasing another button leaves the drag running.
    if (left)
        EndHandleDrag();
    bool finished = false;
    if (left && m_iState == eGEOSTATE_MOVING) {
        m_MoveOffset = QPoint(0, 0);
        m_iState = eGEOSTATE_SELECTED;
        finished = true;
    } else if (left && m_iState == eGEOSTATE_RESIZING) {
        m_iState = eGEOSTATE_SELECTED;
        finished = true;
    }
    // The state is already back to selected, so this no longer moves the shape but finds the
    // handle now under the pointer.
    Move(event->position().toPoint(), event->buttons());
    // Emitted last, when state and handles are settled, and also for a click that moved nothing.
    if (finished)
        emit SigUpdateGeometry();
}
