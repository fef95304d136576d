/*
 * Changes colour intensity with a power curve on each channel and a second table, indexed by
 * luminance, that decides how much of the change is taken. runColourDriver checks the settings and
 * fills both shared tables before the pixel pass, since the workers read them directly. In each
 * row or run the vector code goes first and the scalar ColourPixel finishes what is left. The
 * vibrance looks also hold the change back by saturation and hue.
 */
#include "engine/operators/colour/colour_intensity.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_intensity_avx2.h"
#include "engine/operators/colour/colour_intensity_avx512.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

using Look = ColourLook;

// The base job carries the exponent, factor and table for the fill; the strength is added for the
// pixel formula, which branches on it.
struct ColourJob : MP_OperatorJob {
    float strength = 0.5f;
};

// The whole pixel formula, from the lifted channels to the result.
template <Look L>
struct ColourPixel {
    float lr, lg, lb, s;

    ColourPixel(const ColourJob& job, const MP_Params* params)
        : lr(params->lumr), lg(params->lumg), lb(params->lumb), s(job.strength)
    {
    }

    // Black becomes 0.001 and full scale stays at about 1, so channel sums and the largest channel
    // are above zero for every source pixel.
    static float3 lift(const uint16_t* p)
    {
        return float3{MP_ChannelToFloat(p[0]) * 0.999f + 0.001f, MP_ChannelToFloat(p[1]) * 0.999f + 0.001f,
                      MP_ChannelToFloat(p[2]) * 0.999f + 0.001f};
    }

    // Truncates to one of 65536 entries without interpolation; c is expected in the range 0 to 1.
    static float curve(float c) { return MP_PowerLUT[MP_TruncToU16(c * 65535.0f)]; }

    float3 operator()(float3 c) const
    {
        const float l = lr * c.x + lg * c.y + lb * c.z;
        const float Lr = curve(c.x), Lg = curve(c.y), Lb = curve(c.z);
        const float sum = Lr + Lg + Lb;
        // The curve moves the channels; k brings their sum back.
        const float k = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
        const float w = MP_CurveLUT[MP_TruncToU16(l * 65535.0f)];
        // If the curve gave 0.64, 0.16 and 0.04 for channels 0.8, 0.4 and 0.2, k would be 1.4 /
        // 0.84 = 1.67. At w = 1 red would land at 1.07 and is held at 1, green falls to 0.27 and
        // blue to 0.07.
        const float3 i{(1.0f - w) * c.x + w * std::min(1.0f, Lr * k), (1.0f - w) * c.y + w * std::min(1.0f, Lg * k),
                       (1.0f - w) * c.z + w * std::min(1.0f, Lb * k)};
        if constexpr (L == Look::Intensity) {
            return i;
        } else {
            // The share is judged on the colour before the change, not on i.
            const float F = keep(c);
            return float3{F * i.x + (1.0f - F) * c.x, F * i.y + (1.0f - F) * c.y, F * i.z + (1.0f - F) * c.z};
        }
    }

    // How much of the intensity change a pixel takes: less for saturated
    // pixels and, when adding colour, for hues near orange.
    float keep(float3 c) const
    {
        const float mx = std::max(c.x, std::max(c.y, c.z));
        const float mn = std::min(c.x, std::min(c.y, c.z));
        float d = mx - mn;
        if (d <= 0.0f)
            d = 0.001f;
        float S = 0.0f;
        float H = 0.0f;
        if (mx != 0.0f) {
            S = d / mx;
            // One division with the numerator and offset of the largest
            // channel: adding the offset 0 changes nothing, and the selects
            // keep noisy images free of mispredicted branches.
            const bool red = mx == c.x;
            const bool green = !red && mx == c.y;
            const float num = red ? c.y - c.z : (green ? c.z - c.x : c.x - c.y);
            const float offset = red ? 0.0f : (green ? 2.0f : 4.0f);
            // Channels 0.8, 0.4 and 0.2 give d = 0.6, S = 0.75 and H = 20 degrees. With green and
            // blue swapped H is -20 and wraps to 340.
            H = 60.0f * (num / d + offset);
            H = H < 0.0f ? H + 360.0f : H;
        }
        // 1 at 30 degrees (orange), falling linearly to 0 at 210 degrees.
        const float fh = (H < 30.0f ? H + 150.0f : std::fabs(210.0f - H)) / 180.0f;
        // For that 20 degree pixel fh is 0.944, so adding colour keeps F = 1 - (0.972 + 0.75) / 2
        // = 0.14. Below strength 0.5 the hue plays no part: at 0.2 the same pixel gets 0.58.
        float F = s >= 0.5f ? 1.0f - (std::sqrt(fh) + S) / 2.0f : 1.0f - (0.6f * (S * S) + 0.4f * s);
        // Adding colour now favours dull pixels, removing it favours saturated ones: the 0.14
        // above drops to about 0.035.
        if constexpr (L == Look::SmartVibrance)
            F *= s >= 0.5f ? 1.0f - S : S;
        return F;
    }
};

// Passes the same weights, strength and tables as the scalar formula; the tables go in as pointers
// and must be filled already.
colour_avx2::Constants vectorConstants(const ColourJob& job, const MP_Params* params)
{
    return colour_avx2::Constants{params->lumr, params->lumg, params->lumb, job.strength, MP_PowerLUT, MP_CurveLUT};
}

