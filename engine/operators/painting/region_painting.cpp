#include "engine/operators/painting/region_painting.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/region_fill.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>

namespace {

// One level of the fill: the pixel it stands on, the depth and tolerance
// after that pixel was taken, and which neighbour comes next.
struct FillFrame {
    int x;
    int y;
    int depth;
    float tol;
    int next;  // 0 up, 1 left, 2 right, 3 move down
};

struct ColourFill {
    int width;
    int height;
    const uint16_t* source;
    int32_t* labels;
    FillFrame* stack;
    int limit;
    float tolerance;
    bool panorama;

    // Steps 1 to 3 of a fill level at (x, y): false when the pixel is not taken.
    bool take(int x, int y, int& depth, float& tol, const uint16_t* ref, int region) const
    {
        if (depth >= limit)
            return false;
        const uint16_t* p = source + 3 * ((int64_t)y * width + x);
        const int t = (int)tol;
        for (int c = 0; c < 3; ++c)
            if (std::abs((int)p[c] - (int)ref[c]) > t)
                return false;
        labels[(int64_t)y * width + x] = region;
        depth += 1;
        tol *= 0.998f;
        return true;
    }

    bool free(int x, int y) const { return labels[(int64_t)y * width + x] == -1; }

    // The column of x + dx, or -1 outside the image without panorama mode.
    int column(int x, int dx) const
    {
        const int c = x + dx;
        if (c >= 0 && c < width)
            return c;
        if (!panorama)
            return -1;
        return c < 0 ? c + width : c - width;
    }

    // Entering a level: the pixel is taken and the level pushed, or nothing.
    void enter(int& top, int x, int y, int depth, float tol, const uint16_t* ref, int region) const
    {
        if (take(x, y, depth, tol, ref, region))
            stack[++top] = FillFrame{x, y, depth, tol, 0};
    }

    void run(int sx, int sy, int region) const
    {
        uint16_t ref[3];
        const uint16_t* s = source + 3 * ((int64_t)sy * width + sx);
        ref[0] = s[0];
        ref[1] = s[1];
        ref[2] = s[2];
        int top = -1;
        enter(top, sx, sy, 0, tolerance, ref, region);
        while (top >= 0) {
            FillFrame& f = stack[top];
            const int step = f.next++;
            if (step == 0) {
                if (f.y > 0 && free(f.x, f.y - 1))
                    enter(top, f.x, f.y - 1, f.depth, f.tol, ref, region);
            } else if (step == 1 || step == 2) {
                const int c = column(f.x, step == 1 ? -1 : 1);
                if (c >= 0 && free(c, f.y))
                    enter(top, c, f.y, f.depth, f.tol, ref, region);
            } else {
                // The level continues one row down with its own depth and tolerance.
                const int y = f.y + 1;
                if (y < height && free(f.x, y) && take(f.x, y, f.depth, f.tol, ref, region)) {
                    f.y = y;
                    f.next = 0;
                } else {
                    --top;
                }
            }
        }
    }
};

}  // namespace

int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int64_t pixels = (int64_t)width * height;
    const int limit = MP_RegionDepthLimit(params->p[0][0], params->previewscalingfactor);
    // Every level of the stack holds a pixel of its own, so the stack never
    // outgrows the picture or the depth limit.
    const int64_t levels = (limit < pixels ? limit : pixels) + 1;
    MP_OperatorPlane labels(MP_ImageBytes(width, height, 4));
    MP_OperatorPlane counts(MP_ImageBytes(width, height, 4));
    MP_OperatorPlane stack((uint64_t)levels * sizeof(FillFrame));
    if (!labels || !counts || !stack)
        return MP_OUTOFMEMORY;
    auto* sums = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 12)));
    if (!sums)
        return MP_OUTOFMEMORY;
    MP_RegionMeanJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    int32_t* label = labels.as<int32_t>();
    for (int64_t i = 0; i < pixels; ++i)
        label[i] = -1;
    const ColourFill fill{width,
                          height,
                          source,
                          label,
                          stack.as<FillFrame>(),
                          limit,
                          MP_PaintingUnit(params->p[1][0]) * 0.6f * 65535.0f,
                          MP_UI_GetPanoramaMode() != 0};
    const int regions =
        MP_SeedRegionRings(width, height, label, 1.0f, [&](int x, int y, int region) { fill.run(x, y, region); });
    MP_SumRegions(width, height, source, label, regions, sums, counts.as<int32_t>());
    job.labels = label;
    job.sums = sums;
    job.counts = counts.as<int32_t>();
    job.unitFirst = false;
    MP_RunRegionMeanPass(&job, params);
    return MP_SUCCESS;
}
