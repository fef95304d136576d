/*
 * Checks the queries that answer questions about an operator from its name and, for some, its
 * parameter block: whether its settings have an effect, whether it must run on the CPU, its kind,
 * radius, parameter rows and pass count. The tests start from zeroBlock, set the elements that a
 * rule reads and compare the answer. inactivePoints lists, for each operator with an activity
 * rule, settings that leave the picture unchanged, and the first test disturbs them one at a time.
 * Speed flags are global to the engine and outlive a block, so a test that raises one has to lower
 * it again.
 */
#include "engine/compute/operator_catalogue.h"
#include "engine/compute/speed_flags.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every ordered comparison with NaN is false, so a rule that asks whether a value lies inside its
// neutral interval says no and the operator counts as active.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Zero leaves the layer method off in whichever row it sits. The preview scale is the exception,
// because slider radii can be multiplied by it and would come out as 0.
std::unique_ptr<MP_Params> zeroBlock()
{
    auto params = std::make_unique<MP_Params>();
    memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    return params;
}

// Lets the tables below list operators by the part of the name after the common prefix.
std::string op(const char* suffix)
{
    return std::string("MP_calcPixel") + suffix;
}

// One element of the parameter block at the value where the operator has no effect.
struct Neutral {
    int row;
    int element;
    float value;
};

struct InactivePoint {
    const char* op;
    // The row whose element 0 holds the layer method. A 0 there allows the operator to be
    // inactive, while 3 makes it active whatever the sliders say.
    int layerRow;
    std::vector<Neutral> values;  // every element the rule reads, besides the layer method
};

// The no-effect point of each of the 33 operators with an activity rule.
std::vector<InactivePoint> inactivePoints()
{
    const std::vector<Neutral> half3 = {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}};
    std::vector<Neutral> half6, half8;
    for (int r = 0; r < 6; ++r)
        half6.push_back({r, 0, 0.5f});
    for (int r = 0; r < 8; ++r)
        half8.push_back({r, 0, 0.5f});
    std::vector<Neutral> diagonal;
    // Six curve knots stored as x, y pairs in row 0, each with x equal to y, which is the identity
    // curve. Knot 3, for example, puts 0.6 into elements 6 and 7.
    for (int k = 0; k < 6; ++k) {
        diagonal.push_back({0, 2 * k, 0.2f * k});
        diagonal.push_back({0, 2 * k + 1, 0.2f * k});
    }
    // Some values sit slightly off a round number on purpose, so that the width of the neutral
    // interval is tested too: Sharpen at 0.0005, manualbwpoint at 0.999, LightShadow at 0.499 and
    // 0.501.
    return {
        {"DeNoiseAverage", 2, {{0, 0, 0.0f}}},
        {"DeNoiseMedian", 2, {{0, 0, 0.0f}}},
        {"DeNoiseMinMax", 2, {{0, 0, 0.0f}}},
        {"ColorTint", 2, {{0, 0, 0.0f}}},
        {"Sharpen", 2, {{0, 0, 0.0005f}}},
        {"AddGrain", 3, {{0, 0, 0.001f}}},
        {"RedEyes", 1, {{0, 0, 0.0f}}},
        {"ColorMix", 2, {{0, 0, 0.0f}}},
        {"LocalWhitebalance", 2, {{1, 0, 0.0f}}},
        {"ImageSmooth", 3, {{1, 0, 0.0f}}},
        {"ImageBloom", 4, {{1, 0, 0.0f}}},
        {"manualbwpoint", 2, {{0, 0, 0.0f}, {1, 0, 0.999f}}},
        {"LightShadow", 4, {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.499f}, {3, 0, 0.501f}}},
        {"RadialBlur", 2, {{0, 0, 0.0f}, {1, 0, 0.5f}}},
        {"ColorLightShadow", 2, {{0, 0, 0.5f}, {1, 0, 0.5f}}},
        {"ColorBalance", 3, half3},
        {"BasicTools", 4, half3},
        {"HSL", 4, half3},
        {"HueShift", 6, half6},
        {"HueExpose", 6, half6},
        {"ColorPalette", 8, half8},
        {"ColorSpectrum", 8, half8},
        {"BWcorrection", 8, half8},
        {"ColorTemperature", 2, {{0, 0, 0.353851852f}}},
        {"SoftContrast", 3, {{1, 0, 0.5f}}},
        {"SoftDetail", 3, {{1, 0, 0.5f}}},
        {"LocalContour", 3, {{1, 0, 0.5f}}},
        {"LocalContrast", 3, {{1, 0, 0.25f}}},
        {"ColorContrast", 3, {{1, 0, 0.25f}}},
        {"SoftRGBContrast", 3, {{1, 0, 0.0f}}},
        {"Whitebalance", 1, {{0, 2, 0.3f}, {0, 3, 0.3f}, {0, 4, 0.3f}}},
        {"GradationLagrange", 1, diagonal},
        {"LogGradationLagrange", 1, diagonal},
    };
}

