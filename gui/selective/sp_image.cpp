/*
 * Shows the picture in a zoomable label and turns mouse input into painter calls. Handlers record
 * the pointer in m_pntMouse and emit SigUpdate with flags; Update then runs the brush or pick
 * step, rebuilds the display image and schedules the repaint. Zoom requests end in SetZoom, which
 * clamps the factor and calls Layout. Layout derives the image rectangle, zoom area and scales
 * that mouse mapping, brush square and painting read, so it has to run after a change of zoom,
 * picture or widget size. The mode is read from the painter on demand and decides what a press or
 * move does.
 */
#include "gui/selective/sp_image.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_zoom.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_painter.h"
#include "gui/widgets/cursors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// One step in and one step out cancel, as 1.1 x 0.9090909 is about 1. GetZoomRel and SetZoomRel
// use the same base, so a step moves their exponent by one.
constexpr float kSePaZoomStepIn = 1.1f;
constexpr float kSePaZoomStepOut = 0.9090909f;

// Modes 1 to 5 paint with the brush. Mode 6 picks on a press, and modes 7 and 8 affect just the
// cursor in this view.
bool sePaImageBrushMode(int mode)
{
    return mode >= 1 && mode <= 5;
}

int sePaImageRound(double v)
{
    return int(std::lround(v));
}

}  // namespace

