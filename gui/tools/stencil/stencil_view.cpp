// Placement of the image in the stencil view (fit, zoom, centre), the
// mappings between view pixels and image-relative points, and the navigator.

#include "gui/tools/stencil/stencil_view.h"

#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_zoom.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/widgets/drawing_helpers.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The smallest stencil must show this many pixels wide to be editable.
constexpr float kStencilEditPixels = 6.0f;
// Shorter side in view pixels at which the smallest radius covers exactly kStencilEditPixels.
// GetEditZoom divides by the fitted side to get the zoom needed, and IsEditable tests the same
// limit from the other direction.
constexpr float kStencilEditSide = kStencilEditPixels / kStencilRadiusMin;  // 666.6667
constexpr float kStencilZoomStep = 1.1f;
constexpr float kStencilViewMargin = 3.0f;

}  // namespace

// The painter is both the Qt parent and the source of the image. Every slot gets its stencil here
// and keeps it for the life of the label, so a slot being in use is a matter of the stencil's
// state and not of a null pointer.
CStencilLabel::CStencilLabel(CStencilPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    SetMargin(kStencilViewMargin);
    // Move events must also arrive while no button is held.
    setMouseTracking(true);
    for (CStencil*& stencil : m_apStencils)
        stencil = new CStencil(this);
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil* stencil : m_apStencils)
        delete stencil;
}

// Back to the state before any layout: the rectangles stay empty until UpdateLayout runs, and
// until then the mappings give their fallback values. The stencil list is cleared, but the
// stencils in the slots are not touched.
void CStencilLabel::ResetView()
{
    m_fZoom = 1.0f;
    m_ZoomCenter = QPointF(0.5, 0.5);
    m_bPanActive = false;
    m_bPointerInside = false;
    m_bCompare = false;
    m_adFitRatio[0] = m_adFitRatio[1] = 1.0;
    m_PointerInContents = QPointF();
    m_PanAnchor = QPointF();
    m_ImageRect = QRectF();
    m_DisplayRect = QRectF();
    std::fill(std::begin(m_adCenterRange), std::end(m_adCenterRange), 0.0);
    m_PointerInImage = QPointF();
    m_StencilList.Clear();
}

// Derives the placement from the label size, image, zoom and centre. It must run after a change to
// any of them, because the mappings read only the stored m_DisplayRect. The rectangles are emptied
// first, so an early return leaves "no layout" rather than an outdated one.
void CStencilLabel::UpdateLayout()
{
    m_ImageRect = QRectF();
    m_DisplayRect = QRectF();
    const QRectF inner = GetInnerRect();
    const Helper::SImageRef& image = m_pPainter->ImageRef();
    if (inner.isEmpty() || !image.IsValid() || !(m_fZoom > 0.0f))
        return;
    m_ImageRect = QRectF(0.0, 0.0, image.size.width(), image.size.height());
    // Zoom 1 means the whole image fitted into the inner rectangle. An 800 x 400 image in a 400 x
    // 300 area is fitted to 400 x 200, giving fit ratios of 1 and 1.5; PanTo needs these to
    // convert pointer steps.
    const QSizeF fitted = Helper::FitAspectF(inner.size(), m_ImageRect.size(), 0);
    m_adFitRatio[0] = inner.width() / fitted.width();
    m_adFitRatio[1] = inner.height() / fitted.height();
    const QSizeF display = fitted * double(m_fZoom);

    const double innerSide[2] = {inner.width(), inner.height()};
    const double displaySide[2] = {display.width(), display.height()};
    double centre[2] = {m_ZoomCenter.x(), m_ZoomCenter.y()};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that fits is pinned to the middle, with a range of width 0. GetVisibleRect
        // relies on this equal border on both sides.
        if (displaySide[axis] <= innerSide[axis]) {
            m_adCenterRange[axis] = 0.5;
            m_adCenterRange[axis + 2] = 0.0;
        } else {
            // No empty border may show on an axis the image overfills.
            const double low = innerSide[axis] / (2.0 * displaySide[axis]);
            // At centre = low the image edge meets the inner edge. With 400 inner and 800 display
            // pixels low is 0.25 and the width 0.5, so the centre may run from 0.25 to 0.75. As
            // low is below 0.5 here, the width stays positive and the clamp bounds stay in order.
            m_adCenterRange[axis] = low;
            m_adCenterRange[axis + 2] = 1.0 - 2.0 * low;
        }
        centre[axis] = std::clamp(centre[axis], m_adCenterRange[axis], m_adCenterRange[axis] + m_adCenterRange[axis + 2]);
    }
    // The clamped centre is written back, so excess from a pan or a navigator click does not build
    // up beyond the edge.
    m_ZoomCenter = QPointF(centre[0], centre[1]);
    m_DisplayRect = QRectF(inner.left() + inner.width() / 2.0 - display.width() * centre[0],
                           inner.top() + inner.height() / 2.0 - display.height() * centre[1], display.width(),
                           display.height());
}

