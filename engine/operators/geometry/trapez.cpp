/*
 * Applies a vertical and a horizontal keystone and then two scales to a picture. The driver maps
 * four settings to signed strengths in a TrapezJob, and the plain and masked workers both wrap
 * that job in a TrapezMap. The map goes from destination pixel to source position, with the part
 * that depends on the row alone worked out in row() and the rest in position().
 */
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/geometry/geometry_pattern.h"
#include "engine/params.h"

namespace {

struct TrapezJob : MP_OperatorJob {
    float kv = 0.0f, kh = 0.0f;  // vertical and horizontal keystone, -1 .. 1
    float sv = 0.0f, sh = 0.0f;  // vertical and horizontal scale, -1 .. 1
    float fw = 0.0f, fh = 0.0f;
};

// Keystone along y, keystone along x, then the two scales; each step works
// on the position the step before it produced.
struct TrapezMap {
    const TrapezJob& job;
    struct Row {
        float y1;  // row after the vertical keystone
        float f;   // columns 0 .. f and W - f .. W are not sampled
    };
    Row row(int yi) const
    {
        const float W = job.fw, H = job.fh, kv = job.kv, y = (float)yi;
        // Both branches bend the rows but keep y = 0 and y = H in place. With kv = -1 the row y =
        // H / 2 reads y1 = H / 3, and f falls from W / 4 at the top to 0 at the bottom; a positive
        // kv narrows the bottom instead.
        if (kv < 0.0f) {
            const float y1 = (2.0f / (2.0f - y / H) - 1.0f) * -kv * H + (kv + 1.0f) * y;
            return {y1, (1.0f - y1 / H) * W * 0.25f * -kv};
        }
        if (kv > 0.0f) {
            const float y1 = (1.0f - (2.0f / (y / H + 1.0f) - 1.0f)) * kv * H + (1.0f - kv) * y;
            return {y1, W * 0.25f * kv * y1 / H};
        }
        return {y, 0.0f};
    }
    template <bool Masked>
    void position(const Row& row, int xi, float* sx, float* sy) const
    {
        const float W = job.fw, H = job.fh, kh = job.kh, sv = job.sv, sh = job.sh, x = (float)xi;
        // Squeezes 0 .. W into f .. W - f. Without a vertical keystone f is 0, and taking x
        // directly avoids rounding.
        const float x1 = job.kv != 0.0f ? row.f + (W - 2.0f * row.f) * x / W : x;
        const float y1 = row.y1;
        float x2 = x1, y2 = y1;
        if (kh < 0.0f) {
            x2 = (2.0f / (2.0f - x1 / W) - 1.0f) * -kh * W + (kh + 1.0f) * x1;
            const float f = (1.0f - x2 / W) * H * 0.25f * -kh;
            y2 = f + (H - 2.0f * f) * y1 / H;
        } else if (kh > 0.0f) {
            x2 = (1.0f - (2.0f / (x1 / W + 1.0f) - 1.0f)) * kh * W + (1.0f - kh) * x1;
            const float f = H * 0.25f * kh * x2 / W;
            y2 = f + (H - 2.0f * f) * y1 / H;
        }
        // The sign picks the edge that stays fixed: sv = -1 maps 0 .. H to H / 2 .. H, sv = 1 maps
        // it to 0 .. H / 2. The columns follow the same rule with sh.
        float y3 = y2;
        if (sv < 0.0f)
            y3 = H - (1.0f - -sv * 0.5f) * (H - y2);
        else if (sv > 0.0f)
            y3 = y2 * (1.0f - sv * 0.5f);
        float x3 = x2;
        if (sh < 0.0f)
            x3 = W - (1.0f - -sh * 0.5f) * (W - x2);
        else if (sh > 0.0f)
            x3 = x2 * (1.0f - sh * 0.5f);
        *sx = x3;
        *sy = y3;
    }
};

void MP_TrapezWorker(TaskFuncParams band)
{
    const TrapezJob& job = MP_JobOf<TrapezJob>(band);
    MP_GeometryPlainRows(band, job, TrapezMap{job});
}

void MP_TrapezMaskedWorker(TaskFuncParams band)
{
    const TrapezJob& job = MP_JobOf<TrapezJob>(band);
    MP_GeometryMaskedRows(band, job, TrapezMap{job});
}

}  // namespace

MP_GEOMETRY_DRIVER(Trapez)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    TrapezJob job;
    // A setting of 0.5 becomes 0, which skips that step in the map; 0.25 becomes -0.5.
    job.kv = (p[0][0] - 0.5f) * 2.0f;
    job.kh = (p[1][0] - 0.5f) * 2.0f;
    job.sv = (p[2][0] - 0.5f) * 2.0f;
    job.sh = (p[3][0] - 0.5f) * 2.0f;
    job.fw = (float)width;
    job.fh = (float)height;
    const MP_GeometryRun run{&job, 4, MP_TrapezWorker, MP_TrapezMaskedWorker, nullptr, 0, false};
    return MP_RunGeometryPattern(width, height, source, destination, params, run);
}
