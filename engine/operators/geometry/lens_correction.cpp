#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/operators/geometry/lens_correction_avx2.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"

#include <climits>
#include <cmath>

namespace {

struct LensCorrectionJob : MP_OperatorJob {
    float sign = 0.0f;        // of p0 - 0.5: +1 pincushion ("Kissen"), -1 barrel ("Tonne")
    float size = 1.0f;        // f
    float ax = 1.0f, ay = 1.0f;  // width and height over the shorter side
    float cc = 10.0f;         // 10 - k
    float cc2 = 100.0f;
    float px = 0.0f, py = 0.0f;  // the chosen position, fractions
    float inverseW = 0.0f, inverseH = 0.0f;
    const float* tx = nullptr;  // per column: the plain worker's running x term
};

// Every pixel is scaled about the picture centre by M f, M depending on its
// distance rr from the chosen position (with cc as a third component). The
// inside test stops one short of the last column and row.
struct LensRow {
    float ty2;
    float dy;  // y - H / 2
};

inline LensRow lensRow(const LensCorrectionJob& job, int y)
{
    const float ty = ((float)y * job.inverseH - job.py) * job.ay;
    return {ty * ty + job.cc2, (float)y - (float)job.height * 0.5f};
}

inline bool lensPosition(const LensCorrectionJob& job, const LensRow& row, int x, float tx, float* sx, float* sy)
{
    const float w = (float)job.width, h = (float)job.height;
    const float rr = std::sqrt(tx * tx + row.ty2);
    float m = 1.0f;
    if (job.sign > 0.0f)
        m = job.cc / rr;
    else if (job.sign < 0.0f)
        m = rr / job.cc;
    const float scale = m * job.size;
    *sx = ((float)x - w * 0.5f) * scale + w * 0.5f;
    *sy = row.dy * scale + h * 0.5f;
    return *sx >= 0.0f && *sx < w - 1.0f && *sy >= 0.0f && *sy < h - 1.0f;
}

void MP_LensCorrectionWorker(TaskFuncParams band)
{
    const LensCorrectionJob& job = MP_JobOf<LensCorrectionJob>(band);
    const int w = job.width, h = job.height;
    // The AVX2 lanes address the image with 32-bit element offsets.
    const bool vector = MP_OperatorVectorPath() && (int64_t)w * h * 3 < INT32_MAX;
    const int form = job.sign > 0.0f ? 1 : job.sign < 0.0f ? -1 : 0;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const LensRow row = lensRow(job, y);
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        int x = 0;
        if (vector) {
            x = w & ~7;
            mp_lens_avx2::plainRow({job.tx, row.ty2, row.dy, form, job.cc, job.size}, x, w, h, job.source, d);
            d += (int64_t)x * 3;
        }
        for (; x < w; ++x, d += 3) {
            float sx, sy;
            if (lensPosition(job, row, x, job.tx[x], &sx, &sy))
                MP_GeometrySample16(sx, sy, w, h, job.source, d);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
}

void MP_LensCorrectionMaskedWorker(TaskFuncParams band)
{
    const LensCorrectionJob& job = MP_JobOf<LensCorrectionJob>(band);
    const int w = job.width, h = job.height;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const LensRow row = lensRow(job, y);
        const int64_t offset = (int64_t)y * w * 3;
        MP_MaskedRow(job.tail, y, 0, w, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, const float3&) {
                         const float tx = ((float)x * job.inverseW - job.px) * job.ax;
                         float sx, sy;
                         if (lensPosition(job, row, x, tx, &sx, &sy))
                             return MP_GeometrySampleF(sx, sy, w, h, job.source);
                         return float3{0.0f, 0.0f, 0.0f};
                     });
    }
}

}  // namespace

MP_GEOMETRY_DRIVER(LensCorrection)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float p0 = params->p[0][0];
    const float d = p0 - 0.5f;
    const float g = std::pow(std::fabs(d) * 2.0f, 0.5f);
    const float e = g * MP_SignFloat(d) * 0.5f + 0.5f - 0.5f;
    const float k = std::pow(std::fabs(e) * 2.0f, 0.25f) * 9.5f;

    LensCorrectionJob job;
    job.sign = MP_SignFloat(d);
    const float h4 = std::pow(std::fabs(d) * 2.0f, 4.0f);
    const float q = 1.0f / (h4 * 0.4f + 1.0f);
    job.size = p0 > 0.5f ? 1.0f / q : q;
    const float shorter = MP_MinFloat((float)width, (float)height);
    job.ax = (float)width / shorter;
    job.ay = (float)height / shorter;
    job.cc = 10.0f - k;
    job.cc2 = job.cc * job.cc;
    job.px = params->p[1][0];
    job.py = params->p[1][1];
    job.inverseW = 1.0f / (float)width;
    job.inverseH = 1.0f / (float)height;
    // The x term of the plain worker is a running sum along the row: one
    // column table gives every row (and every lane) its bits.
    MP_OperatorPlane columns((uint64_t)width * sizeof(float));
    if (!columns)
        return MP_OUTOFMEMORY;
    float* tx = columns.as<float>();
    const float step = job.inverseW * job.ax;
    tx[0] = (0.0f * job.inverseW - job.px) * job.ax;
    for (int x = 1; x < width; ++x)
        tx[x] = tx[x - 1] + step;
    job.tx = tx;
    const MP_GeometryRun run{&job, 2, MP_LensCorrectionWorker, MP_LensCorrectionMaskedWorker, nullptr, 0, true};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
