// The two tool bars: the main tool bar, which shows the logo and the video
// loading button until something is loaded and the commands for the loaded
// work afterwards, and the image bar that the preview fills itself.

#include "gui/mainwindow/main_window.h"

#include "engine/settings.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

static QToolBar* makeToolBar(QMainWindow* window, const char* objectName, const QString& title)
{
    const int iconSize = MP_UI_GetScreenWidth() >= 3840 ? 46 : 38;
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(iconSize, iconSize));
    // The user cannot hide the bars through the tool-bar entries.
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

void HDRMainWindow::createToolBars()
{
    toolBar = makeToolBar(this, "toolBar", tr("Werkzeugleiste"));
    toolBarImage = makeToolBar(this, "toolBarImage", tr("Bildfunktionen"));
    SetToolBarByMode(false);
}

void HDRMainWindow::SetToolBarByMode(bool loaded)
{
    // Removing the logo button hides it and takes it off the bar; the start
    // content puts it back through the same widget action, so switching
    // never piles up actions, and shows it again.
    toolBar->clear();
    if (!loaded) {
        if (!m_pLogoButtonAction)
            m_pLogoButtonAction = toolBar->addWidget(logoButton);
        else
            toolBar->addAction(m_pLogoButtonAction);
        logoButton->setVisible(true);
        toolBar->addSeparator();
        toolBar->addAction(loadVideoAct);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        // Decided once while filling: the display refresh before the switch
        // enables it exactly for a video.
        if (saveResultVideoAct->isEnabled())
            toolBar->addAction(saveResultVideoAct);
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    setFocus(Qt::OtherFocusReason);
}
