/*
 * Adds a curtain of vertical light rays along a wavy line between two points of the picture.
 * MP_calcPixelPolarLight keeps a copy of the source, puts the picture into the destination, draws
 * nine frequencies from a seeded generator and scans the curtain for the rows it can reach. The
 * worker then adds the rays to the destination, band by band. The scan and the worker both place
 * steps through curtainStep, which keeps the row range in line with what is drawn. With a mask,
 * the kept copy and the result are blended at the end.
 */
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/operators/painting/structure_blend.h"
#include "engine/params.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const float kPolarPi = 3.1415927f;

// Bases of the nine frequencies, in the order they are drawn: x wiggle (2),
// ray height (2), brightness (3), y wiggle (2).
const float kFrequencyBases[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
// A ray from its top to its bottom; the brightest point lies at 10/12.
const int kRayProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

struct PolarLightJob : MP_OperatorJob {
    float steps = 0.0f;  // n
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f;
    float waviness = 0.0f;  // g
    float rayHeight = 0.0f; // p1
    float brightness = 0.0f;
    float colour[3] = {};
    float f[9] = {};
    uint16_t* image = nullptr;  // the rays are added in place
};

// Where step k of the curtain stands: X along the baseline, the ray's top row and height.
struct CurtainStep {
    float J, K, X;
    int top, hgt;
};

inline CurtainStep curtainStep(const PolarLightJob& job, int k)
{
    CurtainStep s;
    const float* f = job.f;
    s.J = (float)k / job.steps;
    s.K = s.J * kPolarPi * job.waviness;
    s.X = std::sin(s.K * f[0]) * job.dx * 0.05f + std::sin(s.K * f[1]) * job.dx * 0.03f + (s.J * job.dx + job.x1);
    const int yl = (int)(s.J * job.dy + job.y1);
    // Rays shrink towards the bottom of the picture. With height 1000, rayHeight 0.5 and all sines
    // 0, a ray is 350 rows high at yl = 0 and 210 at yl = 500. The minimum of 1 keeps the worker's
    // 12 / hgt finite.
    s.hgt = std::max(1, (int)((float)job.height * job.rayHeight *
                              (std::sin(s.K * f[3]) * 0.05f + std::sin(s.K * f[2]) * 0.1f + 0.7f) *
                              (1.0f - (float)yl / (float)job.height * 0.8f)));
    const int yw = yl + (int)((std::sin(s.K * f[7]) * job.dy * 0.05f + std::sin(s.K * f[8]) * job.dy * 0.03f) * 0.5f *
                              job.waviness);
    s.top = yw - (s.hgt >> 1);
    return s;
}

inline void addRay(uint16_t* p, int64_t a, const int light[3])
{
    // Profile and light each carry a factor of 256, which the shift by 16 removes: a = 152 * 256
    // and light = 10 * 256 add 1520. The cap stops bright pixels from wrapping round to dark.
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)std::min<int64_t>(65535, p[c] + ((a * light[c]) >> 16));
}

// Adds the rays that fall into the band's rows; every band walks the whole curtain.
void MP_PolarLightWorker(TaskFuncParams task)
{
    const PolarLightJob& job = MP_JobOf<PolarLightJob>(task);
    const int width = job.width;
    const float n = job.steps;
    float prev = job.dx > 0.0f ? -1e9f : (job.dx < 0.0f ? 1e9f : 0.0f);
    for (int k = 0; (float)k < n; ++k) {
        const CurtainStep s = curtainStep(job, k);
        // Converting a float beyond the int range is undefined, so such steps are dropped before
        // the cast; the negated test catches NaN too.
        if (!(std::fabs(s.X) < 2e9f))
            continue;
        const int col = (int)s.X;
        // The wiggle can make the curtain turn back; only steps that move past the last accepted X
        // are drawn. A vertical baseline, dx = 0, accepts each step.
        const bool forward = (job.dx > 0.0f && s.X > prev) || (job.dx < 0.0f && s.X < prev) || job.dx == 0.0f;
        if (!forward || col < 1 || col >= width - 1)
            continue;
        // Updated before the band's rows are looked at, so all bands accept the same steps and
        // rays join up at band borders.
        prev = s.X;
        // P is 1 at the start and 0 in the middle, so 1 - P * P fades the curtain's ends. With n =
        // 1000, step 250 has P = 0.5 and keeps 0.75.
        const float P = std::fabs(n / 2.0f - (float)k) / (n / 2.0f);
        const float* f = job.f;
        const float Q = (std::sin(s.K * f[4]) * 0.15f + std::sin(s.K * f[5]) * 0.1f + std::sin(s.K * f[6]) * 0.05f + 0.4f) *
                        (1.0f - P * P);
        if (!(Q * job.brightness > 0.05f))
            continue;
        // Shares the light between two columns: X = 100.25 gives 3/4 to column 100 and 1/4 to
        // column 101.
        const float fr = s.X - (float)col;
        int left[3], right[3];
        for (int c = 0; c < 3; ++c) {
            left[c] = (int)((1.0f - fr) * job.colour[c] * job.brightness * Q * 256.0f);
            right[c] = (int)(fr * job.colour[c] * job.brightness * Q * 256.0f);
        }
        // Clips the ray to the band: top 100 and height 350 in rows 200 to 263 leave i = 100 to
        // 163.
        const int first = std::max(0, task.rowBegin - s.top), last = std::min(s.hgt, task.rowEnd - s.top);
        const float step = 12.0f / (float)s.hgt;
        for (int i = first; i < last; ++i) {
            const float pos = (float)i * step;
            // Capped at 11 so that idx + 1 stays inside the 13 entries. For height 24 and i = 3,
            // pos is 1.5 and a is 7 * 128 + 18 * 128 = 3200.
            const int idx = std::min(11, (int)pos);
            const int q = (int)((pos - (float)idx) * 256.0f);
            const int64_t a = (int64_t)kRayProfile[idx] * (256 - q) + (int64_t)q * kRayProfile[idx + 1];
            uint16_t* p = job.image + ((int64_t)(s.top + i) * width + col) * 3;
            addRay(p, a, left);
            addRay(p + 3, a, right);
        }
    }
}

}  // namespace

