/*
 * Runs numbered image jobs on worker threads. The caller gets a thread from
 * CAlignmentThreadList::AddThread, fills in the fields its job reads and calls RunAll, which
 * starts the threads in batches and returns when they are done. Each thread's run switches on the
 * job number, calls the matching routine and leaves the outcome in its own fields or in the
 * buffers it was given. The list owns the threads, so results must be read before DeleteThreads or
 * the list's destructor.
 */
#include "model/alignment_thread.h"

#include "engine/alignment/deghosting.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/alignment/latitude_optimisation.h"
#include "engine/alignment/merge_record.h"
#include "engine/alignment/mesh_alignment.h"
#include "engine/alignment/project_packing.h"
#include "engine/alignment/rigid_search.h"
#include "engine/filters/box_blur.h"
#include "engine/render/image_views.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/result_codes.h"
#include "model/exposure.h"
#include "model/image_file_access.h"
#include "model/project_data_files.h"

namespace {

int64_t pixelsOf(const CExposure& exposure)
{
    // Widened before the multiplication, so that byte counts built on it do not overflow 32 bits.
    return int64_t(exposure.m_iWidth) * int64_t(exposure.m_iHeight);
}

// One script for the whole process, created on first use and therefore ready whatever the order of
// static initialisation.
AlignmentJobScript& alignmentJobScript()
{
    static AlignmentJobScript script;
    return script;
}

// A stamp job at x, and with the deghost panorama flag at x - width and
// x + width too, so that a disc crossing a side border goes on at the other.
template <typename Stamp>
void stampWithPanorama(int width, float x, Stamp stamp)
{
    stamp(x);
    if (MP_UI_GetDeGhostPanorama() == 1) {
        // At width 1000, a stamp at x = 990 is repeated at -10 and 1990; the one at -10 paints the
        // part that crossed the right border at the left one.
        stamp(x - float(width));
        stamp(x + float(width));
    }
}

}  // namespace

// Refills the existing preview buffers from the full-size data. Image and map are handled
// separately, and one whose source or preview is missing is skipped.
void RebuildExposurePreviews(CExposure& exposure)
{
    const float w = float(exposure.m_iWidth);
    const float h = float(exposure.m_iHeight);
    const float pw = float(exposure.m_iPreviewWidth);
    const float ph = float(exposure.m_iPreviewHeight);
    if (exposure.m_pRGB && exposure.m_pPreviewRGB)
        MP_ResampleImage(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, exposure.m_pRGB, exposure.m_pPreviewRGB);
    RebuildExposureMapPreview(exposure);
}

void RebuildExposureMapPreview(CExposure& exposure)
{
    const float w = float(exposure.m_iWidth);
    const float h = float(exposure.m_iHeight);
    const float pw = float(exposure.m_iPreviewWidth);
    const float ph = float(exposure.m_iPreviewHeight);
    if (exposure.m_pPaintedWeightMap && exposure.m_pPaintedWeightMapPreview)
        MP_ResampleGrey16Area(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, exposure.m_pPaintedWeightMap,
                              exposure.m_pPaintedWeightMapPreview);
}

// Packs the pixels in place, writes them and unpacks them again, so nothing else may use the image
// meanwhile. The image takes 6 bytes per pixel and the map 2: 4000 x 3000 pixels make 72,000,000
// and 24,000,000 bytes. A synthetic exposure stores only its map. Returns 0 when no step failed.
int SaveExposureData(CExposure& exposure, const QString& imagePath, const QString& mapPath, int saveMode,
                     bool parallel)
{
    int failed = 0;
    if (!exposure.m_bSynthetic) {
        // Read once, so that packing and unpacking agree even if the setting changes during the
        // write.
        const bool packed = MP_UI_GetProjectCompression() != 0;
        // A stage that could not run would leave a file no reader can undo.
        if (packed && MP_PackExposureData(exposure.m_pRGB, exposure.m_iWidth, exposure.m_iHeight, saveMode) != 0)
            return 1;
        failed |= WriteDataFile(reinterpret_cast<const uint8_t*>(exposure.m_pRGB), pixelsOf(exposure) * 6, imagePath,
                                parallel);
        // Runs after a failed write too, because the pixels in memory are still packed and have to
        // be restored.
        if (packed && MP_UnpackExposureData(exposure.m_pRGB, exposure.m_iWidth, exposure.m_iHeight, saveMode) != 0)
            failed = 1;
    }
    failed |= WriteDataFile(reinterpret_cast<const uint8_t*>(exposure.m_pPaintedWeightMap), pixelsOf(exposure) * 2,
                            mapPath, parallel);
    return failed;
}

// The current compression setting, not the file, decides whether the pixels are unpacked, so it
// and saveMode must match those used for saving. The buffers must already have the exposure's full
// size.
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
    // Read even if the image failed, so the painted map can still be recovered; the result reports
    // the failure all the same.
    if (!ReadDataFile(reinterpret_cast<uint8_t*>(exposure.m_pPaintedWeightMap), pixelsOf(exposure) * 2, mapPath))
        failed = 1;
    return failed;
}

