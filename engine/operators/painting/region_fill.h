#pragma once

// What region painting and the oil picture share: the ring scan that seeds
// regions around the image centre, the region sums and the mean-colour pass.
//
// A region label is a 32-bit int a pixel, -1 while unassigned. The seeding
// and the sums run on the caller's thread, so the labels and therefore the
// picture do not depend on the thread count.

#include "engine/operators/frame/operator_job.h"

#include <cstdint>

struct MP_Params;

// Depth limit of a region fill: trunc(size^1.2 x 1000 x scale^2 + 1), the size
// clamped to [0, 1] and the result held below the int range.
int MP_RegionDepthLimit(float size, float previewScale);

// Visits the image in square rings around (width >> 1, height >> 1) and calls
// seed(x, y, region) for every visited pixel that is still unassigned and
// lies on the ring, regions numbered 0, 1, 2, ... in seeding order; seed
// must label at least (x, y). Reports progress o / m x progressShare after
// every ring o that is a multiple of 511. Any pixel the scan leaves
// unassigned is seeded afterwards in row order, so every pixel ends with a
// region. Returns the number of regions.
template <class Seed>
int MP_SeedRegionRings(int width, int height, const int32_t* labels, float progressShare, Seed&& seed);

// Per-region float sums of R, G, B (three floats a region) and pixel counts
// over all pixels in row order; both arrays have room for `regions`.
void MP_SumRegions(int width, int height, const uint16_t* source, const int32_t* labels, int regions,
                   float* sums, int32_t* counts);

struct MP_RegionMeanJob : MP_OperatorJob {
    const int32_t* labels = nullptr;
    const float* sums = nullptr;
    const int32_t* counts = nullptr;
    bool unitFirst = false;  // blended colour S x ((1 / c) x unit) instead of S x (unit / c)
};

// Every pixel of the job's destination gets its region's mean colour, direct
// or blended as the job's tail says (row-band schedule, no progress). Each
// pixel reads only its own source value, so source and destination may be
// one buffer.
void MP_RunRegionMeanPass(MP_RegionMeanJob* job, MP_Params* params);

void MP_ReportRegionProgress(float done);

template <class Seed>
int MP_SeedRegionRings(int width, int height, const int32_t* labels, float progressShare, Seed&& seed)
{
    const int cx = width >> 1;
    const int cy = height >> 1;
    const int m = ((width > height ? width : height) >> 1) + 1;
    int region = 0;
    auto visit = [&](int x, int y, int o) {
        if (labels[(int64_t)y * width + x] != -1)
            return;
        const int dx = x > cx ? x - cx : cx - x;
        const int dy = y > cy ? y - cy : cy - y;
        if ((dx > dy ? dx : dy) == o)
            seed(x, y, region++);
    };
    for (int o = 0; o < m; ++o) {
        const int top = cy - o > 0 ? cy - o : 0;
        const int bottom = cy + o < height - 1 ? cy + o : height - 1;
        const int left = cx - o > 0 ? cx - o : 0;
        const int right = cx + o < width - 1 ? cx + o : width - 1;
        for (int y = top; y <= bottom; ++y) {
            if (y == top || y == bottom) {
                for (int x = left; x <= right; ++x)
                    visit(x, y, o);
            } else {
                for (int x = left; x <= right; x += 2 * o)
                    visit(x, y, o);
            }
        }
        if (o % 511 == 0)
            MP_ReportRegionProgress((float)o / (float)m * progressShare);
    }
    for (int64_t i = 0; i < (int64_t)width * height; ++i)
        if (labels[i] == -1)
            seed((int)(i % width), (int)(i / width), region++);
    return region;
}