// Writes the listed elements and nothing else, so the block has to come from zeroBlock for the
// layer method to be 0.
void fill(MP_Params* p, const InactivePoint& point)
{
    for (const Neutral& n : point.values)
        p->p[n.row][n.element] = n.value;
}

}  // namespace

TEST(OperatorCatalogue, EachActivityRuleHoldsAtItsNeutralPointOnly)
{
    const auto points = inactivePoints();
    // The operator table's own test counts the same 33 entries with an activity check, so an
    // operator that gains a rule needs a line in inactivePoints and a new number in both tests.
    ASSERT_EQ(points.size(), 33u);
    for (const InactivePoint& point : points) {
        const std::string name = op(point.op);
        SCOPED_TRACE(name);
        auto p = zeroBlock();
        fill(p.get(), point);
        // Values outside the rule's elements do not matter.
        p->p[point.layerRow][1] = 37.0f;
        // The row after the layer row is the geometry row. For ColorPalette, with layer row 8,
        // this writes row 9.
        p->p[point.layerRow + 1][0] = 1.0f;
        EXPECT_EQ(MP_isKernelActive(name.c_str(), p.get()), 0);

        // A layer method makes it active, and so does NaN in any tested element.
        p->p[point.layerRow][0] = 3.0f;
        EXPECT_EQ(MP_isKernelActive(name.c_str(), p.get()), 1);
        p->p[point.layerRow][0] = kNaN;
        EXPECT_EQ(MP_isKernelActive(name.c_str(), p.get()), 1);
        // Back to 0, or the layer method alone would keep the operator active and the loop below
        // would prove nothing about the single elements.
        p->p[point.layerRow][0] = 0.0f;
        for (const Neutral& n : point.values) {
            p->p[n.row][n.element] = kNaN;
            EXPECT_EQ(MP_isKernelActive(name.c_str(), p.get()), 1) << "p[" << n.row << "][" << n.element << "]";
            // Restored before the next round, so that just one element is off its neutral value at
            // a time.
            p->p[n.row][n.element] = n.value;
        }
    }
}

TEST(OperatorCatalogue, ActivityEdgeValues)
{
    auto p = zeroBlock();
    // Sharpen's limit lies between the two values tried: 0.0005 is still inactive, 0.0015 is
    // active.
    p->p[0][0] = 0.0005f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelSharpen", p.get()), 0);
    p->p[0][0] = 0.0015f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelSharpen", p.get()), 1);
    // With the slider at 0 again, only the layer method in row 2 can make the operator active.
    p->p[0][0] = 0.0f;
    p->p[2][0] = 3.0f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelSharpen", p.get()), 1);

    // BasicTools ignores its curve row; one slider off neutral makes it active.
    p = zeroBlock();
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    // Row 3 lies between the three sliders and the layer row 4. Large values here must not change
    // the answer.
    p->p[3][0] = 0.9f;
    p->p[3][5] = 0.1f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelBasicTools", p.get()), 0);
    // Only 0.002 away from the neutral 0.5, yet already outside the interval.
    p->p[1][0] = 0.502f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelBasicTools", p.get()), 1);

    // 0.5005 is neutral for ColorPalette but not inside BWcorrection's narrower interval.
    p = zeroBlock();
    for (int r = 0; r < 8; ++r)
        p->p[r][0] = 0.5005f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelBWcorrection", p.get()), 1);
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelColorPalette", p.get()), 0);

    // ColorMix's first setting must be zero or below.
    p = zeroBlock();
    // The same 0.0005 that leaves Sharpen inactive is enough here, since this rule is one-sided:
    // it allows nothing above zero, while -0.2 is still inactive.
    p->p[0][0] = 0.0005f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelColorMix", p.get()), 1);
    p->p[0][0] = -0.2f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelColorMix", p.get()), 0);

    p = zeroBlock();
    // The neutral point listed above is 0.353851852, so this is a step of about 0.002.
    p->p[0][0] = 0.356f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelColorTemperature", p.get()), 1);

    // One knot of the identity curve moved off the diagonal.
    p = zeroBlock();
    for (int k = 0; k < 6; ++k)
        p->p[0][2 * k] = p->p[0][2 * k + 1] = 0.2f * k;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelGradationLagrange", p.get()), 0);
    // Element 5 is the y of knot 2, so the knot moves from (0.4, 0.4) to (0.4, 0.402).
    p->p[0][5] += 0.002f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelGradationLagrange", p.get()), 1);

    // Operators without a rule are always active; so is any name without a block.
    p = zeroBlock();
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelLocalKernelSharpen", p.get()), 1);
    // There are no settings to judge without a block, so the answer is active even for an operator
    // that has a rule.
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelSharpen", nullptr), 1);
}