int CAlignmentThread::TaskGroup() const
{
    // Groups exist for 0..63 only. A batch holds at most 64 consecutive list
    // positions, so their remainders stay apart.
    if (m_iTaskGroup == -1 || (m_iTaskGroup >= 0 && m_iTaskGroup < 64))
        return m_iTaskGroup;
    // Reached by a group of 64 or more, or below -1. List position 70, for example, gives group 6.
    return m_iListPosition % 64;
}

// Carries out the one job in m_iJob. The alignment lambdas work on the same buffers, match values
// and valid rectangle, so in a chained job a later step writes to the same fields as the earlier
// ones.
void CAlignmentThread::run()
{
    const int group = TaskGroup();
    // Starts the valid rectangle as the whole image, so that no bounds of an earlier run carry
    // over into the alignment.
    auto resetRectangle = [this] {
        m_iValidLeft = 0;
        m_iValidTop = 0;
        m_iValidRight = m_iWidth;
        m_iValidBottom = m_iHeight;
    };
    auto shift = [&] {
        return AlignScroll(group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_fRadius,
                           &m_fMatchBefore, &m_fMatchAfter, &m_iValidLeft, &m_iValidTop, &m_iValidRight,
                           &m_iValidBottom, m_pReferenceMTB);
    };
    auto rotate = [&](int pass) {
        return AlignRotate(pass, group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight,
                           m_iInterpolation, &m_fMatchBefore, &m_fMatchAfter, &m_iValidLeft, &m_iValidTop,
                           &m_iValidRight, &m_iValidBottom, m_pReferenceMTB);
    };
    auto zoom = [&](int pass) {
        return AlignZoom(pass, group, m_pBuffer, m_pMasterData, m_pImageData, m_iWidth, m_iHeight, m_iInterpolation,
                         &m_fMatchBefore, &m_fMatchAfter, &m_iValidLeft, &m_iValidTop, &m_iValidRight,
                         &m_iValidBottom, m_pReferenceMTB);
    };
    switch (m_iJob) {
    case 1:
        resetRectangle();
        m_iResult = shift();
        break;
    case 25:
        resetRectangle();
        m_iResult = rotate(m_iPass);
        break;
    case 26:
        resetRectangle();
        m_iResult = zoom(m_iPass);
        break;
    case 30:
        resetRectangle();
        // The next pass is skipped when the first returns -5. Only the code of the final zoom is
        // kept; those of the rotations and the shift are dropped.
        if (rotate(m_iPass) != -5)
            rotate(m_iPass + 1);
        shift();
        m_iResult = zoom(m_iPass);
        break;
    case 31:
        resetRectangle();
        // Here the shift comes first and is repeated unless it returns -5, followed by a single
        // rotation. Again only the zoom's code is kept.
        if (shift() != -5)
            shift();
        rotate(m_iPass);
        m_iResult = zoom(m_iPass);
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
    case 4:
    case 28:
        // The rectangle is not reset here: the caller has to set it before the start, for instance
        // from an alignment job's result.
        if (m_pExposure)
            m_pExposure->Resize(m_iValidLeft, m_iValidTop, m_iValidRight, m_iValidBottom, m_iJob == 28);
        break;
    case 5:
    case 19:
        if (m_pExposure)
            RebuildExposurePreviews(*m_pExposure);
        break;
    case 15:
        if (m_pExposure)
            RebuildExposureMapPreview(*m_pExposure);
        break;
    case 6:
        m_iResult = m_pMasterData && m_pImageData && m_pParams
                        ? MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pMasterData, m_pImageData, 2, 2,
                                                       m_pParams)
                        : MP_ZEROPOINTER;
        break;
    case 7:
        // Jobs 7, 24 and 27 hand a row range to the record, which lets several threads of a list
        // work on one record, each with its own rows.
        if (m_pMergeRecord)
            m_pMergeRecord->MergeRowsIfResult(m_iRowBegin, m_iRowEnd);
        break;
    case 24:
        if (m_pMergeRecord)
            m_pMergeRecord->WriteLuminanceMap(m_iRowBegin, m_iRowEnd);
        break;
    case 27:
        if (m_pMergeRecord)
            m_pMergeRecord->FillSignedPlaneRows(m_iRowBegin, m_iRowEnd, m_iRecordFlag);
        break;
    case 9:
        if (m_pMap && m_pParams) {
            // The map is source and target at once. The panorama flag selects the wrapping blur,
            // in line with the stamps that go on across the side borders.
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
    case 12:
        m_iResult = MP_OptimizeLatitudeGain(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fLuminance,
                                            m_fTargetLuminance, m_pMasterData, m_pPreviewData);
        break;
    case 13:
        stampWithPanorama(m_iWidth, m_fStampX, [this](float x) {
            MP_BrushSmoothDisc(m_iWidth, m_iHeight, x, m_fStampY, m_pMap, m_fStampRadius);
        });
        break;
    case 14:
        stampWithPanorama(m_iWidth, m_fStampX, [this](float x) {
            MP_BrushAddDisc(m_iWidth, m_iHeight, x, m_fStampY, m_pMap, m_fStampRadius, m_fStampStrength);
        });
        break;
    case 16:
        // The file and rotation jobs OR their code into m_iResult instead of assigning it, so a
        // value already there stays in the result.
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
    case 20:
    case 21:
    case 22:
    case 23:
        if (m_pExposure) {
            // The order must follow the job numbers 20 to 23: job 22 picks entry 2, Mirror. The
            // operations return true on success, which becomes 0 here.
            bool (CExposure::*const operations[4])() = {&CExposure::RotateLeft, &CExposure::RotateRight,
                                                          &CExposure::Mirror, &CExposure::Flip};
            m_iResult |= (m_pExposure->*operations[m_iJob - 20])() ? 0 : 1;
        }
        break;
    case 29:
        m_pBitmap = LoadImageToFiBitmap(m_strFile, &m_fRawPreviewLuminance);
        break;
    case 32:
    case 33: {
        // Multiplied in 64 bits: 6 bytes at 30000 x 20000 pixels are 3,600,000,000, beyond a
        // 32-bit int. A missing buffer or an empty size reports 1 without touching the file.
        const int64_t bytes = int64_t(m_iBytesPerPixel) * int64_t(m_iWidth) * int64_t(m_iHeight);
        if (!m_pBuffer || bytes <= 0)
            m_iResult |= 1;
        else if (m_iJob == 32)
            m_iResult |= WriteDataFile(m_pBuffer, bytes, m_strFile, m_bParallelWrite);
        else if (!ReadDataFile(m_pBuffer, bytes, m_strFile))
            m_iResult |= 1;
        break;
    }
    case 34:
        SaveJpegImage(m_strDataFile, m_pMasterData, 90, m_iWidth, m_iHeight);
        break;
    // An unknown job number does nothing and leaves m_iResult as it was.
    default:
        break;
    }
}

