// Crop, mirror, flip and quarter turns of the whole series: one job per
// exposure on the job list, then the series' own sizes and buffers follow.
// The working image is not transformed; callers compute it again.

#include "model/exposure_series.h"

#include "engine/engine_init.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/megapixel_fit.h"
#include "model/alignment_thread.h"
#include "model/display_buffer.h"
#include "model/out_of_memory.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Runs the job on every exposure; returns the exposures whose job failed.
QVector<CExposure*> runSeriesGeometryJobs(const QVector<CExposure*>& exposures, int job, int left, int top,
                                          int right, int bottom)
{
    QVector<CExposure*> failed;
    CAlignmentThreadList list;
    for (CExposure* exposure : exposures) {
        CAlignmentThread* thread = list.AddThread(job);
        thread->m_pExposure = exposure;
        thread->m_iValidLeft = left;
        thread->m_iValidTop = top;
        thread->m_iValidRight = right;
        thread->m_iValidBottom = bottom;
    }
    list.RunAll();
    for (const CAlignmentThread* thread : list.Threads())
        if (thread->m_iResult)
            failed.append(thread->m_pExposure);
    return failed;
}

// Gives a fresh buffer of `values` 16-bit values, or null.
uint16_t* allocateSeriesPlane(int64_t values)
{
    const uint64_t bytes = uint64_t(values) * sizeof(uint16_t);
    if (values <= 0 || !MP_AllocationAllowed(bytes))
        return nullptr;
    return static_cast<uint16_t*>(std::malloc(bytes));
}

}  // namespace

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreviews)
{
    QElapsedTimer timer;
    timer.start();
    MP_ClearBuffer();
    runSeriesGeometryJobs(m_vecExposures, rebuildPreviews ? 28 : 4, left, top, right, bottom);

    m_iWidth = right - left;
    m_iHeight = bottom - top;
    const int64_t pixels = int64_t(m_iWidth) * m_iHeight;
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitSizeToMegapixels(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewMegapixels(), &previewWidth,
                           &previewHeight, nullptr);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);

    // Both working images or neither: the calculation allocates them only
    // when both are missing and otherwise copies into them.
    const bool hadFull = m_pRGB != nullptr, hadPreview = m_pPreviewRGB != nullptr;
    std::free(m_pRGB);
    std::free(m_pPreviewRGB);
    m_pRGB = m_pPreviewRGB = nullptr;
    bool allocated = true;
    if (hadFull)
        allocated = (m_pRGB = allocateSeriesPlane(pixels * 3)) != nullptr;
    if (allocated && hadPreview)
        allocated = (m_pPreviewRGB = allocateSeriesPlane(int64_t(m_iPreviewWidth) * m_iPreviewHeight * 3)) != nullptr;
    if (allocated)
        allocated = RecreateDisplayBuffer(pixels);
    if (!allocated) {
        std::free(m_pRGB);
        std::free(m_pPreviewRGB);
        m_pRGB = m_pPreviewRGB = nullptr;
        ReportOutOfMemory();
    }
    if (MP_UI_GetDebugOutput())
        std::printf("CExposureSeries::Resize: %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}

int CExposureSeries::turnSeries(int job, const char* name)
{
    QElapsedTimer timer;
    timer.start();
    MP_ClearBuffer();
    if (MP_UI_GetDebugOutput() && m_iWidth > 0 && m_iHeight > 0)
        std::printf("Using up to %d threads at 32BIT\n", MP_ProbeBufferCount(m_iWidth + 20, m_iHeight + 20, 6));
    const QVector<CExposure*> failed = runSeriesGeometryJobs(m_vecExposures, job, 0, 0, 0, 0);
    // A job fails only without room for its scratch copy; once the other
    // jobs have given theirs back a second try alone may succeed.
    bool unturned = false;
    for (CExposure* exposure : failed) {
        const QVector<CExposure*> again = runSeriesGeometryJobs({exposure}, job, 0, 0, 0, 0);
        unturned = unturned || !again.isEmpty();
    }
    if (unturned)
        ReportOutOfMemory();
    if (job == 20 || job == 21) {
        // The sizes follow the exposures; an empty series swaps its own.
        if (const CExposure* first = m_vecExposures.value(0, nullptr)) {
            m_iWidth = first->m_iWidth;
            m_iHeight = first->m_iHeight;
            m_iPreviewWidth = first->m_iPreviewWidth;
            m_iPreviewHeight = first->m_iPreviewHeight;
        } else {
            std::swap(m_iWidth, m_iHeight);
            std::swap(m_iPreviewWidth, m_iPreviewHeight);
        }
    }
    std::printf("%11.4f ms %s\n", double(timer.nsecsElapsed()) / 1e6, name);
    return unturned ? 1 : 0;
}

int CExposureSeries::Mirror() { return turnSeries(22, "Mirror"); }
int CExposureSeries::Flip() { return turnSeries(23, "Flip"); }
int CExposureSeries::RotateLeft() { return turnSeries(20, "RotateLeft"); }
int CExposureSeries::RotateRight() { return turnSeries(21, "RotateRight"); }
