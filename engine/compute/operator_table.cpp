/*
 * Holds one constant row per operator and finds a row by its name. The table stays grouped by
 * family, while a second array, built during compilation, lists the table positions in name order.
 * A lookup is a binary search over that array and returns a position that can be used directly as
 * a table index. The same build step rejects names that clash and measures the longest name, which
 * limits how far a lookup reads. Short aliases and small builder functions keep the rows on one
 * line each, and the catalogue functions later interpret what they stored.
 */
#include "engine/compute/operator_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// Family, CPU rule, kind and pass group are all plain uint8_t constants, so the compiler does not
// notice when two of them are swapped in a row. Their position decides their meaning. Mask is the
// family and MaskKind the kind. The operators of this family have both, a fixed radius of 1 and no
// activity rule.
constexpr uint8_t Mask = MP_FAMILY_MASK;
// The family is the second column. None of the catalogue's answers depends on it, so moving a row
// to another family leaves its radius, activity and CPU choice as they were. The name does not
// reveal the family either: MP_calcPixelColorSmooth, MP_calcPixelImageBloom and
// MP_calcPixelNeonLight are also listed here.
constexpr uint8_t DeNoise = MP_FAMILY_DENOISE;
// Contains MP_calcPixelHDLumSharpen, whose flag 7 is copied from the measurement of
// MP_calcPixelDeNoiseLumHD. If the two rows come to differ in radius or pass group, that shared
// measurement no longer describes both. Today they agree in these columns: fixed(80) and HD.
constexpr uint8_t Sharpen = MP_FAMILY_SHARPEN;
// The family with the widest spread of activity rules. Its rows use zeroAt, notAbove0, near,
// oneAt, neutral and narrowNeutral, and MP_calcPixelLightShadow joins three checks. Rows without
// layer and geometry rows, such as MP_calcPixelbwpoint, have no rule and so count as active.
constexpr uint8_t Colour = MP_FAMILY_COLOUR;
// The operators of this family also have ToneMappingKind and share one parameter layout: curve in
// row 5, layer in row 6, geometry in row 7. This is the only family with loop-step factors other
// than 1.0. Ten rows have 0.9, while MP_calcPixelTMsigmoid, MP_calcPixelTMintense and the two
// Retinex rows have 1.0. MP_getTonemappingFactor hands the factor out unchanged.
constexpr uint8_t ToneMapping = MP_FAMILY_TONEMAPPING;
// Two rows that look like twins differ in reach: MP_calcPixelGradationLagrange has fixed(500) and
// MP_calcPixelLogGradationLagrange has fixed(0). Both keep their curve in row 0 and are neutral
// when its knots lie on the diagonal.
constexpr uint8_t Gradation = MP_FAMILY_GRADATION;
// MP_calcPixelGaussAura in this family is the only row with leading passes, namely 4; the other
// rows of the table have 0 in that column. The family also holds operators that are not blurs by
// name, among them MP_calcPixelWhitebalance and MP_calcPixelColorSpaceConversion.
constexpr uint8_t Blur = MP_FAMILY_BLUR;
// The operators of this family have -1 for the curve, layer and geometry rows, so callers that ask
// for one of these rows must handle -1 before they index the parameters. Without a layer row they
// also count as active at all settings. Six of them, from MP_calcPixelHDRlumentropy to
// MP_calcPixelHDRsatlig, use the flags 8 to 13.
constexpr uint8_t Merge = MP_FAMILY_MERGE;
// No row of this family has an activity rule, so its operators count as active even with neutral
// sliders. MP_calcPixelPlastics and MP_calcPixelWarp are the two that the CPU rule keeps off the
// CPU answer.
constexpr uint8_t Creative = MP_FAMILY_CREATIVE;
// The rows fall into two groups. From MP_calcPixelLensCorrection to MP_calcPixelWaveDistort the
// whole-image column is 1. MP_calcPixelGlasStruct and the Style operators have 0, and the Style
// operators use a radius that grows with the preview scaling instead.
constexpr uint8_t Geometry = MP_FAMILY_GEOMETRY;
// The operators of this family have the CPU rule Always and no activity rule, so neither the speed
// flags nor neutral sliders change what the catalogue says about them. They differ in the
// whole-image column, the radius and the parameter rows.
constexpr uint8_t Light = MP_FAMILY_LIGHT;
// MP_calcPixelPencilPaint is the one row of this family with the rule Never; its neighbour
// MP_calcPixelColorPencilPaint has Always with otherwise equal columns.
// MP_calcPixelAddMicroStructure puts its geometry in row 10, so the parameter block needs at least
// 11 rows.
constexpr uint8_t Painting = MP_FAMILY_PAINTING;

// MP_isCPUKernel answers 1 for these rows without looking at a speed flag. That also holds where
// the row carries a flag number: MP_calcPixelReExposePicture (0), MP_calcPixelColorIntensity (2),
// MP_calcPixelDeNoiseMedian (3) and MP_calcPixelSharpen (4) answer 1 whatever was measured.
constexpr uint8_t Always = MP_CPU_ALWAYS;
// MP_isCPUKernel answers 0 for these rows, which is also its answer for an unknown name. A caller
// that has to tell the two apart needs MP_FindOperator. The rows with this rule have -1 as their
// speed flag.
constexpr uint8_t Never = MP_CPU_NEVER;
// The row's flag number goes straight to MP_GetSpeedFlag, so a row with this rule needs a number
// of 0 or more. Across the table the numbers 0 to 13 each belong to exactly one row. A new number
// also needs its key name and, if it is to survive a restart, a place among the flags that
// readKernelIni loads.
constexpr uint8_t ByFlag = MP_CPU_BY_FLAG;

