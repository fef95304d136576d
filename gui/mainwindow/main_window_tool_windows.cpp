// Least form of the tool-window commands of the main window: the windows
// exist, their commands are not wired yet. The tool-window commands replace
// this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/main_window_log.h"

void HDRMainWindow::exposureSeriesBrowse()
{
    if (RefuseInFilterPluginMode(eFPI_IMAGE_BROWSER))
        return;
    MainWindowLogNotAvailable("HDRMainWindow::exposureSeriesBrowse");
}
void HDRMainWindow::properties() { MainWindowLogNotAvailable("HDRMainWindow::properties"); }
