/*
 * Adds the light of a lens flare or a lens glow to a picture. Both operators go through drawLens,
 * which turns the parameters into a job and picks the worker; each band then places the elements
 * of the chosen table in picture coordinates and, pixel by pixel, adds their profiles to the
 * source colour. The job stays unchanged while the workers run, and the placed elements belong to
 * the band. With a mask, the drawn picture is finally blended with a copy of the source taken
 * beforehand.
 */
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>

namespace {

const float kFlareUnit = MP_FLOAT_PIXEL_UNIT;

// f: place on the line from the source (0) through the centre (1); rf: radius
// factor; type: profile 1 to 5; N: share of the rays; w: channel weights.
struct FlareElement {
    float f, rf;
    int type;
    float N;
    float w[3];
};

// The elements at f = 0 stand together because the ray cache remembers one centre; another element
// with rays between them would make the sine be computed again for each pixel.
const FlareElement kFlareElements[] = {
    {-0.72f, 0.11f, 3, 0.5f, {0.12f, 0.12f, 0.26f}}, {-0.55f, 0.04f, 2, 0.2f, {0.12f, 0.28f, 0.16f}},
    {-0.3f, 0.15f, 1, 0.2f, {0.16f, 0.15f, 0.1f}},   {0.0f, 2.0f, 2, 1.0f, {0.8f, 0.8f, 0.8f}},
    {0.0f, 2.0f, 5, 0.0f, {0.8f, 0.8f, 0.8f}},       {0.0f, 0.43f, 4, 0.3f, {0.08f, 0.04f, 0.04f}},
    {0.55f, 0.1f, 3, 0.5f, {0.1f, 0.1f, 0.26f}},     {0.6f, 0.2f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
    {0.65f, 0.13f, 3, 0.5f, {0.15f, 0.2f, 0.25f}},   {0.9f, 0.11f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.05f, 0.01f, 2, 0.2f, {0.1f, 0.3f, 0.1f}},     {1.2f, 0.02f, 2, 0.2f, {0.1f, 0.2f, 0.1f}},
    {1.38f, 0.12f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.53f, 0.17f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.58f, 0.08f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.82f, 0.09f, 3, 0.5f, {0.08f, 0.14f, 0.06f}},
    {1.85f, 0.04f, 2, 0.2f, {0.06f, 0.08f, 0.16f}},  {2.3f, 0.28f, 3, 0.5f, {0.19f, 0.17f, 0.04f}},
    {2.7f, 0.5f, 4, 0.3f, {0.1f, 0.1f, 0.1f}},       {3.3f, 0.9f, 4, 0.3f, {0.09f, 0.05f, 0.03f}},
};
const FlareElement kGlowElements[] = {
    {0.0f, 2.0f, 2, 1.0f, {1.0f, 1.0f, 1.0f}},
    {0.0f, 2.0f, 5, 0.0f, {1.0f, 1.0f, 1.0f}},
};
const int kFlareCount = sizeof kFlareElements / sizeof kFlareElements[0];
const int kGlowCount = sizeof kGlowElements / sizeof kGlowElements[0];

struct LensJob : MP_OperatorJob {
    bool flare = false;
    float gain = 0.0f;  // 2 p0 for the flare, p0 for the glow
    float size = 0.0f;
    float q = 0.0f;
    float rays = 0.0f;
    float rayStrength = 0.0f;
    float sourceX = 0.0f, sourceY = 0.0f;
    float colour[3] = {};
};

// An element placed in the picture, built by every band for itself.
struct PlacedElement {
    const FlareElement* e;
    // R is r raised to the power q, so the distance measure can be compared with it without taking
    // a root. Ri is the same for the inner edge of a ring.
    float xc, yc, r, R, inverseR, Ri;
    float gain[3];
    int L, U;
};

// The exact comparison is enough because drawLens sets a flare exponent close to 2 to exactly 2,
// which spares the costly pow in the usual round case.
inline float flarePowerOf(float v, float q)
{
    return q == 2.0f ? v * v : std::pow(v, q);
}

int placeElements(const LensJob& job, PlacedElement* placed)
{
    const FlareElement* table = job.flare ? kFlareElements : kGlowElements;
    const int count = job.flare ? kFlareCount : kGlowCount;
    const float m = MP_MinFloat((float)job.width, (float)job.height);
    const float cx = job.sourceX * (float)job.width, cy = job.sourceY * (float)job.height;
    // The small offset lets black be normalised: it gives equal channels of about 0.58 instead of
    // a division by zero.
    const float c[3] = {job.colour[0] + 0.001f, job.colour[1] + 0.001f, job.colour[2] + 0.001f};
    const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int i = 0; i < count; ++i) {
        const FlareElement& e = table[i];
        PlacedElement& p = placed[i];
        p.e = &e;
        // With a width of 1000 and the source at x = 200, f = 1 lands on 500, f = 2 on 800 and f =
        // -0.5 on 50, so elements line up through the picture centre.
        p.xc = e.f * ((float)job.width / 2.0f - cx) + cx;
        p.yc = e.f * ((float)job.height / 2.0f - cy) + cy;
        // A size of 0.5 makes the last factor 1: with a shorter side of 1000, an rf of 0.1 gives a
        // radius of 50 pixels.
        p.r = m * 0.5f * e.rf * (2.0f * job.size);
        p.R = std::pow(p.r, job.q);
        // A radius of 0 gives R = 0, and since no distance is below 0 the element adds nothing;
        // the 1 just avoids the division.
        p.inverseR = p.R > 0.0f ? 1.0f / p.R : 1.0f;
        p.Ri = e.type == 4 ? std::pow(0.85f * p.r, job.q) : 0.0f;
        for (int ch = 0; ch < 3; ++ch)
            p.gain[ch] = e.w[ch] * (c[ch] / n) * job.gain;
        p.L = (int)(p.xc - p.r);
        p.U = (int)(p.xc + p.r);
    }
    return count;
}

// Climbs from 0 to 1 at u = 0.9, then drops to 0 at u = 1. Both 0.45 and 0.95 give 0.5, which
// makes a bright edge with a slow inner slope.
inline float rimProfile(float u)
{
    return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
}

// The ray term sin(theta k) of the last element at a pixel: elements that
// share a centre share it, so atan2 and sin run once for them.
struct RayCache {
    float xc = 0.0f, yc = 0.0f, ray = 0.0f;
    bool valid = false;
};

// Adds one element's light at offset (dx, dy) with distance measure M.
inline void addElement(const LensJob& job, const PlacedElement& p, float dx, float dy, float M, float v[3],
                       RayCache& cache)
{
    // Written as a negated test so that a NaN distance is turned away as well.
    if (!(M < p.R))
        return;
    const int type = p.e->type;
    // An early way out for the inside of a ring. The ring elements have N = 0.3, so with a ray
    // strength up to 1 the ray factor is at least 0.7 and u reaches 0.9 no further in than about
    // 0.857 of the radius. A larger N would need a smaller inner bound than 0.85.
    if (type == 4 && !(M > p.Ri))
        return;
    // For q = 2 this is the plain distance divided by the radius, 0 at the centre and near 1 at
    // the edge.
    const float rho = std::sqrt(M * p.inverseR);
    const float N = p.e->N;
    // Without rays (N = 0) the ray term is multiplied away: finite x 0 + 1 is 1.
    float rays = 1.0f;
    if (N != 0.0f) {
        if (!(cache.valid && cache.xc == p.xc && cache.yc == p.yc)) {
            cache.ray = std::sin(std::atan2(dy, dx) * job.rays);
            cache.xc = p.xc;
            cache.yc = p.yc;
            cache.valid = true;
        }
        // Rays can only darken for strengths from 0 to 1: at strength 1 and N = 0.5 the factor
        // swings between 0.5 and 1.
        rays = (cache.ray * job.rayStrength * 0.5f + 0.5f) * N + (1.0f - N);
    }
    // Falls from the ray factor at the centre to 0 at the edge. The profiles work on this value,
    // so rays shift the position of a rim as well as its brightness.
    const float S = rays * (1.0f - rho);
    float P;
    switch (type) {
    case 1:
        P = rimProfile(1.0f - S);
        break;
    case 2:
        P = S * S;
        break;
    case 3:
        // The power of three quarters moves the peak outwards: it lies where S is about 0.046,
        // close to the edge.
        P = rimProfile(1.0f - std::sqrt(std::sqrt(S * S * S)));
        break;
    case 4: {
        const float u = 1.0f - S;
        if (!(u >= 0.9f))
            return;
        // A narrow ring: 0 at u = 0.9, 1 at 0.95 and 0 again at 1.
        P = u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
        break;
    }
    // Type 5, a tighter core than type 2: S = 0.5 gives 0.0625 here and 0.25 there.
    default:
        P = S * S * S * S;
        break;
    }
    v[0] += P * p.gain[0];
    v[1] += P * p.gain[1];
    v[2] += P * p.gain[2];
}

inline void storeLight(uint16_t* d, const float v[3])
{
    for (int ch = 0; ch < 3; ++ch)
        d[ch] = MP_FloatToChannel(v[ch]);
}

void MP_LensFlareWorker(TaskFuncParams task)
{
    const LensJob& job = MP_JobOf<LensJob>(task);
    PlacedElement placed[kFlareCount];
    const int count = placeElements(job, placed);
    const float q = job.q;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const float fy = (float)y;
        int active[kFlareCount];
        float dys[kFlareCount], Dys[kFlareCount];
        int n = 0;
        // Selects the elements whose height range meets this row and computes their vertical
        // distance term once for the whole row.
        for (int i = 0; i < count; ++i)
            if (placed[i].yc - placed[i].r <= fy && fy <= placed[i].yc + placed[i].r) {
                active[n] = i;
                dys[n] = placed[i].yc - fy;
                Dys[n] = flarePowerOf(std::fabs(dys[n]), q);
                ++n;
            }
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + row + 3 * (int64_t)x;
            float v[3] = {(float)s[0] * kFlareUnit, (float)s[1] * kFlareUnit, (float)s[2] * kFlareUnit};
            // Starts empty for each pixel, because the cached sine belongs to one pixel's angle
            // and the cache compares just the centres.
            RayCache cache;
            for (int a = 0; a < n; ++a) {
                const PlacedElement& p = placed[active[a]];
                if (x < p.L || x > p.U)
                    continue;
                const float dx = p.xc - (float)x;
                // dys and Dys are indexed by the place in the active list, not by the element
                // number.
                addElement(job, p, dx, dys[a], flarePowerOf(std::fabs(dx), q) + Dys[a], v, cache);
            }
            storeLight(job.destination + row + 3 * (int64_t)x, v);
        }
    }
}

