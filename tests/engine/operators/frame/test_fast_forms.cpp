// Every worker with a fast form (AVX2 spans, running sums) against its
// reference form, on images full of the awkward values, at widths that leave
// edge columns and ragged ends for the spans, with and without panorama
// wrap, plain and masked, and with settings a preset may hold (NaN, out of
// range). Both forms must give the same bits.
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/balance_chroma.h"
#include "engine/operators/blur/bokeh.h"
#include "engine/operators/blur/chromatic_aberration.h"
#include "engine/operators/blur/chromatic_zoom.h"
#include "engine/operators/blur/color_clouds.h"
#include "engine/operators/blur/color_contrast.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/hue_sectors_avx2.h"
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/blur/veiling_glare.h"
#include "engine/operators/colour/colour_mix.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/colour/greyscale_filter.h"
#include "engine/operators/colour/tint_red_eyes.h"
#include "engine/operators/colour/tonal_colour.h"
#include "engine/operators/creative/poster_operators.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/denoise/neon_light.h"
#include "engine/operators/denoise/sub_average_denoise.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/relief_lighting.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/operators/painting/fabric_relief.h"
#include "engine/operators/painting/texture_frames.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/styles/style_operators.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/operators/sharpen/gradient_sharpen.h"
#include "engine/operators/sharpen/highlight_operators.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;
using FastFormDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Quiet NaN for the variants and slider sets below. It compares unequal to everything, itself
// included, so a clamp written with < and one written with min or max can treat it differently.
// That is a difference the bit comparison is there to catch.
const float kNaN = std::nanf("");

// Starts from an all-zero block so that a case writes just the rows it uses; the rest read as
// zero. The three weights sum to 1. The block lives on the heap and the caller owns it.
std::unique_ptr<MP_Params> blankParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->previewscalingfactor = 1.0f;
    return params;
}

// Fills columns 0 to 11 of the row with six (x, y) pairs: x in the even columns, evenly spaced
// from 0 to 1, and y in the odd ones. For kRamp, columns 4 and 5 become 0.4 and 0.9. The array
// reference makes the compiler reject a list longer than six.
void curve(MP_Params* params, int row, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y[k];
    }
}

// One additive geometry set in row `row` around the image centre.
void geometrySet(MP_Params* params, int row)
{
    // Expects a row that blankParams left at zero: column 4 and the columns from 8 on are not
    // written here. The row must be the operator's own geometry row, since a wrong one would
    // overwrite a setting or the opacity.
    float* set = params->p[row];
    set[0] = 1.0f;
    set[1] = set[2] = 0.3f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// The header of a window operator at radius r: step 1, lx for r.
void windowHeader(MP_Params* params, int r)
{
    params->loopstep = 1;
    params->cpu_loopstep_mulitplier = 8.0f;
    params->kernel_exponent = 4.0f;
    params->unit_kernel_multiplier = 1.0f;
    // Comes last because the table is worked out from the block, so the exponent and multiplier
    // have to be in place before the call.
    MP_CalcKernelShapeTable(r, params);
}

// Bokeh shapes in the first and last slot of both bokeh operators: a full
// core, a ring of mask 0, a rim falling from 255 and a few faint texels, so
// the gather meets full, partial and empty runs.
void installFastFormBokehShapes()
{
    // Must run after MP_Init and again after each new MP_Init, as the tests below do.
    for (const int slot : {68, 99, 660, 677}) {
        // Three 16-bit channels make 6 bytes a texel, the same 6 that MP_SetTexture is given. Each
        // slot gets its own buffer, so no two slots share memory.
        auto* data = static_cast<uint16_t*>(std::malloc(40 * 40 * 6));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // The centre lies between texels 19 and 20 because the side is even, which keeps
                // the shape symmetric apart from the faint texels.
                const double r = std::hypot(x - 19.5, y - 19.5);
                // The rim starts near 255 just beyond radius 9 and drops by 28 a texel: radius 13
                // gives 255 - 112 = 143 and radius 17 gives 255 - 224 = 31. After that it jumps to
                // 0, so the edge of the shape is a step and not a fade.
                int m = r <= 6.0 ? 255 : r <= 9.0 ? 0 : r <= 17.0 ? 255 - (int)((r - 9.0) * 28.0) : 0;
                // Overrides whatever the radius gave, so weak texels also sit inside the full
                // core, the empty ring and the corners. They break up runs that would otherwise be
                // uniform; texel (0, 0) is one of them.
                if ((x * 7 + y * 3) % 23 == 0)
                    m = 5;
                // The mask goes in the high byte and 0x80 in the low one, in all three channels.
                // Mask 255 is stored as 0xFF80 and mask 0 as 0x0080, so an empty texel is not a
                // zero word: a form that tested the whole 16 bits instead of the mask would
                // disagree.
                for (int c = 0; c < 3; ++c)
                    data[(y * 40 + x) * 3 + c] = (uint16_t)(m << 8 | 0x80);
            }
        MP_SetTexture(slot, 40, 40, data, 6);
    }
}

