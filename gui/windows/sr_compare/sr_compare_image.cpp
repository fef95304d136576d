/*
 * Shows the source and the enlarged image in one pannable view, with a small radar map and a
 * magnifier that follows the mouse. Mouse handlers change the centre or the drag state and call
 * Update, whose flags choose the steps to run before a single repaint. Their order matters: the
 * view needs the canvas offset and the radar's rectangle, and the loupe needs the region the view
 * stored. View and loupe share the window's record and rewrite its render fields before each call.
 * The pixels live in member buffers that the QImages only wrap.
 */
#include "gui/windows/sr_compare/sr_compare_image.h"

#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "gui/windows/sr_compare/sr_compare_window.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>

namespace {

const double kStartCenter = 0.5;
const int kBorder = 6;

// With a right and bottom of -1 this rectangle fails isValid(), which the methods below use as
// their test for "not laid out".
const QRect kEmpty(0, 0, 0, 0);  // (0, 0, -1, -1)

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
int roundHalfUp(double x) { return (int)std::floor(x + 0.5); }

// Raising the upper bound to at least the lower one keeps std::clamp defined when a range is
// inverted; the lower bound then wins.
QPoint clampPoint(const QPoint& p, const QPoint& min, const QPoint& max)
{
    return QPoint(std::clamp(p.x(), min.x(), std::max(min.x(), max.x())),
                  std::clamp(p.y(), min.y(), std::max(min.y(), max.y())));
}

// Sizes a view buffer and wraps it; false, with the picture left alone, when
// the size is empty or the memory cannot be had, so no exception reaches the
// event dispatch.
bool sizeBuffer(Helper::CARGB32Buffer& buffer, const QSize& size)
{
    if (size.width() < 1 || size.height() < 1)
        return false;
    try {
        buffer.Create(size, Helper::eCP_NO_CLEAR);
    } catch (const std::exception&) {
        return false;
    }
    return buffer.HandleClearPolicy() != nullptr;
}

// The QImage does not copy the pixels, so the buffer must outlive it, and the image has to be
// wrapped anew after the buffer is resized.
QImage wrap(Helper::CARGB32Buffer& buffer)
{
    const QSize size = buffer.GetSize();
    return QImage((uchar*)buffer.HandleClearPolicy(), size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32);
}

void drawSplitLine(QPainter& painter, const QRect& r)
{
    // QRect::right() is the last column inside, hence the + 1: a rectangle at 10 with width 100
    // gets its line at 60.
    const int x = r.left() + (r.right() - r.left() + 1) / 2;
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetLineColor(1))), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    // The thin line covers the middle of the three-pixel one, so the first colour remains as an
    // edge on both sides.
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetLineColor(2))), 1));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
}

