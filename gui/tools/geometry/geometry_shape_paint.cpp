// Drawing of one shape slot over the geometry painter's view: frame, axes,
// the pulsing centre marker and the resize handles.
#include "gui/tools/geometry/geometry_shape.h"

#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_numbers.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/widgets/drawing_helpers.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// The idle marker's pulse period in milliseconds.
constexpr float kGeometryPulsePeriod = 2000.0f;

// Relies on the order of EGeometryState: hovered, selected, moving and resizing lie side by side,
// only idle falls outside.
bool geometryShapeOutlined(int state) { return state >= eGEOSTATE_HOVER && state <= eGEOSTATE_RESIZING; }

// Selected shapes invert what lies under their outline; a hovered one keeps
// the painter's mode.
void geometryOutlineMode(QPainter* painter, int state)
{
    // White drawn with Difference yields 255 minus the backdrop, so 200 becomes 55. The mode stays
    // on the painter after the return, and later drawing inherits it until it sets its own.
    if (state >= eGEOSTATE_SELECTED)
        painter->setCompositionMode(QPainter::CompositionMode_Difference);
}

void geometryDashedPass(QPainter* painter, const QLine& first, const QLine& second)
{
    // Only the first line is measured, so both lines must be equally long. At 640 pixels the
    // pattern is 10 on and 20 off, since dash entries count in pen widths and the pen is 1 wide.
    const double length = std::hypot(double(first.dx()), double(first.dy()));
    QPen pen(Qt::white, 1, Qt::CustomDashLine);
    // A dash pattern needs positive entries; a line of no length draws solid.
    if (length > 0.0)
        pen.setDashPattern({length / 64.0, length / 32.0});
    else
        pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->drawLine(first);
    painter->drawLine(second);
}

}  // namespace

void SGeometryHandle::Draw(QPainter* painter) const
{
    if (!bVisible)
        return;
    painter->setBrush(QBrush(bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter->setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    const int x = position.x();
    const int y = position.y();
    QPoint points[11];
    unsigned count = 0;
    const bool left = iSides & eSIDE_LEFT;
    const bool right = iSides & eSIDE_RIGHT;
    const bool top = iSides & eSIDE_TOP;
    const bool bottom = iSides & eSIDE_BOTTOM;
    if ((left || right) && (top || bottom)) {
        // The outline of the top left corner, an angle whose arms run right and down along the
        // edges. The signs dx and dy mirror it for the other corners, so the arms always point
        // into the shape.
        static const int kX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
        static const int kY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
        const int dx = left ? 1 : -1;
        const int dy = top ? 1 : -1;
        for (int i = 0; i < 11; ++i)
            points[i] = QPoint(x + dx * kX[i], y + dy * kY[i]);
        count = 11;
    } else if (left || right) {
        // Upright bar for the left and right edge; it is symmetric and needs no mirroring.
        static const QPoint kBar[8] = {{-3, -7}, {-1, -9}, {1, -9}, {3, -7}, {3, 7}, {1, 9}, {-1, 9}, {-3, 7}};
        for (int i = 0; i < 8; ++i)
            points[i] = QPoint(x, y) + kBar[i];
        count = 8;
    } else {
        static const QPoint kBar[8] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
        for (int i = 0; i < 8; ++i)
            points[i] = QPoint(x, y) + kBar[i];
        count = 8;
    }
    GUI::DrawPolygon(painter, points, count);
}

void CGeometry::DrawFrame(QPainter* painter) const
{
    if (!geometryShapeOutlined(m_iState))
        return;
    const QRect r = RectPx();
    // RectPx() returns an empty rectangle when the image has no extent.
    if (r.right() < r.left() || r.bottom() < r.top())
        return;
    painter->setBrush(Qt::NoBrush);
    geometryOutlineMode(painter, m_iState);
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // Opposite edges share a call because they have the same length. The second line runs
    // backwards, which makes the dashes point-symmetric about the middle of the frame.
    geometryDashedPass(painter, QLine(l, t, rt, t), QLine(rt, b, l, b));
    geometryDashedPass(painter, QLine(l, t, l, b), QLine(rt, b, rt, t));
}

void CGeometry::DrawAxes(QPainter* painter) const
{
    if (!geometryShapeOutlined(m_iState))
        return;
    const BoundedRect& image = m_pLabel->ImageRect();
    // Needed because CenterPx() falls back to (0, 0) without an extent, and the axes would start
    // in the label's corner.
    if (image.Right() - image.Left() <= 0 || image.Bottom() - image.Top() <= 0)
        return;
    const QRect r = RectPx();
    const QPoint c = CenterPx();
    painter->setBrush(Qt::NoBrush);
    geometryOutlineMode(painter, m_iState);
    painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
    // Four lines from the centre instead of two across: the rectangle is cut at the image border,
    // so the arms can differ in length.
    painter->drawLine(c, QPoint(r.left(), c.y()));
    painter->drawLine(c, QPoint(r.right(), c.y()));
    painter->drawLine(c, QPoint(c.x(), r.top()));
    painter->drawLine(c, QPoint(c.x(), r.bottom()));
}

void CGeometry::DrawCenterMarker(QPainter* painter) const
{
    QColor ring = GetColor();
    QColor outer(0, 0, 0);
    // Only an idle shape pulses; in the other states the marker has its full colour and a black
    // rim.
    if (m_iState == eGEOSTATE_IDLE) {
        const float phase = m_pLabel->Phase();
        ring = Helper::PingPongColor(QColor(64, 64, 64), GetColor(),
                                     Helper::AnimationPhase(phase, kGeometryPulsePeriod, 0.0f));
        outer = Helper::PingPongColor(QColor(0, 0, 0), QColor(128, 128, 128),
                                      Helper::AnimationPhase(phase, kGeometryPulsePeriod, 0.5f));
    }
    const QPoint c = CenterPx();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(outer);
    // Painted from large to small, so radius 5 over radius 6 leaves a rim one pixel wide.
    GUI::DrawCircle(painter, c, 6);
    painter->setBrush(ring);
    GUI::DrawCircle(painter, c, 5);
    painter->setBrush(ring.lighter(120));
    GUI::DrawCircle(painter, c, 3);

    // The outline may have left Difference on the painter, under which a black line would change
    // nothing.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The opacity is not restored here, so later drawing with this painter must set its own.
    painter->setOpacity(0.4);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    // The upright stroke turns the minus into a plus for positive shapes.
    if (m_Data.iDirection == eGEOMETRY_POSITIVE)
        painter->drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
}