// Builds pixels * 3 samples from the seed alone. The standard fixes the sequence of mt19937, so a
// seed that fails on one machine gives the same picture on another.
Image awkwardImage(int pixels, uint32_t seed)
{
    // Both ends of the 16-bit range with their neighbours, and the two values around the middle,
    // where a signed 16-bit reading changes sign.
    static const uint16_t awkward[] = {0, 1, 32767, 32768, 65534, 65535};
    std::mt19937 random(seed);
    Image image((size_t)pixels * 3);
    for (uint16_t& v : image) {
        // Picks 0 to 5 take an awkward value and 6 to 9 draw a fresh random one, so about six
        // samples in ten are awkward. Channels are drawn one by one, which makes most pixels
        // strongly coloured until the grey runs are laid over them.
        const uint32_t pick = random() % 10;
        v = pick < 6 ? awkward[pick] : (uint16_t)(random() & 0xFFFF);
    }
    // Runs of one grey and of black give flat neighbourhoods and zero luminance.
    for (int i = 0; i + 12 < pixels; i += 29)
        for (int k = 0; k < 12 && i + k < pixels; ++k)
            for (int c = 0; c < 3; ++c)
                image[3 * (size_t)(i + k) + c] = (i / 29) % 2 ? 0 : 40000;
    // The runs are 12 pixels long and start every 29 pixels in memory order: grey 40000 at 0,
    // black at 29, grey at 58. They ignore row ends, so on narrow images one run spans several
    // rows. Images of 12 pixels or fewer, such as 1 x 1 and 2 x 3, get none.
    return image;
}

// Ties a worker to the parameter rows the harness has to know about. The rows differ between
// operators, so a wrong blendRow would put the opacity into a setting and leave the real opacity
// at zero.
struct FastFormCase {
    const char* name;
    FastFormDriver driver;
    // -1 if the operator has none; the harness then leaves the opacity alone, as the index would
    // otherwise point before the first row.
    int blendRow;     // layer method and opacity row
    int geometryRow;  // -1: the operator has none
    // Runs on a block fresh from blankParams. It may be null where a test fills the block itself,
    // because runFastForm does not call it.
    void (*settings)(MP_Params*);
};

// Rises to 1 at x = 0.6 and falls again, so the curve is not monotonic and a lookup that is off by
// a little gives a different value nearly everywhere.
const float kRamp[6] = {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f};

