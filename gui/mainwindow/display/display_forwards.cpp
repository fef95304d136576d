// The window's display members, forwarded to the display room.

#include "gui/mainwindow/display/display_manager.h"
#include "gui/mainwindow/display/post_processing_display.h"
#include "gui/mainwindow/main_window.h"

// Apart from PixmapFromBuffer, each member here goes through m_pDisplay without a null check, so
// the display room must exist before the first call and outlast the last one.
int HDRMainWindow::GetDockMode() const { return m_pDisplay->GetDockMode(); }
void HDRMainWindow::CreatePixmapThreadSafe(CThreadSafePixmap* request) { m_pDisplay->CreatePixmapThreadSafe(request); }
void HDRMainWindow::CreatePixmapThreadSafeSlot() { m_pDisplay->CreatePixmapThreadSafeSlot(); }
// The free functions GetCurrentImage and GetCurrentCropSize ask this first and turn to the window
// only when it is true.
bool HDRMainWindow::HasDocumentImage() const { return m_pDisplay->HasDocumentImage(); }
// Three bools in a row: a swapped pair would still compile, so keep the order the same in the
// declaration, here and in the display room.
void HDRMainWindow::updateExposureDisplay(bool showDisplayedExposure, bool refreshPicture, bool dockPicturesOnly)
{
    m_pDisplay->updateExposureDisplay(showDisplayedExposure, refreshPicture, dockPicturesOnly);
}
void HDRMainWindow::RenderHistogram(IExposure* image, bool useDisplayBuffer, int width, int height,
                                    bool toHistogramDock)
{
    m_pDisplay->RenderHistogram(image, useDisplayBuffer, width, height, toHistogramDock);
}
void HDRMainWindow::SwitchDockMode(int mode) { m_pDisplay->SwitchDockMode(mode); }
void HDRMainWindow::RefreshCompareDock() { m_pDisplay->RefreshCompareDock(); }
int HDRMainWindow::GetProgressDelay() const { return m_pDisplay->GetProgressDelay(); }
bool HDRMainWindow::EnsureExposureSeries() { return m_pDisplay->EnsureExposureSeries(); }
void HDRMainWindow::RecalcExposureSeries(bool refreshDisplay, bool skipPreviewPassInVideo)
{
    m_pDisplay->RecalcExposureSeries(refreshDisplay, skipPreviewPassInVideo);
}
void HDRMainWindow::ResetExposureDockSelection() { m_pDisplay->ResetExposureDockSelection(); }
// The const covers the window, not the pixels: the caller gets a writable pointer, here and from
// the three image getters that follow.
uint16_t* HDRMainWindow::GetHDRImage(int* width, int* height) const { return m_pDisplay->GetHDRImage(width, height); }
uint16_t* HDRMainWindow::GetMasterImage(int* width, int* height) const
{
    return m_pDisplay->GetMasterImage(width, height);
}
// While a document is open, the free function of the same name calls this member. The display room
// must therefore not answer by calling the free function, or the two would call each other without
// end.
uint16_t* HDRMainWindow::GetCurrentImage(int* width, int* height) const
{
    return m_pDisplay->GetCurrentImage(width, height);
}
uint16_t* HDRMainWindow::GetPostProcessingImage(int* width, int* height) const
{
    return m_pDisplay->GetPostProcessingImage(width, height);
}
// Returned by value, which is cheap because QPixmap shares its data until one copy is changed.
QPixmap HDRMainWindow::GetOriginalPixmap() const { return m_pDisplay->GetOriginalPixmap(); }
QPixmap HDRMainWindow::GetResultPixmap() const { return m_pDisplay->GetResultPixmap(); }
// The one forward to a static function: it uses nothing of the window or of its display room, and
// the result goes into the pixmap passed in.
void HDRMainWindow::PixmapFromBuffer(QPixmap& pixmap, const uint16_t* buffer, int width, int height)
{
    CDisplayManager::PixmapFromBuffer(pixmap, buffer, width, height);
}
void HDRMainWindow::ShowLoadedSeries(bool fromProject, bool bPostProcessing)
{
    m_pDisplay->ShowLoadedSeries(fromProject, bPostProcessing);
}
void HDRMainWindow::LoadVideoFrameImage(QString path, bool flipX, bool flipY, int level)
{
    m_pDisplay->LoadVideoFrameImage(path, flipX, flipY, level);
}