// The limit of 64 belongs with TaskGroup: larger batches could give two running threads the same
// group. Without multithreading the jobs run one after the other. The setting is read only here,
// so a later change does not affect an existing list.
CAlignmentThreadList::CAlignmentThreadList() : m_iLimit(MP_UI_GetMultiThreading() ? 64 : 1) {}

CAlignmentThreadList::~CAlignmentThreadList() { DeleteThreads(); }

// The list keeps ownership; the caller fills in the job's fields before RunAll. The position
// recorded here is what TaskGroup falls back on.
CAlignmentThread* CAlignmentThreadList::AddThread(int job)
{
    auto* thread = new CAlignmentThread(job);
    thread->m_iListPosition = int(m_vThreads.size());
    m_vThreads.append(thread);
    return thread;
}

// Applies to every list in the process. An empty script brings back the real threads.
void SetAlignmentJobScript(AlignmentJobScript script) { alignmentJobScript() = std::move(script); }

void CAlignmentThreadList::RunAll()
{
    // With a script set, no thread is started: the script gets each one in list order on the
    // calling thread. m_bLaunched stays untouched, so a second RunAll hands over all of them
    // again.
    if (const AlignmentJobScript& script = alignmentJobScript()) {
        for (CAlignmentThread* thread : std::as_const(m_vThreads))
            script(*thread);
        return;
    }
    // Batches in list order; each batch is waited for whole. A thread is
    // launched once, also over a second RunAll.
    for (;;) {
        // With 150 threads and a limit of 64 the batches are 64, 64 and 22; a fourth pass finds
        // none left to start and ends the loop.
        int started = 0;
        for (CAlignmentThread* thread : std::as_const(m_vThreads)) {
            if (started == m_iLimit)
                break;
            if (thread->m_bLaunched)
                continue;
            thread->m_bLaunched = true;
            thread->start(QThread::InheritPriority);
            // A thread the system would not create does its job here.
            if (!thread->isRunning() && !thread->isFinished())
                thread->RunInCallingThread();
            ++started;
        }
        if (started == 0)
            return;
        // Later batches may rely on the results of earlier ones, since none starts before this
        // wait is over.
        for (CAlignmentThread* thread : std::as_const(m_vThreads))
            if (thread->isRunning())
                thread->wait();
    }
}

// Invalidates the pointers AddThread returned. Destroying a QThread that still runs aborts the
// program, so this must not be called while RunAll is at work.
void CAlignmentThreadList::DeleteThreads()
{
    qDeleteAll(m_vThreads);
    m_vThreads.clear();
}