// The first test draws a new image for each combination, so a case inserted in the middle changes
// the pictures of those after it. New cases go through the variants too, which overwrite column 0
// of rows 0 and 1 whatever the operator keeps there.
const FastFormCase kFastFormCases[] = {
    {"DeNoiseAverage", MP_calcPixelDeNoiseAverage, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         curve(p, 1, kRamp);
     }},
    // A flat curve is read once, not per pixel.
    {"DeNoiseAverage, flat curve", MP_calcPixelDeNoiseAverage, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         curve(p, 1, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f});
     }},
    {"SubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, -1, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.9f;
         p->p[1][0] = 0.6f;
     }},
    {"SubDeNoiseAverage, whole mean share", MP_calcPixelSubDeNoiseAverage, -1, 2,
     [](MP_Params* p) {
         // Both shares at their upper end, unlike the 0.9 and 0.6 of the case before.
         p->p[0][0] = 1.0f;
         p->p[1][0] = 1.0f;
     }},
    {"Sharpen", MP_calcPixelSharpen, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         curve(p, 1, kRamp);
     }},
    {"SubSharpen", MP_calcPixelSubSharpen, -1, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.4f;
     }},
    {"DeNoiseMinMax", MP_calcPixelDeNoiseMinMax, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.6f;
         curve(p, 1, kRamp);
     }},
    {"HighlightProtect", MP_calcPixelHighlightProtect, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.5f;
         p->p[2][0] = 0.7f;
     }},
    {"HighlightRecover", MP_calcPixelHighlightRecover, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.5f;
         p->p[2][0] = 1.0f;
     }},
    {"GradientSharpen", MP_calcPixelGradientSharpen, 6, 7,
     [](MP_Params* p) {
         p->p[0][0] = 0.5f;
         p->p[1][0] = 0.25f;
         p->p[2][0] = 0.05f;
         p->p[3][0] = 0.5f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 0.4f;
     }},
    // Half-size 7, the widest window whose gradient comes from the band's
    // window sums, and 12, which takes the row loop.
    {"GradientSharpen half 7", MP_calcPixelGradientSharpen, 6, 7,
     [](MP_Params* p) {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 1.0f;
         p->p[2][0] = 0.02f;
         p->p[3][0] = 0.5f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 0.4f;
     }},
    {"GradientSharpen half 12", MP_calcPixelGradientSharpen, 6, 7,
     [](MP_Params* p) {
         // Differs from the half 7 case in this setting alone, 1.0 against 0.6, so the pair
         // compares the two ways to the gradient with all else equal.
         p->p[0][0] = 1.0f;
         p->p[1][0] = 1.0f;
         p->p[2][0] = 0.02f;
         p->p[3][0] = 0.5f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 0.4f;
     }},
    {"GradationLagrange", MP_calcPixelGradationLagrange, 1, 2,
     [](MP_Params* p) {
         const float y[6] = {0.0f, 0.3f, 0.5f, 0.6f, 0.9f, 1.0f};
         curve(p, 0, y);
     }},
    {"ColorGradation", MP_calcPixelColorGradation, 3, 4,
     [](MP_Params* p) {
         const float r[6] = {0.0f, 0.4f, 0.5f, 0.7f, 0.9f, 1.0f};
         const float g[6] = {0.1f, 0.2f, 0.5f, 0.6f, 0.8f, 0.9f};
         // Three different curves in rows 0 to 2: a form that read the wrong row for a channel
         // would give other bits.
         curve(p, 0, r);
         curve(p, 1, g);
         curve(p, 2, kRamp);
     }},
    {"NeonLight", MP_calcPixelNeonLight, 4, 5,
     [](MP_Params* p) {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.1f;
         p->p[2][0] = 0.4f;
         // Three unequal values in columns 2 to 4, so swapped channels would show. Columns 0 and 1
         // of the row stay zero.
         p->p[3][2] = 0.9f;
         p->p[3][3] = 0.1f;
         p->p[3][4] = 0.2f;
     }},
    {"AdjustLuminance", MP_calcPixelAdjustLuminance, 8, 9,
     [](MP_Params* p) {
         // Gives 0, 0.15, 0.3 and so on up to 1.05 for the eighth setting, which lies just above 1
         // even in the plain variant.
         for (int k = 0; k < 8; ++k)
             p->p[k][0] = 0.15f * (float)k;
     }},
    {"LensCorrection barrel", MP_calcPixelLensCorrection, 2, 3,
     [](MP_Params* p) {
         // The first setting lies below 0.5 here and above it in the pincushion case, so the two
         // cases bend the picture in opposite directions.
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.4f;
         p->p[1][1] = 0.7f;
     }},
    {"LensCorrection pincushion", MP_calcPixelLensCorrection, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.6f;
         p->p[1][1] = 0.3f;
     }},
    {"ColorMix", MP_calcPixelColorMix, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         p->p[1][2] = 0.9f;
         p->p[1][3] = 0.2f;
         p->p[1][4] = 0.4f;
     }},
    {"ColorTemperature", MP_calcPixelColorTemperature, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         curve(p, 1, kRamp);
     }},
    {"Greyscale", MP_calcPixelGreyscale, 6, 7,
     [](MP_Params* p) {
         // Six unequal settings from 0.1 to 0.95, so that two of them swapped would change the
         // result.
         for (int k = 0; k < 6; ++k)
             p->p[k][0] = 0.1f + 0.17f * (float)k;
     }},
    {"ColorFilter", MP_calcPixelColorFilter, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.4f;
         p->p[1][0] = 0.45f;
         p->p[2][0] = 0.3f;
     }},
    // The harness's destination (all 7) is the processed picture here.
    {"OriginalBlend", MP_calcPixelOriginalBlend, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.1f;
         curve(p, 1, kRamp);
     }},
    {"ColorTint", MP_calcPixelColorTint, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         curve(p, 1, kRamp);
     }},
    {"RedEyes", MP_calcPixelRedEyes, 1, 2, [](MP_Params* p) { p->p[0][0] = 0.6f; }},
    {"GaussAura",
     [](int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p) {
         // This worker takes one argument more than FastFormDriver allows. The lambda captures
         // nothing, so it converts to the plain function pointer, and it fixes that argument at 4.
         return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
     },
     3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.4f;
     }},
    {"ImageSmooth", MP_calcPixelImageSmooth, 3, 4,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.006f;
         p->p[1][0] = 0.4f;
         curve(p, 2, kRamp);
     }},
    {"ChannelSmooth", MP_calcPixelChannelSmooth, 4, 5,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.006f;
         // Upper end of the range here, while ImageSmooth uses 0.4 in the same row with the same
         // window.
         p->p[1][0] = 1.0f;
         p->p[2][0] = 0.5f;
         p->p[3][0] = 1.4f;
     }},
    {"VeilingGlare", MP_calcPixelVeilingGlare, 3, 4,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.006f;
         p->p[1][0] = 0.8f;
         curve(p, 2, kRamp);
     }},
    {"ChromaticAberration", MP_calcPixelChromaticAberration, 2, 3,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.1f;
         p->p[1][0] = 0.7f;
     }},
    {"ColorClouds", MP_calcPixelColorClouds, 3, 4,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.006f;
         p->p[1][0] = 0.6f;
         curve(p, 2, kRamp);
     }},
    {"WaxPaint", MP_calcPixelWaxPaint, 3, 4,
     [](MP_Params* p) {
         // Does not use windowHeader: the exponent is 2 instead of 4, and loopstep and its
         // multiplier keep the zeros of blankParams. Plastics is set up the same way.
         p->unit_kernel_multiplier = 1.0f;
         p->kernel_exponent = 2.0f;
         MP_CalcKernelShapeTable(3, p);
         p->p[0][0] = 0.06f;
         p->p[1][0] = 0.5f;
         p->p[2][0] = 0.2f;
         p->p[2][1] = 0.7f;
     }},
    {"Warp", MP_calcPixelWarp, 4, 5,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.4f;
         p->p[2][0] = 0.3f;
         p->p[2][1] = 0.8f;
         curve(p, 3, kRamp);
     }},
    {"Plastics", MP_calcPixelPlastics, 3, 4,
     [](MP_Params* p) {
         p->unit_kernel_multiplier = 1.0f;
         p->kernel_exponent = 2.0f;
         MP_CalcKernelShapeTable(3, p);
         p->p[0][0] = 0.06f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 0.9f;
         p->p[2][1] = 0.4f;
     }},
    {"ColorContrast", MP_calcPixelColorContrast, 3, 4,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.006f;
         p->p[1][0] = 0.7f;
         curve(p, 2, kRamp);
     }},
    {"BalanceChroma", MP_calcPixelBalanceChroma, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.2f;
         curve(p, 2, kRamp);
     }},
    {"HueExpose", MP_calcPixelHueExpose, 6, 7,
     [](MP_Params* p) {
         // Holds both ends, 0 and 1, and uneven values between them, so neighbouring hue sectors
         // pull in different directions.
         const float sliders[6] = {0.9f, 0.2f, 0.6f, 0.0f, 1.0f, 0.35f};
         for (int i = 0; i < 6; ++i)
             p->p[i][0] = sliders[i];
     }},
    {"GammaColor", MP_calcPixelGammaColor, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.5f;
         p->p[2][0] = 0.9f;
     }},
    {"ColorBalance", MP_calcPixelColorBalance, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.5f;
     }},
    // Full turns both ways wrap the hue across 0 and 360.
    {"HueShift", MP_calcPixelHueShift, 6, 7,
     [](MP_Params* p) {
         const float sliders[6] = {0.9f, 0.2f, 0.6f, 0.0f, 1.0f, 0.35f};
         for (int i = 0; i < 6; ++i)
             p->p[i][0] = sliders[i];
     }},
    // Channels pushed outwards and pulled in about an off-centre point; the
    // settings out of range send many samples outside the image.
    {"ChromaticZoom", MP_calcPixelChromaticZoom, 5, 6,
     [](MP_Params* p) {
         // Three different amounts, so the channels part from one another. Row 3 is left at zero.
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 1.0f;
         p->p[4][0] = 0.3f;
         p->p[4][1] = 0.6f;
     }},
    {"Posterize", MP_calcPixelPosterize, 1, 2, [](MP_Params* p) { p->p[0][0] = 0.6f; }},
    {"Popart", MP_calcPixelPopart, 5, 6,
     [](MP_Params* p) {
         p->p[0][0] = 0.25f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 0.7f;
         p->p[3][0] = 0.4f;
         p->p[4][0] = 0.6f;
     }},
    // Tiles that divide the picture evenly: each sample is turned for all its tiles at once.
    {"Popart, two by two even tiles", MP_calcPixelPopart, 5, 6,
     [](MP_Params* p) {
         p->p[0][0] = 0.12f;
         p->p[1][0] = 0.8f;
         p->p[2][0] = 0.4f;
         p->p[3][0] = 0.9f;
         p->p[4][0] = 0.2f;
     }},
    {"Popart, four by four even tiles, hue far out", MP_calcPixelPopart, 5, 6,
     [](MP_Params* p) {
         p->p[0][0] = 0.35f;
         // Far beyond a slider's 0 to 1, so the hue has to be brought back over many turns and
         // rounding in the two forms has room to drift apart.
         p->p[1][0] = 100.0f;
         p->p[2][0] = 0.5f;
         p->p[3][0] = 0.1f;
         p->p[4][0] = 0.7f;
     }},
    {"Psycho", MP_calcPixelPsycho, 4, 5,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.4f;
         curve(p, 3, kRamp);
     }},
    // Gradation window operators.
    {"Erode", MP_calcPixelErode, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.15f;
         p->p[1][0] = 0.3f;
         curve(p, 2, kRamp);
     }},
    {"Dilate", MP_calcPixelDilate, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.1f;
         p->p[1][0] = 0.8f;
         curve(p, 2, kRamp);
     }},
    {"Doppler", MP_calcPixelDoppler, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.6f;
         curve(p, 2, kRamp);
     }},
    {"LightTuner", MP_calcPixelLightTuner, 3, 4,
     [](MP_Params* p) {
         windowHeader(p, 3);
         p->p[0][0] = 0.07f;
         p->p[1][0] = 0.4f;
         p->p[2][0] = 0.8f;
         p->p[2][1] = 0.1f;
     }},
    {"SoftRelief", MP_calcPixelSoftRelief, 6, 7,
     [](MP_Params* p) {
         windowHeader(p, 2);
         p->p[0][0] = 0.05f;
         p->p[1][0] = 0.7f;
         p->p[2][0] = 0.3f;
         p->p[3][0] = 0.6f;
         p->p[4][0] = 0.2f;
         p->p[4][1] = 0.9f;
         p->p[5][2] = 0.3f;
         p->p[5][3] = 0.5f;
         p->p[5][4] = 0.9f;
     }},
    {"AddReflector", MP_calcPixelAddReflector, 2, 3,
     [](MP_Params* p) {
         windowHeader(p, 4);
         // Replaces the 1.0 from blankParams; no other case in the table changes this field.
         p->previewscalingfactor = 0.2f;
         p->p[0][0] = 0.1f;
         p->p[0][1] = 0.7f;
         p->p[1][2] = 0.9f;
         p->p[1][3] = 0.4f;
         p->p[1][4] = 0.2f;
     }},
    {"RemoveArtifacts", MP_calcPixelRemoveArtifacts, 3, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.4f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 0.6f;
     }},
    {"Daytime", MP_calcPixelDaytime, 2, 3,
     [](MP_Params* p) {
         // The hour as a share of the day: 7.5 / 24 = 0.3125. The night case below uses 1 / 24,
         // about 0.042, to reach the other part of the worker.
         p->p[0][0] = 7.5f / 24.0f;
         curve(p, 1, kRamp);
     }},
    {"Daytime at night", MP_calcPixelDaytime, 2, 3,
     [](MP_Params* p) {
         p->p[0][0] = 1.0f / 24.0f;
         curve(p, 1, kRamp);
     }},
    // Windows of 16 and 7 working pixels on copies of 1 to 24 columns.
    {"BokehBlur", MP_calcPixelBokehBlur, 6, 7,
     [](MP_Params* p) {
         // Row 0 stays at zero here and in BokehLight. The variants that write p[0][0], with NaN
         // and with 7, are the ones that move it.
         p->p[1][0] = 0.2f;
         p->p[2][0] = 0.3f;
         p->p[3][0] = 0.6f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 0.5f;
     }},
    {"BokehLight", MP_calcPixelBokehLight, 6, 7,
     [](MP_Params* p) {
         p->p[1][0] = 0.09f;
         p->p[2][0] = 0.7f;
         p->p[3][0] = 0.4f;
         p->p[4][0] = 0.6f;
         p->p[5][0] = 0.5f;
     }},
    // The 3 x 3 worker (eight and sixteen lanes, luminance from the source rows).
    {"TMmeandiff 3 x 3", MP_calcPixelTMmeandiff, 6, 7,
     [](MP_Params* p) {
         // Radius 1 is what makes the window 3 x 3; a larger radius would leave the worker named
         // above untested.
         windowHeader(p, 1);
         p->p[0][0] = 0.0f;
         p->p[1][0] = 0.7f;
         p->p[2][0] = 0.9f;
         p->tmedgeprotectexp = 0.5f;
         p->tmedgeprotectmul = 0.5f;
         curve(p, 5, kRamp);
     }},
};

