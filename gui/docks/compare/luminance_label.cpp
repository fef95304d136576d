/*
 * Keeps a lower and an upper threshold in 0..1 and lets the user drag them as markers over a
 * luminance ramp. Render has the engine draw the ramp for the current thresholds, and paintEvent
 * puts the default lines, frame and markers on top. Pointer moves set the hover flags, a press
 * turns hover into a drag, and drags go through SetThreshold, which keeps the two apart. The
 * handlers emit SigUpdate rather than render, and react only once a picture is set.
 */
#include "gui/docks/compare/luminance_label.h"

#include "engine/helper/helper_numbers.h"
#include "engine/render/compare_split.h"
#include "gui/docks/compare/label_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

// The ramp sits this far inside the bar: 4 pixels left and right, 8 above
// and 7 below, leaving room for the marker triangles.
const int kRampLeft = 4;
const int kRampTop = 8;
const int kRampWidthLoss = 8;
const int kRampHeightLoss = 15;
const int kMarkerHoverDistance = 9;
// The hatch phase of the bar's marked levels.
const int kHatchPhase = 2;

}  // namespace

int CLuminanceMarker::GetColumn() const
{
    // Computed from the value on each call, so markers follow a resize without being updated.
    return m_pOwner->ColumnOf(m_fValue.value);
}

void CLuminanceMarker::ClearPointerState()
{
    m_bHovered = false;
    m_bDragging = false;
    m_iDragOffset = 0;
}

void CLuminanceMarker::Paint(QPainter* painter) const
{
    const int x = GetColumn();
    const int h = m_pOwner->height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(m_bHovered ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter->drawLine(x, 9, x, h - 8);

    painter->setRenderHint(QPainter::Antialiasing, true);
    // The triangles reach 4 pixels to either side, which just fits the ramp's inset: at the
    // outermost columns, 4 and w - 5, they touch the label's edges 0 and w - 1.
    const QPolygon triangles[2] = {QPolygon({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)}),
                                   QPolygon({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)})};
    const QPen outline(LineColor(m_bHovered ? 1 : 0), 1, Qt::SolidLine);
    const QBrush fill(LineColor(m_bHovered ? 2 : 1), Qt::SolidPattern);
    for (const QPolygon& triangle : triangles) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawPolygon(triangle);
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(QPolygon({triangle[0], triangle[1], triangle[2], triangle[0]}));
    }
    painter->restore();
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pMarkers[eLOWER] = new CLuminanceMarker(this);
    m_pMarkers[eUPPER] = new CLuminanceMarker(this);
    // The width is left to the layout whatever the pixmap's size; the height stays at the size
    // hint or a fixed height.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    // Has to follow the creation of both markers, as it writes to them.
    ResetThresholds();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pMarkers[eLOWER];
    delete m_pMarkers[eUPPER];
}

void CLuminanceLabel::ResetThresholds()
{
    for (CLuminanceMarker* marker : m_pMarkers)
        marker->ClearPointerState();
    // Written directly rather than through SetThreshold, so neither default is pushed aside by the
    // other marker's old value. The defaults themselves must therefore be at least kMinGap apart.
    m_pMarkers[eLOWER]->m_fValue.SetValue(kDefaultLower);
    m_pMarkers[eUPPER]->m_fValue.SetValue(kDefaultUpper);
}

// The marker being set wins and pushes the other ahead of it: a lower value of 0.7 moves an upper
// one of 0.6 to 0.7 + kMinGap. At the ends of the range the pushed marker stops at 0 or 1 and the
// gap shrinks, unless the caller has limited v as mouseMoveEvent does.
void CLuminanceLabel::SetThreshold(int i, float v)
{
    BoundedFloat& lower = m_pMarkers[eLOWER]->m_fValue;
    BoundedFloat& upper = m_pMarkers[eUPPER]->m_fValue;
    if (i == eLOWER) {
        lower.SetValue(v);
        upper.SetValue(std::min(std::max(upper.value, lower.value + kMinGap), 1.0f));
    } else if (i == eUPPER) {
        upper.SetValue(v);
        lower.SetValue(std::max(std::min(lower.value, upper.value - kMinGap), 0.0f));
    }
}

int CLuminanceLabel::ColumnOf(float value) const
{
    const int w = width();
    const int column = Helper::Round(static_cast<float>(w - kRampWidthLoss) * value + static_cast<float>(kRampLeft));
    // For w = 208, value 0.5 gives column 104, and value 1 gives 204, which is cut to 203, the
    // ramp's last column. The inner max keeps the bounds in order for labels narrower than 9
    // pixels.
    return std::clamp(column, kRampLeft, std::max(kRampLeft, w - 5));
}