TEST(OperatorCatalogue, NamesOutsideTheTableGetEveryDefault)
{
    auto p = zeroBlock();
    // Holds the start of a real name and real names in the wrong case, so a lookup by prefix or
    // without regard to case would fail here. The defaults are active, radius 500, row -1 for no
    // such parameter, a factor of 1, and 0 for the rest.
    const std::vector<const char*> names = {"", "MP_calcPixel", "MP_calcPixelSharp", "MP_calcPixelsharpen",
                                            "MP_calcPixelBwpoint", "MP_calcPixelNoSuchOperator", nullptr};
    for (const char* name : names) {
        SCOPED_TRACE(name ? name : "(null)");
        EXPECT_EQ(MP_isKernelActive(name, p.get()), 1);
        EXPECT_EQ(MP_isWholeImageKernel(name), 0);
        EXPECT_EQ(MP_isCPUKernel(name), 0);
        EXPECT_EQ(MP_isMaskKernel(name), 0);
        EXPECT_EQ(MP_isTonemappingKernel(name), 0);
        EXPECT_EQ(MP_isOriginalBlendKernel(name), 0);
        EXPECT_EQ(MP_getKernelRadius(name, p.get()), 500);
        EXPECT_EQ(MP_getSplineParameterIndex(name), -1);
        EXPECT_EQ(MP_getOpacityParameterIndex(name), -1);
        EXPECT_EQ(MP_getTonemappingFactor(name), 1.0f);
        EXPECT_EQ(MP_HDPassCount(name, p.get()), 0);
    }
}

TEST(OperatorCatalogue, CpuOnlyFollowsRuleAndSpeedFlag)
{
    const int synthetic = 1;
    const int colorIntensity = 2;
    // Ties the bare flag numbers to their operators. If the order of the flags changes, the test
    // stops here instead of setting another operator's flag.
    ASSERT_EQ(std::string(MP_SpeedFlagOperatorName(synthetic)), "MP_calcPixelSyntheticExposePicture");
    ASSERT_EQ(std::string(MP_SpeedFlagOperatorName(colorIntensity)), "MP_calcPixelColorIntensity");

    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelColorIntensity"), 1);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelDeNoiseLumIterHD"), 1);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelWarp"), 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelHDRfocusstackmce"), 0);
    // This operator's answer follows its speed flag, which is not raised yet, so it is expected to
    // be 0 before the changes below.
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelSyntheticExposePicture"), 0);

    MP_SetSpeedFlag(synthetic, 1);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelSyntheticExposePicture"), 1);
    MP_SetSpeedFlag(synthetic, 7);  // only a flag of 1 forces the CPU
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelSyntheticExposePicture"), 0);
    // Flags are engine-wide, so this one is lowered again for whatever runs next in the process.
    MP_SetSpeedFlag(synthetic, 0);

    // A measured flag of 0 does not lift the fixed rule.
    MP_SetSpeedFlag(colorIntensity, 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelColorIntensity"), 1);
}

TEST(OperatorCatalogue, KernelRadius)
{
    auto p = zeroBlock();
    p->p[0][0] = 0.5f;
    p->previewscalingfactor = 0.25f;
    // The results are cut off, not rounded. A slider times a range times the preview scale fits
    // them: 0.5 x 500 x 0.25 = 62.5 gives 62, and for HDRlumrgb 0.5 x 50 x 0.25 = 6.25 gives 6.
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelLocalContrast", p.get()), 62);
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelRadialBlur", p.get()), 25);
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelStyleHolga", p.get()), 20);
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelHDRlumrgb", p.get()), 6);

    p->p[0][0] = 0.3f;
    p->previewscalingfactor = 1.0f;
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelDeNoiseColor", p.get()), 5);
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelChromaticAberration", p.get()), 9);

    // Here the slider is the radius itself, and 7.9 is cut to 7.
    p->p[0][0] = 7.9f;
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelHDRlinBlurHorVer", p.get()), 7);

    struct Fixed {
        const char* op;
        int radius;
    } fixed[] = {{"RAWGeometry", 0},      {"MaskSky", 1},          {"SubDeNoiseAverage", 2}, {"Doppler", 10},
                 {"KernelRGBSharpen", 25}, {"MaskHDLumSharpen", 80}, {"U2HDLumSharpen", 100},  {"BokehLight", 256},
                 {"GradationLagrange", 500}};
    // The null block shows that these radii depend on the operator alone. The string made by op
    // lives until the end of the full expression, so its c_str is valid during the call.
    for (const Fixed& f : fixed)
        EXPECT_EQ(MP_getKernelRadius(op(f.op).c_str(), nullptr), f.radius) << f.op;

    // A slider rule without a block, or with a NaN slider, stays defined.
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelLocalContrast", nullptr), 500);
    // Converting NaN or an out-of-range float to int is undefined in C++, so the query has to
    // settle both before it converts: NaN gives 0, and 1e30 is held at the largest int.
    p->p[0][0] = kNaN;
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelLocalContrast", p.get()), 0);
    p->p[0][0] = 1e30f;
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelLocalContrast", p.get()), 2147483647);
}

