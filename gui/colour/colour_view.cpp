/*
 * Shows a picture at a relative centre and zoom and turns mouse input into zooming, dragging or
 * colour picking. Update runs the steps its flags name in a fixed order: colour wheel,
 * calculation, picture, overlay, then cursor, magnifier and colour report. CalcGeometry derives
 * the picture's rectangle from zoom, centre and widget size, and painting, hit tests and dragging
 * read that rectangle. The QImages wrap memory of the member buffers, so a buffer and its image
 * have to be replaced together. Handlers ask for work through SigUpdate instead of calling Update.
 */
#include "gui/colour/colour_view.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/engine_init.h"
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_images.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_zoom.h"
#include "engine/latent/colour_module.h"
#include "engine/render/mask_overlay.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_display_controls.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"
#include "gui/widgets/cursors.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ColorModule {

namespace {

const int kViewMagnifierZoom = 12;

float ViewClamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

}  // namespace

// Qt::ToolTip makes this a window of its own although it has a parent, so it can reach past the
// view's edge and is placed in global coordinates. Seven cells of 12 pixels plus a frame of 1
// pixel on both sides give 7 * 12 + 2 = 86 pixels.
CMagnifier::CMagnifier(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_Pixels(kSide, kSide, QImage::Format_RGB32)
{
    m_Pixels.fill(Qt::black);
    setFixedSize(kSide * kViewMagnifierZoom + 2, kSide * kViewMagnifierZoom + 2);
    // Without this attribute show() could activate the magnifier and take the focus in the middle
    // of a pick.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CMagnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QRect(1, 1, kSide * kViewMagnifierZoom, kSide * kViewMagnifierZoom), m_Pixels);
    // The middle pixel is the one a click picks.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // Cell 3 of 0 to 6 starts at 1 + 3 * 12 = 37. A pen of 1 pixel covers one pixel more than the
    // given width, so 11 frames the full cell, 37 to 48.
    painter.drawRect(1 + 3 * kViewMagnifierZoom, 1 + 3 * kViewMagnifierZoom, kViewMagnifierZoom - 1,
                     kViewMagnifierZoom - 1);
}

CImage::CImage(CColorModule* module, QWidget* parent)
    : GUI::CBaseLabel(parent)
    , m_pModule(module)
{
    SetMargin(4.0f);
    // Without tracking, Qt sends move events only while a button is held, and cursor, magnifier
    // and colour report would not follow a hovering mouse.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pMagnifier = new CMagnifier(this);
    m_pMagnifier->hide();
}

// An override cursor belongs to the whole application, so it would stay after this widget is gone.
CImage::~CImage() { ReleaseCursor(); }

float CImage::GetMaxZoomFactorOfScreen() { return Helper::GetMaxZoomFactor(); }

// Zoom 1 already fits the picture into the inner rect, so n screen pixels per picture pixel need
// the larger of the two size ratios times n. A 4000 x 3000 picture in an 800 x 600 area gives 5
// for n = 1; a 400 x 300 picture gives 0.5, which is raised to 1.
float CImage::GetZoomForPixelRatio(float n) const
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_Picture.isNull())
        return 1.0f;
    const float iw = (float)m_Picture.width();
    const float ih = (float)m_Picture.height();
    return std::max({iw / (float)inner.width() * n, ih / (float)inner.height() * n, 1.0f});
}

