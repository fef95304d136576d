#pragma once

// Painter helpers of the image views' overlays (crop frames, shapes, brush
// circles, markers, texts). The shadowed forms draw each shape twice, first
// in a dark shadow one pixel right and down, then in the caller's pen, so the
// overlay stays legible on any picture; they leave the caller's pen, brush
// and the rest of the painter state as they found them. The plain forms draw
// with the painter's current pen and brush and do not save its state.

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace GUI {

// Arc in the square of side 2r + 1 around the centre; nothing when r < 1.
void DrawArc(QPainter* painter, const QPoint& centre, int r, int startDeg, int spanDeg);
// Arc in the square of side 2r around the centre; nothing unless r > 0.
void DrawArcF(QPainter* painter, const QPointF& centre, float r, float startDeg, float spanDeg);
// Ellipse in the square of side 2r + 1 around the centre; nothing unless r > 0.
void DrawCircle(QPainter* painter, const QPoint& centre, int r);
// Ellipse in the square of side 2r around the centre; nothing unless r > 0.
void DrawCircleF(QPainter* painter, const QPointF& centre, float r);
// Diagonal cross of the given size around the centre rounded to whole pixels.
void DrawCross(QPainter* painter, const QPointF& centre, float size);
// Polygon through the points, odd-even filled; nothing for count 0.
void DrawPolygon(QPainter* painter, const QPoint* points, unsigned count);
// One-pixel outline in the colour, lying inside rect; nothing for an invalid rect.
void DrawRectOutline(QPainter* painter, const QRect& rect, const QColor& colour);
// Top and left edges in topLeft, bottom and right edges in bottomRight;
// nothing for an invalid rect.
void DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// Shadowed forms; a pen width greater than 0 replaces the shadow pen's width.
void DrawShadowedLine(QPainter* painter, const QLine& line, int penWidth);
void DrawShadowedCircle(QPainter* painter, const QPoint& centre, int r, int penWidth);
void DrawShadowedArc(QPainter* painter, const QPoint& centre, int r, int startDeg, int spanDeg, int penWidth);
void DrawShadowedArcInRect(QPainter* painter, const QRect& rect, int startDeg, int spanDeg, int penWidth);
void DrawShadowedCross(QPainter* painter, const QPointF& centre, float size, int penWidth);
// (x, y) is the start of the text's base line.
void DrawShadowedText(QPainter* painter, int x, int y, const QString& text);

// Texts on a picture stand on a plate: a backing rectangle dark enough under
// a light ink (light enough under a dark one) that the ink reads at the
// theme's text contrast whatever the picture shows beneath. The plate of a
// text laid out in box with the painter's font, with a margin around it:
QRect TextPlateRect(const QPainter* painter, const QRect& box, int flags, const QString& text);
// Fills the plates as one area (overlapping plates are not darker), then
// the caller draws the texts.
void FillTextPlates(QPainter* painter, const std::vector<QRect>& plates, const QColor& ink);
// One text on its plate, in ink; the painter's state is left as it was.
void DrawTextOnPlate(QPainter* painter, const QRect& box, int flags, const QString& text, const QColor& ink);

}  // namespace GUI
