#pragma once

// Small image fillers and conversions for the views' backgrounds, icons and
// previews.

#include <QColor>
#include <QImage>
#include <QSize>

namespace Helper {

// Fills the image with base and paints every other cell of a count x count
// grid with cell; cells are at least 16 pixels. False for a null image, a
// count of 0 or less or an invalid colour.
bool DrawCheckerboard(QImage& image, int count, const QColor& base, const QColor& cell);

// 32-bit pixels (bytes B, G, R, A) to interleaved 16-bit RGB, each channel
// c becoming c x 257. Nothing when a pointer is null or the height is not
// positive.
void ARGB32ToRGB48(const QSize& size, const uchar* argb, unsigned short* rgb);

// Every pixel of a 32-bit image becomes GreyOfRgb of itself; images of other
// row lengths stay as they are. False only for a null image.
bool ToGreyscale(QImage& image);

// Paints a hue wheel centred in the image between innerRadius and the outer
// radius (half the shorter side less the margin); saturation runs from
// saturationInner to saturationOuter. Hue grows clockwise from hueAtTop at 12
// o'clock (0.5, cyan, unless a caller asks otherwise). clear first fills the
// image with black, opaque or transparent. False for a null image, an outer
// radius of 0 or less or an inner radius beyond it.
bool DrawColorWheel(QImage& image, float margin, float innerRadius, float saturationOuter, float saturationInner,
                    float value, bool clear, bool opaque, float hueAtTop = 0.5f);

}  // namespace Helper
