/*
 * Colours are drawn, pass after pass, towards local maxima of a control plane. The driver computes
 * that plane once from the source and smooths it; it then stays fixed while the passes alternate
 * between two working images. Each pass reads only the image before it, so its bands do not depend
 * on one another. The source stays unwritten until the final blend, which needs it together with
 * the last image.
 */
#include "engine/operators/creative/pointilize.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Passes a preset may ask for beyond the slider's 50 are capped here.
#define MP_POINTILIZE_MAX_PASSES 1000

// One job for both workers: source and destination are set anew for each pass, while the plane and
// the weights stay as they are.
struct PointilizeJob : MP_OperatorJob {
    uint16_t* plane = nullptr;  // the dot plane
    int keep = 0;               // weight of a pixel's own colour, of 256
    int wr = 0, wg = 0, wb = 0;  // 14-bit luminance weights
};

// A luminance weight in 14 bits; one that is not a finite number counts 0.
int pointilizeWeightOf(float lum)
{
    // Infinity and NaN both fail the comparison, as does a value too large for the cast.
    const float v = lum * 16384.0f;
    return std::fabs(v) < 1e9f ? (int)v : 0;
}

// Truncates into low .. high. The negated comparison sends NaN to low, and the upper limit is
// tested before the cast.
int pointilizeCountOf(float v, int low, int high)
{
    if (!(v >= (float)low))
        return low;
    return v < (float)high ? (int)v : high;
}

// D = (max - min) / 2 + luminance / 2; weights that do not add up to 1 may
// leave 0 .. 65535, and the plane keeps the nearest end.
void MP_PointilizePlaneWorker(TaskFuncParams band)
{
    const PointilizeJob& job = MP_JobOf<PointilizeJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.plane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, s += 3) {
            const int hi = std::max(std::max(s[0], s[1]), s[2]);
            const int lo = std::min(std::min(s[0], s[1]), s[2]);
            // The shift by 15 takes off the 14-bit scale and halves the result. White with weights
            // adding up to 16384 gives 32767, while pure red with a weight of 4915 gives 32767 +
            // 9829 = 42596, so strong colours stand above white. Large weights need the 64-bit
            // products.
            const int64_t lum = ((int64_t)job.wr * s[0] + (int64_t)job.wg * s[1] + (int64_t)job.wb * s[2]) >> 15;
            d[x] = (uint16_t)std::clamp<int64_t>(((hi - lo) >> 1) + lum, 0, 65535);
        }
    }
}

// One pass: border pixels are copied; every other pixel mixes its colour with
// that of its highest neighbour (itself, then the earlier neighbour, on equal
// values).
void MP_PointilizeWorker(TaskFuncParams band)
{
    const PointilizeJob& job = MP_JobOf<PointilizeJob>(band);
    const int w = job.width, h = job.height;
    const int64_t stride = w;
    const int64_t offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * w * 3;
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        // The outermost pixels lack some of the eight neighbours, so the offsets below would leave
        // the plane there. A picture one or two pixels wide or high is copied whole.
        if (y == 0 || y == h - 1) {
            std::copy(s, s + (int64_t)w * 3, d);
            continue;
        }
        const uint16_t* plane = job.plane + (int64_t)y * stride;
        for (int x = 0; x < w; ++x) {
            if (x == 0 || x == w - 1) {
                std::copy(s + 3 * (int64_t)x, s + 3 * (int64_t)x + 3, d + 3 * (int64_t)x);
                continue;
            }
            // Offset in pixels to the chosen neighbour, 0 for the pixel itself. It is multiplied
            // by 3 where it is applied to the RGB data.
            int64_t best = 0;
            int bestValue = plane[x];
            for (const auto& o : offsets) {
                const int value = plane[x + o[0] + o[1] * stride];
                if (value > bestValue) {
                    bestValue = value;
                    best = o[0] + o[1] * stride;
                }
            }
            const uint16_t* own = s + 3 * (int64_t)x;
            const uint16_t* other = own + 3 * best;
            // With keep = 64, an own value of 100 and a neighbour of 1000 give (6400 + 192000) >>
            // 8 = 775. The neighbour is read from the input image, so input and output must
            // differ.
            for (int c = 0; c < 3; ++c)
                d[3 * (int64_t)x + c] = (uint16_t)((job.keep * own[c] + (256 - job.keep) * other[c]) >> 8);
        }
    }
}

}  // namespace

int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    // Colours move one pixel per pass, and the slider's share shrinks with the square of the
    // preview scale: at scale 0.5 the full setting gives 0.25 * 49 + 1, hence 13 passes.
    const int passes = pointilizeCountOf(psf * psf * (params->p[0][0] * 49.0f) + 1.0f, 1, MP_POINTILIZE_MAX_PASSES);
    PointilizeJob job;
    job.width = width;
    job.height = height;
    // At p1 = 1 this is 250 of 256, so some of the neighbour's colour still flows in with each
    // pass.
    job.keep = pointilizeCountOf(std::pow(params->p[1][0], 0.9f) * 0.98f * 256.0f, 0, 256);
    job.wr = pointilizeWeightOf(params->lumr);
    job.wg = pointilizeWeightOf(params->lumg);
    job.wb = pointilizeWeightOf(params->lumb);

    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    const MP_OperatorPlane plane(MP_ImageBytes(width, height, 2)), firstPlane(bytes), secondPlane(bytes);
    if (!plane || !firstPlane || !secondPlane)
        return MP_OUTOFMEMORY;
    uint16_t* images[2] = {firstPlane.as<uint16_t>(), secondPlane.as<uint16_t>()};
    job.plane = plane.as<uint16_t>();
    job.source = source;
    MP_RunMainPass(MP_PointilizePlaneWorker, &job, params, height, 1, MP_OperatorBands(), MP_PROGRESS_NEVER);
    // Unsmoothed when the blur cannot have its own plane.
    MP_MT_BoxBlurGrey16(2, 2, width, height, job.plane, job.plane, 2, 2);

    const uint16_t* input = source;
    for (int k = 1; k <= passes; ++k) {
        // Pass 1 writes image 1, pass 2 image 0, and so on, so the output is not the image being
        // read.
        uint16_t* output = images[k % 2];
        job.source = input;
        job.destination = output;
        MP_RunMainPass(MP_PointilizeWorker, &job, params, height, 1, MP_OperatorBands(), MP_PROGRESS_NEVER);
        if ((k - 1) % 8 == 0)
            MP_ReportOperatorProgress(0.9f * (float)k / (float)passes);
        input = output;
    }
    // input now points to the image written last. This is the first write to the destination,
    // which is why it may share the source's buffer.
    const int blended = MP_RunFinalBlend(width, height, source, input, destination, params, 3);
    if (blended != MP_SUCCESS)
        return blended;
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}