// With this kind the mask, tone mapping and original blend questions are all answered with 0. An
// operator has exactly one kind, so at most one of the three can be answered with 1.
constexpr uint8_t Plain = MP_KIND_PLAIN;
// Decides MP_isMaskKernel. The word Mask in a name is not enough: MP_calcPixelMaskDeNoiseLumHD,
// MP_calcPixelMaskHDLumSharpen and MP_calcPixelMaskLocalContrast are Plain and get 0.
constexpr uint8_t MaskKind = MP_KIND_MASK;
// Decides MP_isTonemappingKernel. The loop-step factor is a separate column, so an operator can
// have this kind and still a factor of 1.0, as MP_calcPixelRetinex does.
constexpr uint8_t ToneMappingKind = MP_KIND_TONEMAPPING;
// Decides MP_isOriginalBlendKernel. Two rows have it, and they sit in different families:
// MP_calcPixelDeNoiseRecover and MP_calcPixelOriginalBlend. A caller must therefore ask for the
// kind and not infer it from the family.
constexpr uint8_t OriginalBlendKind = MP_KIND_ORIGINAL_BLEND;

// MP_HDPassCount returns 0 for these rows before it reads the quality slider, so p[1][0] is free
// for another use. The mask variants of the HD operators, such as MP_calcPixelMaskDeNoiseLumHD,
// belong here although their radius is 80 like that of the HD rows.
constexpr uint8_t NoHD = MP_HDPASS_NONE;
// Pass count falls as quality rises. Quality 0 gives 0.1, cut to 0, plus 1 is 1, hence 64 passes;
// quality 1 gives 9.1, cut to 9, plus 1 is 10, hence 4. The rows in this group must keep their
// quality slider in p[1][0], since the catalogue reads it from there.
constexpr uint8_t HD = MP_HDPASS_HD;
// Used by MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseLumUHD and MP_calcPixelUHDLumSharpen. They
// have the same radius of 80 and the same curve, layer and geometry rows as MP_calcPixelDeNoiseHD,
// so the pass group is what separates them in the catalogue's answers.
constexpr uint8_t UHD = MP_HDPASS_UHD;
// Used by three rows, and their radius is 100 instead of 80. MP_HDPassCount has no case of its own
// for this group and handles it in the default branch, so a further group added to the table would
// silently get this formula until it has a case there.
constexpr uint8_t U2HD = MP_HDPASS_U2HD;

// The radius is kept as a float because the rules share one value field. Whole numbers of this
// size are exact in a float, so the cast back in MP_getKernelRadius returns the same number.
// fixed(0) reports a radius of 0 rows. These rows need neither parameters nor a preview scaling.
constexpr MP_RadiusRule fixed(int rows) { return {MP_RADIUS_FIXED, (float)rows}; }
// Radius is slider times factor times preview scaling, cut to a whole number. slider(500) with
// p[0][0] at 0.25 and a scaling of 0.5 gives 125, then 62.5, so 62 rows. The operator must have
// its size slider in p[0][0], because the rule has no field for another position. At slider 0 the
// radius is 0.
constexpr MP_RadiusRule slider(float factor) { return {MP_RADIUS_SLIDER, factor}; }
// Like the slider rule, but divided by 3 before the scaling is applied. MP_calcPixelDeNoiseColor
// uses it with 50: slider 0.5 at full scale gives 25, then 8.33, so 8 rows. The division is a rule
// of its own and not folded into the factor, so the factor can stay a whole number.
constexpr MP_RadiusRule sliderThird(float factor) { return {MP_RADIUS_SLIDER_THIRD, factor}; }
// Ignores the slider and depends on the preview scaling alone, for operators whose reach is fixed
// in terms of the full-size image. scaled(25) gives 25 rows at scaling 1 and, with 12.5 cut down,
// 12 rows at 0.5. Unlike fixed it needs params, and without them the answer is 500.
constexpr MP_RadiusRule scaled(float factor) { return {MP_RADIUS_SCALED, factor}; }
// Takes p[0][0] itself as the number of rows, with neither factor nor scaling: 12.7 gives 12. The
// stored 0.0 is not read. MP_calcPixelHDRlinBlurHorVer is the only row that uses it, and its
// caller has to supply a slider value that is already in rows of the image at hand.
constexpr MP_RadiusRule sliderOnly() { return {MP_RADIUS_SLIDER_ONLY, 0.0f}; }

