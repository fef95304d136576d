// Draws the icons of the theme "silk" that the installed set lacks: the theme
// swatches, the font sizes, the undo counters, the video dock's position and
// range steps, the compare dock's split and marking modes, the pipette, the
// publisher logos, the start-page picture, the colour module's glyphs and the
// geometry painter's display modes and invert-all, and the selective painter's
// glyphs. Not part of the build: the
// PNGs it writes are committed. Run it again after changing a drawing:
//
//   g++ -std=c++20 -fPIC draw_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw_icons resources/icons/drawn data/images

#include "draw_helpers.h"

#include <cmath>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace {

// A rounded square in the theme's record colour with a lighter bevel.
QImage swatch(QRgb color)
{
    // Each drawing function here works the same way: a transparent canvas from blank(), a painter
    // on it, and the finished image returned for main() to save. The painter is declared after the
    // image, so it is destroyed first and never outlives the canvas it draws on.
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 1, 0, 15);
    // The record colours come in as plain 0xRRGGBB values whose top byte is zero. QColor's
    // constructor from a QRgb ignores that alpha byte and makes the colour opaque; keeping the
    // alpha would make the swatch invisible.
    fill.setColorAt(0, QColor(color).lighter(130));
    fill.setColorAt(1, QColor(color).darker(115));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(fill);
    // The half-pixel offset keeps the frame sharp under antialiasing: a pen one wide centred on
    // 1.5 covers exactly the pixel from 1 to 2, and the far edge at 14.5 covers 14 to 15.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    return image;
}

// The letter "A" growing with the size index.
QImage fontSize(int index)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Qt substitutes another family if this one is not installed, so the shape of the letters in
    // the PNG depends on the fonts of the machine that runs the program.
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Index 0 to 4 gives 7, 9, 11, 13 and 15 pixels. The next step would be 17, more than the
    // 16-pixel canvas.
    font.setPixelSize(7 + 2 * index);
    p.setFont(font);
    p.setPen(QColor(30, 60, 140));
    // Aligning to the bottom ties the line of text to the lower edge for each size, so a larger
    // letter grows upwards instead of spreading from the middle.
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignHCenter | Qt::AlignBottom, "A");
    return image;
}

// The undo arrow with a counter badge.
QImage undoCounter(const QString& text)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(12, 9);
    // The curve starts at the lower right, bows over the top and ends at the left, where the
    // triangle below forms the head. No brush is set yet, so the path is only stroked; setting one
    // earlier would fill the bow.
    arrow.cubicTo(12, 3, 5, 2, 3, 6);
    p.setPen(QPen(QColor(40, 110, 40), 2));
    p.drawPath(arrow);
    p.setBrush(QColor(40, 110, 40));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(6, 4), QPointF(2, 8)}));
    p.setBrush(QColor(200, 40, 30));
    // The badge comes after the arrow so that it covers the arrow's tail. One character gets a box
    // 9 wide from x 7, two characters a box 12 wide from x 4; both end at 16, so the badge grows
    // to the left and stays in the lower right corner.
    p.drawRoundedRect(QRectF(text.size() > 1 ? 4 : 7, 8, text.size() > 1 ? 12 : 9, 8), 3, 3);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(7);
    p.setFont(font);
    p.setPen(Qt::white);
    // This is the same rectangle as the badge's, chosen by the same test on the text length.
    // Change both together or the number leaves the middle of the badge.
    p.drawText(QRect(text.size() > 1 ? 4 : 7, 8, text.size() > 1 ? 12 : 9, 8), Qt::AlignCenter, text);
    return image;
}

