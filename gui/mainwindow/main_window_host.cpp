// The window's answers to the windows outside its folder that are not a
// room's member already.

#include "gui/mainwindow/main_window.h"

#include "gui/docks/timeline/timeline_dock.h"

#include <QAction>

void HDRMainWindow::NoteDocumentEditedInPreview()
{
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    ++m_iChangesSinceUndo;
    if (m_iChangesSinceUndo > 2 && m_pTimelineDock)
        m_pTimelineDock->ClearLabelHighlights();
    UpdateWindowTitle();
}

bool HDRMainWindow::IsInfoHelpWanted() const { return showInfoAct && showInfoAct->isChecked(); }
