#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"
#include "engine/pixel_math.h"

#include <cmath>

namespace {

struct ChromaticMoveJob : MP_OperatorJob {
    float c8 = 8.0f;         // c x 8
    float offsets[3] = {};   // red, green, blue
    float px = 0.0f, py = 0.0f;
    float ax = 1.0f, ay = 1.0f;
    float inverseW = 0.0f, inverseH = 0.0f;
};

// Each channel samples the source at the destination position scaled toward
// the picture centre by I / sqrt(I^2 + L), I = offset + 10 - 8c and L the
// squared distance from the chosen position; a channel whose position falls
// outside is 0.
inline void chromaticChannels(const ChromaticMoveJob& job, int x, int y, int out[3])
{
    const int w = job.width, h = job.height;
    const float fw = (float)w, fh = (float)h;
    const float tx = ((float)x * job.inverseW - job.px) * job.ax;
    const float ty = ((float)y * job.inverseH - job.py) * job.ay;
    const float l = tx * tx + ty * ty;
    for (int c = 0; c < 3; ++c) {
        const float i = (job.offsets[c] + 10.0f) - job.c8;
        const float sc = i / std::sqrt(i * i + l);
        const float sx = ((float)x - fw * 0.5f) * sc + fw * 0.5f;
        const float sy = ((float)y - fh * 0.5f) * sc + fh * 0.5f;
        // sc lies in [-1, 1], so a finite position is never left of column 0
        // or above row 0; the float test also turns a position that is not a
        // number into a 0 channel.
        if (!(sx >= 0.0f && sx < fw) || !(sy >= 0.0f && sy < fh)) {
            out[c] = 0;
            continue;
        }
        out[c] = mp_sampler_detail::blend16(job.source, mp_sampler_detail::clampCell(sx, sy, w, h), c);
    }
}

void MP_ChromaticMoveWorker(TaskFuncParams band)
{
    const ChromaticMoveJob& job = MP_JobOf<ChromaticMoveJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, d += 3) {
            int v[3];
            chromaticChannels(job, x, y, v);
            d[0] = (uint16_t)v[0];
            d[1] = (uint16_t)v[1];
            d[2] = (uint16_t)v[2];
        }
    }
}

void MP_ChromaticMoveMaskedWorker(TaskFuncParams band)
{
    const ChromaticMoveJob& job = MP_JobOf<ChromaticMoveJob>(band);
    const float k = 1.0f / 65535.0f;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) {
                         int v[3];
                         chromaticChannels(job, x, y, v);
                         return float3{(float)v[0] * k, (float)v[1] * k, (float)v[2] * k};
                     });
    }
}

}  // namespace

MP_GEOMETRY_DRIVER(ChromaticMove)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    ChromaticMoveJob job;
    const float c = std::pow(p[0][0] + 0.001f, 0.125f);
    job.c8 = c * 8.0f;
    for (int ch = 0; ch < 3; ++ch)
        job.offsets[ch] = p[1 + ch][0] * 0.25f / (c * 8.0f * 0.125f);
    job.px = p[4][0];
    job.py = p[4][1];
    const float shorter = MP_MinFloat((float)width, (float)height);
    job.ax = (float)width / shorter;
    job.ay = (float)height / shorter;
    job.inverseW = 1.0f / (float)width;
    job.inverseH = 1.0f / (float)height;
    const MP_GeometryRun run{&job, 5, MP_ChromaticMoveWorker, MP_ChromaticMoveMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
