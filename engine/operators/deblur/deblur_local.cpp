/*
 * Deconvolves the three colour channels one after the other, level by level, then blends the
 * result with the saved input by a luminance detail weight. MP_SR_DeBlurLocal keeps one job and
 * changes its channel, radius and source between passes. Within a level the order is fixed: the
 * channel is copied to the luminance plane, its neighbour detail fills the detail plane, the
 * kernel is estimated and the deconvolution follows. The closing blend refills both planes with
 * other contents, so it can only run after the last level.
 */
#include "engine/operators/deblur/deblur_local.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/deblur/kernel_rgb_sharpen.h"
#include "engine/operators/deblur/psf_deconvolve.h"
#include "engine/operators/deblur/psf_detail_blend.h"
#include "engine/operators/deblur/psf_driver_start.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Bands of the channel plane pass: fewer on small images with many threads.
int channelPlaneBands(int threads, int64_t pixels)
{
    // The first match wins, so the order of the tests matters: 24 threads on 500,000 pixels get 12
    // bands, and on 1,500,000 pixels they get all 24.
    if (threads > 8 && pixels < 300000)
        return 8;
    if (threads > 12 && pixels < 600000)
        return 12;
    if (threads > 16 && pixels < 1200000)
        return 16;
    if (threads > 32 && pixels < 2400000)
        return 32;
    return threads;
}

void runDeblurBands(TaskFunc worker, MP_PsfJob* job, MP_Params* params, int bands)
{
    // The task lives in this stack frame, so the bands must be done when MP_RunBands returns.
    const TaskFuncParams task = MP_OperatorTask(job, params);
    MP_RunBands(worker, &task, job->height, std::max(1, bands));
}

}  // namespace

namespace {

// The detail of pixel x of a row: the root of an eighth of the absolute
// differences to its 3 x 3 neighbours (edges repeated).
inline uint16_t neighbourDetail(const uint16_t* const rows[3], int x, int width)
{
    const int columns[3] = {MP_ClampIndex(x - 1, width), x, MP_ClampIndex(x + 1, width)};
    const int v = rows[1][x];
    int sum = 0;
    // The centre adds 0, so eight differences count. The sum is at most 8 x 65,535, which keeps
    // the table index within 65,535. Eight neighbours that each differ by 100 give 800, index 100
    // and a detail of about 2,560.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            sum += std::abs(v - (int)rows[j][columns[i]]);
    return (uint16_t)(int)(MP_SqrtLUT[sum >> 3] * 65535.0f);
}

// Eight inner pixels from x on: the same integer sums (exact in any order),
// the root read per pixel as above.
MP_AVX2 void neighbourDetail8(const uint16_t* const rows[3], int x, uint16_t* out)
{
    const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)(rows[1] + x)));
    __m256i sum = _mm256_setzero_si256();
    for (int j = 0; j < 3; ++j)
        for (int i = -1; i <= 1; ++i) {
            // The loads reach from x - 1 to x + 8, so the caller must leave one pixel free on both
            // sides of the block.
            const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)(rows[j] + x + i)));
            sum = _mm256_add_epi32(sum, _mm256_abs_epi32(_mm256_sub_epi32(v, n)));
        }
    alignas(32) int32_t sums[8];
    _mm256_store_si256((__m256i*)sums, _mm256_srli_epi32(sum, 3));
    for (int k = 0; k < 8; ++k)
        out[x + k] = (uint16_t)(int)(MP_SqrtLUT[sums[k]] * 65535.0f);
}

}  // namespace

void MP_PSFNeighbourDetailWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    const int width = job.width;
    const uint16_t* plane = job.luminancePlane;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* rows[3];
        for (int j = 0; j < 3; ++j)
            rows[j] = plane + (int64_t)MP_NeighbourRow(y + j - 1, job.height) * width;
        uint16_t* out = job.detailPlane + (int64_t)y * width;
        int x = 0;
        if (vector && width > 2) {
            // Pixel 0 needs its left edge repeated, so it goes through the scalar form.
            out[0] = neighbourDetail(rows, 0, width);
            // Inner pixels only: their neighbours need no repeated edge.
            for (x = 1; x + 8 <= width - 1; x += 8)
                neighbourDetail8(rows, x, out);
        }
        // Continues wherever the blocks stopped, or does the whole row from 0 when there is no
        // vector path.
        for (; x < width; ++x)
            out[x] = neighbourDetail(rows, x, width);
    }
}