// A video navigation step drawn from glyphs left to right: '|' a bar, '<' and
// '>' arrow heads, '[' and ']' the range handles. Position steps are blue,
// range steps orange; the disabled twin is grey.
QImage navigationStep(const QString& glyphs, bool range, bool enabled)
{
    // Width in pixels of one glyph. It serves both the measuring loop and the drawing loop, so a
    // changed width moves the centring and the shapes together.
    auto width = [](QChar g) { return g == '|' ? 2 : (g == '[' || g == ']') ? 3 : 5; };
    int total = 0;
    // One pixel of gap is counted before each glyph except the first. "|<[" takes 2 + 5 + 3 plus
    // two gaps, 12 in all; the widest strings in use, such as "<<[", take 15 and still fit the
    // 16-pixel canvas.
    for (int i = 0; i < glyphs.size(); ++i)
        total += width(glyphs[i]) + (i > 0 ? 1 : 0);
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The disabled state is tested first, so a disabled range step and a disabled position step
    // get the same half-transparent grey.
    const QColor colour = !enabled ? QColor(150, 150, 150, 160) : range ? QColor(220, 120, 20) : QColor(40, 90, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Centres the row: a total of 12 starts at x 2, and a total of 15 starts at 0.5. Dividing by
    // 2.0 keeps that half pixel.
    double x = (16 - total) / 2.0;
    for (QChar g : glyphs) {
        const int w = width(g);
        if (g == '|')
            p.drawRect(QRectF(x, 3, w, 10));
        else if (g == '<')
            p.drawPolygon(QPolygonF({QPointF(x, 8), QPointF(x + w, 3), QPointF(x + w, 13)}));
        else if (g == '>')
            p.drawPolygon(QPolygonF({QPointF(x, 3), QPointF(x + w, 8), QPointF(x, 13)}));
        else {
            // This branch takes every character that is not a bar or an arrow head, and whatever
            // is not '[' is drawn as ']'. A new glyph therefore needs its own branch above and its
            // own width in the lambda.
            const bool open = g == '[';
            // The upright stands on the outer side of the handle and the two short arms fill the
            // handle's width. It runs from y 1 to 15, while bars and arrow heads stay between 3
            // and 13, so handles stand out by their height.
            p.drawRect(QRectF(open ? x : x + w - 1, 1, 1.5, 14));
            p.drawRect(QRectF(x, 1, w, 1.5));
            p.drawRect(QRectF(x, 13.5, w, 1.5));
        }
        // The step matches the gap counted in the total. The gap added after the last glyph has no
        // effect, since the loop ends there.
        x += w + 1;
    }
    return image;
}

// A split orientation of the compare dock: the first picture (warm) on one
// side of the line, the second (cool) on the other; flipped swaps them.
// Orientation 0 vertical, 1 horizontal, 2 first diagonal (first picture upper
// left), 3 second diagonal (first picture lower left).
QImage compareSplit(int orientation, bool flipped)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor first(230, 140, 40), second(60, 120, 210);
    const QRectF box(1.5, 1.5, 13, 13);
    p.setPen(Qt::NoPen);
    // The whole box is first painted in the colour of the second picture, and the first picture's
    // side is then laid over it. Only one polygon per orientation is needed, and no unpainted seam
    // can show between the two.
    p.setBrush(flipped ? first : second);
    p.drawRect(box);
    QPolygonF firstSide;
    QLineF line;
    // Each case sets the area of the first picture and the dividing line along its inner edge; the
    // two must agree. Flipping touches only the colours, so the geometry is the same for both
    // variants.
    switch (orientation) {
    case 0:
        firstSide = QPolygonF(QRectF(1.5, 1.5, 6.5, 13));
        line = QLineF(8, 1.5, 8, 14.5);
        break;
    case 1:
        firstSide = QPolygonF(QRectF(1.5, 1.5, 13, 6.5));
        line = QLineF(1.5, 8, 14.5, 8);
        break;
    case 2:
        // The triangle of the top left, top right and bottom left corners, cut off by the line
        // from top right to bottom left.
        firstSide = QPolygonF({QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(1.5, 14.5)});
        line = QLineF(14.5, 1.5, 1.5, 14.5);
        break;
    // Orientation 3 and any other value end here. The triangle holds the top left, bottom right
    // and bottom left corners, so the first picture lies below the falling diagonal.
    default:
        firstSide = QPolygonF({QPointF(1.5, 1.5), QPointF(14.5, 14.5), QPointF(1.5, 14.5)});
        line = QLineF(1.5, 1.5, 14.5, 14.5);
        break;
    }
    p.setBrush(flipped ? second : first);
    p.drawPolygon(firstSide);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(line);
    // The frame is drawn last so that it covers the ends of the white line, which run onto the
    // edge of the box. The brush is cleared first because the rectangle would otherwise paint over
    // both halves.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    return image;
}

// A marking mode of the compare dock: a grey ramp with the marked levels
// cross-hatched: 1 bands at both thresholds, 2 between them, 3 outside them.
QImage luminanceMode(int mode)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    QLinearGradient ramp(1, 0, 15, 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(QRectF(1, 3, 14, 10), ramp);
    // Hatches the columns between two x positions over the full height of the ramp. The pattern
    // brush leaves the space between its lines unpainted, so the grey levels remain visible
    // underneath.
    auto hatch = [&p](qreal from, qreal to) {
        p.fillRect(QRectF(from, 3, to - from, 10), QBrush(QColor(230, 40, 40), Qt::DiagCrossPattern));
    };
    // The thresholds are taken to lie at x 4.5 and 11.5. Mode 1 marks 1.5 pixels to either side of
    // each, 3 to 6 and 10 to 13; mode 2 fills the stretch between them; any other mode marks from
    // the ramp's ends at 1 and 15 up to them.
    if (mode == 1) {
        hatch(3, 6);
        hatch(10, 13);
    } else if (mode == 2) {
        hatch(4.5, 11.5);
    } else {
        hatch(1, 4.5);
        hatch(11.5, 15);
    }
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The painter's own brush was never set, as fillRect takes its brush as an argument. The
    // rectangle is therefore an outline only and leaves the ramp visible.
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    return image;
}

