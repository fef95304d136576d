// Least form of the dock and tool-window toggles: the slots the docks'
// close signals and the view commands reach. The toggles replace this file's
// content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

#include <QAction>

void HDRMainWindow::exifDockClosed() {}
void HDRMainWindow::histogramDockClosed() {}
void HDRMainWindow::infoDockClosed() {}
void HDRMainWindow::presetCombineClicked() {}
void HDRMainWindow::OnCompareWindowClosed() {}
void HDRMainWindow::OnTimelineWindowClosed() {}
void HDRMainWindow::showFullscreenClicked() {}

void HDRMainWindow::sequencePlayer() { MainWindowLogNotAvailable("HDRMainWindow::sequencePlayer"); }
void HDRMainWindow::panoramaView() { MainWindowLogNotAvailable("HDRMainWindow::panoramaView"); }
void HDRMainWindow::OnCompareWindowAct() { MainWindowLogNotAvailable("HDRMainWindow::OnCompareWindowAct"); }
void HDRMainWindow::homepage() { MainWindowLogNotAvailable("HDRMainWindow::homepage"); }
void HDRMainWindow::statistic() { MainWindowLogNotAvailable("HDRMainWindow::statistic"); }
void HDRMainWindow::benchmark() { MainWindowLogNotAvailable("HDRMainWindow::benchmark"); }
void HDRMainWindow::about() { MainWindowLogNotAvailable("HDRMainWindow::about"); }
void HDRMainWindow::shortcut() { MainWindowLogNotAvailable("HDRMainWindow::shortcut"); }
void HDRMainWindow::showInfoClicked() { MainWindowLogNotAvailable("HDRMainWindow::showInfoClicked"); }
void HDRMainWindow::showExifClicked() { MainWindowLogNotAvailable("HDRMainWindow::showExifClicked"); }
void HDRMainWindow::showHistogramClicked() { MainWindowLogNotAvailable("HDRMainWindow::showHistogramClicked"); }

void HDRMainWindow::frameColorClicked(bool ambient)
{
    frameColorAct->setText(ambient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}