void drawBevel(QPainter& painter, const QRect& r)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
}

}  // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* parent)
    : GUI::CBaseLabel(parent)
    , m_pWindow(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the loupe could not
    // follow a free cursor.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image() { ReleaseImages(); }

// Modes 0 and 1 lay both images over each other with a dividing line; 2 and 3 put them side by
// side, which doubles the canvas width.
bool CSuRe_Image::SplitMode() const { return m_pWindow->m_pTopControls->m_iDisplayMode < 2; }

QSize CSuRe_Image::ProcessedSize() const
{
    return QSize(m_pWindow->m_sData.iProcessedWidth, m_pWindow->m_sData.iProcessedHeight);
}

void CSuRe_Image::Reset()
{
    m_rWidget = m_rView = m_rRadarFrame = m_rRadar = m_rLoupeSize = m_rLoupeImage = m_rLoupeFrame = kEmpty;
    std::fill(std::begin(m_adVisibleRegion), std::end(m_adVisibleRegion), 0.0);
    std::fill(std::begin(m_adLoupeRegion), std::end(m_adLoupeRegion), 0.0);
    m_ptMouse = QPoint(-1, -1);
    m_dCenterX = m_dCenterY = kStartCenter;
    ClearLayout();
    m_bLoupeShown = false;
    m_iLoupeSplit = 0;
    m_iLoupeSideX = m_iLoupeSideY = 1;
}

// Forgets the canvas placement and ends a running drag, but keeps the centre, so that a rebuild
// can return to the same spot.
void CSuRe_Image::ClearLayout()
{
    m_rCanvas = m_rPlacedCanvas = m_rVisible = m_rOnScreen = m_rRadarViewport = kEmpty;
    std::fill(std::begin(m_adVisibleRegion), std::end(m_adVisibleRegion), 0.0);
    m_ptDragLast = m_ptOffset = QPoint(0, 0);
    m_iDragMode = 0;
    m_bRadarAvailable = false;
}

void CSuRe_Image::Update(quint32 uiFlags)
{
    const QSize image = ProcessedSize();
    m_rWidget = QRect(0, 0, width(), height());
    m_rView = m_rWidget.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    // The loupe takes 34 % of the view in each direction: a view of 1000 by 600 gives 340 by 204.
    m_rLoupeSize = QRect(0, 0, Helper::Round(0.34f * (float)m_rView.width()),
                         Helper::Round(0.34f * (float)m_rView.height()));
    bool repaintDue = uiFlags & eUPDATE_REPAINT;

    if (uiFlags & eUPDATE_BACKGROUNDS) {
        MakeCheckerboard(m_bufViewBackground, m_imgViewBackground, m_rView.size(), 60);
        MakeCheckerboard(m_bufLoupeBackground, m_imgLoupeBackground, m_rLoupeSize.size(), 45);
    }
    // The record's start centre is used only on request; otherwise the present centre survives a
    // layout change such as a new widget size.
    if (uiFlags & eUPDATE_LAYOUT) {
        const bool start = uiFlags & eUPDATE_START_CENTER;
        RebuildLayout(start ? m_pWindow->m_sData.fCenterX : m_dCenterX,
                      start ? m_pWindow->m_sData.fCenterY : m_dCenterY);
    }
    if (uiFlags & eUPDATE_RESET_LOUPE) {
        m_bLoupeShown = false;
        m_rLoupeFrame = kEmpty;
        m_iLoupeSplit = 0;
        m_iLoupeSideX = m_iLoupeSideY = 1;
    }
    if (m_rView.isValid()) {
        // The radar's rectangle is worked out on every call, since RenderView scales its viewport
        // frame to it; the thumbnail itself is redone only on eUPDATE_RADAR.
        const QSize box(roundHalfUp(m_rView.width() * 0.25), roundHalfUp(m_rView.height() * 0.25));
        const QSize radar = Helper::FitAspect(box, image, 0);
        const int y = (m_rView.height() - 1) - radar.height() - 29;
        const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
        // Modes 0 and 2 have the enlarged image on the left, so the radar goes to the right; in
        // the others it sits at the left, over the enlarged image's opposite side again.
        const int x = (mode == 0 || mode == 2) ? (m_rView.width() - 1) - radar.width() - 29 : 42;
        m_rRadar = QRect(QPoint(x, y), radar);
        m_rRadarFrame = m_rRadar.adjusted(-kBorder, -kBorder, kBorder, kBorder);
        if ((uiFlags & eUPDATE_RADAR) && RenderRadar())
            repaintDue = true;
    }
    if (m_rCanvas.isValid() && m_rVisible.isValid()) {
        // RenderView and RelativeRegion read these two, so they must follow the current offset
        // before either is called.
        m_rPlacedCanvas = m_rCanvas.translated(m_ptOffset);
        m_rOnScreen = m_rPlacedCanvas & m_rVisible;
        if ((uiFlags & eUPDATE_VIEW) && RenderView())
            repaintDue = true;
        // Tests both ends of the panning range: the radar is offered only if at one of them less
        // than 95 % of the canvas width or height is on screen.
        QPoint min, max;
        OffsetRange(min, max);
        const SRegion a = RelativeRegion(m_rCanvas.translated(min), false);
        const SRegion b = RelativeRegion(m_rCanvas.translated(max), false);
        m_bRadarAvailable = std::min({a.width, a.height, b.width, b.height}) < 0.95;
    }
    // PlaceLoupe comes first because it sets the region RenderLoupe draws. It also returns true
    // when it has just hidden the loupe, so that the repaint removes it from the screen.
    if ((uiFlags & eUPDATE_LOUPE) && PlaceLoupe(m_ptMouse) && RenderLoupe())
        repaintDue = true;
    if (repaintDue)
        repaint();
}

void CSuRe_Image::RebuildLayout(double cx, double cy)
{
    ClearLayout();
    const QSize image = ProcessedSize();
    if (!m_rView.isValid() || image.width() < 0 || image.height() < 0)
        return;
    // Split images share one canvas of a single image's width; side by side they need twice that.
    m_rCanvas = QRect(0, 0, SplitMode() ? image.width() : 2 * image.width(), image.height());
    // The window may be two images wide even in split mode, which leaves room to slide the image
    // across the dividing line. A 300-pixel image in a wide view gets 600 columns and offsets from
    // 0 to 300.
    m_rVisible = QRect(0, 0, std::min(2 * image.width(), m_rView.width()), std::min(image.height(), m_rView.height()));
    ApplyCenter(cx, cy);
}

// Turns a centre, given as fractions of one image, into the canvas offset and limits it to the
// allowed range. The stored centre is then computed back from the limited offset, so dragging
// against an edge builds up no hidden distance.
void CSuRe_Image::ApplyCenter(double cx, double cy)
{
    if (!m_rCanvas.isValid() || !m_rVisible.isValid())
        return;
    const int w = SplitMode() ? m_rCanvas.width() : m_rCanvas.width() / 2;
    const int h = m_rCanvas.height();
    // The centre pixel belongs in the middle of the window when split, but in the middle of the
    // left half, a quarter of the width, side by side.
    const QPoint half(SplitMode() ? m_rVisible.width() / 2 : m_rVisible.width() / 4, m_rVisible.height() / 2);
    if (w < 1 || h < 1 || half.isNull())
        return;
    const QPoint last(w - 1, h - 1);
    const QPoint p = clampPoint(QPoint(Helper::Round((float)(w * cx)), Helper::Round((float)(h * cy))), {0, 0}, last);
    QPoint min, max;
    OffsetRange(min, max);
    // Side by side with images 1000 wide and 800 visible, a centre of 0.1 asks for 200 - 100 =
    // 100; the upper limit is 0, so column 200 is centred and 0.2 is stored.
    m_ptOffset = clampPoint(half - p, min, max);
    const QPoint shown = clampPoint(half - m_ptOffset, {0, 0}, last);
    m_dCenterX = (double)shown.x() / w;
    m_dCenterY = (double)shown.y() / h;
}

// Horizontally an image edge can travel as far as the middle line: the right edge at the minimum
// and, in split mode, the left edge at the maximum. Vertically the image always fills the visible
// height.
void CSuRe_Image::OffsetRange(QPoint& min, QPoint& max) const
{
    min = max = QPoint(0, 0);
    if (!m_rCanvas.isValid() || !m_rVisible.isValid())
        return;
    const QSize image = ProcessedSize();
    const int vw = m_rVisible.width(), vh = m_rVisible.height();
    min = QPoint(vw / 2 - image.width(), vh - image.height());
    max = SplitMode() ? QPoint(vw / 2, 0) : QPoint(0, 0);
}

// Gives the part of a placed canvas that is on screen as fractions of the whole canvas. Only the
// position comes from r; the extent comes from m_rOnScreen, which must therefore be current.
CSuRe_Image::SRegion CSuRe_Image::RelativeRegion(const QRect& r, bool inclusive) const
{
    SRegion region;
    if (!r.isValid() || !m_rCanvas.isValid())
        return region;
    // Exclusive counting ends at the last shown pixel instead of one past it. For a canvas 1000
    // wide at -200 with 600 columns shown, the width is 0.599, or 0.6 when inclusive.
    const int less = inclusive ? 0 : 1;
    const int canvasW = m_rCanvas.width() - less, canvasH = m_rCanvas.height() - less;
    const int shownW = m_rOnScreen.isValid() ? m_rOnScreen.width() - less : 0;
    const int shownH = m_rOnScreen.isValid() ? m_rOnScreen.height() - less : 0;
    // A negative left edge is the number of columns pushed out of the window; a positive one hides
    // nothing and counts as 0.
    const int dx = std::clamp(r.left() < 0 ? -r.left() : 0, 0, std::max(0, canvasW));
    const int dy = std::clamp(r.top() < 0 ? -r.top() : 0, 0, std::max(0, canvasH));
    const int ex = std::clamp(dx + shownW, 0, std::max(0, canvasW));
    const int ey = std::clamp(dy + shownH, 0, std::max(0, canvasH));
    const double fullW = m_rCanvas.width(), fullH = m_rCanvas.height();
    const double left = std::clamp(dx / fullW, 0.0, 1.0), top = std::clamp(dy / fullH, 0.0, 1.0);
    const double right = std::clamp(ex / fullW, 0.0, 1.0), bottom = std::clamp(ey / fullH, 0.0, 1.0);
    region.left = left;
    region.top = top;
    region.width = right - left;
    region.height = bottom - top;
    return region;
}

// Centres the visible window within the view and adds the border, which takes window coordinates
// to widget coordinates.
QPoint CSuRe_Image::VisibleOrigin() const
{
    return QPoint(std::max(0, (m_rView.width() - m_rVisible.width()) / 2 + kBorder),
                  std::max(0, (m_rView.height() - m_rVisible.height()) / 2 + kBorder));
}

// The on-screen part in widget coordinates, used alike for painting, for hit tests and for finding
// the pixel under the loupe.
QRect CSuRe_Image::ShownImage() const { return m_rOnScreen.translated(VisibleOrigin()); }

bool CSuRe_Image::RadarShown() const
{
    return m_bRadarAvailable && m_pWindow->m_pTopControls->m_bRadarEnabled;
}

bool CSuRe_Image::RenderView()
{
    if (!m_rVisible.isValid() || !m_rOnScreen.isValid() || !m_rCanvas.isValid())
        return false;
    // The middle of the visible window, counted from the left edge of the drawn part, because the
    // target starts there and not at the window's edge.
    const int split = std::clamp((m_rVisible.left() + m_rVisible.right()) / 2 - m_rOnScreen.left(), 0,
                                 m_rCanvas.width() - 1);
    const SRegion region = RelativeRegion(m_rPlacedCanvas, false);
    // Kept for PlaceLoupe, which derives from it the first image column and row on screen.
    m_adVisibleRegion[0] = region.left;
    m_adVisibleRegion[1] = region.top;
    m_adVisibleRegion[2] = region.width;
    m_adVisibleRegion[3] = region.height;
    // Side by side the fractions refer to a canvas of two images, so they are doubled to refer to
    // one.
    const double s = SplitMode() ? 1.0 : 2.0;

    const SRegion g = RelativeRegion(m_rPlacedCanvas, true);
    const int rw = m_rRadar.width(), rh = m_rRadar.height();
    // The width share needs no doubling, as each half shows only half the window. With images 1000
    // wide, 800 columns visible and 200 scrolled off, a 200-pixel radar gets a frame 80 wide,
    // moved 40 to the right.
    m_rRadarViewport = QRect(m_rRadar.topLeft(), QSize(Helper::Round((float)(rw * g.width)),
                                                       Helper::Round((float)(rh * g.height))));
    const int moveX = std::clamp(Helper::Round((float)(rw * g.left * s)), 0, std::max(0, rw - m_rRadarViewport.width()));
    const int moveY = std::clamp(Helper::Round((float)(rh * g.top)), 0, std::max(0, rh - m_rRadarViewport.height()));
    m_rRadarViewport.translate(moveX, moveY);

    if (!sizeBuffer(m_bufView, m_rOnScreen.size()))
        return false;
    SSRCompareData& data = m_pWindow->m_sData;
    data.pTarget = m_bufView.HandleClearPolicy();
    data.iTargetWidth = m_rOnScreen.width();
    data.iTargetHeight = m_rOnScreen.height();
    data.iSplit = split;
    data.fTop = (float)region.top;
    data.fLeft = (float)(s * region.left);
    data.fBottom = (float)(region.top + region.height);
    data.fRight = (float)(s * (region.left + region.width));
    const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
    const int quality = m_pWindow->m_pTopControls->m_iQualityMode;
    // An unknown mode falls back to 0, so the renderer is handed only the four modes the record
    // describes.
    data.iMode = mode >= 0 && mode <= 3 ? mode : 0;
    data.iQuality = quality == 1 ? 1 : 0;
    if (RenderCompareData(&data) != 0)
        return false;
    m_imgView = wrap(m_bufView);
    return true;
}

// Shrinks the whole enlarged image to the radar's size in 16 bits per channel, then converts that
// thumbnail for display; the 16-bit copy is released on return.
bool CSuRe_Image::RenderRadar()
{
    const SSRCompareData& data = m_pWindow->m_sData;
    if (!m_rRadar.isValid() || !data.pProcessed || data.iProcessedWidth < 1 || data.iProcessedHeight < 1 ||
        !sizeBuffer(m_bufRadar, m_rRadar.size()))
        return false;
    const QSize size = m_rRadar.size();
    try {
        Helper::CRGB48Buffer thumbnail;
        thumbnail.Create(size, Helper::eCP_NO_CLEAR);
        const float w = (float)data.iProcessedWidth, h = (float)data.iProcessedHeight;
        if (MP_MT_ResampleImage((float)size.width(), (float)size.height(), (float)size.width(), w, h, 0.0f, 0.0f, w,
                                h, data.pProcessed, thumbnail.HandleClearPolicy()) != 0)
            return false;
        MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), thumbnail.HandleClearPolicy(),
                                   m_bufRadar.HandleClearPolicy());
    } catch (const std::exception&) {
        return false;
    }
    m_imgRadar = wrap(m_bufRadar);
    return true;
}

