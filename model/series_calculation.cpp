// The series' working image: the chosen source exposure copied into the
// series' own buffer, sharpened at preview size; the calculation-state test
// that lets callers skip it; the global weights; the preparation after a load
// (alignment, exposure optimisation and deghosting as the RAW import window asks).
//

#include "model/exposure_series.h"

#include "model/document_state.h"
#include "app/critical_box.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/compute/opencl_manager.h"
#include "engine/filters/curve_tables_64k.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/resample/image_copy.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/raw_import_settings.h"
#include "model/raw_module_data.h"
#include "model/series_host.h"
#include "model/series_text.h"
#include "model/user_messages.h"
#include "model/view_options.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Copied whole into row 1 of the kernel parameters for the preview sharpening, so it must not grow
// beyond that row.
constexpr float kSharpenMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Time stamp of the last pass of any run, for "Time since last HDR".
double g_dLastPassTime = 0.0;

bool calculationDebugOutput() { return MP_UI_GetDebugOutput() != 0; }

// The text arrives as a German source string and is translated here, so callers wrap literals in
// QT_TRANSLATE_NOOP, which only marks them for the translation tools.
void sendProgress(const char* text, float fraction)
{
    SendUserMessage(3, SeriesText::tr(text), 0);
    ProgressSetValue(3, fraction);
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Slider position 0..1 to a search factor in 0.2..1.
float sliderFactor(float relative) { return relative < 0.5f ? 0.6f * relative + 0.2f : relative; }

// Restores the panorama mode and the calculation-running flag on every return.
class CalculationScope
{
public:
    // The mode is read before the body may overwrite it; reading it later would save the forced
    // value 1.
    CalculationScope() : m_iPanorama(MP_UI_GetPanoramaMode())
    {
        if (MP_UI_GetDeGhostPanorama() == 1)
            MP_UI_SetPanoramaMode(1);
    }
    ~CalculationScope()
    {
        MP_UI_SetPanoramaMode(m_iPanorama);
        MP_UI_SetCalcRunning(0);
    }

private:
    int m_iPanorama;
};

}  // namespace

// Takes the snapshot that IsCalcStateChanged compares with. It clears first, so with no exposure
// or several the exposure fields keep their cleared values, while operator and parameters are
// stored in every case.
void CExposureSeries::StoreCalcState()
{
    m_CalcState.Clear();
    // Room for one entry; a longer series always counts as changed.
    if (m_vecExposures.size() == 1) {
        const CExposure* exposure = m_vecExposures.first();
        m_CalcState.m_pExposure = m_vecExposures.first();
        m_CalcState.m_fAvgLuminance = exposure->m_fAvgLuminance;
        m_CalcState.m_fGlobalWeight = exposure->m_fGlobalWeight;
        m_CalcState.m_bActive = exposure->m_bActive;
        m_CalcState.m_bMaster = exposure->m_bMaster;
        m_CalcState.m_bSynthetic = exposure->m_bSynthetic;
        m_CalcState.m_fExposureValue = exposure->m_fExposureValue;
    }
    m_CalcState.m_strOperator = m_strOperator;
    std::memcpy(m_CalcState.m_fParameters, m_fParameters, sizeof m_fParameters);
}

// Stops at the first difference. With clear set, the snapshot is wiped after the comparison, so
// the next test runs against a cleared state unless StoreCalcState has run in between.
bool CExposureSeries::IsCalcStateChanged(bool clear)
{
    const auto differs = [this] {
        if (m_vecExposures.size() > 1)
            return true;
        // An empty series skips this block, so only operator and parameters decide.
        if (m_vecExposures.size() == 1) {
            const CExposure* exposure = m_vecExposures.first();
            // Floats compare exactly, so a NaN on either side is a change.
            if (m_CalcState.m_pExposure != exposure || !(m_CalcState.m_fAvgLuminance == exposure->m_fAvgLuminance) ||
                !(m_CalcState.m_fGlobalWeight == exposure->m_fGlobalWeight) ||
                m_CalcState.m_bActive != exposure->m_bActive || m_CalcState.m_bMaster != exposure->m_bMaster ||
                m_CalcState.m_bSynthetic != exposure->m_bSynthetic ||
                !(m_CalcState.m_fExposureValue == exposure->m_fExposureValue))
                return true;
        }
        if (m_CalcState.m_strOperator != m_strOperator)
            return true;
        for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
            for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) {
                if (!(m_CalcState.m_fParameters[row][i] == m_fParameters[row][i]))
                    return true;
            }
        }
        return false;
    }();
    if (clear)
        m_CalcState.Clear();
    return differs;
}

