// Preparation of a freshly loaded exposure: conversion, the RAW import steps
// and the preview; the re-exposure and shadow/light balance it uses.
#include "model/exposure.h"

#include "model/document_state.h"
#include "engine/compute/opencl_manager.h"
#include "engine/convert/image_measures.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "engine/statistics/white_value.h"
#include "model/bitmap_conversion.h"
#include "model/colour_space_matrices.h"
#include "model/parameter_rows.h"
#include "model/raw_import_settings.h"

#include <FreeImage.h>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A zeroed parameter block; with `common` also the loop step 1, the engine's
// luminance weights, preview scaling 1 and the kernel exponent.
std::unique_ptr<MP_Params> makeParams(bool common)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    // Callers that pass false set these fields themselves where their operator needs them.
    if (common) {
        params->loopstep = 1;
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
    }
    return params;
}

// Runs an operator in place on a plane, reporting nothing.
void runOperator(const char* name, int width, int height, uint16_t* plane, MP_Params& params)
{
    // A missing or empty plane is skipped silently, which lets ReExpose name both of its planes
    // without checking them.
    if (!plane || width <= 0 || height <= 0)
        return;
    OpenCLManager::getInstance()->executeKernel(name, width, height, plane, plane, 6, 6, &params, -1, 0.0f, 0.0f,
                                                true, true);
}

// Runs an operator with the engine's panorama mode on for that call only.
void runOperatorInPanoramaMode(const char* name, int width, int height, uint16_t* plane, MP_Params& params)
{
    // The mode is a shared engine setting, so the former value is put back instead of assuming it
    // was off.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    runOperator(name, width, height, plane, params);
    MP_UI_SetPanoramaMode(panorama);
}

// The text is the German source string. Call sites mark it with QT_TRANSLATE_NOOP under the same
// "IExposure" context, otherwise the lookup would not find the translation.
void reportStep(const QString& fileName, const char* text)
{
    ProgressSendMessage(2, fileName + ": " + QCoreApplication::translate("IExposure", text), 0);
}

// The white-balance control runs from warm to cold; the white value is asked
// for the mirrored temperature (1000 K and 16500 K swap, about 6485 K stays).
float mirrorTemperature(float kelvin)
{
    // The negated test also returns NaN unchanged.
    if (!(kelvin >= 1000.0f && kelvin < 16500.0f))
        return kelvin;
    const float e = (kelvin - 1000.0f) / 15500.0f;
    const float pivot = 0.353851854f;
    const float rest = 0.646148146f;
    // Each side of the pivot is stretched onto the other, so the mapping is its own inverse. For
    // 4000 K, e is 0.1935, which lies 0.453 of the way from the pivot down to 0; the same share of
    // the upper side gives 0.6466, about 11022 K.
    const float mirrored = e < pivot ? pivot + (pivot - e) / pivot * rest : pivot - (e - pivot) / rest * pivot;
    return 1000.0f + mirrored * 15500.0f;
}

bool preparationDebugOutput() { return MP_UI_GetDebugOutput() != 0; }

// The planes are sized from the described exposure: a bitmap of another size
// would be written past them.
bool fitsExposure(FIBITMAP* bitmap, const IExposure& exposure)
{
    return bitmap && int(FreeImage_GetWidth(bitmap)) == exposure.m_iWidth &&
           int(FreeImage_GetHeight(bitmap)) == exposure.m_iHeight;
}

}  // namespace

// Takes over the bitmap: it is unloaded on success and on each failure, either here or inside
// Process, so the caller must not use it again.
bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    const double start = MP_GetTimeStamp();
    if (!AllocateMemory()) {
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Process(bitmap, previewLuminance))
        return false;
    // Measured last, because the import steps change the pixels. The series sorts and picks its
    // master by this value.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB);
    if (preparationDebugOutput())
        printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(start));
    return true;
}

