/*
 * Draws a field of random stars into a scratch layer and blends it over the rows above a horizon,
 * most strongly where a pixel is dark and its colour direction is close to a chosen sky colour.
 * The entry point fills the selection table, the per-star phases and frequencies and the layer
 * before the row workers start, and the workers only read them. Drawing runs in the calling
 * thread, blending in bands of rows. Both random sequences start from fixed seeds, and the frame
 * time enters only through the star radius, so stars keep their places from frame to frame and
 * merely pulse.
 */
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const float kStarsUnit = MP_FLOAT_PIXEL_UNIT;
const int kMaxStars = 10000;
// A radius from an out-of-range preset stays drawable.
const float kMaxStarRadius = 500.0f;

struct StarsJob : MP_OperatorJob {
    const uint16_t* layer = nullptr;
    float horizon = 0.0f;
    float sky[3] = {};
};

// Count of the integers j >= 0 below p0 x p0 x 10000, at most 10000.
int starCount(float p0)
{
    const float limit = p0 * p0 * 10000.0f;
    // The negated test also sends a NaN limit to 0. A p0 of 0.5 gives a limit of 2500 and 2500
    // stars; 0.0123 gives 1.51 and so 2 stars.
    if (!(limit > 0.0f))
        return 0;
    // Capped before the conversion to int, and at the number of stars the phase table has room
    // for.
    if (limit >= (float)kMaxStars)
        return kMaxStars;
    return (int)std::ceil(limit);
}

// Share of the star layer in pixel (x, y) of a row above the horizon.
inline float starShare(const StarsJob& job, const MP_Params* params, const float3& n_sky, float y, float3 c)
{
    // The small offset gives a black pixel a direction too; its plain vector would have length 0.
    float3 d{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f};
    float3 n;
    MP_NormalizeVector3(&n, &d);
    const float sim = 1.0f - (std::fabs(n_sky.y - n.y) + std::fabs(n_sky.x - n.x) + std::fabs(n_sky.z - n.z)) * 0.33333f;
    const float sel = job.table[(int)(sim * 65535.0f) & 0xFFFF];
    const float L = c.y * params->lumg + c.x * params->lumr + c.z * params->lumb;
    // The caller must ensure y < horizon, which also keeps the divisor above 0. With horizon 400,
    // y 100, sel 1 and L 0.5 the share is 0.75 x 0.75 = 0.5625.
    return (job.horizon - y) / job.horizon * sel * (1.0f - L * L);
}

inline float3 starEffect(const StarsJob& job, const MP_Params* params, const float3& n_sky, int x, int y, float3 c)
{
    if (!((float)y < job.horizon))
        return c;
    const float f = starShare(job, params, n_sky, (float)y, c);
    const uint16_t* s = job.layer + ((int64_t)y * job.width + x) * 3;
    return float3{(float)s[0] * kStarsUnit * f + (1.0f - f) * c.x, (float)s[1] * kStarsUnit * f + (1.0f - f) * c.y,
                  (float)s[2] * kStarsUnit * f + (1.0f - f) * c.z};
}

float3 skyDirection(const MP_Params* params)
{
    // Uses the same offset as the pixels in starShare, so a black sky colour matches black pixels
    // exactly.
    float3 v{params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
    float3 n;
    MP_NormalizeVector3(&n, &v);
    return n;
}

void MP_StarsWorker(TaskFuncParams task)
{
    const StarsJob& job = MP_JobOf<StarsJob>(task);
    const float3 n_sky = skyDirection(task.params);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* s = job.source + row;
        uint16_t* d = job.destination + row;
        if (!((float)y < job.horizon)) {
            if (s != d)
                std::memcpy(d, s, (size_t)job.width * 6);
            continue;
        }
        for (int x = 0; x < job.width; ++x)
            MP_StoreFloatPixel(d + 3 * x, starEffect(job, task.params, n_sky, x, y, MP_PixelToFloat(s + 3 * x)));
    }
}

// Rows below the horizon get no shortcut here: starEffect returns their colour unchanged and
// MP_MaskedRow still handles the row.
void MP_StarsMaskedWorker(TaskFuncParams task)
{
    const StarsJob& job = MP_JobOf<StarsJob>(task);
    const float3 n_sky = skyDirection(task.params);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3 c) { return starEffect(job, task.params, n_sky, x, y, c); });
    }
}

inline int wrapInto(int v, int side)
{
    // The remainder keeps the sign of v: -3 with side 100 stays -3 and becomes 97.
    v %= side;
    return v < 0 ? v + side : v;
}