// Fills the buffer with the darker base value and paints every second 10-pixel square over it. If
// the buffer cannot be sized, the former picture stays.
void CSuRe_Image::MakeCheckerboard(Helper::CARGB32Buffer& buffer, QImage& image, const QSize& size, int shade)
{
    if (!sizeBuffer(buffer, size))
        return;
    image = wrap(buffer);
    image.fill(0);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), QColor(QRgb(MP_UI_GetBackgroundShade(shade - 10))));
    const QColor square(QRgb(MP_UI_GetBackgroundShade(shade)));
    for (int row = 0; row * 10 < size.height(); ++row)
        for (int column = 0; column * 10 < size.width(); ++column)
            if ((row + column) % 2 == 1)
                painter.fillRect(10 * column, 10 * row, 10, 10, square);
}

// Finds the image section under the cursor, the size and split of its enlargement and the frame's
// position. The result says whether the display changed, which includes a loupe that was visible
// and now disappears.
bool CSuRe_Image::PlaceLoupe(const QPoint& p)
{
    bool changed = false;
    if (m_bLoupeShown) {
        m_bLoupeShown = false;
        changed = true;
    }
    const QRect shown = ShownImage();
    // The strict containment test leaves out the outermost pixels, so the loupe is already gone on
    // the image's very edge.
    if (!m_rWidget.isValid() || !m_rLoupeSize.isValid() || !m_rOnScreen.isValid() || !shown.contains(p, true))
        return changed;
    if (RadarShown() && m_rRadar.isValid() && m_rRadar.contains(p, true))
        return changed;

    const CSuRe_TopControls& controls = *m_pWindow->m_pTopControls;
    const int s = controls.m_iZoomStrength;
    const int lw = m_rLoupeSize.width(), lh = m_rLoupeSize.height();
    const int W = ProcessedSize().width(), H = ProcessedSize().height();
    const bool split = SplitMode();
    // Side by side, each half of the magnifier shows about half a window,
    // taken from whichever half the cursor is over.
    const int scaleX = split ? 1 : 2;
    // A quarter of the section in image pixels. Moving the section right by it puts the cursor's
    // pixel in the middle of the loupe's left half: at 340 wide and strength 2 that is 42 of 170
    // columns.
    const int q = split ? 0 : std::min(lw, m_rLoupeImage.width()) / (4 * s);
    const int centreColumn = (m_rWidget.left() + m_rWidget.right()) / 2;
    // Over the right half, the distance to the middle column is taken off, so both halves lead to
    // the same image pixel.
    const int shift = split ? 0 : (p.x() < centreColumn ? 0 : centreColumn - shown.left()) - q;
    const bool cutWithOffset = split;

    const int x0 = Helper::Round((float)(scaleX * W * m_adVisibleRegion[0]));
    const int y0 = Helper::Round((float)(H * m_adVisibleRegion[1]));
    // Cursor position within the shown part plus the first shown column gives the pixel in image
    // coordinates.
    const int ix = p.x() - shown.left() + x0 - shift;
    const int iy = p.y() - shown.top() + y0;

    // The section shrinks as the strength grows: a loupe 340 wide at strength 4 covers 85 image
    // columns.
    const int sw = roundHalfUp((double)lw / s), sh = roundHalfUp((double)lh / s);
    int left = ix - roundHalfUp(sw * 0.5), top = iy - roundHalfUp(sh * 0.5);
    int right = left + sw - 1, bottom = top + sh - 1;
    const int limit = W + 2 * q;
    int w = std::min(sw, limit), h = std::min(sh, H);
    QPoint contentOffset(0, 0);
    // In split mode the part beyond the left edge is cut off and the rest drawn further right.
    // With 85 columns at strength 4 and left at -20, 65 remain and start 80 pixels in, so the
    // cursor's pixel keeps its place.
    if (left < 0) {
        if (cutWithOffset) {
            w = std::min(sw + left, limit);
            contentOffset.rx() = s * -left;
        }
        left = 0;
        right = w - 1;
    }
    // Past the right edge split mode again drops columns, needing no offset because the gap lies
    // on the right; side by side the section is pushed back inside.
    if (right > limit) {
        if (cutWithOffset)
            w = std::min(limit - right + sw, limit);
        left = limit - w;
        right = limit - 1;
    }
    // Rows are cut in both modes, since the halves differ only horizontally.
    if (top < 0) {
        h = std::min(sh + top, H);
        contentOffset.ry() = s * -top;
        top = 0;
        bottom = h - 1;
    }
    if (bottom > H) {
        h = std::min(H - bottom + sh, H);
        top = H - h;
        bottom = H - 1;
    }
    // Every image pixel becomes s by s loupe pixels, so a cut section yields a smaller picture
    // than the loupe's interior.
    m_rLoupeImage = QRect(QPoint(0, 0), QPoint(w * s - 1, h * s - 1));
    // The split stays in the middle of the loupe, expressed in columns of the possibly shifted
    // picture: 169 - 80 = 89 in the example above.
    if (split) {
        m_iLoupeSplit = (m_rLoupeSize.left() + m_rLoupeSize.right()) / 2 - contentOffset.x();
    } else {
        if (m_rLoupeImage.width() < lw)
            contentOffset.rx() = (lw - m_rLoupeImage.width()) / 2;
        m_iLoupeSplit = m_rLoupeImage.width() / 2;
    }
    // These are fractions of a single image, not of the canvas, so RenderLoupe needs no doubling
    // side by side.
    m_adLoupeRegion[0] = (double)left / W;
    m_adLoupeRegion[1] = (double)top / H;
    m_adLoupeRegion[2] = (double)right / W - (double)left / W;
    m_adLoupeRegion[3] = (double)bottom / H - (double)top / H;

    QPoint d(0, 0);
    // Mode 0 centres the frame on the cursor; the 12 added here and below are the two 6-pixel
    // borders. Any mode other than 0 and 1 leaves the frame's corner at the cursor.
    if (controls.m_iZoomMode == 0) {
        d = QPoint(-((lw + 12) / 2), -((lh + 12) / 2));
    } else if (controls.m_iZoomMode == 1) {
        // Beside the cursor, keeping its side until the room there runs out.
        if (m_iLoupeSideX > 0 && m_rWidget.right() - p.x() < lw + 62)
            m_iLoupeSideX = -1;
        else if (m_iLoupeSideX <= 0 && p.x() - m_rWidget.left() < lw + 62)
            m_iLoupeSideX = 1;
        if (m_iLoupeSideY > 0 && m_rWidget.bottom() - p.y() < lh + 62)
            m_iLoupeSideY = -1;
        else if (m_iLoupeSideY <= 0 && p.y() - m_rWidget.top() < lh + 62)
            m_iLoupeSideY = 1;
        // The frame starts 20 pixels after the cursor or ends about 20 before it: for a 340-pixel
        // loupe on the left, the shift is -20 - 352 = -372.
        d = QPoint(20 * m_iLoupeSideX - (m_iLoupeSideX == -1 ? lw + 12 : 0),
                   20 * m_iLoupeSideY - (m_iLoupeSideY == -1 ? lh + 12 : 0));
    }
    m_rLoupeFrame = QRect(p + d, p + d + QPoint(lw + 11, lh + 11));
    // The border is not included here; paintEvent adds it when it draws the picture.
    m_rLoupeImage.translate(p + d + contentOffset);
    m_bLoupeShown = true;
    return true;
}