CSePa_Image::CSePa_Image(CSelectivePainter* pWindow, QWidget* parent)
    : GUI::iCBaseLabel(parent)
    , m_pWindow(pWindow)
{
    SetMargin(2);
    // Without tracking, Qt sends move events just while a button is down, and the brush preview
    // and pick cursor could not follow a hovering mouse.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    // The label's size hint is ignored, so the surrounding layout sets the size and a large
    // picture cannot push the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

int CSePa_Image::Mode() const
{
    return m_pWindow->GetPainter()->GetMode();
}

// The size of the unpainted picture, which zoom and mouse mapping refer to even while the painted
// result is shown. It is 0 x 0 when there is no picture, which callers test with isEmpty().
QSize CSePa_Image::PictureSize() const
{
    int width = 0;
    int height = 0;
    if (!m_pWindow->GetPostProcessingImage(&width, &height))
        return QSize(0, 0);
    return QSize(std::max(width, 0), std::max(height, 0));
}

// Returns 0 when the view or the picture is empty, otherwise at least 1, so a small picture in a
// large view still has a valid range. SetZoom tells the two cases apart by this.
float CSePa_Image::GetMaxZoom() const
{
    const QRect inner = GetInnerRect();
    const QSize picture = PictureSize();
    if (inner.isEmpty() || picture.isEmpty())
        return 0.0f;
    const float factor = Helper::GetMaxZoomFactor();
    const float zoom = std::max(factor * float(picture.width()) / float(inner.width()),
                                factor * float(picture.height()) / float(inner.height()));
    return std::max(zoom, 1.0f);
}

// The zoom that shows fScale screen pixels per picture pixel. The larger side ratio counts because
// that side limits the fit: a 4000 x 3000 picture in an 800 x 600 view gives 5 for scale 1.
// Results below 1 are raised to 1, the fitted size.
float CSePa_Image::GetZoomForScale(float fScale) const
{
    const QRect inner = GetInnerRect();
    const QSize picture = PictureSize();
    if (inner.isEmpty() || picture.isEmpty())
        return 1.0f;
    const float zoom = std::max(float(picture.width()) / float(inner.width()) * fScale,
                                float(picture.height()) / float(inner.height()) * fScale);
    return std::max(zoom, 1.0f);
}

// The zoom as a share of the maximum on a logarithmic scale: with a maximum of 1.1^20, a zoom of
// 1.1^5 gives 0.25. It is 0 when the maximum leaves no range, which also avoids dividing by zero.
float CSePa_Image::GetZoomRel() const
{
    const float top = Helper::LogBase(1.1f, GetMaxZoom());
    if (top <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / top, 0.0f, 1.0f);
}

// The inverse of GetZoomRel, so equal slider distances multiply the zoom by equal factors. The
// upper bound is held at 0 or more because std::clamp needs its bounds in order.
void CSePa_Image::SetZoomRel(float fRel)
{
    const float top = Helper::LogBase(1.1f, GetMaxZoom());
    const float p = std::clamp(top * fRel, 0.0f, std::max(top, 0.0f));
    SetZoom(m_pntZoomCenter, std::pow(1.1f, p));
}

void CSePa_Image::SetZoom(QPointF pntCenter, float fZoom)
{
    m_pntZoomCenter = pntCenter;
    const float maxZoom = GetMaxZoom();
    // The maximum is either at least 1 or 0 for an empty view or picture; the second branch swaps
    // the bounds so that std::clamp stays valid in that case.
    m_fZoom = maxZoom >= 1.0f ? std::clamp(fZoom, 1.0f, maxZoom) : std::clamp(fZoom, maxZoom, 1.0f);
    Layout();
    // Sent after Layout, which has just recomputed the area and may have moved the centre.
    emit SigSetZoomAera(m_ZoomArea);
    const int mode = Mode();
    emit SigUpdate(sePaImageBrushMode(mode) ? 4 : (mode == 6 ? 8 : 0));
}

// Places the zoomed picture in the inner rectangle. The results are reset first, so an early
// return leaves an empty image rectangle, which painting and mouse mapping treat as nothing to
// show.
void CSePa_Image::Layout()
{
    m_fDisplayScale = 1.0f;
    m_fFitScale = 1.0f;
    m_ImageRect = QRect();
    m_ZoomArea = Helper::CRectF();
    const QRect inner = GetInnerRect();
    const QSize picture = PictureSize();
    if (inner.isEmpty() || m_fZoom <= 0.0f || picture.isEmpty())
        return;
    const QSize fit = Helper::FitAspect(inner.size(), picture, 0);
    if (fit.isEmpty())
        return;
    const QSize zoomed(sePaImageRound(double(fit.width()) * m_fZoom), sePaImageRound(double(fit.height()) * m_fZoom));
    const int dx = inner.width() - zoomed.width();
    const int dy = inner.height() - zoomed.height();
    const int w2 = sePaImageRound(inner.width() / 2.0);
    const int h2 = sePaImageRound(inner.height() / 2.0);
    // Half the view as a share of the zoomed picture, the closest the centre may come to an edge.
    // With a view of 400 and a zoomed width of 1000, dx is -600 and w2 is 200, so hx is 200 / 1000
    // = 0.2 and the centre stays within 0.2 to 0.8. A picture that fits is held at 0.5.
    const double hx = dx < 0 ? double(w2) / double(2 * w2 - dx) : 0.5;
    const double hy = dy < 0 ? double(h2) / double(2 * h2 - dy) : 0.5;
    m_pntZoomCenter = Helper::BoundPointF(m_pntZoomCenter, QPointF(hx, hy), QPointF(1.0 - hx, 1.0 - hy));
    // In the same example the offset runs between -800 and 200: centre 0.2 gives 0, the left edge
    // flush, and centre 0.8 gives -600, the right edge flush.
    m_Offset = QPoint(Helper::LerpInt(dx - w2, w2, float(1.0 - m_pntZoomCenter.x())),
                      Helper::LerpInt(dy - h2, h2, float(1.0 - m_pntZoomCenter.y())));
    m_ImageRect = QRect(inner.topLeft() + m_Offset, zoomed);

    const int mx = m_ImageRect.left() - inner.left();
    const int my = m_ImageRect.top() - inner.top();
    const double x = mx < 0 ? double(-mx) / zoomed.width() : 0.0;
    const double y = my < 0 ? double(-my) / zoomed.height() : 0.0;
    // An overflowing picture fills the whole inner width; otherwise the equal borders on both
    // sides are taken off. With the offset at -300 in the example, x is 0.3 and the width 400 /
    // 1000 = 0.4.
    const double visibleW = mx < 0 ? inner.width() : inner.width() - 2 * mx;
    const double visibleH = my < 0 ? inner.height() : inner.height() - 2 * my;
    m_ZoomArea = Helper::CRectF(x, y, visibleW / zoomed.width(), visibleH / zoomed.height());
    m_fDisplayScale = float((double(zoomed.width()) / picture.width() + double(zoomed.height()) / picture.height()) / 2.0);
    m_fFitScale = float((double(fit.width()) / picture.width() + double(fit.height()) / picture.height()) / 2.0);
}

// Position as a fraction of the image rectangle. Negative points and an empty layout give (-1,
// -1). A point beside the picture gives a value below 0 or above 1, so callers have to check the
// range they need.
std::pair<double, double> CSePa_Image::MapToRel(const QPoint& pnt) const
{
    const QRect contents = contentsRect();
    if (pnt.x() < 0 || pnt.y() < 0 || m_ImageRect.isEmpty() || contents.isEmpty())
        return {-1.0, -1.0};
    const QPointF rel = GetRelativePos(pnt);
    const int x = Helper::LerpInt(-m_ImageRect.left(), contents.width() - 1 - m_ImageRect.left(), float(rel.x()));
    const int y = Helper::LerpInt(-m_ImageRect.top(), contents.height() - 1 - m_ImageRect.top(), float(rel.y()));
    return {double(x) / m_ImageRect.width(), double(y) / m_ImageRect.height()};
}

// Picture pixel under a widget point. A point left of or above the picture gives (-1, -1), while
// one past the right or bottom edge is held at the last pixel. A fraction of 0.25 in a picture
// 4000 wide gives column 1000.
QPoint CSePa_Image::MapToImage(const QPoint& pnt) const
{
    const QSize picture = PictureSize();
    const auto [x, y] = MapToRel(pnt);
    if (x < 0.0 || y < 0.0 || picture.isEmpty())
        return QPoint(-1, -1);
    return Helper::BoundPoint(QPoint(sePaImageRound(picture.width() * x), sePaImageRound(picture.height() * y)),
                              QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1));
}

