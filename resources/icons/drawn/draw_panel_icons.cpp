// Draws the icons of the post-processing dock's grey-conversion, colour-tone,
// correction and web-animation panels, and the placeholder pictures of the
// gradient and grain-default choosers (the windows are never opened). Not
// part of the build: the PNGs it writes are committed. Run it again after
// changing a drawing:
//
//   g++ -std=c++20 -fPIC draw_panel_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_panel_icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw_panel_icons resources/icons/drawn

#include "draw_helpers.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// A filter glass: a disc of the colour with a light rim.
QImage filterDisc(QColor colour)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(QPointF(6, 6), 8);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour.darker(110));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return image;
}

// The neutral filter with a turning arrow: back to no filter.
QImage filterReset()
{
    QImage image = filterDisc(QColor(235, 235, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 90, 170), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4.5, 4.5, 7, 7), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(8, 2.5);
    head.lineTo(10.5, 4.5);
    head.lineTo(8, 6.5);
    head.closeSubpath();
    p.setBrush(QColor(40, 90, 170));
    p.drawPath(head);
    return image;
}

// A toning swatch: grey fading into the tone's colour.
QImage toneSwatch(QColor colour)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 16, 16);
    fill.setColorAt(0, QColor(200, 200, 200));
    fill.setColorAt(1, colour);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    return image;
}

// A stamp over a scratch: the corrections switch.
QImage stencilView()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 60, 40), 1.2));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 9.5));
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(120, 170, 220));
    p.drawEllipse(QRectF(3.5, 2.5, 9, 9));
    p.setBrush(QColor(250, 250, 250, 180));
    p.drawEllipse(QRectF(6, 5, 4, 4));
    return image;
}

// Three frames of a film strip: the web animation.
QImage animWeb()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    const QColor frames[3] = {QColor(90, 150, 220), QColor(120, 190, 110), QColor(230, 180, 70)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(frames[i]);
        p.drawRect(QRectF(1.5 + 5 * i, 5.5, 3, 5));
    }
    return image;
}

// Gradient preset n (1..56): two colours around the hue circle, the ramp's
// direction turning with the row.
QImage gradientPreset(int n)
{
    const int size = 84;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    const int row = (n - 1) / 8;
    const int column = (n - 1) % 8;
    const QColor from = QColor::fromHsv((column * 45 + row * 17) % 360, 200, 240);
    const QColor to = QColor::fromHsv((column * 45 + row * 17 + 150) % 360, 160 + row * 10, 80 + row * 20);
    const double angle = row * M_PI / 7.0;
    const QPointF centre(size / 2.0, size / 2.0);
    const QPointF delta(std::cos(angle) * size / 2.0, std::sin(angle) * size / 2.0);
    QLinearGradient fill(centre - delta, centre + delta);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.fillRect(image.rect(), fill);
    return image;
}

// A small landscape; with grain, a fine regular speckle over it.
QImage grainDefault(bool grain)
{
    const int width = 480;
    const int height = 360;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height * 0.6);
    sky.setColorAt(0, QColor(80, 130, 200));
    sky.setColorAt(1, QColor(210, 225, 240));
    p.fillRect(QRectF(0, 0, width, height * 0.6), sky);
    p.fillRect(QRectF(0, height * 0.6, width, height * 0.4), QColor(90, 120, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 150));
    p.drawEllipse(QPointF(width * 0.72, height * 0.25), 36, 36);
    p.setBrush(QColor(70, 80, 95));
    QPainterPath hills;
    hills.moveTo(0, height * 0.6);
    hills.lineTo(width * 0.25, height * 0.35);
    hills.lineTo(width * 0.5, height * 0.6);
    hills.lineTo(width * 0.7, height * 0.42);
    hills.lineTo(width, height * 0.6);
    hills.closeSubpath();
    p.drawPath(hills);
    p.end();
    if (grain) {
        // A repeating 5 x 7 speckle: grain-like, yet small as a PNG.
        for (int y = 0; y < height; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int d = ((x * 7 + y * 3) % 5 - 2) * 6 + ((y * 5 + x) % 7 - 3) * 3;
                const QColor c(line[x]);
                line[x] = qRgb(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                               std::clamp(c.blue() + d, 0, 255));
            }
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        qFatal("usage: draw_panel_icons <icon folder>");
    const QString folder = QString::fromLocal8Bit(argv[1]);

    const std::pair<const char*, QColor> filters[] = {
        {"Farbfilter_weiss", QColor(245, 245, 245)}, {"Farbfilter_rot", QColor(220, 40, 40)},
        {"Farbfilter_orange", QColor(240, 140, 30)}, {"Farbfilter_gelb", QColor(240, 220, 40)},
        {"Farbfilter_grun", QColor(60, 180, 60)},    {"Farbfilter_cyan", QColor(40, 200, 210)},
        {"Farbfilter_blau", QColor(50, 80, 220)},    {"Farbfilter_violett", QColor(160, 60, 200)},
    };
    for (const auto& [name, colour] : filters)
        save(filterDisc(colour), folder, name);
    save(filterReset(), folder, "FarbfilterToDefault");

    // The eight tones' hues (degrees) and saturations.
    const int toneHues[8] = {24, 222, 90, 180, 144, 270, 57, 10};
    const int toneSaturations[8] = {128, 190, 90, 150, 150, 64, 100, 90};
    for (int i = 0; i < 8; ++i)
        save(toneSwatch(QColor::fromHsv(toneHues[i], toneSaturations[i] + 60, 200)), folder,
             QString("Farbtonung%1").arg(i + 1));

    save(stencilView(), folder, "StencilView");
    save(animWeb(), folder, "AnimWeb");
    for (int n = 1; n <= 56; ++n)
        save(gradientPreset(n), folder, QString::asprintf("Gradient%02d", n));
    save(grainDefault(false), folder, "graindefault_01");
    save(grainDefault(true), folder, "graindefault_02");
    return 0;
}