// The ratio undoes the fit: at zoom 1 one view pixel spans that many image pixels, so the limit
// lets an image pixel grow to GetMaxZoomFactor() view pixels. A 4000 x 3000 image in 800 x 600 has
// ratio 5, hence a limit of 5 times the factor. The result is at least 1, which keeps the bounds
// in SetZoom ordered.
float CStencilLabel::GetMaxZoom() const
{
    const QRectF inner = GetInnerRect();
    const Helper::SImageRef& image = m_pPainter->ImageRef();
    if (inner.isEmpty() || !image.IsValid())
        return 1.0f;
    const double ratio = std::max(image.size.width() / inner.width(), image.size.height() / inner.height());
    const double zoom = double(Helper::GetMaxZoomFactor()) * ratio;
    return zoom > 1.0 ? float(zoom) : 1.0f;
}

// Changes only the number; the caller has to run UpdateLayout before using the mappings. Without
// an image or room the limit is 1, so the zoom becomes 1 as well.
void CStencilLabel::SetZoom(float zoom) { m_fZoom = std::clamp(zoom, 1.0f, GetMaxZoom()); }

void CStencilLabel::ZoomBy(float factor)
{
    // Needs an earlier successful UpdateLayout, since that fills m_ImageRect. The centre is kept,
    // so the zoom works around the middle of the view and not around the pointer.
    if (GetInnerRect().isEmpty() || m_ImageRect.isEmpty())
        return;
    SetZoom(m_fZoom * factor);
    UpdateLayout();
}

// The zoom at which the smallest stencil just becomes editable, computed from the fitted size at
// zoom 1 and not capped by GetMaxZoom. A shorter fitted side of 200 pixels gives 666.67 / 200 =
// 3.33.
float CStencilLabel::GetEditZoom() const
{
    const QRectF inner = GetInnerRect();
    const Helper::SImageRef& image = m_pPainter->ImageRef();
    if (inner.isEmpty() || !image.IsValid())
        return 1.0f;
    const QSizeF fitted = Helper::FitAspectF(inner.size(), QSizeF(image.size), 0);
    const double shorter = std::min(fitted.width(), fitted.height());
    if (shorter > 0.0 && kStencilEditSide / shorter > 1.0)
        return float(kStencilEditSide / shorter);
    return 1.0f;
}

void CStencilLabel::SetInitialZoom()
{
    const float edit = GetEditZoom();
    // One step above the threshold, so that rounding cannot drop the view just below it: 3.33
    // becomes about 3.67. SetZoom may still cap this, so IsEditable has to be asked afterwards.
    SetZoom(edit > 1.0f ? edit * kStencilZoomStep : 1.0f);
}

// Maps 0..1 to the zoom on a logarithmic scale, so equal moves multiply the zoom by equal factors.
// With a limit of 16, rel 0.5 gives 4 and not 8. As with SetZoom, the layout is left to the
// caller.
void CStencilLabel::SetZoomRel(float rel)
{
    const float m = Helper::LogBase(kStencilZoomStep, GetMaxZoom());
    const float exponent = std::clamp(rel * m, 0.0f, std::max(m, 0.0f));
    SetZoom(std::pow(kStencilZoomStep, exponent));
}

float CStencilLabel::GetZoomRel() const
{
    const float m = Helper::LogBase(kStencilZoomStep, GetMaxZoom());
    // A limit of 1 leaves no range and m would be a zero divisor. Otherwise this inverts
    // SetZoomRel: zoom 4 of 16 gives 0.5.
    if (!(m > 0.0f))
        return 0.0f;
    return std::clamp(Helper::LogBase(kStencilZoomStep, m_fZoom) / m, 0.0f, 1.0f);
}

