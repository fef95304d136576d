#pragma once

// The files of an exposure series made from the result image: their names,
// the gamma and exposure-value steps from dark to bright, and the writers of
// an exported exposure (a TIFF whose alpha is its weight) and of an 8-bit
// JPEG. No widget is read here.

#include <QString>

#include <cstdint>

// The choices of the three boxes, in their button order.
struct SExposureSeriesRange {
    const char* text;    // the button text
    float fSpan;         // E: the exposure-value method runs from -E to +E
    float fDarkGamma;    // L: gamma of the first image
    float fBrightGamma;  // K: gamma of the last image
};
inline constexpr int kExposureSeriesCounts[] = {3, 5, 7, 9, 11};
extern const SExposureSeriesRange kExposureSeriesRanges[4];

// "%1_%2.%3": the path before its last ".", the image number from 1 with at
// least two digits, the extension.
QString ExposureSeriesFileName(const QString& path, int index);

// t = index / (count - 1) of image index.
float ExposureSeriesPosition(int index, int count);
// (1 - s) L + s K with s = sqrt(t).
float ExposureSeriesGamma(float t, const SExposureSeriesRange& range);
// 65,536 entries: trunc((v / 65,535)^gamma x 65,535) in single precision.
void FillExposureGammaTable(uint16_t* table, float gamma);
// -E + 2 E t.
float ExposureSeriesEv(float t, const SExposureSeriesRange& range);
// The exposure slider's relative position for ev: 0.5 + ev / 20.
float ExposureSeriesParameter(float ev);

// An exposure as a 4-channel TIFF: ".tif" 8-bit BGRA, ".tiff" RGBA16, other
// endings nothing. Alpha is opaque for layer 0, else weight + ghost clamped
// to 0 .. 65,535 (its high byte at 8 bits).
enum class EExposureLayerWrite { eWritten, eNoMemory, eNotWritten, eOtherEnding };
EExposureLayerWrite WriteExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight,
                                       const int16_t* ghost, int width, int height, int layer);

