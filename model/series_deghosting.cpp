// Deghosting of the series: marks where exposures differ in structure from
// the master (moving objects) in their painted weight maps, one job per
// exposure, then smooths the marks; and the reset of those maps.

#include "model/exposure_series.h"

#include "engine/alignment/deghosting.h"
#include "engine/engine_init.h"
#include "engine/progress/progress_functions.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "model/alignment_thread.h"
#include "model/raw_import_settings.h"
#include "model/user_messages.h"
#include "model/view_options.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kDeGhostCategory = 8;

// One smoothing job per marked exposure over the full-size or preview maps.
void blurDeGhostMaps(const QVector<CExposure*>& exposures, const std::vector<int>& results, bool preview, int width,
                     int height, float share, MP_Params& params)
{
    if (MP_UI_GetDebugOutput())
        printf("Using up to %d buffers\n", MP_ProbeBufferCount(width, height, 2));
    // Scales with the image, so both sizes are smoothed alike: at share 0.26 a larger side of 6000
    // gives 6000 * 0.26 * 0.48 - 1 = 747.8, one of 1500 gives 186.2.
    params.p[0][0] = float(std::max(width, height)) * share * 0.48f - 1.0f;
    params.p[1][0] = 2.0f;
    CAlignmentThreadList list;
    for (qsizetype i = 0; i < exposures.size(); ++i) {
        // Only exposures whose marking job returned 1 are smoothed; skipped ones hold 0.
        if (results[size_t(i)] != 1)
            continue;
        CAlignmentThread* job = list.AddThread(9);
        job->m_pExposure = exposures[i];
        job->m_iIndex = int(i);
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_pMap = preview ? exposures[i]->m_pPaintedWeightMapPreview : exposures[i]->m_pPaintedWeightMap;
        // All jobs share this one parameter block, so it must stay alive and unchanged until they
        // have finished.
        job->m_pParams = &params;
    }
    list.RunAll();
}

}  // namespace

