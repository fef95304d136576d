/*
 * Enlarges or reduces one image and leaves the result in SRimage. MP_SR_CalcSuperResolution clamps
 * its arguments into the shared settings and values, sizes the buffers and runs the zoom steps. In
 * a step the work image is sharpened and reconstructed into SRimage by symmetricPasses, which goes
 * through CalcSuperResolution_doCalc and MP_SR_CalcGammaAlias; SRimage then becomes the next work
 * image. Exact scaling, final sharpening, grain and overlays follow the steps. Everything runs on
 * global buffers and settings, so two calls must not overlap.
 */
#include "engine/superresolution/sr_entry.h"

#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/deblur/deblur_local.h"
#include "engine/operators/deblur/sr_local_kernel_sharpen.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/operators/sharpen/sharpen_overdrive.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress_values.h"
#include "engine/settings.h"
#include "engine/superresolution/big_pattern_matching.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/split_screen.h"
#include "engine/superresolution/sr_colour_normalisation.h"
#include "engine/superresolution/sr_grain.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_reconstruction.h"
#include "engine/superresolution/sr_stack.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"
#include "engine/superresolution/sr_transforms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char* const kSrRule = "----------------------------------------------------------------------\r\n";
// Valid patch types are 0..39: MP_SR_CalcGammaAlias takes the symmetry from the tens and the blend
// steps from the units.
constexpr int kPatchTypes = 40;
// Operators are skipped on images this large (their 32-bit offsets).
constexpr int64_t kOperatorPixelLimit = 715827881;

bool debug()
{
    return MP_UI_GetDebugOutput() != 0;
}

bool cancelled()
{
    return MP_UI_GetCancelRequest() != 0;
}

float finiteOr(float value, float fallback)
{
    // Has to come before a clamp: comparisons with NaN are false, so std::clamp would hand a NaN
    // on.
    return std::isfinite(value) ? value : fallback;
}

// A zeroed parameter block with the luminance weights, as every stage gets.
std::unique_ptr<MP_Params> stageParams()
{
    auto params = std::make_unique<MP_Params>();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    return params;
}

// Six curve points at x = 0, 0.2, ..., 1 into one parameter row.
void setPoints(MP_Params& params, int row, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i) {
        params.p[row][2 * i] = 0.2f * (float)i;
        params.p[row][2 * i + 1] = y[i];
    }
    // The end points are written outright, so rounding in 0.2f * i cannot move them off 0 and 1.
    params.p[row][0] = 0.0f;
    params.p[row][10] = 1.0f;
}

void setBlend(MP_Params& params, int row, float method)
{
    params.p[row][0] = method;
    params.p[row][1] = 100.0f;
}

double finishStage(double stamp, int total)
{
    // A negative total returns the time without adding it to a slot.
    const double ms = MP_GetElapsedMs(stamp);
    if (total >= 0)
        MP_SR_timing[total] += ms;
    return ms;
}

// The values of one call after clamping, as the stages read them.
struct Call {
    float zoom;
    float contrast, tone, saturation, artifacts, sharpen, grain;
    int sharpenlocal, sharpenodrv, grainspace;
    int denoisealias, qualityalias, gammaalias, symalias, multiexp, subpixel;
    int searchtype, colornorm;
    int category;
    int sequenceMem, recalcTable, splitFlags;
    // Number of zoom steps, extra subpixel steps included. Sharpening and grain are divided by it
    // or by its root, so that their sum over the steps stays bounded.
    int levels;  // L
    float stepBudget, overdriveBudget, grainBudget;
    bool grainActive;
    int width, height;  // base
};

// Source and destination may be the same image, as in preStages. The main call also uses it to
// colour the caller's source into the work image.
void colourStage(const Call& call, const uint16_t* source, uint16_t* destination, int w, int h)
{
    const double stamp = MP_GetTimeStamp();
    auto params = stageParams();
    params->p[0][0] = call.saturation;
    setPoints(*params, 1, {0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f});
    setBlend(*params, 2, 0.0f);
    MP_calcPixelColorIntensity(w, h, const_cast<uint16_t*>(source), destination, 6, 6, params.get());
    const double ms = finishStage(stamp, MP_SR_T_COLOR);
    if (debug())
        printf("%11.4f ms Color: %f \r\n", ms, call.saturation);
}