// Variations of the block that every case runs with: the weights and
// settings a preset may hold, the masked tail, panorama wrap.
struct Variant {
    const char* name;
    void (*apply)(MP_Params*, const FastFormCase&);
    // Passed to runFastForm, because panorama wrap is a mode of the engine and not a field of the
    // block.
    bool panorama;
};

const Variant kVariants[] = {
    {"plain", [](MP_Params*, const FastFormCase&) {}, false},
    {"panorama", [](MP_Params*, const FastFormCase&) {}, true},
    {"weights summing above 1",
     [](MP_Params* p, const FastFormCase&) {
         // The sum becomes 2.5, so the luminance of a bright pixel passes the 16-bit maximum and
         // both forms must limit or wrap it alike.
         p->lumr = 1.0f;
         p->lumg = 1.0f;
         p->lumb = 0.5f;
     },
     false},
    {"weights outside 0 to 1",
     [](MP_Params* p, const FastFormCase&) {
         // The blue weight keeps 0.114. A pixel with red alone now has negative luminance, and one
         // with green alone goes far above white.
         p->lumr = -0.5f;
         p->lumg = 3.0f;
     },
     false},
    {"NaN weight", [](MP_Params* p, const FastFormCase&) { p->lumg = kNaN; }, false},
    {"NaN first setting", [](MP_Params* p, const FastFormCase&) { p->p[0][0] = kNaN; }, false},
    {"NaN second setting", [](MP_Params* p, const FastFormCase&) { p->p[1][0] = kNaN; }, false},
    {"settings out of range",
     [](MP_Params* p, const FastFormCase&) {
         // What these two cells mean depends on the operator. They are mostly plain settings, but
         // where a curve fills the row, column 0 is the x of its first point, and where blendRow
         // is 1, as for Posterize, the second one is the layer method. The two NaN variants hit
         // the same cells.
         p->p[0][0] = 7.0f;
         p->p[1][0] = -3.0f;
     },
     false},
    {"layer method and opacity",
     [](MP_Params* p, const FastFormCase& c) {
         if (c.blendRow >= 0) {
             // Replaces the 100 percent set by the harness with method 5 at 60 percent, so the
             // blending step itself is compared. Cases without a blend row repeat the plain
             // variant here.
             p->p[c.blendRow][0] = 5.0f;
             p->p[c.blendRow][1] = 60.0f;
         }
     },
     false},
    {"geometry set",
     [](MP_Params* p, const FastFormCase& c) {
         // Takes the masked route together with panorama wrap, which this variant also turns on.
         if (c.geometryRow >= 0)
             geometrySet(p, c.geometryRow);
     },
     true},
};

