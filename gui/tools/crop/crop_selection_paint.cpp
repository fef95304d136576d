// The crop view's overlay: dash-dot border, guides (centre mark, diagonals,
// fraction lines, spiral) and the nine handles.

#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/widgets/drawing_helpers.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The alpha byte is zero, but QColor::fromRgb ignores it and yields an opaque colour.
constexpr QRgb kShadow = 0x2E2E2E;
// Guides that need room are left out on crops with a shorter side below this.
constexpr int kGuideRoom = 120;
// Pixels left free at both ends of a diagonal, at the corner and at the centre mark.
constexpr int kDiagonalGap = 18;
constexpr int kSpiralDepth = 32;
// Recursion ends once the shorter side of the remaining rectangle has fewer pixels than this;
// kSpiralDepth caps it in addition.
constexpr int kSpiralCell = 5;

// Keeps a cut off the outer tenths of an extent: a fraction of 0.05 becomes 0.1 and its
// counterpart 0.95 becomes 0.9.
float clampFraction(float f) { return std::clamp(f, 0.1f, 0.9f); }

// The line from a corner towards the centre, shortened at both ends.
QLineF shortenedDiagonal(const QPointF& corner, const QPointF& centre)
{
    const QLineF line(corner, centre);
    const double length = line.length();
    // A line of 36 pixels or less would vanish or turn around, and one of zero length would divide
    // by zero below. A line of 100 loses 18 at both ends and keeps 64.
    if (length <= 2.0 * kDiagonalGap)
        return QLineF();
    const QPointF step = (centre - corner) * (kDiagonalGap / length);
    return QLineF(corner + step, centre - step);
}

}  // namespace

// Builds the outline relative to the handle's position from the handle unit, with corners cut by 2
// pixels. Hovering brightens the fill and the outline.
void CCropHandle::Paint(QPainter* painter) const
{
    if (!m_bVisible || m_iEdges == eCENTRE)
        return;
    const int a = m_pOwner->HandleUnit();
    painter->setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter->setBrush(m_bHovered ? QColor(Qt::white) : QColor(160, 160, 160));
    QPoint points[11];
    unsigned count = 0;
    if (m_iEdges == eLEFT || m_iEdges == eRIGHT) {
        // An upright bar, 2 units wide and 6 units tall: with a unit of 4 it reaches 4 pixels
        // sideways and 12 up and down.
        const QPoint shape[8] = {{-a, 2 - 3 * a}, {2 - a, -3 * a},    {a - 2, -3 * a}, {a, 2 - 3 * a},
                                 {a, 3 * a - 2},  {a - 2, 3 * a},      {2 - a, 3 * a},  {-a, 3 * a - 2}};
        for (const QPoint& p : shape)
            points[count++] = m_Position + p;
    } else if (m_iEdges == eTOP || m_iEdges == eBOTTOM) {
        const QPoint shape[8] = {{-3 * a, 2 - a}, {2 - 3 * a, -a}, {3 * a - 2, -a}, {3 * a, 2 - a},
                                 {3 * a, a - 2},  {3 * a - 2, a},  {2 - 3 * a, a},  {-3 * a, a - 2}};
        for (const QPoint& p : shape)
            points[count++] = m_Position + p;
    } else {
        // The L of the top left corner, with arms reaching 3 units right and down into the crop.
        // Its 11 points are the most that the points array has to hold.
        const QPoint shape[11] = {{2 - a, -a}, {3 * a - 2, -a}, {3 * a, 2 - a},  {3 * a, a - 2},
                                  {3 * a - 2, a}, {a, a},       {a, 3 * a - 2},  {a - 2, 3 * a},
                                  {2 - a, 3 * a}, {-a, 3 * a - 2}, {-a, 2 - a}};
        // The other corners are mirror images, so the arms point into the crop there too: the top
        // right one flips x and its arm runs left.
        const int sx = (m_iEdges & eRIGHT) ? -1 : 1;
        const int sy = (m_iEdges & eBOTTOM) ? -1 : 1;
        for (const QPoint& p : shape)
            points[count++] = m_Position + QPoint(sx * p.x(), sy * p.y());
    }
    GUI::DrawPolygon(painter, points, count);
}

void CCropSelection::Paint(QPainter* painter)
{
    if (!HasGeometry())
        return;
    // The guides and handles change pen, brush and other state; restoring hands the caller its
    // painter back as it was.
    painter->save();
    const int l = m_CropRect.Left(), t = m_CropRect.Top(), r = m_CropRect.Right(), b = m_CropRect.Bottom();
    painter->setPen(QPen(QColor::fromRgb(static_cast<QRgb>(MP_UI_GetLineColor(1))), 1, Qt::DashDotLine));
    // The four sides start from two opposite corners, so the dash pattern begins at the top left
    // and at the bottom right.
    painter->drawLine(l, t, r, t);
    painter->drawLine(l, t, l, b);
    painter->drawLine(r, b, r, t);
    painter->drawLine(r, b, l, b);
    PaintGuides(painter);
    // Handles are left out during a drag so that they do not cover the edges being placed.
    if (!IsDragging())
        for (const CCropHandle* handle : m_pHandles)
            handle->Paint(painter);
    painter->restore();
}