bool CStencilLabel::IsEditable() const
{
    if (!m_DisplayRect.isValid())
        return false;
    const float shorter = float(std::min(m_DisplayRect.width(), m_DisplayRect.height()));
    return shorter * kStencilRadiusMin >= kStencilEditPixels;
}

// The point is held to the contents rectangle, not to the image, so results below 0 or above 1 are
// normal beside the image. With the contents starting at 0 and the image at 100 with width 400, x
// = 50 gives -0.125. Without a layout the result is (-1, -1), which lies outside the image.
QPointF CStencilLabel::MapToImage(const QPointF& viewPos) const
{
    const QRectF contents = GetContentsRectF();
    if (GetInnerRect().isEmpty() || m_DisplayRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const double x = std::clamp(viewPos.x(), contents.left(), contents.right());
    const double y = std::clamp(viewPos.y(), contents.top(), contents.bottom());
    return QPointF((x - m_DisplayRect.left()) / m_DisplayRect.width(),
                   (y - m_DisplayRect.top()) / m_DisplayRect.height());
}

QPointF CStencilLabel::MapFromImage(const QPointF& posRel) const
{
    if (m_DisplayRect.isEmpty())
        return QPointF();
    return QPointF(float(m_DisplayRect.left() + posRel.x() * m_DisplayRect.width()),
                   float(m_DisplayRect.top() + posRel.y() * m_DisplayRect.height()));
}

float CStencilLabel::ViewRadius(float radiusRel) const
{
    if (m_DisplayRect.isEmpty())
        return 0.0f;
    // Radii are relative to the shorter side, the same measure IsEditable uses, so a stencil stays
    // a circle whatever the aspect of the image.
    return radiusRel * float(std::min(m_DisplayRect.width(), m_DisplayRect.height()));
}

// The part of the image inside the inner rectangle, as fractions of the image; the navigator draws
// its mark from it.
QRectF CStencilLabel::GetVisibleRect() const
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_DisplayRect.isEmpty())
        return QRectF();
    auto axis = [](double displayStart, double displaySide, double innerStart, double innerSide, double* start,
                   double* side) {
        const double d = displayStart - innerStart;
        // With a border of d on both sides the whole axis is visible: inner 400, display 200 and d
        // = 100 give (400 - 200) / 200 = 1. An overfilled axis with display 800 and d = -200
        // starts at 0.25 and spans 0.5.
        if (d >= 0.0) {
            *start = 0.0;
            *side = (innerSide - 2.0 * d) / displaySide;
        } else {
            *start = -d / displaySide;
            *side = innerSide / displaySide;
        }
    };
    double x = 0.0, w = 0.0, y = 0.0, h = 0.0;
    axis(m_DisplayRect.left(), m_DisplayRect.width(), inner.left(), inner.width(), &x, &w);
    axis(m_DisplayRect.top(), m_DisplayRect.height(), inner.top(), inner.height(), &y, &h);
    return QRectF(x, y, w, h);
}

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    // Stored unclamped; the next UpdateLayout pulls it into the allowed range.
    m_ZoomCenter = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    // Only the sign of the delta counts, so each event is one step whatever its size. The zoom
    // comes before StorePointer because the pointer's image position depends on the new display
    // rectangle.
    ZoomBy(iDelta < 0 ? 1.0f / kStencilZoomStep : kStencilZoomStep);
    StorePointer(QPointF(rPos));
    if (!IsEditable())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

// There is no mouse event to take a position from, so the current cursor position stands in for
// it.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::StorePointer(const QPointF& pos)
{
    m_PointerInContents = GetRelativePos(pos);
    m_PointerInImage = MapToImage(pos);
}

// Moves the centre against the pointer so that the image follows it. A step of 0.1 at fit ratio
// 1.5 and zoom 2 shifts the centre by 0.1 * 1.5 / 2 = 0.075. The anchor then moves along, so the
// next call adds only the new movement; clamping is left to UpdateLayout.
void CStencilLabel::PanTo(const QPointF& pointerInContents)
{
    if (!(m_fZoom > 0.0f))
        return;
    const QPointF step = pointerInContents - m_PanAnchor;
    m_ZoomCenter -= QPointF(step.x() * m_adFitRatio[0] / m_fZoom, step.y() * m_adFitRatio[1] / m_fZoom);
    m_PanAnchor = pointerInContents;
}

