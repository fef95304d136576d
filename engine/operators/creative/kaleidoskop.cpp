/*
 * Builds a kaleidoscope picture in repeated passes, each keeping the per-channel maximum of a
 * pixel and a sample turned around the centre, then stretches the contrast and blends the result
 * with the source. The driver turns the parameter rows into one job, has the sine table computed
 * and runs the worker over the whole height once per sector. Two planes take turns as output, so
 * each pass reads what the previous one wrote. The destination is handed only to the final blend,
 * so a return before that leaves it unwritten.
 */
#include "engine/operators/creative/kaleidoskop.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/geometry/polar_index.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Passes beyond the slider's 16 that a preset may ask for are capped here.
#define MP_KALEIDOSKOP_MAX_SECTORS 256

struct KaleidoskopJob : MP_OperatorJob {
    float a0 = 0.0f;     // base angle
    float twist = 0.0f;  // radians per pixel of radius
    float shrink = 1.0f;  // (1 / s) x 0.9995
    float cx = 0.0f, cy = 0.0f;
};

// One pass: every pixel keeps, per channel, the brighter of itself and the
// pass input at its own direction turned by a0 + r twist + a quarter turn,
// sampled with wrap-around.
void MP_KaleidoskopWorker(TaskFuncParams band)
{
    const KaleidoskopJob& job = MP_JobOf<KaleidoskopJob>(band);
    const int w = job.width, h = job.height;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float dy = (float)y - job.cy;
        const uint16_t* s = job.source + (int64_t)y * w * 3;
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
            const float dx = (float)x - job.cx;
            // The shrink applies again on every pass, so zoom compounds: detail carried through
            // two passes has been scaled about the centre twice.
            const float r = std::sqrt(dx * dx + dy * dy) * job.shrink;
            const int n = MP_PolarSineIndex(dy, dx, job.a0, r * job.twist);
            const float sx = job.cx - r * MP_SharedFloatTable1[n];
            // One sine table serves both axes: the quarter-table offset gives the cosine, and the
            // mask wraps the index past 65,535 back to the start.
            const float sy = r * MP_SharedFloatTable1[(n + MP_SINE_TABLE_QUARTER) & 0xFFFF] + job.cy;
            int sample[3];
            MP_getPixelBilinearWrapI(sx, sy, w, h, job.source, &sample[0], &sample[1], &sample[2]);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)std::max((int)s[c], sample[c]);
        }
    }
}

int sectorCount(float v)
{
    // Written as a negation so that NaN, which fails the comparison, also ends as one pass.
    if (!(v >= 1.0f))
        return 1;
    // Compared as float first, so a huge or infinite setting never reaches the conversion to int.
    return v < (float)MP_KALEIDOSKOP_MAX_SECTORS ? (int)v : MP_KALEIDOSKOP_MAX_SECTORS;
}

}  // namespace

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float pi = 3.1415927f;
    // Slider 0 gives 3 passes, 0.5 gives int(9.551) = 9 and 1 gives 16.
    const int v = sectorCount(p[0][0] * 13.0f + 3.05f + 0.001f);
    KaleidoskopJob job;
    job.width = width;
    job.height = height;
    // At a preview factor of 1, slider 0 gives +0.00035 radians per pixel, 0.5 none and 1 gives
    // -0.00035.
    job.twist = ((1.0f - p[1][0]) - 0.5f) * 0.0007f / params->previewscalingfactor;
    const float s = std::pow(p[2][0], 1.8f) + 1.0f;
    job.shrink = 1.0f / s * 0.9995f;
    const float q = p[3][0] * 0.99f + 0.01f;
    job.cx = (float)width * p[4][0];
    job.cy = (float)height * p[4][1];
    const float t = MP_GetFrameTime();
    // At t = 0 this is -(1/4 + 1/v) of a turn. The worker's quarter turn cancels the first part
    // and leaves 1/v per pass: for v = 4, a0 is -pi and the net turn is 90 degrees.
    job.a0 = ((1.0f - (2.0f * (0.5f / (float)v) + 0.5f)) - 0.75f) * 2.0f * pi + 0.37f * t;

    // The stretch runs on a working copy of the block.
    const auto copy = std::make_unique<MP_Params>(*params);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    // A pass samples far from the pixel it writes, so it needs an output separate from its input.
    const MP_OperatorPlane firstPlane(bytes), secondPlane(bytes);
    if (!firstPlane || !secondPlane)
        return MP_OUTOFMEMORY;
    uint16_t* first = firstPlane.as<uint16_t>();
    uint16_t* second = secondPlane.as<uint16_t>();

    MP_RunTablePass(MP_MT_CalcSineLUT, &job, params, MP_TablePassBands());
    const uint16_t* input = source;
    for (int k = 1; k <= v; ++k) {
        // Three passes end in second, four in first; input follows the latest result, so the
        // stretch below needs no case for either.
        uint16_t* output = k % 2 ? second : first;
        job.source = input;
        job.destination = output;
        MP_RunRounds(MP_KaleidoskopWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
        MP_ReportOperatorProgress(0.8f * (float)k / (float)v);
        input = output;
    }
    // A cancel also reports success, but leaves before the blend.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    copy->p[0][0] = q;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    // Row 2 still holds the zoom here, which the stretch would otherwise receive as a setting of
    // its own.
    std::memset(copy->p[2], 0, sizeof copy->p[2]);
    const int stretched = MP_calcPixelWeighedBW(width, height, (unsigned short*)input, first, sourceBytesPerPixel,
                                                destinationBytesPerPixel, copy.get());
    if (stretched != MP_SUCCESS)
        return stretched;
    MP_ReportOperatorProgress(0.9f);
    const int blended = MP_RunFinalBlend(width, height, source, first, destination, params, 6);
    if (blended != MP_SUCCESS)
        return blended;
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}
