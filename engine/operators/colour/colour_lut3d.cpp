/*
 * Grades a 3D colour table into a new one and applies such a table to a 16-bit RGB image in place.
 * For grading, the settings go into a job, a Plan works out once per band which steps are active,
 * and gradeEntry takes each grid point through the steps in a fixed order. For the image, a pixel
 * is looked up by trilinear interpolation, sixteen at a time with AVX2 where possible and one at a
 * time otherwise. Both paths cut their work into bands through runSlices, and a band writes just
 * its own blue slices or rows, so no locking is needed. Table entries lie with red running
 * fastest, then green, then blue, and grading and lookup both rely on that order.
 */
#include "engine/operators/colour/colour_lut3d.h"

#include "engine/filters/layer_methods.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Positions in the settings array.
enum Setting {
    // Blend factor rather than a switch: 0 gives the plain grid colour and 1 the source table's
    // entry. It is never tested against its neutral value.
    Intensity,
    Brightness,
    Contrast,
    Saturation,
    Lightness,
    LevelsWhite,
    LevelsBlack,
    ShadowGain,
    MidtoneGain,
    Balance,              // 3 ranges x (red, green, blue, temperature, hue)
    MixerModel = 24,
    Mixer = 25,           // 6 ranges x (hue, saturation, lightness, contrast)
    Protection = 49,      // highlight, mid-tone, shadow, saturation, skin, sky, foliage
};
// The order equals the offset inside one balance range and the index into Plan::kind, so it cannot
// change without the settings layout.
enum BalanceKind { Red, Green, Blue, Temperature, Hue };

