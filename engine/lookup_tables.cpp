/*
 * Fills global arrays with precomputed values, so that pixel code can index them instead of
 * evaluating the maths. Each init function writes its own tables and reads none of the others, so
 * their order among themselves is free. Nothing here locks or records that a table is ready: until
 * its init function has run, a table defined here holds zeros, so filling must finish before
 * readers start.
 */
#include "engine/lookup_tables.h"

#include "engine/operators/creative/mandelbrot.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/render/color_wheel.h"

#include <cmath>
#include <cstring>

float MP_ExpFalloffLUT[MP_LUT_SIZE];
float MP_SqrtLUT[MP_LUT_SIZE];
float MP_FourthRootLUT[MP_LUT_SIZE];
float MP_LogLUT[MP_LUT_SIZE];
float MP_InvLengthLUT[MP_INV_LENGTH_LUT_SIZE];
float MP_DetailGainTable[MP_DETAIL_GAIN_TABLE_SIZE];
int16_t MP_ClampS16LUT[MP_CLAMP_S16_LUT_SIZE];
int32_t MP_colorDirectionTable[MP_COLOR_DIRECTION_TABLE_SIZE];
// 128 x 128 x 128 colours of three 16-bit values take 12 MiB.
uint16_t MP_CM_HSVTable[MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS * MP_CM_HSV_LEVELS * 3];
uint16_t MP_fractalPicture[MP_FRACTAL_PICTURE_SIZE * MP_FRACTAL_PICTURE_SIZE * 3];

void MP_InitLookupTables()
{
    const double log2 = std::log(2.0);
    for (int k = 0; k < MP_LUT_SIZE; ++k) {
        // Dividing by 65535, not 65536, makes the last entry stand for exactly 1.
        const float x = (float)k / 65535.0f;
        MP_ExpFalloffLUT[k] = (float)std::exp(-(double)x);
        MP_SqrtLUT[k] = std::sqrt(x);
        MP_FourthRootLUT[k] = std::sqrt(std::sqrt(x));
        float lg = (float)std::log((double)x + 1.0) / (float)log2;
        // Only k = 0 gets here, as log(1) = 0; entry 1, about 0.000022, is kept.
        if (lg <= 0.0f)
            lg = 0.001f;
        MP_LogLUT[k] = lg;
    }
    for (int k = 0; k < MP_INV_LENGTH_LUT_SIZE; ++k) {
        const float length = std::sqrt(3.0f * (float)k / 196607.0f);
        // The floor acts on entry 0 alone, giving 1e8 instead of a division by zero; entry 1 is
        // already about 256.
        MP_InvLengthLUT[k] = 1.0f / (length > 1e-8f ? length : 1e-8f);
    }
    for (int k = 0; k < MP_DETAIL_GAIN_TABLE_SIZE; ++k) {
        // The curve reaches 1 at 1/32 of the range, since 2 x (1/32)^0.2 = 1, so entries from 8192
        // on all hold 65535.
        const float gain = 2.0f * std::pow((float)k / 262143.0f, 0.2f);
        MP_DetailGainTable[k] = (gain < 1.0f ? gain : 1.0f) * 65535.0f;
    }
    for (int k = 0; k < MP_CLAMP_S16_LUT_SIZE; ++k) {
        // Index 105536 stands for 40000 and yields 32767. The lower limit is -32767, so -32768
        // never appears.
        const int l = k - 65536;
        MP_ClampS16LUT[k] = (int16_t)(l < -32767 ? -32767 : (l > 32767 ? 32767 : l));
    }
}

void MP_InitColorDirectionTable()
{
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            for (int k = 0; k < 32; ++k) {
                const float a = (float)i / 32.0f;
                const float b = (float)j / 32.0f;
                const float c = (float)k / 32.0f;
                // The 0.001 avoids dividing by zero for black and keeps each component below 1:
                // (31, 0, 0) gives 254, or 0xFE0000.
                const float e = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
                MP_colorDirectionTable[(i * 32 + j) * 32 + k] =
                    ((int)(a * e * 255.0f) << 16) + ((int)(b * e * 255.0f) << 8) + (int)(c * e * 255.0f);
            }
        }
    }
}

void MP_CM_InitHSVTable()
{
    for (int r = 0; r < MP_CM_HSV_LEVELS; ++r) {
        for (int g = 0; g < MP_CM_HSV_LEVELS; ++g) {
            for (int b = 0; b < MP_CM_HSV_LEVELS; ++b) {
                float h, s, v;
                MP_RGBtoHSV((float)r / 127.0f, (float)g / 127.0f, (float)b / 127.0f, &h, &s, &v);
                uint16_t* entry = MP_CM_HSVTable + (size_t)((r * MP_CM_HSV_LEVELS + g) * MP_CM_HSV_LEVELS + b) * 3;
                // The casts truncate and do not clamp, so h, s and v must lie within 0 to 1.
                entry[0] = (uint16_t)(int)(h * 65535.0f);
                entry[1] = (uint16_t)(int)(s * 65535.0f);
                entry[2] = (uint16_t)(int)(v * 65535.0f);
            }
        }
    }
}

void MP_InitColorWheelTable()
{
    for (int r = 0; r < MP_COLOR_WHEEL_SIZE; ++r) {
        for (int c = 0; c < MP_COLOR_WHEEL_SIZE; ++c) {
            float red, green, blue;
            // The column is the first coordinate and the row the second, both in steps of 1/80.
            MP_ColorWheelToRGB((float)c / 80.0f, (float)r / 80.0f, &red, &green, &blue);
            uint16_t* pixel = MP_colorWheelTable + (r * MP_COLOR_WHEEL_SIZE + c) * 3;
            pixel[0] = (uint16_t)(int)(red * 65535.0f);
            pixel[1] = (uint16_t)(int)(green * 65535.0f);
            pixel[2] = (uint16_t)(int)(blue * 65535.0f);
        }
    }
}

void MP_InitFractalPicture()
{
    MP_Params params;
    // Every parameter not set below stays 0.
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 0.0241f;  // 256 iterations
    params.p[1][0] = 0.0f;     // magnification 1
    params.p[2][0] = 0.25f;    // palette offset 0.5
    params.p[3][0] = 0.25f;    // palette spread 192
    params.p[4][0] = 0.5f;     // twirl 1.0
    params.p[5][0] = 0.0f;     // one sample a pixel
    params.p[6][0] = 0.5f;     // centre (-0.65, 0)
    params.p[6][1] = 0.5f;
    params.p[7][2] = 0.5f;  // palette colour: elements 2..4 are what the operator reads
    params.p[7][3] = 0.7f;
    params.p[7][4] = 0.7f;
    params.p[8][0] = 0.0f;    // no layer method
    params.p[8][1] = 100.0f;  // full opacity
    // The same buffer is passed for both picture arguments, so clearing it gives the operator a
    // defined black start on repeated calls too.
    std::memset(MP_fractalPicture, 0, sizeof(MP_fractalPicture));
    MP_calcPixelMandelbrot(MP_FRACTAL_PICTURE_SIZE, MP_FRACTAL_PICTURE_SIZE, MP_fractalPicture, MP_fractalPicture, 6,
                           6, &params);
}
