// Mask operators built on the luminance plane of the source: the value
// masks (luminance, saturation, colour, tonal ranges, channels, bounds,
// gradation curve) and the detail and block-artefact masks.
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/mask/mask_frame.h"
#include "engine/operators/mask/mask_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdlib>

using namespace maskop;

namespace {

// Input of one worker pass, read but not written by the bands. A driver zero-initialises it on its
// stack and fills the fields its worker reads. runRows waits for the bands, so the job and the
// planes it points to outlive the workers. The job owns neither plane.
struct ValueJob : MP_OperatorJob {
    const uint16_t* luminance;
    uint16_t* work;
    Curve curve;
    // Signed factor made from the coupling slider, 0 at the slider's centre: a slider of 0.75
    // gives 0.25, one of 0.25 gives -0.25.
    float coupling;
    // Stays zero unless curveMask is given a target; compared with channels scaled to [0, 1].
    float target[3];  // colour mask
    // Both ends belong to the band, and the driver keeps high above low.
    float low, high;  // bounds mask
};

inline float luminanceUnit(uint16_t v) { return (float)v / 65535.0f; }

// Mask values v in [0, 1] before the curve.
struct LuminanceValue {
    static float of(const ValueJob&, const uint16_t*, uint16_t lum) { return luminanceUnit(lum); }
};

// Chroma relative to the brightest channel, (max - min) / max: the pixel (1.0, 0.5, 0.5) gives
// 0.5.
struct SaturationValue {
    static float of(const ValueJob&, const uint16_t* px, uint16_t)
    {
        const float r = luminanceUnit(px[0]), g = luminanceUnit(px[1]), b = luminanceUnit(px[2]);
        const float mx = fmaxf(r, fmaxf(g, b));
        const float mn = fminf(r, fminf(g, b));
        // Black has no maximum to divide by and counts as unsaturated.
        if (mx == 0.0f)
            return 0.0f;
        float range = mx - mn;
        // A grey pixel gets a tiny range in place of 0, so its value stays above 0: white gives
        // 0.001.
        if (!(range > 0.0f))
            range = 0.001f;
        const float v = range / mx;
        // The substituted range can exceed mx: a grey of 0.0005 gives 0.001 / 0.0005 = 2, which is
        // capped at 1 to keep the value within what the curve expects.
        return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    }
};

// Closeness to the target: the mean of the squared per-channel closeness, raised to the fourth
// power to make the selection narrow. An exact match gives 1; one channel off by 0.5 gives (1 + 1
// + 0.25) / 3 = 0.75, then about 0.32; all three off by 0.5 give 0.25, then about 0.004.
struct ColorValue {
    static float of(const ValueJob& job, const uint16_t* px, uint16_t)
    {
        float sum = 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float a = 1.0f - fabsf(job.target[c] - luminanceUnit(px[c]));
            sum += a * a;
        }
        const float s = sum / 3.0f;
        return s * s * s * s;
    }
};

// Ramp over the upper half of the luminance range: 0 up to 0.5, 0.5 at 0.75, 1 at white.
struct HighlightsValue {
    static float of(const ValueJob&, const uint16_t*, uint16_t lum) { return fmaxf(0.0f, 2.0f * luminanceUnit(lum) - 1.0f); }
};

struct MidtonesValue {
    static float of(const ValueJob&, const uint16_t*, uint16_t lum)
    {
        return 1.0f - 2.0f * fabsf(0.5f - luminanceUnit(lum));
    }
};

// Mirror image of the highlights ramp: 1 at black, 0.5 at 0.25, 0 from 0.5 on.
struct ShadowsValue {
    static float of(const ValueJob&, const uint16_t*, uint16_t lum) { return fmaxf(0.0f, 1.0f - 2.0f * luminanceUnit(lum)); }
};

// Squared share of channel C in the pixel's channel sum, so it follows hue rather than brightness:
// a bright neutral grey gives about 1/3, squared 0.11, and a strong pure channel nearly 1. The 1
// in the divisor keeps black from dividing by zero; black gives 0.
template <int C>
struct ChannelValue {
    static float of(const ValueJob&, const uint16_t* px, uint16_t)
    {
        const float v = (float)px[C] / (float)((int)px[0] + px[1] + px[2] + 1);
        return v * v;
    }
};

// Curve members: curve, then the coupling term.
template <class V>
void curveWorker(TaskFuncParams t)
{
    // V is chosen at compile time, so one loop serves all the curve masks without a call through a
    // pointer per pixel. A band writes only its own rows of the work plane and needs no locking.
    const ValueJob& job = MP_JobOf<ValueJob>(t);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        // Widened before the multiplication, so that the offset of a late row in a large image
        // does not overflow int.
        const size_t row = (size_t)y * job.width;
        const uint16_t* px = job.source + row * 3;
        const uint16_t* lum = job.luminance + row;
        uint16_t* out = job.work + row;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const uint32_t v = applyCurve(job.curve, V::of(job, px, lum[x]));
            // The narrowing relies on addCoupling capping its sum; a larger value would wrap to a
            // dark one.
            out[x] = (uint16_t)addCoupling(v, lum[x], job.coupling);
        }
    }
}

