/*
 * Shows the calculated preview pixmap with zoom, pan, brightness, grid and horizon line, and lets
 * the mouse pick a colour or a rotation from it. Update requests a calculation; when its result
 * arrives, OnPixmapSet feeds the histogram and applies a waiting zoom reset. Painting places the
 * image in m_DisplayRect, and the mouse handlers map positions through that same rectangle, so
 * they work on the layout of the last paint. m_eMode decides what a click means. A pick ends by
 * signal: the widget emits the end of the pick, and the mode changes only when the matching OnPick
 * slot runs.
 */
#include "gui/raw/raw_module_image.h"

#include "app/shortcut_reader.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_zoom.h"
#include "gui/raw/raw_module_pickers.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/drawing_helpers.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// The two steps are reciprocal (1 / 1.1 = 0.9090909), so one step in followed by one step out
// returns to the same zoom unless a limit was hit.
constexpr float kRawImageZoomIn = 1.1f;
constexpr float kRawImageZoomOut = 0.9090909f;

// The zoom and placement code divides by the sizes of these rectangles, so callers must leave
// before the division when either is empty.
bool rawImageRectsUsable(const QRectF& inner, const QRectF& pixmapRect)
{
    return !inner.isEmpty() && !pixmapRect.isEmpty();
}

}  // namespace

CRawModuleImage::CRawModuleImage(CRawModule* module) : CRawModuleLabel(module, module, false)
{
    // Without tracking, Qt sends move events only while a button is held, and both the hover flag
    // and the colour under the cursor would go stale.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetMargin(3.0f);
    Reset();
}