// Draws the section chosen by PlaceLoupe into a buffer of the enlarged size, through the same
// record as the main view.
bool CSuRe_Image::RenderLoupe()
{
    if (!m_rLoupeSize.isValid() || !m_rLoupeImage.isValid() || !sizeBuffer(m_bufLoupe, m_rLoupeImage.size()))
        return false;
    SSRCompareData& data = m_pWindow->m_sData;
    data.pTarget = m_bufLoupe.HandleClearPolicy();
    data.iTargetWidth = m_rLoupeImage.width();
    data.iTargetHeight = m_rLoupeImage.height();
    data.iSplit = m_iLoupeSplit;
    data.fTop = (float)m_adLoupeRegion[1];
    data.fLeft = (float)m_adLoupeRegion[0];
    data.fBottom = (float)(m_adLoupeRegion[1] + m_adLoupeRegion[3]);
    data.fRight = (float)(m_adLoupeRegion[0] + m_adLoupeRegion[2]);
    const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
    const int quality = m_pWindow->m_pTopControls->m_iQualityMode;
    data.iMode = mode >= 0 && mode <= 3 ? mode : 0;
    data.iQuality = quality == 1 ? 1 : 0;
    if (RenderCompareData(&data) != 0)
        return false;
    m_imgLoupe = wrap(m_bufLoupe);
    return true;
}