void CLuminanceLabel::Render(int luminanceMode)
{
    const int bw = width() - kRampWidthLoss;
    const int bh = height() - kRampHeightLoss;
    // A bar too small for a ramp keeps its picture; the size is never handed
    // to the buffer as a negative count.
    unsigned int* pixels = GrowLabelPixels(m_Buffer, bw, bh);
    if (!pixels || !MP_RenderLuminanceScale(bw, bh, pixels, GetLower(), GetUpper(), luminanceMode, kHatchPhase))
        return;
    SetLabelPixels(this, pixels, bw, bh);
}

void CLuminanceLabel::UpdateHover(int x)
{
    // Tested separately, so markers close together can both be hovered, and a press then flags
    // both as dragged.
    for (CLuminanceMarker* marker : m_pMarkers)
        marker->m_bHovered = std::abs(x - marker->GetColumn()) < kMarkerHoverDistance;
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this)) {
        const int x = event->position().toPoint().x();
        // The lower marker comes first if both are flagged; the upper one then moves only when the
        // minimum gap pushes it.
        CLuminanceMarker* dragged = m_pMarkers[eLOWER]->m_bDragging   ? m_pMarkers[eLOWER]
                                    : m_pMarkers[eUPPER]->m_bDragging ? m_pMarkers[eUPPER]
                                                                      : nullptr;
        if (dragged) {
            const int w = width();
            // The offset keeps a marker from jumping to the pointer: grabbed at 101 while at
            // column 104, it goes to 114 when the pointer reaches 111.
            const int column = std::clamp(x + dragged->m_iDragOffset, kRampLeft, std::max(kRampLeft, w - 5));
            // The inverse of ColumnOf: for w = 208, column 114 gives 110 / 200 = 0.55.
            float v = static_cast<float>(column - kRampLeft) / static_cast<float>(w - kRampWidthLoss);
            const bool lower = dragged == m_pMarkers[eLOWER];
            // Leaves room for the full gap beyond the dragged marker, so the other one need not be
            // pushed out of 0..1.
            v = lower ? std::clamp(v, 0.0f, 1.0f - kMinGap) : std::clamp(v, kMinGap, 1.0f);
            SetThreshold(lower ? eLOWER : eUPPER, v);
        } else if (event->buttons() == Qt::NoButton) {
            UpdateHover(x);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this) && event->button() == Qt::LeftButton) {
        const int x = event->position().toPoint().x();
        for (CLuminanceMarker* marker : m_pMarkers) {
            // Relies on the hover flags set by earlier moves, which mouse tracking delivers
            // without a button.
            if (marker->m_bHovered) {
                marker->m_bDragging = true;
                marker->m_iDragOffset = marker->GetColumn() - x;
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this) && event->button() == Qt::LeftButton) {
        for (CLuminanceMarker* marker : m_pMarkers) {
            marker->m_bDragging = false;
            marker->m_iDragOffset = 0;
        }
        // Hover was frozen during the drag and is found anew from where the pointer is now.
        UpdateHover(event->position().toPoint().x());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasLabelPicture(this)) {
        // With both markers hovered only the lower one is reset; SetThreshold may still push the
        // upper.
        if (m_pMarkers[eLOWER]->m_bHovered) {
            SetThreshold(eLOWER, kDefaultLower);
            emit SigUpdate();
        } else if (m_pMarkers[eUPPER]->m_bHovered) {
            SetThreshold(eUPPER, kDefaultUpper);
            emit SigUpdate();
        }
    }
    // Not handed on: the base would treat the double click as a second press
    // and start a drag.
    event->accept();
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    if (HasLabelPicture(this)) {
        for (CLuminanceMarker* marker : m_pMarkers)
            marker->ClearPointerState();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!HasLabelPicture(this))
        return;
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Drawn into the ramp's rectangle, so a pixmap from before a resize is stretched until the
    // next Render.
    painter.drawPixmap(QRect(kRampLeft, kRampTop, w - kRampWidthLoss, h - kRampHeightLoss), pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const bool enabled = isEnabled();
    if (enabled) {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        // The default positions use the same mapping as the markers, which are painted later and
        // cover them when a threshold is at its default.
        const int lowerDefault = ColumnOf(kDefaultLower);
        painter.drawLine(lowerDefault, kRampTop, lowerDefault, h - 8);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        const int upperDefault = ColumnOf(kDefaultUpper);
        painter.drawLine(upperDefault, kRampTop, upperDefault, h - 8);
    }
    // A disabled bar shows just the ramp and a frame at 100 / 255 of its brightness, without
    // default lines or markers.
    const QColor frame = enabled ? LineColor(1) : LineColor(1).darker(255);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    // The outline ends one pixel beyond the QRect, at column w - 5 and row h - 8, the last ones of
    // the ramp.
    painter.drawRect(QRect(QPoint(kRampLeft, kRampTop), QPoint(w - 6, h - 9)));
    if (enabled)
        for (const CLuminanceMarker* marker : m_pMarkers)
            marker->Paint(&painter);
}
