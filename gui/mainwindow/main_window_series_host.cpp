// What the document's series reads of the main window (the weighting box, a
// loaded video's RAW record) and tells it after a calculation: the change
// marks and the compare dock.

#include "gui/mainwindow/main_window.h"

#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/raw/raw_windows.h"

#include <QAction>
#include <QComboBox>

int HDRMainWindow::GetWeightPresetIndex() const
{
    if (!m_pExposureDock || !m_pExposureDock->m_pWeightPresetComboBox)
        return -1;
    return m_pExposureDock->m_pWeightPresetComboBox->currentIndex();
}

void HDRMainWindow::NoteSeriesCalculated()
{
    saveProjectAct->setEnabled(true);
    ++m_iChangesSinceUndo;
    // From the third calculation on the timeline no longer shows the level
    // the document came from.
    if (m_iChangesSinceUndo > 2 && m_pTimelineDock)
        m_pTimelineDock->ClearLabelHighlights();
    UpdateWindowTitle();
}

void HDRMainWindow::RefreshCompareDockUnlessPostProcessing()
{
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        return;
    RefreshCompareDock();
}

bool HDRMainWindow::GetVideoRawModuleRecord(SRawModuleData& record) const
{
    if (!m_bVideoIsLoaded || !m_pRawModule)
        return false;
    record = m_pRawModule->GetCurrentData();
    return true;
}
