// Light tuner, soft relief and reflector: one slope estimate and one cosine,
// three ways of turning the lit cosine into a colour.

#include "engine/operators/gradation/relief_lighting.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/creative/relief_slope.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/relief_light_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// What the three workers share. A driver fills it completely before the lighting rounds; the
// workers take it as const. The defaults of nz and slopeScale suit the light tuner, and the other
// drivers override what they need.
struct LightJob : MP_OperatorJob {
    // The heights the slopes are taken from; MP_SetReliefWindow fills it, and its plane pointer is
    // the driver's float plane.
    MP_ReliefWindow window;
    // norm must always belong to the current lx, ly, lz, so change them through setReliefLight.
    float lx = 0.0f, ly = 0.0f, lz = 0.1f, norm = 0.1f;  // light and |light|
    float nz = 1.0f;          // z of the surface normal
    float slopeScale = 1.0f;  // steepness of the relief
    float tint = 0.0f;        // soft relief: tint strength
    float3 colour{};          // tint or reflector colour
    float colourMax = 1.0f;   // reflector: its largest channel + 0.001
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int16_t* shortPlane = nullptr;  // soft relief: the plane before its blur
    // Starts at 0 and is raised by MP_SetReliefWindow; lightPlainRows uses it to find the columns
    // whose windows need no cutting.
    int reach = 0;                  // the widest half-width of the window rows
};

// The cosine between the light and the normal of the surface around (x, y),
// whose own height is c0.
inline float litCosine(const LightJob& job, int x, int y, float c0)
{
    // The sums hold weighted height differences in gx and gy, and in nx and ny the amounts to
    // divide them by.
    const MP_ReliefSums s = MP_ReliefWindowSums<true>(job.window, x, y, c0);
    // An axis without any weight, as can happen in a window cut at the border, counts as flat
    // instead of dividing by zero.
    float sx = s.nx > 0.0f ? s.gx / s.nx : 0.0f;
    float sy = s.ny > 0.0f ? s.gy / s.ny : 0.0f;
    sx *= job.slopeScale;
    sy *= job.slopeScale;
    // The dot product of normal (sx, sy, nz) and light over the product of their lengths. The
    // nonzero nz keeps the root above zero on flat ground, where the result is lz / norm: 1 for a
    // light straight above.
    return (sx * job.lx + sy * job.ly + job.nz * job.lz) / (std::sqrt(sx * sx + sy * sy + job.nz * job.nz) * job.norm);
}

// litCosine of the eight pixels x .. x + 7, whose windows lie inside the
// picture (MP_ReliefWindowSums8), lane by lane the same operations.
MP_AVX2 __attribute__((flatten)) void litCosines8(const LightJob& job, int x, int y, const float centres[8],
                                                  float cosines[8])
{
    const MP_ReliefSums8 s = MP_ReliefWindowSums8<true>(job.window, x, y, _mm256_loadu_ps(centres));
    const __m256 zero = _mm256_setzero_ps();
    // nx and ny are single numbers for the eight lanes, because uncut windows of one row cover the
    // same offsets.
    __m256 sx = s.nx > 0.0f ? _mm256_div_ps(s.gx, _mm256_set1_ps(s.nx)) : zero;
    __m256 sy = s.ny > 0.0f ? _mm256_div_ps(s.gy, _mm256_set1_ps(s.ny)) : zero;
    const __m256 scale = _mm256_set1_ps(job.slopeScale);
    sx = _mm256_mul_ps(sx, scale);
    sy = _mm256_mul_ps(sy, scale);
    // The terms are added in the order litCosine uses; regrouping them could change the last bit
    // and show a seam where vector and single pixels meet.
    const __m256 lit = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(sx, _mm256_set1_ps(job.lx)), _mm256_mul_ps(sy, _mm256_set1_ps(job.ly))),
        _mm256_set1_ps(job.nz * job.lz));
    const __m256 length = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(sx, sx), _mm256_mul_ps(sy, sy)), _mm256_set1_ps(job.nz * job.nz)));
    _mm256_storeu_ps(cosines, _mm256_div_ps(lit, _mm256_mul_ps(length, _mm256_set1_ps(job.norm))));
}