// The publisher logo: a plain word mark on a dark pill; the news variant
// carries a red dot.
QImage logo(bool news)
{
    QImage image = blank(136, 76);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fill(0, 0, 0, 76);
    fill.setColorAt(0, QColor(90, 96, 110));
    fill.setColorAt(1, QColor(48, 52, 62));
    p.setPen(QPen(QColor(20, 20, 24), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(4, 10, 128, 56), 14, 14);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(26);
    p.setFont(font);
    p.setPen(QColor(235, 235, 240));
    p.drawText(QRect(4, 10, 128, 56), Qt::AlignCenter, "Q");
    if (news) {
        // The dot is centred at (118, 18) with radius 11, so it reaches up to y 7 while the pill
        // begins at 10. It overhangs the upper right corner, which the margin around the pill
        // leaves room for.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(210, 40, 30));
        p.drawEllipse(QPointF(118, 18), 11, 11);
    }
    return image;
}

// The colour picker's pipette: a rubber bulb at the top right and a glass
// tube down to the tip at the bottom left.
QImage pipette()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 48), 1.0));
    p.setBrush(QColor(200, 225, 240));
    QPainterPath tube;
    tube.moveTo(1.5, 14.5);
    tube.lineTo(2.5, 11.5);
    tube.lineTo(9.0, 5.0);
    tube.lineTo(11.0, 7.0);
    tube.lineTo(4.5, 13.5);
    tube.closeSubpath();
    p.drawPath(tube);
    // The bulb and the collar follow the tube so that they cover its upper end. The pipetteAt
    // lambda in colourModuleIcon repeats the tube and bulb coordinates without the collar; a
    // change of shape belongs in both places.
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(9.0, 1.0, 6.0, 6.0));
    p.drawRect(QRectF(8.0, 5.5, 3.0, 2.5));
    return image;
}

