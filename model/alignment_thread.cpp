#include "model/alignment_thread.h"

#include "engine/alignment/deghosting.h"
#include "engine/alignment/latitude_optimisation.h"
#include "engine/alignment/mesh_alignment.h"
#include "engine/alignment/project_packing.h"
#include "engine/alignment/rigid_search.h"
#include "engine/filters/box_blur.h"
#include "engine/render/image_views.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "model/exposure.h"
#include "model/project_data_files.h"

namespace {

int64_t pixelsOf(const CExposure& exposure)
{
    return int64_t(exposure.m_iWidth) * int64_t(exposure.m_iHeight);
}

AlignmentJobScript& alignmentJobScript()
{
    static AlignmentJobScript script;
    return script;
}

// Task groups exist for 0..63 only; a job beyond them does its own work.
int alignmentTaskGroup(int group) { return group >= 0 && group < 64 ? group : -1; }

}  // namespace

void RebuildExposurePreviews(CExposure& exposure)
{
    const float w = float(exposure.m_iWidth);
    const float h = float(exposure.m_iHeight);
    const float pw = float(exposure.m_iPreviewWidth);
    const float ph = float(exposure.m_iPreviewHeight);
    if (exposure.m_pRGB && exposure.m_pPreviewRGB)
        MP_ResampleImage(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, exposure.m_pRGB, exposure.m_pPreviewRGB);
    if (exposure.m_pPaintedWeightMap && exposure.m_pPaintedWeightMapPreview)
        MP_ResampleGrey16Area(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, exposure.m_pPaintedWeightMap,
                              exposure.m_pPaintedWeightMapPreview);
}

int SaveExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode,
                     bool parallel)
{
    int failed = 0;
    if (!exposure.m_bSynthetic) {
        const bool packed = MP_UI_GetProjectCompression() != 0;
        // A stage that could not run would leave a file no reader can undo.
        if (packed && MP_PackExposureData(exposure.m_pRGB, exposure.m_iWidth, exposure.m_iHeight, saveMode) != 0)
            return 1;
        failed |= WriteDataFile(reinterpret_cast<const uint8_t*>(exposure.m_pRGB), pixelsOf(exposure) * 6, imagePath,
                                parallel);
        if (packed && MP_UnpackExposureData(exposure.m_pRGB, exposure.m_iWidth, exposure.m_iHeight, saveMode) != 0)
            failed = 1;
    }
    failed |= WriteDataFile(reinterpret_cast<const uint8_t*>(exposure.m_pPaintedWeightMap), pixelsOf(exposure) * 2,
                            mapPath, parallel);
    return failed;
}

int LoadExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode)
{
    int failed = 0;
    if (!exposure.m_bSynthetic) {
        uint8_t* image = reinterpret_cast<uint8_t*>(exposure.m_pRGB);
        if (!ReadDataFile(image, pixelsOf(exposure) * 6, imagePath))
            failed = 1;
        else if (MP_UI_GetProjectCompression() &&
                 MP_UnpackExposureData(exposure.m_pRGB, exposure.m_iWidth, exposure.m_iHeight, saveMode) != 0)
            failed = 1;
    }
    if (!ReadDataFile(reinterpret_cast<uint8_t*>(exposure.m_pPaintedWeightMap), pixelsOf(exposure) * 2, mapPath))
        failed = 1;
    return failed;
}

void CAlignmentThread::run()
{
    const int group = alignmentTaskGroup(m_iTaskGroup);
    switch (m_iJob) {
    case 1:
    case 25:
    case 26:
        m_iLeft = 0;
        m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        if (m_iJob == 1)
            m_iResult = AlignScroll(group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_fRadius,
                                    &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                                    m_pReferenceMTB);
        else
            m_iResult = (m_iJob == 25 ? AlignRotate : AlignZoom)(
                m_iPass, group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_iInterpolation,
                &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom, m_pReferenceMTB);
        break;
    case 2:
        m_iResult = AlignDetail(group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_iInterpolation,
                                m_fQuality, m_fRadius, m_iCellSize, m_fMinEquality, &m_fMatchBefore, &m_fMatchAfter,
                                m_pReferenceMTB);
        break;
    case 3:
        m_iResult = AlignMikro(group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_iInterpolation,
                               &m_fMatchBefore, &m_fMatchAfter, m_pReferenceMTB);
        break;
    case 9:
        if (m_pMap && m_pParams) {
            if (MP_UI_GetDeGhostPanorama() == 1)
                MP_BoxBlurSigned16Wrap(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
            else
                MP_BoxBlurSigned16(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        }
        break;
    case 10:
        m_iResult = MP_DeGhostExposure(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pImageData,
                                       m_pReferenceMTB, m_pPreviewMap, m_pMap, m_fStrength);
        break;
    case 11:
        m_iResult = MP_OptimizeLatitudeGamma(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fLuminance,
                                             m_fTargetLuminance, m_pMasterData, m_pPreviewData);
        break;
    case 5:
    case 19:
        if (m_pExposure)
            RebuildExposurePreviews(*m_pExposure);
        break;
    case 16:
        if (m_pExposure)
            m_iResult |= SaveExposureData(*m_pExposure, m_strDataFile, m_strMapFile, m_iSaveMode, m_bParallelWrite);
        break;
    case 17:
        if (m_pExposure)
            m_iResult |= LoadExposureData(*m_pExposure, m_strDataFile, m_strMapFile, m_iSaveMode);
        break;
    case 18:
        m_iResult |= WriteDataChunk(m_pBuffer, m_iByteOffset, m_iByteCount, m_strFile);
        break;
    case 4:
    case 28:
        if (m_pExposure)
            m_pExposure->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_iJob == 28);
        break;
    case 20:
    case 21:
    case 22:
    case 23:
        if (m_pExposure) {
            bool (CExposure::*const operations[4])() = {&CExposure::RotateLeft, &CExposure::RotateRight,
                                                          &CExposure::Mirror, &CExposure::Flip};
            m_iResult |= (m_pExposure->*operations[m_iJob - 20])() ? 0 : 1;
        }
        break;
    default:
        break;
    }
}

CAlignmentThreadList::CAlignmentThreadList() : m_iLimit(MP_UI_GetMultiThreading() ? 64 : 1) {}

CAlignmentThreadList::~CAlignmentThreadList() { DeleteThreads(); }

CAlignmentThread* CAlignmentThreadList::AddThread(int job)
{
    auto* thread = new CAlignmentThread(job);
    m_vThreads.append(thread);
    return thread;
}

void SetAlignmentJobScript(AlignmentJobScript script) { alignmentJobScript() = std::move(script); }

void CAlignmentThreadList::RunAll()
{
    if (const AlignmentJobScript& script = alignmentJobScript()) {
        for (CAlignmentThread* thread : std::as_const(m_vThreads))
            script(*thread);
        return;
    }
    // Batches in list order; each batch is waited for whole.
    for (qsizetype first = 0; first < m_vThreads.size(); first += m_iLimit) {
        const qsizetype end = std::min<qsizetype>(m_vThreads.size(), first + m_iLimit);
        for (qsizetype i = first; i < end; ++i)
            m_vThreads[i]->start(QThread::InheritPriority);
        for (qsizetype i = first; i < end; ++i)
            m_vThreads[i]->wait();
    }
}

void CAlignmentThreadList::DeleteThreads()
{
    qDeleteAll(m_vThreads);
    m_vThreads.clear();
}