// Values at which a step counts as inactive, in the order of Setting. A new setting needs its
// entry at the same position here.
constexpr float kLutNeutral[MP_LUT3D_SETTINGS] = {
    0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f,
    0.5f, 0.5f, 0.5f, (float)MP_LUT3D_TEMPERATURE_NEUTRAL, 0.5f,
    0.5f, 0.5f, 0.5f, (float)MP_LUT3D_TEMPERATURE_NEUTRAL, 0.5f,
    0.5f, 0.5f, 0.5f, (float)MP_LUT3D_TEMPERATURE_NEUTRAL, 0.5f,
    0.0f,
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// Holds its own copy of the settings, which the bands read through their plans.
struct GradeJob {
    int n;
    const float* source;
    float* output;
    float settings[MP_LUT3D_SETTINGS];
};

// The image is both input and output; n is the number of grid points per axis.
struct ImageJob {
    int width;
    int n;
    const float* table;
    int blendMode;
    uint16_t* image;
};

// True when a setting is more than 0.001 away from neutral, so the step has to run. A NaN compares
// false and therefore counts as neutral.
bool off(const float* s, int i)
{
    return std::fabs(s[i] - kLutNeutral[i]) > 0.001f;
}

float lutClamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Temperature exponents of red, green and blue for control u.
void temperatureExponents(float u, float e[3])
{
    // For channels in 0 .. 1 an exponent above 1 darkens and one below 1 brightens. At u = 0 k is
    // 1 and the exponents are 1.4, 1.05 and 0.7, which is cooler; at u = 1 they are 0.3, 0.88 and
    // 1.6, which is warmer. Both branches reach 1 at 0.35385185, so there is no jump.
    if ((double)u < MP_LUT3D_TEMPERATURE_NEUTRAL) {
        const float k = (0.35385185f - u) / 0.35385185f;
        e[0] = 1.0f + 0.4f * k;
        e[1] = 1.0f + 0.05f * k;
        e[2] = 1.0f - 0.3f * k;
    } else {
        const float k = (u - 0.35385185f) / 0.64614815f;
        e[0] = 1.0f - 0.7f * k;
        e[1] = 1.0f - 0.12f * k;
        e[2] = 1.0f + 0.6f * k;
    }
}

// A hue in 0 .. 1 turned by `turn` (a fraction of the circle), wrapped.
float turnHue(float h, float turn)
{
    h += turn;
    // Subtracting the floor wraps both ways: 0.9 turned by 0.2 gives 0.1, and 0.1 turned by -0.3
    // gives 0.8.
    h -= std::floor(h);
    // A tiny negative hue rounds to exactly 1 after the wrap; the minimum keeps the result below
    // 1.
    return std::min(h, 0.99999994f);
}

// Everything that depends on the settings alone, worked out once so that the per-entry code does
// not repeat it. The pointer s is borrowed, so the settings must outlive the plan.
struct Plan {
    const float* s;
    bool hsvNeeded, mixer, lightness, brightness, contrast, saturation, levels, shadowGain, midtoneGain;
    bool kind[5];
    bool protection[7];
    float saturationFactor;
    float temperature[3][3];
};

Plan planOf(const float* s)
{
    Plan plan{};
    plan.s = s;
    plan.mixer = false;
    for (int i = Mixer; i < Mixer + 24; ++i)
        plan.mixer = plan.mixer || off(s, i);
    plan.lightness = off(s, Lightness);
    plan.brightness = off(s, Brightness);
    plan.contrast = off(s, Contrast);
    plan.saturation = off(s, Saturation);
    plan.levels = off(s, LevelsWhite) || off(s, LevelsBlack);
    plan.shadowGain = off(s, ShadowGain);
    plan.midtoneGain = off(s, MidtoneGain);
    bool anyProtection = false;
    for (int i = 0; i < 7; ++i) {
        plan.protection[i] = off(s, Protection + i);
        anyProtection = anyProtection || plan.protection[i];
    }
    // A kind is switched on for all three ranges as soon as one of them is off neutral. The
    // neutral ranges then run with exponents of about 1 or a hue turn of about 0, which changes
    // next to nothing.
    for (int k = 0; k < 5; ++k)
        plan.kind[k] = off(s, Balance + k) || off(s, Balance + 5 + k) || off(s, Balance + 10 + k);
    // Lists the steps in gradeEntry that read the grid colour's hue, saturation or value. A
    // further step that reads them has to be added here, or it sees zeros.
    plan.hsvNeeded = plan.brightness || plan.contrast || plan.shadowGain || plan.midtoneGain || anyProtection;
    // Linear up to neutral, steeper above: 0.25 gives 0.5, 0.75 gives 1.5 to the power 2.5, about
    // 2.76, and 1 gives about 5.66.
    float factor = 2.0f * s[Saturation];
    if (factor > 1.0f)
        factor = std::pow(factor, 2.5f);
    plan.saturationFactor = factor;
    for (int range = 0; range < 3; ++range)
        temperatureExponents(s[Balance + 5 * range + Temperature], plan.temperature[range]);
    return plan;
}

float3 hslTurn(float3 c, float turn)
{
    float h, sat, l;
    MP_RGBtoHSL(c.x, c.y, c.z, &h, &sat, &l);
    float3 out = c;
    MP_HSLtoRGB(lutClamp01(turnHue(h, turn)), sat, l, &out.x, &out.y, &out.z);
    return out;
}

// One balance operation of one range on the colour.
float3 balanceStep(const Plan& plan, int range, int kind, float3 c)
{
    // With a = 0.7 the named channel gets exponent 0.8 and the other two 1.2, so it rises while
    // they fall; a = 0.5 makes the exponents 1. Channels must not be negative, since std::pow of a
    // negative base with a fractional exponent is NaN.
    const float a = plan.s[Balance + 5 * range + kind];
    switch (kind) {
    case Red: return float3{std::pow(c.x, 1.5f - a), std::pow(c.y, a + 0.5f), std::pow(c.z, a + 0.5f)};
    case Green: return float3{std::pow(c.x, a + 0.5f), std::pow(c.y, 1.5f - a), std::pow(c.z, a + 0.5f)};
    case Blue: return float3{std::pow(c.x, a + 0.5f), std::pow(c.y, a + 0.5f), std::pow(c.z, 1.5f - a)};
    case Temperature: {
        const float* e = plan.temperature[range];
        return float3{std::pow(c.x, e[0]), std::pow(c.y, e[1]), std::pow(c.z, e[2])};
    }
    // Hue: the control's distance from 0.5 is the turn as a fraction of the circle, so 0.6 turns
    // by 36 degrees.
    default: return hslTurn(c, a - 0.5f);
    }
}

// The weight t belongs to the old colour: 0 returns the changed colour, 1 the old one.
float3 mixColours(float3 changed, float3 old, float t)
{
    return float3{changed.x * (1.0f - t) + t * old.x, changed.y * (1.0f - t) + t * old.y,
                  changed.z * (1.0f - t) + t * old.z};
}

float meanOf(float3 c)
{
    return (c.x + c.y + c.z) * 0.333333f;
}

// Runs range 0 on every colour at full strength, then range 1 faded towards dark colours and range
// 2 faded towards bright ones. The order matters, because a later step works on what the earlier
// ones left.
void balances(const Plan& plan, float3& c)
{
    for (int k = 0; k < 5; ++k)
        if (plan.kind[k])
            c = balanceStep(plan, 0, k, c);
    for (int k = 0; k < 5; ++k) {
        if (!plan.kind[k])
            continue;
        // Measured again for each kind, so the fade follows the colour as already changed.
        const float m = meanOf(c);
        const float limit = k == Hue ? 0.6f : 0.65f;
        if (m < limit) {
            // The old colour's weight is the square of q: at half the limit q is 0.5 and the
            // changed colour counts 0.75. Black takes the full change, and at the limit it has
            // faded to nothing.
            const float q = m / limit;
            c = mixColours(balanceStep(plan, 1, k, c), c, q * q);
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (!plan.kind[k])
            continue;
        const float m = meanOf(c);
        if (m > 0.35f) {
            // The mirrored fade: at mean 0.675 q is 0.5 and the changed colour counts 0.75, near
            // white it counts almost fully. Means between 0.35 and the upper limit of range 1 take
            // both ranges.
            const float q = 1.0f - (m - 0.35f) / 0.65f;
            c = mixColours(balanceStep(plan, 2, k, c), c, q * q);
        }
    }
}

// Hue window and triangle of the six mixer ranges, h in degrees.
float mixerWeight(int range, float h)
{
    // Inside its window a range returns 1 at the centre, falling to 0 at the edges; -1 means
    // outside. Windows overlap, so a hue of 25 gets about 0.17 from range 0 and 0.11 from range 1.
    // Range 0 spans the wrap at 360: a hue of 345 is 15 away from red and gives 0.5.
    switch (range) {
    case 0: return (h >= 330.0f || h < 30.0f) ? 1.0f - std::min(h, 360.0f - h) / 30.0f : -1.0f;
    case 1: return (h >= 20.0f && h < 110.0f) ? 1.0f - std::fabs(65.0f - h) / 45.0f : -1.0f;
    case 2: return (h >= 60.0f && h < 170.0f) ? 1.0f - std::fabs(115.0f - h) / 55.0f : -1.0f;
    case 3: return (h >= 130.0f && h < 230.0f) ? 1.0f - std::fabs(180.0f - h) / 50.0f : -1.0f;
    case 4: return (h >= 170.0f && h < 270.0f) ? 1.0f - std::fabs(220.0f - h) / 50.0f : -1.0f;
    default: return (h >= 230.0f && h < 350.0f) ? 1.0f - std::fabs(290.0f - h) / 60.0f : -1.0f;
    }
}

// Hue (0 .. 1), saturation and lightness or value of a colour in the mixer's model.
void toModel(bool hsv, float3 c, float* h, float* s, float* l)
{
    if (hsv)
        MP_RGBtoHSV(c.x, c.y, c.z, h, s, l);
    else
        MP_RGBtoHSL(c.x, c.y, c.z, h, s, l);
}

void mixer(const Plan& plan, float3& c)
{
    const bool hsv = (int)plan.s[MixerModel] != 0;
    float h0, s0, l0;
    // The model works on squared channels, and the square root is taken when a range's result is
    // blended back.
    toModel(hsv, float3{c.x * c.x, c.y * c.y, c.z * c.z}, &h0, &s0, &l0);
    // Taken once from the incoming colour, so a hue turned by one range does not slide into the
    // window of the next. Saturation and lightness, in contrast, are read afresh for each range.
    const float hue = h0 * 360.0f;
    for (int range = 0; range < 6; ++range) {
        const float triangle = mixerWeight(range, hue);
        if (triangle < 0.0f)
            continue;
        const float* control = plan.s + Mixer + 4 * range;  // hue, saturation, lightness, contrast
        const float3 sq{c.x * c.x, c.y * c.y, c.z * c.z};
        float h, s, l;
        toModel(hsv, sq, &h, &s, &l);
        // Fades the saturation and lightness changes out for greys and near black or full
        // lightness (or value). With l = 0.5 and s = 0.64 w is 0.8. The hue turn is not weighted
        // by it.
        const float w = std::sqrt(std::max(0.0f, (1.0f - std::fabs(l - 0.5f) * 2.0f) * s));
        const float newHue = turnHue(h, control[0] - 0.5f);
        // A contrast control of 0.5 returns s itself and a saturation control of 0.5 adds nothing,
        // so neutral controls leave s as it was. A saturation control of 0.7 adds 0.3 x w.
        const float newS = lutClamp01(((s - 0.5f) * 2.0f * control[3] + 0.5f) * w + (1.0f - w) * s +
                                   (control[1] - 0.5f) * 1.5f * w);
        const float newL = lutClamp01(((l - 0.5f) * 2.0f * control[3] + 0.5f) * w + (1.0f - w) * l +
                                   (control[2] - 0.5f) * 1.5f * w);
        float3 out = sq;
        if (hsv)
            MP_HSVtoRGB(newHue, newS, newL, &out.x, &out.y, &out.z);
        else
            MP_HSLtoRGB(newHue, newS, newL, &out.x, &out.y, &out.z);
        // The root widens the range's effect: a triangle of 0.25 already blends in half of the
        // result.
        const float t = std::sqrt(std::min(1.0f, triangle));
        c.x = std::sqrt(std::max(0.0f, out.x)) * t + (1.0f - t) * c.x;
        c.y = std::sqrt(std::max(0.0f, out.y)) * t + (1.0f - t) * c.y;
        c.z = std::sqrt(std::max(0.0f, out.z)) * t + (1.0f - t) * c.z;
    }
}

void clampColour(float3& c)
{
    c.x = lutClamp01(c.x);
    c.y = lutClamp01(c.y);
    c.z = lutClamp01(c.z);
}

// Builds one output entry. Here grid is the colour an identity table would hold at this position
// and source is the input table's entry. The tone and protection weights come from grid, not from
// the colour being graded, so earlier steps do not shift them.
float3 gradeEntry(const Plan& plan, float3 grid, float3 source)
{
    const float* s = plan.s;
    float h0 = 0.0f, s0 = 0.0f, v0 = 0.0f;
    if (plan.hsvNeeded)
        MP_RGBtoHSV(grid.x, grid.y, grid.z, &h0, &s0, &v0);
    const float a = s[Intensity];
    // Starts between the identity colour and the source table; an intensity of 0 ignores the
    // source.
    float3 c{(source.x - grid.x) * a + grid.x, (source.y - grid.y) * a + grid.y, (source.z - grid.z) * a + grid.z};
    if (plan.mixer)
        mixer(plan, c);
    if (plan.lightness) {
        // Peaks at 1 for a mean of 0.5 and reaches 0 at black and white, so the ends stay put. The
        // setting pulls lightness towards 0.5: at full u, 0.5 moves 0.6 to 0.55.
        const float u = 1.0f - std::fabs(0.5f - meanOf(c)) * 2.0f;
        float h, sat, l;
        MP_RGBtoHSL(c.x, c.y, c.z, &h, &sat, &l);
        l = lutClamp01(((1.0f - s[Lightness]) * l + s[Lightness] * 0.5f) * u + (1.0f - u) * l);
        MP_HSLtoRGB(h, sat, l, &c.x, &c.y, &c.z);
        clampColour(c);
    }
    if (plan.brightness) {
        const float b2 = 2.0f * s[Brightness];
        if (b2 > 1.0f) {
            // Moves the channels towards white by q, which grows with the grid value, so black
            // stays black. The top setting gives q = 0.75 at value 1.
            const float q = (b2 - 1.0f) * 0.75f * v0;
            c = float3{c.x * (1.0f - q) + q, c.y * (1.0f - q) + q, c.z * (1.0f - q) + q};
        } else {
            // Darkens shadows most: a setting of 0.25 gives a factor of 0.5 at value 0, 0.625 at
            // value 0.5 and 1 at value 1.
            const float q = 1.0f - (1.0f - v0 * v0) * (1.0f - b2);
            c = float3{c.x * q, c.y * q, c.z * q};
        }
        clampColour(c);
    }
    if (plan.contrast) {
        // Scales the distance from 0.5 by 1 + q. At value 0.5 a setting of 1 doubles the distance
        // and a setting of 0 collapses it; at values 0 and 1 nothing changes.
        const float q = std::sqrt(std::max(0.0f, 1.0f - std::fabs(v0 - 0.5f) * 2.0f)) * (2.0f * s[Contrast] - 1.0f);
        c = float3{(c.x - 0.5f) * q + c.x, (c.y - 0.5f) * q + c.y, (c.z - 0.5f) * q + c.z};
        clampColour(c);
    }
    if (plan.saturation) {
        const float m = meanOf(c);
        const float f = plan.saturationFactor;
        c = float3{(c.x - m) * f + m, (c.y - m) * f + m, (c.z - m) * f + m};
        clampColour(c);
    }
    if (plan.levels) {
        // For settings in 0 .. 1 lo stays below 0.5 and hi above it, so hi - lo never reaches
        // zero.
        const float lo = std::max(0.001f, 0.4999f * s[LevelsBlack]);
        const float hi = std::min(1.0f, 0.4999f * s[LevelsWhite] + 0.5001f);
        // The floor keeps the division by m below defined for black.
        const float m = std::max(0.001f, meanOf(c));
        const float u = 1.0f - std::fabs(m - 0.5f) * 2.0f;
        // The mean stretched from lo .. hi to 0 .. 1; scaling the channels by gain / m keeps their
        // ratios. With black at 0.5 and white at 1, a mean of 0.5 goes to about 0.33. A mean below
        // lo turns negative and the clamp cuts it to 0.
        const float gain = (m - lo) / (hi - lo);
        c = float3{u * c.x * gain / m + (1.0f - u) * c.x, u * c.y * gain / m + (1.0f - u) * c.y,
                   u * c.z * gain / m + (1.0f - u) * c.z};
        clampColour(c);
    }
    if (plan.shadowGain || plan.midtoneGain) {
        if (plan.shadowGain) {
            const float t = (1.0f - v0) * (1.0f - v0);
            // The control maps 0 .. 1 to a gain of -0.5 .. 2.5, with 1 at 0.5. Negative results
            // are cut by the clamp after both gains.
            const float g = (s[ShadowGain] - 0.5f) * 3.0f + 1.0f;
            c = float3{t * c.x * g + (1.0f - t) * c.x, t * c.y * g + (1.0f - t) * c.y, t * c.z * g + (1.0f - t) * c.z};
        }
        if (plan.midtoneGain) {
            // This weight peaks at value 2/3 with about 0.148, so even the top setting brightens
            // by no more than about 22 percent.
            const float t = v0 * v0 * (1.0f - v0);
            const float g = (s[MidtoneGain] - 0.5f) * 3.0f + 1.0f;
            c = float3{t * c.x * g + (1.0f - t) * c.x, t * c.y * g + (1.0f - t) * c.y, t * c.z * g + (1.0f - t) * c.z};
        }
        clampColour(c);
    }
    balances(plan, c);
    const float* p = s + Protection;
    // Weights of the grid colour, which pull the graded result back to the ungraded one; 0 leaves
    // the grade alone.
    float t[7] = {};
    if (plan.protection[0])
        t[0] = v0 * p[0];
    if (plan.protection[1])
        t[1] = (1.0f - std::fabs(v0 - 0.5f) * 2.0f) * p[1];
    if (plan.protection[2])
        t[2] = (1.0f - v0) * p[2];
    if (plan.protection[3])
        t[3] = s0 * p[3];
    if (plan.protection[4])
        t[4] = MP_CalcSkinWeight(h0, s0, v0, p[4]) * p[4];
    // The window is 0.119 either side of hue 0.599, so the triangle reaches 0 at both edges and no
    // seam shows.
    if (plan.protection[5] && h0 >= 0.48f && h0 <= 0.718f)
        t[5] = std::sqrt(std::max(0.0f, (1.0f - std::fabs(0.599f - h0) / 0.119f) * s0)) * p[5];
    // The fourth root makes the weight rise fast from the edges: a product of triangle and
    // saturation of 0.0625 already gives 0.5.
    if (plan.protection[6] && h0 * 360.0f > 50.0f && h0 * 360.0f < 170.0f)
        t[6] = std::pow(std::max(0.0f, (1.0f - std::fabs(110.0f - h0 * 360.0f) / 60.0f) * s0), 0.25f) * p[6];
    // Applied one after another, so they multiply: two weights of 0.5 leave a quarter of the
    // change.
    for (float weight : t)
        if (weight != 0.0f)
            c = mixColours(c, grid, weight);
    clampColour(c);
    return c;
}

void gradeWorker(TaskFuncParams task)
{
    const GradeJob& job = *static_cast<const GradeJob*>(task.job);
    const Plan plan = planOf(job.settings);
    const int n = job.n;
    // Needs n of at least 2, which MP_GradeLUT3D ensures.
    const float step = 1.0f / (float)(n - 1);
    for (int b = task.rowBegin; b < task.rowEnd; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Red moves by 3 floats, green by 3n, blue by 3n x n: for n = 33 the entry b = 1,
                // g = 0, r = 2 starts at 3273.
                const int64_t at = (((int64_t)b * n + g) * n + r) * 3;
                const float3 grid{(float)r * step, (float)g * step, (float)b * step};
                // The source entry is read in full before the same position of the output is
                // written.
                const float3 c = gradeEntry(plan, grid, float3{job.source[at], job.source[at + 1], job.source[at + 2]});
                job.output[at] = c.x;
                job.output[at + 1] = c.y;
                job.output[at + 2] = c.z;
            }
}

// Grid position of a channel: lower and upper index and the fraction.
struct Axis {
    int i0, i1;
    float f;
};

Axis axisOf(uint16_t channel, int n)
{
    // Scales to grid steps: with n = 33 a channel of 0.5 lands on 16.
    const float x = MP_ChannelToFloat(channel) * (float)(n - 1);
    const int i = (int)x;
    // The minimum holds both indices on the last grid point, so full scale does not read past the
    // table.
    return Axis{std::min(n - 1, i), std::min(n - 1, i + 1), x - (float)i};
}

// The trilinear colour of one pixel, corners summed blue, green, red.
float3 trilinear(const uint16_t* p, const float* t, int n)
{
    const Axis ar = axisOf(p[0], n), ag = axisOf(p[1], n), ab = axisOf(p[2], n);
    const int r[2] = {ar.i0, ar.i1}, g[2] = {ag.i0, ag.i1}, b[2] = {ab.i0, ab.i1};
    const float wr[2] = {1.0f - ar.f, ar.f}, wg[2] = {1.0f - ag.f, ag.f}, wb[2] = {1.0f - ab.f, ab.f};
    float out[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                // The eight weights add up to 1 apart from rounding. The order of products and
                // sums is repeated in trilinear8, so changing one means changing the other.
                const float w = wb[k] * wg[j] * wr[i];
                const float* e = t + (((int64_t)b[k] * n + g[j]) * n + r[i]) * 3;
                out[0] += w * e[0];
                out[1] += w * e[1];
                out[2] += w * e[2];
            }
    return float3{out[0], out[1], out[2]};
}

void storeLutPixel(uint16_t* p, float3 c, int blendMode)
{
    // The layer method needs the pixel's original value, so it is read before the store overwrites
    // it.
    if (blendMode > 0)
        c = MP_BlendModePixel(MP_PixelToFloat(p), c, blendMode);
    MP_StoreFloatPixel(p, c);
}

// Kept out of the AVX2 span, so the layer method compiles as everywhere else.
__attribute__((noinline)) void storeLutPixels16(uint16_t* p, const float (&colour)[2][3][8], int blendMode)
{
    for (int i = 0; i < 16; ++i)
        storeLutPixel(p + 3 * i, float3{colour[i / 8][0][i % 8], colour[i / 8][1][i % 8], colour[i / 8][2][i % 8]},
                      blendMode);
}

// Grids up to this size keep every float index of the table in 32 bits.
constexpr int kVectorGridLimit = 256;

struct Axis8 {
    __m256i offset[2];  // lower and upper index times the axis stride
    __m256 weight[2];   // 1 - f and f
};

MP_AVX2 Axis8 axis8(__m256i channel, __m256 scale, __m256i top, __m256i stride)
{
    const __m256 x = _mm256_mul_ps(mp_avx2::channelToFloat(channel), scale);
    // Truncates like the integer cast in axisOf, so both forms choose the same grid cell.
    const __m256i i = _mm256_cvttps_epi32(x);
    const __m256 f = _mm256_sub_ps(x, _mm256_cvtepi32_ps(i));
    const __m256i i0 = _mm256_min_epi32(i, top);
    const __m256i i1 = _mm256_min_epi32(_mm256_add_epi32(i, _mm256_set1_epi32(1)), top);
    return Axis8{{_mm256_mullo_epi32(i0, stride), _mm256_mullo_epi32(i1, stride)},
                 {_mm256_sub_ps(_mm256_set1_ps(1.0f), f), f}};
}

// trilinear() for eight pixels, the same operations in the same order.
MP_AVX2 void trilinear8(const mp_avx2::Channels8& p, const float* t, int n, __m256 out[3])
{
    const __m256 scale = _mm256_set1_ps((float)(n - 1));
    const __m256i top = _mm256_set1_epi32(n - 1);
    // Strides are counted in floats, so the three offsets add up to the index of an entry's red
    // value.
    const Axis8 r = axis8(p.r, scale, top, _mm256_set1_epi32(3));
    const Axis8 g = axis8(p.g, scale, top, _mm256_set1_epi32(3 * n));
    const Axis8 b = axis8(p.b, scale, top, _mm256_set1_epi32(3 * n * n));
    __m256 sum[3] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps()};
#pragma GCC unroll 2
    for (int k = 0; k < 2; ++k)
#pragma GCC unroll 2
        for (int j = 0; j < 2; ++j) {
            const __m256 wbg = _mm256_mul_ps(b.weight[k], g.weight[j]);
            const __m256i base = _mm256_add_epi32(b.offset[k], g.offset[j]);
#pragma GCC unroll 2
            for (int i = 0; i < 2; ++i) {
                const __m256 w = _mm256_mul_ps(wbg, r.weight[i]);
                const __m256i at = _mm256_add_epi32(base, r.offset[i]);
#pragma GCC unroll 3
                // Shifting the base pointer by c reaches green and blue with the same indices; the
                // 4 is the size of a float in bytes.
                for (int c = 0; c < 3; ++c)
                    sum[c] = _mm256_add_ps(sum[c], _mm256_mul_ps(w, _mm256_i32gather_ps(t + c, at, 4)));
            }
        }
    for (int c = 0; c < 3; ++c)
        out[c] = sum[c];
}

// Sixteen pixels a step; a layer method runs per pixel on the colours.
MP_AVX2 __attribute__((flatten)) int lutSpan(uint16_t* p, int width, const float* t, int n, int blendMode)
{
    int x = 0;
    // Returns how many pixels it finished, a multiple of 16. Both halves are loaded before
    // anything is stored, which lets it work in place.
    for (; x + 16 <= width; x += 16, p += 48) {
        const mp_avx2::Pixels16 v = mp_avx2::loadPixels16(p);
        __m256 first[3], second[3];
        trilinear8(v.half[0], t, n, first);
        trilinear8(v.half[1], t, n, second);
        if (blendMode <= 0) {
            mp_avx2::storeFloatPixels16(p, first, second);
            continue;
        }
        // The colours go through memory to the per-pixel blend, which still finds the original
        // pixels in p.
        alignas(32) float colour[2][3][8];
        for (int c = 0; c < 3; ++c) {
            _mm256_store_ps(colour[0][c], first[c]);
            _mm256_store_ps(colour[1][c], second[c]);
        }
        storeLutPixels16(p, colour, blendMode);
    }
    return x;
}

void imageWorker(TaskFuncParams task)
{
    const ImageJob& job = *static_cast<const ImageJob*>(task.job);
    const int n = job.n;
    const float* t = job.table;
    const bool vector = MP_OperatorVectorPath() && n <= kVectorGridLimit;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* row = job.image + (int64_t)y * job.width * 3;
        // The scalar loop takes over where the vector span stopped: of 1000 pixels it does the
        // last 8, or the whole row when the vector path is off.
        const int done = vector ? lutSpan(row, job.width, t, n, job.blendMode) : 0;
        for (int x = done; x < job.width; ++x)
            storeLutPixel(row + 3 * x, trilinear(row + 3 * x, t, n), job.blendMode);
    }
}

