// The timeline's overlay (range handles, position marker, time label) and its
// mouse control: hovering picks the element under the pointer, the left
// button drags it or moves the marker to a click, the right button asks for
// an exact time.

#include "gui/docks/timeline/timeline_label.h"

#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_time_text.h"
#include "gui/docks/video/video_dock.h"
#include "gui/widgets/drawing_helpers.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/pixmap_button_checks.h"
#include "video/video_log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace {

// A fraction of the strip's width, not a number of pixels: on a strip 1000 pixels wide the pointer
// picks an element up to 10 pixels to either side of it.
constexpr float kPickDistance = 0.01f;
constexpr float kFlagWidth = 0.01f;
const QColor kMarkerDark(64, 64, 64);

}  // namespace

// --- Drawing ----------------------------------------------------------------

void CTimelineLabel::paintEvent(QPaintEvent* /*event*/)
{
    // QLabel's own painting is not called; the strip is drawn here, so that the overlay can go on
    // top of it. Without a valid strip nothing is drawn, not even the handles.
    const QPixmap strip = pixmap();
    if (!GUI::IsValidPixmap(&strip))
        return;
    QPainter painter(this);
    // The opacity holds for the strip and for the overlay drawn after it, so a disabled timeline
    // is dimmed as a whole.
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, strip);

    const int w = width();
    const int h = height();
    const float start = m_pVideoDock->GetSrcDesc().m_fPosRangeMinRel;
    const float end = m_pVideoDock->GetSrcDesc().m_fPosRangeMaxRel;
    // The strip is already on screen at this point; a NaN position only leaves out the overlay,
    // since NaN has no pixel column.
    if (w <= 0 || h <= 0 || std::isnan(m_fXPosRel) || std::isnan(start) || std::isnan(end))
        return;
    // The order decides what lies on top: the marker covers a handle in the same column, and the
    // time label comes last because it dims what is already drawn.
    DrawRangeHandle(painter, true, GetRangeMinPixel());
    DrawRangeHandle(painter, false, GetRangeMaxPixel());
    // Position 0 is drawn in column 1, where the marker's three pixel wide line covers columns 0
    // to 2 and is not cut off.
    DrawPositionMarker(painter, qBound(1, GetPosPixel(), w - 1));
    // The label follows the handle under the pointer or in hand; in the other cases it shows the
    // marker's time.
    if (m_eMouseTarget == eTARGET_RANGE_MIN)
        DrawTimeLabel(painter, GetRangeMinPixel(), RangeMin());
    else if (m_eMouseTarget == eTARGET_RANGE_MAX)
        DrawTimeLabel(painter, GetRangeMaxPixel(), RangeMax());
    else
        DrawTimeLabel(painter, GetPosPixel(), qBound(0.0f, m_fXPosRel, 1.0f));
}

// A handle is green while it stands at its own end of the video, so that side cuts nothing off,
// and white elsewhere. A disabled handle stays at alpha 0.25 even when it is the mouse target,
// which can happen after mouseReleaseEvent().
QColor CTimelineLabel::RangeHandleColor(bool bStart) const
{
    const bool atEnd = bStart ? RangeMin() <= 0.0f : RangeMax() >= 1.0f;
    QColor colour = atEnd ? QColor(0, 255, 0) : QColor(Qt::white);
    const bool enabled = bStart ? m_bRangeMinEnabled : m_bRangeMaxEnabled;
    const bool grabbed = m_eMouseTarget == (bStart ? eTARGET_RANGE_MIN : eTARGET_RANGE_MAX);
    colour.setAlphaF(!enabled ? 0.25f : grabbed ? 1.0f : 0.5f);
    return colour;
}

// The start handle's flag points right, the end handle's left.
void CTimelineLabel::DrawRangeHandle(QPainter& painter, bool bStart, int column)
{
    const int w = width();
    const int h = height();
    const int a = qBound(0, column, w - 1);
    // The flag's tip reaches one hundredth of the width into the range: 8 pixels on a strip 800
    // pixels wide.
    const int flag = Helper::Round(w * kFlagWidth);
    const int d = bStart ? flag : -flag;
    const QColor colour = RangeHandleColor(bStart);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    const QPoint points[] = {{a, 0}, {a, h}, {a + d, h / 2}, {a, 0}};
    painter.drawPolygon(points, 4);
}

// Each dark shape is drawn first and a smaller light one over it, which leaves a dark outline that
// stays visible on bright thumbnails. Only the light part changes when the marker is the mouse
// target.
void CTimelineLabel::DrawPositionMarker(QPainter& painter, int e)
{
    const int h = height();
    const QColor light = m_eMouseTarget == eTARGET_POSITION ? QColor(Qt::white) : QColor(128, 128, 128);
    const auto triangle = [&](const QColor& colour, QPoint a, QPoint b, QPoint c) {
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        const QPoint points[] = {a, b, c};
        painter.drawPolygon(points, 3);
    };
    triangle(kMarkerDark, {e - 10, 0}, {e + 10, 0}, {e, 10});
    triangle(kMarkerDark, {e - 10, h - 1}, {e + 10, h - 1}, {e, h - 11});
    triangle(light, {e - 7, 1}, {e + 7, 1}, {e, 8});
    triangle(light, {e - 7, h - 2}, {e + 7, h - 2}, {e, h - 9});
    painter.setPen(QPen(kMarkerDark, 3));
    painter.drawLine(e, 10, e, h - 11);
    painter.setPen(QPen(light, 1));
    // Starts and ends two pixels beyond the dark line, so that it meets the tips of the light
    // triangles.
    painter.drawLine(e, 8, e, h - 9);
}

