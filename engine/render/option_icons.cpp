/*
 * Draws the small pictures for the option sliders straight into the caller's buffer, with no state
 * kept between calls. The shape and curve icons paint a background first and then fill spans or
 * columns over it, while the wheels and the temperature strip compute their colours directly.
 * Curve widths and heights are limited as floats before they become int, because extreme settings
 * can give values that no int holds.
 */
#include "engine/render/option_icons.h"

#include "engine/render/color_wheel.h"
#include "engine/render/letterbox.h"
#include "engine/result_codes.h"
#include "engine/statistics/white_value.h"

#include <cmath>

namespace {

const uint32_t kIconGrey = 0xFF2E2E2Eu;
const uint32_t kIconWhite = 0xFFFFFFFFu;

void fill(uint32_t* dst, int W, int H, int stride, uint32_t colour)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            dst[(int64_t)y * stride + x] = colour;
}

// Clamping first keeps the multiplication from carrying between bytes; 128 gives 0xFF808080.
inline uint32_t greyPixel(int g)
{
    g = g < 0 ? 0 : (g > 255 ? 255 : g);
    return 0xFF000000u | (uint32_t)g * 0x010101u;
}

inline uint32_t rgbPixel(float r, float g, float b)
{
    // Truncates, so 0.5 gives 127. The conversion to int comes before the clamp, so v * 255 has to
    // fit an int.
    auto byte = [](float v) {
        const int c = (int)(v * 255.0f);
        return (uint32_t)(c < 0 ? 0 : (c > 255 ? 255 : c));
    };
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// The double-precision power of single-precision arguments, back in single precision.
inline float iconPowerOf(float base, float exponent) { return (float)std::pow((double)base, (double)exponent); }

}  // namespace

int MP_RenderKernelShapeIcon(uint32_t* dst, int W, int H, int stride, float exponent)
{
    if (!dst)
        return MP_ZEROPOINTER;
    fill(dst, W, H, stride, kIconGrey);
    for (int i = 0; i < H; ++i) {
        // Distance of the row from the middle, 1 at the top row and 0 at the centre.
        const float t = std::fabs((float)i - (float)H * 0.5f) / ((float)H * 0.5f);
        // Solves |x|^(2/e) + |y|^(2/e) = 1 for the half width. With exponent 1 and a 64 x 64 icon,
        // row 16 has t = 0.5, so d = 32 * sqrt(0.75) = 27.7 and columns 5 to 58 turn white.
        const float d = (float)W * 0.5f * iconPowerOf(1.0f - iconPowerOf(t, 2.0f / exponent), exponent / 2.0f);
        // An exponent outside the slider's range may leave no defined width.
        const int half = std::isfinite(d) ? (int)(d < (float)W ? (d > 0.0f ? d : 0.0f) : (float)W) : 0;
        uint32_t* row = dst + (int64_t)i * stride;
        for (int x = W / 2 - half; x < W / 2 + half; ++x)
            if (x >= 0 && x < W)
                row[x] = kIconWhite;
    }
    // The axes come after the shape so that they also show where it is narrow.
    if (W > 0)
        for (int i = 0; i < H; ++i)
            dst[(int64_t)i * stride + (W >> 1)] = kIconWhite;
    if (W >= 2 && H > 0)
        for (int x = 0; x <= W - 2; ++x)
            dst[(int64_t)(H >> 1) * stride + x] = kIconWhite;
    return MP_SUCCESS;
}

int MP_RenderPowerCurveIcon(uint32_t* dst, int W, int H, int stride, float power)
{
    if (!dst)
        return MP_ZEROPOINTER;
    fill(dst, W, H, stride, kIconGrey);
    for (int i = 0; i < W; ++i) {
        const float u = (float)i / (float)W;
        // Rows count downwards, hence 1 - u^power. With power 2 and 64 x 64 pixels, column 32
        // gives 48, so rows 48 to 63 are filled with grey 127.
        const float top = (1.0f - std::pow(u, power)) * (float)H;
        // A result that is not finite, such as 0 to a negative power in column 0, starts at H and
        // leaves the column unpainted.
        const int start = std::isfinite(top) ? (int)(top > 0.0f ? (top < (float)H ? top : (float)H) : 0.0f) : H;
        const uint32_t colour = greyPixel((int)(u * 255.0f));
        for (int y = start; y < H; ++y)
            dst[(int64_t)y * stride + i] = colour;
    }
    return MP_SUCCESS;
}

int MP_RenderColorWheelIcon(uint32_t* dst, int W, int H, int stride)
{
    if (!dst)
        return MP_ZEROPOINTER;
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            float r, g, b;
            MP_ColorWheelToRGB((float)j / (float)W, (float)i / (float)H, &r, &g, &b);
            dst[(int64_t)i * stride + j] = rgbPixel(r, g, b);
        }
    }
    return MP_SUCCESS;
}