// The results are reset first so that each early return leaves empty rectangles, which painting,
// dragging and MapToPicture take as nothing to show.
void CImage::CalcGeometry()
{
    m_fScale = 1.0f;
    m_dOffsetX = m_dOffsetY = 0.0;
    m_fRectPicture = QRectF();
    m_fRectZoomArea = QRectF();
    const QRectF inner = GetInnerRect();
    if (m_fZoom <= 0.0f || inner.isEmpty() || m_Picture.isNull())
        return;
    const QSizeF fitted = Helper::FitAspectF(inner.size(), QSizeF(m_Picture.size()), 0);
    if (fitted.isEmpty())
        return;
    const double W = fitted.width() * m_fZoom;
    const double H = fitted.height() * m_fZoom;
    const double dx = inner.width() - W;
    const double dy = inner.height() - H;
    QPointF lo(0.5, 0.5);
    QPointF hi(0.5, 0.5);
    if (dx < 0.0) {
        // Bounds for the centre on an axis larger than the view. With an inner width of 400 and W
        // = 1000 they are 0.2 and 0.8, so neither edge of the picture comes inside the view. An
        // axis that fits keeps 0.5 for both and is centred.
        lo.setX(std::clamp(inner.width() / 2.0 / W, 0.0, 1.0));
        hi.setX(std::clamp(1.0 - inner.width() / 2.0 / W, 0.0, 1.0));
    }
    if (dy < 0.0) {
        lo.setY(std::clamp(inner.height() / 2.0 / H, 0.0, 1.0));
        hi.setY(std::clamp(1.0 - inner.height() / 2.0 / H, 0.0, 1.0));
    }
    m_fPntZoomCenter = Helper::BoundPointF(m_fPntZoomCenter, lo, hi);
    const double halfW = inner.width() / 2.0;
    const double halfH = inner.height() / 2.0;
    m_dOffsetX = std::clamp(halfW - m_fPntZoomCenter.x() * W, std::min(dx - halfW, halfW), halfW);
    m_dOffsetY = std::clamp(halfH - m_fPntZoomCenter.y() * H, std::min(dy - halfH, halfH), halfH);
    m_fRectPicture = QRectF(inner.left() + m_dOffsetX, inner.top() + m_dOffsetY, W, H);
    // The visible part, relative to the picture. Inner width 400, W = 1000 and centre 0.5 give an
    // offset of -300, so the area starts at 0.3 and is 0.4 wide. An axis that fits gives start 0
    // and size 1.
    m_fRectZoomArea = QRectF(m_dOffsetX < 0.0 ? -m_dOffsetX / W : 0.0, m_dOffsetY < 0.0 ? -m_dOffsetY / H : 0.0,
                             m_dOffsetX < 0.0 ? inner.width() / W : (inner.width() - 2.0 * m_dOffsetX) / W,
                             m_dOffsetY < 0.0 ? inner.height() / H : (inner.height() - 2.0 * m_dOffsetY) / H);
    m_fScale = (float)((W / m_Picture.width() + H / m_Picture.height()) / 2.0);
}

// The upper limit changes with picture and widget size; std::max keeps it from falling below the
// lower one. CalcGeometry may move the centre back into its bounds, so the signal is sent after it
// and carries the area really shown.
void CImage::SetZoom(const QPointF& centre, float zoom)
{
    m_fPntZoomCenter = centre;
    m_fZoom = ViewClamp(zoom, Helper::GetMinZoomFactor(), std::max(GetMaxZoom(), Helper::GetMinZoomFactor()));
    CalcGeometry();
    Q_EMIT SigSetZoomArea(m_fRectZoomArea);
    update();
}

// The scale is logarithmic: 0 is zoom 1 and 1 the maximum zoom, so equal distances multiply the
// zoom by equal factors. A maximum of 1 has the logarithm 0, and the early return avoids dividing
// by it.
float CImage::GetZoomPosition() const
{
    const float denominator = Helper::LogBase(1.1f, GetMaxZoom());
    if (denominator <= 0.0f)
        return 0.0f;
    return ViewClamp(Helper::LogBase(1.1f, m_fZoom) / denominator, 0.0f, 1.0f);
}

void CImage::SetZoomFromPosition(float fPosition)
{
    const float top = Helper::LogBase(1.1f, GetMaxZoom());
    // The exponent to base 1.1, the reverse of GetZoomPosition: with a maximum zoom of 16,
    // position 0.5 gives zoom 4. Positions outside 0 to 1 end at the limits.
    const float e = ViewClamp(top * fPosition, 0.0f, std::max(top, 0.0f));
    SetZoom(m_fPntZoomCenter, std::pow(1.1f, e));
    Q_EMIT SigUpdate(0);
}

// Flag value 0 names no image step; Update(0) leaves the picture alone but still fits cursor,
// magnifier and mouse colour to the new zoom.
void CImage::ZoomBy(float factor)
{
    if (!isVisible())
        return;
    SetZoom(m_fPntZoomCenter, m_fZoom * factor);
    Q_EMIT SigUpdate(0);
}

// 0.9090909 is 1 / 1.1, so a step out undoes a step in unless a limit was hit. The size of the
// delta has no influence.
void CImage::OnWheel(int iDelta) { ZoomBy(iDelta < 0 ? 0.9090909f : 1.1f); }
void CImage::OnZoomIn() { ZoomBy(1.1f); }
void CImage::OnZoomOut() { ZoomBy(0.9090909f); }

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(m_fPntZoomCenter, GetZoom1To1());
    Q_EMIT SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF fPntCenterRel)
{
    if (isVisible())
        SetZoom(fPntCenterRel, m_fZoom);
}

