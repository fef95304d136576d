/*
 * Renders the source's images into ARGB pixel buffers and paints them as the player's blended view
 * and its thumbnail strip. UpdateImage and UpdateTimeline do the rendering and leave a pixmap and
 * a target rectangle; the paint handlers draw from those and add the file name or the position
 * line. Both labels read the player's m_State, m_Frames and Source() but change none of them, as
 * mouse input goes out through signals. The player must therefore set m_Frames to the current
 * position before it calls UpdateImage, or the view shows a stale pair.
 */
#include "gui/windows/sequence_labels.h"

#include "app/thread_safe_pixmap.h"
#include "engine/helper/helper_geometry.h"
#include "engine/render/filmstrip.h"
#include "engine/render/sequence_blend.h"
#include "gui/widgets/pixmap_button_checks.h"
#include "gui/windows/sequence_player.h"
#include "model/sequence_source.h"

#include <QEnterEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>
#include <vector>

namespace {

// Room for w x h pixels; false when the memory cannot be had.
bool SequenceBufferFor(Helper::CGrowingBuffer<unsigned int>& buffer, int w, int h)
{
    try {
        buffer.tCreate(unsigned(w) * unsigned(h), Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes a plain false, so the callers skip the rendering and keep
        // their last picture.
        return false;
    }
    return buffer.HandleClearPolicy() != nullptr;
}

// QImage does not copy the pixels, it refers to them with rows of w * 4 bytes. The buffer must
// stay allocated and unchanged until the pixmap has been made from it.
QPixmap SequencePixmapOf(unsigned int* pixels, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32);
    CThreadSafePixmap request(&image);
    return request.pixmap;
}

}  // namespace

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    setMouseTracking(true);
    SetMargin(3.0f);
}

