/*
 * Turns a FreeImage bitmap into the engine's 16-bit RGB rows, flipping them top to bottom.
 * ConvertFiBitmapToRGB48 picks a converter by image type; 8-bit bitmaps in another layout first go
 * through a temporary 24-bit copy. Geometry carries size, pitch and pixel address to the
 * single-threaded converters, while some types have a multithreaded engine routine as well. After
 * a finished conversion the copy is unloaded and ApplyOptionsLuminanceWeights is called; the early
 * returns skip that call.
 */
#include "model/bitmap_conversion.h"

#include "engine/convert/freeimage_conversion.h"
#include "engine/settings.h"
#include "model/view_options.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>

namespace {

struct Geometry {
    int width;
    int height;
    int pitch;
    BYTE* bits;

    // Engine row of bitmap scan line k (FreeImage stores the bottom row first).
    uint16_t* engineRow(uint16_t* destination, int k) const
    {
        return destination + static_cast<int64_t>(height - 1 - k) * width * 3;
    }
    template <typename T>
    T* line(int k) const
    {
        // The step is taken in bytes, before the cast to T, because FreeImage pads scan lines and
        // the pitch can exceed width times pixel size.
        return reinterpret_cast<T*>(bits + static_cast<int64_t>(k) * pitch);
    }
};

void convert8Bit(const Geometry& g, FIBITMAP* bitmap, uint16_t* destination)
{
    // Bytes per pixel without the padding: 3 for 24-bit, 4 for 32-bit, whose alpha byte is stepped
    // over.
    const int bytes = static_cast<int>(FreeImage_GetLine(bitmap)) / g.width;
    for (int k = 0; k < g.height; ++k) {
        const BYTE* src = g.line<BYTE>(k);
        uint16_t* dst = g.engineRow(destination, k);
        for (int x = 0; x < g.width; ++x, src += bytes, dst += 3) {
            dst[0] = static_cast<uint16_t>(src[FI_RGBA_RED] << 8);
            dst[1] = static_cast<uint16_t>(src[FI_RGBA_GREEN] << 8);
            dst[2] = static_cast<uint16_t>(src[FI_RGBA_BLUE] << 8);
        }
    }
}

void convertGrey16(const Geometry& g, uint16_t* destination)
{
    for (int k = 0; k < g.height; ++k) {
        const uint16_t* src = g.line<uint16_t>(k);
        uint16_t* dst = g.engineRow(destination, k);
        for (int x = 0; x < g.width; ++x, dst += 3)
            dst[0] = dst[1] = dst[2] = src[x];
    }
}

// RGB16 (3 values a pixel) and RGBA16 (4, alpha dropped).
void convertRgb16(const Geometry& g, int valuesPerPixel, uint16_t* destination)
{
    for (int k = 0; k < g.height; ++k) {
        const uint16_t* src = g.line<uint16_t>(k);
        uint16_t* dst = g.engineRow(destination, k);
        for (int x = 0; x < g.width; ++x, src += valuesPerPixel, dst += 3) {
            // FreeImage stores 16-bit pixels red first on every platform, so the FI_RGBA_ indices
            // of the 8-bit case do not apply.
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
}

uint16_t encodeFloat(float x, float exponent)
{
    // The cast below truncates: x 0.25 with exponent 0.5 gives 32767.5, stored as 32767. Callers
    // keep x at 0 or above, since powf of a negative base with a fractional exponent is NaN.
    const float v = powf(x, exponent) * 65535.0f;
    return static_cast<uint16_t>(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v));
}

// RGBF single-threaded: each channel clamped to 0..1, no stretch.
void convertRgbfClamped(const Geometry& g, uint16_t* destination)
{
    const float exponent = 1.0f / MP_UI_GetFloatGamma();
    for (int k = 0; k < g.height; ++k) {
        const float* src = g.line<float>(k);
        uint16_t* dst = g.engineRow(destination, k);
        for (int x = 0; x < g.width * 3; ++x) {
            const float v = src[x] < 0.0f ? 0.0f : (src[x] > 1.0f ? 1.0f : src[x]);
            dst[x] = encodeFloat(v, exponent);
        }
    }
}

// Float grey (one value a pixel) and RGBAF (four, alpha ignored): negatives
// set to 0 in the bitmap, one range over all colour values, each stretched
// into 0..1 and encoded with the gamma (plus an extra exponent for wide ranges).
void convertFloatStretched(const Geometry& g, int valuesPerPixel, uint16_t* destination)
{
    const int channels = valuesPerPixel == 1 ? 1 : 3;
    float minimum = 1.0e8f;
    float maximum = 0.0f;
    for (int k = 0; k < g.height; ++k) {
        float* src = g.line<float>(k);
        for (int x = 0; x < g.width; ++x, src += valuesPerPixel)
            for (int c = 0; c < channels; ++c) {
                // Done before the range is measured, so a negative cannot lower the minimum, and
                // written back because the second pass reads the bitmap again.
                if (src[c] < 0.0f)
                    src[c] = 0.0f;
                if (src[c] < minimum)
                    minimum = src[c];
                if (src[c] > maximum)
                    maximum = src[c];
            }
    }
    // A flat image, say all 0.5, would divide 0 by 0 below; with the widened range its values
    // become 0.
    if (!(minimum < maximum))
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Grows slowly with the range: 100 gives ln(ln 100 + 1), about 1.72, so a gamma of 2.2 becomes
    // about 3.92 and dark values are lifted. Up to range 1 nothing is added.
    const float add = range > 1.0f ? static_cast<float>(std::log(std::log(static_cast<double>(range)) + 1.0)) : 0.0f;
    printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);
    const float exponent = 1.0f / (MP_UI_GetFloatGamma() + add);
    for (int k = 0; k < g.height; ++k) {
        const float* src = g.line<float>(k);
        uint16_t* dst = g.engineRow(destination, k);
        for (int x = 0; x < g.width; ++x, src += valuesPerPixel, dst += 3) {
            if (channels == 1) {
                dst[0] = dst[1] = dst[2] = encodeFloat((src[0] - minimum) / range, exponent);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                dst[c] = encodeFloat((src[c] - minimum) / range, exponent);
        }
    }
}

bool isDirect8Bit(FIBITMAP* bitmap)
{
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    // The depth test is needed as well: 16-bit bitmaps also report FIC_RGB, but their channels are
    // not whole bytes.
    return (colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32);
}

}  // namespace

void ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* destination, bool multithreaded)
{
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap))
        return;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    FIBITMAP* copy = nullptr;
    if (type == FIT_BITMAP && !isDirect8Bit(bitmap)) {
        copy = FreeImage_ConvertTo24Bits(bitmap);
        if (!copy)
            return;
    }
    FIBITMAP* source = copy ? copy : bitmap;
    const Geometry g{static_cast<int>(FreeImage_GetWidth(source)), static_cast<int>(FreeImage_GetHeight(source)),
                     static_cast<int>(FreeImage_GetPitch(source)), FreeImage_GetBits(source)};
    // A positive width is also what convert8Bit needs for its division.
    if (g.width <= 0 || g.height <= 0 || !g.bits) {
        FreeImage_Unload(copy);
        return;
    }

    // The multithreaded flag matters only for FIT_BITMAP, FIT_RGB16 and FIT_RGBF; the other types
    // have one path.
    switch (type) {
    case FIT_BITMAP:
        if (multithreaded)
            MP_MT_ConvertFiBitmapToRGB48(g.width, g.height, source, g.pitch, destination);
        else
            convert8Bit(g, source, destination);
        break;
    case FIT_UINT16:
        convertGrey16(g, destination);
        break;
    case FIT_RGB16:
        if (multithreaded)
            MP_MT_ConvertFiRGB16ToRGB48(g.width, g.height, source, g.pitch, destination);
        else
            convertRgb16(g, 3, destination);
        break;
    case FIT_RGBA16:
        convertRgb16(g, 4, destination);
        break;
    case FIT_FLOAT:
        convertFloatStretched(g, 1, destination);
        break;
    case FIT_RGBAF:
        convertFloatStretched(g, 4, destination);
        break;
    case FIT_RGBF:
        if (multithreaded)
            MP_MT_ConvertFiRGBFToRGB48(g.width, g.height, source, g.pitch, destination);
        else
            convertRgbfClamped(g, destination);
        break;
    default:
        return;  // not a supported type: the destination stays as it was
    }
    // Only FIT_BITMAP can have made a copy; otherwise this is null, which FreeImage_Unload
    // ignores. The caller's own bitmap is not unloaded.
    FreeImage_Unload(copy);
    ApplyOptionsLuminanceWeights();
}
