/*
 * Derives red, green and blue white gains either from a temperature through fitted curves or from
 * the sampled average of a picture. MP_GetWhiteValue chooses by the sign of the temperature and
 * collects the values in locals, so it can return blue even when the outputs are null. The curves
 * run outside [0, 255], so channels are clamped before they are squared.
 */
#include "engine/statistics/white_value.h"

#include <cmath>
#include <cstdio>

namespace {

// NaN (a negative temperature) ends at 0 like anything below the range.
float whiteClampChannel(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 255.0f ? 255.0f : v;
}

float gain(float channel)
{
    const float c = whiteClampChannel(channel) / 255.0f;
    return c * c;
}

}  // namespace

void MP_CalcColorTemperatureRGB(float kelvin, float* red, float* green, float* blue)
{
    // At 0 K this is infinite, but below 800 K only the logarithm is used, and its minus infinity
    // is clamped to 0.
    const float p = (float)std::pow((double)kelvin, -1.5);
    const float l = std::log(kelvin);

    // At 6500 K red is 107.05 + 148 = 255.05 and blue about 256.2, both cut to 255, while green is
    // about 254.7; the gains are about 1, 0.998 and 1.
    const float r = kelvin >= 800.0f ? p * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
    const float g = kelvin > 6500.0f ? p * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
    const float b = l * 194.18f - 1448.6f;

    if (red)
        *red = gain(r);
    if (green)
        *green = gain(g);
    if (blue)
        *blue = gain(b);
}

void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* picture, float* red, float* green,
                                 float* blue)
{
    const int w = (int)width;
    const int h = (int)height;
    float totalR = 0.0f, totalG = 0.0f, totalB = 0.0f;
    int64_t samples = 0;
    if (picture) {
        for (int y = 0; y < h; y += 4) {
            const uint16_t* row = picture + (int64_t)y * w * 3;
            int64_t r = 0, g = 0, b = 0;
            // A width of 9 samples x = 0 and 4, a width of 8 only x = 0.
            for (int x = 0; x < w - 4; x += 4) {
                r += row[3 * x];
                g += row[3 * x + 1];
                b += row[3 * x + 2];
                ++samples;
            }
            totalR += (float)r;
            totalG += (float)g;
            totalB += (float)b;
        }
    }

    float outR = 1.0f, outG = 1.0f, outB = 1.0f;
    if (samples > 0) {
        outR = totalR * (1.0f / 65535.0f) / (float)samples;
        outG = totalG * (1.0f / 65535.0f) / (float)samples;
        outB = totalB * (1.0f / 65535.0f) / (float)samples;
    }
    printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", outR, outG, outB);
    if (red)
        *red = outR;
    if (green)
        *green = outG;
    if (blue)
        *blue = outB;
}

float MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* picture, float* red,
                       float* green, float* blue)
{
    float r, g, b;
    // NaN fails this test and takes the picture branch.
    if (temperature >= 0.0f) {
        MP_CalcColorTemperatureRGB(temperature, &r, &g, &b);
    } else {
        MP_GetWhiteValueFromPicture(width, height, picture, &r, &g, &b);
        // The temperature gains are already squared fractions, so squaring here puts both branches
        // on the same scale; neutral 1 stays 1.
        r *= r;
        g *= g;
        b *= b;
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
    return b;
}