void MP_MT_CalcNeighbourDetailPlane(int bands, int width, int height, const uint16_t* plane, uint16_t* detailPlane)
{
    MP_PsfJob job;
    job.width = width;
    job.height = height;
    // The job field is not const, but the worker only reads this plane.
    job.luminancePlane = const_cast<uint16_t*>(plane);
    job.detailPlane = detailPlane;
    runDeblurBands(MP_PSFNeighbourDetailWorker, &job, nullptr, bands);
}

int MP_SR_DeBlurLocal(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const int C = std::max(1, MP_UI_GetIdealThreadCount());
    // The table is kept while the noise weight stays the same.
    const MP_PsfNoiseFill noiseFill{MP_TablePassBands(), true};
    MP_PsfDriverStart start;
    const int result = MP_StartPsfDriver(width, height, source, destination, params, noiseFill, &start);
    // A start that succeeds without having run leaves no levels to do, so its result is passed on
    // as it is.
    if (result != MP_SUCCESS || !start.ran)
        return result;
    const MP_PsfSettings& settings = start.settings;
    MP_PsfJob& job = start.job;
    const int64_t pixels = (int64_t)width * height;
    const float L = (float)std::max(1, settings.levels.distinct);
    // The geometry sets alone decide the worker here; job.masked matters only for the blend at the
    // end.
    const TaskFunc worker =
        job.tail.geometryNeeded ? MP_PSFChannelDeconvolveMaskedWorker : MP_PSFChannelDeconvolveWideWorker;
    for (int c = 0; c < 3; ++c) {
        job.channel = c;
        int previous = INT_MIN;
        int level = 0;
        for (float X : settings.levels.values) {
            // Levels are compared by their whole part: 3.7 followed by 3.2 runs once, and 1.5 is
            // skipped. Only neighbours in the list are compared, so equal levels have to stand
            // next to each other.
            const int r = MP_TruncToInt(X);
            if (r == previous || r <= 1)
                continue;
            previous = r;
            ++level;
            job.radius = MP_PsfLevelRadius(X, width, height);
            if (job.radius < 1)
                continue;
            // The estimate reads the current result, while the deconvolution below reads the
            // source again, so the pointer is switched twice in each level.
            job.source = destination;
            runDeblurBands(MP_PSFChannelPlaneWorker, &job, params, channelPlaneBands(C, pixels));
            MP_MT_CalcNeighbourDetailPlane(MP_BandCountRuleA(C, pixels), width, height, job.luminancePlane,
                                           job.detailPlane);
            const int kept = MP_PsfEstimateKernel(&job, params, settings.exponent, settings.keptShare);
            job.source = source;
            // With separate buffers the pass runs even if no more than one tap is kept, because it
            // also carries the source values over to the destination. The last two arguments are
            // progress start and length: channel 1, level 2 of 4 starts at 1.25 / 3 and lasts 1 /
            // 12.
            if (kept > 1 || destination != source)
                MP_RunPsfDeconvolution(worker, &job, params, 1, C, ((float)c + (float)(level - 1) / L) / 3.0f,
                                       1.0f / (3.0f * L));
        }
    }

    // The detail weight comes from the unprocessed image's luminance.
    MP_MT_CalcLuminancePlane(start.scratch.savedCopy, nullptr, job.luminancePlane, width, height, params);
    TaskFunc blend;
    // Exactly this method at full opacity takes the local detail plane and its own blend, without
    // normalizing. Every other case normalizes the plane before the blend reads it.
    if (job.masked && job.tail.method == 33 && job.tail.opacity == 1.0f) {
        MP_MT_CalcDetailPlaneLocal(0.99f, 0.0f, 1.0f, 1, C, width, height, job.luminancePlane, job.detailPlane,
                                   params);
        blend = MP_PSFLocalMidtoneBlendWorker;
    } else {
        MP_MT_CalcDetailPlane(0.99f, 0.0f, 1.0f, 1, C, width, height, job.luminancePlane, job.detailPlane, params);
        MP_MT_NormalizeMaskPlane(job.detailPlane, width, height, params);
        blend = job.masked ? MP_PSFDetailBlendMaskedWorker : MP_PSFDetailBlendWorker;
    }
    runDeblurBands(blend, &job, params, C);
    return MP_PsfFinish(job);
}
