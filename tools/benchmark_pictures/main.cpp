// Writes the benchmark's pictures into the folder given as the only argument:
//
// "Benchmark1.png": 3840 x 768 RGB, five 768-wide subjects, one for each
// timed effect: a tiled relief wall (structure lighting), a perspective grid
// with rings (geometry), a hilly landscape with fine grass and foliage
// (details), a field of colour blossoms (colour tones) and a house with hard
// outlines (sketch).
// "Tacho.png": the 63 x 63 speedometer dial, red to green over 240 degrees.
// "Star000.png" .. "Star100.png": 16 x 16 stars filled from the left by 0, 25,
// 50, 75 and 100 percent.
//
// Everything is computed from pixel positions, so a build always writes the
// same pictures. Only shapes are drawn, no text: no fonts are needed.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Side in pixels of one square subject. Five of them side by side give the 3840 x 768 picture, and
// the fixed numbers in the drawing functions are chosen for this size.
constexpr int kSection = 768;
constexpr double kPi = 3.14159265358979323846;

// Repeatable noise: the same pair gives the same value, at least 0 and below 1, because the 32-bit
// hash is divided by 2^32. Callers pass a pixel position, or an item number with a small constant
// that selects one of its properties.
double pictureHash(uint32_t a, uint32_t b)
{
    // Unsigned arithmetic wraps on overflow by definition, so large products are harmless here.
    // The shifts below feed high bits back into low ones, so neighbouring positions get unrelated
    // values.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return double(h) / 4294967296.0;
}

// Limits a channel to 0..255 and cuts off the fraction: 254.9 becomes 254, 287.7 becomes 255. The
// drawing code relies on it, as its sums may leave the range.
int clampByte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

// A tiled wall whose stones have bevelled, lit edges.
void drawReliefWall(QImage& image, int x0)
{
    for (int y = 0; y < kSection; ++y) {
        // Stones are 96 x 64, so the wall has 12 courses. Odd courses are shifted by half a stone,
        // which staggers the vertical joints.
        const int course = y / 64;
        const int shift = (course % 2) * 48;
        for (int x = 0; x < kSection; ++x) {
            const int bx = (x + shift) % 96;
            const int by = y % 64;
            // Hashing the stone's column and course, not the pixel, gives a whole stone one base
            // shade between 150 and 210. The per-pixel hash then adds a grain of at most 9 either
            // way.
            const double stone = pictureHash(uint32_t((x + shift) / 96), uint32_t(course));
            double shade = 150 + 60 * stone + 18 * (pictureHash(uint32_t(x), uint32_t(y)) - 0.5);
            if (bx < 4 || by < 4)
                shade += 55;  // lit top and left bevels
            if (bx > 90 || by > 58)
                shade -= 70;  // shadowed bevels
            // Must come after the bevels because it replaces the shade instead of adding to it. In
            // a stone's 96 columns, 91 to 94 are shadow and 95 is mortar.
            if (bx > 94 || by > 62)
                shade = 50;   // mortar
            image.setPixel(x0 + x, y, qRgb(clampByte(shade * 1.05), clampByte(shade * 0.92), clampByte(shade * 0.78)));
        }
    }
}

// A receding floor grid with concentric rings above it.
void drawGeometry(QImage& image, int x0)
{
    // An image takes one active painter at a time. This one ends when the function returns, before
    // the next section is drawn.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(x0, 0, x0, kSection);
    sky.setColorAt(0.0, QColor(30, 60, 120));
    sky.setColorAt(1.0, QColor(200, 210, 230));
    painter.fillRect(QRect(x0, 0, kSection, kSection), sky);
    painter.setPen(QPen(QColor(250, 250, 250), 2));
    const QPointF vanish(x0 + kSection / 2.0, kSection * 0.4);
    for (int k = -12; k <= 12; ++k)
        painter.drawLine(vanish, QPointF(x0 + kSection / 2.0 + k * 90.0, kSection));
    // Squaring k / 13 crowds the lines near the horizon and spreads them towards the viewer: the
    // first lies about 3 pixels below the horizon at 307.2, the last at 768.
    for (int k = 1; k < 14; ++k) {
        const double y = kSection * 0.4 + (kSection * 0.6) * std::pow(k / 13.0, 2.0);
        painter.drawLine(QPointF(x0, y), QPointF(x0 + kSection, y));
    }
    for (int ring = 0; ring < 8; ++ring) {
        painter.setPen(QPen(QColor::fromHsv((ring * 40) % 360, 200, 240), 6));
        painter.drawEllipse(QPointF(x0 + kSection / 2.0, kSection * 0.25), 30.0 + ring * 22, 30.0 + ring * 22);
    }
}