// Keeps one application-wide override cursor while the pointer is over the visible picture in
// modes 6 to 8. Qt stacks these cursors, so an existing one is changed in place rather than pushed
// again, and a single restore is enough to drop it.
void CSePa_Image::UpdateCursor()
{
    const int mode = Mode();
    const QRect visible = GetInnerRect().intersected(m_ImageRect);
    const bool inside = visible.contains(mapFromGlobal(QCursor::pos()));
    if ((mode == 6 || mode == 7 || mode == 8) && inside && isVisible()) {
        const QCursor& wanted = mode == 8 ? GUI::CursorFill.get() : GUI::CursorPipette.get();
        const QCursor* active = QApplication::overrideCursor();
        if (!active)
            QApplication::setOverrideCursor(wanted);
        else if (active->pixmap().cacheKey() != wanted.pixmap().cacheKey() || active->shape() != wanted.shape())
            QApplication::changeOverrideCursor(wanted);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

// The screen square to repaint for the brush: iSizePx plus 40 picture pixels, scaled. With iSizePx
// 60 and scale 0.5 the side is 50, centred by subtracting 25. The former square is kept so that
// the old brush is wiped.
void CSePa_Image::UpdateBrushSquare()
{
    const SSePa_BrushArea& area = m_pWindow->GetPainter()->GetBrushArea();
    if (sePaImageBrushMode(Mode()) && area.IsValid()) {
        const int a = sePaImageRound((area.iSizePx + 40) * double(m_fDisplayScale));
        const int b = sePaImageRound((area.iSizePx + 40) * double(m_fDisplayScale) * 0.5);
        m_PrevBrushSquare = m_BrushSquare;
        m_BrushSquare = QRect(area.pntWidget.x() - b, area.pntWidget.y() - b, a, a);
    } else {
        m_PrevBrushSquare = QRect();
        m_BrushSquare = QRect();
    }
}

// The bounding rectangle of the old and new brush squares, widened by 2 pixels on each side. It is
// empty when neither square exists.
QRect CSePa_Image::GetBrushRegion() const
{
    QRect region;
    for (const QRect& square : {m_PrevBrushSquare, m_BrushSquare})
        if (!square.isEmpty())
            region = region.united(square.adjusted(-2, -2, 2, 2));
    return region;
}

// Brings the view in step with the flags. The order matters: brush or pick first, then the display
// image and Layout, then the brush square, which needs the new display scale, and last the
// repaint.
void CSePa_Image::Update(quint32 uiUpdateFlags)
{
    CSePa_Painter* painter = m_pWindow->GetPainter();
    const int mode = painter->GetMode();
    bool refresh = uiUpdateFlags & CSelectivePainter::eSPU_IMAGE;
    if (sePaImageBrushMode(mode) && (uiUpdateFlags & CSelectivePainter::eSPU_BRUSH)) {
        painter->UpdateBrushPreview(m_pntMouse, MapToImage(m_pntMouse));
        // The dab count before and after shows whether the stroke really painted something; a mere
        // hover moves the preview without a recompute.
        const int dabs = painter->GetDabCount();
        painter->ApplyBrushStroke();
        // A dab recomputes the result under the brush only.
        if (painter->GetDabCount() != dabs) {
            painter->CalcResult(painter->GetBrushArea());
            refresh = true;
        }
    }
    if (mode == 6 && (uiUpdateFlags & CSelectivePainter::eSPU_PICK))
        painter->PickAt(MapToImage(m_pntMouse), true);
    if (refresh) {
        int width = 0;
        int height = 0;
        const uint16_t* source = nullptr;
        if (m_bShowSource) {
            source = m_pWindow->GetPostProcessingImage(&width, &height);
        } else {
            Helper::CRGB48Buffer& result = painter->GetResultImage();
            width = result.GetSize().width();
            height = result.GetSize().height();
            source = width > 0 && height > 0 ? result.HandleClearPolicy() : nullptr;
        }
        if (source && width > 0 && height > 0) {
            // No clearing is needed, as the conversion fills the width x height pixels.
            m_DisplayBuffer.Create(QSize(width, height), Helper::eCP_NO_CLEAR);
            MP_MT_ConvertRGB48ToARGB32(width, height, source, m_DisplayBuffer.HandleClearPolicy());
            // This QImage wraps the buffer's memory without copying it, so it has to be made anew
            // after each Create. The stride is 4 bytes per pixel.
            m_DisplayImage = QImage(reinterpret_cast<uchar*>(m_DisplayBuffer.HandleClearPolicy()), width, height,
                                    width * 4, QImage::Format_RGB32);
            Layout();
        }
    }
    UpdateCursor();
    UpdateBrushSquare();
    // A brush move without an image flag repaints just the brush region, and nothing at all if
    // that region is empty. Otherwise the whole widget is repainted.
    if ((uiUpdateFlags & CSelectivePainter::eSPU_BRUSH_AREA) && !(uiUpdateFlags & CSelectivePainter::eSPU_IMAGE)) {
        m_LastRepaint = GetBrushRegion();
        if (!m_LastRepaint.isEmpty())
            update(m_LastRepaint);
    } else {
        m_LastRepaint = QRect();
        update();
    }
}

void CSePa_Image::OnSetZoomCenter(QPointF rfPntCenterRel)
{
    if (isVisible())
        SetZoom(rfPntCenterRel, m_fZoom);
}

// Switches between the fitted view and 1:1. From the fitted view it needs a point inside the
// picture, which becomes the centre; from another zoom it goes back whatever the point.
void CSePa_Image::OnDoubleClick(QPointF rfPntImageRel)
{
    if (!isVisible())
        return;
    if (std::fabs(m_fZoom - 1.0f) <= 1.1920929e-6f) {
        if (rfPntImageRel.x() >= 0.0 && rfPntImageRel.x() < 1.0 && rfPntImageRel.y() >= 0.0 &&
            rfPntImageRel.y() < 1.0)
            SetZoom(rfPntImageRel, GetZoomForScale(1.0f));
    } else {
        SetZoom(m_pntZoomCenter, 1.0f);
    }
}

void CSePa_Image::OnWheel(int iDelta)
{
    if (isVisible())
        SetZoom(m_pntZoomCenter, m_fZoom * (iDelta < 0 ? kSePaZoomStepOut : kSePaZoomStepIn));
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible())
        SetZoom(m_pntZoomCenter, m_fZoom * kSePaZoomStepIn);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        SetZoom(m_pntZoomCenter, m_fZoom * kSePaZoomStepOut);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    const QPointF c = m_pntZoomCenter;
    // A centre outside 0 to 1 is replaced by the middle of the picture.
    const bool inside = c.x() >= 0.0 && c.x() < 1.0 && c.y() >= 0.0 && c.y() < 1.0;
    SetZoom(inside ? c : QPointF(0.5, 0.5), GetZoomForScale(1.0f));
}

// Works on a hidden view too, unlike the other zoom steps.
void CSePa_Image::OnZoomMin()
{
    SetZoom(m_pntZoomCenter, 1.0f);
}

void CSePa_Image::OnHideOnMaskControls() {}

void CSePa_Image::OnShowOnMaskControls() {}

void CSePa_Image::resizeEvent(QResizeEvent* event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    Layout();
    emit SigSetZoomAera(m_ZoomArea);
}

// Draws from bottom to top: background, picture, mask, pick overlay in mode 6, brush. Picture,
// mask and overlay are stretched to the same rectangle, so they line up at each zoom.
void CSePa_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), QColor(40, 40, 40));
    if (m_DisplayImage.isNull() || m_ImageRect.isEmpty())
        return;
    // A zoomed picture is larger than the view and would otherwise cover the margin.
    painter.setClipRect(GetInnerRect());
    painter.drawImage(m_ImageRect, m_DisplayImage);
    CSePa_MaskContainer* masks = m_pWindow->GetMaskContainer();
    const QImage& mask = masks->GetMaskImage();
    if (masks->IsMaskPictureValid() && !mask.isNull()) {
        painter.setOpacity(m_pWindow->GetMaskDisplayControls()->GetDisplayOpacity());
        painter.drawImage(m_ImageRect, mask);
        // Back to full opacity, or the overlay and the brush would be drawn as faint as the mask.
        painter.setOpacity(1.0);
    }
    const QImage& overlay = masks->GetOverlayImage();
    if (Mode() == 6 && masks->IsOverlayPictureValid() && !overlay.isNull())
        painter.drawImage(m_ImageRect, overlay);
    const SSePa_BrushArea& area = m_pWindow->GetPainter()->GetBrushArea();
    if (sePaImageBrushMode(Mode()) && area.IsValid()) {
        const double side = area.imgBrush.width() * double(m_fDisplayScale);
        painter.drawImage(QRectF(area.pntWidget.x() - side / 2.0, area.pntWidget.y() - side / 2.0, side, side),
                          area.imgBrush);
    }
}