inline float tableGain(const LightJob& job, float cosine)
{
    // The absolute value lights a surface turned away like one turned towards the light: cosines
    // 0.5 and -0.5 both read entry 32767.
    return job.table[MP_TruncToU16(std::fabs(cosine) * 65535.0f)];
}

inline float lightPlaneAt(const LightJob& job, int x, int y)
{
    // The cast comes before the multiplication, so the offset is computed in 64 bits for large
    // images.
    return job.window.plane[(int64_t)y * job.width + x];
}

// Supplies one row at a time to both paths. The masked path calls operator(), which does
// everything for a pixel; the plain path asks centre() for the height, computes cosines singly or
// by eight, and hands each to plainLit(). The other two row types keep the same shape.
struct LightTunerRows {
    const LightJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const LightJob& job;
        int y;
        // Values above 1 are returned as they are; the cap at white belongs to plainLit().
        float3 operator()(int x, float3 c) const
        {
            const float g = tableGain(job, litCosine(job, x, y, lightPlaneAt(job, x, y)));
            return float3{g * c.x, g * c.y, g * c.z};
        }
        // The pixel argument goes unused here but is needed for the common signature, since soft
        // relief takes its height from the pixel.
        float centre(int x, const uint16_t*) const { return lightPlaneAt(job, x, y); }
        // Each 16-bit channel times the gain, capped at white.
        void plainLit(int, const uint16_t* s, uint16_t* d, float cosine) const
        {
            // The gain comes from the plane and not from s, so writing the channels one after
            // another is fine in place.
            const float g = tableGain(job, cosine);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)MP_TruncToU16(std::min(65535.0f, g * (float)s[k]));
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

// Uses the weights MP_SetReliefWindow copied into the job, so that call has to come first.
inline float luminance(const LightJob& job, float3 v)
{
    return job.lumr * v.x + job.lumg * v.y + job.lumb * v.z;
}

// One tint step: the direction of v + tint at the luminance of v, mixed with
// the lit colour a.
inline float3 tintStep(const LightJob& job, float3 v, float3 a)
{
    const float3 t{v.x + job.colour.x, v.y + job.colour.y, v.z + job.colour.z};
    const float length2 = t.x * t.x + t.y * t.y + t.z * t.z;
    // A grey direction of length 1, used when v + tint is exactly black and has no direction of
    // its own.
    float3 u{0.57734996f, 0.57734996f, 0.57734996f};
    if (length2 > 0.0f) {
        const float length = std::sqrt(length2);
        u = float3{t.x / length, t.y / length, t.z / length};
    }
    const float s = job.tint;
    // Scales u so that its luminance nearly equals that of v, times the tint strength. The 0.001
    // prevents a division by zero and costs a little brightness: at a luminance of 0.5 for u the
    // factor is 0.5 / 0.501, about 0.998.
    const float k = s * luminance(job, v) / (luminance(job, u) + 0.001f);
    const float rest = 1.0f - s;
    // A strength of 0 returns a unchanged, a strength of 1 the tinted colour alone.
    return float3{k * u.x + rest * a.x, k * u.y + rest * a.y, k * u.z + rest * a.z};
}

struct SoftReliefRows {
    const LightJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const LightJob& job;
        int y;
        // The centre height is the luminance of the sharp pixel, while the window reads the
        // blurred plane, so the relief follows how a pixel stands out from its smoothed
        // surroundings.
        float3 operator()(int x, float3 c) const { return lit(c, litCosine(job, x, y, luminance(job, c))); }
        float3 lit(float3 c, float cosine) const
        {
            const float g = tableGain(job, cosine);
            const float3 a{g * c.x, g * c.y, g * c.z};
            const float3 b = tintStep(job, a, a);
            // The second step starts from the tinted b but mixes with the untinted a again, which
            // pulls the hue further to the tint without applying the lit share twice.
            const float3 r = tintStep(job, b, a);
            // Gain and tint can both leave 0..1, so the result is held there before it is blended
            // or stored.
            return float3{mp_blend::clamp01(r.x), mp_blend::clamp01(r.y), mp_blend::clamp01(r.z)};
        }
        // Must give the same height as operator() uses, or the masked and plain paths would draw
        // different reliefs.
        float centre(int, const uint16_t* s) const { return luminance(job, MP_PixelToFloat(s)); }
        void plainLit(int, const uint16_t* s, uint16_t* d, float cosine) const
        {
            MP_StoreFloatPixel(d, lit(MP_PixelToFloat(s), cosine));
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

// Adds a coloured highlight to the pixel, where the other two multiply the pixel by the gain. Both
// paths end in lit(), which needs x to read the plane again.
struct ReflectorRows {
    const LightJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const LightJob& job;
        int y;
        float3 operator()(int x, float3 c) const { return lit(x, c, litCosine(job, x, y, lightPlaneAt(job, x, y))); }
        float centre(int x, const uint16_t*) const { return lightPlaneAt(job, x, y); }
        void plainLit(int x, const uint16_t* s, uint16_t* d, float cosine) const
        {
            MP_StoreFloatPixel(d, lit(x, MP_PixelToFloat(s), cosine));
        }
        float3 lit(int x, float3 c, float cosine) const
        {
            const float lum0 = lightPlaneAt(job, x, y);
            // The formula of MP_MT_CalcPowerGainLUT with the exponent 4.001, computed directly, so
            // this operator needs no power table. At a cosine of 1 it gives about 3.
            const float g = powf(std::fabs(cosine), 4.001f) * (1.0f + 4.001f / 2.0f);
            // The highlight follows the pixel's own luminance, so black gets none. The factor norm
            // makes it stronger as the light moves off centre: from 0.15 straight above to about
            // 0.38 with both sliders at 1.
            const float h = g * (0.95f * lum0) * job.norm;
            const float m = job.colourMax;
            // A colour of (1, 0.5, 0) gives m = 1.001 and passes on about 0.999, 0.4995 and 0 of
            // h. The sum may exceed 1 here.
            return float3{c.x + h * job.colour.x / m, c.y + h * job.colour.y / m, c.z + h * job.colour.z / m};
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

// Plain rows: the windows that need no cutting (columns reach .. width - 1 -
// reach) eight at a time, the others one by one; both give the same bits.
template <class Rows>
void lightPlainRows(const TaskFuncParams& task, const Rows& rows)
{
    const LightJob& job = MP_JobOf<LightJob>(task);
    const int W = job.width;
    // For W = 100 and reach = 8, columns 8 to 91 have uncut windows.
    const int first = job.reach, last = W - 1 - job.reach;
    // With fewer than eight such columns, or a reach so wide that last falls below first, the
    // whole row goes one by one.
    const bool vector = MP_OperatorVectorPath() && last - first + 1 >= 8;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const auto row = rows.at(y);
        const uint16_t* s = job.source + (int64_t)y * W * 3;
        uint16_t* d = job.destination + (int64_t)y * W * 3;
        // Handles a single pixel at any column, including those whose window is cut by the border.
        auto one = [&](int x) {
            const uint16_t* sp = s + 3 * (int64_t)x;
            row.plainLit(x, sp, d + 3 * (int64_t)x, litCosine(job, x, y, row.centre(x, sp)));
        };
        int x = 0;
        if (vector) {
            // Brings x to the first uncut column, which litCosines8 requires.
            for (; x < first; ++x)
                one(x);
            // Stops before a block would pass last. In the example above, ten blocks cover 8 to
            // 87.
            for (; x + 7 <= last; x += 8) {
                float centres[8], cosines[8];
                // The heights are gathered for the whole block before any of its pixels is stored,
                // because soft relief reads them from the source, which may also be the
                // destination.
                for (int i = 0; i < 8; ++i)
                    centres[i] = row.centre(x + i, s + 3 * (int64_t)(x + i));
                litCosines8(job, x, y, centres, cosines);
                for (int i = 0; i < 8; ++i)
                    row.plainLit(x + i, s + 3 * (int64_t)(x + i), d + 3 * (int64_t)(x + i), cosines[i]);
            }
        }
        // Takes the rest of the uncut columns and the right border, 88 to 99 in the example, or
        // the full row when no blocks ran.
        for (; x < W; ++x)
            one(x);
    }
}

template <class Rows>
void reliefLightRows(const TaskFuncParams& task, const Rows& rows)
{
    // Chosen once per band; the same Rows object serves both paths.
    if (MP_JobOf(task).masked)
        MP_MaskedRows(task, rows);
    else
        lightPlainRows(task, rows);
}

void lightTunerWorker(TaskFuncParams task)
{
    reliefLightRows(task, LightTunerRows{MP_JobOf<LightJob>(task)});
}

void softReliefWorker(TaskFuncParams task)
{
    reliefLightRows(task, SoftReliefRows{MP_JobOf<LightJob>(task)});
}

void reflectorWorker(TaskFuncParams task)
{
    reliefLightRows(task, ReflectorRows{MP_JobOf<LightJob>(task)});
}

// Soft relief's plane: (wr R + wg G + wb B) >> 15 with the 14-bit weights,
// held in 0..32767 (weights from a preset need not sum to 1).
void softReliefPlaneWorker(TaskFuncParams task)
{
    const LightJob& job = MP_JobOf<LightJob>(task);
    // The weights are scaled by 16384 and the sum shifted by 15, which halves the range to fit a
    // signed 16-bit value: white with a weight of 1 gives 65535 x 16384 >> 15 = 32767. The 64-bit
    // type leaves room for larger weights.
    const int64_t wr = MP_TruncToInt(task.params->lumr * 16384.0f);
    const int64_t wg = MP_TruncToInt(task.params->lumg * 16384.0f);
    const int64_t wb = MP_TruncToInt(task.params->lumb * 16384.0f);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* c = job.source + i * 3;
        const int64_t v = (wr * c[0] + wg * c[1] + wb * c[2]) >> 15;
        // Limited before the cast, as 32768 would turn into -32768 in an int16_t and appear as a
        // deep hole in the relief.
        job.shortPlane[i] = (int16_t)(v < 0 ? 0 : (v > 32767 ? 32767 : v));
    }
}

void softReliefFloatWorker(TaskFuncParams task)
{
    const LightJob& job = MP_JobOf<LightJob>(task);
    // Converts the blurred plane to the float heights the window reads; 32767 becomes just under
    // 1.
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        job.floatPlane[i] = (float)job.shortPlane[i] * (1.0f / 32768.0f);
}

void setReliefLight(LightJob* job, float x, float y, float z)
{
    job->lx = x;
    job->ly = y;
    job->lz = z;
    // Divides the cosine later, so it must not be 0; the drivers ensure this with a fixed z of 0.1
    // or 0.15.
    job->norm = std::sqrt(x * x + y * y + z * z);
}

// Sets the size and images alone. The planes, window, light and tail are still missing, and the
// driver must add them before the rounds.
LightJob lightJobFor(int width, int height, unsigned short* source, unsigned short* destination)
{
    LightJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    return job;
}

}  // namespace

int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checks the settings this driver reads by hand before any of them reaches a radius or a
    // table.
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[2][1]}))
        return MP_KeepInput(width, height, source, destination);
    const int radius = MP_ReliefSliderRadius(params);
    float* plane = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 4)));
    if (!plane)
        return MP_OUTOFMEMORY;
    LightJob job = lightJobFor(width, height, source, destination);
    job.floatPlane = plane;
    // Done before the passes, so that a failure here returns with the destination unwritten.
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The plane is complete before any output is stored. The windows then read neighbours from it
    // and not from the source, which allows both images to be one buffer.
    MP_RunRowPass(MP_FloatLuminancePlaneWorker, &job, params, height);
    // The falloff tables are shared between operators, so each run fills them for its own radius.
    MP_FillGaussFalloffTables(radius, params);
    // A negative exponent from a preset would make the table infinite at 0.
    MP_RunPowerGainTable(&job, params, std::max(0.0f, p[1][0]) * 2.0f + 0.001f);
    MP_SetReliefWindow(&job, plane, radius, params);
    // Sliders at 0.5 put the light straight above. With p[2][0] = 1 the light is (0.25, 0, 0.1),
    // norm is about 0.269, and flat ground gets a cosine of about 0.37.
    setReliefLight(&job, (p[2][0] - 0.5f) * 0.5f, (p[2][1] - 0.5f) * 0.5f, 0.1f);
    MP_RunRounds(lightTunerWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}

