#pragma once

// Bases of the image views that paint their picture and overlays themselves:
// a margin around the image area, the rectangles and relative pointer
// positions their paint and mouse handlers need, and themed colours.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace GUI {

// The colour of a style token ("STYLE_BORDERCOLOR", "STYLE_BACKGROUND+2", ...)
// of the active theme; false, and the colour untouched, when the token does
// not expand to a hexadecimal number.
bool ColorFromStyleToken(const QString& token, QColor& color);

class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget* parent);

    // Negative margins count as 0.
    void SetMargin(float fMargin) { m_fMargin = fMargin > 0.0f ? fMargin : 0.0f; }

    QRectF GetContentsRectF() const;
    // The contents rectangle less the margin on every side; all zero when the
    // margin leaves no room (width or height not above twice the margin).
    QRectF GetInnerRect() const;
    // (0, 0) and the pixmap's size; all zero without a usable pixmap.
    QRectF GetPixmapRect() const;
    // The point as a fraction of the contents rectangle's size, each
    // coordinate clamped to 0..1; (0, 0) for an empty label. The rectangle's
    // origin is not subtracted: callers pass label coordinates.
    QPointF GetRelativePos(const QPointF& pos) const;
    QPointF GetRelativePos(const QPoint& pos) const;

    // A one-pixel frame in the theme's border colour along the contents
    // rectangle; nothing when that colour cannot be read.
    void DrawBorder(QPainter* painter) const;
    // The theme's background and the background two steps lighter; black
    // when the theme gives no colour.
    QColor GetBackgroundColor() const;
    QColor GetBackgroundColorPlus2() const;

protected:
    float m_fMargin = 0.0f;
};

// The same idea with an integer margin and integer rectangles.
class iCBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit iCBaseLabel(QWidget* parent);

    void SetMargin(int iMargin) { m_iMargin = iMargin > 0 ? iMargin : 0; }

    QRect GetContentsRect() const { return contentsRect(); }
    // The contents rectangle less the margin on every side; the null rectangle
    // when it is invalid or the margin leaves no room.
    QRect GetInnerRect() const;
    // The point as a fraction of the contents rectangle's pixel size (single
    // precision), clamped to 0..1; (0, 0) for an invalid rectangle.
    QPointF GetRelativePos(const QPoint& pos) const;

protected:
    int m_iMargin = 0;
};

}  // namespace GUI
