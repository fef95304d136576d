/*
 * Computes the steps of an exposure series and writes one exposure as a TIFF with its weight as
 * alpha. An image index becomes a position from 0 to 1, and that position becomes either a gamma,
 * spread into a lookup table, or an exposure value, turned into a slider parameter. The layer
 * writer is independent of these steps: it picks the bit depth from the ending, fills a FreeImage
 * bitmap bottom-up and saves it by replacing the target. The functions keep no state between
 * calls.
 */
#include "gui/mainwindow/export/exposure_series_files.h"

#include "engine/scratch_buffer.h"
#include "gui/mainwindow/export/result_writers.h"

#include <FreeImage.h>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// The order is the button order, and the row index is the user's answer. The first gamma is above
// 1 and darkens, the last is below 1 and brightens.
const SExposureSeriesRange kExposureSeriesRanges[4] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-1 .. 0 EV .. +1)"), 1.0f, 2.0f, 0.5f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-2 .. 0 EV .. +2)"), 2.0f, 3.0f, 0.35f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-4 .. 0 EV .. +4)"), 4.0f, 4.0f, 0.25f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-6 .. 0 EV .. +6)"), 6.0f, 6.0f, 0.12f},
};

QString ExposureSeriesFileName(const QString& path, int index)
{
    const int dot = path.lastIndexOf('.');
    const QString base = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    // Index 0 of "x.tif" gives "x_01.tif" and index 10 gives "x_11.tif".
    return QString("%1_%2.%3").arg(base).arg(index + 1, 2, 10, QChar('0')).arg(extension);
}

float ExposureSeriesPosition(int index, int count)
{
    // A single image would divide by zero, so it gets position 0.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

float ExposureSeriesGamma(float t, const SExposureSeriesRange& range)
{
    // The root moves the steps towards the bright end early. At t = 0.25, s is 0.5, and the range
    // with gammas 3.0 and 0.35 gives 1.675.
    const float s = std::pow(t, 0.5f);
    return (1.0f - s) * range.fDarkGamma + s * range.fBrightGamma;
}

void FillExposureGammaTable(uint16_t* table, float gamma)
{
    // The counter is an int because a uint16_t would wrap after 65,535 and the loop would never
    // end.
    for (int v = 0; v < 65536; ++v)
        table[v] = static_cast<uint16_t>(std::pow(static_cast<float>(v) / 65535.0f, gamma) * 65535.0f);
}

float ExposureSeriesEv(float t, const SExposureSeriesRange& range) { return -range.fSpan + 2.0f * range.fSpan * t; }

float ExposureSeriesParameter(float ev) { return 0.5f + ev / 20.0f; }

namespace {

uint16_t exposureLayerAlpha(const uint16_t* weight, const int16_t* ghost, size_t pixel, int layer)
{
    if (layer == 0)
        return 65535;
    // The ghost value is signed and can take weight away: 1,000 and -3,000 sum to -2,000 and
    // become 0. A null map counts as 0.
    const int sum = int(weight ? weight[pixel] : 0) + int(ghost ? ghost[pixel] : 0);
    return static_cast<uint16_t>(std::clamp(sum, 0, 65535));
}

}  // namespace

EExposureLayerWrite WriteExposureLayer(const QString& path, const uint16_t* rgb, const uint16_t* weight,
                                       const int16_t* ghost, int width, int height, int layer)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    const bool eightBit = lower.endsWith(".tif");
    if (!eightBit && !lower.endsWith(".tiff"))
        return EExposureLayerWrite::eOtherEnding;
    if (!rgb || width < 1 || height < 1)
        return EExposureLayerWrite::eNoMemory;
    FIBITMAP* bitmap = eightBit ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32)
                                : FreeImage_AllocateT(FIT_RGBA16, width, height, 64);
    if (!bitmap)
        return EExposureLayerWrite::eNoMemory;
    for (int r = 0; r < height; ++r) {
        const size_t row = size_t(height - 1 - r) * size_t(width);
        BYTE* line = FreeImage_GetScanLine(bitmap, r);
        for (int x = 0; x < width; ++x) {
            const size_t pixel = row + size_t(x);
            const uint16_t* source = rgb + pixel * 3;
            const uint16_t alpha = exposureLayerAlpha(weight, ghost, pixel, layer);
            if (eightBit) {
                BYTE* target = line + size_t(x) * 4;
                target[FI_RGBA_BLUE] = static_cast<BYTE>(source[2] >> 8);
                target[FI_RGBA_GREEN] = static_cast<BYTE>(source[1] >> 8);
                target[FI_RGBA_RED] = static_cast<BYTE>(source[0] >> 8);
                target[FI_RGBA_ALPHA] = static_cast<BYTE>(alpha >> 8);
            } else {
                FIRGBA16* target = reinterpret_cast<FIRGBA16*>(line) + x;
                target->red = source[0];
                target->green = source[1];
                target->blue = source[2];
                target->alpha = alpha;
            }
        }
    }
    const bool written = FiSaveReplacing(FIF_TIFF, bitmap, path, TIFF_NONE);
    // Reached whether or not the save succeeded, so the bitmap is not leaked.
    FreeImage_Unload(bitmap);
    return written ? EExposureLayerWrite::eWritten : EExposureLayerWrite::eNotWritten;
}
