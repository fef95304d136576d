// The series' working image.
//
// Least form: copies the master (else the first exposure) into the working
// image at preview size and, outside the preview mode, at full size; the
// series calculation with its state test, RAW chain and sharpening completes
// it here.

#include "model/exposure_series.h"

#include "app/application_state.h"
#include "engine/settings.h"

#include <cstring>

namespace {

bool copyPlane(const uint16_t* source, uint16_t* target, int width, int height)
{
    if (!source || !target || width <= 0 || height <= 0)
        return false;
    std::memcpy(target, source, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    return true;
}

}  // namespace

bool CExposureSeries::CalcHDR(bool /*force*/, bool fullSizeOnly)
{
    if (m_vecExposures.isEmpty())
        return false;
    const CExposure* source = m_pMaster ? m_pMaster : m_vecExposures.first();
    if ((!m_pRGB || !m_pPreviewRGB) && !AllocateMemory())
        return false;
    const bool previewMode = CApplicationState::Instance()->m_bPreviewMode;
    if (!(fullSizeOnly && MP_UI_GetVideoProcessing()))
        copyPlane(source->m_pPreviewRGB, m_pPreviewRGB, m_iPreviewWidth, m_iPreviewHeight);
    if (!previewMode)
        copyPlane(source->m_pRGB, m_pRGB, m_iWidth, m_iHeight);
    return true;
}