// Chooses elements once for the band rather than per row, so an element may miss some of the rows;
// the distance test in addElement rejects it there. There is no column test either, for the same
// reason.
void MP_LensGlowWorker(TaskFuncParams task)
{
    const LensJob& job = MP_JobOf<LensJob>(task);
    PlacedElement placed[kGlowCount];
    const int count = placeElements(job, placed);
    int active[kGlowCount];
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (!((float)task.rowBegin > placed[i].yc + placed[i].r) && !(placed[i].yc - placed[i].r >= (float)task.rowEnd))
            active[n++] = i;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + row + 3 * (int64_t)x;
            float v[3] = {(float)s[0] * kFlareUnit, (float)s[1] * kFlareUnit, (float)s[2] * kFlareUnit};
            RayCache cache;
            for (int a = 0; a < n; ++a) {
                const PlacedElement& p = placed[active[a]];
                const float dx = p.xc - (float)x, dy = p.yc - (float)y;
                addElement(job, p, dx, dy, std::pow(std::fabs(dx), job.q) + std::pow(std::fabs(dy), job.q), v,
                           cache);
            }
            storeLight(job.destination + row + 3 * (int64_t)x, v);
        }
    }
}

int drawLens(bool flare, int width, int height, unsigned short* source, unsigned short* destination,
             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    LensJob job;
    job.flare = flare;
    job.width = width;
    job.height = height;
    job.gain = flare ? 2.0f * p[0][0] : p[0][0];
    job.size = p[1][0];
    if (flare && MP_UI_GetVideoProcessing() != 0) {
        // For video the flare size sways with the frame time by at most one percent: a size of 1
        // stays between 0.99 and 1.01. It depends on the time alone, so a frame can be drawn again
        // with the same result.
        const float t = MP_GetFrameTime();
        job.size = MP_ClampFloat((1.0f + 0.005f * std::cos(0.83f * t) + 0.005f * std::sin(0.97f * t)) * p[1][0], 0.0f,
                                 2.0f);
    }
    // Settings 0, 0.5 and 1 give exponents of about 0.4, 2 and 3.6. An exponent of 2 makes
    // circles, smaller ones pinch the shape towards a star and larger ones push it towards a
    // square.
    job.q = ((p[2][0] - 0.5f) * 0.8f + 0.5f) * 4.0f;
    if (flare && std::fabs(job.q - 2.0f) < 0.001f)
        job.q = 2.0f;
    // The flare takes a whole number of rays, so the sine meets itself where atan2 jumps from pi
    // to -pi. A setting of 0.5 gives 26 for the flare and 26.5 for the glow.
    job.rays = flare ? (float)((int)((p[3][0] + 0.01f) * 47.0f) + 3) : p[3][0] * 47.0f + 3.0f;
    job.rayStrength = p[4][0];
    job.sourceX = p[5][0];
    job.sourceY = p[5][1];
    job.colour[0] = p[6][0];
    job.colour[1] = p[6][1];
    job.colour[2] = p[6][2];

    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* kept = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!kept)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Has to come before the workers run, because the blend at the end needs the picture as it was
    // before any light was added.
    if (!flare || job.masked)
        MP_MT_CopyImage(source, kept, width, height);
    job.source = source;
    job.destination = destination;
    // The workers read one source pixel and then write the pixel at the same place, so the result
    // does not depend on how the rows are divided.
    MP_RunRounds(flare ? MP_LensFlareWorker : MP_LensGlowWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_WAVE);
    if (!job.masked)
        return MP_SUCCESS;
    return MP_RunFinalBlend(width, height, kept, destination, destination, params, 8);
}

}  // namespace

int MP_calcPixelLensFlare(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return drawLens(true, width, height, source, destination, params);
}

// Differs from the flare by its two elements, both centred on the source, its undoubled gain and a
// size that does not follow the frame time.
int MP_calcPixelLensGlow(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return drawLens(false, width, height, source, destination, params);
}