// Hard selection without a tone curve: full inside the luminance band, 0 outside. The coupling
// term is added on both sides, so with coupling a pixel outside the band need not stay at 0.
void boundsWorker(TaskFuncParams t)
{
    const ValueJob& job = MP_JobOf<ValueJob>(t);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const size_t row = (size_t)y * job.width;
        const uint16_t* lum = job.luminance + row;
        uint16_t* out = job.work + row;
        for (int x = 0; x < job.width; ++x) {
            const float l = luminanceUnit(lum[x]);
            const uint32_t v = (job.low <= l && l <= job.high) ? 65535u : 0u;
            out[x] = (uint16_t)addCoupling(v, lum[x], job.coupling);
        }
    }
}

// Looks the mask value up in the shared table by 16-bit luminance, so the table needs all 65536
// entries filled before the bands start and unchanged until they finish.
void gradationWorker(TaskFuncParams t)
{
    const ValueJob& job = MP_JobOf<ValueJob>(t);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const size_t row = (size_t)y * job.width;
        const uint16_t* lum = job.luminance + row;
        uint16_t* out = job.work + row;
        for (int x = 0; x < job.width; ++x) {
            const uint32_t v = (uint32_t)(int)(MP_SharedFloatTable1[lum[x]] * 65535.0f);
            out[x] = (uint16_t)addCoupling(v, lum[x], job.coupling);
        }
    }
}

// Steps 1 to 3 of the family: planes, luminance plane of the source.
// Returns 0 with *luminance set, or the driver's failure.
int prepareLuminancePlanes(int width, int height, const uint16_t* source, MP_Params* params, Planes* planes, uint16_t** luminance)
{
    // Checked before the allocation, so that this failure leaves the caller nothing to free.
    if (!fetchPlanes(width, height, planes))
        return MP_ZEROPOINTER;
    *luminance = static_cast<uint16_t*>(std::malloc((size_t)width * (size_t)height * sizeof(uint16_t)));
    if (!*luminance)
        return MP_OUTOFMEMORY;
    // On success the plane belongs to the caller, which frees it after its finish. On either
    // failure there is nothing to free, which is why the drivers return at once.
    MP_MT_CalcLuminancePlane(source, nullptr, *luminance, width, height, params);
    return MP_SUCCESS;
}

// A curve member: p[0][0] curve, p[1][0] blur, p[2][0] coupling, p[3][0]
// invert, p[4][0] display.
template <class V>
int curveMask(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
              const float* target = nullptr)
{
    Planes planes;
    uint16_t* luminance = nullptr;
    const int prepared = prepareLuminancePlanes(width, height, source, params, &planes, &luminance);
    if (prepared != MP_SUCCESS)
        return prepared;
    // Height is not stored: the workers take their rows from the task, and runRows gets the height
    // itself.
    ValueJob job{};
    job.width = width;
    job.source = source;
    job.luminance = luminance;
    job.work = planes.work;
    job.curve = curveOf(params->p[0][0]);
    job.coupling = coupling(params->p[2][0]);
    // Only the colour mask passes a target. It is copied, so the job does not depend on the
    // caller's array.
    if (target)
        for (int c = 0; c < 3; ++c)
            job.target[c] = target[c];
    runRows(curveWorker<V>, &job, params, height);
    // The finish takes the luminance plane as its blur temporary, so the values in it are lost
    // from here on, and it can be freed only after the finish returns.
    const int result = finishA(width, height, destination, params, planes, luminance, params->p[1][0],
                               params->p[3][0], params->p[4][0]);
    std::free(luminance);
    return result;
}

// Detail and non-detail: p[0][0] strength, p[1][0] blur, p[2][0] coupling,
// p[3][0] invert, p[4][0] display.
int luminanceDetailMask(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params, bool nonDetail)
{
    Planes planes;
    uint16_t* luminance = nullptr;
    const int prepared = prepareLuminancePlanes(width, height, source, params, &planes, &luminance);
    if (prepared != MP_SUCCESS)
        return prepared;
    // The erosion of the non-detail finish needs the scratch buffer: fail
    // now rather than after the accumulated plane has changed.
    if (nonDetail && !reserveFilterScratch(width, height)) {
        std::free(luminance);
        return MP_OUTOFMEMORY;
    }
    // The non-detail mask mirrors the slider, so 0.3 works as 0.7, and its finish also reverses
    // the invert rule.
    const float strength = nonDetail ? 1.0f - params->p[0][0] : params->p[0][0];
    const int tasks = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    // The detail filter writes the work plane directly and takes the coupling itself, so no
    // ValueJob pass runs here.
    MP_MT_CalcDetailPlane(strength, coupling(params->p[2][0]), 1.0f, 1, tasks, width, height, luminance, planes.work,
                          params);
    const int result = nonDetail ? finishB(width, height, destination, params, planes, luminance, params->p[1][0],
                                           params->p[3][0], params->p[4][0])
                                 : finishA(width, height, destination, params, planes, luminance, params->p[1][0],
                                           params->p[3][0], params->p[4][0]);
    std::free(luminance);
    return result;
}

}  // namespace