// Here count is the number of image rows or blue slices to divide. The job is passed by address
// and has to stay alive until the last band has run.
void runSlices(TaskFunc worker, void* job, int count)
{
    TaskFuncParams task{};
    task.job = job;
    MP_RunBands(worker, &task, count, std::max(1, MP_UI_GetIdealThreadCount()));
}

}  // namespace

void MP_calcLUTtoImage(int width, int height, int gridSize, const float* table, int blendMode, unsigned short* image)
{
    // Leaves the image untouched; a grid of one point has no cell to interpolate in.
    if (gridSize < 2 || width <= 0 || height <= 0)
        return;
    const double stamp = MP_GetTimeStamp();
    ImageJob job{width, gridSize, table, blendMode, image};
    runSlices(imageWorker, &job, height);
    if (MP_UI_GetDebugOutput()) {
        printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedMs(stamp));
        fflush(stdout);
    }
}

void MP_GradeLUT3D(int gridSize, const float* source, float* output, const float settings[MP_LUT3D_SETTINGS])
{
    // Leaves the output untouched, and keeps the grid step in gradeWorker from dividing by zero.
    if (gridSize < 2)
        return;
    const double stamp = MP_GetTimeStamp();
    GradeJob job{gridSize, source, output, {}};
    std::copy(settings, settings + MP_LUT3D_SETTINGS, job.settings);
    runSlices(gradeWorker, &job, gridSize);
    if (MP_UI_GetDebugOutput()) {
        printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetElapsedMs(stamp));
        fflush(stdout);
    }
}

