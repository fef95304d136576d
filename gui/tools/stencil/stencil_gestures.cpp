// Mouse gestures of the stencil view (select, drag, pan, compare) and the
// painting of the corrected image with the stencil outlines.

#include "gui/tools/stencil/stencil_painter.h"
#include "gui/tools/stencil/stencil_view.h"
#include "gui/widgets/drawing_helpers.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// CStencil::GetPen chooses among these by state, and both handles borrow that pen, so the circles
// and the line between them share one colour.
const QColor kStencilSelectedColour(255, 255, 255);
const QColor kStencilHoveredColour(224, 224, 100);
const QColor kStencilPlainColour(160, 160, 160);

// Image positions are fractions of the width and height. The upper bound is excluded: in an image
// 4000 pixels wide, 1.0 would be column 4000, one past the last column 3999.
bool stencilInsideImage(const QPointF& p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }

}  // namespace

// ---------------------------------------------------------------------------
// Handles and stencils

void CStencilHandle::Press(const QPointF& p, bool pressed)
{
    // Relies on the hover flag left by the last Track, so Track has to run first for the same
    // pointer position. Pressing a hovered handle grabs it; a call on a handle that is not hovered
    // releases it and clears the offset.
    if (m_bHovered) {
        if (pressed) {
            m_bActive = true;
            // Keeps the circle from jumping to the pointer. With the centre at 0.40 and the press
            // at 0.42 the offset is 0.02, and dragging to 0.50 then puts the centre at 0.48.
            m_GrabOffset = p - GetCentre();
        }
    } else {
        m_bActive = false;
        m_GrabOffset = QPointF();
    }
}

// Takes the same position twice: pointer in view coordinates for the hit test, p in image
// fractions for the move. The hover is tested against the centre as it was before the move.
void CStencilHandle::Track(const QPointF& pointer, const QPointF& p, bool pressed)
{
    CStencilLabel* label = m_pOwner->m_pOwner;
    const bool selected = m_pOwner->IsActive();
    // A destination can be hit wherever the pointer is over the image. A source can be hit only
    // while it is drawn for all stencils or its own stencil is selected. If neither applies, the
    // hover flag keeps its value, which is why TrackMouse clears the flags first.
    const bool testable = (m_iKind == eDESTINATION && stencilInsideImage(p)) ||
                          label->Painter()->ShowsSources() || selected;
    if (testable) {
        const QPointF centre = label->MapFromImage(GetCentre());
        // Measured in view coordinates, so the sensitive area matches the circle drawn at the
        // current zoom.
        m_bHovered = std::hypot(pointer.x() - centre.x(), pointer.y() - centre.y()) <= double(GetRadius());
    }
    if (m_bActive && pressed) {
        SetCentre(p - m_GrabOffset);
        // A source placed by hand stays where the user put it.
        if (m_iKind == eSOURCE)
            m_pOwner->m_Data.bFindBestMatch = false;
    }
}

QPen CStencilHandle::GetPen() const { return m_pOwner->GetPen(); }

void CStencil::Press(const QPointF& p, bool pressed)
{
    if (!m_bInUse)
        return;
    // The selection is asked again for each handle. Once the destination has been grabbed the
    // stencil counts as selected and the source is skipped, so where both circles overlap one
    // press grabs the destination alone.
    for (CStencilHandle* handle : {&m_Dst, &m_Src})
        if (m_pOwner->GetSelectedIndex() < 0)
            handle->Press(p, pressed);
}

QPen CStencil::GetPen() const
{
    // Selected beats hovered, and outside editing the plain colour is used whatever the state.
    QColor colour = kStencilPlainColour;
    if (m_pOwner->IsEditable()) {
        if (IsActive())
            colour = kStencilSelectedColour;
        else if (IsHovered())
            colour = kStencilHoveredColour;
    }
    return QPen(colour, 1, Qt::SolidLine);
}