template <Look L>
void intensityColourWorker(TaskFuncParams task)
{
    const ColourJob& job = MP_JobOf<ColourJob>(task);
    const ColourPixel<L> pixel(job, task.params);
    const colour_avx2::Constants constants = vectorConstants(job, task.params);
    const bool vector = MP_OperatorVectorPath();
    const bool wide = MP_OperatorWideLanes();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        // Each run returns how many pixels it finished, and the next one starts there. The
        // pointers move by 3 * x because x counts pixels, not values.
        int x = wide ? colour_avx512::plainRun<L>(s, d, job.width, constants) : 0;
        if (vector)
            x += colour_avx2::plainRun<L>(s + 3 * x, d + 3 * x, job.width - x, constants);
        for (s += 3 * x, d += 3 * x; x < job.width; ++x, s += 3, d += 3)
            MP_StoreFloatPixel(d, pixel(ColourPixel<L>::lift(s)));
    }
}

// The masked sequence with the lifted pixel as the starting value: outside
// the geometry sets the pixel leaves lifted too.
template <Look L>
void colourMaskedWorker(TaskFuncParams task)
{
    const ColourJob& job = MP_JobOf<ColourJob>(task);
    const MP_MaskedTail& tail = job.tail;
    const ColourPixel<L> pixel(job, task.params);
    const colour_avx2::Constants constants = vectorConstants(job, task.params);
    const bool vector = MP_OperatorVectorPath();
    float3 o[MP_MASKED_RUN];
    float3 e[MP_MASKED_RUN];
    float w[MP_MASKED_RUN];
    uint16_t lifted[3 * MP_MASKED_RUN];
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* row = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; x += MP_MASKED_RUN) {
            const int n = std::min(MP_MASKED_RUN, job.width - x);
            const uint16_t* s = row + (int64_t)x * 3;
            const float* weights = nullptr;
            // Without geometry the weights stay null, which the code below treats as every pixel
            // being inside.
            if (tail.geometryNeeded) {
                MP_calcGeometryOpacityRun(x, n, y, tail.params, w);
                weights = w;
            }
            // The vector path computes every effect colour of the run; the
            // blend does not read those outside the geometry sets.
            const int done = vector ? colour_avx2::effectRun<L>(s, n, constants, o, e) : 0;
            for (int i = 0; i < n; ++i) {
                // Pixels before done already have o and e from the vector run. Outside the
                // geometry e is left unset, which holds because the blend does not read it there.
                if (i >= done) {
                    o[i] = ColourPixel<L>::lift(s + 3 * i);
                    if (!weights || weights[i] > 0.0f)
                        e[i] = pixel(o[i]);
                }
                // The blend gets the lifted pixel in 16 bits as its starting picture, so this must
                // be stored for the whole run before the call below.
                MP_StoreFloatPixel(lifted + 3 * i, o[i]);
            }
            tail.blend(n, o, e, weights, tail.opacity, lifted, 3, out + (int64_t)x * 3, 3);
        }
    }
}

template <Look L>
int runColourDriver(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float s = params->p[0][0];
    // Checks the strength and the curve row before either reaches a table; a value that is not
    // finite passes the input through.
    if (!MP_SettingsFinite({s}) || !MP_CurveRowFinite(params, 1))
        return MP_KeepInput(width, height, source, destination);

    ColourJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.strength = s;
    job.exponent = MP_ColourCurveExponent(s);
    // The normaliser brings the curve's last entry to 1; intensity computes
    // it in double, the vibrance pair in float.
    if constexpr (L == Look::Intensity)
        job.factor = (float)(1.0 / std::pow(std::log(2.0), (double)job.exponent));
    else
        job.factor = 1.0f / powf(logf(2.0f), job.exponent);
    job.table = MP_PowerLUT;
    // Row 2 is the blend row. This also settles job.masked, which picks the worker at the end.
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetIdealThreadCount();
    if constexpr (L == Look::Intensity) {
        // Two passes fill the two tables, and both have to be complete before the pixel pass. The
        // vibrance looks fill them in one pass with its own band count.
        MP_RunTablePass(MP_MT_CalcLogPowerLUT, &job, params, threads);
        MP_RunTablePass(MP_MT_CalcSplineLUTRow1, &job, params, threads);
    } else {
        MP_RunTablePass(MP_MT_CalcVibranceLUTs, &job, params, MP_TablePassBands());
    }
    MP_RunRoundsFine(job.masked ? colourMaskedWorker<L> : intensityColourWorker<L>, &job, params, height,
                     MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

}  // namespace

// Strength 0.4 is scaled to 0.1 and gives 1; 1.0 gives 6.25. The halves meet at 1.25 for strength
// 0.5, so the curve has no jump there, but the upper half climbs four times as fast.
float MP_ColourCurveExponent(float strength)
{
    const float s = strength < 0.5f ? strength * 0.25f : strength;
    return s >= 0.5f ? (s - 0.375f) * 10.0f : s * 10.0f;
}

// One band fills the same range of entries in both tables, which saves starting a second pass.
void MP_MT_CalcVibranceLUTs(TaskFuncParams task)
{
    MP_MT_CalcLogPowerLUT(task);
    MP_MT_CalcSplineLUTRow1(task);
}

// The two unnamed arguments are ignored here and in the entry points below; rows are always read
// as three 16-bit values a pixel.
int MP_calcPixelColorIntensity(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return runColourDriver<Look::Intensity>(width, height, source, destination, params);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return runColourDriver<Look::Vibrance>(width, height, source, destination, params);
}

// Differs from plain vibrance by one extra saturation factor in keep; tables, settings and blend
// rows are the same.
int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int, int, MP_Params* params)
{
    return runColourDriver<Look::SmartVibrance>(width, height, source, destination, params);
}