// The start page's picture: the program's word mark on a transparent
// ground, so it sits on every theme's background.
QImage startPicture()
{
    QImage image = blank(480, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(64);
    p.setFont(font);
    // An alpha of 200 out of 255 lets some of the background through, which tones the grey towards
    // light and dark themes alike. The pen stays in force for the second line of text too.
    p.setPen(QColor(150, 150, 156, 200));
    p.drawText(QRect(0, 20, 480, 110), Qt::AlignCenter, "Quorvel");
    font.setBold(false);
    font.setPixelSize(22);
    // The painter holds its own copy of the font, so the changes to weight and size take effect
    // only once the font is set again.
    p.setFont(font);
    p.drawText(QRect(0, 120, 480, 50), Qt::AlignCenter, "Kaltrin");
    return image;
}


// The colour module's icons: simple glyphs on a transparent ground.
QImage colourModuleIcon(const QString& name)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The lambdas below draw the parts that several icons share. They set their own pen and brush
    // and leave them set, so a branch that goes on drawing after one must choose its own. A name
    // without a branch yields an empty transparent icon and no error.
    const QColor ink(40, 40, 48);
    const QColor blue(50, 100, 190);
    const QColor green(40, 150, 60);
    const QColor red(200, 50, 40);
    const QColor grey(140, 140, 140);
    // Two overlapping sheets: the rear one, up and to the right, is drawn first in a lighter tone,
    // and the front one then covers part of it.
    auto layers = [&](const QColor& fill) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(fill.lighter(140));
        p.drawRect(QRectF(4.5, 1.5, 9, 7));
        p.setBrush(fill);
        p.drawRect(QRectF(2.5, 4.5, 9, 7));
    };
    auto arrow = [&](QPointF from, QPointF to, const QColor& colour) {
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // The helper line runs backwards, from the tip to the tail, because QLineF keeps its first
        // point when length or angle change. Both wings thus stay attached to the tip. For an
        // arrow pointing straight down the helper points up at 90 degrees, and the wings lie at
        // 130 and 50.
        const QLineF line(to, from);
        QLineF wing = line;
        wing.setLength(4.0);
        wing.setAngle(line.angle() + 40.0);
        p.drawLine(wing);
        // The angle is taken from the unchanged helper line, not from the first wing, so both
        // wings open 40 degrees from the shaft.
        wing.setAngle(line.angle() - 40.0);
        p.drawLine(wing);
    };
    auto triangle = [&](QPointF a, QPointF b, QPointF c, const QColor& colour) {
        p.setPen(QPen(colour.darker(150), 1.0));
        p.setBrush(colour);
        const QPointF points[3] = {a, b, c};
        p.drawPolygon(points, 3);
    };
    auto pipetteAt = [&](const QColor& bulb) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(200, 225, 240));
        QPainterPath tube;
        tube.moveTo(1.5, 14.5);
        tube.lineTo(2.5, 11.5);
        tube.lineTo(9.0, 5.0);
        tube.lineTo(11.0, 7.0);
        tube.lineTo(4.5, 13.5);
        tube.closeSubpath();
        p.drawPath(tube);
        p.setBrush(bulb);
        p.drawEllipse(QRectF(9.0, 1.0, 6.0, 6.0));
    };
    auto sliders = [&](bool on) {
        // In the off state the knobs keep three different greys, so they can still be told apart
        // once the colours are gone.
        const QColor bars[3] = {on ? red : grey, on ? green : grey.lighter(115), on ? blue : grey.darker(115)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(ink, 1.0));
            p.drawLine(QPointF(2, 3.5 + 4.5 * i), QPointF(14, 3.5 + 4.5 * i));
            p.setBrush(bars[i]);
            // Each knob is 4 high and starts 2 above its track, which centres it there: the first
            // spans y 1.5 to 5.5 around the track at 3.5. The knobs also move 3.5 to the right per
            // row and form a staircase.
            p.drawRect(QRectF(3.5 + 3.5 * i, 1.5 + 4.5 * i, 3, 4));
        }
    };
    auto eye = [&](const QColor& colour) {
        p.setPen(QPen(colour.darker(160), 1.2));
        p.setBrush(Qt::white);
        QPainterPath lid;
        lid.moveTo(1, 8);
        // A quadratic curve reaches only halfway to its control point, so the lids peak at y 4.5
        // and 11.5, not at 1 and 15. The pupil, with radius 2.8 around y 8, fits between them.
        lid.quadTo(8, 1, 15, 8);
        lid.quadTo(8, 15, 1, 8);
        p.drawPath(lid);
        p.setBrush(colour);
        p.drawEllipse(QPointF(8, 8), 2.8, 2.8);
    };
    if (name == "CM_NewLayer") {
        layers(QColor(170, 190, 220));
        p.setPen(QPen(green, 2.4));
        p.drawLine(QPointF(12, 8), QPointF(12, 15));
        p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
    } else if (name == "CM_save_layers") {
        layers(QColor(170, 190, 220));
        // Saving and loading differ in the direction of the same arrow, down for saving and up for
        // loading, and in its colour.
        arrow(QPointF(12, 7), QPointF(12, 15), blue);
    } else if (name == "CM_load_layers") {
        layers(QColor(170, 190, 220));
        arrow(QPointF(12, 15), QPointF(12, 7), green);
    } else if (name == "CM_OpenLayer") {
        triangle(QPointF(5, 3), QPointF(12, 8), QPointF(5, 13), grey.darker(110));
    } else if (name == "CM_CloseLayer") {
        triangle(QPointF(3, 5), QPointF(13, 5), QPointF(8, 12), blue);
    } else if (name == "CM_PickFromImage") {
        // The picture area goes first so that the pipette lies on top of it.
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(120, 170, 110));
        p.drawRect(QRectF(6.5, 8.5, 8, 6));
        pipetteAt(red);
    } else if (name == "CM_PickColor") {
        pipetteAt(QColor(60, 160, 220));
        // The drop takes the bulb's colour. The pen is switched off because pipetteAt leaves its
        // dark outline pen set.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 160, 220));
        p.drawEllipse(QPointF(12.5, 12.5), 2.5, 2.5);
    } else if (name == "CM_Arrow") {
        arrow(QPointF(1.5, 8), QPointF(14, 8), ink);
    } else if (name == "CM_DeleteLayer") {
        p.setPen(QPen(red, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    } else if (name == "CM_LayerMoveUp") {
        triangle(QPointF(2, 12), QPointF(14, 12), QPointF(8, 4), ink.lighter(200));
    } else if (name == "CM_LayerMoveDown") {
        triangle(QPointF(2, 4), QPointF(14, 4), QPointF(8, 12), ink.lighter(200));
    } else if (name == "CM_Invert") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(ink);
        // Qt measures pie and arc angles in sixteenths of a degree, anticlockwise from three
        // o'clock. Starting at 90 and spanning 180 runs from the top over the left to the bottom,
        // so the left half turns dark.
        p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 180 * 16);
    } else if (name == "CM_Copy") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
    } else if (name == "CM_Paste") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(190, 150, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 1.5, 5, 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 6.5, 7, 7));
    } else if (name == "CM_ShowMask") {
        eye(blue);
    } else if (name == "CM_ShowMask_disabled") {
        eye(grey);
        p.setPen(QPen(grey.darker(130), 1.6));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    } else if (name == "CM_SaveMask") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(70, 90, 150));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
    } else if (name == "CM_DestParamCopy") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(230, 120, 60));
        p.drawRect(QRectF(1.5, 1.5, 6, 6));
        p.setBrush(QColor(60, 140, 230));
        p.drawRect(QRectF(8.5, 8.5, 6, 6));
        arrow(QPointF(6, 6), QPointF(10.5, 10.5), ink);
    } else if (name == "CM_Reset") {
        p.setPen(QPen(green.darker(120), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 120 degrees and spans 280, ending at 40, which leaves an opening of 80
        // degrees at the top. Its start lies near (5.2, 3.2), inside the triangle below, which
        // thereby becomes the arrow head.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 120 * 16, 280 * 16);
        triangle(QPointF(1, 2), QPointF(7, 2), QPointF(4, 7), green.darker(120));
    } else if (name == "CM_SourceShowValues_on") {
        sliders(true);
    } else if (name == "CM_SourceShowValues_off") {
        sliders(false);
    } else if (name == "CM_Realtime_on" || name == "CM_Realtime_off") {
        // Both states share one shape and differ only in colour. The ending can decide between
        // them because the condition admits just these two names.
        const QColor bolt = name.endsWith("on") ? QColor(240, 190, 30) : grey;
        p.setPen(QPen(bolt.darker(160), 1.0));
        p.setBrush(bolt);
        const QPointF points[6] = {{9, 1}, {3, 9}, {7.5, 9}, {6, 15}, {13, 6.5}, {8.5, 6.5}};
        p.drawPolygon(points, 6);
    }
    return image;
}
}  // namespace

