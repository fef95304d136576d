/*
 * Builds a 16-bit brightness plane from the source, grows regions over it into a label plane,
 * averages the source colours of each region into the destination and hands that to the wax paint
 * stage in place. The label plane carries the state between the steps: -1 marks a free pixel,
 * another value the region that took it. The order matters, because with one shared buffer the
 * source is lost once the mean pass writes the destination.
 */
#include "engine/operators/painting/oil_picture.h"

#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/region_fill.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>
#include <cstring>

namespace {

// One level of the growth: its pixel's plane value (the reference of its
// children), the depth of the children and the sorted candidates left.
struct GrowFrame {
    int32_t candidates[8];  // pixel indices, darkest first
    int count;
    int next;
    int depth;
    int value;
};

// Depth-first growth whose labels serve both as the visited mark and as the result. Every run uses
// the same stack from its bottom, so two runs must not overlap in time.
struct BrightnessGrowth {
    int width;
    int height;
    const uint16_t* plane;
    int32_t* labels;
    GrowFrame* stack;
    int limit;
    int tol;
    bool panorama;

    // Steps 1 to 4 at pixel i: false when it is not taken; else the level is pushed.
    bool enter(int& top, int64_t i, int depth, int ref, int region) const
    {
        // A pixel can wait as a candidate in several frames at once, so its label is tested again
        // here and the first branch to take it keeps it. The depth bound also keeps top inside the
        // stack.
        if (depth >= limit || labels[i] != -1)
            return false;
        const int v = plane[i];
        // The reference is the parent's value, not the seed's, so a region can follow a slow
        // gradient far from its seed. With tol 3932 and depth 10 a difference of 3922 is taken and
        // 3923 refused; once depth exceeds tol even equal values fail.
        if (std::abs(ref - v) > tol - depth)
            return false;
        labels[i] = region;
        GrowFrame& f = stack[++top];
        f.count = 0;
        f.next = 0;
        f.depth = depth + 1;
        f.value = v;
        const int x = (int)(i % width);
        const int y = (int)(i / width);
        static const int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& o : kOffsets) {
            const int ny = y + o[1];
            if (ny < 0 || ny >= height)
                continue;
            int nx = x + o[0];
            if (nx < 0 || nx >= width) {
                if (!panorama)
                    continue;
                // At a width of 2 both sides wrap to the same column and a pixel is listed twice;
                // if the first entry is taken, its label refuses the second.
                nx = nx < 0 ? nx + width : nx - width;
            }
            const int64_t n = (int64_t)ny * width + nx;
            if (labels[n] != -1)
                continue;
            // Insertion keeps equal values in neighbour order.
            int k = f.count++;
            while (k > 0 && plane[f.candidates[k - 1]] > plane[n]) {
                f.candidates[k] = f.candidates[k - 1];
                --k;
            }
            f.candidates[k] = (int32_t)n;
        }
        return true;
    }

    // The seed is compared with itself, so its difference is 0. A seed that already has a label
    // pushes nothing, top stays -1 and the loop ends at once.
    void run(int x, int y, int region) const
    {
        const int64_t seed = (int64_t)y * width + x;
        int top = -1;
        enter(top, seed, 0, plane[seed], region);
        while (top >= 0) {
            GrowFrame& f = stack[top];
            if (f.next == f.count) {
                --top;
                continue;
            }
            // next moves on before the child is entered, so the parent resumes with its following
            // candidate once the child's frame is popped.
            const int32_t n = f.candidates[f.next++];
            enter(top, n, f.depth, f.value, region);
        }
    }
};

struct PlaneJob : MP_OperatorJob {
    uint16_t* brightness = nullptr;
};

// (R + 2G + B) >> 2 of every pixel.
void brightnessWorker(TaskFuncParams task)
{
    const PlaneJob& job = MP_JobOf<PlaneJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width;
    const int64_t end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        const uint16_t* p = job.source + 3 * i;
        // The weighted sum is at most 4 x 65535, so the shifted value fits 16 bits. Channels 1000,
        // 2000, 3000 give 8000 >> 2 = 2000.
        job.brightness[i] = (uint16_t)(((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2);
    }
}

}  // namespace

int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int64_t pixels = (int64_t)width * height;
    const int limit = MP_RegionDepthLimit(params->p[1][0], params->previewscalingfactor);
    // Each frame on the stack owns a different pixel and lies one step deeper than the frame
    // below, so the smaller of limit and pixel count bounds the stack.
    const int64_t levels = (limit < pixels ? limit : pixels) + 1;
    MP_OperatorPlane labels(MP_ImageBytes(width, height, 4));
    MP_OperatorPlane counts(MP_ImageBytes(width, height, 4));
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane stack((uint64_t)levels * sizeof(GrowFrame));
    MP_OperatorPlane kept(sizeof(MP_Params));
    if (!labels || !counts || !plane || !stack || !kept)
        return MP_OUTOFMEMORY;
    auto* sums = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 12)));
    if (!sums)
        return MP_OUTOFMEMORY;
    // The wax stage gets the block as it arrived, with the geometry sets of
    // row 5 before their preparation.
    auto* wax = kept.as<MP_Params>();
    std::memcpy(wax, params, sizeof(MP_Params));
    MP_RegionMeanJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    PlaneJob planeJob;
    planeJob.width = width;
    planeJob.height = height;
    planeJob.source = source;
    planeJob.brightness = plane.as<uint16_t>();
    MP_RunRowPass(brightnessWorker, &planeJob, params, height);

    int32_t* label = labels.as<int32_t>();
    for (int64_t i = 0; i < pixels; ++i)
        label[i] = -1;
    // The seventh value is the tolerance in 16-bit units: p[2][0] = 0.5 gives 0.5 x 0.12 x 65535,
    // truncated to 3932.
    const BrightnessGrowth growth{width,
                                  height,
                                  plane.as<uint16_t>(),
                                  label,
                                  stack.as<GrowFrame>(),
                                  limit,
                                  (int)(MP_PaintingUnit(params->p[2][0]) * 0.04f * 3.0f * 65535.0f),
                                  MP_UI_GetPanoramaMode() != 0};
    const int regions =
        MP_SeedRegionRings(width, height, label, 0.5f, [&](int x, int y, int region) { growth.run(x, y, region); });
    MP_SumRegions(width, height, source, label, regions, sums, counts.as<int32_t>());
    job.labels = label;
    job.sums = sums;
    job.counts = counts.as<int32_t>();
    job.unitFirst = true;
    MP_RunRegionMeanPass(&job, params);
    MP_ReportOperatorProgress(0.75f);

    wax->p[1][0] = 0.5f;
    // Both strengths are squeezed from [0, 1] into [0.35, 0.65], so a slider at 0 still gives the
    // wax stage 0.35.
    wax->p[2][0] = params->p[3][0] * 0.3f + 0.35f;
    wax->p[2][1] = params->p[3][1] * 0.3f + 0.35f;
    wax->p[3][0] = params->p[4][0];
    wax->p[3][1] = params->p[4][1] * 0.01f * 100.0f;
    std::memcpy(wax->p[4], wax->p[5], sizeof wax->p[4]);
    MP_calcPixelWaxPaint(width, height, destination, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                         wax);
    return MP_SUCCESS;
}
