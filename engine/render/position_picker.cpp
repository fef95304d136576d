/*
 * Draws the preview on which the user places points, lines, triangles, curves or colours.
 * MP_RenderPositionPicker works in a 16-bit RGB scratch picture: background first, then the
 * optional image, then the drawing of one mode, and at the end it narrows the result to ARGB32.
 * The points are fractions of the picture, which Picture scales to pixels. The order of drawing
 * matters, since later layers cover earlier ones and the curve mode reads back the pixels below
 * it.
 */
#include "engine/render/position_picker.h"

#include "engine/filters/spline_curve.h"
#include "engine/lookup_tables.h"
#include "engine/pixel_math.h"
#include "engine/render/color_wheel.h"
#include "engine/render/curve_diagram.h"
#include "engine/render/line_drawing.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>
#include <cstring>

namespace {

const int kPickerWhite = 65535;
const int kGrey = 52000;
const float kPickerPi = 3.14159265f;

// Borrows the scratch pixels and keeps the size as int and as float. Points are stored as x, y
// pairs: point 1 is p[2] and p[3], and p[2] = 0.5 at width 200 gives x = 100.
struct Picture {
    uint16_t* data;
    int width;
    int height;
    float wp;
    float hp;

    float px(const float* p, int k) const { return wp * p[2 * k]; }
    float py(const float* p, int k) const { return hp * p[2 * k + 1]; }
};

// Scales a whole image of w x h over the picture.
void scaleOver(const Picture& pic, int w, int h, const uint16_t* image)
{
    MP_ResampleImage(pic.wp, pic.hp, pic.wp, (float)w, (float)h, 0.0f, 0.0f, (float)w, (float)h, image, pic.data);
}

inline int toInt(float v)
{
    // Casting a float outside the int range is undefined, so far or non-finite values become plus
    // or minus 1e9, well outside the picture. NaN takes the positive one.
    return std::isfinite(v) && std::fabs(v) < 1e9f ? (int)v : (v < 0.0f ? -1000000000 : 1000000000);
}

void markerAt(const Picture& pic, float x, float y)
{
    MP_DrawMarkerRGB48(toInt(x), toInt(y), pic.width, pic.height, pic.width, MP_UI_GetMarkerSize(), pic.data);
}

void crosshair(const Picture& pic, float x, float y)
{
    MP_DrawLineRGB48(pic.data, pic.width, pic.height, x, y - 8.0f, x, y + 8.0f, kPickerWhite, kPickerWhite, kPickerWhite);
    MP_DrawLineRGB48(pic.data, pic.width, pic.height, x - 8.0f, y, x + 8.0f, y, kPickerWhite, kPickerWhite, kPickerWhite);
}

void drawPosition(const Picture& pic, const float* p, int positionType)
{
    // The grid comes first so that lines and markers lie on top.
    MP_DrawGridRGB48(pic.data, pic.width, pic.height, pic.width, 4);
    const float x = pic.px(p, 0);
    const float y = pic.py(p, 0);
    switch (positionType) {
    case 0:
        break;
    case 1:  // a sun of rays, black under yellow
        // 64 steps of pi / 32 make a full turn. The cast puts the ray ends on whole-pixel offsets
        // of at most 9, and the 16 yellow rays below must follow to stay visible.
        for (int i = 0; i < 64; ++i) {
            const float a = (float)i * 0.03125f * kPickerPi;
            MP_DrawLineRGB48(pic.data, pic.width, pic.height, x + (float)(int)(std::sin(a) * 9.0f),
                             y + (float)(int)(std::cos(a) * 9.0f), x, y, 0, 0, 0);
        }
        for (int j = 0; j < 16; ++j) {
            const float a = (float)j * 0.125f * kPickerPi;
            MP_DrawLineRGB48(pic.data, pic.width, pic.height, x + (float)(int)(std::sin(a) * 9.0f),
                             y + (float)(int)(std::cos(a) * 9.0f), x, y, kPickerWhite, kPickerWhite, 0);
        }
        // Returns instead of breaking, because the sun stands in for the crosshair and marker.
        return;
    case 2:
        scaleOver(pic, MP_FRACTAL_PICTURE_SIZE, MP_FRACTAL_PICTURE_SIZE, MP_fractalPicture);
        break;
    case 3:
        MP_DrawThickLineRGB48(pic.data, pic.width, pic.height, 0.0f, y, pic.wp, y, kGrey, kGrey, kGrey);
        break;
    default:
        // An unknown type leaves just the grid.
        return;
    }
    crosshair(pic, x, y);
    markerAt(pic, x, y);
}

void drawLine(const Picture& pic, const float* p)
{
    MP_DrawGridRGB48(pic.data, pic.width, pic.height, pic.width, 4);
    const float x1 = pic.px(p, 0), y1 = pic.py(p, 0);
    const float x2 = pic.px(p, 1), y2 = pic.py(p, 1);
    const float dx = x2 - x1, dy = y2 - y1;
    // Scales the direction to 1000 pixels, added beyond both points. For (10, 20) and (13, 24) the
    // length is 5 and f = 200, so the line runs from (-590, -780) to (613, 824).
    const float f = 1000.0f / std::sqrt(dx * dx + dy * dy);  // not finite for coinciding points: no line
    MP_DrawThickLineRGB48(pic.data, pic.width, pic.height, x1 - f * dx, y1 - f * dy, x2 + f * dx, y2 + f * dy, kGrey,
                          kGrey, kGrey);
    markerAt(pic, x1, y1);
    markerAt(pic, x2, y2);
}

void drawTriangle(const Picture& pic, const float* p)
{
    for (int k = 0; k < 3; ++k) {
        // The remainder leads from corner 2 back to 0 and closes the outline. The markers follow
        // in a second loop so that no edge crosses them.
        const int next = (k + 1) % 3;
        MP_DrawLineRGB48(pic.data, pic.width, pic.height, pic.px(p, k), pic.py(p, k), pic.px(p, next),
                         pic.py(p, next), kGrey, kGrey, kGrey);
    }
    for (int k = 0; k < 3; ++k)
        markerAt(pic, pic.px(p, k), pic.py(p, k));
}

void drawCurve(const Picture& pic, const float* p, int curveKind, bool diagonal)
{
    float table[256];
    // Samples the curve once per table entry, so the pixel loop needs no spline evaluation. The
    // call takes the six x values first and then the six y values, hence the even and odd indices.
    for (int i = 0; i < 256; ++i)
        table[i] = MP_evalSpline((float)i / 255.0f, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9],
                                 p[11], 1);

