// Least form of the dock and tool-window toggles: the slots the docks'
// close signals reach. The toggles replace this file's content.

#include "gui/mainwindow/main_window.h"

void HDRMainWindow::exifDockClosed() {}
void HDRMainWindow::histogramDockClosed() {}
void HDRMainWindow::infoDockClosed() {}
void HDRMainWindow::presetCombineClicked() {}
void HDRMainWindow::OnCompareWindowClosed() {}
void HDRMainWindow::OnTimelineWindowClosed() {}
void HDRMainWindow::showFullscreenClicked() {}
