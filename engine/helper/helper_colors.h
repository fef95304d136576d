#pragma once

// Colour mixing of the views and painters, on 8-bit channels. QRgb is
// 0xAARRGGBB. All functions are pure.

#include <QColor>
#include <QRgb>

namespace Helper {

// Per channel, alpha included: LerpInt from a to b.
QColor LerpColor(const QColor& a, const QColor& b, float f);

// Per channel, alpha included: PingPongLerpInt from a to b and back.
QColor PingPongColor(const QColor& a, const QColor& b, float f);

// |dR| + |dG| + |dB|.
int ColorDistance(const QColor& a, const QColor& b);

// An RGB colour scaled so that its largest channel is full; other colours,
// and black, come back unchanged.
QColor NormalizeColor(const QColor& c);

// Grey (11 R + 16 G + 5 B) >> 5 in all three channels, alpha kept.
QRgb GreyOfRgb(QRgb c);

// Channels squeezed towards mid-grey: amount 1 keeps the colour, 0 gives
// mid-grey; alpha kept.
QRgb ContrastRgb(QRgb c, float amount);

}  // namespace Helper