void CCropSelection::PaintGuides(QPainter* painter)
{
    const SCropData& data = m_pWindow->m_sCropData;
    // Clears the brush so that the centre circle is drawn as a ring and not filled.
    painter->setBrush(Qt::NoBrush);
    // A symmetric crop gets here without the centre option too, because its diagonals are drawn by
    // the same method.
    if (data.bShowCentre || data.bSymmetric)
        PaintCentreGuides(painter);
    if (data.iGuideType == 1)
        PaintFractionLines(painter);
    else if (data.iGuideType == 2)
        PaintSpiral(painter);
}

void CCropSelection::PaintCentreGuides(QPainter* painter)
{
    const SCropData& data = m_pWindow->m_sCropData;
    const int l = m_CropRect.Left(), t = m_CropRect.Top(), r = m_CropRect.Right(), b = m_CropRect.Bottom();
    const QPoint centre(Helper::Round((l + r) * 0.5f), Helper::Round((t + b) * 0.5f));
    const int shorter = std::min(std::max(0, r - l), std::max(0, b - t));
    painter->save();
    // With no other guide chosen the mark is shown on small crops as well; beside a guide it needs
    // the room.
    if (data.bShowCentre && (data.iGuideType == 0 || shorter >= kGuideRoom)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        // The 5 pixel dark ring under the 3 pixel white one leaves a dark rim of 1 pixel on either
        // side, so the mark shows on light and dark images.
        painter->setPen(QPen(QColor::fromRgb(kShadow), 5, Qt::SolidLine));
        GUI::DrawCircle(painter, centre, 6);
        painter->setPen(QPen(Qt::white, 3, Qt::SolidLine));
        GUI::DrawCircle(painter, centre, 6);
    }
    if (data.bSymmetric && shorter >= kGuideRoom) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        // The label's paintEvent hands over a painter in Source mode, which copies pixels; the
        // half transparent lines need to be blended over the image. The restore below brings the
        // old mode back.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setOpacity(0.5);
        const QPointF centreF(centre);
        const QLineF diagonals[4] = {shortenedDiagonal(QPointF(l, t), centreF),
                                     shortenedDiagonal(QPointF(r, t), centreF),
                                     shortenedDiagonal(QPointF(l, b), centreF),
                                     shortenedDiagonal(QPointF(r, b), centreF)};
        painter->setPen(QPen(QColor::fromRgb(kShadow), 3, Qt::SolidLine));
        painter->drawLines(diagonals, 4);
        painter->setPen(QPen(Qt::white, 1, Qt::SolidLine));
        painter->drawLines(diagonals, 4);
    }
    painter->restore();
}

void CCropSelection::PaintFractionLines(QPainter* painter)
{
    const float f = m_pWindow->m_sCropData.fGuideFraction;
    // Zero, negative and NaN fractions draw nothing.
    if (!(f > 0.0f))
        return;
    const float p = clampFraction(f);
    const float q = clampFraction(1.0f - f);
    const int l = m_CropRect.Left(), t = m_CropRect.Top(), r = m_CropRect.Right(), b = m_CropRect.Bottom();
    const int w = std::max(0, r - l);
    const int h = std::max(0, b - t);
    painter->setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    // Draws a line at the fraction and one at its mirror image, on both axes. A fraction of 0.25
    // on a width of 400 puts them 100 and 300 pixels from the left; at 0.5 both fall on the same
    // place.
    for (const float fraction : {p, q}) {
        const int x = l + Helper::Round(w * fraction);
        const int y = t + Helper::Round(h * fraction);
        GUI::DrawShadowedLine(painter, QLine(x, t, x, b), 1);
        GUI::DrawShadowedLine(painter, QLine(l, y, r, y), 1);
    }
}

void CCropSelection::PaintSpiral(QPainter* painter)
{
    const int l = m_CropRect.Left(), t = m_CropRect.Top(), r = m_CropRect.Right(), b = m_CropRect.Bottom();
    // Also guards the division by the height below.
    if (r - l <= 0 || b - t <= 0)
        return;
    // Hysteresis keeps the spiral from flipping while a near-square crop is dragged.
    const float ratio = static_cast<float>(r - l) / static_cast<float>(b - t);
    // Orientation 0 holds until the ratio drops below 0.95 and 1 holds until it rises above 1.05,
    // so a ratio of 1.0 keeps either. The unset -1 is decided at 1.0.
    if (m_iSpiralOrientation == 0)
        m_iSpiralOrientation = ratio >= 0.95f ? 0 : 1;
    else if (m_iSpiralOrientation == 1)
        m_iSpiralOrientation = ratio > 1.05f ? 0 : 1;
    else
        m_iSpiralOrientation = ratio >= 1.0f ? 0 : 1;
    // The lists belong to one paint run; entries left from the previous one would suppress lines
    // that have to be drawn again.
    m_DrawnColumns.clear();
    m_DrawnRows.clear();
    PaintSpiralStep(painter, m_iSpiralOrientation, l, t, r, b, 0);
}