// At the smallest zoom the clicked point becomes the centre of a 1:1 view; from another zoom it
// goes back to the smallest and keeps the centre. SigUpdate is left to the caller.
void CImage::OnDoubleClick(QPointF rfPntPos)
{
    if (!isVisible() || !GetContentsRectF().contains(rfPntPos) || !m_fRectPicture.contains(rfPntPos))
        return;
    if (Helper::IsEqualF(m_fZoom, Helper::GetMinZoomFactor()))
        SetZoom(MapToPicture(rfPntPos), GetZoom1To1());
    else
        SetZoom(m_fPntZoomCenter, Helper::GetMinZoomFactor());
}

void CImage::OnSaveModifiedMask()
{
    if (!isVisible())
        return;
    // The mask is calculated afresh because m_Mask is shared: GeneratePickableMask writes its
    // areas into the same buffer.
    if (CalculateModifiedMask() && !m_Mask.GetSize().isEmpty())
        m_pModule->SaveMaskImage(m_Mask.GetSize().width(), m_Mask.GetSize().height(), m_Mask.HandleClearPolicy());
}

// The result is 0 to 1 inside the picture and lies beyond that outside it. Without geometry it is
// (-1, -1), which PicturePixel rejects, so callers need no test of their own.
QPointF CImage::MapToPicture(const QPointF& widgetPoint) const
{
    const QRectF contents = GetContentsRectF();
    if (m_fRectPicture.isEmpty() || contents.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = GetRelativePos(widgetPoint);
    const QPointF p(contents.left() + rel.x() * contents.width(), contents.top() + rel.y() * contents.height());
    return QPointF((p.x() - m_fRectPicture.left()) / m_fRectPicture.width(),
                   (p.y() - m_fRectPicture.top()) / m_fRectPicture.height());
}

bool CImage::PicturePixel(const QPointF& relative, QPoint& pixel) const
{
    if (m_Picture.isNull() || relative.x() < 0.0 || relative.y() < 0.0 || relative.x() > 1.0 || relative.y() > 1.0)
        return false;
    const int iw = m_Picture.width();
    const int ih = m_Picture.height();
    // A relative position of exactly 1.0 is accepted and would land one past the end; at a width
    // of 200 it gives 200, which is brought back to 199.
    pixel = QPoint(std::max(std::min((int)(iw * relative.x()), iw - 1), 0),
                   std::max(std::min((int)(ih * relative.y()), ih - 1), 0));
    return true;
}

// While a source is picked, the overlay covers the blocked areas, so an alpha below 128 means
// free. A missing overlay or one of another size blocks everything. For a destination each pixel
// that is not black will do.
bool CImage::IsPickableAt(const QPointF& relative) const
{
    CColorControls* controls = m_pModule->GetColorControls();
    QPoint pixel;
    if (!PicturePixel(relative, pixel))
        return false;
    if (controls->IsPickingSource()) {
        if (m_Overlay.isNull() || m_Overlay.size() != m_Picture.size())
            return false;
        return qAlpha(m_Overlay.pixel(pixel)) < 128;
    }
    if (controls->IsPickingDestination())
        return QColor(m_Picture.pixel(pixel)).valueF() > 0.0;
    return false;
}

void CImage::CreateColorWheelImage()
{
    const QRectF inner = GetInnerRect();
    const int n = (int)std::min(inner.height(), inner.width());
    std::cout << "ColorModule::CImage::CreateColorWheelImage() -> Size: " << n << std::endl;
    if (n <= 0)
        throw Helper::CExceptionInvalidParameter();
    // QImage does not copy this memory: m_WheelImage, and m_Picture while the wheel is shown,
    // point into m_WheelBuffer. After a new Create the picture must be refreshed as well;
    // resizeEvent sends 0x80 and 0x02 together.
    m_WheelBuffer.Create(QSize(n, n), Helper::eCP_ON_CREATE);
    m_WheelImage = QImage(reinterpret_cast<uchar*>(m_WheelBuffer.HandleClearPolicy()), n, n, n * 4,
                          QImage::Format_RGB32);
    // Hue 0 (red) at 12 o'clock, as on every wheel of the module.
    Helper::DrawColorWheel(m_WheelImage, 10.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, true, 0.0f);
}

void CImage::ClearMask(const QSize& size)
{
    m_Mask.Create(size, Helper::eCP_ON_CREATE);
    // Widening to size_t before the multiplication keeps a large pixel count from overflowing int.
    std::fill_n(m_Mask.HandleClearPolicy(), (size_t)size.width() * size.height(), (unsigned short)0);
}

bool CImage::GeneratePickableMask()
{
    std::cout << "ColorModule::CImage::GeneratePickableMask()" << std::endl;
    Helper::CRGB48Buffer& result = m_pModule->GetResultBuffer();
    const QSize size = result.GetSize();
    if (size.isEmpty())
        return false;
    ClearMask(size);
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, result.HandleClearPolicy(),
                                               m_Mask.HandleClearPolicy(), size.width(), size.height())
           == 0;
}

