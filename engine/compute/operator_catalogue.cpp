/*
 * Answers questions about an operator by finding its table row by name and interpreting the row's
 * rules against the caller's parameters. Each public function does its own lookup and falls back
 * to a fixed default when the name is unknown, so the functions can be called in whatever order is
 * needed. Activity is decided by running the row's checks and then the layer row. Radius and pass
 * count turn slider values into whole numbers. The speed flags are the only changing state that is
 * read here.
 */
#include "engine/compute/operator_catalogue.h"

#include "engine/compute/operator_table.h"
#include "engine/compute/speed_flags.h"
#include "engine/float_to_int.h"
#include "engine/params.h"

#include <cmath>

namespace {

// Returns a pointer into the constant table, so callers neither own nor free it. Null means the
// name is unknown.
const MP_OperatorEntry* find(const char* name)
{
    const int index = MP_FindOperator(name);
    return index < 0 ? nullptr : &MP_OperatorTable[index];
}

// Comparisons are written so that they hold only for real numbers: NaN fails them.
bool atZero(float v) { return v <= MP_EPSILON; }
bool inInterval(float v, float low, float high) { return low <= v && v <= high; }
bool catalogueNear(float a, float b) { return std::fabs(a - b) <= MP_EPSILON; }

// True means that this check sees a neutral setting. A single false is enough to make the operator
// active.
bool holds(const MP_ActivityCheck& check, const MP_Params& params)
{
    const float (*p)[MP_MAX_PARAMETERSETS] = params.p;
    const int r = check.row;
    switch (check.test) {
    case MP_ACTIVITY_AT_ZERO:
        return atZero(p[r][0]);
    case MP_ACTIVITY_NOT_POSITIVE:
        return p[r][0] <= 0.0f;
    case MP_ACTIVITY_AT_ONE:
        return p[r][0] >= 0.999f;
    case MP_ACTIVITY_NEUTRAL:
    case MP_ACTIVITY_NARROW_NEUTRAL: {
        const bool narrow = check.test == MP_ACTIVITY_NARROW_NEUTRAL;
        const float low = narrow ? 0.4999f : 0.499f;
        const float high = narrow ? 0.5001f : 0.501f;
        // Walks over consecutive rows and reads column 0 of each: row 2 with count 2 tests p[2][0]
        // and p[3][0]. A value of 0.5005 passes the wide interval but fails the narrow one.
        for (int i = 0; i < check.count; ++i) {
            if (!inInterval(p[r + i][0], low, high))
                return false;
        }
        return true;
    }
    case MP_ACTIVITY_NEAR:
        return catalogueNear(p[r][0], check.target);
    case MP_ACTIVITY_EQUAL_GAINS:
        // All three pairs are compared because a tolerance does not carry over: two gains can each
        // be close to the first and still lie two tolerances apart.
        return catalogueNear(p[r][2], p[r][3]) && catalogueNear(p[r][2], p[r][4]) && catalogueNear(p[r][3], p[r][4]);
    case MP_ACTIVITY_DIAGONAL_KNOTS:
        for (int k = 0; k < check.count; ++k) {
            if (!catalogueNear(p[r][2 * k], p[r][2 * k + 1]))
                return false;
        }
        return true;
    default:
        return true;
    }
}

}  // namespace

int MP_isKernelActive(const char* name, const MP_Params* params)
{
    const MP_OperatorEntry* entry = find(name);
    // A rule counts as absent when its first check is empty, so a real check must stand first.
    // Without a layer row the operator stays active as well.
    if (!entry || entry->activity.checks[0].test == MP_ACTIVITY_NONE || !params || entry->layerRow < 0)
        return 1;
    for (const MP_ActivityCheck& check : entry->activity.checks) {
        if (check.test != MP_ACTIVITY_NONE && !holds(check, *params))
            return 1;
    }
    // Neutral settings alone are not enough. With a layer method above the tolerance the operator
    // still has to run.
    return atZero(params->p[entry->layerRow][0]) ? 0 : 1;
}