// The check passes when p[row][0] is at or below MP_EPSILON, so a negative value counts as zero
// too. The 1 fills the count field, which this test does not read. The row is narrowed to int8_t,
// so it must not exceed 127.
constexpr MP_ActivityCheck zeroAt(int row) { return {MP_ACTIVITY_AT_ZERO, (int8_t)row, 1, 0.0f}; }
// Compares with exactly 0 and has no tolerance: a slider value of half MP_EPSILON is neutral for
// zeroAt but keeps an operator with this check active. MP_calcPixelColorMix is the only one that
// uses it.
constexpr MP_ActivityCheck notAbove0(int row) { return {MP_ACTIVITY_NOT_POSITIVE, (int8_t)row, 1, 0.0f}; }
// Passes from 0.999 upwards, with no upper limit, so a value above 1 is neutral as well. It serves
// sliders that rest at their upper end, such as the second one of MP_calcPixelmanualbwpoint, where
// the first must be at zero and this one at one.
constexpr MP_ActivityCheck oneAt(int row) { return {MP_ACTIVITY_AT_ONE, (int8_t)row, 1, 0.0f}; }
// Covers count rows starting at row, each tested in column 0 for 0.499 to 0.501 with both ends
// included. neutral(0, 8) reads rows 0 to 7, and the layer row of those operators is 8. Keep the
// range below the layer row, or the layer method would be tested as a slider.
constexpr MP_ActivityCheck neutral(int row, int count) { return {MP_ACTIVITY_NEUTRAL, (int8_t)row, (int8_t)count, 0.0f}; }
// The same walk over rows with the interval 0.4999 to 0.5001. MP_calcPixelBWcorrection uses it for
// its eight sliders, so moving one of them to 0.5005 already makes it active, while an operator
// with the wide interval would still be skipped.
constexpr MP_ActivityCheck narrowNeutral(int row, int count) { return {MP_ACTIVITY_NARROW_NEUTRAL, (int8_t)row, (int8_t)count, 0.0f}; }
// For sliders whose resting point is neither zero, one nor the middle, such as 0.25 for
// MP_calcPixelLocalContrast. The tolerance works in both directions, so near(1, 0.0f) is not the
// same as zeroAt(1): a value of -0.2 is neutral for zeroAt but active for near.
constexpr MP_ActivityCheck near(int row, float target) { return {MP_ACTIVITY_NEAR, (int8_t)row, 1, target}; }
// Looks at columns 2, 3 and 4 of a single row instead of column 0. MP_calcPixelWhitebalance is
// neutral when these three agree, whatever their common value is: three times 1.5 is as neutral as
// three times 1. The count field is not read.
constexpr MP_ActivityCheck equalGains(int row) { return {MP_ACTIVITY_EQUAL_GAINS, (int8_t)row, 1, 0.0f}; }
// The 6 is the number of knots, and each knot takes two columns, so columns 0 to 11 of the row are
// read. A curve is neutral while both numbers of each knot agree within MP_EPSILON. A knot at
// (0.4, 0.4) passes, and a single one at (0.4, 0.45) makes the operator active.
constexpr MP_ActivityCheck diagonalKnots(int row) { return {MP_ACTIVITY_DIAGONAL_KNOTS, (int8_t)row, 6, 0.0f}; }

// Relies on an empty check having the test MP_ACTIVITY_NONE. MP_isKernelActive sees that in the
// first check and answers 1 without reading a parameter. This is the choice for an operator that
// changes the image at its resting settings, or whose resting settings the available checks cannot
// describe.
constexpr MP_ActivityRule noRule() { return {}; }
// All given checks must hold, and the layer method must be 0 as well, before the operator is
// reported as inactive. For MP_calcPixelmanualbwpoint this means p[0][0] at 0, p[1][0] at 1 and
// p[2][0] at 0. A rule has effect only together with a layer row of 0 or more, and the rows that
// use act have one.
constexpr MP_ActivityRule act(MP_ActivityCheck a, MP_ActivityCheck b = {}, MP_ActivityCheck c = {})
{
    // The first argument has no default because checks[0] decides whether there is a rule at all.
    // Checks left out stay empty and are skipped. The order of the given ones does not change the
    // answer, since each of them has to hold.
    return {{a, b, c}};
}

}  // namespace

