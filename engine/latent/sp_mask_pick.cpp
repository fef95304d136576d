/*
 * Turns the likeness between one picked place and every pixel into a mask. The public functions
 * choose a distance measure as a template argument; spCreateMaskAtPos then fills a linear ramp in
 * MP_SharedIntTables[0], obtains the comparison buffer, takes the reference from it and runs the
 * row bands. The ramp lives in an engine-wide table, so nothing else may refill it while the bands
 * run.
 */
#include "engine/latent/sp_mask_pick.h"

#include "engine/latent/create_mask_buffer.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Also handed to MP_UI_AllocCreateMaskBuffer, so the numbers matter outside this file. They differ
// from the type argument of MP_UI_CreateMaskAtPos, where 1 is colour and 2 luminance.
enum SPPickKind { kSPPickLuminance = 0, kSPPickColor = 1, kSPPickDetail = 2 };

struct SPPickJob {
    int width;
    // Three values a pixel, and the source of the reference as well, so both sides of a comparison
    // went through the same preparation.
    const uint16_t* buffer;
    uint16_t* mask;
    int reference[3];
    // First distance that no longer matches, and also the number of ramp entries that are filled.
    int falloff;
    bool replace;
};

// Colour weighs green double, and its largest sum, 4 * 65535, shifts down to 16383; luminance ends
// at the same maximum. Detail is a plain mean up to 65535, so the same falloff covers a quarter of
// its range.
template <int Kind>
inline int spPickDistance(const int r[3], const uint16_t* c)
{
    if constexpr (Kind == kSPPickColor)
        return (std::abs(r[0] - c[0]) + 2 * std::abs(r[1] - c[1]) + std::abs(r[2] - c[2])) >> 4;
    else if constexpr (Kind == kSPPickLuminance)
        return std::abs(((r[0] + 2 * r[1] + r[2]) >> 2) - ((c[0] + 2 * c[1] + c[2]) >> 2)) >> 2;
    else
        return (std::abs(r[0] - c[0]) + std::abs(r[1] - c[1]) + std::abs(r[2] - c[2])) / 3;
}

template <int Kind>
void MP_CreateSPPickRows(TaskFuncParams band)
{
    const SPPickJob& job = *(const SPPickJob*)band.job;
    const int32_t* table = MP_SharedIntTables[0];
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const uint16_t* c = job.buffer + (int64_t)y * job.width * 3;
        uint16_t* m = job.mask + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, c += 3) {
            // The distance is tested before the table is read, because entries from falloff on
            // hold values of other users.
            const int d = spPickDistance<Kind>(job.reference, c);
            if (job.replace) {
                m[x] = d < job.falloff ? (uint16_t)table[d] : 0;
            } else if (d < job.falloff && table[d] > m[x]) {
                m[x] = (uint16_t)table[d];
            }
        }
    }
}

