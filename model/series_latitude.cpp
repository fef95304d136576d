// Exposure optimisation: spreads the exposures' average luminances between
// the darkest and the brightest along the latitude curve, re-exposing each
// exposure in place (one job per exposure).

#include "model/exposure_series.h"

#include "engine/progress/progress_functions.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/alignment_thread.h"
#include "model/user_messages.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kLatitudeCategory = 7;

// Leaves out synthetic exposures and those without preview pixels. Both passes and the closing
// printout share this test, so the number measured and the exposures queued come from the same
// set.
bool latitudeMeasurable(const CExposure* exposure) { return !exposure->m_bSynthetic && exposure->m_pPreviewRGB; }

}  // namespace

// Works in two passes. The first measures the darkest and brightest preview; the second gives each
// accepted exposure a target on the curve and queues a job for it. Targets follow the order of the
// list, not the measured values, so the first accepted exposure gets the darkest target. Without
// at least three measured exposures the pictures stay as they are.
void CExposureSeries::OptimizeLatitude()
{
    // The run is quiet; the user's debug setting comes back afterwards.
    const int debug = MP_UI_GetDebugOutput();
    // Set back only at the very end, so an early return added below would leave the user's debug
    // output off.
    MP_UI_SetDebugOutput(0);
    const double start = MP_GetTimeStamp();
    ProgressAddCategory(int(kLatitudeCategory), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float exponent = MP_UI_GetLatitudeExponent();
    printf("%s\nOptimizeLatitude (GammaCorrection)-> Exponent: %f\n", std::string(61, '_').c_str(), double(exponent));
    SendUserMessage(kLatitudeCategory,
                    QCoreApplication::translate("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), 0);
    ProgressSetValue(kLatitudeCategory, 0.0f);
    SendUserMessage(kLatitudeCategory,
                    QCoreApplication::translate("CExposureSeries", "Belichtungen werden ermittelt"), 0);

    const qsizetype n = m_vecExposures.size();
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    int measured = 0;
    // The limits start crossed, so the first value between 0 and 1 replaces both. With nothing
    // measured they stay at 1 and 0.
    float lowest = 1.0f, highest = 0.0f;
    for (qsizetype i = 0; i < n; ++i) {
        const CExposure* exposure = m_vecExposures[i];
        if (latitudeMeasurable(exposure)) {
            const float L = MP_CalcAverageLuminance(pw, ph, exposure->m_pPreviewRGB);
            ++measured;
            lowest = std::min(lowest, L);
            highest = std::max(highest, L);
        }
        ProgressSetValue(kLatitudeCategory, 0.1f * float(i + 1) / float(n));
    }
    printf("Bilder:%d Min: %f Max:%f\n", measured, double(lowest), double(highest));
    // Nearly equal exposures would leave hardly any range to spread over. For values between 0 and
    // 1 the first power lowers and the second raises: 0.40 and 0.45 become about 0.22 and 0.62.
    if (highest - lowest < 0.1f) {
        lowest = powf(lowest, 1.6666666f);
        highest = powf(highest, 0.6f);
        printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(lowest), double(highest));
    }

    // Six bytes per preview pixel, that is three 16-bit channels. Negative sizes are clamped first
    // because the unsigned cast would turn them into huge requests.
    const bool buffer = MP_GetBuffer(uint64_t(std::max(0, m_iPreviewWidth)) * uint64_t(std::max(0, m_iPreviewHeight)) *
                                     6) != nullptr;
    // More than two also keeps the divisor measured - 1 above zero.
    if (measured > 2 && buffer) {
        CAlignmentThreadList list;
        int c = 0;
        for (qsizetype i = 0; i < n; ++i) {
            CExposure* exposure = m_vecExposures[i];
            if (latitudeMeasurable(exposure)) {
                const float L = MP_CalcAverageLuminance(pw, ph, exposure->m_pPreviewRGB);
                if (lowest <= L && L <= highest) {
                    // With four exposures, limits 0.2 and 0.8 and exponent 2, t is 0, 1/9, 4/9 and
                    // 1, which gives targets of about 0.20, 0.27, 0.47 and 0.80.
                    const float t = powf(float(c) / float(measured - 1), exponent);
                    const float target = t * (highest - lowest) + lowest;
                    printf("%s: %6.4f dlum: %6.4f\n", qPrintable(exposure->GetFileName()), double(L), double(target));
                    CAlignmentThread* job = list.AddThread(11);
                    job->m_pExposure = exposure;
                    job->m_iIndex = int(i);
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iPreviewWidth = m_iPreviewWidth;
                    job->m_iPreviewHeight = m_iPreviewHeight;
                    job->m_fLuminance = L;
                    job->m_fTargetLuminance = target;
                    // The job gets the exposure's own buffers, not copies, so they must stay
                    // allocated until RunAll has finished.
                    job->m_pMasterData = exposure->m_pRGB;
                    job->m_pPreviewData = exposure->m_pPreviewRGB;
                    ++c;
                }
            }
            ProgressSetValue(kLatitudeCategory, 0.1f + 0.7f * float(i + 1) / float(n));
        }
        list.RunAll();
        for (const CExposure* exposure : std::as_const(m_vecExposures)) {
            if (latitudeMeasurable(exposure))
                printf("%s: %6.4f\n", qPrintable(exposure->GetFileName()),
                       double(MP_CalcAverageLuminance(pw, ph, exposure->m_pPreviewRGB)));
        }
    }

    SendUserMessage(kLatitudeCategory,
                    QCoreApplication::translate("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), 0);
    ProgressSetValue(kLatitudeCategory, 1.0f);
    printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedMs(start));
    MP_UI_SetDebugOutput(debug);
    fflush(stdout);
}