// Runs one or two passes, each picking a source exposure, copying it into the buffer of that size
// and adjusting it there. Returns false when nothing changed or the buffers cannot be allocated;
// otherwise true, even if a pass was skipped for want of a source or a valid size.
bool CExposureSeries::CalcHDR(bool force, bool fullSizeOnly)
{
    CalculationScope scope;
    // With force the state test is not evaluated, so the stored snapshot is not cleared either.
    if (!force && !IsCalcStateChanged(true))
        return false;
    MP_UI_SetCalcRunning(1);

    ISeriesHost* host = GetSeriesHost();
    // Batch mode keeps the weights already set. Index 0 passes this test but changes nothing,
    // since CalcGlobalHDRWeights accepts only 1 to 8.
    if (!MP_UI_GetBatchMode() && host && host->GetWeightPresetIndex() >= 0)
        CalcGlobalHDRWeights(host->GetWeightPresetIndex());
    const bool video = MP_UI_GetVideoProcessing() != 0;
    if (!video && host)
        host->NoteSeriesCalculated();

    const double start = MP_GetTimeStamp();
    if (!video) {
        ProgressAddCategory(3, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
        MP_MT_CalcSignedContrastLUT(GetRawImportSettings().fDeGhostBlend);
    }

    CDocumentState& state = CDocumentState::Instance();
    // The preview runs before the full size, so the document's preview flag ends as false, the
    // value it had on entry. In preview mode only the preview is computed; outside it,
    // fullSizeOnly counts for video alone.
    std::vector<bool> passes;  // true: the preview pass
    if (state.m_bPreviewMode)
        passes = {true};
    else if (video && fullSizeOnly)
        passes = {false};
    else
        passes = {true, false};

    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const bool preview = passes[pass];
        const bool report = pass + 1 == passes.size() && !video;
        state.m_bPreviewMode = preview;
        if (report)
            sendProgress(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);
        if (calculationDebugOutput()) {
            printf("%s\n", std::string(61, '_').c_str());
            printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", MP_GetElapsedMs(g_dLastPassTime),
                   static_cast<unsigned long long>(MP_buffer_size));
        }
        g_dLastPassTime = MP_GetTimeStamp();

        // A synthetic exposure remembers the mode it was built for. It is updated before the
        // source is chosen because it may itself be the chosen one.
        for (CExposure* exposure : std::as_const(m_vecExposures)) {
            if (exposure->m_bSynthetic && exposure->m_bSyntheticPreviewMode != preview)
                exposure->UpdateSynthetic(m_pMaster, exposure->m_fExposureValue);
        }

        const int width = preview ? m_iPreviewWidth : m_iWidth;
        const int height = preview ? m_iPreviewHeight : m_iHeight;
        uint16_t* source = nullptr;
        QVector<CExposure*> active;
        for (CExposure* exposure : std::as_const(m_vecExposures)) {
            if (exposure->m_bActive)
                active.append(exposure);
        }
        if (active.isEmpty())
            continue;  // no source: the working image stays as it is
        // Takes the active master, else an exposure with an average luminance below 0.5, else the
        // middle one. Neither loop stops at a hit, so the last match wins: luminances 0.2, 0.4 and
        // 0.7 without a master give the 0.4 one. If none is below 0.5, four exposures give index 4
        // / 2 = 2.
        const CExposure* chosen = nullptr;
        for (const CExposure* exposure : std::as_const(active)) {
            if (exposure->m_bMaster)
                chosen = exposure;
        }
        if (!chosen) {
            for (const CExposure* exposure : std::as_const(active)) {
                if (exposure->m_fAvgLuminance < 0.5f)
                    chosen = exposure;
            }
        }
        if (!chosen)
            chosen = active[active.size() / 2];
        source = preview ? chosen->m_pPreviewRGB : chosen->m_pRGB;

        // Allocation is tried only while both buffers are missing. If just one exists, the check
        // on destination below skips the pass that lacks its buffer.
        if (!m_pRGB && !m_pPreviewRGB && !AllocateMemory()) {
            // Nothing ends the program here: the user keeps what is unsaved.
            ShowCriticalBox(QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return false;
        }
        uint16_t* destination = preview ? m_pPreviewRGB : m_pRGB;
        if (!source || !destination || width <= 0 || height <= 0)
            continue;

        // Must precede the read of the luminance weights into params below, or the pass would use
        // the earlier ones.
        ApplyOptionsLuminanceWeights();
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->previewscalingfactor = preview ? MP_UI_GetScalingFactor() : 1.0f;
        params->loopstep = MP_UI_GetLoopstep();
        params->kernel_exponent = MP_UI_GetKernelExponent();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        if (calculationDebugOutput())
            printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                   double(width) * height / 1000000.0, double(params->previewscalingfactor));
        if (report) {
            sendProgress(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0.01f);
            sendProgress(QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"), 0.7f);
        }

        MP_StartTimer();
        MP_ClearBuffer();
        // The later steps work in place on this copy, so the exposure's own pixels stay unchanged.
        MP_MT_CopyImage(source, destination, width, height);
        if (calculationDebugOutput())
            printf("%11.4f ms copy image to HDR\n", MP_GetTimerMs());
        // Runs only when the host supplies a RAW record. Debug output is off during the adjustment
        // and then returns to its former level.
        if (SRawModuleData raw; host && host->GetVideoRawModuleRecord(raw)) {
            const int rawDebugOutput = MP_UI_GetDebugOutput();
            MP_UI_SetDebugOutput(0);
            CalcRAWAdjustOnBuffer(raw, width, height, destination, destination, -1, 0.0f, 1.0f, 1.0f);
            MP_UI_SetDebugOutput(rawDebugOutput);
        }

        if (preview) {
            std::memset(params->p, 0, sizeof params->p);
            params->p[0][0] = 0.4f;
            std::memcpy(params->p[1], kSharpenMask, sizeof kSharpenMask);
            params->p[2][0] = 0.0f;
            params->p[2][1] = 100.0f;
            // Source and destination are the same buffer. Running after the RAW adjustment, the
            // kernel sharpens the adjusted pixels.
            OpenCLManager::getInstance()->executeKernel("MP_calcPixelSharpen", width, height, destination, destination,
                                                        6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
        }
        if (calculationDebugOutput()) {
            // Counted from the start of the call, so the full-size figure includes a preceding
            // preview pass. Pixels per millisecond divided by 1000 are megapixels per second:
            // 24,000,000 pixels in 480 ms give 50.
            const double elapsed = MP_GetElapsedMs(start);
            printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu\n (%5.2f Megapixel/s)\n", elapsed,
                   static_cast<unsigned long long>(MP_buffer_size), double(width) * height / elapsed / 1000.0);
        }
        if (report)
            sendProgress(QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung abgeschlossen"), 1.0f);
    }

    if (host)
        host->RefreshCompareDockUnlessPostProcessing();
    return true;
}

// Sets the global weight of every exposure by one of eight formulas. It first gathers what the
// formula needs (average preview luminance, match with the master, or position in the series),
// then computes the weights in one loop.
void CExposureSeries::CalcGlobalHDRWeights(int method)
{
    if (method < 1 || method > 8)
        return;
    const double start = MP_GetTimeStamp();
    const int previousMTBSize = MP_UI_GetAlignMTBSize();
    // This is a global setting, so each return after this line must put the old value back, as the
    // out-of-memory path does.
    MP_UI_SetAlignMTBSize(4);

    const qsizetype count = m_vecExposures.size();
    const int previewPixels = std::max(0, m_iPreviewWidth) * std::max(0, m_iPreviewHeight);
    std::vector<float> luminance(size_t(count), 0.0f);
    float minimum = 1.0f;
    float maximum = 0.0f;
    // Methods 1, 3 and 5 do not use luminance, so the previews are not measured for them.
    if (method != 1 && method != 3 && method != 5) {
        for (qsizetype i = 0; i < count; ++i) {
            const uint16_t* preview = m_vecExposures[i]->m_pPreviewRGB;
            luminance[size_t(i)] =
                preview ? MP_MT_CalcAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), preview) : 0.0f;
            minimum = std::min(minimum, luminance[size_t(i)]);
            maximum = std::max(maximum, luminance[size_t(i)]);
        }
        // Equal luminances would make the divisor of method 8 zero. With all at 0.4 the maximum
        // becomes 0.401.
        if (minimum >= maximum)
            maximum = minimum + 0.001f;
    }

    // MTB match with the master for methods 3 and 4; none when the planes
    // cannot be had, and then no weight changes.
    std::vector<float> match(size_t(count), 1.0f);
    if (method == 3 || method == 4) {
        printf("%s\nGlobal HDR Weights\n", std::string(61, '_').c_str());
        std::vector<uint8_t> masterBitmap, bitmap, scratch;
        try {
            masterBitmap.resize(size_t(previewPixels));
            bitmap.resize(size_t(previewPixels));
            scratch.resize(size_t(previewPixels));
        } catch (const std::bad_alloc&) {
            MP_UI_SetAlignMTBSize(previousMTBSize);
            return;
        }
        // Without a master preview each match stays 1, and method 3 then gives every exposure the
        // weight 1.
        if (m_pMaster && m_pMaster->m_pPreviewRGB && previewPixels > 0) {
            MP_CreateMTB(-1, m_pMaster->m_pPreviewRGB, masterBitmap.data(), m_iPreviewWidth, m_iPreviewHeight, nullptr,
                         nullptr, nullptr);
            MP_BlurMTB(-1, 2, m_iPreviewWidth, m_iPreviewHeight, masterBitmap.data(), scratch.data());
            for (qsizetype i = 0; i < count; ++i) {
                const CExposure* exposure = m_vecExposures[i];
                if (exposure->m_bMaster || exposure->m_bSynthetic || !exposure->m_pPreviewRGB)
                    continue;
                MP_CreateMTB(-1, exposure->m_pPreviewRGB, bitmap.data(), m_iPreviewWidth, m_iPreviewHeight, nullptr,
                             nullptr, nullptr);
                MP_BlurMTB(-1, 2, m_iPreviewWidth, m_iPreviewHeight, bitmap.data(), scratch.data());
                match[size_t(i)] = MP_CalcMTBMatch(masterBitmap.data(), bitmap.data(), m_iPreviewWidth, m_iPreviewHeight);
            }
        }
    }

    qsizetype masterIndex = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (m_vecExposures[i]->m_bMaster)
            masterIndex = i;
    }
    const float n = float(count);
    // Centre for method 5: the master's index, or half the count without a master, so 2.0 for four
    // exposures.
    const float k = masterIndex >= 0 ? float(masterIndex) : n / 2.0f;
    for (qsizetype i = 0; i < count; ++i) {
        CExposure* exposure = m_vecExposures[i];
        const float L = luminance[size_t(i)];
        const float m = match[size_t(i)];
        const bool reference = exposure->m_bMaster || exposure->m_bSynthetic;
        float weight = exposure->m_fGlobalWeight;
        switch (method) {
        case 1: weight = 0.5f; break;
        // Peaks at luminance 0.4. At 0.65 the distance is 0.25, its root 0.5 and the weight 0.5.
        case 2: weight = clamp01(1.0f - std::sqrt(std::fabs(0.4f - L))); break;
        case 3: weight = reference ? 1.0f : m * m; break;
        case 4:
            // The luminance factor grows from 0.5 at mid-grey to 1 at black or white: a match of
            // 0.9 gives 0.405 at luminance 0.5 and 0.81 at 0.
            weight = reference ? 1.0f
                               : (0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - L), 0.25f)) * m * m;
            break;
        // Falls with distance from the centre: among five exposures with the master at index 2,
        // index 0 gets 1 - 0.4^0.75, about 0.50.
        case 5: weight = 1.0f - std::pow(std::fabs(k - float(i)) / n, 0.75f); break;
        // The darkest gets 1. The added 0.1 keeps the brightest above 0: with a range of 0.2 to
        // 0.7 it gets 1 - 0.5 / 0.6, about 0.17.
        case 6: weight = clamp01(1.0f - (L - minimum) / (maximum + 0.1f - minimum)); break;
        case 7: weight = clamp01(std::sqrt(1.0f - 2.0f * std::fabs(0.5f - L))); break;
        // Rises with luminance: the brightest gets 1, the darkest 0.001^0.25, about 0.18, so the
        // offset keeps it from dropping to 0.
        case 8: weight = clamp01(std::pow((L - minimum) / (maximum - minimum) * 0.999f + 0.001f, 0.25f)); break;
        default: break;
        }
        exposure->m_fGlobalWeight = weight;
    }

    if (previousMTBSize != 4)
        MP_UI_SetAlignMTBSize(previousMTBSize);
    if (calculationDebugOutput())
        printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetElapsedMs(start), method);
}