    float lumR, lumG, lumB;
    MP_UI_GetLuminanceWeights(&lumR, &lumG, &lumB);
    // Weights in 14-bit fixed point, undone by the shift below. With weights that add up to 1, a
    // white pixel sums to at most 65535 * 16384, which still fits an int.
    const int wr = (int)(lumR * 16384.0f), wg = (int)(lumG * 16384.0f), wb = (int)(lumB * 16384.0f);
    const int64_t pixels = (int64_t)pic.width * pic.height;
    for (int64_t i = 0; i < pixels; ++i) {
        uint16_t* q = pic.data + i * 3;
        const int m = (wr * q[0] + wg * q[1] + wb * q[2]) >> 14;
        const int index = m >> 8 < 255 ? m >> 8 : 255;
        // Shows the picture as grey after the curve, with a tenth of the original grey mixed in.
        // The factor 32767 halves the brightness, so the curve drawn later stands out.
        float v = (table[index] * 0.9f + (float)m * (1.0f / 65535.0f) * 0.1f) * 32767.0f;
        // A spline may leave 0..1 or not be finite; both cases must be caught before the cast to
        // 16 bits.
        v = std::isfinite(v) ? (v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v)) : 0.0f;
        q[0] = q[1] = q[2] = (uint16_t)(int)v;
    }

    // Tint of the ramp along the bottom. Kinds 1 to 3 and 5 to 7 share the same three tints, and
    // other kinds stay neutral.
    int ramp[3] = {255, 255, 255};
    if (curveKind == 1 || curveKind == 5)
        ramp[0] = 255, ramp[1] = 96, ramp[2] = 64;
    else if (curveKind == 2 || curveKind == 6)
        ramp[0] = 96, ramp[1] = 255, ramp[2] = 96;
    else if (curveKind == 3 || curveKind == 7)
        ramp[0] = 96, ramp[1] = 96, ramp[2] = 255;
    const bool linear = curveKind <= 3;
    for (int l = 0; l < pic.width; ++l) {
        const float u = (float)l / pic.wp;
        // Kinds above 3 use a squared scale: halfway across, N is 16383 instead of 32767.
        const int N = linear ? (int)(u * 65535.0f) : (int)(u * u * 65535.0f);
        // Runs against the ramp so that the line and ticks stay visible: 38911 where the ramp is
        // black, 6144 where it is brightest.
        const uint16_t separator = (uint16_t)((77823 - N) >> 1);
        bool tick = false;
        // Ten ticks divide the width into eleven parts; at width 220 they fall on columns 20, 40
        // and so on up to 200.
        if (linear)
            for (int k = 1; k <= 10; ++k)
                tick = tick || l == (int)((pic.wp / 11.0f) * (float)k);
        for (int y = pic.height - 12; y < pic.height; ++y) {
            // A picture with fewer than 12 rows starts the ramp above its top edge.
            if (y < 0)
                continue;
            uint16_t* q = pic.data + ((int64_t)y * pic.width + l) * 3;
            if (y == pic.height - 12 || tick) {
                q[0] = q[1] = q[2] = separator;
            } else {
                for (int c = 0; c < 3; ++c)
                    q[c] = (uint16_t)((ramp[c] * N) >> 8);
            }
        }
    }
    // Goes from the bottom left to the top right, before the curve, so that the curve covers it.
    if (diagonal)
        MP_DrawLineRGB48Blend(pic.data, pic.width, pic.height, 0.0f, pic.hp, pic.wp, 0.0f, kPickerWhite, kPickerWhite, kPickerWhite,
                              0.4f);
    MP_RenderSplineCurveRGB48(pic.data, pic.width, pic.height, pic.width, p, curveKind);
}