// The two unnamed arguments are the bytes per pixel. They are ignored throughout this family,
// whose workers step through the source three 16-bit channels at a time.
int MP_calcPixelMaskDetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return luminanceDetailMask(width, height, source, destination, params, false);
}

int MP_calcPixelMaskNonDetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return luminanceDetailMask(width, height, source, destination, params, true);
}

int MP_calcPixelMaskLuminance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return curveMask<LuminanceValue>(width, height, source, destination, params);
}

int MP_calcPixelMaskSaturation(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return curveMask<SaturationValue>(width, height, source, destination, params);
}

int MP_calcPixelMaskColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    // The target colour shares row 5, from element 2 on, as red, green and blue in the order of
    // the pixel's channels.
    const float target[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    return curveMask<ColorValue>(width, height, source, destination, params, target);
}

int MP_calcPixelMaskHighlights(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return curveMask<HighlightsValue>(width, height, source, destination, params);
}

int MP_calcPixelMaskMidtones(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return curveMask<MidtonesValue>(width, height, source, destination, params);
}

int MP_calcPixelMaskShadows(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return curveMask<ShadowsValue>(width, height, source, destination, params);
}

int MP_calcPixelMaskChannelR(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return curveMask<ChannelValue<0>>(width, height, source, destination, params);
}

int MP_calcPixelMaskChannelG(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return curveMask<ChannelValue<1>>(width, height, source, destination, params);
}

int MP_calcPixelMaskChannelB(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return curveMask<ChannelValue<2>>(width, height, source, destination, params);
}

// p[0][0] lower bound, p[1][0] upper bound, p[2][0] blur, p[3][0] coupling,
// p[4][0] invert, p[5][0] display.
int MP_calcPixelMaskMinMax(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    Planes planes;
    uint16_t* luminance = nullptr;
    const int prepared = prepareLuminancePlanes(width, height, source, params, &planes, &luminance);
    if (prepared != MP_SUCCESS)
        return prepared;
    ValueJob job{};
    job.width = width;
    job.luminance = luminance;
    job.work = planes.work;
    job.coupling = coupling(params->p[3][0]);
    // The scaling leaves room for a band 0.001 wide at either end: both sliders at 0 give [0,
    // 0.001], both at 1 give [0.999, 1], so black and white can still be selected.
    job.low = params->p[0][0] * 0.999f;
    job.high = params->p[1][0] * 0.999f + 0.001f;
    // Crossed sliders fall back to a narrow band at the lower bound: lower 0.6 and upper 0.2 give
    // 0.5994 and 0.2008, and high becomes 0.6004. Written as a negation so that a NaN comparison
    // also ends here.
    if (!(job.high > job.low))
        job.high = job.low + 0.001f;
    runRows(boundsWorker, &job, params, height);
    const int result = finishA(width, height, destination, params, planes, luminance, params->p[2][0],
                               params->p[4][0], params->p[5][0]);
    std::free(luminance);
    return result;
}

// p[0][0] blur, p[1][0] coupling, p[2][0] invert, p[3][0] display, row 4 the
// curve's six points (x at the even, y at the odd elements).
int MP_calcPixelMaskGradation(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    Planes planes;
    uint16_t* luminance = nullptr;
    const int prepared = prepareLuminancePlanes(width, height, source, params, &planes, &luminance);
    if (prepared != MP_SUCCESS)
        return prepared;
    const float* k = params->p[4];
    // The points are interleaved in the row, but the call takes the six x values first and then
    // the six y values. The table is global, so it must be filled before runRows and not be
    // rewritten until that returns.
    MP_splineToFloatLUT(0, 65536, MP_SharedFloatTable1, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                        k[9], k[11]);
    ValueJob job{};
    job.width = width;
    job.luminance = luminance;
    job.work = planes.work;
    job.coupling = coupling(params->p[1][0]);
    runRows(gradationWorker, &job, params, height);
    const int result = finishA(width, height, destination, params, planes, luminance, params->p[0][0],
                               params->p[2][0], params->p[3][0]);
    std::free(luminance);
    return result;
}

// p[0][0] strength, p[2][0] coupling, p[3][0] invert, p[4][0] display.
int MP_calcPixelMaskArtifacts(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    Planes planes;
    uint16_t* luminance = nullptr;
    const int prepared = prepareLuminancePlanes(width, height, source, params, &planes, &luminance);
    if (prepared != MP_SUCCESS)
        return prepared;
    const int tasks = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    MP_MT_CalcBlockGridPlane(params->p[0][0], coupling(params->p[2][0]), 1.0f, tasks, width, height, luminance,
                             planes.work, params);
    // Finish C does not blur, so it needs no temporary plane, and p[1][0] is not read by this
    // driver.
    const int result = finishC(width, height, destination, params, planes, params->p[3][0], params->p[4][0]);
    std::free(luminance);
    return result;
}