// The order of steps matters: each one works in place on m_pRGB and sees the result of those
// before it. The bitmap is unloaded and the caller's pointer nulled on both outcomes.
bool CExposure::Process(FIBITMAP*& bitmap, float previewLuminance)
{
    FreeImageData();
    // The size test comes first, so a bitmap that does not fit causes no allocation.
    if (!fitsExposure(bitmap, *this) || !AllocateMemory()) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    ConvertFiBitmapToRGB48(bitmap, m_pRGB, true);
    // Unloaded right after the conversion, so its memory is not held during the import steps.
    FreeImage_Unload(bitmap);
    bitmap = nullptr;

    // Runs before denoising, so the noise estimate and the luminance readings below see the
    // adjusted brightness.
    AdjustRawLuminance(previewLuminance);

    const SRawImportSettings settings = GetRawImportSettings();
    const int quality = settings.GetDenoiseQuality();
    const float sharpness = settings.fDenoiseSharpness;
    // Measures the pixels anew at each call, so the value reflects the steps done up to then.
    const auto averageLuminance = [this] { return MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB); };

    // Qualities 1 and 2 run as a pass of their own here; quality 0 is folded into the combined
    // pre-pass further down.
    if (settings.bDenoise && (quality == 1 || quality == 2)) {
        const float noise = MP_EstimateDeNoise(m_iWidth, m_iHeight, m_pRGB, 2);
        // With the dark option the exponent runs from 0.08 for a black image to 0.12 for a white
        // one. An average of 0.5 gives 0.12 - 0.5 * 0.04 = 0.1, the same as without the option.
        const float exponent = settings.bDenoiseDark ? 0.12f - (1.0f - averageLuminance()) * 0.04f : 0.1f;
        const float sigma = MP_ClampFloat(MP_PowFloat(sharpness, exponent) * MP_PowFloat(noise, 0.75f), 0.0f, 1.0f);
        if (preparationDebugOutput())
            printf("DeNoiseLumHD -> sigma: %f -> %f\n", noise, sigma);
        auto block = makeParams(true);
        block->p[0][0] = sigma;
        block->p[1][0] = quality == 1 ? 0.112f : 0.445f;
        // The mask and blend rows follow directly after the operator's own rows: 2 and 3 here, 1
        // and 2 for the median below.
        SetFlatMaskRow(*block, 2);
        SetNormalBlendRow(*block, 3);
        runOperator("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pRGB, *block);
    }

    // One block serves both the hot pixel step and the combined pre-pass, so values of the first
    // are still in it when the second is filled.
    auto block = makeParams(true);
    if (settings.bDenoise && settings.bHotPixels) {
        reportStep(m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"));
        block->p[0][0] = 1.0f;
        SetFlatMaskRow(*block, 1);
        SetNormalBlendRow(*block, 2);
        runOperatorInPanoramaMode("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pRGB, *block);
    }

    // The combined pre-pass: dark areas, white balance, plain denoise and the
    // colour space in one run.
    int flags = 0;
    // Overwrites what the median step may have left and sets the starting values; the white
    // factors stay 1 unless the white balance replaces them. In flags, 1 stands for dark areas, 2
    // for white balance, 4 for plain denoise and 8 for the colour space.
    block->p[1][0] = 0.0f;
    block->p[2][0] = block->p[2][1] = block->p[2][2] = 1.0f;
    if (settings.bOptimize && settings.bOptimizeDarkAreas) {
        reportStep(m_strFileName, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"));
        flags |= 1;
        block->p[1][0] = 1.0f;
    }
    if (settings.bWhiteBalance) {
        reportStep(m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"));
        flags |= 2;
        const double start = MP_GetTimeStamp();
        const float kelvin = mirrorTemperature(settings.fWhiteBalance);
        MP_GetWhiteValue(kelvin, float(m_iWidth), float(m_iHeight), m_pRGB, &block->p[2][0], &block->p[2][1],
                         &block->p[2][2]);
        if (preparationDebugOutput())
            printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_GetElapsedMs(start), kelvin,
                   block->p[2][0], block->p[2][1], block->p[2][2]);
    }
    // Replaces the 1 a hot pixel step may have stored; the value stays -1 unless plain denoise
    // sets it.
    block->p[0][0] = -1.0f;
    if (settings.bDenoise && quality == 0) {
        reportStep(m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        flags |= 4;
        block->p[0][0] = MP_SqrtFloat(sharpness);
        if (settings.bDenoiseDark) {
            const double start = MP_GetTimeStamp();
            const float luminance = averageLuminance();
            // Moves the value towards 1 the darker the image is. With 0.6 and a luminance of 0.25
            // it becomes 0.6 + 0.4 * 0.75 = 0.9; at luminance 1 it does not change.
            block->p[0][0] += (1.0f - block->p[0][0]) * (1.0f - luminance);
            if (preparationDebugOutput())
                printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_GetElapsedMs(start),
                       luminance, block->p[0][0]);
        }
    }
    int colourSpace = 0;
    // An index from the settings file outside the list converts nothing.
    if (settings.bColorSpace && settings.iColorSpace > 0 && settings.iColorSpace < kColourSpaceCount)
        colourSpace = settings.iColorSpace;
    // Copied even without a conversion, when index 0 is used, so these rows are filled in either
    // case.
    std::memcpy(block->p[3], kRgbToXyzD50[colourSpace], sizeof kRgbToXyzD50[0]);
    std::memcpy(block->p[4], kXyzD50ToSrgb, sizeof kXyzD50ToSrgb);
    if (colourSpace != 0)
        flags |= 8;
    // A colour conversion alone has its own operator and needs no panorama mode. Any other mix,
    // such as 2 + 8 = 10, takes the combined pass, and 0 runs nothing.
    if (flags == 8)
        runOperator("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pRGB, *block);
    else if (flags > 0)
        runOperatorInPanoramaMode("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pRGB, *block);

    // The series' alignment builds the previews afterwards.
    if (settings.IsAlignmentRequested())
        return true;
    // Built last so that the preview shows the finished pixels.
    MP_MT_ResampleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                        float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pRGB, m_pPreviewRGB);
    return true;
}

// A negative previewLuminance means there is no value to match, and then only the weaker shadow
// and light balance may run.
void CExposure::AdjustRawLuminance(float previewLuminance)
{
    // Both engine settings are changed for the whole function and restored at its end, so an early
    // return added in between would leave them altered.
    const int forceMode = MP_UI_GetCalcForceMode();
    const int debug = MP_UI_GetDebugOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetDebugOutput(0);

    const SRawImportSettings settings = GetRawImportSettings();
    if (settings.bCameraDisplayMatch && previewLuminance >= 0.0f) {
        // ReExpose works from the stored value to the new one, so the start is set to 0.5, the
        // unchanged state.
        m_fExposureValue = 0.5f;
        const float mean = MP_CalcAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB);
        const float d = previewLuminance - mean;
        // Equal luminances give 0.5. The small power makes even slight differences count: 0.1 to
        // the power 0.175 is about 0.67, so an image darker than its preview by 0.1 gets 0.5 +
        // 0.33 = 0.83. The lower limit keeps the target above zero.
        const float target = MP_ClampFloat(0.5f + 0.5f * MP_SignFloat(d) * MP_PowFloat(MP_AbsFloat(d), 0.175f), 0.01f,
                                           1.0f);
        ReExpose(target);
        // The change stays in the pixels; the exposure counts as unchanged.
        m_fExposureValue = 0.5f;
        printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, mean, m_fAvgLuminance, target);
        if (settings.bAutoNormalize)
            BalanceShadowLight(0.4f);
        if (settings.bAutoOptimize) {
            auto block = makeParams(false);
            // Unlike makeParams(true), the loop step and the preview scaling come from the engine
            // and the image sizes here.
            block->loopstep = MP_UI_GetLoopstep();
            MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
            block->previewscalingfactor =
                MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            block->kernel_exponent = MP_UI_GetKernelExponent();
            SetNormalBlendRow(*block, 1);
            runOperator("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pRGB, *block);
        }
    } else if (settings.bAutoNormalize) {
        BalanceShadowLight(0.25f);
    }

    MP_UI_SetCalcForceMode(forceMode);
    MP_UI_SetDebugOutput(debug);
}

// The operator gets the old and the new value, so repeated calls build on each other. Preview and
// full plane are treated alike to stay in step, and the new value is stored only after both runs
// because it is the start of the next call.
float CExposure::ReExpose(float value)
{
    auto block = makeParams(false);
    block->p[0][0] = m_fExposureValue;
    block->p[1][0] = value;
    runOperator("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewRGB, *block);
    runOperator("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pRGB, *block);
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB);
    return m_fAvgLuminance;
}

// Uses one strength for both of the operator's parameter rows. Only the full plane changes, so the
// preview and m_fAvgLuminance have to be renewed afterwards, as the Process and Prepare methods
// do.
void CExposure::BalanceShadowLight(float strength)
{
    auto block = makeParams(false);
    block->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    block->kernel_exponent = MP_UI_GetKernelExponent();
    block->p[0][0] = strength;
    block->p[1][0] = strength;
    SetNormalBlendRow(*block, 2);
    runOperator("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pRGB, *block);
}

// Unlike CExposure::Process this neither unloads the bitmap nor nulls the pointer. The RAW import
// steps after the luminance adjustment are left out.
bool CExposureBatch::Process(FIBITMAP*& bitmap, float previewLuminance)
{
    FreeImageData();
    // FreeImage can load a header without pixels, which HasPixels rejects. The tests run from left
    // to right, so nothing is allocated for a bitmap that is refused.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 32 ||
        FreeImage_GetHeight(bitmap) < 32 || !fitsExposure(bitmap, *this) || !AllocateMemory())
        return false;
    ConvertFiBitmapToRGB48(bitmap, m_pRGB, true);
    AdjustRawLuminance(previewLuminance);
    MP_ResampleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                     float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pRGB, m_pPreviewRGB);
    // In preview mode the batch item lives on its thumbnail alone.
    if (CDocumentState::Instance().m_bPreviewMode) {
        // Must come after the resampling, which reads this plane. The null pointer makes later
        // steps such as the turns and UpdatePreviews skip it.
        std::free(m_pRGB);
        m_pRGB = nullptr;
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    if (!Process(bitmap, previewLuminance))
        return false;
    // Measured on the preview, because in preview mode the full plane is already gone.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewRGB);
    return true;
}
