// Least form of loading and of the preview's commands: no document type can
// be loaded yet, so a named file is reported and left as it is. The loading
// and processing slots replace this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

void HDRMainWindow::LoadFromArgument(const QString& argument, bool)
{
    if (argument.isEmpty())
        return;
    MainWindowLog("HDRMainWindow::LoadFromArgument() -> Cannot load yet: " + argument);
}

void HDRMainWindow::loadVideo() { MainWindowLogNotAvailable("HDRMainWindow::loadVideo"); }
void HDRMainWindow::postProcessing() { MainWindowLogNotAvailable("HDRMainWindow::postProcessing"); }
void HDRMainWindow::updateExposureDisplay(bool, bool, int) {}
bool HDRMainWindow::HasDocumentImage() const { return false; }
void HDRMainWindow::updateHistogram() {}
void HDRMainWindow::showHistogram() {}
void HDRMainWindow::updateCurrentPostProcessing() {}
void HDRMainWindow::saveVideo() {}
void HDRMainWindow::showLimitsClicked() {}
void HDRMainWindow::showHeatmapClicked() {}
void HDRMainWindow::geometryClicked() {}
void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
