#pragma once

// Pixmaps of engine images: the picture, the weight maps and the histogram
// are rendered into the shared display buffer and turned into a QPixmap in
// the GUI thread. Any thread may call them; they take turns on the buffer.

#include <QPixmap>

#include <cstdint>

// The whole plane (srcW x srcH) at the wanted size (reduced to the display's
// limits), with the display gamma while the gamma view and the paint mode are
// both on. A null pixmap for an empty size or a missing plane. measureBorder
// takes the border colour from the picture.
QPixmap CreatePixmapFromRGB48(const uint16_t* rgb, int srcWidth, int srcHeight, int wantedWidth, int wantedHeight,
                              bool measureBorder = false);

// The histogram of the plane, at most at the plane's own size; sets the
// border colour to the histogram's background.
QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* rgb, int srcWidth, int srcHeight, int wantedWidth,
                                       int wantedHeight, bool luminance, bool red, bool green, bool blue,
                                       bool cumulative);

// Fits the box (*width x *height) into the source's aspect ratio. Only a box
// that is positive and no larger than the source on both sides is used; any
// other box becomes the source size. Never enlarges. Returns whether a box
// was given (a side above 0 on entry).
bool FitSizeKeepAspect(int* width, int* height, int srcWidth, int srcHeight);
