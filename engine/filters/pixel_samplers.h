#pragma once

// Point and row samplers of interleaved RGB images (16 bits a channel, or 8
// bits read on the 16-bit scale as value x 256, so 8-bit white is 65280).
// Positions are pixel units: pixel (i, j) is sampled unchanged at x = i,
// y = j. The integer part is x truncated towards zero and the fraction is
// taken from that unclamped part; bilinear weights are 14-bit fixed point
// (the fraction x 16384, truncated), the vertical blend first and truncated
// before the horizontal one. Float results are the integer result times the
// single-precision 1/65535.
//
// Edge rules:
//   - clamp: indices limited to the image; at and beyond the last column or
//     row the edge pixel comes back whatever the fraction;
//   - View: the truncated coordinate compared unsigned with the size, so any
//     value not below it (negative ones included) reads the last column/row;
//   - Wrap: the image is a torus. A coordinate more than ten sizes away is
//     first reduced by its floating-point remainder.
// The clamped members expect non-negative positions; for a negative one the
// fraction is negative and the result is not meaningful. A position that is
// not finite (NaN or infinite, as a degenerate warp produces) reads black in
// every member.
//
// Stateless; safe on any thread.

#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace mp_sampler_detail {

constexpr float kInv65535 = 1.0f / 65535.0f;

// Element offsets of the four neighbours and the two weights; a black cell
// stands for a position that is not finite.
struct Cell {
    size_t x0, x1;  // element offset of the columns (column x 3)
    size_t y0, y1;  // element offset of the rows
    int wx, wy;
    bool black = false;
};

