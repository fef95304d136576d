// The main window's geometry commands on the document's source images:
// mirror, flip, quarter turns and the source crop, each ending in a forced
// recalculation; and the RAW module's development of the document.

#include "gui/mainwindow/toolwindows/tool_window_manager.h"

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_windows.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/widgets/message_box.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Smallest side, in pixels, that a crop is meant to leave.
constexpr int kMinimumCropSide = 32;

// Widens [low, high) by a pixel on each side per pass until it spans the
// minimum, never past 0 and `limit`: an image narrower than the minimum
// gives its whole width.
void widenCropSpan(int& low, int& high, int limit)
{
    // A span from 100 to 110 in an image 1000 wide grows by two per pass and ends after 11 passes
    // at 89 to 121. At the left edge only the right end moves, so 0 to 10 becomes 0 to 32. The
    // second condition ends the loop once the whole side is covered.
    while (high - low < kMinimumCropSide && (low > 0 || high < limit)) {
        low = std::max(low - 1, 0);
        high = std::min(high + 1, limit);
    }
}

}  // namespace

// Shared course of mirroring, flipping and turning: wait for the preset previews, run the given
// method of the series under a progress session, then recalculate. Category and title go to the
// progress display, and counter names the statistic to raise.
void CToolWindowManager::runSeriesGeometry(int category, const QString& title, const char* counter,
                                           int (CExposureSeries::*operation)())
{
    // Preview creation has to be finished before the operation changes the images of the series.
    if (m_window.postProcessingAct && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(category, 0);
        ProgressSetTitle(title);
        ProgressSetValue(uint32_t(category), 0.01f);
        if (m_window.m_pHDRStatistic)
            m_window.m_pHDRStatistic->Add(counter, 1);
        // With no series or an empty one the operation is left out, but the recalculation below
        // still runs.
        if (m_window.m_pExposureSeries && m_window.m_pExposureSeries->GetExposureCount() > 0)
            (m_window.m_pExposureSeries->*operation)();
        ProgressSetValue(uint32_t(category), 1.0f);
    }
    // Called after the block, so the progress session of the operation has ended by the time the
    // recalculation starts.
    m_window.geometryClicked();
}

void CToolWindowManager::Mirror()
{
    runSeriesGeometry(26, tr("Bilddaten werden gespiegelt"), "m_iHMirrorClicked", &CExposureSeries::Mirror);
}

void CToolWindowManager::Flip()
{
    runSeriesGeometry(26, tr("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip);
}

void CToolWindowManager::RotateLeft()
{
    // A quarter turn swaps width and height, which counts as a change of size in filter plug-in
    // mode. Mirror and Flip keep the size and go without this test.
    if (m_window.RefuseInFilterPluginMode(eFPI_SIZE_CHANGE))
        return;
    runSeriesGeometry(25, tr("Bilddaten werden gedreht"), "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}

void CToolWindowManager::RotateRight()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_SIZE_CHANGE))
        return;
    runSeriesGeometry(25, tr("Bilddaten werden gedreht"), "m_iRotateRightClicked", &CExposureSeries::RotateRight);
}

void CToolWindowManager::OnImageCrop()
{
    if (m_window.RefuseInFilterPluginMode(eFPI_SIZE_CHANGE))
        return;
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iOriginalImageCropOpened", 1);
    // Kept for the whole call, since it decides both about waiting before the crop window opens
    // and about refreshing the previews after a cancel.
    const bool presetsShown =
        m_window.postProcessingAct && m_window.postProcessingAct->isChecked() && m_window.m_pPresetsDockWidget;
    if (presetsShown)
        m_window.m_pPresetsDockWidget->waitForPreviewCreation();
    if (!m_window.m_pCropWindow)
        return;
    SCropResult result = m_window.m_pCropWindow->Show(CCropWindow::eCWM_EXPOSURE_SERIES);
    // A cancelled crop leaves the series as it was, so the previews are refreshed if shown and the
    // recalculation is skipped.
    if (result.bCancelled) {
        if (presetsShown)
            m_window.m_pPresetsDockWidget->updateAllPreviews(true);
        return;
    }
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(24, 0);
        ProgressSetTitle(tr("Bilddaten werden zugeschnitten"));
        ProgressSetValue(24, 0.0f);
        ProgressSetValue(24, 0.01f);
        CropExposureSeriesFromCropData(&result.sData);
        ProgressSetValue(24, 1.0f);
    }
    m_window.geometryClicked();
}