// The geometry painter's display modes: a picture frame with no shape, one
// shape, or a positive and a negative shape.
// The selective painter's glyphs: mask types, mask commands, paste modes,
// composite switches and the sub-type menu.
QImage selectivePainterIcon(const QString& name)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 48);
    const QColor blue(50, 100, 190);
    const QColor green(40, 150, 60);
    const QColor red(200, 50, 40);
    const QColor grey(150, 150, 150);
    const QColor white(245, 245, 245);
    // A sheet with a light round hole at its centre. It leaves the painter without a pen, so a
    // branch that adds lines afterwards has to set one, as SP_MaskInActive does.
    auto mask = [&](const QColor& fill) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
        p.setBrush(white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(5, 5, 6, 6));
    };
    // Built like the arrow in colourModuleIcon, with the wings laid out from the tip backwards.
    auto arrow = [&](QPointF from, QPointF to, const QColor& colour) {
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const QLineF line(to, from);
        QLineF wing = line;
        wing.setLength(4.0);
        wing.setAngle(line.angle() + 40.0);
        p.drawLine(wing);
        wing.setAngle(line.angle() - 40.0);
        p.drawLine(wing);
    };
    auto bar = [&](qreal y) {
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, y), QPointF(13, y));
    };
    // Two overlapping circles for the paste modes. The third colour fills their common area; an
    // invalid colour, as QColor() creates it, skips that step and leaves the right circle lying
    // over the left.
    auto two = [&](const QColor& left, const QColor& right, const QColor& both) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(left);
        p.drawEllipse(QRectF(1.5, 3.5, 9, 9));
        p.setBrush(right);
        p.drawEllipse(QRectF(5.5, 3.5, 9, 9));
        if (both.isValid()) {
            QPainterPath a;
            a.addEllipse(QRectF(1.5, 3.5, 9, 9));
            QPainterPath b;
            b.addEllipse(QRectF(5.5, 3.5, 9, 9));
            p.setBrush(both);
            p.drawPath(a.intersected(b));
        }
    };
    if (name == "SP_ModeEffects") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(230, 180, 40));
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between radius 7 and radius 3 and give a star
        // with five points. The offset of a quarter turn puts the first corner at the top, at (8,
        // 1); the second falls near (9.8, 5.6).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.0 : 7.0;
            const double a = i * M_PI / 5.0 - M_PI / 2.0;
            const QPointF q(8 + r * std::cos(a), 8 + r * std::sin(a));
            // The first corner only positions the path, and the others draw lines. closeSubpath
            // later joins the last corner to the first.
            i ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.drawPath(star);
    } else if (name == "SP_ModeComposite") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(120, 170, 220));
        p.drawRect(QRectF(1.5, 1.5, 9, 9));
        p.setBrush(green);
        p.drawRect(QRectF(5.5, 5.5, 9, 9));
    } else if (name == "SP_ModeTexture") {
        // Tiles of 3 pixels at a spacing of 3.5 leave thin transparent joints, and the last tile
        // ends at 14.5. The parity of column plus row alternates the two tones.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.fillRect(QRectF(1 + x * 3.5, 1 + y * 3.5, 3, 3), (x + y) % 2 ? QColor(160, 110, 60) : QColor(220, 180, 120));
    } else if (name == "SP_Mode3D") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(180, 180, 200));
        // The three faces meet at (8, 8.5) and share their edges, so a moved corner must be moved
        // in each face that uses it. The tone darkens from the top over the left to the right
        // face, which gives the depth.
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 5), QPointF(8, 8.5), QPointF(1.5, 5)}));
        p.setBrush(QColor(120, 120, 150));
        p.drawPolygon(QPolygonF({QPointF(1.5, 5), QPointF(8, 8.5), QPointF(8, 14.5), QPointF(1.5, 11)}));
        p.setBrush(QColor(90, 90, 120));
        p.drawPolygon(QPolygonF({QPointF(14.5, 5), QPointF(8, 8.5), QPointF(8, 14.5), QPointF(14.5, 11)}));
    } else if (name == "SP_ModeColorFilter") {
        // The circles are partly transparent, alpha 170 of 255, so their colours mix where they
        // overlap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 60, 60, 170));
        p.drawEllipse(QRectF(1, 1, 9, 9));
        p.setBrush(QColor(60, 200, 60, 170));
        p.drawEllipse(QRectF(6, 1, 9, 9));
        p.setBrush(QColor(60, 90, 255, 170));
        p.drawEllipse(QRectF(3.5, 6, 9, 9));
    } else if (name == "SP_ModeColorize") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(6.5, 8.5, 3, 6));
        p.setBrush(red);
        p.drawRoundedRect(QRectF(3.5, 1.5, 9, 7), 2, 2);
    } else if (name == "SP_RemoveMask") {
        p.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (name == "SP_Undo" || name == "SP_Redo") {
        const bool undo = name == "SP_Undo";
        p.setPen(QPen(blue, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Both arcs cover the same upper half: undo runs from 0 by +180 degrees, redo from 180 by
        // -180. What tells the icons apart is the arrow, which points down at the left end for
        // undo and at the right end for redo.
        p.drawArc(QRectF(3, 4, 10, 9), undo ? 0 : 180 * 16, undo ? 180 * 16 : -180 * 16);
        arrow(undo ? QPointF(3, 7) : QPointF(13, 7), undo ? QPointF(3, 11) : QPointF(13, 11), blue);
    } else if (name == "SP_MaskInvert") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(white);
        p.drawPie(QRectF(1.5, 2.5, 13, 11), 90 * 16, 180 * 16);
    } else if (name == "SP_MaskClear") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(white);
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
    } else if (name == "SP_MaskCopy") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(grey);
        p.drawRect(QRectF(1.5, 1.5, 9, 9));
        p.setBrush(white);
        p.drawRect(QRectF(5.5, 5.5, 9, 9));
    } else if (name == "SP_MaskPaste") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(190, 150, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(white);
        p.drawRect(QRectF(5.5, 5.5, 7, 8));
    } else if (name == "SP_MaskPaste_Max") {
        // White shows what remains in each mode: the whole of both circles here, only the common
        // area for Min, and everything but the common area for MaxSubMin.
        two(white, white, QColor());
    } else if (name == "SP_MaskPaste_Min") {
        two(grey, grey, white);
    } else if (name == "SP_MaskPaste_MaxSubMin") {
        two(white, white, grey);
    } else if (name == "SP_AddGradient") {
        QLinearGradient g(1, 0, 15, 0);
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::white);
        p.setPen(QPen(ink, 1.0));
        p.setBrush(g);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
    } else if (name == "SP_save_mask" || name == "SP_load_mask") {
        mask(grey);
        // Within this block the local flag hides the save() function of draw_helpers.h. That does
        // no harm while the function is called only from main().
        const bool save = name == "SP_save_mask";
        arrow(save ? QPointF(12, 1) : QPointF(12, 10), save ? QPointF(12, 10) : QPointF(12, 1), green);
    } else if (name == "SP_ToDefault") {
        p.setPen(QPen(blue, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The arc runs from 60 degrees by 270 to 330 and stays open on the right, where the upward
        // arrow fills the gap.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 270 * 16);
        arrow(QPointF(12, 8), QPointF(12, 3), blue);
    } else if (name == "SP_Tiling") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(QColor(120, 170, 220));
        // The remainder gives the column and the quotient the row: tile 3 lies in column 1, row 1,
        // at (8.5, 8.5).
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6));
    } else if (name == "SP_AspectLock") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 4.5, 13, 8));
        p.setBrush(QColor(230, 180, 40));
        p.drawRect(QRectF(5.5, 7.5, 5, 4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(6, 4, 4, 6), 0, 180 * 16);
    } else if (name == "SP_ComposingMirror") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(blue);
        // The two triangles mirror each other about x 8: 7 pairs with 9 and 1.5 with 14.5. The
        // flip icon does the same about y 8, so a corner changed on one side needs its counterpart
        // changed too.
        p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(7, 13), QPointF(1.5, 13)}));
        p.setBrush(white);
        p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(9, 13), QPointF(14.5, 13)}));
    } else if (name == "SP_ComposingFlip") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(13, 7), QPointF(13, 1.5)}));
        p.setBrush(white);
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(13, 9), QPointF(13, 14.5)}));
    } else if (name == "SP_MaskActive") {
        mask(green);
    } else if (name == "SP_MaskInActive") {
        mask(grey);
        p.setPen(QPen(red, 1.5));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    } else if (name == "SP_KontextMenu_First") {
        // The arrow stops at y 5, short of the bar at 2.5, whereas the plain Up arrow without a
        // bar goes on to 3. Last mirrors this at the lower edge.
        bar(2.5);
        arrow(QPointF(8, 14), QPointF(8, 5), blue);
    } else if (name == "SP_KontextMenu_Up") {
        arrow(QPointF(8, 14), QPointF(8, 3), blue);
    } else if (name == "SP_KontextMenu_Down") {
        arrow(QPointF(8, 2), QPointF(8, 13), blue);
    } else if (name == "SP_KontextMenu_Last") {
        bar(13.5);
        arrow(QPointF(8, 2), QPointF(8, 11), blue);
    } else if (name == "SP_KontextMenu_Rename") {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(white);
        p.drawRect(QRectF(1.5, 4.5, 13, 7));
        p.setPen(QPen(ink, 1.5));
        // The caret runs from y 3 to 13 and so sticks out above and below the field, which spans
        // 4.5 to 11.5.
        p.drawLine(QPointF(9, 3), QPointF(9, 13));
    }
    return image;
}

