/*
 * Draws with the painter helpers on a small white image and reads single pixels back, and calls
 * the pixmap and mouse button predicates directly. The drawing tests go through paint(), which
 * sets up the painter, runs the test's lambda and then checks that pen and brush are as before. A
 * lambda that sets a pen of its own must therefore put the dashed one back before it returns.
 * isBlank() tells an untouched image from one that was drawn on.
 */
#include "gui/widgets/drawing_helpers.h"
#include "gui/widgets/pixmap_button_checks.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPen = qRgb(200, 30, 30);
const QRgb kShadow = qRgb(0x2E, 0x2E, 0x2E);

// Paints on a white image with a red cosmetic pen; also checks that the
// helper gave the painter back with the caller's pen and brush.
QImage paint(const std::function<void(QPainter*)>& draw)
{
    // RGB32 pixels read back with full alpha, just as qRgb() builds them, so pixel() can be
    // compared with the constants directly.
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    // Dashes and round caps differ from a default pen, so a helper that put back only the colour
    // and width would fail the comparison below.
    QPen pen(QColor(kPen), 1, Qt::DashLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw(&painter);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), QBrush(Qt::NoBrush));
    return image;
}

int countPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

bool isBlank(const QImage& image) { return countPixels(image, kWhite) == image.width() * image.height(); }

}  // namespace

// The centre (10.4, 10.5) is rounded to (10, 11), and a size of 6 reaches 3 pixels to each side of
// it.
TEST(DrawCross, RoundsTheCentreAndDrawsBothDiagonals)
{
    // A solid pen for the drawing, since a gap between dashes could fall on a pixel that is read.
    const QImage image = paint([](QPainter* p) {
        p->setPen(QPen(QColor(kPen), 1));
        GUI::DrawCross(p, QPointF(10.4, 10.5), 6.0f);
        p->setPen(QPen(QColor(kPen), 1, Qt::DashLine, Qt::RoundCap));
    });
    // Centre (10, 11): lines (7, 8)-(13, 14) and (13, 8)-(7, 14).
    for (const QPoint point : {QPoint(7, 8), QPoint(10, 11), QPoint(13, 14), QPoint(13, 8), QPoint(7, 14)})
        EXPECT_EQ(image.pixel(point), kPen) << point.x() << "," << point.y();
    // This pixel would be red if 10.5 had been rounded down to 10.
    EXPECT_EQ(image.pixel(10, 10), kWhite);
    // One step beyond the ends of the falling diagonal, here and in the next check, so its length
    // is held too.
    EXPECT_EQ(image.pixel(6, 7), kWhite);
    EXPECT_EQ(image.pixel(14, 15), kWhite);
}

// Zero and negative radii, a polygon without points, and rectangles whose right edge lies left of
// the left one (from x 20 to x 10, a width of -9) must leave every pixel white.
TEST(DrawHelpers, DrawNothingForAnEmptyShape)
{
    const QPoint centre(16, 16);
    const std::function<void(QPainter*)> empties[] = {
        [&](QPainter* p) { GUI::DrawArc(p, centre, 0, 0, 360); },
        [&](QPainter* p) { GUI::DrawCircle(p, centre, 0); },
        [&](QPainter* p) { GUI::DrawCircleF(p, centre, 0.0f); },
        [&](QPainter* p) { GUI::DrawCircleF(p, centre, -2.0f); },
        [&](QPainter* p) { GUI::DrawArcF(p, centre, -1.0f, 0.0f, 360.0f); },
        [&](QPainter* p) { GUI::DrawShadowedCircle(p, centre, 0, 2); },
        [&](QPainter* p) { GUI::DrawShadowedArc(p, centre, 0, 0, 360, 2); },
        [&](QPainter* p) { GUI::DrawRectOutline(p, QRect(QPoint(20, 5), QPoint(10, 15)), Qt::blue); },
        [&](QPainter* p) { GUI::DrawBevelFrame(p, QRect(QPoint(20, 5), QPoint(10, 15)), Qt::blue, Qt::green); },
        [&](QPainter* p) { GUI::DrawPolygon(p, nullptr, 0); },
    };
    int index = 0;
    for (const auto& draw : empties)
        EXPECT_TRUE(isBlank(paint(draw))) << "case " << index++;
}

// A rectangle of 10 pixels from 4 covers 4 to 13, so (13, 13) is the last pixel of the outline and
// (14, 14) is already outside. (8, 8) shows that the inside is not filled.
TEST(DrawHelpers, OutlineLiesInsideTheRectangle)
{
    const QImage image = paint([](QPainter* p) { GUI::DrawRectOutline(p, QRect(4, 4, 10, 10), QColor(Qt::blue)); });
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(image.pixel(4, 4), blue);
    EXPECT_EQ(image.pixel(13, 13), blue);
    EXPECT_EQ(image.pixel(14, 14), kWhite);
    EXPECT_EQ(image.pixel(8, 8), kWhite);
}

