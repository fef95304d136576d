/*
 * Answers a sequence player's queries by asking the series that g_pExposureSeries points to at
 * that moment; nothing is cached, so a changed series shows at the next call. The per-image
 * getters share one index check, while the count and size getters test only the pointer.
 */
#include "model/sequence_source.h"

#include "model/document_state.h"
#include "model/exposure_series.h"

namespace {

// The series when the index names one of its images.
const CExposureSeries* SequenceSeriesFor(int index)
{
    const CExposureSeries* series = g_pExposureSeries;
    return series && index >= 0 && index < series->GetExposureCount() ? series : nullptr;
}

}  // namespace

int CSeriesSequenceSource::GetImageCount() const
{
    return g_pExposureSeries ? g_pExposureSeries->GetExposureCount() : 0;
}

int CSeriesSequenceSource::GetImageWidth() const
{
    if (!g_pExposureSeries)
        return 0;
    // The mode is read anew here and in GetImageHeight, so the two sizes belong together only if
    // the mode stays the same between the calls.
    return CDocumentState::Instance().m_bPreviewMode ? g_pExposureSeries->m_iPreviewWidth : g_pExposureSeries->m_iWidth;
}

int CSeriesSequenceSource::GetImageHeight() const
{
    if (!g_pExposureSeries)
        return 0;
    return CDocumentState::Instance().m_bPreviewMode ? g_pExposureSeries->m_iPreviewHeight
                                                     : g_pExposureSeries->m_iHeight;
}

const uint16_t* CSeriesSequenceSource::GetImageData(int index) const
{
    const CExposureSeries* series = SequenceSeriesFor(index);
    return series ? series->GetExposureData(index) : nullptr;
}

const uint16_t* CSeriesSequenceSource::GetWeightMapData(int index) const
{
    const CExposureSeries* series = SequenceSeriesFor(index);
    return series ? series->GetExposureWeightMap(index) : nullptr;
}

const int16_t* CSeriesSequenceSource::GetGhostMapData(int index) const
{
    const CExposureSeries* series = SequenceSeriesFor(index);
    return series ? series->GetGhostMapData(index) : nullptr;
}

QString CSeriesSequenceSource::GetFileName(int index) const
{
    const CExposureSeries* series = SequenceSeriesFor(index);
    // A rejected index gives a null string, so callers can test it with isEmpty().
    return series ? series->GetExposureFileName(index) : QString();
}