// Runs one form once, on its own copies of the block and the source, so nothing a worker writes
// into them can reach the second run. Which form runs is decided beforehand by
// MP_SetOperatorFastPath.
Image runFastForm(const FastFormCase& test, const MP_Params& base, const Image& source, int width, int height, bool panorama)
{
    // The mode outlives the call, so it is put back to 0 below before anything else runs.
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    MP_Params params = base;
    // A known fill shows up a sample that one form writes and the other skips. It must be the same
    // for both runs, since OriginalBlend also reads it as input.
    Image out(source.size(), 7);
    Image in = source;
    // The two 6s are the bytes of a pixel, three 16-bit channels. EXPECT is used because an ASSERT
    // returns from the function without a value and so does not compile where an image is
    // returned.
    EXPECT_EQ(test.driver(width, height, in.data(), out.data(), 6, 6, &params), MP_SUCCESS) << test.name;
    MP_UI_SetPanoramaMode(0);
    return out;
}

}  // namespace

// Runs each case with ten variants at seven sizes, first with the reference form and then with the
// fast one, on the same block and picture. A mismatch does not stop the loop, so one run lists all
// the combinations that differ.
TEST(FastForms, GiveTheReferenceBits)
{
    struct Size {
        int width, height;
    };
    // From images smaller than a window up to 48 x 20. Width 10 leaves eight pixels between two
    // edge columns, 43 is two groups of sixteen and eleven over, and 48 is three whole groups.
    const Size sizes[] = {{1, 1}, {2, 3}, {9, 2}, {10, 4}, {43, 9}, {40, 17}, {48, 20}};
    MP_Init("", 3, 1920, 1080);
    installFastFormBokehShapes();
    uint32_t seed = 1;
    for (const FastFormCase& test : kFastFormCases)
        for (const Variant& variant : kVariants)
            for (const Size& size : sizes) {
                auto params = blankParams();
                test.settings(params.get());
                // blankParams leaves the opacity at zero. It is set after the settings and before
                // the variant, so that the variant can still lower it.
                if (test.blendRow >= 0)
                    params->p[test.blendRow][1] = 100.0f;
                variant.apply(params.get(), test);
                // Drawn once for both runs; the seed moves on for the next combination.
                const Image source = awkwardImage(size.width * size.height, seed++);
                MP_SetOperatorFastPath(false);
                const Image reference = runFastForm(test, *params, source, size.width, size.height, variant.panorama);
                MP_SetOperatorFastPath(true);
                const Image fast = runFastForm(test, *params, source, size.width, size.height, variant.panorama);
                EXPECT_EQ(fast, reference) << test.name << ", " << variant.name << ", " << size.width << " x "
                                           << size.height;
            }
    // The switch outlives the test. The thread test further down does not set it and relies on it
    // being on.
    MP_SetOperatorFastPath(true);
    MP_Release();
}

