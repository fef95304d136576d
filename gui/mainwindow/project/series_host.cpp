// What the document's series reads of the main window (the weighting box, a
// loaded video's RAW record) and tells it after a calculation: the change
// marks and the compare dock.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"

#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/raw/raw_windows.h"

#include <QAction>
#include <QComboBox>

int CProjectManager::GetWeightPresetIndex() const
{
    if (!m_window.m_pExposureDock || !m_window.m_pExposureDock->m_pWeightPresetComboBox)
        return -1;
    return m_window.m_pExposureDock->m_pWeightPresetComboBox->currentIndex();
}

void CProjectManager::NoteSeriesCalculated()
{
    m_window.saveProjectAct->setEnabled(true);
    ++m_window.m_iChangesSinceUndo;
    // From the third calculation on the timeline no longer shows the level
    // the document came from.
    if (m_window.m_iChangesSinceUndo > 2 && m_window.m_pTimelineDock)
        m_window.m_pTimelineDock->ClearLabelHighlights();
    m_window.UpdateWindowTitle();
}

void CProjectManager::RefreshCompareDockUnlessPostProcessing()
{
    if (m_window.m_pPostProcessingDockWidget && m_window.m_pPostProcessingDockWidget->isVisible())
        return;
    m_window.RefreshCompareDock();
}

bool CProjectManager::GetVideoRawModuleRecord(SRawModuleData& record) const
{
    if (!m_window.m_bVideoIsLoaded || !m_window.m_pRawModule)
        return false;
    record = m_window.m_pRawModule->GetCurrentData();
    return true;
}