void CStencilHandle::Paint(QPainter* painter) const
{
    CStencilLabel* label = m_pOwner->m_pOwner;
    painter->setPen(GetPen());
    const QPointF centre = label->MapFromImage(GetCentre());
    // Outside editing there is nothing to grab, so a small cross of fixed size marks the centre
    // instead of a circle with the real radius.
    if (!label->IsEditable()) {
        GUI::DrawShadowedCross(painter, centre, 6.0f, 2);
        return;
    }
    const int r = int(GetRadius());
    const QPoint c = centre.toPoint();
    if (m_iKind == eDESTINATION) {
        GUI::DrawShadowedCircle(painter, c, r, 2);
        return;
    }
    // A source is drawn as a dashed circle to tell it from the closed destination circle. Starts
    // from -11 to 304 in steps of 45 give eight arcs of 22 degrees with gaps of 23, the first one
    // centred on 0.
    for (int start = -11; start < 315; start += 45)
        GUI::DrawShadowedArc(painter, c, r, start, 22, 2);
    if (!m_pOwner->m_Data.bFindBestMatch) {
        // Ticks from the corners of the square around the circle: placed by hand.
        for (const QPoint corner : {QPoint(r, r), QPoint(-r, r), QPoint(r, -r), QPoint(-r, -r)})
            GUI::DrawShadowedLine(painter, QLine(c + corner, c + corner / 2), 2);
    }
}

void CStencil::Paint(QPainter* painter) const
{
    if (!m_bInUse)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Without the option to show sources, a stencil reveals its source and connecting line only
    // while it is hovered or selected.
    if (!m_pOwner->Painter()->ShowsSources() && !IsHovered() && !IsActive()) {
        m_Dst.Paint(painter);
        return;
    }
    const QPointF source = m_pOwner->MapFromImage(m_Data.fPntSrcPosRel);
    const QPointF destination = m_pOwner->MapFromImage(m_Data.fPntDstPosRel);
    QLineF connector(source, destination);
    if (m_pOwner->IsEditable()) {
        const double r = m_pOwner->ViewRadius(m_Data.fRadiusRel);
        const double length = connector.length();
        // The line should end at the rims of the two circles. With centres 100 apart and r = 20 it
        // loses 20 at both ends and is 60 long. The test also guarantees a length above zero for
        // the division.
        if (length > 2.0 * r) {
            const QPointF unit = (destination - source) / length;
            connector = QLineF(source + unit * r, destination - unit * r);
        } else {
            // The circles touch or overlap, so no gap is left to bridge and the line shrinks to a
            // point.
            connector = QLineF(source, source);
        }
    }
    painter->setPen(GetPen());
    GUI::DrawShadowedLine(painter, connector.toLine(), 2);
    m_Src.Paint(painter);
    m_Dst.Paint(painter);
}

// ---------------------------------------------------------------------------
// View gestures