// Draws the picture frame and over it the shapes the mode calls for: none for 0, one green ellipse
// for 1, and a green and a red one for any other value.
QImage geometryShow(int mode)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(QColor(225, 230, 240));
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    const QRectF ellipses[3] = {QRectF(4, 5, 8, 6), QRectF(2, 4, 5, 5), QRectF(9, 7, 5, 5)};
    const QColor colours[3] = {QColor(60, 170, 60), QColor(60, 170, 60), QColor(200, 60, 60)};
    // The loop covers a range of the tables above. Mode 1 takes entry 0 alone, the large ellipse;
    // mode 2 takes entries 1 and 2; mode 0 gives 1 to 0, an empty range, so the frame stays bare.
    const int first = mode == 1 ? 0 : 1;
    const int end = mode == 0 ? 0 : (mode == 1 ? 1 : 3);
    for (int i = first; i < end; ++i) {
        p.setPen(QPen(colours[i].darker(130), 1));
        p.setBrush(colours[i].lighter(150));
        p.drawEllipse(ellipses[i]);
    }
    return image;
}

// Invert all: two shapes, one half green and half red each.
QImage geometryInvertAll()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circles[2] = {QRectF(0.5, 0.5, 9, 9), QRectF(6.5, 6.5, 9, 9)};
    // The second circle is drawn completely after the first and covers it where they overlap.
    for (const QRectF& c : circles) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 190, 90));
        p.drawPie(c, 90 * 16, 180 * 16);
        p.setBrush(QColor(210, 80, 80));
        // Starting at 270 degrees and spanning 180 passes over the right side, so this pie
        // completes the left half drawn above to a full circle.
        p.drawPie(c, 270 * 16, 180 * 16);
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c);
    }
    return image;
}