inline bool finitePosition(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

constexpr Cell kBlackCell{0, 0, 0, 0, 0, 0, true};

// Far beyond any image every clamped or viewed position reads the edge, and
// the fraction is 0 there; limiting the coordinate keeps its conversion to
// an integer defined.
inline float limitAxis(float v)
{
    constexpr float kFar = 16777216.0f;
    return v > kFar ? kFar : (v < -kFar ? -kFar : v);
}

inline int clampIndex(int i, int size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

inline int fixedFraction(float f) { return (int)(f * 16384.0f); }

inline int zoomWeight(float f) { return MP_ZoomTable[((int)(f * 255.0f)) & 255]; }

// Clamp rule for one axis; returns the fraction.
inline float clampAxis(float v, int size, int* i0, int* i1)
{
    v = limitAxis(v);
    const int i = (int)v;
    *i0 = clampIndex(i, size);
    *i1 = *i0 + 1 < size ? *i0 + 1 : size - 1;
    return v - (float)i;
}

// View rule for one axis.
inline float viewAxis(float v, int size, int* i0, int* i1)
{
    v = limitAxis(v);
    const int i = (int)v;
    *i0 = (unsigned)i >= (unsigned)size ? size - 1 : i;
    *i1 = (unsigned)(*i0 + 1) >= (unsigned)size ? size - 1 : *i0 + 1;
    return v - (float)i;
}

inline float reduceFar(float v, int size)
{
    const float s = (float)size;
    return fabsf(v) > 10.0f * s ? fmodf(v, s) : v;
}

// Wrap rule for one axis: the size is added while negative, then the
// integer part is reduced; the next index after the last is 0.
inline float wrapAxis(float v, int size, int* i0, int* i1)
{
    v = reduceFar(v, size);
    while (v < 0.0f)
        v += (float)size;
    int i = (int)v;
    const float f = v - (float)i;
    while (i >= size)
        i -= size;
    *i0 = i;
    *i1 = i + 1 >= size ? 0 : i + 1;
    return f;
}

inline Cell clampCell(float x, float y, int width, int height)
{
    if (!finitePosition(x, y))
        return kBlackCell;
    int x0, x1, y0, y1;
    const float fx = clampAxis(x, width, &x0, &x1);
    const float fy = clampAxis(y, height, &y0, &y1);
    return {(size_t)x0 * 3, (size_t)x1 * 3, (size_t)y0 * width * 3, (size_t)y1 * width * 3, fixedFraction(fx),
            fixedFraction(fy)};
}

inline Cell viewCell(float x, float y, int width, int height)
{
    if (!finitePosition(x, y))
        return kBlackCell;
    int x0, x1, y0, y1;
    const float fx = viewAxis(x, width, &x0, &x1);
    const float fy = viewAxis(y, height, &y0, &y1);
    return {(size_t)x0 * 3, (size_t)x1 * 3, (size_t)y0 * width * 3, (size_t)y1 * width * 3, fixedFraction(fx),
            fixedFraction(fy)};
}

inline Cell wrapCell(float x, float y, int width, int height)
{
    if (!finitePosition(x, y))
        return kBlackCell;
    int x0, x1, y0, y1;
    const float fx = wrapAxis(x, width, &x0, &x1);
    const float fy = wrapAxis(y, height, &y0, &y1);
    return {(size_t)x0 * 3, (size_t)x1 * 3, (size_t)y0 * width * 3, (size_t)y1 * width * 3, fixedFraction(fx),
            fixedFraction(fy)};
}

inline Cell zoomCell(float x, float y, int width, int height)
{
    if (!finitePosition(x, y))
        return kBlackCell;
    int x0, x1, y0, y1;
    const float fx = clampAxis(x, width, &x0, &x1);
    const float fy = clampAxis(y, height, &y0, &y1);
    return {(size_t)x0 * 3, (size_t)x1 * 3, (size_t)y0 * width * 3, (size_t)y1 * width * 3, zoomWeight(fx),
            zoomWeight(fy)};
}

// Channel c of the 16-bit bilinear blend.
inline int blend16(const uint16_t* s, const Cell& k, int c)
{
    if (k.black)
        return 0;
    const int left = ((int)s[k.y0 + k.x0 + c] * (16384 - k.wy) + (int)s[k.y1 + k.x0 + c] * k.wy) >> 14;
    const int right = ((int)s[k.y0 + k.x1 + c] * (16384 - k.wy) + (int)s[k.y1 + k.x1 + c] * k.wy) >> 14;
    return (left * (16384 - k.wx) + right * k.wx) >> 14;
}

// Channel c of the 8-bit blend: the vertical step keeps 8 more bits, so the
// result is on the 16-bit scale (value x 256).
inline int blend8(const uint8_t* s, const Cell& k, int c)
{
    if (k.black)
        return 0;
    const int left = ((int)s[k.y0 + k.x0 + c] * (16384 - k.wy) + (int)s[k.y1 + k.x0 + c] * k.wy) >> 6;
    const int right = ((int)s[k.y0 + k.x1 + c] * (16384 - k.wy) + (int)s[k.y1 + k.x1 + c] * k.wy) >> 6;
    return (left * (16384 - k.wx) + right * k.wx) >> 14;
}

inline float toFloat(int v) { return (float)v * kInv65535; }

}  // namespace mp_sampler_detail

// ---- nearest ----------------------------------------------------------------

inline void MP_getPixelNearest8I(float x, float y, int width, int height, const unsigned char* source, int* r,
                                 int* g, int* b)
{
    using namespace mp_sampler_detail;
    if (!finitePosition(x, y)) {
        *r = *g = *b = 0;
        return;
    }
    const uint8_t* p = source
        + ((size_t)clampIndex((int)limitAxis(y), height) * width + clampIndex((int)limitAxis(x), width)) * 3;
    *r = p[0] * 256;
    *g = p[1] * 256;
    *b = p[2] * 256;
}

inline void MP_getPixelNearestI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                int* g, int* b)
{
    using namespace mp_sampler_detail;
    if (!finitePosition(x, y)) {
        *r = *g = *b = 0;
        return;
    }
    const uint16_t* p = source
        + ((size_t)clampIndex((int)limitAxis(y), height) * width + clampIndex((int)limitAxis(x), width)) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

// Reduces the truncated coordinate (not the position), so -0.5 reads column 0.
inline float3 MP_getPixelNearestWrapF(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    if (!finitePosition(x, y))
        return {0.0f, 0.0f, 0.0f};
    auto reduce = [](float v, int size) {
        int i = (int)reduceFar(v, size);
        while (i < 0)
            i += size;
        while (i >= size)
            i -= size;
        return i;
    };
    const uint16_t* p = source + ((size_t)reduce(y, height) * width + reduce(x, width)) * 3;
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2])};
}

