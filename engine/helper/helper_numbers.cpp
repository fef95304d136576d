#include "engine/helper/helper_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Helper {

float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

int Round(float x)
{
    return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f);
}

float RoundToDecimals(float x, unsigned n)
{
    if (n > 8)
        return x;
    if (n == 0)
        return static_cast<float>(Round(x));
    const float a = std::pow(10.0f, static_cast<float>(n));
    const float scaled = a * x;
    // Beyond the int range a float has no fraction left to round away.
    if (!(std::fabs(scaled) < 2147483520.0f))
        return x;
    return static_cast<float>(Round(scaled)) / a;
}

float LogBase(float base, float value)
{
    if (!(base > 1.0f) || !(value >= 1.0f))
        return 0.0f;
    return std::log(value) / std::log(base);
}

bool IsInRange(int value, int min, int max)
{
    return min <= value && value <= max;
}

bool IsValidIndex(int index, int count)
{
    return index >= 0 && static_cast<std::int64_t>(index) <= static_cast<std::int64_t>(count) - 1;
}

bool IsEqualF(float a, float b)
{
    return std::fabs(a - b) < 1.1920929e-6f;
}

int LerpInt(int a, int b, float f)
{
    const float v = static_cast<float>(static_cast<std::int64_t>(b) - a) * f + static_cast<float>(a);
    // Rounded as Round does, but into 64 bits: near the ends of the int range
    // the float may lie just outside it before the clamp.
    const float half = v >= 0.0f ? v + 0.5f : v - 0.5f;
    const std::int64_t rounded =
        std::isfinite(half) ? static_cast<std::int64_t>(std::clamp(half, -9.0e18f, 9.0e18f)) : 0;
    return static_cast<int>(std::clamp<std::int64_t>(rounded, std::min(a, b), std::max(a, b)));
}

unsigned short LerpU16(unsigned short a, unsigned short b, float f)
{
    return static_cast<unsigned short>(LerpInt(a, b, f));
}

int PingPongLerpInt(int a, int b, float f)
{
    if (!(f >= 0.0f) || f > 1.0f)
        f = 0.0f;
    const float t = f <= 0.5f ? 2.0f * f : 1.0f - 2.0f * (f - 0.5f);
    return LerpInt(a, b, t);
}

int WrapIntoRange(int value, int low, int high)
{
    const std::int64_t period = static_cast<std::int64_t>(high) - low + 1;
    std::int64_t v = value;
    // A reversed or empty range has no period to step by; it only clamps.
    if (period > 0) {
        if (v < low)
            v += (low - v + period - 1) / period * period;
        else if (v > high)
            v -= (v - high + period - 1) / period * period;
    }
    return static_cast<int>(std::clamp<std::int64_t>(v, std::min(low, high), std::max(low, high)));
}

int SnapToStep(int value, int step, bool up)
{
    if (step <= 0)
        return value;
    const int r = value % step;
    if (r <= 0)
        return value;
    // Up goes to the next multiple: 7 with step 4 gives 8.
    const std::int64_t snapped = up ? static_cast<std::int64_t>(value) + (step - r) : value - r;
    return static_cast<int>(std::clamp<std::int64_t>(snapped, 0, INT32_MAX));
}

int DigitCount(int n)
{
    if (n == 0)
        return 1;
    // Double keeps 999,999,999 below 1e9, where a float would round it up.
    return static_cast<int>(std::log10(std::fabs(static_cast<double>(n)))) + 1;
}

float WrapAngle(float degrees)
{
    float d = degrees;
    if (d < 0.0f)
        d += std::ceil(-d / 360.0f) * 360.0f;
    else if (d > 360.0f)
        d += std::floor((360.0f - d) / 360.0f) * 360.0f;
    // Also catches a tiny negative angle that rounds up to a full turn.
    if (d == 360.0f)
        d = 0.0f;
    return std::clamp(d, 0.0f, 360.0f);
}

float AnimationPhase(float t, float period, float offset)
{
    if (!(t > 0.0f) || !(period > 0.0f))
        return 0.0f;
    float p = t / period;
    if (offset > 0.0f) {
        const float shifted = p + offset;
        p = shifted - std::floor(shifted);
    }
    return std::clamp(p, 0.0f, 1.0f);
}

}  // namespace Helper