// Driven by the view's own enter and leave events and by the strip's signal, so the same state can
// arrive twice; the early return then spares a repaint. No new blend is needed, as paintEvent
// writes the name over the kept pixmap.
void CSequenceImageLabel::OnShowFileName(bool bState)
{
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// Fits the image into the label, then blends the two current frames at that size. Without an inner
// area the rectangle stays empty and just the border is painted. A return further down keeps the
// new rectangle and the old pixmap, which paintEvent then scales into it.
void CSequenceImageLabel::UpdateImage()
{
    m_ImageRect = QRectF();
    const QRectF inner = GetInnerRect();
    if (inner.width() <= 0.0 || inner.height() <= 0.0)
        return;
    const ISequenceSource* source = m_pPlayer->Source();
    const int imageWidth = source->GetImageWidth();
    const int imageHeight = source->GetImageHeight();
    const QSizeF fitted = Helper::FitAspectF(inner.size(), QSizeF(imageWidth, imageHeight), 0);
    // Centres the picture: an inner area of 400 by 200 with a fitted size of 300 by 200 leaves 50
    // on the left and right. The max keeps a fitted size slightly over the inner one from shifting
    // the picture outwards.
    m_ImageRect = QRectF(inner.x() + std::max(inner.width() - fitted.width(), 0.0) / 2.0,
                         inner.y() + std::max(inner.height() - fitted.height(), 0.0) / 2.0, fitted.width(),
                         fitted.height());
    const int w = int(std::lround(fitted.width()));
    const int h = int(std::lround(fitted.height()));
    if (w <= 0 || h <= 0 || imageWidth <= 0 || imageHeight <= 0 || !SequenceBufferFor(m_Pixels, w, h))
        return;

    // IsValid ensures that index A is below index B and B below the image count, so both can go to
    // the source as they are.
    const SSequenceFrames& frames = m_pPlayer->m_Frames;
    if (!frames.IsValid(source->GetImageCount()))
        return;
    const int a = int(frames.uiIndexA);
    const int b = int(frames.uiIndexB);
    const uint16_t* dataA = source->GetImageData(a);
    const uint16_t* weightA = source->GetWeightMapData(a);
    const int16_t* ghostA = source->GetGhostMapData(a);
    const uint16_t* dataB = source->GetImageData(b);
    const uint16_t* weightB = source->GetWeightMapData(b);
    const int16_t* ghostB = source->GetGhostMapData(b);
    // All six arrays are required, even while blending is switched off.
    if (!dataA || !weightA || !ghostA || !dataB || !weightB || !ghostB)
        return;
    unsigned int* pixels = m_Pixels.HandleClearPolicy();
    // The pixmap is replaced only after a result of 0, so a failed rendering does not reach the
    // screen.
    if (MP_MT_RenderSequenceBlend(imageWidth, imageHeight, dataA, weightA, ghostA, dataB, weightB, ghostB, w, h,
                                  pixels, frames.fFraction, m_pPlayer->m_State.fWeight, 1,
                                  m_pPlayer->m_State.bBlend ? 1 : 0) != 0)
        return;
    setPixmap(SequencePixmapOf(pixels, w, h));
}

QString CSequenceImageLabel::CurrentFileName() const
{
    const ISequenceSource* source = m_pPlayer->Source();
    const SSequenceFrames& frames = m_pPlayer->m_Frames;
    if (!frames.IsValid(source->GetImageCount()))
        return QString();
    return source->GetFileName(int(frames.fFraction < 0.5f ? frames.uiIndexA : frames.uiIndexB));
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (!GUI::IsValidPixmap(&shown))
        return;
    QPainter painter(this);
    // Source mode writes the picture's pixels as they are, without mixing them with the background
    // by their alpha. DrawFileName has to switch to SourceOver, since the soft edges of its
    // letters do need mixing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(&painter);
    if (m_ImageRect.width() > 0.0 && m_ImageRect.height() > 0.0) {
        painter.drawPixmap(m_ImageRect.toRect(), shown);
        if (m_bShowFileName)
            DrawFileName(painter);
    }
}

void CSequenceImageLabel::DrawFileName(QPainter& painter)
{
    const QRect contents = contentsRect();
    // A QRect's right edge is left + width - 1, so an empty rectangle has its right edge below its
    // left one.
    if (contents.right() < contents.left() || contents.bottom() < contents.top())
        return;
    if (!m_pPlayer->m_Frames.IsValid(m_pPlayer->Source()->GetImageCount()))
        return;
    const QString name = CurrentFileName();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(QFont("Arial", 16));
    const QRect text = contents.adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    // The dark copy, one pixel down and to the right, goes first so that the white text lies on
    // top and stays readable on bright images.
    painter.setPen(QColor(46, 46, 46));
    painter.drawText(text.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(text, flags, name);
    painter.restore();
}

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetMargin(3.0f);
}

// Sets a mark only; the next UpdateTimeline, from a tick or from the player's Refresh, does the
// rendering. Several marks in between cost one rendering.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
    m_bRebuild = true;
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// Runs on every tick of the visible player, but renders the thumbnails only when marked; otherwise
// it refreshes the rectangle and repaints to move the position line. The return for a missing
// inner area leaves the mark set, so the strip is rendered once it has room.
void CSequenceTimelineLabel::UpdateTimeline()
{
    m_StripRect = QRectF();
    const QRectF inner = GetInnerRect();
    if (inner.width() <= 0.0 || inner.height() <= 0.0)
        return;
    m_StripRect = inner;
    const int w = int(std::lround(inner.width()));
    const int h = int(std::lround(inner.height()));
    const bool room = SequenceBufferFor(m_Pixels, w, h);
    if (m_bRebuild && room) {
        const ISequenceSource* source = m_pPlayer->Source();
        const int count = source->GetImageCount();
        if (count > 1) {
            std::vector<const uint16_t*> frames(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                frames[size_t(i)] = source->GetImageData(i);
            unsigned int* pixels = m_Pixels.HandleClearPolicy();
            if (MP_RenderFilmstrip(source->GetImageWidth(), source->GetImageHeight(), w, h, count, frames.data(),
                                   pixels, m_pPlayer->m_State.bBlend) == 0)
                setPixmap(SequencePixmapOf(pixels, w, h));
        }
    }
    // Cleared whatever the outcome, so a failed rendering is not repeated on every tick.
    m_bRebuild = false;
    update();
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (!GUI::IsValidPixmap(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(&painter);
    if (m_StripRect.width() > 0.0 && m_StripRect.height() > 0.0)
        painter.drawPixmap(m_StripRect.toRect(), shown);
    // Drawn last, or the thumbnails would cover the line.
    DrawPosition(painter);
}

float CSequenceTimelineLabel::GetPositionX() const
{
    if (m_StripRect.width() <= 0.0 || m_StripRect.height() <= 0.0)
        return -1.0f;
    // With the strip's left edge at 3 and a width of 400, position 0.25 gives column 103.
    const double x = m_StripRect.left() + double(m_pPlayer->m_State.fPosition) * m_StripRect.width();
    return float(std::clamp(x, m_StripRect.left(), m_StripRect.left() + m_StripRect.width()));
}

void CSequenceTimelineLabel::DrawPosition(QPainter& painter)
{
    const float x = GetPositionX();
    if (x < 0.0f)
        return;
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 255)));
    painter.drawLine(QPointF(x, m_StripRect.top()), QPointF(x, m_StripRect.top() + m_StripRect.height()));
    painter.restore();
}

// The inverse of GetPositionX: column 103 of that strip gives 0.25 again. The clamp turns a drag
// beyond either end into 0 or 1.
float CSequenceTimelineLabel::RelativeX(float x) const
{
    if (m_StripRect.width() <= 0.0)
        return 0.0f;
    return std::clamp(float((x - m_StripRect.left()) / m_StripRect.width()), 0.0f, 1.0f);
}

// A drag can start only inside the strip. The rounded point decides the hit, while the position
// sent comes from the unrounded one.
void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const QRect strip = m_StripRect.toRect();
    const QPoint p = event->position().toPoint();
    // The right-most column and the bottom row lie outside, as for any
    // half-open pixel rectangle.
    if (m_StripRect.width() > 0.0 && m_StripRect.height() > 0.0 && p.x() >= strip.left() &&
        p.x() < strip.left() + strip.width() - 1 && p.y() >= strip.top() && p.y() < strip.top() + strip.height() - 1) {
        m_bDragging = true;
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget, so the drag goes on outside the strip. Moves
    // without a press send nothing.
    if (m_bDragging)
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The player's tick holds the position while a drag lasts; clearing the flag lets playback go
    // on from where the drag left it.
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}
