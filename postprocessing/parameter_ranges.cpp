#include "postprocessing/parameter_ranges.h"

#include "postprocessing/post_processing.h"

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

}  // namespace

bool ClampParameterValues(int kind, float* values)
{
    bool changed = false;
    switch (kind) {
    case SPPParameter::Slider:
    case SPPParameter::Position:
    case SPPParameter::Curve:
    case SPPParameter::Colour:
    case SPPParameter::Line:
        for (int k = 0; k < SPPParameter::kValueCount; ++k)
            changed |= clampRangeValue(&values[k], 0.0f, 1.0f);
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
            changed |= clampRangeValue(&values[k], 0.0f, k % 8 == 0 ? 2.0f : 1.0f);
        break;
    default:
        break;
    }
    return changed;
}
