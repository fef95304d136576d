#pragma once

// RGB -> XYZ matrices (D50 white, rows first) of the colour spaces that the
// RAW import offers, in the order of its list: sRGB, Adobe RGB, ProPhoto RGB,
// Apple RGB, Best RGB, Wide Gamut RGB, Colormatch RGB, NTSC RGB, PAL/SECAM RGB,
// Beta RGB, Bruce RGB, CIE RGB, Don RGB 4, ECI RGB, Ekta Space PS5, SMPTE-C RGB.

constexpr int kColourSpaceCount = 16;
extern const float kRgbToXyzD50[kColourSpaceCount][9];
// The way back: XYZ (D50) -> sRGB.
extern const float kXyzD50ToSrgb[9];