// Builds the selection mask of the first open layer and fails if there is none or it is inactive.
// The mask is cleared before CalcImage, so a failed calculation leaves zeros in the right size
// instead of an earlier selection.
bool CImage::CalculateModifiedMask()
{
    const QList<CColorLayer*>& layers = m_pModule->GetColorControls()->GetLayers();
    int open = -1;
    for (int i = 0; i < (int)layers.size(); ++i) {
        if (layers[i]->IsOpen()) {
            open = i;
            break;
        }
    }
    if (open < 0 || !layers[open]->GetSettings().m_bActive)
        return false;
    MP_CMParams* params = m_pModule->PrepareData(open, true);
    Helper::CRGB48Buffer& base = m_pModule->GetMaskBaseBuffer();
    const QSize size = base.GetSize();
    if (size.isEmpty())
        return false;
    ClearMask(size);
    if (!m_pModule->CalcImage(params))
        return false;
    const SLayerSettings& s = layers[open]->GetSettings();
    return MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax,
                                             s.m_fSrcVal, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0,
                                             base.HandleClearPolicy(), m_Mask.HandleClearPolicy(), size.width(),
                                             size.height())
           == 0;
}

bool CImage::RefreshPicture()
{
    bool set = false;
    if (m_bWheelDisplay) {
        if (m_WheelImage.isNull())
            return false;
        // Negative means nothing is remembered. Only the first refresh with the wheel stores the
        // zoom; later ones would store the forced 1. A zoom of 3 is thus kept as 3, shown as 1,
        // and set back to 3 once the wheel goes.
        if (m_fRememberedZoom < 0.0f)
            m_fRememberedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_Picture = m_WheelImage;
        set = true;
    } else {
        if (m_fRememberedZoom >= 0.0f) {
            m_fZoom = m_fRememberedZoom;
            m_fRememberedZoom = -1.0f;
        }
        int width = 0;
        int height = 0;
        const uint16_t* pixels = nullptr;
        if (m_bShowSource) {
            pixels = m_pModule->GetSourceImage(&width, &height);
        } else {
            Helper::CRGB48Buffer& result = m_pModule->GetResultBuffer();
            width = result.GetSize().width();
            height = result.GetSize().height();
            pixels = width > 0 && height > 0 ? result.HandleClearPolicy() : nullptr;
        }
        if (pixels && width > 0 && height > 0) {
            m_PictureBuffer.Create(QSize(width, height), Helper::eCP_NO_CLEAR);
            MP_MT_ConvertRGB48ToARGB32(width, height, pixels, m_PictureBuffer.HandleClearPolicy());
            // The image refers to m_PictureBuffer without a copy, so it is wrapped again each time
            // the buffer has been created anew.
            m_Picture = QImage(reinterpret_cast<uchar*>(m_PictureBuffer.HandleClearPolicy()), width, height,
                               width * 4, QImage::Format_ARGB32);
            set = true;
        }
    }
    // Needed even when no new picture came, because the zoom may just have been restored.
    CalcGeometry();
    if (set)
        Q_EMIT SigSetZoomArea(m_fRectZoomArea);
    return set;
}