inline void MP_getPixelNearestViewI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                    int* g, int* b)
{
    using namespace mp_sampler_detail;
    if (!finitePosition(x, y)) {
        *r = *g = *b = 0;
        return;
    }
    int x0, x1, y0, y1;
    viewAxis(x, width, &x0, &x1);
    viewAxis(y, height, &y0, &y1);
    const uint16_t* p = source + ((size_t)y0 * width + x0) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

// ---- bilinear, 16-bit source ------------------------------------------------

inline void MP_getPixelBilinearViewI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                     int* g, int* b)
{
    using namespace mp_sampler_detail;
    const Cell k = viewCell(x, y, width, height);
    *r = blend16(source, k, 0);
    *g = blend16(source, k, 1);
    *b = blend16(source, k, 2);
}

// Weights from the engine's zoom interpolation table instead of the plain fractions.
inline void MP_getPixelBilinearZoomS(float x, float y, int width, int height, const unsigned short* source,
                                     unsigned short* r, unsigned short* g, unsigned short* b)
{
    using namespace mp_sampler_detail;
    const Cell k = zoomCell(x, y, width, height);
    *r = (unsigned short)blend16(source, k, 0);
    *g = (unsigned short)blend16(source, k, 1);
    *b = (unsigned short)blend16(source, k, 2);
}

inline float3 MP_getPixelBilinear(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    return {toFloat(blend16(source, k, 0)), toFloat(blend16(source, k, 1)), toFloat(blend16(source, k, 2))};
}

inline float MP_getPixelBilinearR(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    return toFloat(blend16(source, clampCell(x, y, width, height), 0));
}

inline float MP_getPixelBilinearG(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    return toFloat(blend16(source, clampCell(x, y, width, height), 1));
}

inline float MP_getPixelBilinearB(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    return toFloat(blend16(source, clampCell(x, y, width, height), 2));
}

inline void MP_getPixelBilinearI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                 int* g, int* b)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    *r = blend16(source, k, 0);
    *g = blend16(source, k, 1);
    *b = blend16(source, k, 2);
}

// Adds the sample to three accumulators.
inline void MP_addPixelBilinearI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                 int* g, int* b)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    *r += blend16(source, k, 0);
    *g += blend16(source, k, 1);
    *b += blend16(source, k, 2);
}

inline void MP_getPixelBilinearS(float x, float y, int width, int height, const unsigned short* source,
                                 unsigned short* r, unsigned short* g, unsigned short* b)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    *r = (unsigned short)blend16(source, k, 0);
    *g = (unsigned short)blend16(source, k, 1);
    *b = (unsigned short)blend16(source, k, 2);
}

// Channels 1 and 2.
inline void MP_getPixelBilinearRGS(float x, float y, int width, int height, const unsigned short* source,
                                   unsigned short* r, unsigned short* g)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    *r = (unsigned short)blend16(source, k, 0);
    *g = (unsigned short)blend16(source, k, 1);
}

inline int MP_getPixelBilinearGI(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    return blend16(source, clampCell(x, y, width, height), 1);
}

inline float3 MP_getPixelBilinearWrapF(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    const Cell k = wrapCell(x, y, width, height);
    return {toFloat(blend16(source, k, 0)), toFloat(blend16(source, k, 1)), toFloat(blend16(source, k, 2))};
}

inline void MP_getPixelBilinearWrapI(float x, float y, int width, int height, const unsigned short* source, int* r,
                                     int* g, int* b)
{
    using namespace mp_sampler_detail;
    const Cell k = wrapCell(x, y, width, height);
    *r = blend16(source, k, 0);
    *g = blend16(source, k, 1);
    *b = blend16(source, k, 2);
}

inline float MP_getPixelBilinearWrapGF(float x, float y, int width, int height, const unsigned short* source)
{
    using namespace mp_sampler_detail;
    return toFloat(blend16(source, wrapCell(x, y, width, height), 1));
}

// ---- bilinear, 8-bit source (results on the 16-bit scale) -------------------