int MP_RenderColorWheelLuminanceIcon(uint32_t* dst, int W, int H, int stride, float wR, float wG, float wB)
{
    if (!dst)
        return MP_ZEROPOINTER;
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            float r, g, b;
            MP_ColorWheelToRGB((float)j / (float)W, (float)i / (float)H, &r, &g, &b);
            // The weights need not add up to 1, so the sum is limited to 0..255 before the cast,
            // and a sum that is not finite becomes black.
            const float v = (r * wR + g * wG + b * wB) * 255.0f;
            dst[(int64_t)i * stride + j] = greyPixel(std::isfinite(v) ? (int)(v > 0.0f ? (v < 255.0f ? v : 255.0f) : 0.0f) : 0);
        }
    }
    return MP_SUCCESS;
}

float MP_RenderTemperatureStrip(uint32_t* dst, int W, int H, int stride, float first, float last, float marker)
{
    if (!dst)
        return (float)MP_ZEROPOINTER;
    const float m = (float)W * marker;
    // At -4 the whole five-column marker lies left of the picture; NaN ends there too. A marker of
    // 1 is held on the last column.
    const int mark = !(m > -4.0f) ? -4 : (m < (float)(W - 1) ? (int)m : W - 1);
    for (int j = 0; j < W; ++j) {
        const float kelvin = (float)j / (float)W * (last - first) + first;
        float c[3];
        MP_CalcColorTemperatureRGB(kelvin, &c[0], &c[1], &c[2]);
        // The side bands move each channel halfway towards 0.7 or 0.3, so the strip's colour still
        // shows through: 0.5 becomes 0.6 on the left and 0.4 on the right.
        for (float& v : c) {
            if (j == mark)
                v = 1.0f - v;
            else if (j == mark - 2 || j == mark - 1)
                v = (v + 0.7f) * 0.5f;
            else if (j == mark + 1 || j == mark + 2)
                v = (v + 0.3f) * 0.5f;
        }
        const uint32_t colour = rgbPixel(c[0], c[1], c[2]);
        for (int y = 0; y < H; ++y)
            dst[(int64_t)y * stride + j] = colour;
    }
    // Uses the marker as passed, even where the drawn column was limited.
    return first + (last - first) * marker;
}

int MP_RenderSigmoidDiagram(uint32_t* dst, int W, int H, int stride, float strength)
{
    if (!dst)
        return MP_ZEROPOINTER;
    fill(dst, W, H, stride, MP_BackgroundFill());
    // With no rows or columns the grid below would compute index -1 and write before the buffer.
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const uint32_t dot = 0xFF808080u;
    for (int i = 0; i <= 4; ++i) {
        // Scaling by H - 1 and W - 1 puts the fifth line on the last pixel: 101 columns give 0,
        // 25, 50, 75 and 100.
        const int row = (int)((float)(H - 1) - (float)i * (float)(H - 1) * 0.25f);
        for (int x = 0; x < W; x += 2)
            dst[(int64_t)row * stride + x] = dot;
        const int column = (int)((float)i * (float)(W - 1) * 0.25f);
        for (int y = 0; y < H; y += 2)
            dst[(int64_t)y * stride + column] = dot;
    }
    strength = !(strength > 0.0f) ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    // k runs from 0.1 at strength 0.5 to 0.8 at either end, and h falls from 1.732 to 0.010, which
    // moves the curve to the left. As k stays above 0, s0 and s1 differ and the division below is
    // defined.
    const float k = std::fabs(strength - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float h = 1.732f - strength * 1.722f;
    auto sigmoid = [&](float x) { return 1.0f / (std::exp(-(10.0f * x - 5.0f) * k) * h + 1.0f); };
    const float s0 = sigmoid(0.0f);
    const float s1 = sigmoid(1.0f);
    // Avoids dividing by 0 for a single column.
    const float span = W > 1 ? (float)(W - 1) : 1.0f;
    for (int i = 0; i < W; ++i) {
        // Subtracting s0 and dividing by the range makes the curve run from 0 at the first column
        // to the full height at the last.
        const float v = (sigmoid((float)i / span) - s0) / (s1 - s0) * (float)H;
        const int top = H - (int)(v > 0.0f ? (v < (float)H ? v : (float)H) : 0.0f);
        const uint32_t colour = greyPixel((int)((float)i / (float)W * 255.0f));
        for (int y = top; y < H; ++y)
            dst[(int64_t)y * stride + i] = colour;
    }
    return MP_SUCCESS;
}