int MP_isWholeImageKernel(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry ? entry->wholeImage : 0;
}

int MP_isCPUKernel(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    if (!entry)
        return 0;
    switch (entry->cpuRule) {
    case MP_CPU_NEVER:
        return 0;
    case MP_CPU_BY_FLAG:
        // The flag is read on each call, so a new measurement takes effect without touching the
        // table.
        return MP_GetSpeedFlag(entry->speedFlag) == 1 ? 1 : 0;
    default:
        return 1;
    }
}

int MP_isMaskKernel(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry && entry->kind == MP_KIND_MASK ? 1 : 0;
}

int MP_isTonemappingKernel(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry && entry->kind == MP_KIND_TONEMAPPING ? 1 : 0;
}

int MP_isOriginalBlendKernel(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry && entry->kind == MP_KIND_ORIGINAL_BLEND ? 1 : 0;
}

int MP_getKernelRadius(const char* name, const MP_Params* params)
{
    const MP_OperatorEntry* entry = find(name);
    if (!entry)
        return 500;
    const MP_RadiusRule& rule = entry->radius;
    // Fixed radii are answered before params is tested, so they also work with a null params.
    if (rule.kind == MP_RADIUS_FIXED)
        return (int)rule.value;
    if (!params)
        return 500;
    const float slider = params->p[0][0];
    const float scaling = params->previewscalingfactor;
    float rows = 0.0f;
    switch (rule.kind) {
    case MP_RADIUS_SLIDER:
        // With factor 50, slider 0.5 and scaling 0.5 this gives 25, then 12.5, and the truncation
        // below returns 12.
        rows = slider * rule.value;
        rows = rows * scaling;
        break;
    case MP_RADIUS_SLIDER_THIRD:
        rows = slider * rule.value;
        rows = rows / 3.0f;
        rows = rows * scaling;
        break;
    case MP_RADIUS_SCALED:
        rows = scaling * rule.value;
        break;
    default:
        rows = slider;
        break;
    }
    return MP_TruncToInt(rows);
}

int MP_getSplineParameterIndex(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry ? entry->splineRow : -1;
}

int MP_getOpacityParameterIndex(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry ? entry->geometryRow : -1;
}

float MP_getTonemappingFactor(const char* name)
{
    const MP_OperatorEntry* entry = find(name);
    return entry ? entry->loopstepFactor : 1.0f;
}

int MP_HDPassCount(const char* name, const MP_Params* params)
{
    const MP_OperatorEntry* entry = find(name);
    if (!entry || entry->hdPassGroup == MP_HDPASS_NONE || !params)
        return 0;
    const float quality = params->p[1][0];
    switch (entry->hdPassGroup) {
    case MP_HDPASS_HD: {
        // The 0.1 keeps a slider step that lands just under a whole number from being cut to the
        // step below. The sum is formed in long long, so adding 1 to the largest int cannot
        // overflow.
        const long long n = (long long)MP_TruncToInt(quality * 9.0f + 0.1f) + 1;
        if (n <= 2)
            return 64;
        if (n <= 4)
            return 32;
        if (n <= 6)
            return 16;
        if (n <= 8)
            return 8;
        return 4;
    }
    case MP_HDPASS_UHD: {
        const long long m = (long long)MP_TruncToInt(quality * 9.0f + 0.1f) + 11;
        if (m <= 3)
            return 32;
        if (m <= 6)
            return 16;
        if (m <= 10)
            return 8;
        return 4;
    }
    default:
        // Quality 0.28 gives 14.721, cut to 14, and so 16 passes. Quality 0.3 gives 15.701, cut to
        // 15, and so 8.
        return MP_TruncToInt(quality * 49.0f + 1.0f + 0.001f) < 15 ? 16 : 8;
    }
}
