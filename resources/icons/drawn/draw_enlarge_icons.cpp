// Draws the icons of the enlargement's own controls that the installed set
// lacks: the compare window's display modes, sampling quality, radar and
// magnifier placements, and the zoom panel's target sizes, patch-cache sizes
// and precisions and local sharpen sizes. Not part of the build: the PNGs it
// writes are committed. Run it again after changing a drawing:
//
//   g++ -std=c++20 -fPIC draw_enlarge_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_enlarge_icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw_enlarge_icons resources/icons/drawn

#include "draw_helpers.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <utility>

namespace {

// The enlarged picture is warm, the source cool, as in the compare dock.
const QColor kEnlarged(230, 140, 40);
const QColor kSource(60, 120, 210);
const QColor kOutline(40, 40, 40);

void framedRect(QPainter& p, const QRectF& box, const QColor& fill)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(fill);
    p.drawRect(box);
}

// Display modes: 0 and 1 one picture split by a line, 2 and 3 two pictures
// side by side; the even modes show the enlarged picture on the left.
QImage displayType(int mode)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    const QColor left = mode % 2 == 0 ? kEnlarged : kSource;
    const QColor right = mode % 2 == 0 ? kSource : kEnlarged;
    if (mode < 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(left);
        p.drawRect(QRectF(1, 2, 7, 12));
        p.setBrush(right);
        p.drawRect(QRectF(8, 2, 7, 12));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
    } else {
        framedRect(p, QRectF(0.5, 3.5, 6.5, 9), left);
        framedRect(p, QRectF(9, 3.5, 6.5, 9), right);
    }
    return image;
}

// Sampling quality: blocky steps above, the same edge smooth below.
QImage displayQuality()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    for (int x = 0; x < 4; ++x) {
        p.setBrush(QColor::fromHsv(0, 0, 60 + 60 * x));
        p.drawRect(QRectF(1 + 3.5 * x, 1, 3.5, 6));
    }
    QLinearGradient ramp(1, 0, 15, 0);
    ramp.setColorAt(0, QColor(60, 60, 60));
    ramp.setColorAt(1, QColor(240, 240, 240));
    p.setBrush(ramp);
    p.drawRect(QRect(1, 9, 14, 6));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 15, 7));
    p.drawRect(QRectF(0.5, 8.5, 15, 7));
    return image;
}

// The radar: the whole picture small, with the shown part marked.
QImage radar()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    framedRect(p, QRectF(0.5, 2.5, 15, 11), QColor(120, 170, 110));
    p.setPen(QPen(QColor(220, 30, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7.5, 5.5, 5, 4));
    return image;
}

void cursorArrow(QPainter& p, QPointF tip)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 7));
    arrow.lineTo(tip + QPointF(2, 5));
    arrow.lineTo(tip + QPointF(5, 5));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// Magnifier placement: 0 centred on the cursor, 1 beside it.
QImage zoomMode(int placement)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lens = placement == 0 ? QRectF(1.5, 1.5, 13, 13) : QRectF(5.5, 0.5, 10, 10);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(190, 220, 245));
    p.drawEllipse(lens);
    cursorArrow(p, placement == 0 ? QPointF(7, 6) : QPointF(1, 8));
    return image;
}

// A target size: a 16:9 screen with its name, drawn large for the tall
// size buttons.
QImage targetSize(const QString& name)
{
    QImage image = blank(64, 36);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.setBrush(QColor(50, 60, 70));
    p.drawRoundedRect(QRectF(1, 1, 62, 34), 3, 3);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(name.size() > 2 ? 15 : 18);
    p.setFont(font);
    p.setPen(QColor(240, 240, 240));
    p.drawText(QRect(0, 0, 64, 36), Qt::AlignCenter, name);
    return image;
}

// Patch-cache memory: a small and a large block of cells.
QImage patchCacheSize(bool big)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    const int cells = big ? 4 : 2;
    const int origin = big ? 0 : 4;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            framedRect(p, QRectF(origin + 0.5 + 4 * x, origin + 0.5 + 4 * y, 3, 3),
                       (x + y) % 2 ? QColor(90, 150, 90) : QColor(150, 200, 150));
    return image;
}

// Patch-cache precision: level 1 (coarse) to 5 (finest) as rising bars.
QImage precision(int level)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    for (int bar = 0; bar < 5; ++bar) {
        const int height = 3 + 3 * bar;
        framedRect(p, QRectF(0.5 + 3 * bar, 15.5 - height, 2, height),
                   bar < level ? QColor(60, 140, 60) : QColor(200, 200, 200));
    }
    return image;
}

// Local sharpen kernel: 0 off (a crossed dot), 1 to 3 a growing disc.
QImage sharpenLocalSize(int size)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size == 0) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        p.setPen(QPen(QColor(200, 40, 40), 1.5));
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
        return image;
    }
    const double radius = 1.5 + 2 * size;
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(70, 110, 190));
    p.drawEllipse(QPointF(8, 8), radius, radius);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: draw_enlarge_icons ICON_FOLDER");
    const QString folder = QString::fromLocal8Bit(argv[1]);

    for (int mode = 0; mode < 4; ++mode)
        save(displayType(mode), folder, QString("SRCompare_DisplayType_%1").arg(mode));
    save(displayQuality(), folder, "SRCompare_DisplayQuality");
    save(displayQuality(), folder, "DisplayQuality");
    save(radar(), folder, "SRCompare_Radar");
    save(zoomMode(0), folder, "SRCompare_ZoomMode1");
    save(zoomMode(1), folder, "SRCompare_ZoomMode2");

    const std::pair<const char*, const char*> sizes[] = {
        {"ZOOM_HD_large", "HD"}, {"ZOOM_uHD_large", "4K"}, {"ZOOM_uHD2_large", "8K"}, {"ZOOM_uHD3_large", "16K"}};
    for (const auto& [name, text] : sizes)
        save(targetSize(text), folder, name);
    save(patchCacheSize(false), folder, "SR_PatchCache_Small");
    save(patchCacheSize(true), folder, "SR_PatchCache_Big");
    for (int level = 1; level <= 5; ++level)
        save(precision(level), folder, QString("SR_PatchCache_Precision%1").arg(level));
    for (int size = 0; size < 4; ++size)
        save(sharpenLocalSize(size), folder, QString("SharpenLocalSize%1").arg(size));
    return 0;
}