// Here just p[0] and p[1] are a position; p[2] to p[4] hold the chosen colour as fractions.
void drawColour(const Picture& pic, const float* p)
{
    scaleOver(pic, MP_COLOR_WHEEL_SIZE, MP_COLOR_WHEEL_SIZE, MP_colorWheelTable);
    auto channel = [](float v) {
        const float c = v * 65535.0f;
        return (uint16_t)(int)(std::isfinite(c) ? (c < 0.0f ? 0.0f : (c > 65535.0f ? 65535.0f : c)) : 0.0f);
    };
    const uint16_t colour[3] = {channel(p[2]), channel(p[3]), channel(p[4])};
    for (int y = 0; y < pic.height; ++y) {
        // Distance to the nearer of the two opposite edges. Requiring dx + dy <= 30 fills a
        // triangle in each of the four corners: 20 rows from the edge, the pixel 10 columns in is
        // filled and the next is not.
        const int dy = y < pic.height - 1 - y ? y : pic.height - 1 - y;
        for (int x = 0; x < pic.width; ++x) {
            const int dx = x < pic.width - 1 - x ? x : pic.width - 1 - x;
            if (dx + dy > 30)
                continue;
            uint16_t* q = pic.data + ((int64_t)y * pic.width + x) * 3;
            q[0] = colour[0];
            q[1] = colour[1];
            q[2] = colour[2];
        }
    }
    const float x = pic.px(p, 0), y = pic.py(p, 0);
    crosshair(pic, x, y);
    markerAt(pic, x, y);
}

}  // namespace

int MP_RenderPositionPicker(int W, int H, const uint16_t* image, int PW, int PH, uint32_t* out, const float* points,
                            int backgroundR, int backgroundG, int backgroundB, bool fillBackground, bool drawImage,
                            bool positionMode, bool lineMode, bool triangleMode, bool curveMode, bool colourMode,
                            int positionType, int curveKind, bool diagonal)
{
    if (!out || !points)
        return MP_ZEROPOINTER;
    if (PW <= 0 || PH <= 0)
        return MP_SUCCESS;
    // Three 16-bit channels make 6 bytes per pixel; the product is formed in 64 bits so that large
    // sizes don't overflow an int.
    const uint64_t bytes = (uint64_t)PW * (uint64_t)PH * 6;
    uint16_t* data = (uint16_t*)MP_GetBuffer(bytes);
    if (!data)
        return MP_ZEROPOINTER;
    // Gives a black ground when neither the fill nor the image is drawn.
    std::memset(data, 0, bytes);
    const Picture pic{data, PW, PH, (float)PW, (float)PH};
    const int64_t pixels = (int64_t)PW * PH;

    if (fillBackground) {
        for (int64_t i = 0; i < pixels; ++i) {
            data[i * 3] = (uint16_t)backgroundR;
            data[i * 3 + 1] = (uint16_t)backgroundG;
            data[i * 3 + 2] = (uint16_t)backgroundB;
        }
    }
    if (drawImage && image && W > 0 && H > 0)
        scaleOver(pic, W, H, image);

    // The first flag set wins, and with none set just the background and image show. Points must
    // hold 2 floats for a position, 4 for a line, 6 for a triangle, 5 for a colour and at least 12
    // for a curve.
    if (positionMode)
        drawPosition(pic, points, positionType);
    else if (lineMode)
        drawLine(pic, points);
    else if (triangleMode)
        drawTriangle(pic, points);
    else if (curveMode)
        drawCurve(pic, points, curveKind, diagonal);
    else if (colourMode)
        drawColour(pic, points);

    // Keeps the high byte of each channel, so 65535 becomes 255. The output rows are PW pixels
    // apart with no padding.
    for (int y = 0; y < PH; ++y) {
        const uint16_t* q = data + (int64_t)y * PW * 3;
        uint32_t* o = out + (int64_t)y * PW;
        for (int x = 0; x < PW; ++x, q += 3)
            o[x] = 0xFF000000u | ((uint32_t)(q[0] >> 8) << 16) | ((uint32_t)(q[1] >> 8) << 8) | (uint32_t)(q[2] >> 8);
    }
    return MP_SUCCESS;
}
