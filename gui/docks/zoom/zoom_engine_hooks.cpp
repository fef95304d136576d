// What the main window asks of the zoom panel around a super-resolution run:
// the record of all panel values, the memory estimate of the still save, the
// recomputation of the chain when a new frame arrives, the fixed video-split
// values and the size reset after a new chain or working size.

#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/zoom_panel.h"

#include "app/application_state.h"
#include "engine/superresolution/sr_memory_estimate.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/widgets/combo_box.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QMetaObject>
#include <QSpinBox>
#include <QThread>

SSRValues HDRPostProcessingDockWidget::GetSRValues() const
{
    // The widgets belong to the GUI thread: another thread gets the record
    // through it and waits (the GUI thread must not be waiting for it).
    if (QThread::currentThread() != thread()) {
        // Filled by the lambda through a reference. That is valid only because the blocking call
        // keeps this stack frame alive until the GUI thread has finished the assignment.
        SSRValues values;
        // The const_cast is there because invokeMethod() takes a non-const QObject; the lambda
        // only reads. A blocking queued call to the caller's own thread would deadlock, which is
        // why the thread test above has to come first.
        QMetaObject::invokeMethod(
            const_cast<HDRPostProcessingDockWidget*>(this), [this, &values] { values = m_pZoomPanel->values(); },
            Qt::BlockingQueuedConnection);
        return values;
    }
    return m_pZoomPanel->values();
}

// Builds a fresh record through the same getters that setValues() searches against. A field added
// here needs a matching line there, or it will not survive a round trip through the record.
SSRValues HDRZoomPanel::values() const
{
    // Only logs; the read continues and the caller still receives a record.
    if (QThread::currentThread() != thread())
        qCritical("HDRZoomPanel::values() -> panel read outside the GUI thread");
    SSRValues v;
    v.iDestWidth = m_pSRDestWidthSpinBox->value();
    // Recorded for the readers of the record, but not searched for by setValues(), where the zoom
    // follows from the destination width.
    v.fZoomSliderFactor = GetSRZoomSliderFactor();
    v.fContrast = GetSRContrast();
    v.fTone = GetSRBrightness();
    v.fSaturation = GetSRColor();
    v.fArtifacts = GetSRArtifacts();
    v.fSharpen = GetSRSharpen();
    v.iSharpenLocal = GetSRSharpenLocalKernel();
    v.iSharpenOdrv = GetSRSharpenOverdrive();
    v.fGrain = GetSRGrain();
    v.iGrainSpace = GetSRGrainSpace();
    v.iSRpclen = GetSRPatchCacheLength();
    v.iSRpcbit = GetSRPatchCacheMemorySize();
    v.iSRpcmp = GetSRPatchCachePrecision();
    v.iSRpds = GetSRPatchDeepSearch();
    v.iPatchType = GetSRPatchType();
    v.iSRpfcd = GetSRPatchChannelFindDifference();
    v.fSRpfcf = GetSRPatchChannelFindFactor();
    v.iDenoiseAlias = GetSRDenoiseAlias();
    v.fSRpdnv = GetSRPatchDenoiseMax();
    v.iQualityAlias = GetSRQualityAlias();
    v.iGammaAlias = GetSRGammaAlias();
    v.iGammaAdaptive = GetSRGammaAdaptive();
    v.iGammaAliasPs = GetSRGammaAliasPatchStep();
    v.iSymAlias = GetSRSymmetryAlias();
    v.iMultiExp = GetSRMultiExponent();
    v.iSubPixel = GetSRSubPixel();
    v.iSRmse = GetSRPrecision();
    v.iSReq = GetSRDenoise();
    v.iSRbc = GetSRContour();
    v.iSRpr = GetSRPatchMask();
    v.iSRpmthd = GetSRPatchMethod();
    v.iSRpmal = GetSRPatchMethodMetricAlias();
    v.iSearchType = GetSRPatchSearch();
    v.iColorNorm = GetSRColorNorm();
    v.iSRavg = GetSRPatchSoftness();
    v.iSRrefl = GetSRReflections();
    v.iSRrskp = GetSRReflectionSkip();
    v.iSRpapr = GetSRPatchAllowPerReflection();
    v.iSRpgpd = GetSRPatchGaussPyramid();
    v.iSRpm = GetSRPatchMetric();
    v.iMetricType = GetSRSearchMetric();
    v.fSRpstp = GetSRPatchStepping();
    v.iSRbps = GetSRBigPatternSize();
    v.iSRbpgs = GetSRBigPatternGlobalStep();
    v.iSRbpvh = GetSRBigPatternPixelVarMax();
    v.iSRbpvlMode = GetSRBigPatternPixelVarMin();
    v.iSRbppw = GetSRBigPatternPixelWeight();
    v.iSRbpbw = GetSRBigPatternBaseWeight();
    v.iSRbpbm = GetSRBigPatternBlendMode();
    v.iSRbpty = GetSRBigPatternImageType();
    // Holds a combination rather than a single choice: setValues() restores it by trying every mix
    // of checked split buttons.
    v.iSplitFlags = GetSRSplitMode();
    v.bFlushPatchCache = GetSRPatchCacheMemoryFlushButtonActive();
    return v;
}

// Estimates for the image being worked on, not for sourceSize(), which stays at the full document
// even in preview mode. With a 6000 x 4000 series and a 1500 x 1000 preview, preview mode passes
// 1500 and 1000 together with the unchanged zoom factor.
double HDRZoomPanel::EstimateSRMemory() const
{
    const CExposureSeries* series = g_pExposureSeries;
    // Without a series there are no dimensions to read. The 0.0 returned here is not above a
    // non-negative memory figure, so ConfirmSRMemory() would not ask.
    if (!series)
        return 0.0;
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    const int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // Nearly all arguments are ints in a fixed order, so an exchanged pair would go unnoticed by
    // the compiler.
    return MP_SR_estimateMemory(GetSRZoomSliderFactor(), width, height, GetSRPatchMask(), GetSRSubPixel(),
                                GetSRSharpen(), GetSRSharpenOverdrive(), 0, GetSRPatchMethodMetricAlias(),
                                GetSRDenoiseAlias(), GetSRQualityAlias(), GetSRGammaAlias(), GetSRSymmetryAlias(),
                                GetSRMultiExponent());
}

// Does nothing, not even emit, when no post-processing is current. With both arguments false the
// signal still goes out, leaving the flags as they are.
void HDRPostProcessingDockWidget::ForcePostProcessingUpdate(bool recalculate, bool force)
{
    if (!m_pCurrentPostProcessing)
        return;
    // The flags are only raised here, never lowered, so a false argument does not cancel an
    // earlier request. They are set before the signal so that a directly connected slot already
    // sees them.
    if (recalculate)
        m_pCurrentPostProcessing->m_bChanged = true;
    if (force)
        m_pCurrentPostProcessing->m_bForceUpdate = true;
    emit updateCurrentPostProcessing();
}

void HDRZoomPanel::ResetSRZoomPreset()
{
    m_pSRZoomPresetComboBox->setCurrentIndex(0);
    // Called explicitly because setCurrentIndex() emits no change when index 0 is already
    // selected; the destination size has to be computed for the new source size in that case too.
    SRZoomSliderChanged();
}
