/*
 * Turns centres, radii, degrees and rectangles into QPainter calls for overlays, and lays backing
 * plates under text. The shadowed functions share one pattern: a ShadowPass saves the painter and
 * sets the dark pen, the shape is drawn one pixel off, the caller's pen comes back and the shape
 * is drawn in place. For text, TextPlateRect measures, FillTextPlates picks the opacity from the
 * ink and fills, and the text goes on top last.
 */
#include "gui/widgets/drawing_helpers.h"

#include "engine/helper/helper_numbers.h"
#include "gui/mainwindow/text_contrast.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRegion>

#include <algorithm>

namespace {

const QColor kShadowColour(0x2E, 0x2E, 0x2E);

// QRect's corners are both inclusive, so the side is odd and the centre pixel lies in the middle:
// centre 10 and r 3 span 7 to 13, a width of 7.
QRectF circleRect(const QPoint& centre, int r)
{
    return QRectF(QRect(QPoint(centre.x() - r, centre.y() - r), QPoint(centre.x() + r, centre.y() + r)));
}

// Here the width is a plain distance: centre 10 and r 3 give left 7 and width 6, not 7.
QRectF circleRectF(const QPointF& centre, float r)
{
    const qreal left = centre.x() - r;
    const qreal top = centre.y() - r;
    return QRectF(left, top, (centre.x() + r) - left, (centre.y() + r) - top);
}

// Saves the painter and keeps the caller's pen while the shadow is drawn with
// a copy of it in the shadow colour; restores everything when it goes.
class ShadowPass
{
public:
    // The pen is copied before it is replaced, so a penWidth of 0 or less leaves the shadow as
    // wide as the caller's pen.
    ShadowPass(QPainter* painter, int penWidth) : m_painter(painter), m_pen(painter->pen())
    {
        m_painter->save();
        QPen shadow = m_pen;
        shadow.setColor(kShadowColour);
        if (penWidth > 0)
            shadow.setWidth(penWidth);
        m_painter->setPen(shadow);
    }
    // Runs at the end of the drawing function's scope, so save and restore stay paired.
    ~ShadowPass() { m_painter->restore(); }
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Switches from the shadow to the caller's own pen.
    void useOwnPen() { m_painter->setPen(m_pen); }

private:
    QPainter* m_painter;
    QPen m_pen;
};

}  // namespace

void GUI::DrawArc(QPainter* painter, const QPoint& centre, int r, int startDeg, int spanDeg)
{
    if (r < 1)
        return;
    // QPainter takes angles in sixteenths of a degree, so 90 becomes 1440; positive spans run
    // counter-clockwise.
    painter->drawArc(circleRect(centre, r), startDeg * 16, spanDeg * 16);
}

void GUI::DrawArcF(QPainter* painter, const QPointF& centre, float r, float startDeg, float spanDeg)
{
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!(r > 0.0f))
        return;
    painter->drawArc(circleRectF(centre, r), Helper::Round(startDeg * 16.0f), Helper::Round(spanDeg * 16.0f));
}

void GUI::DrawCircle(QPainter* painter, const QPoint& centre, int r)
{
    if (r <= 0)
        return;
    painter->drawEllipse(QRect(QPoint(centre.x() - r, centre.y() - r), QPoint(centre.x() + r, centre.y() + r)));
}

void GUI::DrawCircleF(QPainter* painter, const QPointF& centre, float r)
{
    if (!(r > 0.0f))
        return;
    painter->drawEllipse(circleRectF(centre, r));
}

void GUI::DrawCross(QPainter* painter, const QPointF& centre, float size)
{
    // Only the centre is rounded, not the arms: centre 10.4 with size 5 runs from 7.5 to 12.5.
    const float cx = static_cast<float>(Helper::Round(static_cast<float>(centre.x())));
    const float cy = static_cast<float>(Helper::Round(static_cast<float>(centre.y())));
    const float h = size * 0.5f;
    painter->drawLine(QLineF(cx - h, cy - h, cx + h, cy + h));
    painter->drawLine(QLineF(cx + h, cy - h, cx - h, cy + h));
}

void GUI::DrawPolygon(QPainter* painter, const QPoint* points, unsigned count)
{
    painter->save();
    if (count > 0)
        painter->drawPolygon(points, static_cast<int>(count), Qt::OddEvenFill);
    painter->restore();
}

void GUI::DrawRectOutline(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->save();
    if (rect.left() <= rect.right() && rect.top() <= rect.bottom()) {
        painter->setPen(QPen(colour));
        // A one-pixel pen paints one pixel beyond a QRect's width and height, hence the shorter
        // corner: a 10 x 10 rect at 0 is drawn as 9 x 9 and covers pixels 0 to 9.
        painter->drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
    }
    painter->restore();
}

void GUI::DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter->save();
    if (rect.left() <= rect.right() && rect.top() <= rect.bottom()) {
        // The two pairs of edges meet at the top right and bottom left corners; the pair drawn
        // last, topLeft, colours them.
        painter->setPen(QPen(bottomRight));
        painter->drawLine(rect.bottomRight(), rect.topRight());
        painter->drawLine(rect.bottomRight(), rect.bottomLeft());
        painter->setPen(QPen(topLeft));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
    }
    painter->restore();
}