TEST(OperatorCatalogue, KindsRowsAndFactors)
{
    EXPECT_EQ(MP_isWholeImageKernel("MP_calcPixelGaussAura"), 1);
    EXPECT_EQ(MP_isWholeImageKernel("MP_calcPixelFocus"), 1);
    EXPECT_EQ(MP_isWholeImageKernel("MP_calcPixelLocalContrast"), 0);

    // The word Mask in a name does not decide the kind: MaskArtifacts is a mask operator,
    // MaskLocalContrast and MaskDeNoiseLumHD are not.
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskArtifacts"), 1);
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskLocalContrast"), 0);
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskDeNoiseLumHD"), 0);
    EXPECT_EQ(MP_isTonemappingKernel("MP_calcPixelLumRetinex"), 1);
    EXPECT_EQ(MP_isOriginalBlendKernel("MP_calcPixelDeNoiseRecover"), 1);
    EXPECT_EQ(MP_isOriginalBlendKernel("MP_calcPixelOriginalBlend"), 1);

    // Row -1 means that the operator has no such parameter, the same answer an unknown name gets.
    // Callers must check for it before they index the block.
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelAging"), 4);
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelHDRaverage"), -1);
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelSubSharpen"), -1);
    EXPECT_EQ(MP_getSplineParameterIndex("MP_calcPixelSepia"), 0);
    EXPECT_EQ(MP_getSplineParameterIndex("MP_calcPixelMaskHDLumSharpen"), 7);

    // Rows that follow the operators' own parameter layouts.
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelBokehBlur"), 7);
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelBokehLight"), 7);
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelStructureStone"), 7);
    EXPECT_EQ(MP_getOpacityParameterIndex("MP_calcPixelSoftAstroDetail"), 3);
    EXPECT_EQ(MP_getSplineParameterIndex("MP_calcPixelSoftBorderlight"), 6);

    // The TM in a name does not settle the factor either: two of these four have 1, as an unknown
    // name does, and two have 0.9.
    EXPECT_EQ(MP_getTonemappingFactor("MP_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(MP_getTonemappingFactor("MP_calcPixelTMintense"), 1.0f);
    EXPECT_EQ(MP_getTonemappingFactor("MP_calcPixelTMmeandiff"), 0.9f);
    EXPECT_EQ(MP_getTonemappingFactor("MP_calcPixelTMiterbrillance"), 0.9f);
}

TEST(OperatorCatalogue, HDPassCount)
{
    auto p = zeroBlock();
    // For DeNoiseHD, HDLumSharpen and DeNoiseLumIterHD the count halves from 64 to 4 as the
    // quality goes through 0, 0.25, 0.5, 0.7 and 1. DeNoiseU2HD shows where a step lies: 0.25
    // still gives 16 and 0.3 already gives 8. MaskDeNoiseLumHD gets 0 in spite of its ending.
    struct Case {
        const char* op;
        float quality;
        int passes;
    } cases[] = {
        {"DeNoiseHD", 0.0f, 64},      {"DeNoiseHD", 0.5f, 16},      {"DeNoiseHD", 1.0f, 4},
        {"HDLumSharpen", 0.25f, 32},  {"DeNoiseLumIterHD", 0.7f, 8}, {"DeNoiseUHD", 0.0f, 4},
        {"UHDLumSharpen", 1.0f, 4},   {"DeNoiseU2HD", 0.25f, 16},   {"DeNoiseU2HD", 0.3f, 8},
        {"U2HDLumSharpen", 0.0f, 16}, {"DeNoiseAverage", 0.5f, 0},  {"MaskDeNoiseLumHD", 0.5f, 0},
    };
    for (const Case& c : cases) {
        // Quality is read from element 0 of row 1. Nothing else in the block changes between the
        // cases.
        p->p[1][0] = c.quality;
        EXPECT_EQ(MP_HDPassCount(op(c.op).c_str(), p.get()), c.passes) << c.op << " at " << c.quality;
    }
}