// The radar shows the whole image, so a position in it is directly the centre: 50 pixels into a
// 200-pixel radar gives 0.25. Points outside are limited by ApplyCenter, so a drag may leave the
// radar.
void CSuRe_Image::CenterFromRadar(const QPoint& p)
{
    if (!m_rRadar.isValid())
        return;
    ApplyCenter((double)(p.x() - m_rRadar.left()) / m_rRadar.width(),
                (double)(p.y() - m_rRadar.top()) / m_rRadar.height());
}

void CSuRe_Image::ReleaseImages()
{
    // The images go first because they point into the buffers freed next.
    m_imgViewBackground = m_imgView = m_imgRadar = m_imgLoupe = m_imgLoupeBackground = QImage();
    for (Helper::CARGB32Buffer* buffer : {&m_bufViewBackground, &m_bufView, &m_bufRadar, &m_bufLoupe,
                                          &m_bufLoupeBackground})
        buffer->Destroy();
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor background = QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300);
    if (m_rWidget.isValid())
        painter.fillRect(m_rWidget, background);
    if (!m_imgViewBackground.isNull() && m_rView.isValid())
        painter.drawImage(m_rView, m_imgViewBackground);
    // The split line and bevel span the whole widget, not just the image, so the line also marks
    // the middle above and below a small picture.
    if (m_rOnScreen.isValid() && m_rWidget.isValid() && !m_imgView.isNull()) {
        painter.drawImage(ShownImage(), m_imgView);
        drawSplitLine(painter, m_rWidget);
        drawBevel(painter, m_rWidget);
    }
    if (m_rRadar.isValid() && m_rRadarViewport.isValid() && !m_imgRadar.isNull() && RadarShown()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(m_rRadarFrame, background);
        painter.drawImage(m_rRadar, m_imgRadar);
        // Multiplying by mid-grey halves the brightness; the clip spares the viewport, so the part
        // now in view stands out bright.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(m_rRadarFrame).subtracted(QRegion(m_rRadarViewport)));
        painter.fillRect(m_rRadarFrame, QColor(128, 128, 128, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        painter.setPen(QPen(Qt::white, 1));
        // A one-pixel pen draws an outline one pixel larger than the rectangle, so the corner is
        // pulled in to keep it within the viewport.
        painter.drawRect(QRect(m_rRadarViewport.topLeft(), m_rRadarViewport.bottomRight() - QPoint(1, 1)));
        drawBevel(painter, m_rRadarFrame);
    }
    // The loupe is left out during a drag, when its contents are not updated either.
    if (m_rLoupeFrame.isValid() && m_rLoupeImage.isValid() && !m_imgLoupe.isNull() &&
        m_pWindow->m_pTopControls->m_bZoomEnabled && m_bLoupeShown && m_iDragMode == 0) {
        // Near an edge the frame may reach beyond the view; the clip keeps it off the border.
        painter.setClipRect(m_rView);
        painter.fillRect(m_rLoupeFrame, background);
        if (!m_imgLoupeBackground.isNull())
            painter.drawImage(m_rLoupeFrame.adjusted(kBorder, kBorder, -kBorder, -kBorder), m_imgLoupeBackground);
        painter.drawImage(m_rLoupeImage.translated(kBorder, kBorder), m_imgLoupe);
        drawSplitLine(painter, m_rLoupeFrame);
        drawBevel(painter, m_rLoupeFrame);
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_ptMouse = p;
    if (m_rView.contains(p, true)) {
        // The radar lies above the image and takes the press first. A press on its frame but
        // outside the map starts nothing, not even a drag of the image below.
        if (RadarShown() && m_rRadarFrame.isValid() && m_rRadarFrame.contains(p, true)) {
            if (m_rRadar.contains(p, true)) {
                CenterFromRadar(p);
                Update(eUPDATE_VIEW);
                m_iDragMode = 2;
            }
        } else if (ShownImage().contains(p, true)) {
            m_iDragMode = 1;
            m_ptDragLast = p;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_ptMouse = p;
    quint32 flags = 0;
    if (m_iDragMode == 1) {
        const QSize image = ProcessedSize();
        if (p != m_ptDragLast && m_rCanvas.isValid() && image.width() > 0 && image.height() > 0) {
            const QPoint previous = m_ptDragLast;
            m_ptDragLast = p;
            // Dragging right lowers the centre, so the image follows the hand: 30 pixels on a
            // width of 1000 change it by 0.03.
            ApplyCenter(m_dCenterX + (double)(previous.x() - p.x()) / image.width(),
                        m_dCenterY + (double)(previous.y() - p.y()) / image.height());
        }
        flags |= eUPDATE_VIEW;
    } else if (m_iDragMode == 2) {
        CenterFromRadar(p);
        flags |= eUPDATE_VIEW;
    }
    if (m_pWindow->m_pTopControls->m_bZoomEnabled && m_iDragMode == 0)
        flags |= eUPDATE_LOUPE;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptMouse = event->position().toPoint();
    if (m_iDragMode != 0) {
        // The drag has to end before Update, because paintEvent draws the loupe only in mode 0.
        m_iDragMode = 0;
        Update(eUPDATE_VIEW | (m_pWindow->m_pTopControls->m_bZoomEnabled ? quint32(eUPDATE_LOUPE) : 0u));
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

// Returns to the image's middle, except over the radar, where quick repeated clicks should only
// navigate.
void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_ptMouse = p;
    if (m_rView.contains(p, true) && !(RadarShown() && m_rRadarFrame.contains(p, true))) {
        ApplyCenter(kStartCenter, kStartCenter);
        Update(eUPDATE_VIEW);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    std::cout << "CSuRe_Image::leaveEvent()" << std::endl;
    if (m_pWindow->m_pTopControls->m_bZoomEnabled && m_bLoupeShown) {
        // Hiding takes just the flag and a repaint; the loupe's picture and side are kept for the
        // next time it is placed.
        m_bLoupeShown = false;
        Update(eUPDATE_REPAINT);
    }
    GUI::CBaseLabel::leaveEvent(event);
}