// Draws the stars into the layer in the calling thread: they overlap and share
// the engine's random generator. Star pixels wrap modulo the sides, so a
// picture smaller than a star's reach stays in bounds.
void drawStars(uint16_t* layer, int width, int height, int count, const float* table, float size, float t)
{
    MP_SetRandomSeed(0x12345678);
    for (int j = 0; j < count; ++j) {
        const float X = (float)(MP_Random() & 0x7FFF) / 32767.0f;
        const float Y = (float)(MP_Random() & 0x7FFF) / 32767.0f;
        const float sx = (float)(MP_Random() & 0x7FFF) / 32767.0f;
        const float sy = (float)(MP_Random() & 0x7FFF) / 32767.0f;
        // The value is dropped, but the call counts: each star takes seven numbers from the
        // generator, and adding or removing a call would move all later stars.
        MP_Random();
        const float z = (float)(MP_Random() & 0x3FFF) / 16384.0f;
        const float phase = table[2 * j], frequency = table[2 * j + 1];
        // The sine term runs from 0.5 to 1, so a star with z 0.5 and size 1 pulses between radius
        // 10 and 20. The final 0.001 keeps the divisor of `inverse` above 0 when z or size is 0.
        float o = z * size * ((std::sin(t * frequency * 2.2f + phase) + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
        o = std::min(o, kMaxStarRadius);
        const float c = (float)(MP_Random() & 0x3FFF) / 16383.0f * 2.0f;
        // u peaks at 1 in the middle of the range of c, which gives white; c near 0 gives a bluish
        // star and c near 2 a reddish one. The factor 131070 is twice full scale, so at v = 1 the
        // 0.5 weight just reaches 65535, and larger sums are cut below.
        const float u = c < 1.0f ? c : 2.0f - c, v = 1.0f - u;
        float w[3];
        if (c < 1.0f) {
            w[0] = (0.2f * v + u) * 131070.0f;
            w[1] = (0.3f * v + u) * 131070.0f;
            w[2] = (0.5f * v + u) * 131070.0f;
        } else {
            w[0] = (0.5f * v + u) * 131070.0f;
            w[1] = (0.3f * v + u) * 131070.0f;
            w[2] = (0.2f * v + u) * 131070.0f;
        }
        for (float& wc : w)
            wc = std::min(wc, 65535.0f);
        const int cx = (int)((float)width * X), cy = (int)((float)height * Y);
        // E is greater than o, so the box holds the whole disc even with the subpixel shift: o
        // 10.3 gives E 11.
        const int E = (int)(o + 1.0f);
        const float inverse = 1.0f / o;
        for (int dy = -E; dy < E; ++dy)
            for (int dx = -E; dx < E; ++dx) {
                const float ax = (float)dx + sx, ay = (float)dy + sy;
                const float d2 = ax * ax + ay * ay;
                if (!(d2 < o * o))
                    continue;
                const float a = 1.0f - std::sqrt(d2) * inverse;
                const float b = a * a * a;
                uint16_t* p = layer + ((int64_t)wrapInto(cy + dy, height) * width + wrapInto(cx + dx, width)) * 3;
                // Taking the maximum keeps overlapping stars within 16 bits and makes their
                // drawing order irrelevant.
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = std::max(p[ch], (uint16_t)(int)(b * w[ch]));
            }
    }
}

}  // namespace

int MP_calcPixelStars(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float t = MP_GetFrameTime();
    uint64_t layerBytes = 0;
    if (!MP_EffectImageBytes(width, height, &layerBytes))
        return MP_OUTOFMEMORY;
    MP_OperatorPlane starTable((uint64_t)kMaxStars * 2 * sizeof(float));
    uint16_t* layer = static_cast<uint16_t*>(MP_GetBuffer(layerBytes));
    if (!starTable || !layer)
        return MP_OUTOFMEMORY;
    StarsJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.layer = layer;
    job.horizon = p[3][1] * (float)height;
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.table = MP_SharedFloatTable2;
    job.exponent = p[2][0] * 46.0f + 1.0f;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, MP_TablePassBands());

    const int count = starCount(p[0][0]);
    float* table = starTable.as<float>();
    // This loop must finish before drawStars, which reseeds the generator. Entry j does not depend
    // on the count, so a higher count adds stars without changing the earlier ones.
    MP_SetRandomSeed(0x56781234);
    for (int j = 0; j < count; ++j) {
        table[2 * j] = (float)(MP_Random() & 0x7FFF) / 32767.0f * 3.1415927f * 2.0f;
        table[2 * j + 1] = (float)(MP_Random() & 0x7FFF) / 32767.0f;
    }
    // Counts the rows with y < horizon, at least one. Only these are cleared, as the workers read
    // no layer row beyond them, though stars may still be drawn there.
    int skyRows = 1;
    while (skyRows < height && (float)skyRows < job.horizon)
        ++skyRows;
    std::memset(layer, 0, (size_t)skyRows * width * 6);
    drawStars(layer, width, height, count, table, p[1][0] * params->previewscalingfactor, t);

    MP_RunEffectRounds(job.masked ? MP_StarsMaskedWorker : MP_StarsWorker, &job, params);
    return MP_SUCCESS;
}
