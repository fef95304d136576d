#include "postprocessing/parameter_ranges.h"

#include "postprocessing/post_processing.h"

#include <cmath>

namespace {

// value clamped to low..high; NaN becomes 0. Thousandths read back in single
// precision may land a rounding step past the maximum (100000 x 0.001f is
// 100.0000076): such a value is the maximum and stays as it is.
bool clampRangeValue(float* value, float low, float high)
{
    float clamped = *value;
    if (!(clamped == clamped))
        clamped = 0.0f;
    else if (clamped < low)
        clamped = low;
    else if (clamped > high + high * 1e-6f)
        clamped = high;
    const bool changed = !(clamped == *value);
    *value = clamped;
    return changed;
}

// A curve point may lie anywhere (a curve file sets points as they are); the
// curve tables bound what comes out of it. Only a point that is no number is
// changed, to 0.
bool finiteCurveValue(float* value)
{
    if (std::isfinite(*value))
        return false;
    *value = 0.0f;
    return true;
}

// A geometry set's direction names no set (0), an additive (1) or a
// subtractive one (2); any other number is an empty slot, as the geometry
// painter reads it.
bool knownDirection(float* value)
{
    if (*value == 0.0f || *value == 1.0f || *value == 2.0f)
        return false;
    *value = 0.0f;
    return true;
}

}  // namespace

bool ClampParameterValues(int kind, float* values)
{
    bool changed = false;
    switch (kind) {
    case SPPParameter::Slider:
    case SPPParameter::Position:
    case SPPParameter::Colour:
    case SPPParameter::Line:
        for (int k = 0; k < SPPParameter::kValueCount; ++k)
            changed |= clampRangeValue(&values[k], 0.0f, 1.0f);
        break;
    case SPPParameter::Curve:
        for (int k = 0; k < SPPParameter::kValueCount; ++k)
            changed |= finiteCurveValue(&values[k]);
        break;
    case SPPParameter::LayerMethod:
        if (!(values[0] >= 0.0f && values[0] < float(kBlendModeCount))) {
            values[0] = 0.0f;
            changed = true;
        }
        changed |= clampRangeValue(&values[1], 0.0f, 100.0f);
        break;
    case SPPParameter::Geometry:
        for (int k = 0; k < SPPParameter::kValueCount; ++k)
            changed |= k % 8 == 0 ? knownDirection(&values[k]) : clampRangeValue(&values[k], 0.0f, 1.0f);
        break;
    default:
        break;
    }
    return changed;
}