template <int Kind>
int spCreateMaskAtPos(int replace, int x, int y, int width, int height, uint16_t* mask, const uint16_t* picture,
                      float tolerance, const char* name)
{
    // The scratch buffer is just tested for here and not written. An empty size leaves it null and
    // ends in MP_OUTOFMEMORY, unless a null mask or picture is reported first.
    void* scratch = width > 0 && height > 0 ? MP_GetBuffer((uint64_t)width * height * 6) : nullptr;
    const double stamp = MP_GetTimeStamp();
    if (!mask || !picture)
        return MP_ZEROPOINTER;
    if (!scratch)
        return MP_OUTOFMEMORY;

    // Even tolerance 0 accepts some difference: F is then 0.05 and falloff 819, or 0.02 and 327
    // for detail. Tolerance 0.5 gives 4710 for colour and luminance.
    const float F = Kind == kSPPickDetail ? std::pow(tolerance, 2.7f) * 0.98f + 0.02f
                                          : tolerance * tolerance * 0.95f + 0.05f;
    const int falloff = std::clamp((int)(F * 16383.0f), 1, 16383);
    int32_t* table = MP_SharedIntTables[0];
    // Falls from 65535 at distance 0 towards 0 at falloff; with falloff 819 entry 409 is 32807.
    // The lower clamp of 1 prevents a division by zero, the upper one keeps the product within 32
    // bits.
    for (int k = 0; k < falloff; ++k)
        table[k] = (falloff * 65535 - k * 65535) / falloff;

    const uint16_t* buffer = MP_UI_AllocCreateMaskBuffer(width, height, picture, Kind);
    if (!buffer)
        return MP_OUTOFMEMORY;
    SPPickJob job{width, buffer, mask, {0, 0, 0}, falloff, replace != 0};
    if constexpr (Kind == kSPPickDetail) {
        // The painter passes positions inside the picture; others are clamped.
        const uint16_t* r =
            buffer + ((int64_t)std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * 3;
        // Detail uses the single picked pixel, since an average over neighbours would smooth away
        // what is being matched. The other kinds average the 7 x 7 square around it.
        for (int c = 0; c < 3; ++c)
            job.reference[c] = r[c];
    } else {
        MP_GetAreaAverageRGB48(x, y, width, height, buffer, 3, &job.reference[0], &job.reference[1],
                               &job.reference[2]);
    }
    TaskFuncParams templ = {};
    templ.job = &job;
    MP_RunBands(MP_CreateSPPickRows<Kind>, &templ, height, MP_UI_GetIdealThreadCount());
    if (MP_UI_GetDebugOutput() == 1)
        printf("%s %10.4f ms \r\n", name, MP_GetElapsedMs(stamp));
    return MP_SUCCESS;
}

}  // namespace

void MP_GetAreaAverageRGB48(int x, int y, int width, int height, const uint16_t* picture, int radius, int* out0,
                            int* out1, int* out2)
{
    int64_t sum[3] = {0, 0, 0};
    // Pixels repeated by clamping count again, so the divisor is fixed. At corner (0, 0) with
    // radius 1 the corner pixel counts four times out of nine.
    const int64_t count = (int64_t)(2 * radius + 1) * (2 * radius + 1);
    if (picture && width > 0 && height > 0 && radius >= 0) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const uint16_t* row = picture + (int64_t)std::clamp(y + dy, 0, height - 1) * width * 3;
            for (int dx = -radius; dx <= radius; ++dx) {
                const uint16_t* px = row + (int64_t)std::clamp(x + dx, 0, width - 1) * 3;
                sum[0] += px[0];
                sum[1] += px[1];
                sum[2] += px[2];
            }
        }
    }
    int* out[3] = {out0, out1, out2};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = picture && radius >= 0 ? (int)(sum[c] / count) : 0;
}

int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance)
{
    return spCreateMaskAtPos<kSPPickColor>(replace, x, y, width, height, mask, picture, tolerance,
                                           "MP_UI_CreateMaskAtPosFromColor");
}

int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance)
{
    return spCreateMaskAtPos<kSPPickLuminance>(replace, x, y, width, height, mask, picture, tolerance,
                                               "MP_UI_CreateMaskAtPosFromLuminance");
}

int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* picture, float tolerance)
{
    return spCreateMaskAtPos<kSPPickDetail>(replace, x, y, width, height, mask, picture, tolerance,
                                            "MP_UI_CreateMaskAtPosFromDetail");
}

int MP_UI_CreateMaskAtPos(int type, int add, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* picture, float tolerance)
{
    // Anything but exactly 1 means replace, the opposite sense of the argument passed on.
    const int replace = add != 1;
    switch (type) {
    case 1:
        return MP_UI_CreateMaskAtPosFromColor(replace, x, y, width, height, mask, picture, tolerance);
    case 2:
        return MP_UI_CreateMaskAtPosFromLuminance(replace, x, y, width, height, mask, picture, tolerance);
    case 3:
        return MP_UI_CreateMaskAtPosFromDetail(replace, x, y, width, height, mask, picture, tolerance);
    default:
        return -99;
    }
}
