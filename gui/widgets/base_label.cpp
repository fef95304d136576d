/*
 * Supplies the geometry and theme colours that self-painting labels build on. Rectangles are
 * derived from the current contents rectangle on each call, so nothing has to be refreshed after a
 * resize; the margin is the only state. Colours are looked up by style token at each call, with
 * black as the fallback for backgrounds. One class works in floating point, the other in integer
 * pixels.
 */
#include "gui/widgets/base_label.h"

#include "engine/helper/helper_geometry.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/pixmap_button_checks.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace GUI {

namespace {

// The extent must be above 0; GetRelativePos checks that before calling.
double clampedFraction(double value, double extent)
{
    return std::clamp(value / extent, 0.0, 1.0);
}

}  // namespace

bool ColorFromStyleToken(const QString& token, QColor& color)
{
    bool ok = false;
    // The expanded token must be bare hexadecimal digits, as a leading # would fail the
    // conversion. fromRgb ignores alpha, so the colour is opaque.
    const uint rgb = ExpandStyleTokens(token).toUInt(&ok, 16);
    if (ok)
        color = QColor::fromRgb(rgb);
    return ok;
}

CBaseLabel::CBaseLabel(QWidget* parent)
    : QLabel(parent)
{
}

QRectF CBaseLabel::GetContentsRectF() const
{
    return QRectF(contentsRect());
}

QRectF CBaseLabel::GetInnerRect() const
{
    const QRectF r = GetContentsRectF();
    const qreal m = m_fMargin;
    // Strictly greater, so the result has a positive size: margin 3 turns 400 x 300 into 394 x
    // 294, while a width of 6 gives the zero rectangle.
    if (r.width() > 2 * m && r.height() > 2 * m)
        return QRectF(r.x() + m, r.y() + m, r.width() - 2 * m, r.height() - 2 * m);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::GetPixmapRect() const
{
    const QPixmap label = pixmap();
    if (!IsValidPixmap(&label))
        return QRectF(0, 0, 0, 0);
    return QRectF(QPointF(0, 0), QSizeF(label.size()));
}

QPointF CBaseLabel::GetRelativePos(const QPointF& pos) const
{
    const QRectF r = GetContentsRectF();
    if (r.width() <= 0 || r.height() <= 0)
        return QPointF(0, 0);
    return QPointF(clampedFraction(pos.x(), r.width()), clampedFraction(pos.y(), r.height()));
}

QPointF CBaseLabel::GetRelativePos(const QPoint& pos) const
{
    return GetRelativePos(QPointF(pos));
}

void CBaseLabel::DrawBorder(QPainter* painter) const
{
    painter->save();
    // QRect's right and bottom are the last pixels inside, so the lines are not cut off at the
    // edge.
    const QRect r = contentsRect();
    QColor color;
    if (r.right() >= r.left() && r.bottom() >= r.top() && ColorFromStyleToken("STYLE_BORDERCOLOR", color)) {
        painter->setPen(QPen(color, 1, Qt::SolidLine));
        painter->drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        painter->drawLine(r.right(), r.bottom(), r.right(), r.top());
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    painter->restore();
}

QColor CBaseLabel::GetBackgroundColor() const
{
    QColor color(Qt::black);
    ColorFromStyleToken("STYLE_BACKGROUND", color);
    return color;
}

QColor CBaseLabel::GetBackgroundColorPlus2() const
{
    QColor color(Qt::black);
    ColorFromStyleToken("STYLE_BACKGROUND+2", color);
    return color;
}

iCBaseLabel::iCBaseLabel(QWidget* parent)
    : QLabel(parent)
{
}

QRect iCBaseLabel::GetInnerRect() const
{
    const QRect r = contentsRect();
    const int m = m_iMargin;
    if (Helper::RectExceedsSize(r, QPoint(2 * m, 2 * m)))
        return r.adjusted(m, m, -m, -m);
    return QRect();
}

QPointF iCBaseLabel::GetRelativePos(const QPoint& pos) const
{
    const QRect r = contentsRect();
    if (!r.isValid())
        return QPointF(0, 0);
    // Adding 1 gives the pixel count, as right() is inclusive: 0 to 99 is 100 wide.
    const float w = static_cast<float>(r.right() - r.left() + 1);
    const float h = static_cast<float>(r.bottom() - r.top() + 1);
    return QPointF(std::clamp(static_cast<float>(pos.x()) / w, 0.0f, 1.0f),
                   std::clamp(static_cast<float>(pos.y()) / h, 0.0f, 1.0f));
}

}  // namespace GUI