// The text stands right of the column unless it would come too near the right edge. With a point
// size of 10, a text 60 pixels wide and a strip of 800, column 710 puts it at 720, while column
// 711 flips it to the left, at 641.
int CTimelineLabel::TimeLabelX(int column, const QString& text) const
{
    const int tw = fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, text).width();
    const float p = float(font().pointSizeF());
    const int c = Helper::Round(p);
    const int g = Helper::Round(2.0f * p);
    return column + g > width() - tw - c ? column - tw - c : column + c;
}

void CTimelineLabel::DrawTimeLabel(QPainter& painter, int column, float fraction)
{
    const QString text = Helper::MsecToTimeString(Helper::Round(m_iDurationMs * fraction));
    const QSize size = fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, text);
    const float p = float(font().pointSizeF());
    const int e = Helper::Round(0.25f * p);
    const int x = TimeLabelX(column, text);
    // The lower edge of the text, chosen so that it is centred in height: a strip 80 pixels high
    // and a text of 17 give 8 + 40 = 48.
    const int y = Helper::Round((size.height() - 1) * 0.5f) + Helper::Round(height() * 0.5f);

    // Dims what lies under the text.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // Only the alpha counts in this mode: 64 of 255 keeps about a quarter of what is already
    // painted, and the black itself adds nothing.
    const QColor box(0, 0, 0, 64);
    painter.setPen(QPen(box, 1));
    painter.setBrush(box);
    painter.drawRect(QRect(QPoint(x - e, y - size.height() + e), QPoint(x + size.width() + e, y + e)));
    // Must be set back before the text, which would otherwise only mask the strip instead of being
    // painted on it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::white);
    GUI::DrawShadowedText(&painter, x, y, text);
}

// --- Mouse ------------------------------------------------------------------

void CTimelineLabel::HideToolTip() const
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

int CTimelineLabel::GetImageIndexAt(float fraction) const
{
    if (m_SizeImage.width() < 1 || m_SizeImage.height() < 1 || fraction < 0.0f || fraction >= 1.0f || width() <= 0)
        return -1;
    // The thumbnail's width as a fraction of the strip, so that it can be compared with the
    // relative positions.
    const float d = float(m_SizeImage.width()) / width();
    for (int i = 0; i < kImageCount; ++i) {
        if (!IsImageActive(m_iActiveStage, i) || m_aImages[i].isNull())
            continue;
        // The anchor moves from the left edge of the first thumbnail to the right edge of the
        // last, which keeps both inside the strip. With a width of 0.1, thumbnail 32 at position
        // 0.5 starts at 0.45.
        const float left = m_afImagePosRel[i] - i * d / (kImageCount - 1);
        if (left < fraction && fraction < left + d)
            return i;
    }
    return -1;
}

// The first match wins, not the nearest: with the marker at 0.5 and the start handle at 0.505, a
// pointer at 0.506 takes the marker.
int CTimelineLabel::FindHoverTarget(float r) const
{
    if (std::abs(r - m_fXPosRel) <= kPickDistance)
        return eTARGET_POSITION;
    if (m_bRangeMinEnabled && std::abs(r - RangeMin()) <= kPickDistance)
        return eTARGET_RANGE_MIN;
    if (m_bRangeMaxEnabled && std::abs(r - RangeMax()) <= kPickDistance)
        return eTARGET_RANGE_MAX;
    return eTARGET_NONE;
}

void CTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    const int w = width();
    if (w > 0) {
        // A drag beyond the strip stays at its edge. The fraction never reaches 1, at a width of
        // 1000 it ends at 0.999, so the end handle depends on the snapping in its setter.
        const int x = qBound(0, int(event->position().x()), w - 1);
        const float r = float(x) / w;
        const int hovered = GetImageIndexAt(r);
        if (hovered != m_iHoverImage) {
            HideToolTip();
            m_iHoverImage = hovered;
        }
        // During a drag the target stays fixed, even when the pointer crosses another element;
        // only without the button is it picked anew.
        if (m_bMousePressed) {
            if (m_eMouseTarget == eTARGET_POSITION)
                SetPosVideoRel(r);
            else if (m_eMouseTarget == eTARGET_RANGE_MIN)
                SetRangeMinVideoRel(r);
            else if (m_eMouseTarget == eTARGET_RANGE_MAX)
                SetRangeMaxVideoRel(r);
        } else {
            m_eMouseTarget = FindHoverTarget(r);
        }
        update();
    }
    QLabel::mouseMoveEvent(event);
}

void CTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const int w = width();
    // Too far right is cut to the last column; a negative column stays and is refused below.
    const int x = std::min(int(event->position().x()), w - 1);
    if (event->button() == Qt::LeftButton) {
        HideToolTip();
        m_bMousePressed = true;
        if (!Movies()->IsWorking() && x >= 0 && w > 0) {
            const float r = float(x) / w;
            VideoLog(QString("CTimelineLabel::mousePressEvent() -> Pos: %1 -> %2").arg(x).arg(m_fXPosRel));
            // The target is the one the last mouse move found; the press does not search again.
            if (m_eMouseTarget == eTARGET_RANGE_MIN) {
                SetRangeMinVideoRel(r);
            } else if (m_eMouseTarget == eTARGET_RANGE_MAX) {
                SetRangeMaxVideoRel(r);
            } else {
                // A click anywhere else grabs the marker there.
                m_eMouseTarget = eTARGET_POSITION;
                SetPosVideoRel(r);
            }
            update();
        }
    } else if (event->button() == Qt::RightButton) {
        HideToolTip();
        // AskForTime() divides by the duration, so it must be above 0 here.
        if (!Movies()->IsWorking() && m_iDurationMs > 0)
            AskForTime();
    }
    QLabel::mousePressEvent(event);
}

void CTimelineLabel::AskForTime()
{
    const char* title = nullptr;
    const char* label = nullptr;
    float current = 0.0f;
    switch (m_eMouseTarget) {
    case eTARGET_POSITION:
        title = QT_TR_NOOP("Zeitindex");
        label = QT_TR_NOOP("Geben Sie einen Zeitindex ein.");
        current = m_fXPosRel;
        break;
    case eTARGET_RANGE_MIN:
        title = QT_TR_NOOP("Linke Begrenzung");
        label = QT_TR_NOOP("Geben Sie eine linke Begrenzung ein.");
        current = RangeMin();
        break;
    case eTARGET_RANGE_MAX:
        title = QT_TR_NOOP("Rechte Begrenzung");
        label = QT_TR_NOOP("Geben Sie eine rechte Begrenzung ein.");
        current = RangeMax();
        break;
    default:
        return;
    }
    // Kept in a local because leaveEvent() clears the member when the pointer leaves the strip
    // while the box is open.
    const int target = m_eMouseTarget;
    const QString preset = Helper::MsecToTimeString(int(qBound(0.0f, current, 1.0f) * m_iDurationMs));
    // A cancelled box gives the preset back, which applies the shown value again.
    const QString text = GUI::TimeCodeInput(this, tr(title), tr(label), preset, tr("OK"), tr("Abbrechen"));
    // Not clamped here: 15 seconds in a video of 60 give 0.25, while a time past the end gives
    // more than 1 and goes to the setter as it is.
    const float value = float(Helper::TimeStringToMsec(text)) / m_iDurationMs;
    if (target == eTARGET_POSITION) {
        SetPosVideoRel(value);
        m_pVideoDock->UpdateMainImage();
    } else {
        // Set before the setter, whose refresh then redraws the strip with the new shading. The
        // frame in the main window depends on the marker alone and is left as it is.
        m_bUpdateImages = true;
        if (target == eTARGET_RANGE_MIN)
            SetRangeMinVideoRel(value);
        else
            SetRangeMaxVideoRel(value);
    }
}

void CTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMousePressed = false;
    if (m_eMouseTarget == eTARGET_NONE) {
        m_pVideoDock->Update();
    } else {
        const int dragged = m_eMouseTarget;
        // Only a moved handle changes the strip's shading; after a marker drag the thumbnails need
        // no new drawing.
        m_bUpdateImages = dragged == eTARGET_RANGE_MIN || dragged == eTARGET_RANGE_MAX;
        Update(false);
        // The frame is extracted once at the end of a drag, not at each mouse move.
        if (dragged == eTARGET_POSITION && !Movies()->IsWorking2())
            m_pVideoDock->UpdateMainImage();
        const int w = width();
        const int x = std::min(int(event->position().x()), w - 1);
        if (x >= 0 && w > 0) {
            // A later match wins; the handles' enable flags are not asked here.
            const float r = float(x) / w;
            m_eMouseTarget = eTARGET_NONE;
            if (std::abs(r - m_fXPosRel) <= kPickDistance)
                m_eMouseTarget = eTARGET_POSITION;
            if (std::abs(r - RangeMin()) <= kPickDistance)
                m_eMouseTarget = eTARGET_RANGE_MIN;
            if (std::abs(r - RangeMax()) <= kPickDistance)
                m_eMouseTarget = eTARGET_RANGE_MAX;
        }
        m_pVideoDock->Update();
    }
    QLabel::mouseReleaseEvent(event);
}

void CTimelineLabel::leaveEvent(QEvent* event)
{
    // With no target the handles go back to their idle look and the time label to the marker.
    m_eMouseTarget = eTARGET_NONE;
    m_iHoverImage = -1;
    HideToolTip();
    update();
    QLabel::leaveEvent(event);
}