// Splits the rectangle into a cell, which gets an arc, and a rest, which is split again with the
// next type. Unmirrored, the cells of types 0 to 3 lie left, top, right and bottom, so the spiral
// winds inwards.
void CCropSelection::PaintSpiralStep(QPainter* painter, int type, int left, int top, int right, int bottom, int depth)
{
    const SCropData& data = m_pWindow->m_sCropData;
    const float f = data.fGuideFraction;
    if (right < left || bottom < top || !(f > 0.0f) || depth >= kSpiralDepth ||
        std::min(right - left + 1, bottom - top + 1) < kSpiralCell)
        return;
    const float a = clampFraction(f);
    const float b = clampFraction(1.0f - f);
    // Clamped so that rounding cannot put the cut outside the rectangle.
    auto cutX = [&](float g) { return std::clamp(left + Helper::Round(std::max(0, right - left) * g), left, right); };
    auto cutY = [&](float g) { return std::clamp(top + Helper::Round(std::max(0, bottom - top) * g), top, bottom); };

    const bool horizontal = type == 0 || type == 2;
    const bool mirrored = horizontal ? data.bGuideMirrorX : data.bGuideMirrorY;
    // Types 0 and 1 cut at b and keep the first part as the cell; 2 and 3 cut
    // at a and keep the second. Mirroring swaps both.
    const bool cellFirst = (type < 2) != mirrored;
    const float g = (type < 2) != mirrored ? b : a;
    QRect cell, rest;
    if (horizontal) {
        // For a rectangle of 0..100 and a fraction of 0.4, type 0 cuts at 0.6, so the cell is
        // 0..60 and the rest 60..100. Both parts include the cut column, which lets PaintCellSides
        // recognise it as one line.
        const int d = cutX(g);
        const QRect first(QPoint(left, top), QPoint(d, bottom));
        const QRect second(QPoint(d, top), QPoint(right, bottom));
        cell = cellFirst ? first : second;
        rest = cellFirst ? second : first;
    } else {
        const int d = cutY(g);
        const QRect first(QPoint(left, top), QPoint(right, d));
        const QRect second(QPoint(left, d), QPoint(right, bottom));
        cell = cellFirst ? first : second;
        rest = cellFirst ? second : first;
    }

    // Mirroring moves the cell to the other side, so its arc needs another quadrant: both mirrors
    // turn it by two, a single one by one step whose sign depends on the cut's direction.
    int shift = 0;
    if (data.bGuideMirrorX && data.bGuideMirrorY)
        shift = 2;
    else if (data.bGuideMirrorX)
        shift = horizontal ? 1 : -1;
    else if (data.bGuideMirrorY)
        shift = horizontal ? -1 : 1;

    if (cell.right() < cell.left() || cell.bottom() < cell.top())
        return;
    PaintCellSides(painter, rest.left(), rest.top(), rest.right(), rest.bottom());
    PaintCellSides(painter, cell.left(), cell.top(), cell.right(), cell.bottom());
    // The double modulo brings negative sums into 0..3, as C++ keeps the sign: type 0 with a shift
    // of -1 gives 3.
    PaintSpiralArc(painter, cell.left(), cell.top(), cell.right(), cell.bottom(), ((type + shift) % 4 + 4) % 4);
    PaintSpiralStep(painter, (type + 1) % 4, rest.left(), rest.top(), rest.right(), rest.bottom(), depth + 1);
}

// Draws a side just when its row or column is not yet listed, whatever span was drawn there.
// Neighbouring parts share sides, and a second dotted line on top could fill the gaps of the
// first.
void CCropSelection::PaintCellSides(QPainter* painter, int left, int top, int right, int bottom)
{
    painter->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    if (!m_DrawnRows.contains(top)) {
        painter->drawLine(left, top, right, top);
        m_DrawnRows.append(top);
    }
    if (!m_DrawnColumns.contains(right)) {
        painter->drawLine(right, top, right, bottom);
        m_DrawnColumns.append(right);
    }
    if (!m_DrawnRows.contains(bottom)) {
        painter->drawLine(right, bottom, left, bottom);
        m_DrawnRows.append(bottom);
    }
    if (!m_DrawnColumns.contains(left)) {
        painter->drawLine(left, top, left, bottom);
        m_DrawnColumns.append(left);
    }
}

// Draws a quarter of an ellipse whose centre is a corner of the cell. Quadrant 0 is the top left
// quarter about the cell's bottom right corner; 1, 2 and 3 follow clockwise.
void CCropSelection::PaintSpiralArc(QPainter* painter, int left, int top, int right, int bottom, int quadrant)
{
    static const int kStart[4] = {90, 0, 270, 180};
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    const QPoint offsets[4] = {{0, 0}, {-w, 0}, {-w, -h}, {0, -h}};
    // The box is twice the cell less one pixel, so its middle falls on the corner pixel: a cell of
    // 0..62 is 63 wide, and its box of 125 covers 0..124 with the middle at 62.
    const QRect box(left + offsets[quadrant].x(), top + offsets[quadrant].y(), 2 * w - 1, 2 * h - 1);
    painter->setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    GUI::DrawShadowedArcInRect(painter, box, kStart[quadrant], 90, 1);
}