// Builds one reference bitmap from the best exposure's preview, lets a job per remaining real
// exposure mark differences in its weight maps, then smooths the marked maps at full size and at
// preview size. If the reference plane cannot be allocated, no map is touched, but progress still
// reaches 1 and the block size is restored.
void CExposureSeries::AutoDeGhost(float sharpness)
{
    ProgressAddCategory(int(kDeGhostCategory), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    SendUserMessage(kDeGhostCategory, QCoreApplication::translate("CExposureSeries", "Ermittle Geisterbilder"), 0);
    ProgressSetValue(kDeGhostCategory, 0.0f);
    printf("%s\nAutomatic De-Ghosting\n", std::string(61, '_').c_str());

    MP_ClearBuffer();
    const int blockSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    ApplyOptionsLuminanceWeights();
    // Set before the reference is built, because the flag is read back below to choose between the
    // local and the global bitmap.
    MP_UI_SetDeGhostLocal(GetRawImportSettings().bDeGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    // Multiplied in 64 bits so large sizes do not overflow int. A negative side counts as 0, and
    // zero bytes leave the reference null.
    const uint64_t planeBytes = uint64_t(std::max(0, m_iPreviewWidth)) * uint64_t(std::max(0, m_iPreviewHeight));
    uint8_t* reference =
        planeBytes && MP_AllocationAllowed(planeBytes) ? static_cast<uint8_t*>(std::malloc(planeBytes)) : nullptr;
    if (reference) {
        printf("Find best exposure:\n");
        // The last master wins; without one, the first exposure serves as reference.
        qsizetype best = 0;
        for (qsizetype i = 0; i < m_vecExposures.size(); ++i) {
            if (m_vecExposures[i]->m_bMaster)
                best = i;
        }
        printf("Best Exposure is %d: %d\n", int(best), 0);
        double start = MP_GetTimeStamp();
        const uint16_t* bestPreview = m_vecExposures.isEmpty() ? nullptr : m_vecExposures[best]->m_pPreviewRGB;
        if (MP_UI_GetDeGhostLocal())
            MP_CreateDeGhostLocalMTB(bestPreview, reference, m_iPreviewWidth, m_iPreviewHeight, nullptr, nullptr);
        else
            MP_CreateDeGhostMTB(bestPreview, reference, m_iPreviewWidth, m_iPreviewHeight, nullptr, nullptr);
        printf("%11.4f ms Reference MTB\n", MP_GetElapsedMs(start));
        ProgressSetValue(kDeGhostCategory, 0.2f);

        start = MP_GetTimeStamp();
        // One entry per exposure, starting at 0, so the reference and synthetic exposures, which
        // get no job, are also left out of the smoothing.
        std::vector<int> results(size_t(m_vecExposures.size()), 0);
        {
            if (MP_UI_GetDebugOutput())
                printf("Using up to %d buffers\n", MP_ProbeBufferCount(m_iPreviewWidth, m_iPreviewHeight, 1));
            CAlignmentThreadList list;
            for (qsizetype i = 0; i < m_vecExposures.size(); ++i) {
                CExposure* exposure = m_vecExposures[i];
                if (exposure->m_bSynthetic || i == best)
                    continue;
                CAlignmentThread* job = list.AddThread(10);
                job->m_pExposure = exposure;
                job->m_iWidth = m_iWidth;
                job->m_iHeight = m_iHeight;
                job->m_iPreviewWidth = m_iPreviewWidth;
                job->m_iPreviewHeight = m_iPreviewHeight;
                job->m_pImageData = exposure->m_pPreviewRGB;
                // Every job reads the same plane, so it is freed only at the end of the method,
                // after the jobs have run.
                job->m_pReferenceMTB = reference;
                job->m_pPreviewMap = exposure->m_pPaintedWeightMapPreview;
                job->m_pMap = exposure->m_pPaintedWeightMap;
                job->m_fStrength = sharpness;
                job->m_iIndex = int(i);
            }
            list.RunAll();
            // Skipped exposures make job positions differ from series positions: with three
            // exposures and the reference at index 1, the two jobs carry indices 0 and 2. Results
            // are therefore stored by the job's own index.
            for (const CAlignmentThread* job : list.Threads())
                results[size_t(job->m_iIndex)] = job->m_iResult;
        }
        printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedMs(start));

        SendUserMessage(kDeGhostCategory,
                        QCoreApplication::translate("CExposureSeries", "Glätte Geisterbildbereiche"), 0);
        ProgressSetValue(kDeGhostCategory, 0.7f);
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        // The blur's share of the larger side: 0.5 soft down to 0.02 sharp.
        const float share = 0.5f - 0.48f * sharpness;
        start = MP_GetTimeStamp();
        // The two calls share params, and each rewrites the blur size for its own dimensions, so
        // they must run one after the other.
        blurDeGhostMaps(m_vecExposures, results, false, m_iWidth, m_iHeight, share, *params);
        if (MP_UI_GetDebugOutput())
            printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_GetElapsedMs(start));
        start = MP_GetTimeStamp();
        blurDeGhostMaps(m_vecExposures, results, true, m_iPreviewWidth, m_iPreviewHeight, share, *params);
        if (MP_UI_GetDebugOutput())
            printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_GetElapsedMs(start));
    }
    ProgressSetValue(kDeGhostCategory, 1.0f);
    // Also reached with a null reference, which free accepts.
    std::free(reference);
    MP_UI_SetAlignMTBSize(blockSize);
    fflush(stdout);
}

// Zeroes the complete maps of every exposure, master and synthetic ones included, not just the
// areas marked by AutoDeGhost. Missing maps are skipped.
void CExposureSeries::ClearDeGhostMaps()
{
    // Must match the allocated size of the maps, which hold one int16_t per pixel. The sides are
    // widened to size_t before multiplying, and a negative side gives 0, so nothing is written.
    const size_t full = size_t(std::max(0, m_iWidth)) * size_t(std::max(0, m_iHeight));
    const size_t preview = size_t(std::max(0, m_iPreviewWidth)) * size_t(std::max(0, m_iPreviewHeight));
    for (CExposure* exposure : std::as_const(m_vecExposures)) {
        if (exposure->m_pPaintedWeightMap)
            std::memset(exposure->m_pPaintedWeightMap, 0, full * sizeof(int16_t));
        if (exposure->m_pPaintedWeightMapPreview)
            std::memset(exposure->m_pPaintedWeightMapPreview, 0, preview * sizeof(int16_t));
    }
}