// Dropping the two buffers is cheap to undo: paintEvent compares their sizes with the widget and
// allocates them again at the next paint.
void CRawModuleImage::ClearImages()
{
    m_Target = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::Reset()
{
    ClearImages();
    ResetLabel();
    m_eMode = eMODE_NORMAL;
    m_bMouseOverImage = m_bResetZoomPending = m_bGridDrawn = false;
    m_fZoom = Helper::GetMinZoomFactor();
    m_fBrightness = 1.0f;
    m_Centre = QPointF(0.5, 0.5);
    m_DragScale = QPointF(1.0, 1.0);
    m_LastDragPos = QPointF(0.0, 0.0);
    m_DisplayRect = QRectF();
    m_Rotate = SRotatePick();
    std::fill(std::begin(m_aiBrightnessTable), std::end(m_aiBrightnessTable), 0);
    // Belongs to the zeroed table above. SetBrightnessRel yields at least 0.36, so 0 marks the
    // table as stale; keeping the old value would let BuildBrightnessTable accept a table full of
    // zeros.
    m_fTableBrightness = 0.0f;
}

void CRawModuleImage::SetShortcuts(CShortcutReader* reader)
{
    if (!reader)
        return;
    if (QShortcut* in = reader->CreateShortcut(this, "zoomIn", 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = reader->CreateShortcut(this, "zoomOut", 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// With a step pending the calculation is started and the pick cursor is left alone; otherwise the
// cursor shape is brought up to date. The colour under the mouse is reported in both cases,
// because the pixmap or the mode may have changed although the mouse did not move.
void CRawModuleImage::Update(bool bRecalc, int iExposureIndex, const SRawModuleData* pData)
{
    RequestStep(bRecalc);
    if (IsPending())
        StartCalculation(iExposureIndex, pData);
    else
        UpdatePickCursor();
    UpdateMouseColor();
}

void CRawModuleImage::UpdatePickCursor()
{
    // The busy state holds an override cursor while a pick runs; the pick
    // only changes its shape, so the cursor stack stays balanced.
    QCursor cursor;
    if (m_eMode == eMODE_PICK_COLOR)
        cursor = m_bMouseOverImage ? GUI::CursorPipette.get() : QCursor(Qt::ForbiddenCursor);
    else if (m_eMode == eMODE_PICK_ROTATE)
        cursor = m_bMouseOverImage ? GUI::CursorCross.get() : QCursor(Qt::ForbiddenCursor);
    else
        return;
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(cursor);
}

Helper::CGrowingBuffer<unsigned short>& CRawModuleImage::GetCalcBuffer() { return RawModulePreviewBuffer(); }

void CRawModuleImage::OnPixmapSet(const SRawModuleBuffer& buffer)
{
    if (CRawModule* module = GetModule()) {
        if (CRawModuleHistogrammAera* area = module->GetHistogrammAera())
            area->GetHistogram()->ShowHistogram(buffer);
    }
    // OnResetZoom only raises the flag, because the one-to-one zoom depends on the size of the
    // pixmap, which is known here. The centre (0.5, 0.5) is the middle of the image.
    if (m_bResetZoomPending) {
        ZoomAt(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoomPending = false;
    }
}

// Fits the pixmap into the inner rectangle, scales that by m_fZoom and positions it so that
// m_Centre, a fraction of the image, lies in the middle of the view. It also writes the limited
// centre back, so zooming or dragging may leave m_Centre out of range until the next paint. On
// unusable input the rectangle stays empty, which MapToImage checks.
void CRawModuleImage::UpdateDisplayRect()
{
    m_DisplayRect = QRectF();
    const QRectF inner = GetInnerRect();
    const QRectF pixmapRect = GetPixmapRect();
    if (!rawImageRectsUsable(inner, pixmapRect) || m_fZoom <= 0.0f)
        return;
    const double W = inner.width();
    const double H = inner.height();
    const QSizeF fitted = Helper::FitAspectF(inner.size(), pixmapRect.size(), 0);
    // Ratio of view to fitted image per axis. Divided by the zoom it turns a drag across the view
    // into a fraction of the displayed image.
    m_DragScale = QPointF(W / fitted.width(), H / fitted.height());
    const double w = fitted.width() * m_fZoom;
    const double h = fitted.height() * m_fZoom;
    auto place = [](double view, double size, double start, double& centre) {
        // Limits the centre so that no gap opens at an edge. With a view of 400 and an image of
        // 800 the centre stays within 0.25 to 0.75; an image that fits is simply centred.
        if (size > view)
            centre = std::clamp(centre, view / (2.0 * size), 1.0 - view / (2.0 * size));
        else
            centre = 0.5;
        // Reduces to start + view / 2 - centre * size. For view 400 and size 800, centre 0.25
        // gives start + 200 - 200, so the left edge of the image is flush with the view, and
        // centre 0.5 gives start - 200.
        return start + (view - size) - view / 2.0 + (1.0 - centre) * size;
    };
    double cx = m_Centre.x();
    double cy = m_Centre.y();
    const double left = place(W, w, inner.left(), cx);
    const double top = place(H, h, inner.top(), cy);
    m_Centre = QPointF(cx, cy);
    m_DisplayRect = QRectF(left, top, w, h);
}

// Returns the position as a fraction of the whole image, 0 to 1 on each axis, with values outside
// that range beside the image. The result (-1, -1) stands for no image, and IsOverImage rejects it
// like any other outside point.
QPointF CRawModuleImage::MapToImage(const QPointF& point) const
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_DisplayRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = GetRelativePos(point);
    // The 6.0 equals twice the margin of 3.0 set in the constructor, which takes the relative
    // position back to pixels of the full width; a changed margin has to be followed here.
    const double x = rel.x() * (inner.width() + 6.0) - m_DisplayRect.left();
    const double y = rel.y() * (inner.height() + 6.0) - m_DisplayRect.top();
    return QPointF(x / m_DisplayRect.width(), y / m_DisplayRect.height());
}

bool CRawModuleImage::IsOverImage(const QPointF& point) const
{
    if (!contentsRect().contains(point.toPoint(), true))
        return false;
    // The upper bounds are exclusive, so a fraction that passes, multiplied by the pixmap size,
    // still lands on an existing pixel.
    const QPointF uv = MapToImage(point);
    return uv.x() >= 0.0 && uv.x() < 1.0 && uv.y() >= 0.0 && uv.y() < 1.0;
}

// The limit grows with the image: a 1200x600 pixmap in a 400x400 view needs zoom 3 for one-to-one
// display, so the maximum is three times the helper's factor. It is never below the minimum zoom,
// and 0 means there is nothing to zoom.
float CRawModuleImage::GetMaxZoom() const
{
    const QRectF inner = GetInnerRect();
    const QRectF pixmapRect = GetPixmapRect();
    if (!rawImageRectsUsable(inner, pixmapRect))
        return 0.0f;
    const float oneToOne =
        float(std::max(pixmapRect.width() / inner.width(), pixmapRect.height() / inner.height()));
    return std::max(Helper::GetMinZoomFactor(), Helper::GetMaxZoomFactor() * oneToOne);
}

void CRawModuleImage::SetZoom(float fZoom)
{
    if (!rawImageRectsUsable(GetInnerRect(), GetPixmapRect()))
        return;
    float lo = Helper::GetMinZoomFactor();
    float hi = GetMaxZoom();
    // std::clamp is undefined when its lower bound exceeds the upper one.
    if (hi < lo)
        std::swap(lo, hi);
    m_fZoom = std::clamp(fZoom, lo, hi);
}

void CRawModuleImage::ZoomBy(float fFactor)
{
    if (rawImageRectsUsable(GetInnerRect(), GetPixmapRect()))
        SetZoom(m_fZoom * fFactor);
}

// A pixel scale of 1 shows one image pixel per widget pixel, within the limits of SetZoom. The
// centre is stored unchecked and limited by UpdateDisplayRect at the next paint.
void CRawModuleImage::ZoomAt(const QPointF& centre, float fPixelScale)
{
    const QRectF inner = GetInnerRect();
    const QRectF pixmapRect = GetPixmapRect();
    if (!rawImageRectsUsable(inner, pixmapRect))
        return;
    SetZoom(float(std::max(pixmapRect.width() / inner.width(), pixmapRect.height() / inner.height())) *
            fPixelScale);
    m_Centre = centre;
}

// Position of the zoom on a logarithmic scale, so that equal distances are equal zoom factors.
// With a maximum of 2.594 (1.1 to the power 10) a zoom of 1.61 (power 5) gives 0.5, and
// SetZoomRel(0.5) leads back to 1.61. A maximum of 1 or less has no usable scale and gives 0.
float CRawModuleImage::GetZoomRel() const
{
    const float L = Helper::LogBase(1.1f, GetMaxZoom());
    if (L <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / L, 0.0f, 1.0f);
}

void CRawModuleImage::SetZoomRel(float fRel)
{
    const float L = Helper::LogBase(1.1f, GetMaxZoom());
    SetZoom(std::pow(1.1f, std::clamp(L * fRel, 0.0f, std::max(L, 0.0f))));
}

// The compared value is the magnification the pixels already have when the image is fitted. A
// 200x200 pixmap in an 800x600 view is enlarged 3 times, so zooming counts as possible only if the
// maximum factor is above 4.
bool CRawModuleImage::CanZoom() const
{
    const QRectF inner = GetInnerRect();
    const QRectF pixmapRect = GetPixmapRect();
    if (!rawImageRectsUsable(inner, pixmapRect))
        return false;
    return Helper::GetMaxZoomFactor() * 0.75f >
           float(std::min(inner.width() / pixmapRect.width(), inner.height() / pixmapRect.height()));
}

// Maps 0..1 to an exponent divisor with 1 as the neutral middle: 0 gives 0.36, 0.25 gives 0.64,
// 0.5 gives about 1, 0.75 gives about 2.07 and 1 gives about 3.84. The square below 1 and the
// fourth power above meet at 1, so there is no jump. Input outside 0..1 ends at the outer values.
void CRawModuleImage::SetBrightnessRel(float fRel)
{
    const float b = fRel * 0.79999995f + 0.6f;
    if (b < 0.6f)
        m_fBrightness = 0.6f * 0.6f;
    else if (b > 1.4f)
        m_fBrightness = std::pow(1.4f, 4.0f);
    else if (b >= 1.0f)
        m_fBrightness = std::pow(b, 4.0f);
    else
        m_fBrightness = b * b;
}

// Fills a gamma curve and remembers the brightness it was made for, so repaints at the same
// setting skip the 256 power calls. At brightness 2 the input 64 becomes 127, while 0 and 255 keep
// their values.
void CRawModuleImage::BuildBrightnessTable()
{
    if (Helper::IsEqualF(m_fBrightness, m_fTableBrightness))
        return;
    for (int i = 0; i < 256; ++i)
        m_aiBrightnessTable[i] = std::min(255, int(255.0f * std::pow(float(i) / 255.0f, 1.0f / m_fBrightness)));
    m_fTableBrightness = m_fBrightness;
}

// Works on the view-sized overlay, not on the pixmap, so the change is for display only:
// GetPixelColor still reads the unmodified colour. Alpha is kept, which leaves the area around the
// image transparent.
void CRawModuleImage::ApplyBrightness()
{
    if (m_fBrightness == 1.0f || m_Overlay.isNull())
        return;
    BuildBrightnessTable();
    for (int y = 0; y < m_Overlay.height(); ++y) {
        // The cast relies on the 32-bit ARGB format that paintEvent gives the overlay.
        auto* line = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
        for (int x = 0; x < m_Overlay.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(m_aiBrightnessTable[qRed(p)], m_aiBrightnessTable[qGreen(p)],
                            m_aiBrightnessTable[qBlue(p)], qAlpha(p));
        }
    }
}

void CRawModuleImage::DrawImage(QPainter& painter)
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || pixmap().isNull() || GetPixmapRect().isEmpty() || m_Overlay.isNull())
        return;
    painter.save();
    m_Overlay.fill(Qt::transparent);
    {
        QPainter overlay(&m_Overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The overlay's origin is the corner of the inner rectangle, hence the shift; whatever a
        // zoomed image extends beyond the overlay is cut off by its bounds.
        overlay.drawPixmap(m_DisplayRect.translated(-inner.topLeft()), pixmap(), GetPixmapRect());
    }
    ApplyBrightness();
    // The target is opaque, so this blends the image over it, and the transparent parts of the
    // overlay leave background and border visible.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(inner.topLeft(), m_Overlay);
    painter.restore();
}

void CRawModuleImage::DrawCentreCross(QPainter& painter, const QColor& colour)
{
    // The exact comparison works because SetZoom clamps to this very value. Once zoomed in, the
    // middle of the view need not be the middle of the image.
    if (m_fZoom != Helper::GetMinZoomFactor())
        return;
    const QRect cr = contentsRect();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    const int midY = cr.top() + cr.height() / 2;
    const int midX = cr.left() + cr.width() / 2;
    GUI::DrawShadowedLine(&painter, QLine(cr.left(), midY, cr.right(), midY), 0);
    GUI::DrawShadowedLine(&painter, QLine(midX, cr.top(), midX, cr.bottom()), 0);
}

void CRawModuleImage::DrawGridLines(QPainter& painter, const QColor& colour, const QPoint& offset, int iSpacing)
{
    // A spacing of 0 would never advance the loops below, and they would not end.
    if (iSpacing <= 0)
        return;
    const QRect cr = contentsRect();
    const QPoint c = cr.center();
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    for (int sign : {-1, 1}) {
        // Starting at half a spacing puts the centre in the middle of a cell. With spacing 46 the
        // lines lie 23, 69 and 115 pixels from the centre, on both sides, until one leaves the
        // contents.
        for (int d = iSpacing / 2;; d += iSpacing) {
            const int x = c.x() + sign * d;
            if (!cr.contains(QPoint(x, c.y())))
                break;
            painter.drawLine(QLine(x, cr.top(), x, cr.bottom()).translated(offset));
        }
        for (int d = iSpacing / 2;; d += iSpacing) {
            const int y = c.y() + sign * d;
            if (!cr.contains(QPoint(c.x(), y)))
                break;
            painter.drawLine(QLine(cr.left(), y, cr.right(), y).translated(offset));
        }
    }
}

// Blends between a sixtieth and a fifth of the shorter side, and squares the weight so that small
// settings change finely. For 900x600 and size 0.5 the bounds are 10 and 120, t is 0.575 and its
// square 0.33, giving a spacing of about 46. Both bounds stay at 3 or more even in a tiny widget.
int CRawModuleImage::GridSpacing(const QSize& contents, float fGridSize)
{
    const float t = std::clamp(0.85f * fGridSize + 0.15f, 0.15f, 1.0f);
    const int m = std::min(contents.width(), contents.height());
    int lo = m / 60;
    int hi = m / 5;
    if (lo < 4)
        lo = 3;
    if (hi < 4)
        hi = 3;
    return Helper::LerpInt(lo, hi, t * t);
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect cr = contentsRect();
    CRawModule* module = GetModule();
    if (cr.isEmpty() || !module || !module->GetControlsPanel() || !module->IsGridShown())
        return false;
    const CRawModuleGridControl* grid = module->GetGridControl();
    if (!grid)
        return false;
    const int spacing = GridSpacing(cr.size(), grid->GetGridSize());
    painter.save();
    painter.setClipRect(GetInnerRect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(grid->GetGridOpacity());
    DrawCentreCross(painter, Qt::white);
    // The dark lines go first, shifted by one pixel, and act as a shadow that keeps the white grid
    // readable on bright images.
    DrawGridLines(painter, QColor(0x2E, 0x2E, 0x2E), QPoint(1, 1), spacing);
    DrawGridLines(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    return true;
}

void CRawModuleImage::PaintHorizonLine(QPainter& painter, const QLineF& line, int iWidth, bool bInRange)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Two pixels wider than the line drawn over it, which leaves a dark edge of one pixel on each
    // side.
    painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), iWidth + 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(bInRange ? QColor(Qt::white) : QColor(Qt::red), iWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.restore();
}

// Draws a 40 degree wedge around the start of the line, centred on the axis iQuarter after tilting
// it by the current rotation. For quarter 1 and a rotation of 600 (10 degrees) it runs from 60 to
// 100 degrees. Lines shorter than 50 pixels get none; beyond that the radius grows slowly, 70 for
// a length of 150.
bool CRawModuleImage::PaintAngleArc(QPainter& painter, const QLineF& line, int iQuarter, int iStartRotation)
{
    const double length = line.length();
    if (length < 50.0)
        return false;
    const double radius = 50.0 + 0.2 * (length - 50.0);
    const int a = Helper::Round(float(iStartRotation) / 60.0f);
    const QRectF circle(line.p1().x() - radius, line.p1().y() - radius, 2.0 * radius, 2.0 * radius);
    // QPainter counts pie angles in sixteenths of a degree.
    const int start = (iQuarter * 90 - a - 20) * 16;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3));
    painter.drawPie(circle, start, 40 * 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(circle, start, 40 * 16);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawHorizonLine(QPainter& painter)
{
    CRawModule* module = GetModule();
    if (!module || !module->GetControlsPanel())
        return;
    const CRawModuleRotatePicker* picker = module->GetRotatePicker();
    PaintHorizonLine(painter, m_Rotate.Line, picker ? picker->GetLineWidth() : 1, m_Rotate.bInBounds);
}

void CRawModuleImage::DrawAngleArc(QPainter& painter)
{
    CRawModule* module = GetModule();
    if (!module || !module->GetControlsPanel())
        return;
    const CRawModuleRotatePicker* picker = module->GetRotatePicker();
    // Without a picker the wedge is still drawn; only a picker with the option switched off
    // suppresses it.
    if (picker && !picker->IsRotateCircle())
        return;
    PaintAngleArc(painter, m_Rotate.Line, m_Rotate.iDirection, m_Rotate.iCurrent);
}

void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    const QRect cr = contentsRect();
    const QColor background = GetBackgroundColor();
    if (m_Target.size() != cr.size()) {
        m_Target = QImage(cr.size(), QImage::Format_RGB32);
        m_Target.fill(background);
    }
    const QSize innerSize = GetInnerRect().toRect().size();
    if (m_Overlay.size() != innerSize) {
        m_Overlay = QImage(innerSize, QImage::Format_ARGB32);
        m_Overlay.fill(background);
    }
    // Has to precede the drawing below, since the image and the clip of the rotate overlay both
    // use m_DisplayRect.
    UpdateDisplayRect();
    m_bGridDrawn = false;
    if (!m_Target.isNull()) {
        QPainter painter(&m_Target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a step is pending the target is not redrawn, so the last complete frame stays on
        // screen instead of flashing to the background.
        if (!IsPending()) {
            painter.fillRect(m_Target.rect(), background);
            DrawBorder(&painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            painter.save();
            painter.setClipRect(m_DisplayRect);
            if (m_Rotate.iState == 2 && m_bMouseOverImage && !m_Rotate.Line.isNull()) {
                DrawAngleArc(painter);
                DrawHorizonLine(painter);
            }
            painter.restore();
        }
    }
    {
        // The painter on the target has ended by now, and this one ends with its own scope before
        // the base class paints, because Qt allows one active painter per device.
        QPainter widgetPainter(this);
        if (!m_Target.isNull())
            widgetPainter.drawImage(cr.topLeft(), m_Target);
    }
    CRawModuleLabel::paintEvent(event);
}

// Takes a position as fractions of the image and clamps it, so 1.0 on a pixmap 400 wide reads
// column 399. Without a pixmap the colour is still set, to opaque black, and the result is false.
bool CRawModuleImage::GetPixelColor(QColor& colour, const QPointF& position) const
{
    colour = QColor(0, 0, 0, 255);
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() < 1 || pm.height() < 1)
        return false;
    const int x = std::clamp(int(pm.width() * position.x()), 0, pm.width() - 1);
    const int y = std::clamp(int(pm.height() * position.y()), 0, pm.height() - 1);
    // Copying a single pixel first avoids converting the whole pixmap to an image on every mouse
    // move.
    colour = pm.copy(x, y, 1, 1).toImage().pixelColor(0, 0);
    return true;
}

void CRawModuleImage::PickColorAt(const QPointF& position)
{
    QColor colour;
    if (!GetPixelColor(colour, position))
        return;
    // The end of the pick is announced before the colour, whereas PickRotate sends its value
    // first. If no pixel could be read, neither signal is sent and the pick goes on.
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

void CRawModuleImage::UpdateMouseColor()
{
    const bool valid = (m_eMode == eMODE_NORMAL || m_eMode == eMODE_PICK_COLOR) && m_bMouseOverImage;
    QColor colour(0, 0, 0, 255);
    if (valid)
        GetPixelColor(colour, MapToImage(mapFromGlobal(QCursor::pos())));
    emit SigMouseColor(valid, colour);
}

// Enters the mode with a fresh pick and opens the busy state that EndPickRotate closes. Rotations
// are held in sixtieths of a degree.
void CRawModuleImage::StartPickingRotate()
{
    m_Rotate = SRotatePick();
    m_eMode = eMODE_PICK_ROTATE;
    if (CRawModule* module = GetModule()) {
        module->BeginBusy(this);
        int value = 0;
        int minimum = 0;
        int maximum = 0;
        if (module->GetRotationControl(value, minimum, maximum)) {
            m_Rotate.iCurrent = value;
            // The smaller magnitude makes the limit symmetric: a range of -900 to 1200 gives 900,
            // and a value within plus or minus 900 fits the control on both sides.
            m_Rotate.iMax = std::min(std::abs(minimum), std::abs(maximum));
            std::cout << "CRawModuleImage::StartPickingRotate() -> Max rotate: +-" << m_Rotate.iMax << std::endl;
        }
    }
}

// Called on press and again on release. The press takes state 1 to 2 and starts a line of zero
// length; the release takes 2 to 0 and sends the rotation if it is in bounds. Apart from that
// first press, every path ends the pick, also when there is no pixmap or the angle is rejected.
void CRawModuleImage::PickRotate(const QPointF& point)
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() <= 0 || pm.height() <= 0) {
        emit SigPickRotate(false);
        return;
    }
    if (m_Rotate.iState == 1) {
        m_Rotate.iState = 2;
        m_Rotate.Line = QLineF(point, point);
        return;
    }
    if (m_Rotate.iState == 2) {
        m_Rotate.iState = 0;
        if (m_Rotate.bInBounds)
            emit SigSetRotate(m_Rotate.iNew);
        else
            std::cout << "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds." << std::endl;
    }
    emit SigPickRotate(false);
}

// Finds the rotation that makes the drawn line level or upright, whichever is nearer, and also
// sets the direction used for the wedge. QLineF angles run counter-clockwise from 0 at the right
// to below 360.
int CRawModuleImage::CalcRotation()
{
    const double a = m_Rotate.Line.angle();
    int quadrant = 0;
    if (a < 90.0)
        quadrant = 1;
    else if (a < 180.0)
        quadrant = 2;
    else if (a < 270.0)
        quadrant = 3;
    else if (a < 360.0)
        quadrant = 4;
    // The direction is the axis nearest to the line after adding the current rotation in whole
    // degrees: 0 right, 1 up, 2 left, 3 down. With a rotation of 600 and a line at 40 degrees the
    // sum is 50, so the direction is 1.
    const double b = m_Rotate.iCurrent / 60 + a;
    if (b < 45.0)
        m_Rotate.iDirection = 0;
    else if (b < 135.0)
        m_Rotate.iDirection = 1;
    else if (b < 225.0)
        m_Rotate.iDirection = 2;
    else if (b < 315.0)
        m_Rotate.iDirection = 3;
    else
        m_Rotate.iDirection = 0;
    // Signed distance in degrees from the line to its nearest axis, between -45 and 45. A line at
    // 10 gives -10, one at 80 gives 10 and one at 350 gives 10.
    double d = 0.0;
    switch (quadrant) {
    case 1: d = a < 45.0 ? -a : 90.0 - a; break;
    case 2: d = a < 135.0 ? 90.0 - a : 180.0 - a; break;
    case 3: d = a < 225.0 ? 180.0 - a : 270.0 - a; break;
    case 4: d = a < 315.0 ? 270.0 - a : 360.0 - a; break;
    default: break;
    }
    // The new value builds on the current one, since the line is drawn on an image already rotated
    // by it. With a current value of 120, a line at 10 degrees gives 720 and one at 80 gives -480.
    return m_Rotate.iCurrent - Helper::Round(float(d * 60.0));
}

void CRawModuleImage::EndPickColor()
{
    m_eMode = eMODE_NORMAL;
    if (CRawModule* module = GetModule())
        module->EndBusy();
}

void CRawModuleImage::EndPickRotate()
{
    m_Rotate.iState = 0;
    m_eMode = eMODE_NORMAL;
    if (CRawModule* module = GetModule())
        module->EndBusy();
}

void CRawModuleImage::RefreshWidgetUnderCursor()
{
    if (QWidget* widget = QApplication::widgetAt(QCursor::pos()))
        widget->update();
}

// A pick starts only from normal mode and ends only from its own mode. Repeated signals therefore
// have no effect, and each BeginBusy is matched by one EndBusy.
void CRawModuleImage::OnPickColor(bool bState)
{
    std::cout << "CRawModuleImage::OnPickColor: " << (bState ? 1 : 0) << std::endl;
    if (bState) {
        if (m_eMode == eMODE_NORMAL) {
            m_eMode = eMODE_PICK_COLOR;
            if (CRawModule* module = GetModule())
                module->BeginBusy(this);
        }
    } else if (m_eMode == eMODE_PICK_COLOR) {
        EndPickColor();
        RefreshWidgetUnderCursor();
    }
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    std::cout << "CRawModuleImage::OnPickRotate: " << (bState ? 1 : 0) << std::endl;
    if (bState) {
        if (m_eMode == eMODE_NORMAL)
            StartPickingRotate();
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        EndPickRotate();
        RefreshWidgetUnderCursor();
    }
}

// Only sends the signal; m_eMode stays as it is until OnPickColor or OnPickRotate is called with
// false.
void CRawModuleImage::OnAbort()
{
    std::cout << "CRawModuleImage::OnAbort - m_eMode: " << m_eMode << std::endl;
    if (m_eMode == eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

void CRawModuleImage::OnResetZoom() { m_bResetZoomPending = true; }

// One call is one zoom step, however large the delta, and zooming is blocked during a drag or a
// pick.
void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_eMode != eMODE_NORMAL)
        return;
    ZoomBy(iDelta < 0 ? kRawImageZoomOut : kRawImageZoomIn);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

// The left button acts only over the image. Holding the right button in normal mode shows the
// source buffer for comparison, and the release handler switches back to the result.
void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton && IsOverImage(p)) {
        if (m_eMode == eMODE_NORMAL) {
            m_eMode = eMODE_DRAG;
            m_LastDragPos = GetRelativePos(p);
        } else if (m_eMode == eMODE_PICK_COLOR) {
            PickColorAt(MapToImage(p));
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(p);
        }
    } else if (event->button() == Qt::RightButton) {
        if (m_eMode == eMODE_NORMAL)
            ShowBuffer(GetSourceBuffer());
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    m_bMouseOverImage = IsOverImage(p);
    if (m_eMode == eMODE_DRAG && m_fZoom > 0.0f) {
        const QPointF rel = GetRelativePos(p);
        const QPointF d = rel - m_LastDragPos;
        // Updated even when the cursor is off the image, so that the picture does not jump when
        // the drag comes back over it.
        m_LastDragPos = rel;
        if (m_bMouseOverImage)
            m_Centre -= QPointF(d.x() * m_DragScale.x() / m_fZoom, d.y() * m_DragScale.y() / m_fZoom);
    } else if (m_eMode == eMODE_PICK_ROTATE && m_Rotate.iState == 2) {
        m_Rotate.Line.setP2(p);
        m_Rotate.iNew = CalcRotation();
        // Kept up to date on each move: it colours the line while dragging and decides at release
        // whether the rotation is sent.
        m_Rotate.bInBounds = std::abs(m_Rotate.iNew) <= m_Rotate.iMax;
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton) {
        if (m_eMode == eMODE_DRAG) {
            m_eMode = eMODE_NORMAL;
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            // Letting go outside the image cancels the pick without sending a rotation.
            if (IsOverImage(p))
                PickRotate(p);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NORMAL && !IsPending() && !IsRunning()) {
        ShowBuffer(GetResultBuffer());
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(event);
}

// Toggles between the two useful views: any other zoom goes back to the minimum, and from the
// minimum it jumps to one-to-one around the clicked point.
void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (!Helper::IsEqualF(m_fZoom, Helper::GetMinZoomFactor()))
            SetZoom(Helper::GetMinZoomFactor());
        else if (IsOverImage(event->position()))
            ZoomAt(MapToImage(event->position()), 1.0f);
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    // No more move events arrive once the cursor has left, so the flag has to be cleared here.
    m_bMouseOverImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}