namespace {

// 8-bit RGB of the nasty values 0, 1, 127, 128 and 255 and random bytes, in
// the slots of the overlay spans below: projection's wall (340) and cloth's
// texture (4), 37 texels wide so that the texel rows have a tail.
void installNastyOverlayTextures(uint32_t seed)
{
    // The 8-bit counterpart of the values in awkwardImage: both ends, a neighbour of zero, and the
    // two values around the middle.
    static const uint8_t awkward[] = {0, 1, 127, 128, 255};
    // One generator serves both slots, so the second texture continues the sequence and differs
    // from the first.
    std::mt19937 random(seed);
    const int side = 37;
    for (int slot : {340, 4}) {
        auto* texels = static_cast<uint8_t*>(std::malloc((size_t)side * side * 3));
        for (int i = 0; i < side * side * 3; ++i) {
            // Five picks in eight take an awkward value, the rest a random byte.
            const uint32_t pick = random() % 8;
            texels[i] = pick < 5 ? awkward[pick] : (uint8_t)(random() & 0xFF);
        }
        // 3 bytes a texel here, against 6 for the bokeh shapes. 37 texels are two groups of
        // sixteen and five over.
        MP_SetTexture(slot, side, side, texels, 3);
    }
}

}  // namespace

// Projection's and cloth's plain spans (sixteen pixels a step, streamed where
// a row starts on 16 bytes) over the nasty values; their masked rows are
// held to the reference by their own tests.
TEST(FastForms, OverlaySpansGiveTheReferenceBits)
{
    // The three values go to column 0 of rows 1 to 3; row 0 stays at zero.
    struct Case {
        const char* name;
        FastFormDriver driver;
        float p1, p2, p3;
    };
    const Case cases[] = {
        {"projection", MP_calcPixelStructureProjection, 0.7f, 0.3f, 0.0f},
        {"projection, flipped", MP_calcPixelStructureProjection, 0.2f, 1.0f, 1.0f},
        {"cloth", MP_calcPixelStructureCloth, 0.8f, 0.7f, 1.0f},
        {"cloth, shallow", MP_calcPixelStructureCloth, 0.1f, 1.0f, 0.05f},
    };
    struct Size {
        int width, height;
    };
    // Width 16 is exactly one step, 9 is less than one, and 136 is eight steps and eight pixels
    // over. 136 is also more than three times the texture's 37 texels.
    const Size sizes[] = {{2, 3}, {9, 2}, {16, 3}, {43, 9}, {40, 17}, {136, 5}};
    MP_Init("", 3, 1920, 1080);
    uint32_t seed = 11;
    for (const Case& c : cases)
        for (const Size& size : sizes) {
            // Textures and source share a seed, which moves on after both are made, so each
            // combination gets new textures as well as a new picture.
            installNastyOverlayTextures(seed);
            auto params = blankParams();
            params->p[1][0] = c.p1;
            params->p[2][0] = c.p2;
            params->p[3][0] = c.p3;
            params->p[4][1] = 100.0f;
            const Image source = awkwardImage(size.width * size.height, seed++);
            // Just the name and the driver matter to runFastForm. The settings were written above,
            // so the pointer is null.
            const FastFormCase test{c.name, c.driver, 4, 5, nullptr};
            MP_SetOperatorFastPath(false);
            const Image reference = runFastForm(test, *params, source, size.width, size.height, false);
            MP_SetOperatorFastPath(true);
            const Image fast = runFastForm(test, *params, source, size.width, size.height, false);
            // Guards against an empty success: if the overlay did nothing, both forms would return
            // the source and agree.
            EXPECT_NE(reference, source) << c.name;
            EXPECT_EQ(fast, reference) << c.name << ", " << size.width << " x " << size.height;
        }
    MP_SetOperatorFastPath(true);
    MP_Release();
}