// Denoise, contrast, brightness and colour on the work image of step 0.
void preStages(const Call& call, uint16_t* work, int w, int h, bool downscale)
{
    // Reports progress for a pure reduction alone; in an enlargement the reconstruction passes own
    // the progress range.
    auto progress = [&](float value) {
        if (downscale)
            ProgressSetEngineValue(call.category, value);
    };
    if (call.artifacts > 0.0f) {
        const double stamp = MP_GetTimeStamp();
        auto params = stageParams();
        params->p[0][0] = call.artifacts * 0.2f;
        params->p[1][0] = 0.223f;
        setPoints(*params, 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        setBlend(*params, 3, 0.0f);
        MP_calcPixelDeNoiseHD(w, h, work, work, 6, 6, params.get());
        const double ms = finishStage(stamp, MP_SR_T_DENOISE);
        if (debug())
            printf("%11.4f ms DeNoise\r\n", ms);
        progress(0.25f);
    }
    if (std::fabs(call.contrast) > 0.001f) {
        const double stamp = MP_GetTimeStamp();
        auto params = stageParams();
        const float c = call.contrast;
        // The mean of three powers holds small values back: 1 stays 1, while 0.5 gives (0.287 +
        // 0.5 + 0.177) / 3, about 0.32.
        params->p[0][0] = (powf(c, 1.8f) + c + powf(c, 2.5f)) / 3.0f;
        params->p[1][0] = 0.112f;
        setPoints(*params, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        setBlend(*params, 3, 0.0f);
        MP_calcPixelHDSharpen(w, h, work, work, 6, 6, params.get());
        const double ms = finishStage(stamp, MP_SR_T_MICRODETAIL);
        if (debug())
            printf("%11.4f ms Contrast - %f \r\n", ms, params->p[0][0]);
        progress(0.6f);
    }
    if (std::fabs(call.tone - 0.5f) > 0.001f) {
        const double stamp = MP_GetTimeStamp();
        auto params = stageParams();
        // Maps tone 0..1 to -1..1 with 0.5 as neutral. Tone 0.75 gives t = 0.5 and lifts the
        // second point from 0.2 to 0.28. Both curves keep their ends at 0 and 1 and still rise
        // from point to point at t = -1 and t = 1.
        const float t = (call.tone - 0.5f) * 2.0f;
        const float below[6] = {0.0f, 0.2f + 0.15f * t, 0.4f + 0.24f * t, 0.6f + 0.26f * t, 0.8f + 0.19f * t, 1.0f};
        const float above[6] = {0.0f, 0.2f + 0.16f * t, 0.4f + 0.21f * t, 0.6f + 0.19f * t, 0.8f + 0.14f * t, 1.0f};
        setPoints(*params, 0, t < 0.0f ? below : above);
        setBlend(*params, 1, 0.0f);
        MP_calcPixelGradationLagrange(w, h, work, work, 6, 6, params.get());
        const double ms = finishStage(stamp, MP_SR_T_BRIGHTNESS);
        if (debug())
            printf("%11.4f ms Brightness\r\n", ms);
        progress(0.65f);
    }
    // In an enlargement with colornorm set, the saturation is left to the reference image that the
    // main loop colours for the normalisation; what is done here would be replaced by that
    // reference's ratios.
    if (std::fabs(call.saturation - 0.5f) > 0.001f && (downscale || call.colornorm == 0)) {
        colourStage(call, work, work, w, h);
        progress(0.93f);
    }
}

// `sharpenlocal` rounds of local kernel sharpen, strength divided by `divisor`.
void localKernelRounds(const Call& call, uint16_t* image, int w, int h, float divisor)
{
    // Counts down, so three rounds use 0.2, 0.1 and 0 as first parameter. The strength is shared
    // between the rounds: sharpen 0.6, three rounds and divisor 2 give 0.1 a round. With
    // sharpenlocal 0 the loop does not run and nothing is divided by zero.
    for (int k = call.sharpenlocal; k >= 1; --k) {
        const double stamp = MP_GetTimeStamp();
        auto params = stageParams();
        params->p[0][0] = (float)(k - 1) / 10.0f;
        params->p[1][0] = call.sharpen / (float)call.sharpenlocal / divisor;
        params->p[2][0] = 0.87f;
        params->p[3][0] = 0.5f;
        setBlend(*params, 4, 33.0f);
        MP_SR_LocalKernelSharpen(w, h, image, image, 6, 6, params.get());
        const double ms = finishStage(stamp, MP_SR_T_DEBLUR_SHARPEN);
        if (debug())
            printf("%11.4f ms LocalKernelSharpen (%d/%d) - LocalKernel: %d \r\n", ms, w, h, k);
    }
}

// Sharpens the step's input in place before the reconstruction reads it. The early return skips
// the local kernel rounds too.
void deblurStage(const Call& call, uint16_t* image, int w, int h, int it)
{
    if (!(call.sharpen > 0.0f) || (int64_t)w * h >= kOperatorPixelLimit)
        return;
    static const float kStill[6] = {1.0f, 0.85f, 0.9f, 0.94f, 0.97f, 0.99f};
    static const float kVideo[6] = {1.0f, 0.8f, 0.86f, 0.91f, 0.95f, 0.98f};
    const bool video = MP_UI_GetVideoProcessing() != 0;
    // The exponent lies below 1 when subpixel steps are on, which raises strengths under 1 a
    // little to make up for the larger root of L.
    const float q = (call.subpixel >= 0 && call.subpixel <= 5) ? (video ? kVideo : kStill)[call.subpixel] : 1.0f;
    const float L = (float)call.levels;
    const double stamp = MP_GetTimeStamp();
    auto params = stageParams();
    if (video) {
        params->p[0][0] = powf(0.18f, 0.54f * (float)it / L + 1.0f);
        params->p[2][0] = 2.4f * powf(call.sharpen, q) / sqrtf(L);
        params->p[3][0] = 0.125f;
    } else {
        // The first parameter shrinks from step to step: with L = 2 it is 0.25 at step 0 and 0.25
        // to the power 1.45, about 0.13, at step 1. The strength is the same in all steps.
        params->p[0][0] = powf(0.25f, 0.9f * (float)it / L + 1.0f);
        params->p[2][0] = powf(call.sharpen, q) / sqrtf(L);
        params->p[3][0] = 0.5f;
    }
    params->p[1][0] = 0.0f;
    params->p[4][0] = call.subpixel != 0 ? 0.75f : 0.5f;
    params->p[5][0] = 0.87f;
    params->p[6][0] = 0.5f;
    setBlend(*params, 7, 33.0f);
    MP_SR_DeBlurLocal(w, h, image, image, 6, 6, params.get());
    const double ms = finishStage(stamp, MP_SR_T_DEBLUR_SHARPEN);
    if (debug())
        printf("%11.4f ms DeBlur/Local (Px:%f, Str:%f) \r\n", ms, params->p[0][0], params->p[2][0]);
    localKernelRounds(call, image, w, h, sqrtf(L));
}

// One orientation change of the work image, SRimage and the stack.
enum class Turn { Mirror, Flip, Rotate180, RotateRight, RotateLeft };

void swapSizes(int& w, int& h)
{
    // The final size turns with the images, because it is compared with the size of SRimage after
    // the last step. Turning back swaps all three pairs again.
    std::swap(w, h);
    std::swap(MP_SR_SRimage.width, MP_SR_SRimage.height);
    std::swap(MP_SR_base.finalWidth, MP_SR_base.finalHeight);
}

// Returns false when a rotation of SRimage failed (nothing turned).
bool turnAll(Turn turn, uint16_t* work, int& w, int& h, uint32_t* stack)
{
    // Work image, SRimage and stack must share one orientation, since the passes add up pixel by
    // pixel. The stack may be null. W and H are the sizes before the turn, which the stack still
    // needs after SRimage has been turned.
    MP_SR_Image& out = MP_SR_SRimage;
    const int W = out.width, H = out.height;
    switch (turn) {
    case Turn::Mirror:
        MP_SR_timing[MP_SR_T_MIRROR_IMAGES] += MP_SR_MT_MirrorImage(work, w, h) + MP_SR_MT_MirrorImage(out.data, W, H) +
                                               (stack ? MP_SR_MT_MirrorStack(stack, W, H) : 0.0);
        return true;
    case Turn::Flip:
        MP_SR_timing[MP_SR_T_FLIP_IMAGES] += MP_SR_MT_FlipImage(work, w, h) + MP_SR_MT_FlipImage(out.data, W, H) +
                                             (stack ? MP_SR_MT_FlipStack(stack, W, H) : 0.0);
        return true;
    case Turn::Rotate180: {
        const double half = MP_SR_MT_Rotate180Image(work, w, h) + MP_SR_MT_Rotate180Image(out.data, W, H) +
                            (stack ? MP_SR_MT_Rotate180Stack(stack, W, H) : 0.0);
        MP_SR_timing[MP_SR_T_MIRROR_IMAGES] += half;
        MP_SR_timing[MP_SR_T_FLIP_IMAGES] += half;
        return true;
    }
    case Turn::RotateRight:
    case Turn::RotateLeft: {
        const bool right = turn == Turn::RotateRight;
        const double stamp = MP_GetTimeStamp();
        // SRimage goes first because its rotation can fail. The others follow only when it
        // succeeded, so the buffers do not end up in different orientations.
        const bool done = right ? MP_SR_MT_RotateRightImage(out.data, W, H) : MP_SR_MT_RotateLeftImage(out.data, W, H);
        if (done) {
            if (right) {
                MP_SR_MT_RotateRightImage(work, w, h);
                if (stack)
                    MP_SR_MT_RotateRightStack(stack, W, H);
            } else {
                MP_SR_MT_RotateLeftImage(work, w, h);
                if (stack)
                    MP_SR_MT_RotateLeftStack(stack, W, H);
            }
            // Comes last: the rotations above expect the sizes from before the turn.
            swapSizes(w, h);
        }
        MP_SR_timing[right ? MP_SR_T_ROTATERIGHT_IMAGES : MP_SR_T_ROTATELEFT_IMAGES] += MP_GetElapsedMs(stamp);
        return done;
    }
    }
    return true;
}

// The symmetric passes of one zoom step with the turns between them.
void symmetricPasses(const Call& call, int it, uint32_t* stack, uint16_t* work, int& w, int& h, float padd,
                     float pmul)
{
    // A step runs 2^multiexp variants in 2^symalias orientations. With multiexp 2 and symalias 1
    // that is 4 x 2 = 8 results, matching a shift of 3; the alias loops further down add their own
    // shares to the shift.
    const int variants = 1 << call.multiexp;
    const int shift = call.multiexp + call.symalias;
    const int patchtype = MP_SR_values.patchtype;
    auto pass = [&](float offset, float span) {
        // The offsets and spans below fill 0.88 of the step's progress; the remaining 0.12 belongs
        // to the colour normalisation in the main loop.
        CalcSuperResolution_doCalc(it, variants, 1, stack, work, w, h, call.searchtype, patchtype, shift,
                                   call.category, padd + offset * pmul, span * pmul);
    };
    switch (call.symalias) {
    case 0:
        pass(0.0f, 0.88f);
        return;
    case 1:
        pass(0.0f, 0.44f);
        turnAll(Turn::Rotate180, work, w, h, stack);
        pass(0.44f, 0.44f);
        turnAll(Turn::Rotate180, work, w, h, stack);
        return;
    case 2:
        // Mirror, flip, mirror, flip visits four orientations and ends in the first one, so the
        // images need no extra turn at the end.
        pass(0.0f, 0.22f);
        turnAll(Turn::Mirror, work, w, h, stack);
        pass(0.22f, 0.22f);
        turnAll(Turn::Flip, work, w, h, stack);
        pass(0.44f, 0.22f);
        turnAll(Turn::Mirror, work, w, h, stack);
        pass(0.66f, 0.22f);
        turnAll(Turn::Flip, work, w, h, stack);
        return;
    default: {
        // Four orientations upright, four more after a quarter turn. The turns in this table
        // cancel out over four passes.
        static const Turn kAfter[4] = {Turn::Mirror, Turn::Flip, Turn::Mirror, Turn::Flip};
        for (int k = 0; k < 4; ++k) {
            pass(0.11f * (float)k, 0.11f);
            turnAll(kAfter[k], work, w, h, stack);
        }
        // When the quarter turn fails, the second four passes repeat the upright orientations, so
        // the number of results still fits the shift. The flag keeps images that never turned from
        // being turned back.
        const bool turned = turnAll(Turn::RotateRight, work, w, h, stack);
        for (int k = 0; k < 4; ++k) {
            pass(0.44f + 0.11f * (float)k, 0.11f);
            turnAll(kAfter[k], work, w, h, stack);
        }
        if (turned)
            turnAll(Turn::RotateLeft, work, w, h, stack);
        return;
    }
    }
}

// Overwrites the outermost pixels of SRimage with their inner neighbours.
void fillBorder()
{
    MP_SR_Image& out = MP_SR_SRimage;
    const int W = out.width, H = out.height;
    if (!out.data || W < 2 || H < 2)
        return;
    const double stamp = MP_GetTimeStamp();
    const int64_t row = (int64_t)W * 3;
    // The side columns come first; the top and bottom rows are copied afterwards from finished
    // rows, which fills the corners as well.
    for (int y = 1; y < H - 1; ++y) {
        uint16_t* p = out.data + y * row;
        memcpy(p, p + 3, 6);
        memcpy(p + row - 3, p + row - 6, 6);
    }
    // Two bytes per value: row counts 16-bit values, memcpy counts bytes.
    memcpy(out.data, out.data + row, (size_t)row * 2);
    memcpy(out.data + (H - 1) * row, out.data + (H - 2) * row, (size_t)row * 2);
    if (debug())
        printf("%11.4f ms FillBorder \r\n", MP_GetElapsedMs(stamp));
}

// SRimage could not double: it becomes the step's input again, from the
// work image, so the final scaling reads a whole image of known size.
void recoverSRimage(const uint16_t* work, int w, int h)
{
    const double stamp = MP_GetTimeStamp();
    MP_SR_Image& out = MP_SR_SRimage;
    // The pointer is replaced, not freed, so SRimage must hold no buffer at this point. If this
    // allocation fails too, the data stays null and later stages skip SRimage.
    out.data = (uint16_t*)MP_SR_Alloc((uint64_t)w * (uint64_t)h * 6);
    out.capacity = out.data ? (uint64_t)w * (uint64_t)h * 6 : 0;
    out.width = w;
    out.height = h;
    if (out.data)
        MP_SR_MT_CopyImage(work, out.data, w, h);
    if (debug())
        printf("%11.4f ms Recover SRimage \r\n", MP_GetElapsedMs(stamp));
}

// Scales SRimage to the final size through the work image. False when the
// memory for it could not be had (SRimage keeps what it holds).
void scaleToFinalSize(bool downscale)
{
    MP_SR_Image& out = MP_SR_SRimage;
    const int fw = MP_SR_base.finalWidth, fh = MP_SR_base.finalHeight;
    // The work image is resized to the final size here, which discards its contents; the picture
    // to be scaled is in SRimage.
    if (!out.data || !MP_SR_AllocWorkImage(fw, fh))
        return;
    const int sw = out.width, sh = out.height;
    uint16_t* work = MP_SR_workImage.data;
    if (downscale)
        MP_SR_MT_zoomDownscaledPicture((float)fw, (float)fh, (float)fw, (float)sw, (float)sh, 0.0f, 0.0f, (float)sw,
                                       (float)sh, out.data, work);
    else
        MP_SR_MT_zoomUpscaledPicture((float)fw, (float)fh, (float)fw, (float)sw, (float)sh, 0.0f, 0.0f, (float)sw,
                                     (float)sh, out.data, work);
    // Room for the final image itself: (2 x final width)^2 is too small for
    // tall images and far too large for wide ones.
    if (!MP_SR_AllocImageMemory((fw + 1) / 2, (fh + 1) / 2, 0))
        return;
    // The scaled picture waits in the work image while SRimage is reallocated, so the copy has to
    // follow that. The sizes change last, once the pixels belong to them.
    const double stamp = MP_GetTimeStamp();
    MP_SR_MT_CopyImage(work, out.data, fw, fh);
    out.width = fw;
    out.height = fh;
    if (debug())
        printf("%11.4f ms Copy Image to ImageBuffer \r\n", MP_GetElapsedMs(stamp));
}

// Final sharpening of an enlargement. The values 1 and 2 run the overdrive operator and then the
// local kernel rounds; larger values run the rounds alone. The divisor 1 gives the rounds their
// full strength, as this happens once and not per step.
void overdriveStage(const Call& call)
{
    MP_SR_Image& out = MP_SR_SRimage;
    if (!out.data || (int64_t)out.width * out.height >= kOperatorPixelLimit)
        return;
    if (call.sharpenodrv == 1 || call.sharpenodrv == 2) {
        const double stamp = MP_GetTimeStamp();
        auto params = stageParams();
        // For sharpen below 1 the setting 2 is the stronger one: sharpen 0.5 gives about 0.95 with
        // the exponent 0.75 and about 1.06 with 0.6.
        params->p[0][0] = 1.6f * powf(call.sharpen, call.sharpenodrv == 1 ? 0.75f : 0.6f);
        params->p[1][0] = call.sharpenodrv == 1 ? 0.0f : 0.112f;
        setPoints(*params, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        setBlend(*params, 3, 0.0f);
        MP_SR_SharpenOverdrive(out.width, out.height, out.data, out.data, 6, 6, params.get());
        // This time is counted in the overdrive total and in the deblur total as well.
        MP_SR_overdriveTiming += finishStage(stamp, MP_SR_T_DEBLUR_SHARPEN);
    }
    if (call.sharpenodrv > 0)
        localKernelRounds(call, out.data, out.width, out.height, 1.0f);
}

// Takes the place of overdriveStage when the image was not enlarged. It works on the final size,
// after the scaling, and with half the sharpen value.
void downscaleSharpen(const Call& call)
{
    MP_SR_Image& out = MP_SR_SRimage;
    if (!out.data || call.sharpen < 0.001f)
        return;
    const double stamp = MP_GetTimeStamp();
    auto params = stageParams();
    params->p[0][0] = 0.15f;
    params->p[2][0] = 0.5f * call.sharpen;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 0.25f;
    params->p[5][0] = 0.75f;
    params->p[6][0] = 1.0f;
    setBlend(*params, 7, 33.0f);
    MP_SR_DeBlurLocal(out.width, out.height, out.data, out.data, 6, 6, params.get());
    const double ms = finishStage(stamp, MP_SR_T_DEBLUR_SHARPEN);
    if (debug())
        printf("%11.4f ms Sharpen (downscale, sharpen %f)\r\n", ms, call.sharpen);
}

// Prints the values after clamping, so the settings and the call must be filled first. The
// saturation shown is already compressed: 1.0 appears as 0.625.
void printSettings(const Call& call)
{
    const MP_SR_Settings& s = MP_SR_settings;
    const MP_SR_Values& v = MP_SR_values;
    auto f = [](const char* key, double value) { printf("%-13s= %f\r\n", key, value); };
    auto d = [](const char* key, int value) { printf("%-13s= %d\r\n", key, value); };
    auto hex = [](const char* key, int value) { printf("%-13s= 0x%04X\r\n", key, value); };
    auto pow2 = [](const char* key, int value) { printf("%-13s= %d (x%d)\r\n", key, value, 1 << value); };
    printf("%s", kSrRule);
    f("zoom", call.zoom);
    f("tone", call.tone);
    f("saturation", call.saturation);
    f("artifacts", call.artifacts);
    f("sharpen", call.sharpen);
    d("sharpenlocal", call.sharpenlocal);
    d("sharpenodrv", call.sharpenodrv);
    f("contrast", call.contrast);
    f("grain", call.grain);
    d("grainspace", call.grainspace);
    d("mode", v.mode);
    d("patchtype", v.patchtype);
    d("searchtype", call.searchtype);
    d("denoisealias", call.denoisealias);
    d("qualityalias", call.qualityalias);
    d("gammaalias", call.gammaalias);
    hex("gammaadaptive", v.gammaadaptive);
    d("gammaaliasps", s.gammaaliasps);
    pow2("symalias", call.symalias);
    pow2("multiexp", call.multiexp);
    d("subpixel", call.subpixel);
    d("colornorm", call.colornorm);
    printf("%-13s= %4.2f\r\n", "SRpdn", v.SRpdn);
    printf("%-13s= %4.2f\r\n", "SRpdnv", s.SRpdnv);
    d("SRpclen", s.SRpclen);
    d("SRpcbit", s.SRpcbit);
    d("SRpcmp", s.SRpcmp);
    d("SRpmthd", v.SRpmthd);
    d("SRpmthm", v.SRpmthm);
    d("SRpmal", v.SRpmal);
    d("SRpds", v.SRpds);
    hex("SRpfcd", s.SRpfcd);
    printf("%-13s= %5.3f\r\n", "SRpfcf", s.SRpfcf);
    d("SRmse", s.SRmse);
    d("SRmset", s.SRmset);
    hex("SReq", s.SReq);
    d("SRbc", s.SRbc);
    hex("SRpr", s.SRpr);
    d("SRavg", s.SRavg);
    d("SRrefl", v.SRrefl);
    d("SRrskp", s.SRrskp);
    d("SRpapr", v.SRpapr);
    d("SRpgpd", v.SRpgpd);
    d("SRpm", s.SRpm);
    d("SRpmt", s.SRpmt);
    printf("%-13s= %3.1f\r\n", "SRmet1", s.SRmet1);
    printf("%-13s= %3.1f\r\n", "SRmet2", s.SRmet2);
    d("SRpstm", s.SRpstm);
    printf("%-13s= %4.2f\r\n", "SRpstp", s.SRpstp);
    d("SRbps", v.SRbps);
    d("SRibpgs", s.SRibpgs);
    d("SRbppw", v.SRbppw);
    d("SRbpbw", s.SRbpbw);
    d("SRbpvh", s.SRbpvh);
    d("SRbpvl", v.SRbpvl);
    d("SRbpbm", s.SRbpbm);
    d("SRbpty", s.SRbpty);
    d("sequenceMem", call.sequenceMem);
    d("recalcTable", call.recalcTable);
}

// The percentages refer to the sum of the slots, not to the time of the whole call. A sum of 0
// prints 0 instead of dividing by it.
void printSummary()
{
    double sum = 0.0;
    for (double ms : MP_SR_timing)
        sum += ms;
    printf("%s", kSrRule);
    for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
        printf("%11.4f ms (%5.1f) %s \r\n", MP_SR_timing[t], sum > 0.0 ? MP_SR_timing[t] * 100.0 / sum : 0.0,
               MP_SR_TimingName(t));
    printf("%s", kSrRule);
    printf("%11.4f ms (%5.1f) Gesamt              \r\n", sum, 100.0);
    printf("%s", kSrRule);
}

// Runs only when the caller sets recalcTable; otherwise the tables of an earlier call stay in use.
// A caller that changes the metric type, multiexp, SRpm or SRpmal therefore has to ask for new
// tables.
void buildTables(const Call& call)
{
    const MP_SR_Settings& s = MP_SR_settings;
    double stamp = MP_GetTimeStamp();
    const int n = 1 << call.multiexp;
    // The exponents are spread evenly from SRmet1 to SRmet2: four variants between 2.0 and 1.0 get
    // 2.0, 1.67, 1.33 and 1.0. A single variant gets SRmet1, and the lower bound of 1 avoids 0 /
    // 0.
    for (int v = 0; v < n; ++v)
        MP_SR_CreateCostTable(s.SRmet1 + (s.SRmet2 - s.SRmet1) * (float)v / (float)std::max(1, n - 1), v);
    MP_SR_CreateIdentity(MP_SR_toneCurves[0]);
    for (int k = 1; k < s.SRpm; ++k)
        MP_SR_CreateToneCurve(k);
    if (debug())
        printf("%11.4f ms Create Metric Tables\r\n", MP_GetElapsedMs(stamp));
    stamp = MP_GetTimeStamp();
    MP_SR_CreateIdentity(MP_SR_bucketMaps[0]);
    // One map for each value of the method loop in CalcSuperResolution_doCalc, which selects them
    // by the same index.
    for (int t = 1; t < (1 << MP_SR_values.SRpmal); ++t)
        MP_SR_CreateBucketMap(t);
    if (debug())
        printf("%11.4f ms Create Patchmethod Tables\r\n", MP_GetElapsedMs(stamp));
}

void freeScaledTrainImages()
{
    const double stamp = MP_GetTimeStamp();
    for (auto& levels : MP_SR_scaledTrain)
        for (uint16_t*& image : levels) {
            // The pointers are cleared because they are global and the next call frees them again.
            free(image);
            image = nullptr;
        }
    if (debug())
        printf("%11.4f ms Free Memory scaledtrain[i]\r\n", MP_GetElapsedMs(stamp));
}

int log2Exact(int count)
{
    // Gives 1 for 2 up to 8 for 256, and -1 for anything else. A count of 1 gives -1 too, so the
    // caller handles it before asking.
    for (int o = 1; o <= 8; ++o)
        if (count == (1 << o))
            return o;
    return -1;
}

}  // namespace

// Runs the reconstruction once, or once for each of G gamma-changed copies of the work image. A
// count G that is neither 1 nor a power of two up to 256 adds nothing to SRimage.
void MP_SR_CalcGammaAlias(int step, int variantCount, int buildFlag, uint16_t* workImage, int width, int height,
                          int searchtype, int patchtype, int totalShift, int progressCategory, float progressOffset,
                          float progressSpan)
{
    if (cancelled() || patchtype < 0 || patchtype >= kPatchTypes)
        return;
    static const int kSymmetry[4] = {1, 3, 6, 24};
    // Patch type 27 has the symmetry kSymmetry[2] = 6 and 7 + 1 = 8 blend steps. The range check
    // above keeps the index within the four entries.
    const int symmetry = kSymmetry[patchtype / 10];
    const int blendSteps = patchtype % 10 + 1;
    const MP_SR_Settings& s = MP_SR_settings;
    const int G = s.gammaalias;
    if (G == 1) {
        MP_SR_MT_SuperResolution(step, variantCount, buildFlag, searchtype, symmetry, 0, blendSteps, workImage, width,
                                 height, totalShift, progressCategory, progressOffset, progressSpan);
        return;
    }
    const int o = log2Exact(G);
    if (o < 0)
        return;
    float e[256];
    // Exponents come in reciprocal pairs, so darker and brighter copies balance. G = 2 gives
    // 1/1.13 and 1.13; G = 4 gives 1/1.065, 1.065, 1/1.13 and 1.13. The inner test keeps G = 2
    // from filling entries it does not use.
    for (int j = 0; j < G; j += 4) {
        e[j] = 1.0f / ((float)(j + 2) / (float)G * 0.13f + 1.0f);
        e[j + 1] = 1.0f / e[j];
        if (G > 3) {
            e[j + 2] = 1.0f / ((float)(G - j) / (float)G * 0.13f + 1.0f);
            e[j + 3] = 1.0f / e[j + 2];
        }
    }
    // The value 99 selects the set variant: all G tables are made first and one call covers them,
    // with the work image handed over unchanged.
    if (s.gammaaliasps == 99) {
        for (int i = 0; i < G; ++i)
            MP_SR_MT_CreateGammaTable(e[i], i, 0);
        MP_SR_MT_SuperResolutionGammaSet(step, variantCount, 0, G - 1, buildFlag, searchtype, symmetry, 0, blendSteps,
                                         workImage, width, height, totalShift + o, progressCategory, progressOffset,
                                         progressSpan);
        return;
    }
    // A rebuild step of 0 or less would divide by zero: every image rebuilds.
    const int rebuildEvery = std::max(1, s.gammaaliasps);
    // From here on the work image itself is changed and carries exponent e[i] during pass i.
    MP_SR_MT_CreateGammaTable(e[0], 0, 0);
    MP_SR_MT_GammaImage(workImage, width, height, 0);
    for (int i = 0; i < G; ++i) {
        // With gammaaliasps 2 the images 0, 2, 4 and so on pass the build flag on and those
        // between do not. The shift grows by o because G = 2^o results are summed.
        MP_SR_MT_SuperResolution(step, variantCount, buildFlag && i % rebuildEvery == 0, searchtype, symmetry, 0,
                                 blendSteps, workImage, width, height, totalShift + o, progressCategory,
                                 progressOffset + (float)i * progressSpan / (float)G, progressSpan / (float)G);
        // Powers chain by multiplying, so e[i + 1] / e[i] leads from one copy straight to the
        // next. For G = 2 the tables are 0.885, 1.277 and 0.885, and the last one brings the image
        // back to exponent 1, apart from rounding. The tables are thus numbered up to G, one more
        // than there are passes.
        const float next = i + 1 < G ? e[i + 1] / e[i] : 1.0f / e[i];
        MP_SR_MT_CreateGammaTable(next, i + 1, 0);
        MP_SR_MT_GammaImage(workImage, width, height, i + 1);
    }
}

// Runs every combination of bucket map, denoise strength and quality variation for one
// orientation. It passes the variation through the global settings, so nothing else may read or
// change them meanwhile; they are put back at the end.
void CalcSuperResolution_doCalc(int step, int variantCount, int buildFlag, uint32_t* stack, uint16_t* workImage,
                                int width, int height, int searchtype, int patchtype, int totalShift,
                                int progressCategory, float progressOffset, float progressSpan)
{
    MP_SR_Settings& s = MP_SR_settings;
    MP_SR_Values& v = MP_SR_values;
    const int keptPatchtype = v.patchtype, keptMethod = v.SRpmthm, keptPm = s.SRpm, keptPmt = s.SRpmt;
    const float keptDenoise = v.SRpdn, keptStepping = s.SRpstp;
    const int A = 1 << v.SRpmal, D = 1 << v.denoisealias, Q = 1 << s.qualityalias;
    // Without a stack all combinations are summed in SRimage, so their number goes into the shift.
    // With a stack a combination is added to it separately, and SRstackToFinalImage is given their
    // number instead.
    if (!stack)
        totalShift += v.denoisealias + s.qualityalias + v.SRpmal;
    const int K = A * D * Q;
    for (int a = 0; a < A; ++a) {
        v.SRpmthm = a;
        v.bucketMap = MP_SR_bucketMaps[a];
        if (debug())
            printf("=====> PatchMethodMetric Alias: %02d \r\n", a);
        for (int b = 0; b < D; ++b) {
            // Spreads the strength evenly from 0 to SRpdnv: four passes with SRpdnv 0.3 use 0,
            // 0.1, 0.2 and 0.3. A single pass runs with 0.
            v.SRpdn = (float)b * s.SRpdnv / (float)std::max(1, D - 1);
            if (debug())
                printf("=====> Denoise Alias: %02d -> SRpdn: %f \r\n", b, v.SRpdn);
            for (int q = 0; q < Q; ++q) {
                // Skips instead of returning, so that the restoring code after the loops is still
                // reached.
                if (cancelled())
                    continue;
                // d runs from -Q/2 to Q/2 - 1. For Q = 4 that is -2..1 with m = 2: SRpm and SRpmt
                // shift by -4, -2, 0, 2 and the patch type by -5, -2, 0, 2. For Q = 1 d is 0 and
                // the values stay as set.
                const int m = std::max(1, Q / 2);
                const int d = q - Q / 2;
                // Varied from the kept value, not from the previous pass, so the offsets do not
                // pile up. The clamps repeat the ranges that the main call sets.
                s.SRpm = std::clamp(keptPm + (int)(4.25f * (float)d / (float)m), 1, 17);
                s.SRpmt = std::clamp(keptPmt + (int)(4.25f * (float)d / (float)m), 1, 17);
                s.SRpstp = std::clamp(keptStepping + 0.055f * (float)d / (float)m, 0.05f, 1.0f);
                v.patchtype = std::clamp(patchtype + (int)(0.125f * (float)kPatchTypes * (float)d / (float)m), 0,
                                         kPatchTypes - 1);
                if (debug())
                    printf("=====> Quality Alias: %02d -> SRpm: %02d - SRpmt: %02d - SRpstp: %f - patchtype: %02d \r\n",
                           q, s.SRpm, s.SRpmt, s.SRpstp, v.patchtype);
                // Running number of the combination, 0 to K - 1, which places its share of the
                // progress.
                const int k = (a * D + b) * Q + q;
                MP_SR_CalcGammaAlias(step, variantCount, buildFlag, workImage, width, height, searchtype, v.patchtype,
                                     totalShift, progressCategory,
                                     progressOffset + (float)k / (float)K * progressSpan,
                                     0.88f / (float)K * progressSpan);
                if (stack)
                    AddToSRstack(MP_SR_SRimage.data, stack, MP_SR_SRimage.width, MP_SR_SRimage.height);
            }
        }
    }
    // Later steps and orientations read these globals again and have to find the values of the
    // call, not those of the last combination.
    v.patchtype = keptPatchtype;
    v.SRpmthm = keptMethod;
    v.SRpdn = keptDenoise;
    s.SRpm = keptPm;
    s.SRpmt = keptPmt;
    s.SRpstp = keptStepping;
    v.bucketMap = MP_SR_bucketMaps[std::clamp(keptMethod, 0, MP_SR_BUCKET_MAPS - 1)];
}

// Arguments are clamped before they reach a buffer size, a shift or a table index, so the order of
// the numbered sections matters. A failed allocation does not stop the call: stages whose image is
// missing are skipped.
void MP_SR_CalcSuperResolution(float zoom, float contrast, float tone, float saturation, float artifacts,
                               float sharpen, int sharpenlocal, int sharpenodrv, float grain, int grainspace,
                               int mode, int SRpclen, int SRpcbit, int SRpcmp, int SRpds, int patchtype, int SRpfcd,
                               float SRpfcf, int denoisealias, float SRpdnv, int qualityalias, int gammaalias,
                               int gammaadaptive, int gammaaliasps, int symalias, int multiexp, int subpixel,
                               int SRmse, int SReq, int SRbc, int SRpr, int SRpmthd, int SRpmal, int searchtype,
                               int colornorm, int SRavg, int SRrefl, int SRrskp, int SRpapr, int SRpgpd, int SRpm,
                               int metricType, float SRpstp, int materialMask, int SRbps, int SRbpgs, int SRbpvh,
                               int SRbpvlMode, int SRbppw, int SRbpbw, int SRbpbm, int SRbpty, const uint16_t* source,
                               int width, int height, int progressCategory, int sequenceMem, int recalcTable,
                               int splitFlags)
{
    // 1. Totals of this call.
    const double callStamp = MP_GetTimeStamp();
    // The stages add to these totals, so they have to start from zero in every call.
    std::fill(std::begin(MP_SR_timing), std::end(MP_SR_timing), 0.0);
    MP_SR_overdriveTiming = 0.0;
    // Leaves before SRimage, the settings or the progress are touched.
    if (!source || width <= 0 || height <= 0)
        return;

    // 2. Zoom: the larger output side becomes an exact integer.
    zoom = finiteOr(zoom, 1.0f);
    const float maxZoom = std::min(65536.0f, 1073741823.0f / (float)std::max(width, height));
    // The lower limit keeps the smaller side at one pixel or more, the upper one keeps the larger
    // side within about 2^30 pixels.
    zoom = std::clamp(zoom, 1.0f / (float)std::min(width, height), maxZoom);
    const int Wp = (int)(zoom * (float)width + 0.5f);
    const int Hp = (int)(zoom * (float)height + 0.5f);
    // The zoom is recomputed from the rounded larger side. 1000 x 600 at 1.2347 gives Wp = 1235,
    // so z = 1.235 and the final size is 1235 x 741.
    const float z = Wp >= Hp ? (float)Wp / (float)width : (float)Hp / (float)height;
    if (debug()) {
        printf("SR_zoom %f", zoom);
        printf(" corrected to %f \r\n", z);
    }
    MP_SR_base.finalWidth = std::max(1, (int)(z * (float)width + 0.5f));
    MP_SR_base.finalHeight = std::max(1, (int)(z * (float)height + 0.5f));

    // 3. Settings, clamped where a value sizes memory, shifts or indexes a table.
    Call call{};
    call.zoom = z;
    call.contrast = std::max(0.0f, finiteOr(contrast, 0.0f));  // its curve has no negative powers
    call.tone = std::clamp(finiteOr(tone, 0.5f), 0.0f, 1.0f);
    call.saturation = std::clamp(finiteOr(saturation, 0.5f), 0.0f, 1.0f);
    call.artifacts = std::max(0.0f, finiteOr(artifacts, 0.0f));
    call.sharpen = std::max(0.0f, finiteOr(sharpen, 0.0f));
    call.grain = std::max(0.0f, finiteOr(grain, 0.0f));
    call.sharpenlocal = std::clamp(sharpenlocal, 0, 3);
    call.sharpenodrv = sharpenodrv;
    call.grainspace = grainspace;
    // These alias values are exponents: 4 stands for 16 passes.
    call.denoisealias = std::clamp(denoisealias, 0, 4);
    call.qualityalias = std::clamp(qualityalias, 0, 4);
    // A count that is not a power of two up to 256 makes every alias pass
    // do nothing; it still counts as 1 where it sizes memory.
    call.gammaalias = gammaalias;
    call.symalias = std::clamp(symalias, 0, 3);
    call.multiexp = std::clamp(multiexp, 0, 3);
    call.subpixel = std::clamp(subpixel, 0, 5);
    call.searchtype = searchtype;
    call.colornorm = colornorm;
    call.category = progressCategory;
    call.sequenceMem = sequenceMem;
    call.recalcTable = recalcTable;
    call.splitFlags = splitFlags;
    call.width = width;
    call.height = height;

    MP_SR_Settings& s = MP_SR_settings;
    MP_SR_Values& v = MP_SR_values;
    v.mode = mode;
    // Mode 1 doubles the value and treats anything below 1 as 1, so 0 becomes 2 and 5 becomes 10.
    v.SRpds = mode == 1 ? std::min(32767, 2 * std::max(1, SRpds)) : std::min(SRpds, 32767);
    v.patchtype = patchtype;
    v.denoisealias = call.denoisealias;
    v.gammaadaptive = gammaadaptive;
    v.SRpmthd = SRpmthd;
    v.SRpmal = std::clamp(SRpmal, 0, 3);
    v.SRrefl = std::clamp(SRrefl, 0, 8);
    v.SRpapr = SRpapr;
    v.SRpgpd = std::clamp(SRpgpd, 0, 2);
    v.materialMask = (uint32_t)materialMask;
    v.SRbps = SRbps;
    v.SRbppw = SRbppw;
    // The method index and the map pointer belong together and are set as a pair, here and in
    // CalcSuperResolution_doCalc.
    v.SRpmthm = 0;
    v.bucketMap = MP_SR_bucketMaps[0];
    const int vh = std::max(0, SRbpvh);
    // A quarter, half or all of SRbpvh: 100 gives 25, 50 or 100 for the modes 1, 2 and 3, and
    // other modes give 0.
    v.SRbpvl = SRbpvlMode == 1 ? vh >> 2 : SRbpvlMode == 2 ? vh >> 1 : SRbpvlMode == 3 ? vh : 0;
    s.SRpclen = SRpclen;
    s.SRpcbit = SRpcbit;
    s.SRpcmp = std::clamp(SRpcmp, 0, 1000);
    s.SRpfcd = SRpfcd;
    s.SRpfcf = finiteOr(SRpfcf, 0.0f);
    s.SRpdnv = std::max(0.0f, finiteOr(SRpdnv, 0.0f));
    s.qualityalias = call.qualityalias;
    s.gammaalias = call.gammaalias;
    s.gammaaliasps = gammaaliasps;
    s.SRmse = std::clamp(SRmse, 0, 1 << 24);
    s.SRmset = s.SRmse + 0x8000;
    s.SReq = std::clamp(SReq, 0, 65535);
    s.SRbc = std::clamp(SRbc, 0, 65535);
    s.SRpr = SRpr;
    // Puts the 16-bit mask into both halves of a 32-bit word: 0xFC00 becomes 0xFC00FC00.
    v.SRprPair = (uint32_t)SRpr * 0x10001u;
    s.SRavg = std::clamp(SRavg, 1, 255);
    s.SRrskp = SRrskp;
    s.SRpm = std::clamp(SRpm, 1, 17);
    s.SRpmt = s.SRpm;
    // Other metric types leave the two exponents as they already are in the settings.
    if (metricType == 0 || metricType == 1 || metricType == 2) {
        s.SRmet1 = 2.0f;
        s.SRmet2 = metricType == 0 ? 1.5f : metricType == 1 ? 1.0f : 0.5f;
    }
    s.SRpstp = std::clamp(finiteOr(SRpstp, 0.5f), 0.05f, 1.0f);
    // Taken after the clamp, so the result stays within about 0.22..1; 0.25 becomes 0.5.
    if (mode == 1)
        s.SRpstp = sqrtf(s.SRpstp);
    s.SRbpgs = SRbpgs;
    s.SRbpvh = vh;
    s.SRbpbw = SRbpbw;
    s.SRbpbm = SRbpbm;
    s.SRbpty = SRbpty;
    // Any other SRpr keeps the slot count that was set before.
    if (SRpr == 0xFC00)
        MP_SR_patchSlotCount = MP_SR_SLOTS_24BIT;
    else if (SRpr == 0xF800)
        MP_SR_patchSlotCount = MP_SR_SLOTS_20BIT;
    // Keeps the caller's pointer, not a copy. The split-screen overlays read it at the very end,
    // so the source has to stay unchanged until the call returns.
    MP_SR_base.SRbaseImage = source;
    MP_SR_base.SRbaseWidth = width;
    MP_SR_base.SRbaseHeight = height;
    MP_SR_base.sourceWidth = width;
    MP_SR_base.sourceHeight = height;

    // 4. Zoom level.
    int L = 1;
    // Smallest number of doublings that reaches z: 2 needs 1, 2.5 and 4 need 2, 5 needs 3.
    for (int k = 2; k <= 16; ++k)
        if (z > (float)(1 << (k - 1)) && z <= (float)(1 << k))
            L = k;
    // Each subpixel level is one more doubling beyond the wanted size; the exact scaling after the
    // loop brings the image back. A reduction gets none and so has L = 1.
    if (z > 1.0f)
        L += call.subpixel;
    call.levels = L;

    // 5. Saturation above neutral is compressed.
    if (call.saturation > 0.5f)
        call.saturation = (call.saturation - 0.5f) * 0.25f + 0.5f;

    if (debug())
        printSettings(call);

    // 7. Progress budget.
    call.grainActive = call.grain >= 0.001f;
    // The shares of steps, overdrive and grain add up to 0.99, with or without overdrive and
    // grain.
    call.stepBudget = (call.sharpenodrv != 0 ? 0.95f : 0.99f) - (call.grainActive ? 0.0025f : 0.0f);
    call.overdriveBudget = call.sharpenodrv != 0 ? 0.04f : 0.0f;
    call.grainBudget = call.grainActive ? 0.0025f : 0.0f;
    // Later steps work on larger images and get a larger share: for L = 2 the weights are 1 and
    // about 2.58, that is 28 and 72 percent.
    float weightSum = 0.0f;
    for (int k = 1; k <= L; ++k)
        weightSum += powf((float)k, 1.37f);

    // 8. Patch cache.
    const int passes = (1 << v.SRpmal) * (1 << call.qualityalias) * (1 << call.denoisealias) * (1 << call.symalias) *
                       (1 << call.multiexp) * std::clamp(call.gammaalias, 1, 256);
    // passes is the number of reconstructions that one zoom step sums up. symalias 3, multiexp 3
    // and gammaalias 8 make 8 x 8 x 8 = 512, which also calls for the stack further down.
    MP_SR_AllocPatchCacheMemory(passes);
    if (s.SRpclen >= 0)
        ++MP_SR_patchCacheGeneration;

    // 9. Images.
    const bool enlarge = z > 1.0f;
    MP_SR_AllocImageMemory(width, height, enlarge ? 1 : 0);
    // The stages change the work image in place, so they get a copy and the caller's source stays
    // as it is.
    if (MP_SR_AllocWorkImage(width, height))
        MP_SR_MT_CopyImage(source, MP_SR_workImage.data, width, height);

    // 10. Patch memory. A still keeps it for the next call as a video does:
    // first touching some 300 MB costs more than many a reconstruction.
    if (sequenceMem == 0 || !MP_SR_patchList.keys) {
        double stamp = MP_GetTimeStamp();
        MP_SR_keepThreadedPatchMemory();
        if (debug())
            printf("%11.4f ms Alloc Threaded Patch Memory\r\n", MP_GetElapsedMs(stamp));
        stamp = MP_GetTimeStamp();
        MP_SR_keepPatchMemory();
        const double ms = finishStage(stamp, MP_SR_T_ALLOC_PATCH_MEMORY);
        if (debug())
            printf("%11.4f ms Alloc Patch Memory\r\n", ms);
    }

    // 11. Tables.
    if (recalcTable)
        buildTables(call);
    ProgressSetEngineValue(call.category, 0.005f);

    // 13. Zoom steps.
    int w = width, h = height;
    float padd = 0.0f;
    // Small steps use fewer of the thread lists that were allocated.
    const int listCount = MP_SR_patchThreads;
    bool endedEarly = false;
    for (int it = 0; it < L && MP_SR_workImage.data && !endedEarly; ++it) {
        uint16_t* work = MP_SR_workImage.data;
        const float pmul = powf((float)(it + 1), 1.37f) * call.stepBudget / weightSum;
        const int64_t pixels = (int64_t)w * h;
        int threads = std::clamp(listCount, 1, MP_SR_MAX_PATCH_THREADS);
        const int pt = v.patchtype;
        // A higher patch type lowers the limits, so more threads are used on smaller images. Patch
        // type 20 keeps more than 16 threads from 8000000 - 20 x 100000 = 6000000 pixels on.
        if (threads > 16 && pixels < 8000000 - (int64_t)pt * (4000000 / kPatchTypes))
            threads = 16;
        if (threads > 8 && pixels < 4000000 - (int64_t)pt * (2000000 / kPatchTypes))
            threads = 8;
        if (threads > 4 && pixels < 2000000 - (int64_t)pt * (2000000 / kPatchTypes))
            threads = 4;
        // The global count is lowered for this step only; it is derived anew from listCount in the
        // next one.
        MP_SR_patchThreads = std::min(threads, listCount);
        if (debug()) {
            printf("%s", kSrRule);
            printf("It:%d (x%d) - (%d|%d) -> (%d|%d) - Padd:%f - Pmul:%f\r\n", it, 1 << (it + 1), w, h, 2 * w, 2 * h,
                   padd, pmul);
            printf("Patchthreads: %d - (patchtype: %d) \r\n", threads, pt);
        }
        // Without enlargement L is 1, so the whole loop is this one pass and the stages may report
        // progress of their own.
        const bool downscaleOnly = !enlarge && it == 0 && L == 1;
        if (it == 0)
            preStages(call, work, w, h, downscaleOnly);
        deblurStage(call, work, w, h, it);
        if (downscaleOnly)
            ProgressSetEngineValue(call.category, 0.9f);
        if (call.grainActive) {
            // The grain is divided over the steps here; another helping goes over the finished
            // image at the end.
            MP_SR_MT_AddGrain(work, call.grain * 0.1f / (float)L, call.grainspace, w, h);
            if (downscaleOnly)
                ProgressSetEngineValue(call.category, 0.96f);
        }
        // Nothing is reconstructed for a zoom of 1 or less: the treated work image becomes SRimage
        // at its old size, and the scaling after the loop reduces it.
        if (!enlarge && it == 0) {
            if (MP_SR_SRimage.data) {
                MP_SR_SRimage.width = w;
                MP_SR_SRimage.height = h;
                MP_SR_MT_CopyImage(work, MP_SR_SRimage.data, w, h);
            }
            if (L == 1)
                ProgressSetEngineValue(call.category, 0.97f);
            continue;
        }

        // Stack for more passes than 16-bit SRimage holds.
        uint32_t* stack = nullptr;
        // If the stack cannot be had it stays null, and CalcSuperResolution_doCalc then sums in
        // SRimage with a larger shift.
        if (passes > 256 && MP_SR_SRimage.data) {
            const uint64_t count = (uint64_t)MP_SR_SRimage.width * (uint64_t)MP_SR_SRimage.height * 3;
            stack = (uint32_t*)MP_SR_Alloc(count * 4);
            if (stack)
                memset(stack, 0, (size_t)(count * 4));
        }
        MP_SR_SRstack = stack;
        symmetricPasses(call, it, stack, work, w, h, padd, pmul);
        if (stack) {
            // The count leaves out the orientations, the variants and the gamma copies, because
            // their number is already in the shift that the passes used.
            SRstackToFinalImage(MP_SR_SRimage.data, stack,
                                (1 << v.SRpmal) * (1 << call.qualityalias) * (1 << call.denoisealias),
                                MP_SR_SRimage.width, MP_SR_SRimage.height);
            free(stack);
            MP_SR_SRstack = nullptr;
        }
        // The border must be filled before the colour normalisation, which reads the brightness of
        // every pixel of SRimage.
        if (!cancelled() && MP_SR_SRimage.data)
            fillBorder();
        if (!cancelled() && MP_SR_SRimage.data && MP_SR_workImage.data) {
            const float offset = padd + 0.88f * pmul;
            // With colornorm 0 the colours come from the step's own input, which already carries
            // the saturation. Otherwise they come from the original source in every step, so
            // colour errors do not build up.
            if (call.colornorm == 0) {
                MP_SR_MT_ColorNormalization(work, w, h, call.category, offset, 0.12f * pmul);
            } else {
                const uint16_t* reference = source;
                // The work image is free for this, as the next step refills it from SRimage. The
                // allocation may move it, so the local pointer work must not be used after this
                // line.
                if (std::fabs(call.saturation - 0.5f) > 0.001f && MP_SR_AllocWorkImage(width, height)) {
                    colourStage(call, source, MP_SR_workImage.data, width, height);
                    reference = MP_SR_workImage.data;
                }
                MP_SR_MT_ColorNormalization(reference, width, height, call.category, offset, 0.12f * pmul);
            }
        }
        // Waits for the last step, when SRimage has reached its full size before the exact
        // scaling.
        if (!cancelled() && MP_SR_SRimage.data && v.SRbps > 0 && it == L - 1)
            MP_SR_ApplyBigPatternMatching();

        if (!cancelled() && it < L - 1) {
            const int W2 = MP_SR_SRimage.width, H2 = MP_SR_SRimage.height;
            if (!MP_SR_SRimage.data || !MP_SR_AllocWorkImage(W2, H2)) {
                endedEarly = true;
            } else {
                const double stamp = MP_GetTimeStamp();
                // The result has to be saved in the work image before SRimage is reallocated for
                // the doubled size below.
                MP_SR_MT_CopyImage(MP_SR_SRimage.data, MP_SR_workImage.data, W2, H2);
                if (debug())
                    printf("%11.4f ms Remember SRimage \r\n", MP_GetElapsedMs(stamp));
                w = W2;
                h = H2;
                // On failure SRimage is rebuilt from the saved copy and the loop ends; the image
                // reached so far is then scaled to the final size.
                if (!MP_SR_AllocImageMemory(w, h, 1)) {
                    recoverSRimage(MP_SR_workImage.data, w, h);
                    endedEarly = true;
                }
            }
        }
        padd += pmul;
    }

    // Restores the number of allocated lists, which the next call starts from.
    MP_SR_patchThreads = listCount;

    // 14. Free the step memory.
    freeScaledTrainImages();
    ProgressSetEngineValue(call.category, padd + 0.005f);
    if (debug()) {
        printf("%s", kSrRule);
        printf("%11.4f ms Calc Superresolution\r\n", MP_GetElapsedMs(callStamp));
    }

    // 15. Exact final size.
    if (!cancelled() && MP_SR_SRimage.data &&
        (MP_SR_SRimage.width != MP_SR_base.finalWidth || MP_SR_SRimage.height != MP_SR_base.finalHeight ||
         endedEarly))
        scaleToFinalSize(!enlarge);

    // 16..18. Sharpen, overdrive, grain.
    if (!enlarge)
        downscaleSharpen(call);
    else
        overdriveStage(call);
    // padd now holds the shares of all steps that were run to their end.
    ProgressSetEngineValue(call.category, padd + call.overdriveBudget);
    // Added at the final size and after the sharpening, which would otherwise amplify the grain.
    if (call.grainActive && MP_SR_SRimage.data)
        MP_SR_MT_AddGrain(MP_SR_SRimage.data, call.grain * 0.1f, call.grainspace, MP_SR_SRimage.width,
                          MP_SR_SRimage.height);
    ProgressSetEngineValue(call.category, padd + call.overdriveBudget + call.grainBudget);

    // 19. Split screen.
    if (z >= 1.01f) {
        // The overlays come last, so the source parts they show are neither sharpened nor grained.
        // They are painted in this order, and a later one covers an earlier one.
        const double stamp = MP_GetTimeStamp();
        if (splitFlags & 1)
            MP_SR_MT_SplitScreenHalf(splitFlags);
        if (splitFlags & 2)
            MP_SR_MT_SplitScreenSideBySide(splitFlags);
        if (splitFlags & 4)
            MP_SR_MT_SplitScreenInset(splitFlags);
        if (debug())
            printf("%11.4f ms CopySplitScreen \r\n", MP_GetElapsedMs(stamp));
    }
    // Reached after a cancelled call as well, so the progress display finishes.
    ProgressSetEngineValue(call.category, 1.0f);

    // 20. Summary.
    if (debug())
        printSummary();
}