int MP_calcPixelPolarLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    uint16_t* kept = nullptr;
    if (!MP_SkyImageBuffer(true, width, height, &kept))
        return MP_OUTOFMEMORY;
    PolarLightJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Must precede the drawing, because source and destination may be the same buffer.
    MP_MT_CopyImage(source, kept, width, height);
    // With two buffers the rays go onto a copy of the source in the destination.
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);

    job.brightness = p[0][0] * 5.0f * 5.0f;
    job.rayHeight = p[1][0];
    job.waviness = p[2][0] * 0.7f;
    job.x1 = p[4][0] * (float)width;
    job.y1 = p[4][1] * (float)height;
    job.dx = p[4][2] * (float)width - job.x1;
    job.dy = p[4][3] * (float)height - job.y1;
    job.colour[0] = p[5][2];
    job.colour[1] = p[5][3];
    job.colour[2] = p[5][4];
    // Ten steps per pixel of baseline length, and at least one because curtainStep divides by the
    // count.
    const float steps = 10.0f * std::sqrt(job.dx * job.dx + job.dy * job.dy);
    job.steps = steps >= 1.0f ? steps : 1.0f;
    // Beyond this the curtain would take more steps than an int counts.
    if (!(job.steps < 1e9f))
        return MP_SUCCESS;

    MP_SetRandomSeed(0x12345678);
    // Each 0.01 of p[3][0] reseeds once more and so selects another curtain, while equal settings
    // repeat the same one. r1 and r2 are separate statements to fix the order of the draws.
    for (int i = 0; (float)i < p[3][0] * 100.0f; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed((r1 << 15) + r2);
    }
    for (int i = 0; i < 9; ++i)
        job.f[i] = ((float)MP_Random() / 26384.0f + 1.0f) * kFrequencyBases[i];

    // The rows the curtain can reach.
    int64_t lowest = INT64_MAX, highest = INT64_MIN;
    // Leaves out the worker's direction and brightness tests, so the range may be larger than
    // needed but does not cut off a drawn ray.
    for (int k = 0; (float)k < job.steps; ++k) {
        const CurtainStep s = curtainStep(job, k);
        if (!(std::fabs(s.X) < 2e9f))
            continue;
        const int col = (int)s.X;
        if (col < 0 || col >= width)
            continue;
        lowest = std::min<int64_t>(lowest, s.top);
        highest = std::max<int64_t>(highest, (int64_t)s.top + s.hgt);
    }
    const int lower = (int)std::max<int64_t>(0, lowest), upper = (int)std::min<int64_t>(height, highest);
    if (upper > lower) {
        job.image = destination;
        TaskFuncParams task = MP_OperatorTask(&job, params);
        MP_RunBandsRange(MP_PolarLightWorker, &task, lower, upper, MP_OperatorBands());
    }
    if (!job.masked || MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_StructureBlendJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = kept;
    blend.destination = destination;
    blend.effect = destination;
    blend.tail = job.tail;
    blend.masked = true;
    MP_RunStructureBlend(&blend, params);
    return MP_SUCCESS;
}
