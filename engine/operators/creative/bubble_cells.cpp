// Bubble: the picture rebuilt as lit spheres, one per cell, drawn cell after
// cell in the calling thread. A height plane keeps the highest sphere drawn
// at each pixel, so where spheres overlap the nearer surface shows.

#include "engine/operators/creative/bubble_operators.h"
#include "engine/filters/geometry_sets.h"
#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Presets may ask for cells far past the slider's; beyond this one cell
// covers any picture.
#define MP_BUBBLE_MAX_CELL 16777216

// Shared by the cells of one run. A height of 0 marks a pixel no sphere has claimed, which the
// strict comparison in drawCell and the final black pass both rely on. The output is a separate
// buffer, so spheres are coloured from the untouched source.
struct BubbleCells {
    int width, height;
    const uint16_t* source;
    uint16_t* output;
    float* heights;
    float size;        // s
    int cell;          // n
    float mix;         // m
    float3 light;      // L
    float lightSquare;  // |L|^2
    const MP_MaskedTail* tail;  // null without blending
};

// The bubble colour at offset (dx, dy) from the centre, height h, before
// any clamp.
inline float3 shade(const BubbleCells& b, float3 mean, float3 own, int dx, int dy, float h)
{
    // h is above 0 here because drawCell has compared it with a stored height of at least 0. The
    // square root in the divisor below therefore cannot be 0.
    const float z = std::sqrt(h);
    const float u = (float)dx / (float)b.cell, v = (float)dy / (float)b.cell;
    // The cosine between surface and light, divided once more by the light's length. For light
    // settings of 0.5 and 0.5 the light is (0, 0, 1) and c is the plain cosine.
    const float c =
        (u * b.light.x + v * b.light.y + z * b.light.z) / (std::sqrt(u * u + v * v + z * z) * b.lightSquare);
    const float c2 = c * c, c4 = c2 * c2, c8 = c4 * c4;
    // The sixteenth power makes a small highlight, and z adds the broad shading. At the centre
    // under a straight light both are 1, so the colour is doubled.
    const float s = c8 * c8 + z;
    return float3{((1.0f - b.mix) * mean.x + b.mix * own.x) * s, ((1.0f - b.mix) * mean.y + b.mix * own.y) * s,
                  ((1.0f - b.mix) * mean.z + b.mix * own.z) * s};
}

// Blends one pixel's effect into the output by the tail (weight, layer
// method, opacity); false when the weight keeps the source there.
inline bool blendPixel(const BubbleCells& b, int x, int y, float3 effect)
{
    const MP_MaskedTail& tail = *b.tail;
    const int64_t at = ((int64_t)y * b.width + x) * 3;
    const float3 original = MP_PixelToFloat(b.source + at);
    float w = 1.0f;
    if (tail.geometryNeeded)
        w = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, tail.geometryRow, tail.params);
    // Blends against the source pixel and not against the output, so a higher sphere replaces a
    // lower one instead of adding to it.
    tail.blend(1, &original, &effect, tail.geometryNeeded ? &w : nullptr, tail.opacity, b.source + at, 3,
               b.output + at, 3);
    return w > 0.0f;
}