// ---------------------------------------------------------------------------
// Navigator

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* painter)
    : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    setMouseTracking(true);
}

// Fits the whole image with at least 3 pixels free on each side. Here m_DisplayRect is relative to
// the size of the contents rectangle, and it stays empty when there is no image.
void CStencilPainterRadarLabel::UpdateLayout()
{
    m_ContentsRect = QRectF();
    m_ImageRect = QRectF();
    m_DisplayRect = QRectF();
    const QRectF contents = GetContentsRectF();
    const Helper::SImageRef& image = m_pPainter->ImageRef();
    if (!contents.isValid() || !image.IsValid())
        return;
    m_ContentsRect = contents;
    m_ImageRect = QRectF(0.0, 0.0, image.size.width(), image.size.height());
    const QSizeF display =
        Helper::FitAspectF(QSizeF(contents.width() - 6.0, contents.height() - 6.0), m_ImageRect.size(), 0);
    m_DisplayRect = QRectF(std::max(0.0, contents.width() - display.width()) / 2.0,
                           std::max(0.0, contents.height() - display.height()) / 2.0, display.width(),
                           display.height());
}

QPointF CStencilPainterRadarLabel::MapToImage(const QPointF& pos) const
{
    if (m_DisplayRect.isEmpty())
        return QPointF(-1.0, -1.0);
    // GetRelativePos clamps the pointer to the label, so a drag beyond the edge stays at the edge.
    // With contents of 106 x 106 and a square image shown at (3, 3) in 100 x 100, x = 28 gives
    // 0.25 and x = 0 gives -0.03.
    const QPointF rel = GetRelativePos(pos);
    const QRectF contents = GetContentsRectF();
    const QPointF inContents(rel.x() * contents.width(), rel.y() * contents.height());
    return QPointF((inContents.x() - m_DisplayRect.left()) / m_DisplayRect.width(),
                   (inContents.y() - m_DisplayRect.top()) / m_DisplayRect.height());
}

QRectF CStencilPainterRadarLabel::MapFromImage(const QRectF& rectRel) const
{
    if (m_DisplayRect.isEmpty())
        return QRectF();
    const double left = rectRel.x() * m_DisplayRect.width() + m_DisplayRect.left();
    const double top = rectRel.y() * m_DisplayRect.height() + m_DisplayRect.top();
    const double right = (rectRel.x() + rectRel.width()) * m_DisplayRect.width() + m_DisplayRect.left();
    const double bottom = (rectRel.y() + rectRel.height()) * m_DisplayRect.height() + m_DisplayRect.top();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    // Held until release, so that mouseMoveEvent moves the centre during a drag only; mouse
    // tracking also delivers moves without a button.
    m_bPressed = true;
    emit SigSetZoomCenter(MapToImage(event->position()));
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed)
        emit SigSetZoomCenter(MapToImage(event->position()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

// Paints nothing until UpdateLayout has found an image and room for it.
void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    const QPixmap plain = m_pPainter->CreatePixmap(1);
    if (plain.isNull() || m_ContentsRect.isEmpty() || m_ImageRect.isEmpty() || m_DisplayRect.isEmpty())
        return;
    QPainter painter(this);
    // Source mode replaces what is below instead of blending with it; the mark needs normal
    // blending again, hence the switch back after the pixmap.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(m_ContentsRect, GetBackgroundColor());
    painter.drawPixmap(m_DisplayRect, plain, m_ImageRect);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    QRectF mark = MapFromImage(m_pPainter->Label()->GetVisibleRect());
    // A one-pixel outline covers one pixel more than the rectangle's size, so the mark is reduced
    // to stay within the visible part.
    mark.setWidth(mark.width() - 1.0);
    mark.setHeight(mark.height() - 1.0);
    // Too small a rectangle would be a dot: a cross marks where the view is.
    m_bLastCross = !(mark.width() >= 5.0 && mark.height() >= 5.0);
    // The test uses the reduced size: a visible part 5.5 pixels wide leaves 4.5 and becomes a
    // cross. The choice is kept for LastMarkWasCross.
    if (m_bLastCross)
        GUI::DrawCross(&painter, mark.center(), 6.0f);
    else
        painter.drawRect(mark);
}