// Hills under a sky, covered with fine grass and dotted foliage.
void drawLandscape(QImage& image, int x0)
{
    for (int x = 0; x < kSection; ++x) {
        // The two waves move the horizon by at most 85 around 330, so it stays between 245 and
        // 415. Both divisions below therefore have a divisor well above zero.
        const double horizon = 330 + 60 * std::sin(x * 0.011) + 25 * std::sin(x * 0.037 + 1.0);
        for (int y = 0; y < kSection; ++y) {
            // The offset on y keeps this noise from repeating the wall's, which hashes plain x and
            // y.
            const double n = pictureHash(uint32_t(x), uint32_t(y + 7919));
            QRgb pixel;
            if (y < horizon) {
                const double t = y / horizon;
                // Negative products are cut to zero, which leaves separate clouds with clear sky
                // between them.
                const double cloud = 40 * std::max(0.0, std::sin(x * 0.02 + y * 0.05) * std::sin(y * 0.031));
                pixel = qRgb(clampByte(90 + 100 * t + cloud), clampByte(140 + 80 * t + cloud), clampByte(220 + cloud));
            } else {
                // Runs from 0 at the horizon to nearly 1 at the bottom, so the grass contrast
                // grows towards the viewer.
                const double depth = (y - horizon) / (kSection - horizon);
                const double blade = std::fabs(std::sin(x * 0.9 + n * 3.0)) * 60 * depth;
                // About 1.5 percent of the pixels pass this limit and get a reddish dot.
                const double leaf = n > 0.985 ? 90 : 0;
                pixel = qRgb(clampByte(40 + 30 * n + leaf), clampByte(90 + blade + 40 * n), clampByte(30 + 20 * n));
            }
            image.setPixel(x0 + x, y, pixel);
        }
    }
}

// Blossoms of every hue on a dark leafy ground.
void drawBlossoms(QImage& image, int x0)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(x0, 0, kSection, kSection), QColor(25, 50, 30));
    for (int k = 0; k < 90; ++k) {
        // The second hash argument, 1 to 4, draws position, radius and hue independently for each
        // blossom. Reusing a number would tie two of these properties together.
        const double cx = x0 + 30 + pictureHash(uint32_t(k), 1) * (kSection - 60);
        const double cy = 30 + pictureHash(uint32_t(k), 2) * (kSection - 60);
        const double r = 18 + pictureHash(uint32_t(k), 3) * 38;
        const QColor petal = QColor::fromHsv(int(pictureHash(uint32_t(k), 4) * 359), 210, 245);
        painter.setPen(Qt::NoPen);
        for (int p = 0; p < 6; ++p) {
            // Six petals 60 degrees apart; adding k radians turns each blossom differently.
            const double a = p * kPi / 3 + k;
            // The gradient shares the petal's centre but is slightly wider, 0.55 r against 0.5 r,
            // so the rim stops just short of the darkest colour.
            QRadialGradient gradient(QPointF(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6), r * 0.55);
            gradient.setColorAt(0.0, petal.lighter(130));
            gradient.setColorAt(1.0, petal.darker(140));
            painter.setBrush(gradient);
            painter.drawEllipse(QPointF(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6), r * 0.5, r * 0.5);
        }
        // Painted after the petals, so that it covers their inner ends, which start 0.1 r from the
        // centre.
        painter.setBrush(QColor(250, 220, 60));
        painter.drawEllipse(QPointF(cx, cy), r * 0.25, r * 0.25);
    }
}

// A house with a roof, windows and a tree, in hard outlines.
void drawHouse(QImage& image, int x0)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Later shapes cover earlier ones, so the order runs from background to foreground. Wall, door
    // and trunk all end at y = 560, where the ground begins.
    painter.fillRect(QRect(x0, 0, kSection, kSection), QColor(235, 232, 220));
    painter.fillRect(QRect(x0, 560, kSection, 208), QColor(120, 150, 90));
    painter.setPen(QPen(QColor(20, 20, 20), 5));
    painter.setBrush(QColor(200, 120, 80));
    painter.drawRect(QRect(x0 + 150, 300, 380, 260));
    painter.setBrush(QColor(120, 40, 30));
    const QPolygonF roof({QPointF(x0 + 120, 300), QPointF(x0 + 340, 150), QPointF(x0 + 560, 300)});
    painter.drawPolygon(roof);
    painter.setBrush(QColor(160, 200, 240));
    for (int k = 0; k < 3; ++k)
        painter.drawRect(QRect(x0 + 180 + k * 115, 340, 70, 70));
    painter.setBrush(QColor(90, 60, 40));
    painter.drawRect(QRect(x0 + 310, 440, 60, 120));
    painter.drawRect(QRect(x0 + 625, 380, 28, 180));
    painter.setBrush(QColor(50, 110, 50));
    // Centred on the trunk and reaching down to 425, so it hides the trunk's top edge at 380.
    painter.drawEllipse(QPointF(x0 + 639, 330), 80, 95);
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QPointF(x0 + 110, 100), 45, 45);
}