// Runs the requested steps in a fixed order. Deghosting compares each exposure's structure with
// the master and therefore comes after the alignment.
void CExposureSeries::PrepareSeries(CExposure* target)
{
    const SRawImportSettings settings = GetRawImportSettings();
    ApplyOptionsLuminanceWeights();
    const bool align = settings.IsAlignmentRequested();
    if (align) {
        // sliderFactor lifts the low half of both sliders: 0 becomes 0.2 and 0.25 becomes 0.35,
        // while values from 0.5 up pass unchanged.
        AlignExposures(2, settings.bAlignDisplacement, settings.bAlignRotation, settings.bAlignZoom,
                       settings.bAlignDetail, settings.bAlignMicroDetails, sliderFactor(settings.fAlignSearchRadius),
                       sliderFactor(settings.fAlignAccuracy), settings.bAlignAutoCrop, settings.iAlignReduceArtifacts,
                       settings.bAlignGenetic, target);
    }
    if (settings.bOptimize && settings.bOptimizeExposure)
        OptimizeLatitude();
    // Comes after alignment and optimisation so that synthetic exposures are updated from their
    // results. The optimise switch alone is enough here, even with exposure optimisation off.
    if (align || settings.bOptimize)
        UpdateSyntheticExposures();
    // Deghosting works on the whole series, so it is left out when a single target exposure is
    // given.
    if (settings.bDeGhost && !target)
        AutoDeGhost(settings.fDeGhostSharpness);
}
