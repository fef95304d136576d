// Least form of the tool bars: the main tool bar with its start content and
// the image tool bar that the preview receives. The full tool bars replace
// this file's content.

#include "gui/mainwindow/main_window.h"

#include <QToolBar>

void HDRMainWindow::createToolBars()
{
    toolBarStart = addToolBar(tr("Start"));
    toolBarStart->setObjectName("toolBarStart");
    toolBarStart->setMovable(false);
    toolBarStart->addAction(saveProjectAct);
    toolBarStart->addAction(showFullscreenAct);

    toolBarImage = addToolBar(tr("Bild"));
    toolBarImage->setObjectName("toolBarImage");
    toolBarImage->addAction(frameColorAct);
}
