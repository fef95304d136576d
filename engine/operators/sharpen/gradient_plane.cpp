/*
 * Measures, for each pixel, how strongly luminance changes across a window around it, and maps
 * that strength through a table to 16 bits. Bands share only data they read, and each writes its
 * own rows.
 */
#include "engine/operators/sharpen/gradient_plane.h"

#include "engine/float_to_int.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/params.h"

#include <algorithm>
#include <cmath>

void MP_GradientPlaneWorker(TaskFuncParams task)
{
    const MP_GradientPlaneJob& job = MP_JobOf<MP_GradientPlaneJob>(task);
    const MP_Params* params = task.params;
    // Both are indexed by signed offsets, negative ones included. They must be filled out to the
    // widest half-width as well as to r, since dx runs to h.
    const float* S = MP_FalloffSignedAt;
    const float* A = MP_FalloffAbsoluteAt;
    const int W = job.width, H = job.height, r = std::clamp(job.radius, 1, MP_FALLOFF_REACH);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        for (int x = 0; x < W; ++x) {
            float c;
            if (job.centreFromPlane) {
                c = job.floatPlane[(int64_t)y * W + x];
            } else {
                const float3 o = MP_PixelToFloat(job.source + ((int64_t)y * W + x) * 3);
                c = o.x * params->lumr + o.y * params->lumg + o.z * params->lumb;
            }
            float gx = 0.0f, gy = 0.0f, ax = 0.0f, ay = 0.0f;
            for (int dy = std::max(-r, -y); dy <= std::min(r, H - 1 - y); ++dy) {
                const int h = MP_ReliefHalfWidth(params, dy);
                const int dx0 = std::max(-h, -x), dx1 = std::min(h, W - 1 - x);
                const float* row = job.floatPlane + (int64_t)(y + dy) * W + x;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = c - row[dx];
                    gy += d * S[dy];
                    gx += d * S[dx];
                    ax += A[dx];
                }
                // A[dy] is the same along a row, so it is added once for each column: dx from -2
                // to 3 counts 6 times.
                ay += (float)(dx1 - dx0 + 1) * A[dy];
            }
            // Dividing by the weights actually used makes up for windows clipped at the border; a
            // zero sum is left undivided.
            if (ax > 0.0f)
                gx = gx * 5.0f / ax;
            if (ay > 0.0f)
                gy = gy * 5.0f / ay;
            const float g = std::min(1.0f, std::fabs(gy) + std::fabs(gx));
            const float at = job.invert ? 1.0f - g : g;
            // With gx = 0.25 and gy = -0.5, g is 0.75 and the table is read at 49151, or at 16383
            // when inverted.
            job.destination[(int64_t)y * W + x] =
                (uint16_t)MP_TruncToU16(job.table[std::clamp(MP_TruncToInt(at * 65535.0f), 0, 65535)] * 65535.0f);
        }
    }
}