inline float3 MP_getPixelBilinear8F(float x, float y, int width, int height, const unsigned char* source)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    return {toFloat(blend8(source, k, 0)), toFloat(blend8(source, k, 1)), toFloat(blend8(source, k, 2))};
}

inline float3 MP_getPixelBilinear8WrapF(float x, float y, int width, int height, const unsigned char* source)
{
    using namespace mp_sampler_detail;
    const Cell k = wrapCell(x, y, width, height);
    return {toFloat(blend8(source, k, 0)), toFloat(blend8(source, k, 1)), toFloat(blend8(source, k, 2))};
}

// Channels 1 and 2.
inline void MP_getPixelBilinear8RGF(float x, float y, int width, int height, const unsigned char* source, float* r,
                                    float* g)
{
    using namespace mp_sampler_detail;
    const Cell k = clampCell(x, y, width, height);
    *r = toFloat(blend8(source, k, 0));
    *g = toFloat(blend8(source, k, 1));
}

inline int MP_getPixelBilinear8GI(float x, float y, int width, int height, const unsigned char* source)
{
    using namespace mp_sampler_detail;
    return blend8(source, clampCell(x, y, width, height), 1);
}

inline float MP_getPixelBilinear8WrapGF(float x, float y, int width, int height, const unsigned char* source)
{
    using namespace mp_sampler_detail;
    return toFloat(blend8(source, wrapCell(x, y, width, height), 1));
}

inline int MP_getPixelBilinear8WrapGI(float x, float y, int width, int height, const unsigned char* source)
{
    using namespace mp_sampler_detail;
    return blend8(source, wrapCell(x, y, width, height), 1);
}

// Adds channels 1, 2, 3 of the first image and channels 1 and 3 of the
// second, sampled at the same wrapped position, to five accumulators.
inline void MP_addPixelBilinear8WrapPair(float x, float y, int width, int height, const unsigned char* first,
                                         const unsigned char* second, int* accumulators)
{
    using namespace mp_sampler_detail;
    const Cell k = wrapCell(x, y, width, height);
    accumulators[0] += blend8(first, k, 0);
    accumulators[1] += blend8(first, k, 1);
    accumulators[2] += blend8(first, k, 2);
    accumulators[3] += blend8(second, k, 0);
    accumulators[4] += blend8(second, k, 2);
}

// ---- row samplers -----------------------------------------------------------

// One entry of a row zoom table: element indices of the left and right
// source column, the zoom-table weight of the column fraction, and whether
// the output column lies inside the source (1) or not (0).
struct MP_RowZoomEntry {
    int32_t left;
    int32_t right;
    int32_t weight;
    int32_t valid;
};
static_assert(sizeof(MP_RowZoomEntry) == 16, "row zoom entries are four ints");

// Each fills one output row of `width` 16-bit RGB pixels from the rows
// around y (clamped) with zoom-table weights.
// Output i samples x = xStart + i x xStep (x advanced by repeated addition), clamped.
void MP_getRowBilinearZoom(float xStart, float xStep, float y, int width, int height, const unsigned short* source,
                           unsigned short* output);
// As above; an output pixel whose truncated x lies outside the row is left unwritten.
void MP_getRowBilinearZoomInside(float xStart, float xStep, float y, int width, int height,
                                 const unsigned short* source, unsigned short* output);
// Columns and weights from the table, every entry used (xStart, xStep unused).
void MP_getRowBilinearZoomTable(float xStart, float xStep, float y, int width, int height,
                                const unsigned short* source, unsigned short* output, const MP_RowZoomEntry* table);
// As above; entries marked invalid leave their output pixel unwritten.
void MP_getRowBilinearZoomTableValid(float xStart, float xStep, float y, int width, int height,
                                     const unsigned short* source, unsigned short* output,
                                     const MP_RowZoomEntry* table);
// Fills `count` entries for x = xStart + i x xStep; an entry whose truncated
// x lies outside 0..count-1 only gets valid = 0 (its other fields stay).
void MP_buildRowZoomTable(float xStart, float xStep, int count, MP_RowZoomEntry* table);