void GUI::DrawShadowedLine(QPainter* painter, const QLine& line, int penWidth)
{
    ShadowPass pass(painter, penWidth);
    painter->drawLine(line.translated(1, 1));
    pass.useOwnPen();
    painter->drawLine(line);
}

void GUI::DrawShadowedCircle(QPainter* painter, const QPoint& centre, int r, int penWidth)
{
    ShadowPass pass(painter, penWidth);
    // DrawCircle uses the painter's brush, so a brush set by the caller fills both circles, the
    // upper one covering most of the lower.
    DrawCircle(painter, centre + QPoint(1, 1), r);
    pass.useOwnPen();
    DrawCircle(painter, centre, r);
}

void GUI::DrawShadowedArc(QPainter* painter, const QPoint& centre, int r, int startDeg, int spanDeg, int penWidth)
{
    ShadowPass pass(painter, penWidth);
    DrawArc(painter, centre + QPoint(1, 1), r, startDeg, spanDeg);
    pass.useOwnPen();
    DrawArc(painter, centre, r, startDeg, spanDeg);
}

void GUI::DrawShadowedArcInRect(QPainter* painter, const QRect& rect, int startDeg, int spanDeg, int penWidth)
{
    ShadowPass pass(painter, penWidth);
    painter->drawArc(rect.translated(1, 1), startDeg * 16, spanDeg * 16);
    pass.useOwnPen();
    painter->drawArc(rect, startDeg * 16, spanDeg * 16);
}

void GUI::DrawShadowedCross(QPainter* painter, const QPointF& centre, float size, int penWidth)
{
    ShadowPass pass(painter, penWidth);
    DrawCross(painter, centre + QPointF(1.0, 1.0), size);
    pass.useOwnPen();
    DrawCross(painter, centre, size);
}

void GUI::DrawShadowedText(QPainter* painter, int x, int y, const QString& text)
{
    // Width 0 leaves the pen width alone; only the colour matters for text.
    ShadowPass pass(painter, 0);
    painter->drawText(QPointF(x + 1, y + 1), text);
    pass.useOwnPen();
    painter->drawText(x, y, text);
}

QRect GUI::TextPlateRect(const QPainter* painter, const QRect& box, int flags, const QString& text)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect bounds = metrics.boundingRect(box, flags, text);
    // Blank text yields a null rectangle, which adds nothing to the area in FillTextPlates.
    if (text.trimmed().isEmpty() || bounds.isEmpty())
        return {};
    // A font height of 20 gives a margin of 5 at the sides and 2 above and below; heights under 12
    // get the minimum of 2 and 1.
    const int margin = std::max(2, metrics.height() / 4);
    return bounds.adjusted(-margin, -margin / 2, margin, margin / 2);
}

void GUI::FillTextPlates(QPainter* painter, const std::vector<QRect>& plates, const QColor& ink)
{
    // The plate's worst case is the picture's brightest white under a light
    // ink (its blackest black under a dark one): the plate covers as much of
    // it as that case needs.
    const bool lightInk = ContrastRatio(ink, Qt::black) >= ContrastRatio(ink, Qt::white);
    // The plate takes whichever of black and white contrasts more with the ink.
    const QColor end = lightInk ? QColor(Qt::black) : QColor(Qt::white);
    const int worst = lightInk ? 255 : 0;
    int alpha = 128;
    // Tries 128, 132 and so on up to 252 and stops at the first opacity that is enough. If none
    // is, alpha leaves the loop at 256 and is capped to 255, an opaque plate.
    for (; alpha < 255; alpha += 4) {
        // The grey that results from blending the plate over the worst pixel, with 127 added to
        // round to nearest: a black plate at alpha 128 over white gives 127.
        const int shown = (worst * (255 - alpha) + end.red() * alpha + 127) / 255;
        if (ContrastRatio(ink, QColor(shown, shown, shown)) >= kThemeTextContrast)
            break;
    }
    QRegion area;
    for (const QRect& plate : plates)
        area += plate;
    if (area.isEmpty())
        return;
    painter->save();
    // The opacity was worked out for ordinary blending, so a mode set by the caller must not
    // apply.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QColor fill = end;
    fill.setAlpha(std::min(alpha, 255));
    // A region's rectangles do not overlap, so each pixel is blended once.
    for (const QRect& rect : area)
        painter->fillRect(rect, fill);
    painter->restore();
}

void GUI::DrawTextOnPlate(QPainter* painter, const QRect& box, int flags, const QString& text, const QColor& ink)
{
    // Must precede the text, and uses the same box, flags and font so that the plate lies where
    // the text will.
    FillTextPlates(painter, {TextPlateRect(painter, box, flags, text)}, ink);
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(ink);
    painter->drawText(box, flags, text);
    painter->restore();
}