// The pickable mask takes its size from the result buffer and the selection mask from the base
// buffer, so both must agree. Picking a source goes before the modified mask, and each has its own
// colour.
bool CImage::RebuildOverlay()
{
    Helper::CRGB48Buffer& result = m_pModule->GetResultBuffer();
    Helper::CRGB48Buffer& base = m_pModule->GetMaskBaseBuffer();
    if (result.GetSize().isEmpty() || result.GetSize() != base.GetSize())
        return false;
    CColorControls* controls = m_pModule->GetColorControls();
    QColor colour;
    if (controls->IsPickingSource()) {
        if (!GeneratePickableMask())
            return false;
        colour = m_pModule->GetDisplayControls()->GetPickableMaskColor();
    } else if (controls->IsModifiedMaskShown()) {
        if (!CalculateModifiedMask())
            return false;
        colour = m_pModule->GetDisplayControls()->GetMaskColor();
    } else {
        return false;
    }
    const QSize size = m_Mask.GetSize();
    m_OverlayBuffer.Create(size, Helper::eCP_ON_CREATE);
    MP_MT_RenderMaskOverlay(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(),
                            size.height(), m_Mask.HandleClearPolicy(), m_OverlayBuffer.HandleClearPolicy(), 1, 1.0f,
                            colour.red(), colour.green(), colour.blue());
    m_Overlay = QImage(reinterpret_cast<uchar*>(m_OverlayBuffer.HandleClearPolicy()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    return true;
}

void CImage::ReleaseCursor()
{
    if (m_iCursor != 0) {
        QApplication::restoreOverrideCursor();
        m_iCursor = 0;
    }
}

void CImage::UpdateCursor()
{
    CColorControls* controls = m_pModule->GetColorControls();
    if (!m_bMouseInside || !(controls->IsPickingSource() || controls->IsPickingDestination())) {
        ReleaseCursor();
        return;
    }
    const int wanted = IsPickableAt(MapToPicture(m_fPntMouse)) ? 1 : 2;
    if (wanted == m_iCursor)
        return;
    const QCursor cursor = wanted == 1 ? GUI::CursorPipette.get() : QCursor(Qt::ForbiddenCursor);
    // Override cursors form a stack. The first is pushed and later ones replace it, so the single
    // restore in ReleaseCursor removes it entirely.
    if (m_iCursor == 0)
        QApplication::setOverrideCursor(cursor);
    else
        QApplication::changeOverrideCursor(cursor);
    m_iCursor = wanted;
}

void CImage::UpdateMagnifier()
{
    // Above 5 screen pixels per picture pixel the view itself already shows single pixels
    // enlarged.
    if (!m_bMouseInside || m_fScale > 5.0f || !m_pModule->GetColorControls()->IsPickingSource()) {
        m_pMagnifier->hide();
        return;
    }
    m_pMagnifier->move(mapToGlobal(m_fPntMouse.toPoint()) + QPoint(10, 10));
    QImage& pixels = m_pMagnifier->Pixels();
    pixels.fill(Qt::black);
    const QRectF contents = GetContentsRectF();
    const QColor blocked = m_pModule->GetDisplayControls()->GetPickableMaskColor();
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            // The grid steps in widget pixels, not picture pixels: at scale 0.5 neighbouring cells
            // lie two picture pixels apart, at scale 4 several cells repeat one. Cells outside the
            // picture stay black.
            const QPointF p = m_fPntMouse + QPointF(dx, dy);
            if (!contents.contains(p) || !m_fRectPicture.contains(p))
                continue;
            const QPointF relative = MapToPicture(p);
            QPoint pixel;
            if (!PicturePixel(relative, pixel))
                continue;
            pixels.setPixel(dx + 3, dy + 3, IsPickableAt(relative) ? m_Picture.pixel(pixel) : blocked.rgb());
        }
    }
    m_pMagnifier->show();
    m_pMagnifier->update();
}

// Reads m_Picture and not the screen, so an overlay does not tint the reported colour. A report of
// false with black means the mouse is in the widget but beside the picture.
void CImage::EmitMouseColor()
{
    if (!m_bMouseInside || m_Picture.isNull())
        return;
    QPoint pixel;
    if (PicturePixel(MapToPicture(m_fPntMouse), pixel))
        Q_EMIT SigMouseColor(true, QColor(m_Picture.pixel(pixel)));
    else
        Q_EMIT SigMouseColor(false, QColor(0, 0, 0));
}

