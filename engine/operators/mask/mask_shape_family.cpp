// Mask operators drawn from a shape in relative coordinates (x / width,
// y / height); the source image is not read.
#include "engine/operators/mask/mask_frame.h"
#include "engine/float_to_int.h"
#include "engine/operators/mask/mask_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>

using namespace maskop;

namespace {

struct ShapeJob : MP_OperatorJob {
    uint16_t* work;
    float p0x, p0y;    // first point, or the centre
    float dx, dy;      // second point minus first
    float lengthSq;    // |D|^2, at least 0.001
    float floor;       // gradient: g
    float falloff;     // vignette: f
};

// A bright band along the whole line through the two points.
void gradientWorker(TaskFuncParams t)
{
    const ShapeJob& job = MP_JobOf<ShapeJob>(t);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const float ry = (float)y / (float)job.height - job.p0y;
        uint16_t* out = job.work + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const float rx = (float)x / (float)job.width - job.p0x;
            const float k = (rx * job.dx + ry * job.dy) / job.lengthSq;
            const float ex = rx - k * job.dx;
            const float ey = ry - k * job.dy;
            const float q = ex * ex + ey * ey;
            const float v = fmaxf(0.0f, 1.0f - fminf(powf(q, job.exponent), 1.0f) - job.floor) / (1.0f - job.floor);
            out[x] = (uint16_t)MP_TruncToU16(v * 65535.0f);
        }
    }
}

// Bright at the centre, 0 from the distance 1 / f on.
void vignetteWorker(TaskFuncParams t)
{
    const ShapeJob& job = MP_JobOf<ShapeJob>(t);
    const float f2 = job.falloff * job.falloff;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const float ry = (float)y / (float)job.height - job.p0y;
        uint16_t* out = job.work + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const float rx = (float)x / (float)job.width - job.p0x;
            const float d = fminf(1.0f, (rx * rx + ry * ry) * f2);
            out[x] = (uint16_t)MP_TruncToU16((1.0f - sqrtf(d)) * 65535.0f);
        }
    }
}

}  // namespace

// p[0][0] width, p[1][0] invert, p[2][0] display, p[3][0..1] first point,
// p[3][2..3] second point.
int MP_calcPixelMaskGradient(int width, int height, unsigned short*, unsigned short* destination, int, int,
                             MP_Params* params)
{
    Planes planes;
    if (!fetchPlanes(width, height, &planes))
        return MP_ZEROPOINTER;
    ShapeJob job{};
    job.width = width;
    job.height = height;
    job.work = planes.work;
    job.p0x = params->p[3][0];
    job.p0y = params->p[3][1];
    job.dx = params->p[3][2] - params->p[3][0];
    job.dy = params->p[3][3] - params->p[3][1];
    job.lengthSq = job.dx * job.dx + job.dy * job.dy;
    if (!(job.lengthSq > 0.0f))
        job.lengthSq = 0.001f;
    job.exponent = 0.25f + 0.75f * params->p[0][0];
    job.floor = 0.99f - 0.99f * params->p[0][0];
    runPortions(gradientWorker, &job, params, height);
    return finishD(width, height, destination, params, planes, params->p[1][0], params->p[2][0]);
}

// p[0][0] radius, p[1][0] invert, p[2][0] display, p[3][0..1] centre.
int MP_calcPixelMaskVignette(int width, int height, unsigned short*, unsigned short* destination, int, int,
                             MP_Params* params)
{
    Planes planes;
    if (!fetchPlanes(width, height, &planes))
        return MP_ZEROPOINTER;
    ShapeJob job{};
    job.width = width;
    job.height = height;
    job.work = planes.work;
    job.p0x = params->p[3][0];
    job.p0y = params->p[3][1];
    job.falloff = 1.0f / (sqrtf(2.0f) * params->p[0][0] + 0.01f);
    runPortions(vignetteWorker, &job, params, height);
    return finishD(width, height, destination, params, planes, params->p[1][0], params->p[2][0]);
}