namespace {

// The first n in [0, 2^21) whose divideBy9 is not n / 9, or -1.
MP_AVX2 int firstWrongDivisionByNine()
{
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // The limit leaves room for nine 16-bit samples, whose sum is at most 9 * 65535 = 589815. It
    // is a multiple of eight, so the last step ends exactly at 2^21 - 1.
    for (int n = 0; n < (1 << 21); n += 8) {
        // The aligned store needs a 32-byte boundary and may trap without it.
        alignas(32) int32_t q[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(q),
                           mp_avx2::divideBy9(_mm256_add_epi32(_mm256_set1_epi32(n), step)));
        for (int i = 0; i < 8; ++i)
            if (q[i] != (n + i) / 9)
                return n + i;
    }
    // No number tested is negative, so -1 cannot be mistaken for a wrong result.
    return -1;
}

}  // namespace

TEST(FastForms, DivisionByNineIsExactOverItsRange)
{
    // Has to come before the call: the helper uses AVX2 instructions, which a processor without
    // them cannot execute.
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    EXPECT_EQ(firstWrongDivisionByNine(), -1);
}

namespace {

// The first index whose unitRoot8 is not hue shift's root table entry, or -1.
MP_AVX2 int firstRootOffTheTable()
{
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Steps by eight entries, so the table size has to be a multiple of eight; otherwise the last
    // comparison would read past its end.
    for (int i = 0; i < MP_OPERATOR_LUT_SIZE; i += 8) {
        alignas(32) float root[8];
        _mm256_store_ps(root, mp_hue_avx2::unitRoot8(_mm256_add_epi32(_mm256_set1_epi32(i), step)));
        // Compares bits, not values: with == a zero of the wrong sign would pass and equal NaNs
        // would fail. The eight entries are checked in one go, and one by one just to find the
        // index after a mismatch.
        if (std::memcmp(root, MP_RangeWeightLUT + i, sizeof root) != 0)
            for (int k = 0; k < 8; ++k)
                if (std::memcmp(&root[k], &MP_RangeWeightLUT[i + k], sizeof(float)) != 0)
                    return i + k;
    }
    return -1;
}

}  // namespace