// The order matters: the picture is converted from the calculated result, and cursor and magnifier
// test pixels against the finished picture and overlay. Those last two and the colour report run
// whatever the flags are.
void CImage::Update(uint uiUpdateFlags)
{
    if (uiUpdateFlags & 0x80)
        CreateColorWheelImage();
    if (uiUpdateFlags & 0x01) {
        const QList<CColorLayer*>& layers = m_pModule->GetColorControls()->GetLayers();
        // A layer that is picking its source gives its own index, otherwise the first open layer
        // gives its index plus one: layer 2 yields 2 while picking and 3 when merely open. With
        // neither, -1 is passed on.
        int limit = -1;
        for (int i = 0; i < (int)layers.size() && limit < 0; ++i) {
            if (layers[i]->IsPickingSource())
                limit = i;
        }
        for (int i = 0; i < (int)layers.size() && limit < 0; ++i) {
            if (layers[i]->IsOpen())
                limit = i + 1;
        }
        m_pModule->CalcImage(m_pModule->PrepareData(limit, false));
    }
    bool changed = (uiUpdateFlags & 0x02) && RefreshPicture();
    // RebuildOverlay stands first because || would skip the call if the picture had already
    // changed.
    if (uiUpdateFlags & 0x40)
        changed = RebuildOverlay() || changed;
    UpdateCursor();
    UpdateMagnifier();
    if (changed || (uiUpdateFlags & 0x04))
        update();
    EmitMouseColor();
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), GetBackgroundColor());
    painter.setClipRect(GetInnerRect());
    if (!m_Picture.isNull() && !m_fRectPicture.isEmpty()) {
        // Smoothing is used only when the picture is shrunk; enlarged pixels keep hard edges, so
        // single ones can be told apart.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fScale < 1.0f);
        painter.drawImage(m_fRectPicture, m_Picture);
        const bool overlayShown = !m_bWheelDisplay && !m_Overlay.isNull() && m_Overlay.size() == m_Picture.size()
                                  && (m_pModule->GetColorControls()->IsPickingSource()
                                      || m_pModule->GetColorControls()->IsModifiedMaskShown());
        if (overlayShown)
            painter.drawImage(m_fRectPicture, m_Overlay);
    }
    // The border lies outside the inner rect and would be cut off by the clip.
    painter.setClipping(false);
    DrawBorder(&painter);
}

// The wheel is drawn to the size of the inner rect, so a new size needs a new wheel (0x80), then
// the picture (0x02) and a repaint (0x04).
void CImage::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    CalcGeometry();
    if (!GetInnerRect().isEmpty())
        Q_EMIT SigUpdate(0x80 | 0x02 | 0x04);
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    m_fPntMouse = event->position();
    if (event->button() != Qt::LeftButton)
        return;
    CColorControls* controls = m_pModule->GetColorControls();
    const bool source = controls->IsPickingSource();
    const bool destination = controls->IsPickingDestination();
    if (source || destination) {
        const QPointF relative = MapToPicture(m_fPntMouse);
        QPoint pixel;
        // A click on a blocked spot is dropped and the pick goes on. While picking, a press does
        // not start a drag.
        if (!IsPickableAt(relative) || !PicturePixel(relative, pixel))
            return;
        const QColor colour(m_Picture.pixel(pixel));
        if (source)
            Q_EMIT SigSetSrcColor(colour, relative);
        else
            Q_EMIT SigSetDstColor(colour, relative);
        return;
    }
    m_bDragging = true;
    m_fPntDragStart = m_fPntMouse;
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseInside = true;
    const QPointF previous = m_fPntMouse;
    m_fPntMouse = event->position();
    if (m_bDragging && (event->buttons() & Qt::LeftButton) && !m_fRectPicture.isEmpty()) {
        const QPointF delta = m_fPntMouse - previous;
        // The movement is divided by the shown picture's size to make it relative, and subtracted
        // because the picture follows the mouse: 50 pixels to the right on a picture shown 1000
        // wide move the centre from 0.5 to 0.45.
        SetZoom(m_fPntZoomCenter - QPointF(delta.x() / m_fRectPicture.width(), delta.y() / m_fRectPicture.height()),
                m_fZoom);
    }
    Q_EMIT SigUpdate(0);
}

void CImage::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

// Ignored during a pick, where quick clicks would otherwise change the zoom under the mouse.
void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_pModule->IsPicking()) {
        OnDoubleClick(event->position());
        Q_EMIT SigUpdate(0);
    }
}

void CImage::wheelEvent(QWheelEvent* event) { OnWheel(event->angleDelta().y()); }

void CImage::leaveEvent(QEvent*)
{
    m_bMouseInside = false;
    m_bDragging = false;
    Q_EMIT SigUpdate(0);
}

// A hidden view cannot count on a leave event, and both the override cursor and the magnifier
// window exist outside it, so they are taken down here.
void CImage::hideEvent(QHideEvent* event)
{
    m_bMouseInside = false;
    ReleaseCursor();
    m_pMagnifier->hide();
    GUI::CBaseLabel::hideEvent(event);
}

}  // namespace ColorModule