// Columns: name, family, whole image, CPU rule, speed flag, kind, radius, spline row,
// layer row, geometry row, loop-step factor, HD pass group, leading passes, activity rule.
// The rows of BokehBlur, BokehLight, StructureStone, SoftAstroDetail (geometry) and
// SoftBorderlight (spline) follow those operators' own parameter layouts.
constexpr MP_OperatorEntry MP_OperatorTable[MP_OPERATOR_COUNT] = {
    // Mask
    {"MP_calcPixelMaskRemove",                Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 0,  1,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskDetail",                Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskNonDetail",             Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskLuminance",             Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskSaturation",            Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskColor",                 Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskHighlights",            Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskMidtones",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskShadows",               Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskChannelR",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskChannelG",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskChannelB",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskMinMax",                Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskGradation",             Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskGradient",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskVignette",              Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskSkin",                  Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskProtectSkin",           Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskSky",                   Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskGrass",                 Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskArtifacts",             Mask,        0, Always, -1, MaskKind,          fixed(1),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},

    // DeNoise
    {"MP_calcPixelDeNoiseAverage",            DeNoise,     0, Always, -1, Plain,             fixed(2),        1,  2,  3,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelSubDeNoiseAverage",         DeNoise,     0, Always, -1, Plain,             fixed(2),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseMedian",             DeNoise,     0, Always, 3,  Plain,             fixed(1),        1,  2,  3,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelDeNoiseGapfill",            DeNoise,     0, Always, -1, Plain,             fixed(1),        3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseVariance",           DeNoise,     0, Always, -1, Plain,             slider(50),      2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseMinMax",             DeNoise,     0, Always, -1, Plain,             fixed(1),        1,  2,  3,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelDeNoiseIterative",          DeNoise,     0, Always, -1, Plain,             slider(50),      3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseHD",                 DeNoise,     0, Always, -1, Plain,             fixed(80),       2,  3,  4,  1.0f, HD,   0, noRule()},
    {"MP_calcPixelDeNoiseUHD",                DeNoise,     0, Always, -1, Plain,             fixed(80),       2,  3,  4,  1.0f, UHD,  0, noRule()},
    {"MP_calcPixelDeNoiseU2HD",               DeNoise,     0, Always, -1, Plain,             fixed(100),      2,  3,  4,  1.0f, U2HD, 0, noRule()},
    {"MP_calcPixelDeNoiseLumHD",              DeNoise,     0, ByFlag, 6,  Plain,             fixed(80),       2,  3,  4,  1.0f, HD,   0, noRule()},
    {"MP_calcPixelMaskDeNoiseLumHD",          DeNoise,     0, Always, -1, Plain,             fixed(80),       7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", DeNoise,     0, Always, -1, Plain,             fixed(80),       7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseLumIterHD",          DeNoise,     0, Always, -1, Plain,             fixed(80),       3,  4,  5,  1.0f, HD,   0, noRule()},
    {"MP_calcPixelDeNoiseLumUHD",             DeNoise,     0, Always, -1, Plain,             fixed(80),       2,  3,  4,  1.0f, UHD,  0, noRule()},
    {"MP_calcPixelDeNoiseLumU2HD",            DeNoise,     0, Always, -1, Plain,             fixed(100),      2,  3,  4,  1.0f, U2HD, 0, noRule()},
    {"MP_calcPixelDeNoiseBanding",            DeNoise,     0, Never,  -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseColor",              DeNoise,     0, Always, -1, Plain,             sliderThird(50), 2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseFlatten",            DeNoise,     0, Always, -1, Plain,             slider(50),      2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDeNoiseRecover",            DeNoise,     0, Always, -1, OriginalBlendKind, slider(50),      2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorSmooth",               DeNoise,     0, Always, -1, Plain,             slider(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSkySmooth",                 DeNoise,     0, Always, -1, Plain,             slider(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelImageBloom",                DeNoise,     0, Always, -1, Plain,             slider(500),     3,  4,  5,  1.0f, NoHD, 0, act(zeroAt(1))},
    {"MP_calcPixelNeonLight",                 DeNoise,     0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},

    // Sharpen
    {"MP_calcPixelSharpen",                   Sharpen,     0, Always, 4,  Plain,             fixed(1),        1,  2,  3,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelHDSharpen",                 Sharpen,     0, Always, -1, Plain,             fixed(80),       2,  3,  4,  1.0f, HD,   0, noRule()},
    {"MP_calcPixelHDLumSharpen",              Sharpen,     0, ByFlag, 7,  Plain,             fixed(80),       2,  3,  4,  1.0f, HD,   0, noRule()},
    {"MP_calcPixelMaskHDLumSharpen",          Sharpen,     0, Always, -1, Plain,             fixed(80),       7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelUHDLumSharpen",             Sharpen,     0, Always, -1, Plain,             fixed(80),       2,  3,  4,  1.0f, UHD,  0, noRule()},
    {"MP_calcPixelU2HDLumSharpen",            Sharpen,     0, Always, -1, Plain,             fixed(100),      2,  3,  4,  1.0f, U2HD, 0, noRule()},
    {"MP_calcPixelSubSharpen",                Sharpen,     0, Always, -1, Plain,             fixed(1),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBasicTools",                Sharpen,     0, Always, -1, Plain,             fixed(0),        3,  4,  5,  1.0f, NoHD, 0, act(neutral(0, 3))},
    {"MP_calcPixelHighlightProtect",          Sharpen,     0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHighlightRecover",          Sharpen,     0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGradientHDSharpen",         Sharpen,     0, Always, -1, Plain,             slider(50),      4,  5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGradientSoften",            Sharpen,     0, Always, -1, Plain,             slider(50),      4,  5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGradientSharpen",           Sharpen,     1, Always, -1, Plain,             fixed(25),       -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelKernelSharpen",             Sharpen,     1, Always, -1, Plain,             fixed(25),       -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelKernelRGBSharpen",          Sharpen,     1, Always, -1, Plain,             fixed(25),       -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLocalKernelSharpen",        Sharpen,     1, Always, -1, Plain,             fixed(10),       -1, 4,  5,  1.0f, NoHD, 0, noRule()},

    // Colour
    {"MP_calcPixelCombinedPrePass",           Colour,      0, Always, -1, Plain,             fixed(2),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRAWGeometry",               Colour,      1, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelEnhance",                   Colour,      0, Always, -1, Plain,             slider(500),     3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorEnhance",              Colour,      0, Always, -1, Plain,             slider(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelArtworkEnhance",            Colour,      0, Always, -1, Plain,             slider(500),     -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelOriginalBlend",             Colour,      0, Always, -1, OriginalBlendKind, fixed(0),        1,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSyntheticExposePicture",    Colour,      0, ByFlag, 1,  Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelReExposePicture",           Colour,      0, Always, 0,  Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLocalWhitebalance",         Colour,      0, Always, -1, Plain,             slider(500),     -1, 2,  3,  1.0f, NoHD, 0, act(zeroAt(1))},
    {"MP_calcPixelColorIntensity",            Colour,      0, Always, 2,  Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorVibrance",             Colour,      0, Always, -1, Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSmartColorVibrance",        Colour,      0, Always, -1, Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorMix",                  Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, act(notAbove0(0))},
    {"MP_calcPixelColorTemperature",          Colour,      0, Always, -1, Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, act(near(0, 0.35385185f))},
    {"MP_calcPixelPolfilter",                 Colour,      0, Always, -1, Plain,             slider(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPastell",                   Colour,      0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWeighedBW",                 Colour,      0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHalfWeighedBW",             Colour,      0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWeighedRGB",                Colour,      0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelReduceFog",                 Colour,      0, Always, -1, Plain,             slider(500),     -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFlattenLuminance",          Colour,      0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorTint",                 Colour,      0, Always, -1, Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelbwpoint",                   Colour,      0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelmanualbwpoint",             Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, act(zeroAt(0), oneAt(1))},
    {"MP_calcPixelautomaticbwpoint",          Colour,      0, Always, -1, Plain,             fixed(0),        -1, 0,  1,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelManualRGBpoint",            Colour,      0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLightShadow",               Colour,      0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, act(oneAt(0), zeroAt(1), neutral(2, 2))},
    {"MP_calcPixelColorLightShadow",          Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, act(neutral(0, 2))},
    {"MP_calcPixelExposureValue",             Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBalanceShadowLight",        Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBalanceRGBShadowLight",     Colour,      0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorHarmonic",             Colour,      0, Always, -1, Plain,             fixed(0),        -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBWcorrection",              Colour,      0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, act(narrowNeutral(0, 8))},
    {"MP_calcPixelToneCalibrate",             Colour,      0, Always, -1, Plain,             fixed(0),        -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRGBTransform",              Colour,      0, Always, -1, Plain,             fixed(0),        -1, 9,  10, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAutoRGBTransform",          Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHistogramEqualize",         Colour,      0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDynamicLuminance",          Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDoubleDynamicLuminance",    Colour,      0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGreyscale",                 Colour,      0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorFilter",               Colour,      0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRedEyes",                   Colour,      0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, act(zeroAt(0))},

    // ToneMapping
    {"MP_calcPixelTMmeandiff",                ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMmeanlog",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMmeanlin",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMmeanexp",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMfattal",                  ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMgradlum",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMconstgradlum",            ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMsigmoid",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTMlummeangrad",             ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMintense",                 ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTMitercontrast",            ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelTMiterbrillance",           ToneMapping, 0, Always, -1, ToneMappingKind,   slider(500),     5,  6,  7,  0.9f, NoHD, 0, noRule()},
    {"MP_calcPixelRetinex",                   ToneMapping, 0, Always, -1, ToneMappingKind,   fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLumRetinex",                ToneMapping, 0, Always, -1, ToneMappingKind,   fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},

    // Gradation
    {"MP_calcPixelHSL",                       Gradation,   0, Always, -1, Plain,             fixed(0),        3,  4,  5,  1.0f, NoHD, 0, act(neutral(0, 3))},
    {"MP_calcPixelAdjustHSL",                 Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGradationLagrange",         Gradation,   0, Always, -1, Plain,             fixed(500),      0,  1,  2,  1.0f, NoHD, 0, act(diagonalKnots(0))},
    {"MP_calcPixelLogGradationLagrange",      Gradation,   0, Always, -1, Plain,             fixed(0),        0,  1,  2,  1.0f, NoHD, 0, act(diagonalKnots(0))},
    {"MP_calcPixelAdjustLuminance",           Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorGradation",            Gradation,   0, Always, -1, Plain,             fixed(0),        0,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLogColorGradation",         Gradation,   0, Always, -1, Plain,             fixed(0),        0,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLightTuner",                Gradation,   0, Always, -1, Plain,             slider(50),      -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoftRelief",                Gradation,   0, Always, -1, Plain,             slider(50),      -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAddReflector",              Gradation,   0, Always, -1, Plain,             scaled(25),      -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelNegative",                  Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 0,  1,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGammaColor",                Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSigmoidColor",              Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSepia",                     Gradation,   0, Always, -1, Plain,             fixed(0),        0,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorBalance",              Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, act(neutral(0, 3))},
    {"MP_calcPixelColorExchange",             Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorPalette",              Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, act(neutral(0, 8))},
    {"MP_calcPixelColorSpectrum",             Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, act(neutral(0, 8))},
    {"MP_calcPixelSoftAstroDetail",           Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoftContrast",              Gradation,   0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.5f))},
    {"MP_calcPixelLuminanceContrast",         Gradation,   0, Always, -1, Plain,             fixed(0),        3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoftDetail",                Gradation,   0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.5f))},
    {"MP_calcPixelSoftContour",               Gradation,   0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoftRGBContrast",           Gradation,   0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.0f))},
    {"MP_calcPixelSoftBorderlight",           Gradation,   0, Always, -1, Plain,             fixed(0),        6,  7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRemoveArtifacts",           Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDitherFS",                  Gradation,   0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelErode",                     Gradation,   0, Always, -1, Plain,             fixed(10),       2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDilate",                    Gradation,   0, Always, -1, Plain,             fixed(10),       2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDoppler",                   Gradation,   0, Always, -1, Plain,             fixed(10),       2,  3,  4,  1.0f, NoHD, 0, noRule()},

    // Blur
    {"MP_calcPixelChromaticAberration",       Blur,        0, Never,  -1, Plain,             slider(30),      -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelChannelSmooth",             Blur,        0, Always, -1, Plain,             slider(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelImageSmooth",               Blur,        0, Always, -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, act(zeroAt(1))},
    {"MP_calcPixelGaussSmooth",               Blur,        1, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGaussSaturationSmooth",     Blur,        1, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelReduceVignette",            Blur,        1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGaussAura",                 Blur,        1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 4, noRule()},
    {"MP_calcPixelVeilingGlare",              Blur,        0, Always, -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLocalContrast",             Blur,        0, Always, -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.25f))},
    {"MP_calcPixelMaskLocalContrast",         Blur,        0, Always, -1, Plain,             slider(500),     2,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLocalContour",              Blur,        0, Always, -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.5f))},
    {"MP_calcPixelColorContrast",             Blur,        0, Always, -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, act(near(1, 0.25f))},
    {"MP_calcPixelColorClouds",               Blur,        0, Never,  -1, Plain,             slider(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBalanceChroma",             Blur,        0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAddGrain",                  Blur,        0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, act(zeroAt(0))},
    {"MP_calcPixelFractalGrain",              Blur,        0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFractalHSVGrain",           Blur,        0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFractalHSLGrain",           Blur,        0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAnalogGrain",               Blur,        0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAnalogHSVGrain",            Blur,        0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAnalogHSLGrain",            Blur,        0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHueShift",                  Blur,        0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, act(neutral(0, 6))},
    {"MP_calcPixelHueExpose",                 Blur,        0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, act(neutral(0, 6))},
    {"MP_calcPixelVignette",                  Blur,        1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelCenterLight",               Blur,        1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFocus",                     Blur,        1, Always, -1, Plain,             slider(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBokehBlur",                 Blur,        0, Always, -1, Plain,             fixed(256),      -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBokehLight",                Blur,        0, Always, -1, Plain,             fixed(256),      -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTiltShift",                 Blur,        1, Always, -1, Plain,             slider(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTiltColor",                 Blur,        1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTiltGamma",                 Blur,        1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWhitebalance",              Blur,        0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, act(equalGains(0))},
    {"MP_calcPixelBleachBypass",              Blur,        0, Always, -1, Plain,             fixed(0),        2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelChromaticZoom",             Blur,        1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDirBlur",                   Blur,        1, Always, -1, Plain,             scaled(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHorBlur",                   Blur,        1, Always, -1, Plain,             scaled(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelVerBlur",                   Blur,        1, Always, -1, Plain,             scaled(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDirSharpen",                Blur,        1, Always, -1, Plain,             scaled(500),     2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRadialBlur",                Blur,        1, Always, -1, Plain,             slider(200),     -1, 2,  3,  1.0f, NoHD, 0, act(zeroAt(0), neutral(1, 1))},
    {"MP_calcPixelColorSpaceConversion",      Blur,        0, ByFlag, 5,  Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSinCity",                   Blur,        0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelInvSinCity",                Blur,        0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelpercentbwpoint",            Blur,        0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},

    // Merge
    {"MP_calcPixelHDRaverage",                Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRentropy",            Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRdistance",           Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRrgrbgb",             Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRlumentropy",             Merge,       0, ByFlag, 8,  Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRlumrgb",                 Merge,       0, ByFlag, 9,  Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRlinear",                 Merge,       0, ByFlag, 10, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRloglinear",              Merge,       0, ByFlag, 11, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRquadriclinear",          Merge,       0, ByFlag, 12, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRsatlig",                 Merge,       0, ByFlag, 13, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRabsdist",            Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRdetail",                 Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRrgbdetail",              Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRrgbabsdist",         Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFastHDRmaxentropy",         Merge,       0, Always, -1, Plain,             fixed(0),        -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpsflum",       Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpsfrgb",       Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstacklin",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstacklum",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackrgb",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackvar",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackmse",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackmce",          Merge,       0, Never,  -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpyramidmse",   Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpyramidmce",   Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpyramidrgb",   Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRfocusstackpyramidvar",   Merge,       0, Always, -1, Plain,             slider(50),      -1, -1, -1, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHDRlinBlurHorVer",          Merge,       0, Always, -1, Plain,             sliderOnly(),    -1, -1, -1, 1.0f, NoHD, 0, noRule()},

    // Creative
    {"MP_calcPixelPosterize",                 Creative,    0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWaxPaint",                  Creative,    0, Always, -1, Plain,             slider(50),      -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPlastics",                  Creative,    0, Never,  -1, Plain,             slider(50),      -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelUnderWater",                Creative,    1, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorSolarize",             Creative,    0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMandelbrot",                Creative,    1, Always, -1, Plain,             fixed(1),        -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelC64",                       Creative,    0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHalftone",                  Creative,    0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBubble",                    Creative,    0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelKaleidoskop",               Creative,    1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPointilize",                Creative,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWarp",                      Creative,    1, Never,  -1, Plain,             slider(500),     3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBorder",                    Creative,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelOrnament",                  Creative,    0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelCubify",                    Creative,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAging",                     Creative,    0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFlags",                     Creative,    0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMotiv",                     Creative,    0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHWMotiv",                   Creative,    0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelBlackWhite",                Creative,    0, Always, -1, Plain,             slider(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAirBubbles",                Creative,    0, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoapBubbles",               Creative,    0, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPopart",                    Creative,    1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPsycho",                    Creative,    0, Always, -1, Plain,             fixed(0),        3,  4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPolygonize",                Creative,    0, Always, -1, Plain,             slider(50),      -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFotoMosaik",                Creative,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelThemeMosaik",               Creative,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},

    // Geometry
    {"MP_calcPixelLensCorrection",            Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelChromaticMove",             Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAirbag",                    Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRotate",                    Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAddFrame",                  Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTrapez",                    Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelOffset",                    Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPerspective",               Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelScissor",                   Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStretch",                   Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHorizon",                   Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelDissolve",                  Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHorMirror",                 Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelVerMirror",                 Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTwirl",                     Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMagnet",                    Geometry,    1, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelWaveDistort",               Geometry,    1, Always, -1, Plain,             fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelGlasStruct",                Geometry,    0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleIndianSummer",         Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleButtercream",          Geometry,    0, Always, -1, Plain,             scaled(50),      -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleHolga",                Geometry,    0, Always, -1, Plain,             scaled(80),      -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleOrton",                Geometry,    0, Always, -1, Plain,             scaled(100),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleLomo",                 Geometry,    0, Always, -1, Plain,             scaled(100),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleDragan",               Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleLithPrint",            Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleInfrared",             Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleHighKey",              Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleLowKey",               Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStyleCross",                Geometry,    0, Always, -1, Plain,             scaled(500),     -1, 6,  7,  1.0f, NoHD, 0, noRule()},

    // Light
    {"MP_calcPixelDaytime",                   Light,       0, Always, -1, Plain,             fixed(0),        1,  2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelYeartime",                  Light,       0, Always, -1, Plain,             fixed(0),        -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelTiltFog",                   Light,       1, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFlash",                     Light,       1, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelKirlian",                   Light,       1, Always, -1, Plain,             scaled(25),      -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFire",                      Light,       1, Always, -1, Plain,             scaled(25),      -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSmoke",                     Light,       1, Always, -1, Plain,             scaled(25),      -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSoftKirlian",               Light,       1, Always, -1, Plain,             scaled(25),      -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFluidKirlian",              Light,       1, Always, -1, Plain,             scaled(25),      -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStars",                     Light,       0, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelReflection",                Light,       0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelMoon",                      Light,       0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLensFlare",                 Light,       0, Always, -1, Plain,             fixed(0),        -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLensGlow",                  Light,       0, Always, -1, Plain,             fixed(0),        -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRain",                      Light,       0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelSnow",                      Light,       0, Always, -1, Plain,             fixed(0),        -1, 3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelRegenbogen",                Light,       0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPolarLight",                Light,       0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},

    // Painting
    {"MP_calcPixelOilpaint",                  Painting,    0, Always, -1, Plain,             slider(500),     -1, 1,  2,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLightPaint",                Painting,    1, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelComicPaint",                Painting,    0, Always, -1, Plain,             slider(50),      -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPencilPaint",               Painting,    0, Never,  -1, Plain,             scaled(25),      2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelColorPencilPaint",          Painting,    0, Always, -1, Plain,             scaled(25),      2,  3,  4,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelOelbild",                   Painting,    1, Always, -1, Plain,             slider(50),      -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPaintbrush",                Painting,    1, Always, -1, Plain,             scaled(5),       -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAquaPaintbrush",            Painting,    1, Always, -1, Plain,             scaled(5),       -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelChalkPaint",                Painting,    1, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelPainting",                  Painting,    0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLightBorder",               Painting,    0, Always, -1, Plain,             fixed(0),        7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelLightWindow",               Painting,    0, Always, -1, Plain,             fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelFaultExposure",             Painting,    0, Always, -1, Plain,             fixed(0),        7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureTone",             Painting,    0, Always, -1, Plain,             fixed(0),        7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureDust",             Painting,    0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureLight",            Painting,    0, Always, -1, Plain,             fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureGlow",             Painting,    0, Always, -1, Plain,             fixed(0),        7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureLaser",            Painting,    0, Always, -1, Plain,             fixed(0),        7,  8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureSpot",             Painting,    0, Always, -1, Plain,             fixed(0),        -1, 7,  8,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureFirework",         Painting,    0, Always, -1, Plain,             fixed(0),        -1, 8,  9,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureDouble",           Painting,    0, Always, -1, Plain,             fixed(0),        5,  6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureFilmframe",        Painting,    0, Always, -1, Plain,             fixed(0),        -1, 2,  3,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureProjection",       Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureVignette",         Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureCloth",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureLinen",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureCrack",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureStone",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 6,  7,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructurePaper",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureMetal",            Painting,    0, Always, -1, Plain,             fixed(0),        -1, 5,  6,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructureWave",             Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelStructurePuzzle",           Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelAddMicroStructure",         Painting,    0, Always, -1, Plain,             fixed(0),        -1, 9,  10, 1.0f, NoHD, 0, noRule()},
    {"MP_calcPixelHatching",                  Painting,    0, Always, -1, Plain,             fixed(0),        -1, 4,  5,  1.0f, NoHD, 0, noRule()},
};

namespace {

// Sorts table positions instead of the rows themselves. The table can then stay in family order,
// and a found entry directly gives the position that callers use. The work is done during
// compilation, which needs a standard library whose std::sort is constexpr, as it is since C++20.
constexpr std::array<uint16_t, MP_OPERATOR_COUNT> sortedIndex()
{
    std::array<uint16_t, MP_OPERATOR_COUNT> index{};
    // Starts with the identity: entry i points to row i. Sorting only rearranges these numbers, so
    // each row stays listed exactly once. uint16_t has room for 65536 positions, far more than the
    // table has rows.
    for (int i = 0; i < MP_OPERATOR_COUNT; ++i)
        index[i] = (uint16_t)i;
    // The order is by character code, so capitals come before small letters. MP_calcPixelTMsigmoid
    // stands before MP_calcPixelTiltFog because M is below i, and MP_calcPixelpercentbwpoint comes
    // after the names that go on with a capital. MP_FindOperator has to search with this same
    // order, or it would miss names that are in the table.
    std::sort(index.begin(), index.end(), [](uint16_t a, uint16_t b) {
        // The names are turned into string views so that their text is compared. Comparing the two
        // char pointers would order them by address, which is not even allowed for unrelated
        // strings in a constant expression.
        return std::string_view(MP_OperatorTable[a].name) < std::string_view(MP_OperatorTable[b].name);
    });
    return index;
}

// kSorted[i] is the table position of the i-th name in sorted order, not a rank for row i. It is a
// compile-time constant, so lookups made while other global objects are still being constructed
// already find it complete.
constexpr std::array<uint16_t, MP_OPERATOR_COUNT> kSorted = sortedIndex();

// In sorted order a name that begins another is followed by a name it begins,
// so comparing neighbours finds every duplicate and every prefix.
constexpr bool namesAreDistinctAndPrefixFree()
{
    // Begins at 1 because each step looks at the pair i - 1 and i. One pass is enough once the
    // names are sorted, where comparing all pairs would take tens of thousands of comparisons in
    // the compiler.
    for (int i = 1; i < MP_OPERATOR_COUNT; ++i) {
        // The earlier name of the pair is the one that could be the beginning of the other. In
        // sorted order a shorter name comes before the longer names it begins, so the opposite
        // case need not be tested.
        std::string_view a(MP_OperatorTable[kSorted[i - 1]].name);
        std::string_view b(MP_OperatorTable[kSorted[i]].name);
        // Adding MP_calcPixelRainbow would fail here: its first 16 characters are the existing
        // name MP_calcPixelRain. Two equal names fail in the same way, since the cut then returns
        // the whole name. If b is shorter than a, substr simply returns all of b, which cannot
        // equal the longer a. Common endings are harmless: MP_calcPixelbwpoint and
        // MP_calcPixelmanualbwpoint may stand side by side.
        if (b.substr(0, a.size()) == a)
            return false;
    }
    return true;
}
// Stops the build, so a clash between names cannot reach a running program. The message does not
// say which names clash; look for the newest row and for names that continue it or that it
// continues. Duplicates matter to the search as well: of two equal names lower_bound would return
// only one, and the other row could not be reached.
static_assert(namesAreDistinctAndPrefixFree(), "operator names must be distinct and none may begin another");

// Computed from the table, so a longer name in a new row raises the limit for lookups without a
// change elsewhere. At present the longest is MP_calcPixelMaskDeNoiseArtifactsLumHD with 37
// characters: 12 for the common beginning and 25 for the rest.
constexpr int longestName()
{
    std::size_t longest = 0;
    // The size of a string view does not include the terminating zero. The result is thus a count
    // of characters, and code that copies a name needs one byte more.
    for (const MP_OperatorEntry& entry : MP_OperatorTable)
        longest = std::max(longest, std::string_view(entry.name).size());
    return (int)longest;
}

}  // namespace

// Gives code that stores names the size it has to plan for, again without the terminating zero.
// The initialiser is a constant expression, so the value is set before constructors of global
// objects run and can be used from them.
const int MP_OperatorNameMaxLength = longestName();

// Returns the table position of the name, or -1 when there is none. The match is exact, including
// capitals, and covers the full name with its MP_calcPixel beginning. About nine comparisons are
// enough for a table of this size. Nothing is written, so several threads can search at the same
// time.
int MP_FindOperator(const char* name)
{
    // Has to come first, because strnlen must not be given a null pointer. Callers such as the
    // catalogue can therefore pass a null name on and get their default.
    if (!name)
        return -1;
    // Reads at most 38 bytes with the present table, so an overlong or unterminated buffer of that
    // size is not read beyond its end. The one byte past the longest name is needed to notice that
    // a name goes on. With a limit of 37, a 60-character string that starts with the longest name
    // would be measured as 37 and taken for that operator.
    const std::size_t length = strnlen(name, (std::size_t)longestName() + 1);
    // A length of 38 means that the text is longer than all names in the table, so the search can
    // be skipped. A name of exactly 37 characters goes on to the search.
    if (length > (std::size_t)longestName())
        return -1;
    // The view points into the caller's buffer and copies nothing. It is used only until this
    // function returns, so the caller's string needs to live no longer than the call.
    const std::string_view key(name, length);
    // Finds the first entry whose name is not below the key. The elements are table positions and
    // the key is text, so the comparison takes two different types, and lower_bound passes them in
    // the order element, then key.
    const auto* found = std::lower_bound(kSorted.begin(), kSorted.end(), key, [](uint16_t entry, std::string_view k) {
        // Must stay the same ordering as in sortedIndex. A change to one of them, for example to
        // ignore capitals, has to be made in both, because a binary search over a differently
        // ordered array gives wrong misses.
        return std::string_view(MP_OperatorTable[entry].name) < k;
    });
    // lower_bound gives a neighbour when the name is absent, so equality has to be tested. The
    // cut-off name MP_calcPixelHDR lands on MP_calcPixelHDRaverage and is turned down here, and an
    // empty name lands on the first entry and is turned down too. The end is tested first because
    // a key behind all names leaves no entry to read.
    if (found == kSorted.end() || std::string_view(MP_OperatorTable[*found].name) != key)
        return -1;
    // The entry is a position in MP_OperatorTable, not a place in the sorted array, so it can be
    // used as an index into the table at once. It is widened from uint16_t to int, which keeps -1
    // free as the answer for an unknown name.
    return *found;
}