void CStencilLabel::TrackMouse(const QPointF& pointer, const QPointF& p, bool pressed)
{
    // Track leaves the flag alone when a handle cannot be hit, so an old hover would survive
    // without this.
    for (CStencil* stencil : m_apStencils)
        if (stencil->m_bInUse)
            stencil->m_Dst.m_bHovered = stencil->m_Src.m_bHovered = false;
    // The selected stencil is tracked first. This moves its grabbed handle during a drag and lets
    // it keep the hover even when another stencil lies over it.
    const int selected = GetSelectedIndex();
    if (selected >= 0) {
        m_apStencils[selected]->m_Dst.Track(pointer, p, pressed);
        m_apStencils[selected]->m_Src.Track(pointer, p, pressed);
    }
    // The stencil drawn on top wins the hover, unless the selected one has it.
    for (int i = eMAX_STENCILS - 1; i >= 0 && GetHoveredIndex() < 0; --i) {
        CStencil* stencil = m_apStencils[i];
        if (!stencil->m_bInUse)
            continue;
        stencil->m_Dst.Track(pointer, p, pressed);
        stencil->m_Src.Track(pointer, p, pressed);
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointF pointer = event->position();
    StorePointer(pointer);
    const QPointF p = m_PointerInImage;
    // A press outside the image only drops the selection, whichever button is used.
    if (!stencilInsideImage(p)) {
        DeactivateAll();
    } else if (event->button() == Qt::LeftButton) {
        DeactivateAll();
        const int hovered = GetHoveredIndex();
        if (m_pPainter->IsNewStencilMode()) {
            // One click places one stencil: the mode is left before the stencil is added, even if
            // editing turns out to be off.
            emit SigSetNewStencil(false);
            if (IsEditable()) {
                const int slot = AddStencil(p);
                // A slot number of eMAX_STENCILS or more means that no stencil was added.
                if (slot < eMAX_STENCILS) {
                    // Press acts on hovered handles only, and the new stencil has not been tracked
                    // yet. Doing so here lets the user go on dragging it with the same press.
                    TrackMouse(pointer, p, true);
                    m_apStencils[slot]->Press(p, true);
                }
            }
        } else if (hovered < 0) {
            // A press on empty image area starts a pan. The anchor is kept in contents
            // coordinates, the same ones mouseMoveEvent hands to PanTo.
            m_bPanActive = true;
            m_PanAnchor = m_PointerInContents;
        } else if (IsEditable()) {
            m_apStencils[hovered]->Press(p, true);
        }
    } else if (event->button() == Qt::RightButton) {
        // While the right button is held, CreatePixmap leaves out the stencils, so the user sees
        // the uncorrected image. The signal marks the picture for rebuilding.
        m_bCompare = true;
        emit SigCreatePixmap();
    }
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool panned = m_bPanActive;
    const int selected = GetSelectedIndex();
    // The search waits for the end of a drag. A pan is excluded because it changes no stencil.
    if (!panned && selected >= 0) {
        FindBestMatch(selected);
        UpdateOverlapping(selected);
    }
    m_bPanActive = false;
    // Ending a comparison needs a rebuild to bring the stencils back. After a pan the pixels are
    // the same and the picture is kept.
    if (m_bCompare) {
        m_bCompare = false;
        emit SigCreatePixmap();
    } else if (!panned) {
        emit SigCreatePixmap();
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int hovered = GetHoveredIndex();
    // On the source circle of a stencil a double click switches between searched and hand-placed
    // source; anywhere else it sets the zoom to 1.
    if (m_DisplayRect.isValid() && IsEditable() && hovered >= 0 &&
        m_apStencils[hovered]->GetHoveredKind() == CStencilHandle::eSOURCE) {
        emit SigToggleBestMatch();
    } else {
        SetZoom(1.0f);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    StorePointer(event->position());
    // Panning excludes tracking, so hover and handles stay as they are until the button is
    // released.
    if (m_bPanActive)
        PanTo(m_PointerInContents);
    else if (IsEditable())
        TrackMouse(event->position(), m_PointerInImage, event->buttons().testFlag(Qt::LeftButton));
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent* event)
{
    // This flag belongs to the view alone and controls the circle at the pointer in PaintCursor.
    // The outlines depend on the painter window's own flag.
    m_bPointerInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event)
{
    m_bPointerInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Painting

void CStencilLabel::paintEvent(QPaintEvent*)
{
    // The picture is brought up to date here, on demand, so slots merely mark it as stale. It is
    // null while the window has no buffers, and then nothing is painted.
    const QPixmap corrected = m_pPainter->CreatePixmap(0);
    const QRectF inner = GetInnerRect();
    if (corrected.isNull() || inner.isEmpty() || m_DisplayRect.isEmpty() || m_ImageRect.isEmpty())
        return;
    QPainter painter(this);
    // Background and picture replace what is there, with no blending. The outlines need SourceOver
    // later, as their smoothed edges must mix with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(GetContentsRectF(), GetBackgroundColor());
    DrawBorder(&painter);
    painter.setClipRect(inner);
    painter.drawPixmap(m_DisplayRect, corrected, m_ImageRect);
    if (!m_pPainter->IsPointerInside())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Circles near the border of the image must not run into the frame or the empty area beside
    // the picture.
    painter.setClipRect(inner.intersected(m_DisplayRect));
    PaintStencils(&painter);
    PaintCursor(&painter);
}

void CStencilLabel::PaintStencils(QPainter* painter) const
{
    // Hovered and selected stencils lie on top of the others.
    for (const CStencil* stencil : m_apStencils)
        if (stencil->m_bInUse && !stencil->IsHovered() && !stencil->IsActive())
            stencil->Paint(painter);
    for (const CStencil* stencil : m_apStencils)
        if (stencil->m_bInUse && stencil->IsHovered())
            stencil->Paint(painter);
    for (const CStencil* stencil : m_apStencils)
        if (stencil->m_bInUse && stencil->IsActive())
            stencil->Paint(painter);
}

void CStencilLabel::PaintCursor(QPainter* painter) const
{
    if (!m_pPainter->IsNewStencilMode() || !m_bPointerInside || !stencilInsideImage(m_PointerInImage))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine));
    // Shows the size the next stencil will have, at the current zoom, before the user clicks.
    const int r = int(ViewRadius(m_pPainter->GetNewStencilData().fRadiusRel));
    GUI::DrawShadowedCircle(painter, MapFromImage(m_PointerInImage).toPoint(), r, 2);
}