void MP_calcLUTtoLUTCalc(int gridSize, const float* source, float* output, float intensity, float brightness,
                         float contrast, float saturation, float lightness, float levelsWhite, float levelsBlack,
                         float shadowGain, float midtoneGain, float balanceRed, float balanceGreen, float balanceBlue,
                         float balanceTemperature, float balanceHue, float shadowRed, float shadowGreen,
                         float shadowBlue, float shadowTemperature, float shadowHue, float highlightRed,
                         float highlightGreen, float highlightBlue, float highlightTemperature, float highlightHue,
                         int mixerModel, float mixHue1, float mixSaturation1, float mixLightness1, float mixContrast1,
                         float mixHue2, float mixSaturation2, float mixLightness2, float mixContrast2, float mixHue3,
                         float mixSaturation3, float mixLightness3, float mixContrast3, float mixHue4,
                         float mixSaturation4, float mixLightness4, float mixContrast4, float mixHue5,
                         float mixSaturation5, float mixLightness5, float mixContrast5, float mixHue6,
                         float mixSaturation6, float mixLightness6, float mixContrast6, float highlightProtection,
                         float midtoneProtection, float shadowProtection, float saturationProtection,
                         float skinProtection, float skyProtection, float foliageProtection)
{
    // Purely positional: the order must match Setting, with hue, saturation, lightness and
    // contrast for each mixer range. The mixer model travels as a float and is cast back to int in
    // mixer().
    const float settings[MP_LUT3D_SETTINGS] = {
        intensity, brightness, contrast, saturation, lightness, levelsWhite, levelsBlack, shadowGain, midtoneGain,
        balanceRed, balanceGreen, balanceBlue, balanceTemperature, balanceHue,
        shadowRed, shadowGreen, shadowBlue, shadowTemperature, shadowHue,
        highlightRed, highlightGreen, highlightBlue, highlightTemperature, highlightHue,
        (float)mixerModel,
        mixHue1, mixSaturation1, mixLightness1, mixContrast1, mixHue2, mixSaturation2, mixLightness2, mixContrast2,
        mixHue3, mixSaturation3, mixLightness3, mixContrast3, mixHue4, mixSaturation4, mixLightness4, mixContrast4,
        mixHue5, mixSaturation5, mixLightness5, mixContrast5, mixHue6, mixSaturation6, mixLightness6, mixContrast6,
        highlightProtection, midtoneProtection, shadowProtection, saturationProtection, skinProtection,
        skyProtection, foliageProtection,
    };
    MP_GradeLUT3D(gridSize, source, output, settings);
}