int main(int argc, char** argv)
{
    // The application object must exist before the first image with text is drawn, as Qt's fonts
    // depend on it.
    QGuiApplication app(argc, argv);
    // Qt has by now removed the options it recognises from argc and argv, so the count covers the
    // program name and the two folders. qFatal ends the process, which guarantees that both
    // arguments read below exist.
    if (argc != 3)
        qFatal("usage: draw_icons ICON_FOLDER IMAGE_FOLDER");
    // Both folders have to exist already: saving an image creates no directories, and the first
    // failed save ends the run, leaving the PNGs written before it in place.
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString images = QString::fromLocal8Bit(argv[2]);

    // The position decides the file name: the first entry becomes StyleSheet1, the last
    // StyleSheet7. Reordering the list swaps the swatches, and the loop's count of 7 has to follow
    // its length.
    const QRgb records[] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F};
    for (int i = 0; i < 7; ++i)
        save(swatch(records[i]), icons, QString("StyleSheet%1").arg(i + 1));
    for (int i = 0; i < 5; ++i)
        save(fontSize(i), icons, QString("FontSize%1").arg(i + 1));
    // The number is padded to two digits in the file name but not on the badge: 1 gives
    // UndoLaden01 with the text "1". Only 10 needs the wider badge.
    for (int i = 1; i <= 10; ++i)
        save(undoCounter(QString::number(i)), icons, QString("UndoLaden%1").arg(i, 2, 10, QChar('0')));
    save(undoCounter("+"), icons, "UndoLaden10p");
    // Each row holds the file name, the glyph string that navigationStep reads from left to right,
    // and whether the step belongs to the range and is drawn orange. The 13 rows yield 26 files,
    // because the loop below saves each in an enabled and a disabled form.
    const struct
    {
        const char* name;
        const char* glyphs;
        bool range;
    } steps[] = {{"VideoUI_toStart", "|<", false},
                 {"VideoUI_toLeft1sec", "<<", false},
                 {"VideoUI_toLeft1fps", "<", false},
                 {"VideoUI_toCenter", ">|<", false},
                 {"VideoUI_toRight1fps", ">", false},
                 {"VideoUI_toRight1sec", ">>", false},
                 {"VideoUI_toEnd", ">|", false},
                 {"VideoUI_LeftHandleToStart", "|<[", true},
                 {"VideoUI_LeftHandleToLeft1sec", "<<[", true},
                 {"VideoUI_LeftHandleToLeft1fps", "<[", true},
                 {"VideoUI_RightHandleToRight1fps", "]>", true},
                 {"VideoUI_RightHandleToRight1sec", "]>>", true},
                 {"VideoUI_RightHandleToEnd", "]>|", true}};
    for (const auto& step : steps) {
        save(navigationStep(step.glyphs, step.range, true), icons, step.name);
        save(navigationStep(step.glyphs, step.range, false), icons, QString(step.name) + "_disabled");
    }
    // The index is passed to compareSplit as the orientation, so the order of the names must match
    // its cases.
    const char* const splits[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i) {
        save(compareSplit(i, false), icons, splits[i]);
        save(compareSplit(i, true), icons, QString(splits[i]) + "Flipped");
    }
    for (int mode = 1; mode <= 3; ++mode)
        save(luminanceMode(mode), icons, QString("CompareLuminanceSelect%1").arg(mode));
    save(pipette(), icons, "Pipette");
    save(logo(false), icons, "NeutralLogo");
    save(logo(true), icons, "NeutralLogoNews");
    // The only picture that goes to the second folder; all the others are written to the icon
    // folder.
    save(startPicture(), images, "quorvelback");
    // Each name serves both to select the drawing and as the file name. An entry needs a branch
    // with exactly the same spelling in colourModuleIcon, or an empty PNG is written under it.
    const char* const colourModuleIcons[] = {
        "CM_NewLayer", "CM_save_layers", "CM_load_layers", "CM_OpenLayer", "CM_CloseLayer", "CM_PickFromImage",
        "CM_PickColor", "CM_Arrow", "CM_DeleteLayer", "CM_LayerMoveUp", "CM_LayerMoveDown", "CM_Invert", "CM_Copy",
        "CM_Paste", "CM_ShowMask", "CM_ShowMask_disabled", "CM_SaveMask", "CM_DestParamCopy", "CM_Reset",
        "CM_SourceShowValues_on", "CM_SourceShowValues_off", "CM_Realtime_on", "CM_Realtime_off"};
    for (const char* name : colourModuleIcons)
        save(colourModuleIcon(name), icons, name);
    save(geometryShow(0), icons, "GeometryShowNone");
    save(geometryShow(1), icons, "GeometryShowSingle");
    save(geometryShow(2), icons, "GeometryShowAll");
    save(geometryInvertAll(), icons, "GeometryInvertAll");
    // The same rule ties these names to the branches of selectivePainterIcon.
    const char* const selectivePainterIcons[] = {
        "SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture", "SP_Mode3D", "SP_ModeColorFilter",
        "SP_ModeColorize", "SP_RemoveMask", "SP_Undo", "SP_Redo", "SP_MaskInvert", "SP_MaskClear", "SP_MaskCopy",
        "SP_MaskPaste", "SP_MaskPaste_Max", "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin", "SP_AddGradient",
        "SP_save_mask", "SP_load_mask", "SP_ToDefault", "SP_Tiling", "SP_AspectLock", "SP_ComposingFlip",
        "SP_ComposingMirror", "SP_MaskActive", "SP_MaskInActive", "SP_KontextMenu_First", "SP_KontextMenu_Up",
        "SP_KontextMenu_Down", "SP_KontextMenu_Last", "SP_KontextMenu_Rename"};
    for (const char* name : selectivePainterIcons)
        save(selectivePainterIcon(name), icons, name);
    return 0;
}