QImage benchmarkPicture()
{
    // Drawn with 32 bits per pixel and reduced to 24 at the end, as the picture has no
    // transparency.
    QImage image(5 * kSection, kSection, QImage::Format_RGB32);
    image.fill(Qt::black);
    drawReliefWall(image, 0);
    drawGeometry(image, kSection);
    drawLandscape(image, 2 * kSection);
    drawBlossoms(image, 3 * kSection);
    drawHouse(image, 4 * kSection);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage dialPicture()
{
    QImage image(63, 63, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the corners outside the dial must be cleared
    // explicitly.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(200, 200, 200), 1.5));
    painter.setBrush(QColor(20, 20, 20, 200));
    painter.drawEllipse(QRectF(1.5, 1.5, 60, 60));
    // From -120 degrees (lower left) over the top to +120 (lower right).
    for (int step = 0; step <= 24; ++step) {
        // Angles count clockwise from the top, hence sine for x and minus cosine for y below. Step
        // 12 points straight up.
        const double angle = (-120.0 + step * 10.0) * kPi / 180.0;
        // Below 1 green rises, from 1 on red falls: step 6 gives (255, 127, 0), step 12 yellow and
        // step 24 pure green.
        const double f = step / 12.0;
        const QColor colour = f < 1 ? QColor(255, int(255 * f), 0) : QColor(int(255 * (2 - f)), 255, 0);
        painter.setPen(QPen(colour, step % 4 == 0 ? 2.0 : 1.0));
        // Every fourth step, 40 degrees apart, is a longer and thicker mark, seven in all.
        const double inner = step % 4 == 0 ? 20.0 : 23.0;
        painter.drawLine(QPointF(31.5 + std::sin(angle) * inner, 31.5 - std::cos(angle) * inner),
                         QPointF(31.5 + std::sin(angle) * 27.0, 31.5 - std::cos(angle) * 27.0));
    }
    return image;
}

QImage starPicture(int percent)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        // Even corners are the tips and odd ones the notches, 36 degrees apart, starting with a
        // tip at the top.
        const double r = k % 2 == 0 ? 7.5 : 3.2;
        const double a = k * kPi / 5 - kPi / 2;
        star << QPointF(8 + std::cos(a) * r, 8.4 + std::sin(a) * r);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QColor(110, 110, 110));
    // The gold fill is clipped at 0.5, 4.25, 8, 11.75 or 15.5 for the five percentages. The star
    // spans about 0.9 to 15.1, so the two extremes lie just outside it.
    painter.setClipRect(QRectF(0, 0, 0.5 + 15.0 * percent / 100.0, 16));
    painter.fillPath(path, QColor(255, 200, 40));
    // Without this the outline would be cut off at the fill edge too.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(60, 45, 10), 0.8));
    painter.drawPath(path);
    return image;
}

// Reports a failed write on stderr and returns false, leaving it to the caller to go on. The
// folder is not created here.
bool savePicture(const QImage& image, const QString& folder, const QString& name)
{
    if (image.save(folder + "/" + name, "PNG"))
        return true;
    fprintf(stderr, "cannot write %s\n", qPrintable(folder + "/" + name));
    return false;
}

}  // namespace

// Exits with 0 when every picture was written, 1 when at least one failed and 2 on a wrong
// argument count.
int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: benchmark_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = savePicture(benchmarkPicture(), folder, "Benchmark1.png");
    // The save stands left of && so that it runs even after an earlier failure; the other way
    // round, the remaining pictures would be skipped.
    ok = savePicture(dialPicture(), folder, "Tacho.png") && ok;
    const int fills[5] = {0, 25, 50, 75, 100};
    for (int percent : fills)
        ok = savePicture(starPicture(percent), folder, QString("Star%1.png").arg(percent, 3, 10, QChar('0'))) && ok;
    return ok ? 0 : 1;
}