// Draws the sphere of the cell at (x0, y0), which must lie inside the picture so that the mean has
// at least one pixel. The sphere may reach into neighbouring cells.
void drawCell(const BubbleCells& b, int x0, int y0)
{
    // Added in 64 bits because the start plus a very large cell could pass the int range. Cells at
    // the right and bottom are cut to the picture.
    const int x1 = std::min<int64_t>((int64_t)x0 + b.cell, b.width);
    const int y1 = std::min<int64_t>((int64_t)y0 + b.cell, b.height);
    int64_t sum[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        const uint16_t* p = b.source + ((int64_t)y * b.width + x0) * 3;
        for (int x = x0; x < x1; ++x, p += 3) {
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    const float count = (float)((int64_t)(x1 - x0) * (y1 - y0));
    const float3 mean{(float)sum[0] * MP_FLOAT_PIXEL_UNIT / count, (float)sum[1] * MP_FLOAT_PIXEL_UNIT / count,
                      (float)sum[2] * MP_FLOAT_PIXEL_UNIT / count};
    // Brightness sets the radius: with size 20 a black cell gives 3.3, mid grey 13.3 and white
    // 23.3. Spheres wider than their cell are why the height plane is needed.
    const float r = (mean.x + mean.y + mean.z + 0.5f) * 0.3333f * b.size;
    const float e = r / b.size * 0.5f;
    // The box reaches e cells past each side of the cell. For the mid grey example e is 0.333, so
    // it runs from 6 pixels before x0 up to 26 after it.
    const int64_t before = MP_TruncToInt((float)b.cell * e), after = MP_TruncToInt((float)b.cell * (e + 1.0f));
    const int bx0 = (int)std::max<int64_t>(0, x0 - before), bx1 = (int)std::min<int64_t>(b.width, x0 + after) - 1;
    const int by0 = (int)std::max<int64_t>(0, y0 - before), by1 = (int)std::min<int64_t>(b.height, y0 + after) - 1;
    const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
    const float rr = r * r;
    for (int y = by0; y <= by1; ++y) {
        const int dy = y - cy;
        // What is left of the squared radius on this row. Rows outside the circle are skipped, and
        // the column test needs one comparison.
        const float rest = rr - (float)dy * (float)dy;
        if (!(rest > 0.0f))
            continue;
        for (int x = bx0; x <= bx1; ++x) {
            const int dx = x - cx;
            if (!((float)dx * (float)dx < rest))
                continue;
            // Falls in a straight line from 1 at the centre towards 0 at the rim. With r = 13.33,
            // a pixel 10 away gets about 0.25.
            const float h = 1.0f - std::sqrt((float)dx * (float)dx + (float)dy * (float)dy) / (r + 0.001f);
            float& height = b.heights[(int64_t)y * b.width + x];
            // At equal height the sphere drawn first stays, so the order of the cells affects the
            // result.
            if (!(h > height))
                continue;
            const int64_t at = ((int64_t)y * b.width + x) * 3;
            const float3 colour = shade(b, mean, MP_PixelToFloat(b.source + at), dx, dy, h);
            if (b.tail) {
                // Where the weight is 0 the height is not recorded, so the pixel stays unclaimed
                // and the final pass visits it again with the same weight.
                if (blendPixel(b, x, y, colour))
                    height = h;
            } else {
                height = h;
                MP_StoreFloatPixel(b.output + at, colour);
            }
        }
    }
}

}  // namespace

int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[2][1]}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* output = (uint16_t*)MP_GetBuffer(bytes);
    const MP_OperatorPlane heights(MP_ImageBytes(width, height, 4));
    if (!output || !heights)
        return MP_OUTOFMEMORY;
    // Used to prepare the blend tail. It must live until the drawing ends, because b.tail points
    // into it.
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Black is the result where no sphere reaches when there is no blending, and the zero heights
    // let the first sphere at a pixel win.
    std::memset(output, 0, (size_t)bytes);
    std::memset(heights.as<float>(), 0, (size_t)MP_ImageBytes(width, height, 4));

    BubbleCells b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.output = output;
    b.heights = heights.as<float>();
    // With a shorter side of 1000 and setting 0.5 the size is 25 + 3 = 28.
    b.size = (float)std::min(width, height) * params->p[0][0] * 0.05f + 3.0f;
    // The 0.05 keeps a size just under a whole number from losing a pixel. The lower bound of 1
    // keeps the grid loops advancing and the divisions by the cell valid.
    b.cell = std::clamp(MP_TruncToInt(b.size + 0.05f), 1, MP_BUBBLE_MAX_CELL);
    b.mix = params->p[1][0];
    b.light = float3{params->p[2][0] - 0.5f, params->p[2][1] - 0.5f, 1.0f};
    b.lightSquare = b.light.x * b.light.x + b.light.y * b.light.y + b.light.z * b.light.z;
    b.tail = job.masked ? &job.tail : nullptr;

    // Progress is reported on every eighth row of cells: with 28-pixel cells at rows 0, 224, 448
    // and so on.
    const int64_t progressRows = 8 * (int64_t)b.cell;
    for (int64_t y0 = 0; y0 < height; y0 += b.cell) {
        for (int64_t x0 = 0; x0 < width; x0 += b.cell)
            drawCell(b, (int)x0, (int)y0);
        if (y0 % progressRows == 0)
            MP_ReportOperatorProgress((float)y0 / (float)height);
    }
    // Where no sphere reached, blending takes black as the effect.
    if (b.tail) {
        const float* h = b.heights;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (h[(int64_t)y * width + x] == 0.0f)
                    blendPixel(b, x, y, float3{0.0f, 0.0f, 0.0f});
    }
    // The destination is first written here, so it may be the same buffer as the source.
    MP_CopyScratchToDestination(output, destination, bytes);
    return MP_SUCCESS;
}
