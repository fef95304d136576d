// Synthetic exposures: computed from the master by re-exposure instead of
// being loaded from their file; and the reload that turns one back.

#include "model/exposure.h"

#include "model/document_state.h"
#include "engine/compute/opencl_manager.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/exposure_series.h"
#include "model/image_loader.h"
#include "model/user_messages.h"

#include <FreeImage.h>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

// With a master, computes this exposure's pixels from the master's; without one, turns the
// exposure back into an ordinary one by reloading its file. False means there was no path, no
// memory, no source or target buffer, or that the reload failed.
bool CExposure::UpdateSynthetic(CExposure* master, float exposureValue)
{
    if (!master) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    // Sizes are taken over only when there is no full image yet. Buffers that exist are kept, so
    // they must already match the master's size, because the kernel runs over both with this
    // exposure's width and height.
    if (!m_pRGB) {
        m_iWidth = master->m_iWidth;
        m_iHeight = master->m_iHeight;
        m_iPreviewWidth = master->m_iPreviewWidth;
        m_iPreviewHeight = master->m_iPreviewHeight;
        if (!AllocateMemory())
            return false;
    }
    m_bSynthetic = true;
    // A negative value asks for the neutral 0.5, which equals the master's entry in params: -1
    // becomes 0.5, while 0 and 0.7 are kept.
    m_fExposureValue = exposureValue < 0.0f ? 0.5f : exposureValue;
    const bool preview = CDocumentState::Instance().m_bPreviewMode;
    // Each call computes only the preview or only the full image; this records which one.
    m_bSyntheticPreviewMode = preview;

    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;  // the master counts as unchanged
    params->p[1][0] = m_fExposureValue;

    const int width = preview ? m_iPreviewWidth : m_iWidth;
    const int height = preview ? m_iPreviewHeight : m_iHeight;
    uint16_t* source = preview ? master->m_pPreviewRGB : master->m_pRGB;
    uint16_t* target = preview ? m_pPreviewRGB : m_pRGB;
    if (!source || !target)
        return false;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, source, target, 6, 6,
                                                params.get(), -1, 0.0f, 0.0f, true, true);
    // Measured on the buffer just computed, so in preview mode it is the preview's average.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(width), float(height), target);
    return true;
}

// Loads the file again into an exposure whose size is already fixed, so a picture of another size
// is refused rather than fitted.
bool CExposure::Reload()
{
    ProgressAddCategory(1, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
    {
        CImageLoader loader;
        loader.AddFile(m_strFilePath, true);
        loader.LoadAll();
        // value(0) gives null instead of failing when the loader produced no bitmap. The result is
        // used after the loader's scope has ended.
        bitmap = CExposureSeries::RescaleBitmap(loader.m_vecBitmaps.value(0), -1.0f, -1, -1);
        previewLuminance = loader.m_vecPreviewLuminances.value(0, -1.0f);
    }
    m_bExifRead = false;

    if (!bitmap) {
        SendUserMessage(1,
                        m_strFileName + ": " +
                            QCoreApplication::translate("IExposure", "Die Bilddatei konnte nicht neu geladen werden"),
                        2);
        return false;
    }
    // A file that was 6000 x 4000 and now loads as 4000 x 6000 is refused, even though its pixel
    // count is the same.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        SendUserMessage(1,
                        m_strFileName + ": " +
                            QCoreApplication::translate("IExposure",
                                                        "Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                        2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Process(bitmap, previewLuminance))
        return false;

    MP_StartTimer();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB);
    printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetTimerMs());
    // 0.5 is the neutral value, the same one UpdateSynthetic assigns to an unchanged master.
    m_fExposureValue = 0.5f;
    return true;
}
