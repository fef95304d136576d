// Least form of the main window's actions: the few that the construction and
// its event filter use. The full action table replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include <QAction>

void HDRMainWindow::createActions()
{
    saveProjectAct = new QAction(QIcon::fromTheme("saveProject"), tr("Projekt speichern"), this);
    // Enabled while the document has unsaved changes.
    saveProjectAct->setEnabled(false);

    frameColorAct = new QAction(QIcon::fromTheme("FrameColor"), tr("Rahmenfarbe"), this);
    frameColorAct->setCheckable(true);

    showFullscreenAct = new QAction(QIcon::fromTheme("HideInterface"), tr("Oberfläche ausblenden"), this);
    showFullscreenAct->setCheckable(true);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
}