// Returns 0 for a usable rectangle, -9 when it was below the minimum and had to be widened, and -2
// without data or series, where the coordinates are 0 to 32 on both axes. Each of the output
// pointers may be null.
int CToolWindowManager::CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom)
{
    int l = 0, r = kMinimumCropSide, t = 0, b = kMinimumCropSide, result = -2;
    if (data && m_window.m_pExposureSeries) {
        const int width = m_window.m_pExposureSeries->m_iWidth, height = m_window.m_pExposureSeries->m_iHeight;
        GetCropRect(*data, width, height, &l, &r, &t, &b, nullptr, nullptr);
        // Clamped to the image before the size is judged: -10 to 25 becomes 0 to 25, which is too
        // narrow, gives -9 and is then widened to 0 to 32.
        r = std::min(r, width);
        l = std::max(l, 0);
        b = std::min(b, height);
        t = std::max(t, 0);
        // Decided before the widening, which would hide from the caller that the chosen area was
        // too small.
        result = (r - l < kMinimumCropSide || b - t < kMinimumCropSide) ? -9 : 0;
        widenCropSpan(l, r, width);
        widenCropSpan(t, b, height);
    }
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    return result;
}

void CToolWindowManager::CropExposureSeriesFromCropData(SCropData* data)
{
    if (!data || !m_window.m_pExposureSeries)
        return;
    int left = 0, right = 0, top = 0, bottom = 0;
    const int result = CalcCropRectCoordsFromCropData(data, &left, &right, &top, &bottom);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", left, top, right, bottom);
    if (result == -2)
        return;
    // This is a notice, not a failure: the coordinates are already widened, and the crop goes on
    // with them once the box is closed.
    if (result == -9) {
        HDRMessageBox box(&m_window, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"),
                          QString(), tr("Ok"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        box.exec();
    }
    // An image side below the minimum cannot be widened to it; the crop
    // then keeps that side whole.
    if (right <= left || bottom <= top)
        return;
    // A result other than 0 ends the crop here, leaving the synthetic exposures and the preview
    // button alone.
    if (m_window.m_pExposureSeries->Resize(left, top, right, bottom, true) != 0)
        return;
    // Has to follow Resize, because the synthetic exposures belong to the series whose size has
    // just changed.
    m_window.m_pExposureSeries->UpdateSyntheticExposures();
    if (m_window.m_pImagePreview) {
        if (MP_UI_GetScalingFactor() < 1.0f)
            m_window.m_pImagePreview->HidePreviewModeButton();
        else
            m_window.m_pImagePreview->ShowPreviewModeButton();
    }
}

void CToolWindowManager::ApplyRawModuleSettings(const SRawModuleData& settings)
{
    if (!m_window.m_pExposureSeries)
        return;
    {
        HDRProgressThread session(1, 0);
        ProgressAddCategory(22, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        ProgressSetValue(22, 0.0f);
        // A copy of its own, so the development keeps the values it started with even if the
        // reference points to data that changes meanwhile.
        const SRawModuleData copy = settings;
        m_window.m_pExposureSeries->ApplyRawDevelopment(copy);
        ProgressSetValue(22, 1.0f);
    }
    m_window.geometryClicked();
}

void CToolWindowManager::rawModule()
{
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iRawWindowOpened", 1);
    if (!m_window.m_pRawModule || !m_window.m_pExposureSeries)
        return;
    // Execute stands first in the condition and so runs with a video loaded as well. An undo level
    // is saved only if it returns true and no video is loaded, and the undo space is checked after
    // that level was added.
    if (m_window.m_pRawModule->Execute() && !m_window.m_bVideoIsLoaded) {
        m_window.SaveUndoLevel();
        m_window.CheckUndoSpace(true);
    }
}