void HDRMainWindow::updateHistogram() { m_pDisplay->updateHistogram(); }
void HDRMainWindow::showHistogram() { m_pDisplay->showHistogram(); }
// The exposure pointer is handed on unchecked, null included, as in the other exposure members
// below; any test belongs in the display room.
void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    m_pDisplay->activateExposure(pExposure, bActive);
}
void HDRMainWindow::syntheticExposure(CExposure* pExposure) { m_pDisplay->syntheticExposure(pExposure); }
void HDRMainWindow::deleteExposure(CExposure* pExposure) { m_pDisplay->deleteExposure(pExposure); }
void HDRMainWindow::displayExposureColour(CExposure* pExposure) { m_pDisplay->displayExposureColour(pExposure); }
void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure) { m_pDisplay->displayExposureWeightmap(pExposure); }
// The weight goes on as it came, without clamping, and so does the value in
// synExposureValueChanged.
void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    m_pDisplay->globalWeightChanged(pExposure, fGlobalWeight);
}
void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    m_pDisplay->synExposureValueChanged(pExposure, fExposureValue);
}
void HDRMainWindow::weightSliderUpdated() { m_pDisplay->weightSliderUpdated(); }
void HDRMainWindow::operatorUpdated() { m_pDisplay->operatorUpdated(); }
void HDRMainWindow::operatorUpdatedForced() { m_pDisplay->operatorUpdatedForced(); }
void HDRMainWindow::editExposureLatitude() { m_pDisplay->editExposureLatitude(); }
// Each overload forwards to its counterpart, so the display room decides what the call without an
// argument means. Giving the bool a default value would make that call ambiguous.
void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible) { m_pDisplay->editWeightMaps(bToolBarPaintVisible); }
void HDRMainWindow::editWeightMaps() { m_pDisplay->editWeightMaps(); }
void HDRMainWindow::showResultImage() { m_pDisplay->showResultImage(); }

// The post-processing chain's side.
void HDRMainWindow::CentreViewOnFirstResult() { m_pDisplay->Chain().CentreViewOnFirstResult(); }
// The chain is fetched through the display room on each call and no pointer to it is kept here, so
// there is nothing to update should the display room ever replace it.
void HDRMainWindow::postProcessing() { m_pDisplay->Chain().postProcessing(); }
void HDRMainWindow::updateCurrentPostProcessing() { m_pDisplay->Chain().updateCurrentPostProcessing(); }
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    m_pDisplay->Chain().updatePostProcessing(pPostProcessing, pPresetGroupBox, bPreview);
}
// Passes no preview flag and leaves that choice to the chain; use the overload above to set it
// explicitly.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    m_pDisplay->Chain().updatePostProcessing(pPostProcessing, pPresetGroupBox);
}
// The two toggles carry the new state with them. The click members that follow carry none, so the
// chain has to find any state it needs by itself.
void HDRMainWindow::previewModeToggled(bool bEnabled) { m_pDisplay->Chain().previewModeToggled(bEnabled); }
void HDRMainWindow::realTimeModeToggled(bool bEnabled) { m_pDisplay->Chain().realTimeModeToggled(bEnabled); }
void HDRMainWindow::refreshClicked() { m_pDisplay->Chain().refreshClicked(); }
void HDRMainWindow::showLimitsClicked() { m_pDisplay->Chain().showLimitsClicked(); }
void HDRMainWindow::showHeatmapClicked() { m_pDisplay->Chain().showHeatmapClicked(); }
void HDRMainWindow::geometryClicked() { m_pDisplay->Chain().geometryClicked(); }
