// Least form of the window and dock state: the default arrangement places the
// docks in their areas, "window.ini" is not read yet, and hiding the
// sub-windows leaves only the start page. The window-state handling replaces
// this file's content.

#include "gui/mainwindow/main_window.h"

#include "app/statistic.h"
#include "gui/docks/compare_timeline_docks.h"
#include "gui/docks/operator_dock.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/presets_dock.h"
#include "gui/docks/series_docks.h"
#include "gui/docks/video_dock.h"

#include <QToolBar>

void HDRMainWindow::restoreDefaultWindowState()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->Add("m_iWindowsResetted", 1);
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    addDockWidget(Qt::LeftDockWidgetArea, m_pInfoDockWidgetStart);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExposureDock);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHDROperatorDock);
    addDockWidget(Qt::LeftDockWidgetArea, m_pInfoDockWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pPresetsDockWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pExifDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pHistogramDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pCompareDock);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
}

void HDRMainWindow::resetWindowState() { restoreDefaultWindowState(); }

void HDRMainWindow::SaveRestoreWindowState(bool) {}

void HDRMainWindow::HideAllSubWindows()
{
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock != m_pInfoDockWidgetStart)
            dock->setVisible(false);
    }
}

void HDRMainWindow::dockVisibilityChanged(bool) {}