// Built from two corners, the rectangle includes both, so its edges lie at 4 and at 20. They are
// read at x or y 10, away from the corners where two colours meet.
TEST(DrawHelpers, BevelFrameColoursItsEdges)
{
    const QImage image = paint([](QPainter* p) {
        GUI::DrawBevelFrame(p, QRect(QPoint(4, 4), QPoint(20, 20)), QColor(Qt::blue), QColor(Qt::green));
    });
    EXPECT_EQ(image.pixel(10, 4), qRgb(0, 0, 255));   // top
    EXPECT_EQ(image.pixel(4, 10), qRgb(0, 0, 255));   // left
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 255, 0));  // bottom
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 255, 0));  // right
}

TEST(DrawShadowed, ShadowLiesOnePixelRightAndDownUnderTheShape)
{
    const QImage line = paint([](QPainter* p) {
        p->setPen(QPen(QColor(kPen), 1));
        GUI::DrawShadowedLine(p, QLine(4, 10, 20, 10), 0);
        p->setPen(QPen(QColor(kPen), 1, Qt::DashLine, Qt::RoundCap));
    });
    EXPECT_EQ(line.pixel(12, 10), kPen);
    EXPECT_EQ(line.pixel(12, 11), kShadow);
    EXPECT_EQ(line.pixel(12, 9), kWhite);

    const QImage cross = paint([](QPainter* p) {
        p->setPen(QPen(QColor(kPen), 1));
        GUI::DrawShadowedCross(p, QPointF(10.4, 10.5), 6.0f, 0);
        p->setPen(QPen(QColor(kPen), 1, Qt::DashLine, Qt::RoundCap));
    });
    // The shape is drawn over its shadow: the upper end of the diagonal keeps the pen's colour,
    // while the lower end (13, 14) has its shadow at (14, 15), outside the cross.
    EXPECT_EQ(cross.pixel(7, 8), kPen);
    EXPECT_EQ(cross.pixel(14, 15), kShadow);
}

TEST(DrawShadowed, EveryHelperKeepsTheCallersPen)
{
    // paint() checks the pen and brush after each helper.
    const std::function<void(QPainter*)> helpers[] = {
        [](QPainter* p) { GUI::DrawShadowedLine(p, QLine(2, 2, 20, 20), 3); },
        [](QPainter* p) { GUI::DrawShadowedCircle(p, QPoint(16, 16), 6, 3); },
        [](QPainter* p) { GUI::DrawShadowedArc(p, QPoint(16, 16), 6, 0, 90, 3); },
        [](QPainter* p) { GUI::DrawShadowedArcInRect(p, QRect(4, 4, 20, 20), 0, 180, 0); },
        [](QPainter* p) { GUI::DrawShadowedCross(p, QPointF(16, 16), 8.0f, 2); },
        [](QPainter* p) { GUI::DrawShadowedText(p, 4, 20, "Ab"); },
        [](QPainter* p) {
            const QPoint triangle[] = {{2, 2}, {20, 2}, {10, 20}};
            GUI::DrawPolygon(p, triangle, 3);
        },
    };
    // The image must not be blank, or a helper that drew nothing would pass the pen check without
    // having been tested.
    for (const auto& draw : helpers)
        EXPECT_FALSE(isBlank(paint(draw)));
}

TEST(PixmapButtonChecks, RecogniseUsablePixmapsAndButtons)
{
    // A default pixmap is null. The other one is never painted, because having a size is enough to
    // be valid.
    const QPixmap empty;
    const QPixmap filled(4, 4);
    EXPECT_FALSE(GUI::IsValidPixmap(nullptr));
    EXPECT_FALSE(GUI::IsValidPixmap(&empty));
    EXPECT_TRUE(GUI::IsValidPixmap(&filled));

    EXPECT_TRUE(GUI::IsLeftButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsLeftButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsRightButton(Qt::RightButton));
    // IsRightButton() compares the whole value: right together with left is not the right button.
    // HasLeftButton() below asks only whether left is among the buttons held.
    EXPECT_FALSE(GUI::IsRightButton(Qt::LeftButton | Qt::RightButton));

    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    const Qt::MouseButtons right = Qt::RightButton;
    EXPECT_TRUE(GUI::HasLeftButton(&both));
    EXPECT_FALSE(GUI::HasLeftButton(&right));
}