// Hue shift's vector form computes its root table's entries instead of
// reading them.
TEST(FastForms, HueShiftRootIsItsTableOverTheWholeTable)
{
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    MP_Init("", 3, 1920, 1080);
    auto params = blankParams();
    params->p[6][1] = 100.0f;
    Image pixel{1000, 2000, 3000};
    // Runs hue shift on a single pixel first, so that the table holds hue shift's roots when it is
    // compared. ASSERT stops here on failure, as the comparison would then say nothing.
    ASSERT_EQ(MP_calcPixelHueShift(1, 1, pixel.data(), pixel.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(firstRootOffTheTable(), -1);
    MP_Release();
}

// Hue shift's sixteen-lane rows (four groups a step, then single groups, then
// the eight-lane and scalar ends) over the nasty values and over colours of
// every hue, with turns that wrap, a preset's NaN and infinite sliders, and
// in place.
TEST(FastForms, HueShiftWideRowsGiveTheReferenceBits)
{
    // The sliders of the table case, a milder mix, all at 1, all at 0, and last the values that
    // are not finite or lie above 1.
    const float settings[][6] = {
        {0.9f, 0.2f, 0.6f, 0.0f, 1.0f, 0.35f},
        {0.6f, 0.45f, 0.55f, 0.4f, 0.7f, 0.35f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {kNaN, INFINITY, -INFINITY, 0.75f, 0.25f, 2.0f},
    };
    struct Size {
        int width, height;
    };
    // Each width ends its rows differently: 211 is three steps of 64, one group of sixteen and
    // three pixels; 64 is one step and nothing over; 130 is two steps and two pixels; 47 is two
    // groups, one of eight and seven pixels.
    const Size sizes[] = {{211, 5}, {64, 3}, {130, 2}, {47, 4}};
    MP_Init("", 3, 1920, 1080);
    uint32_t seed = 77;
    for (const auto& sliders : settings)
        for (const Size& size : sizes)
            for (const bool anyColour : {false, true}) {
                auto params = blankParams();
                for (int i = 0; i < 6; ++i)
                    params->p[i][0] = sliders[i];
                params->p[6][1] = 100.0f;
                const int pixels = size.width * size.height;
                Image source = awkwardImage(pixels, seed++);
                // Replaces the whole awkward picture, grey runs included, with evenly spread
                // random samples, which reach hues that the extreme values seldom give.
                if (anyColour) {
                    std::mt19937 random(seed++);
                    for (uint16_t& v : source)
                        v = (uint16_t)(random() & 0xFFFF);
                }
                const FastFormCase test{"HueShift", MP_calcPixelHueShift, 6, 7, nullptr};
                MP_SetOperatorFastPath(false);
                const Image reference = runFastForm(test, *params, source, size.width, size.height, false);
                MP_SetOperatorFastPath(true);
                const Image fast = runFastForm(test, *params, source, size.width, size.height, false);
                EXPECT_EQ(fast, reference) << size.width << " x " << size.height << ", sliders " << sliders[0];
                MP_Params inPlace = *params;
                Image image = source;
                // The fast path is still on, so this is the vector form with source and
                // destination in one buffer, held to the reference made with two. A group that
                // wrote pixels before a later one had read them would show here. runFastForm
                // cannot do this, as it keeps separate buffers.
                ASSERT_EQ(MP_calcPixelHueShift(size.width, size.height, image.data(), image.data(), 6, 6, &inPlace),
                          MP_SUCCESS);
                EXPECT_EQ(image, reference) << "in place, " << size.width << " x " << size.height;
            }
    MP_SetOperatorFastPath(true);
    MP_Release();
}

// The fast forms keep per-band rows (luminance, column sums): the bytes must
// not depend on how the rows are cut into bands.
TEST(FastForms, SameBytesAtOneThreeAndEightThreads)
{
    const int width = 61;
    // 45 rows split evenly into three bands but not into eight, so at eight threads the bands
    // cannot all be of one height.
    const int height = 45;
    const Image source = awkwardImage(width * height, 4242);
    // Holds the single-thread results in table order. The list of thread counts must therefore
    // start with 1, or first[i] would be read before it exists.
    std::vector<Image> first;
    for (int threads : {1, 3, 8}) {
        // The thread count is fixed at initialisation, so the engine is started and released for
        // each count, and the bokeh shapes are installed again each time.
        MP_Init("", threads, 1920, 1080);
        installFastFormBokehShapes();
        for (size_t i = 0; i < std::size(kFastFormCases); ++i) {
            const FastFormCase& test = kFastFormCases[i];
            auto params = blankParams();
            test.settings(params.get());
            if (test.blendRow >= 0)
                params->p[test.blendRow][1] = 100.0f;
            const Image out = runFastForm(test, *params, source, width, height, false);
            if (threads == 1)
                first.push_back(out);
            else
                EXPECT_EQ(out, first[i]) << test.name << " at " << threads << " threads";
        }
        MP_Release();
    }
}

// The sixteen-lane rows of the average and sub-average denoise (where the
// processor has AVX-512): widths around one and two groups of sixteen, where
// the last group overlaps the one before, and a frame above the size whose
// results bypass the cache, with an odd width so that its rows start at
// every alignment.
TEST(FastForms, DenoiseSixteenLaneRowsGiveTheReferenceBits)
{
    struct Size {
        int width, height;
        bool panorama;
    };
    // Less one edge column on each side, 17, 18 and 19 leave 15, 16 and 17 pixels, and 33 to 35
    // leave 31 to 33. The large frame takes 2101 * 2000 * 6 bytes, about 25 MB. Its rows are 12606
    // bytes, 2 short of a multiple of 64, so the row starts step through all 32 even offsets.
    const Size sizes[] = {{17, 5, false}, {18, 5, true},  {19, 4, false}, {33, 4, true},
                          {34, 4, false}, {35, 5, true},  {2101, 2000, false}};
    MP_Init("", 3, 1920, 1080);
    uint32_t seed = 77;
    for (const FastFormCase& test : kFastFormCases) {
        // Picks the cases by worker and not by name, so the flat curve and whole mean share
        // settings come along, four cases in all.
        if (test.driver != MP_calcPixelDeNoiseAverage && test.driver != MP_calcPixelSubDeNoiseAverage)
            continue;
        for (const Size& size : sizes) {
            auto params = blankParams();
            test.settings(params.get());
            if (test.blendRow >= 0)
                params->p[test.blendRow][1] = 100.0f;
            const Image source = awkwardImage(size.width * size.height, seed++);
            MP_SetOperatorFastPath(false);
            const Image reference = runFastForm(test, *params, source, size.width, size.height, size.panorama);
            MP_SetOperatorFastPath(true);
            const Image fast = runFastForm(test, *params, source, size.width, size.height, size.panorama);
            // Compares as a plain true or false, which keeps the sample values of the large frame
            // out of the message.
            EXPECT_TRUE(fast == reference) << test.name << ", " << size.width << " x " << size.height;
        }
    }
    MP_SetOperatorFastPath(true);
    MP_Release();
}
