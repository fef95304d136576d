#pragma once

// The one table of operators. Every per-pixel operator appears here once, by
// its full name, with everything the engine asks about it; the catalogue
// predicates and the CPU dispatcher both read this table (the dispatcher keeps
// one driver slot per entry, by entry index), so they cannot disagree.

#include <cstdint>

#define MP_OPERATOR_COUNT 326

// The operator families; each fills the driver slots of its entries when built.
enum MP_OperatorFamily : uint8_t {
    MP_FAMILY_MASK,
    MP_FAMILY_DENOISE,
    MP_FAMILY_SHARPEN,
    MP_FAMILY_COLOUR,
    MP_FAMILY_TONEMAPPING,
    MP_FAMILY_GRADATION,
    MP_FAMILY_BLUR,
    MP_FAMILY_MERGE,
    MP_FAMILY_CREATIVE,
    MP_FAMILY_GEOMETRY,
    MP_FAMILY_LIGHT,
    MP_FAMILY_PAINTING,
    MP_FAMILY_COUNT
};

// Whether an operator must run on the CPU.
enum MP_CpuRule : uint8_t {
    MP_CPU_ALWAYS,   // always CPU-only
    MP_CPU_NEVER,    // never CPU-only
    MP_CPU_BY_FLAG,  // CPU-only exactly when its speed flag is 1
};

enum MP_OperatorKind : uint8_t {
    MP_KIND_PLAIN,
    MP_KIND_MASK,            // a mask operator: the chain prepares the mask planes
    MP_KIND_TONEMAPPING,
    MP_KIND_ORIGINAL_BLEND,  // needs the chain's unprocessed input image
};

// Neighbourhood radius in rows. Products are formed in single precision from
// left to right and truncated toward zero.
enum MP_RadiusKind : uint8_t {
    MP_RADIUS_FIXED,         // value
    MP_RADIUS_SLIDER,        // p[0][0] x value x previewscalingfactor
    MP_RADIUS_SLIDER_THIRD,  // p[0][0] x value / 3 x previewscalingfactor
    MP_RADIUS_SCALED,        // previewscalingfactor x value
    MP_RADIUS_SLIDER_ONLY,   // p[0][0]
};

struct MP_RadiusRule {
    uint8_t kind;
    float value;
};

// Group of the HD operators whose device path splits into a number of passes.
enum MP_HDPassGroup : uint8_t {
    MP_HDPASS_NONE,
    MP_HDPASS_HD,
    MP_HDPASS_UHD,
    MP_HDPASS_U2HD,
};

// One test of the activity rule. An operator with a rule has no effect when
// every test holds and its layer method (element 0 of its layer row) is at
// most 0.001. Each test holds only for real numbers, so NaN keeps it active.
enum MP_ActivityTest : uint8_t {
    MP_ACTIVITY_NONE,            // unused test slot
    MP_ACTIVITY_AT_ZERO,         // p[row][0] <= 0.001
    MP_ACTIVITY_NOT_POSITIVE,    // p[row][0] <= 0
    MP_ACTIVITY_AT_ONE,          // p[row][0] >= 0.999
    MP_ACTIVITY_NEUTRAL,         // p[row .. row+count-1][0] each in [0.499, 0.501]
    MP_ACTIVITY_NARROW_NEUTRAL,  // the same in [0.4999, 0.5001]
    MP_ACTIVITY_NEAR,            // |p[row][0] - target| <= 0.001
    MP_ACTIVITY_EQUAL_GAINS,     // p[row][2], p[row][3], p[row][4] pairwise within 0.001
    MP_ACTIVITY_DIAGONAL_KNOTS,  // |p[row][2k] - p[row][2k+1]| <= 0.001 for k = 0..5
};

struct MP_ActivityCheck {
    uint8_t test;
    int8_t row;
    int8_t count;
    float target;
};

#define MP_ACTIVITY_CHECKS 3

// No rule at all (checks[0].test == MP_ACTIVITY_NONE): the operator is always active.
struct MP_ActivityRule {
    MP_ActivityCheck checks[MP_ACTIVITY_CHECKS];
};

struct MP_OperatorEntry {
    const char* name;          // "MP_calcPixel<Op>", compared whole and case-sensitively
    uint8_t family;            // MP_OperatorFamily
    uint8_t wholeImage;        // 1: never cut into stripes
    uint8_t cpuRule;           // MP_CpuRule
    int8_t speedFlag;          // index of its speed flag (MP_SpeedFlag...), -1 none
    uint8_t kind;              // MP_OperatorKind
    MP_RadiusRule radius;
    int8_t splineRow;          // row of its tone curve, -1 none
    int8_t layerRow;           // row of its layer method and opacity, -1 none
    int8_t geometryRow;        // row of its geometry sets (layer row + 1), -1 none
    float loopstepFactor;      // factor of the kernel loop-step multipliers
    uint8_t hdPassGroup;       // MP_HDPassGroup
    uint8_t leadingPasses;     // > 0: the driver takes this box-blur pass count before the width
    MP_ActivityRule activity;
};

extern const MP_OperatorEntry MP_OperatorTable[MP_OPERATOR_COUNT];

// Length of the longest name; a longer name matches nothing.
extern const int MP_OperatorNameMaxLength;

// Index of the entry whose name equals `name` in full, or -1 (also for a null
// name). Reads at most MP_OperatorNameMaxLength + 1 bytes of `name`, so a name
// from outside without a terminator in reach is simply unknown.
int MP_FindOperator(const char* name);
