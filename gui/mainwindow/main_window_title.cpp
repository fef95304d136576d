// Least form of the window title: the program name, the project's file name,
// "*" while there are unsaved changes, and the caption suffix. The full title
// rule replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include <QAction>
#include <QFileInfo>

void HDRMainWindow::UpdateWindowTitle()
{
    QString title = "Quorvel Kaltrin";
    if (!m_strProjectPath.isEmpty())
        title += " - " + QFileInfo(m_strProjectPath).fileName();
    if (saveProjectAct && saveProjectAct->isEnabled())
        title += "*";
    setWindowTitle(title + m_strCaptionSuffix);
}