int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[3][0], p[4][0], p[4][1], p[5][2], p[5][3], p[5][4]}))
        return MP_KeepInput(width, height, source, destination);
    const int radius = MP_ReliefSliderRadius(params);
    float* plane = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 4)));
    // A second plane at two bytes a pixel for the integer blur; the float plane receives its
    // result afterwards.
    MP_OperatorPlane shortPlane(MP_ImageBytes(width, height, 2));
    if (!plane || !shortPlane)
        return MP_OUTOFMEMORY;
    LightJob job = lightJobFor(width, height, source, destination);
    job.shortPlane = shortPlane.as<int16_t>();
    job.floatPlane = plane;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRowPass(softReliefPlaneWorker, &job, params, height);
    // Two passes of half the blur size each, wrapping round all four edges.
    const int half = MP_TruncToInt((float)std::max(width, height) * (p[2][0] * 0.05f + 0.001f) * 0.5f);
    // The blur gets a zeroed block of its own, which leaves the caller's settings alone.
    MP_Params blur{};
    blur.p[0][0] = (float)(2 * std::max(0, half));
    blur.p[1][0] = 2.0f;
    // Without the blur the relief would be another picture: nothing is written.
    if (half > 0 &&
        MP_MT_BoxBlurSigned16Wrap(width, height, job.shortPlane, job.shortPlane, 2, 2, &blur) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_SetReliefWindow(&job, plane, radius, params);
    // Has to follow the blur, since it copies whatever shortPlane holds at that moment.
    MP_RunRowPass(softReliefFloatWorker, &job, params, height);
    MP_FillFalloffTables(radius, params);
    MP_RunPowerGainTable(&job, params, std::max(0.0f, p[1][0]) * 1.5f + 0.001f);
    setReliefLight(&job, (p[4][0] - 0.5f) * 0.95f, (p[4][1] - 0.5f) * 0.95f, 0.1f);
    // Makes faint slopes count: 0.025 x 40 = 1 equals nz, which tilts the normal by 45 degrees.
    job.slopeScale = 40.0f;
    job.tint = p[3][0];
    job.colour = float3{p[5][2], p[5][3], p[5][4]};
    MP_RunRounds(softReliefWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}

int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[0][1], p[1][2], p[1][3], p[1][4]}))
        return MP_KeepInput(width, height, source, destination);
    // The radius has no slider; it is a fixed 25 scaled with the preview and the kernel
    // multiplier, so that preview and full size look alike.
    const int radius = MP_ReliefRadius(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
    float* plane = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 4)));
    if (!plane)
        return MP_OUTOFMEMORY;
    LightJob job = lightJobFor(width, height, source, destination);
    job.floatPlane = plane;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRowPass(MP_FloatLuminancePlaneWorker, &job, params, height);
    MP_FillGaussFalloffTables(radius, params);
    MP_SetReliefWindow(&job, plane, radius, params);
    setReliefLight(&job, (p[0][0] - 0.5f) * 0.5f, (p[0][1] - 0.5f) * 0.5f, 0.15f);
    // A slope tilts the normal by its ratio to nz, so 0.125 makes the surface react eight times as
    // steeply as the default of 1.
    job.nz = 0.125f;
    // The highlight is shared by the colour over its largest channel.
    job.colour = float3{p[1][2], p[1][3], p[1][4]};
    // The added 0.001 keeps the division in ReflectorRows defined for a black reflector, whose
    // largest channel is 0.
    job.colourMax = std::max(p[1][2], std::max(p[1][3], p[1][4])) + 0.001f;
    MP_RunRounds(reflectorWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}