// Starts a stroke in the brush modes or picks in mode 6. The first dab is not made here but in
// Update, through the brush flag.
void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    m_pntMouse = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    CSePa_Painter* painter = m_pWindow->GetPainter();
    const int mode = painter->GetMode();
    if (sePaImageBrushMode(mode)) {
        painter->SetMouseState(1);
        painter->StartStroke();
        emit SigUpdate(CSelectivePainter::eSPU_BRUSH | CSelectivePainter::eSPU_BRUSH_AREA);
    } else if (mode == 6) {
        // State 2 holds just during the pick and is back at 0 before the recompute, so a later
        // release does not take it for a stroke.
        painter->SetMouseState(2);
        painter->PickAt(MapToImage(m_pntMouse), false);
        painter->SetMouseState(0);
        painter->CalcResult(SSePa_BrushArea());
        emit SigUpdate(CSelectivePainter::eSPU_IMAGE);
    }
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    m_pntMouse = event->position().toPoint();
    const int mode = Mode();
    if (sePaImageBrushMode(mode))
        emit SigUpdate(CSelectivePainter::eSPU_BRUSH | CSelectivePainter::eSPU_BRUSH_AREA);
    else if (mode == 6)
        emit SigUpdate(CSelectivePainter::eSPU_PICK);
    else
        UpdateCursor();
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_pntMouse = event->position().toPoint();
    CSePa_Painter* painter = m_pWindow->GetPainter();
    // Read before the state is cleared, since it tells whether a stroke was under way. The final
    // recompute passes a default brush area in place of the brush's own.
    const bool stroke = painter->GetMouseState() == 1;
    painter->SetMouseState(0);
    if (stroke && sePaImageBrushMode(painter->GetMode())) {
        painter->CalcResult(SSePa_BrushArea());
        emit SigUpdate(CSelectivePainter::eSPU_IMAGE);
    }
}

// Zooming by double click is limited to mode 0, so two quick clicks while painting do not change
// the view.
void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (Mode() != 0)
        return;
    const auto [x, y] = MapToRel(event->position().toPoint());
    OnDoubleClick(QPointF(x, y));
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
}

void CSePa_Image::enterEvent(QEnterEvent* event)
{
    GUI::iCBaseLabel::enterEvent(event);
    emit SigImageEntered();
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    GUI::iCBaseLabel::leaveEvent(event);
    // MapToRel rejects this position, so the next brush update finds no picture pixel under the
    // mouse.
    m_pntMouse = QPoint(-1, -1);
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const int mode = Mode();
    if (sePaImageBrushMode(mode))
        emit SigUpdate(CSelectivePainter::eSPU_BRUSH | CSelectivePainter::eSPU_BRUSH_AREA);
}
