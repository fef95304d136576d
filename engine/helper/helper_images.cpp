/*
 * Paints checkerboards and hue wheels into a caller's image and converts pixels to 16-bit RGB or
 * grey. The painters check their arguments before touching the image, so a false result leaves it
 * as it was. The wheel takes each pixel's polar position from the geometry helpers and turns angle
 * into hue and distance into saturation.
 */
#include "engine/helper/helper_images.h"

#include "engine/helper/helper_colors.h"
#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace Helper {

bool DrawCheckerboard(QImage& image, int count, const QColor& base, const QColor& cell)
{
    if (image.isNull() || count <= 0 || !base.isValid() || !cell.isValid())
        return false;

    QPainter painter(&image);
    // Source mode stores the colours with their own alpha; the default mode would blend
    // translucent cells with what lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), base);

    const int longer = std::max(image.width(), image.height());
    // The longer side sets the cell size, so cells stay square: 100 pixels with count 4 give 25.
    // With 64 pixels and count 10 the minimum of 16 applies, and cells past the edge are skipped
    // below.
    const float s = std::max(16.0f, static_cast<float>(longer) / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (((i + j) & 1) == 0)
                continue;
            const float x = static_cast<float>(j) * s;
            const float y = static_cast<float>(i) * s;
            if (x >= static_cast<float>(image.width()) || y >= static_cast<float>(image.height()))
                continue;
            // The last column and row reach one pixel further, so that the
            // float cell size leaves no seam at the image's edge.
            const float w = j == count - 1 ? s + 1.0f : s;
            const float h = i == count - 1 ? s + 1.0f : s;
            painter.fillRect(QRectF(x, y, w, h), cell);
        }
    }
    return true;
}

void ARGB32ToRGB48(const QSize& size, const uchar* argb, unsigned short* rgb)
{
    if (!argb || !rgb || size.height() <= 0 || size.width() <= 0)
        return;
    // Both buffers are walked as one run without row padding: argb must hold 4 bytes and rgb 3
    // values per pixel. The 64-bit product keeps large sizes from overflowing int.
    const std::int64_t pixels = static_cast<std::int64_t>(size.width()) * size.height();
    for (std::int64_t i = 0; i < pixels; ++i) {
        const uchar* p = argb + i * 4;
        unsigned short* q = rgb + i * 3;
        // The factor 257 maps the full range exactly: 0 stays 0 and 255 becomes 65535.
        q[0] = static_cast<unsigned short>(p[2] * 257);
        q[1] = static_cast<unsigned short>(p[1] * 257);
        q[2] = static_cast<unsigned short>(p[0] * 257);
    }
}

bool ToGreyscale(QImage& image)
{
    if (image.isNull())
        return false;
    // A row length other than four bytes per pixel counts as success with nothing changed, so true
    // does not prove a conversion.
    if (image.bytesPerLine() != static_cast<qsizetype>(image.width()) * 4)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = GreyOfRgb(row[x]);
    }
    return true;
}

bool DrawColorWheel(QImage& image, float margin, float innerRadius, float saturationOuter, float saturationInner,
                    float value, bool clear, bool opaque, float hueAtTop)
{
    saturationOuter = std::clamp(saturationOuter, 0.0f, 1.0f);
    saturationInner = std::clamp(saturationInner, 0.0f, 1.0f);
    innerRadius = std::max(innerRadius, 0.0f);
    if (image.isNull())
        return false;
    // A 200x100 image with margin 5 gets radius 45; a negative margin counts as 0.
    const float outerRadius =
        static_cast<float>(Round(static_cast<float>(std::min(image.width(), image.height())) / 2.0f))
        - std::max(margin, 0.0f);
    if (outerRadius <= 0.0f || innerRadius > outerRadius)
        return false;

    if (clear)
        image.fill(QColor(0, 0, 0, opaque ? 255 : 0));

    const QPointF centre(Round(static_cast<float>(image.width()) / 2.0f),
                         Round(static_cast<float>(image.height()) / 2.0f));
    const float span = outerRadius - innerRadius;
    const float v = std::clamp(value, 0.0f, 1.0f);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF pixel(x, y);
            const float d = Distance(centre, pixel);
            if (d < innerRadius || d > outerRadius)
                continue;
            // Angles run counter-clockwise, so subtracting reverses them. With hueAtTop 0.5, the
            // top (90 degrees) gives 360 - 90 - 90 = 180, hue 0.5, and the right (0 degrees) gives
            // 270, hue 0.75.
            const float hue =
                WrapAngle(360.0f - WrapAngle(AngleBetween(centre, pixel)) - 90.0f + (hueAtTop - 0.5f) * 360.0f) / 360.0f;
            // A ring of no width sits on the outer radius.
            const float t = span > 0.0f ? (d - innerRadius) / span : 1.0f;
            // With radii 20 and 60, a pixel at distance 30 has t = 0.25, a quarter of the way from
            // the inner to the outer saturation.
            const float saturation = saturationInner + (saturationOuter - saturationInner) * t;
            image.setPixelColor(x, y, QColor::fromHsvF(std::min(hue, 1.0f), saturation, v, 1.0f));
        }
    }
    return true;
}

}  // namespace Helper
